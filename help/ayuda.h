#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace cromadix
{

// The help window: one picture that explains the game and "Cerrar". Created hidden at start-up
// and reused for the whole run.
class Tfayuda : public QDialog
{
    Q_OBJECT
public:
    explicit Tfayuda(QWidget *parent = nullptr);

    // The keys of the game, told to a screen reader with the rules the picture shows.
    void setKeys(const QString &keys);

    QLabel *Image1 = nullptr;
    QPushButton *Button1 = nullptr;

    static constexpr int kCloseBoxResult = 2;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

} // namespace cromadix
