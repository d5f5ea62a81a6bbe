#include "ayuda.h"

#include "Pictures.h"
#include "Texts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace cromadix
{

namespace
{
constexpr QPoint kPosition{433, 89};
constexpr QSize kClientSize{608, 673};
constexpr QRect kImage1{0, 0, 608, 628};
constexpr QRect kButton1{533, 648, 75, 25};
} // namespace

Tfayuda::Tfayuda(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("fayuda"));
    setWindowTitle(texts::kHelpTitle);
    setFixedSize(kClientSize);
    move(kPosition);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(kImage1);
    Image1->setScaledContents(true);
    // The picture's rules and keys as text, for a screen reader: the dialog's own description is
    // what Orca reads as the window opens, the picture's when it is reached.
    Image1->setAccessibleName(texts::kHelpPicture);
    setKeys({});

    Button1 = new QPushButton(texts::kHelpClose, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(kButton1);
    Button1->setDefault(true);
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

void Tfayuda::setKeys(const QString &keys)
{
    QString text = texts::kHelpRules;
    if (!keys.isEmpty())
        text += QLatin1Char('\n') + keys;
    Image1->setAccessibleDescription(text);
    setAccessibleDescription(text);
}

void Tfayuda::showEvent(QShowEvent *event)
{
    // Decoded on the first opening rather than at start-up, where it was a quarter of the work.
    if (Image1->pixmap().isNull())
        Image1->setPixmap(readPixmap(QStringLiteral(":/help/ayuda.png")));
    // Always at its designed place, wherever the main window has gone.
    move(kPosition);
    Button1->setFocus();
    QDialog::showEvent(event);
}

void Tfayuda::keyPressEvent(QKeyEvent *event)
{
    // Escape closes it as "Cerrar" does.
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        done(QDialog::Accepted);
        return;
    }
    QDialog::keyPressEvent(event);
}

void Tfayuda::closeEvent(QCloseEvent *event)
{
    // QDialog would reject(), which reports 0; the close box reports a result of its own.
    if (isVisible())
        done(kCloseBoxResult);
    event->accept();
}

} // namespace cromadix
