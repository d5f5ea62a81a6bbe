// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;

namespace cromadix
{

// The help window: one picture that explains the game and "Cerrar". Created hidden at start-up
// and reused for the whole run. Over the picture lie its rules and keys as lines of text that draw
// nothing, one sentence or key a line, which a screen reader's review keys move through.
class Tfayuda : public QDialog
{
    Q_OBJECT
public:
    explicit Tfayuda(QWidget *parent = nullptr);

    // The keys of the game, one a line, told to a screen reader with the rules the picture shows.
    void setKeys(const QString &keys);

    static constexpr int kCloseBoxResult = 2;

    // From the next opening on, the window stands within |area| (the available area of the
    // screen that shows the main window), framed by |frame|: at its designed place and size when
    // it fits there, otherwise moved the least, and on a screen too small for it, cut to the
    // area with the picture scrolled.
    void fitInto(const QRect &area, const QMargins &frame);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void layLines(const QStringList &lines);

    QLabel *Image1 = nullptr;
    QPushButton *Button1 = nullptr;
    QList<QLabel *> lines_;              // over the picture, top to bottom
    QPoint position_;                    // where the frame's top-left corner goes
    QScrollArea *pictureView_ = nullptr; // only while the screen is too small for the picture
};

} // namespace cromadix
