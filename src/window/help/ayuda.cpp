// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ayuda.h"

#include "BoardSize.h"
#include "HelpTexts.h"
#include "Pictures.h"
#include "UserLocale.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace cromadix
{

namespace
{
constexpr QPoint kPosition{433, 89};
constexpr QSize kClientSize{608, 673};
constexpr QRect kImage1{0, 0, 608, 628};
constexpr QRect kButton1{533, 648, 75, 25};

// A line of the help for a screen reader: a label it reads as text, drawing nothing over the
// picture that shows the same, and letting the mouse through to it.
class ReadLine : public QLabel
{
public:
    ReadLine(const QString &text, QWidget *picture) : QLabel(text, picture)
    {
        setObjectName(QStringLiteral("helpLine"));
        setTextFormat(Qt::PlainText);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override {}
};

// The rules' sentences, each a line of its own.
QStringList sentencesOf(const QString &rules)
{
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=\\.)\\s+"));
    return rules.split(sentenceEnd, Qt::SkipEmptyParts);
}

// The picture drawn in the game's language (tools/compose_help), the Spanish one when there is
// none.
QString helpPicture()
{
    const QString translated = QStringLiteral(":/help/ayuda_%1.png").arg(gameLanguage());
    return QFile::exists(translated) ? translated : QStringLiteral(":/help/ayuda.png");
}
} // namespace

Tfayuda::Tfayuda(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("fayuda"));
    setWindowTitle(texts::kHelpTitle);
    setFixedSize(kClientSize);
    position_ = kPosition;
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
    const QString rules = texts::helpRules(kRows);
    const QString text = keys.isEmpty() ? rules : rules + QLatin1Char('\n') + keys;
    Image1->setAccessibleDescription(text);
    setAccessibleDescription(text);
    layLines(QStringList{texts::kHelpPicture} + sentencesOf(rules) +
             keys.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
}

void Tfayuda::layLines(const QStringList &lines)
{
    qDeleteAll(std::exchange(lines_, {}));
    // Bands of the picture's height, top to bottom, in the order a reader moves through them.
    const int band = kImage1.height() / int(lines.size());
    for (const QString &line : lines) {
        auto *label = new ReadLine(line, Image1);
        label->setGeometry(0, band * int(lines_.size()), kImage1.width(), band);
        label->show();
        lines_ << label;
    }
}

void Tfayuda::showEvent(QShowEvent *event)
{
    // Decoded on the first opening rather than at start-up, where it was a quarter of the work.
    if (Image1->pixmap().isNull())
        Image1->setPixmap(readPixmap(helpPicture()));
    // Always at the same place, whatever the main window did since: the designed one unless the
    // screen that shows the main window is too small for it.
    move(position_);
    Button1->setFocus();
    QDialog::showEvent(event);
}

void Tfayuda::fitInto(const QRect &area, const QMargins &frame)
{
    const QSize room(area.width() - frame.left() - frame.right(),
                     area.height() - frame.top() - frame.bottom());
    QSize size = kClientSize.boundedTo(room.expandedTo(kButton1.size()));
    if (size.height() < kClientSize.height() && size.width() == kClientSize.width()) {
        // The picture scrolled up and down only: widened by its bar where the screen has the
        // room, so that the bar takes none of the picture's width and it need not scroll across.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        size.setWidth(std::min(kClientSize.width() + bar, room.width()));
    }
    if (size == kClientSize && pictureView_) {
        pictureView_->takeWidget();
        Image1->setParent(this);
        Image1->setGeometry(kImage1);
        Image1->lower();
        Image1->show();
        delete pictureView_;
        pictureView_ = nullptr;
    } else if (size != kClientSize && !pictureView_) {
        pictureView_ = new QScrollArea(this);
        pictureView_->setObjectName(QStringLiteral("pictureView"));
        pictureView_->setFrameShape(QFrame::NoFrame);
        pictureView_->setWidget(Image1);
        Image1->resize(kImage1.size());
    }
    // The button keeps its distance from the window's bottom right corner, and the picture the
    // whole width and the height above it.
    const QPoint fromCorner(kClientSize.width() - kButton1.left(),
                            kClientSize.height() - kButton1.top());
    Button1->move(QPoint(size.width(), size.height()) - fromCorner);
    if (pictureView_)
        pictureView_->setGeometry(0, 0, size.width(),
                                  size.height() - (kClientSize.height() - kImage1.height()));
    setFixedSize(size);

    const QSize outer = size.grownBy(frame);
    const auto place = [](int start, int length, int low, int high) {
        return std::max(low, std::min(start, high - length + 1));
    };
    position_ = {place(kPosition.x(), outer.width(), area.left(), area.right()),
                 place(kPosition.y(), outer.height(), area.top(), area.bottom())};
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
