// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpWriter.h"
#include "DateTime.h"
#include "PhotoFileName.h"
#include "Typing.h"
#include "WindowFixture.h"

#include <QClipboard>
#include <QMessageBox>
#include <QWindow>

#include <unistd.h>

using namespace cromadix;
using cromadix::test::missingColours;
using cromadix::test::SeenBox;
using cromadix::test::Window;

namespace
{

// How the name reaches the box.
enum class Entry { SetText, Insert, Paste, Keys };

// The title for what the box holds: the bare title while it holds nothing but characters up to
// code 32, otherwise the text as it stands between brackets.
QString titleFor(const QString &text)
{
    const bool blank =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 32; });
    return blank ? QStringLiteral("Cromadix") : QStringLiteral("Cromadix   [") + text + u']';
}

QString repeatedTo(const QString &piece, qsizetype length)
{
    QString s;
    while (s.size() < length)
        s += piece;
    s.truncate(length); // may cut a pair in two, which is one more thing to survive
    return s;
}

QString units(std::initializer_list<char16_t> codes)
{
    QString s;
    for (char16_t c : codes)
        s += QChar(c);
    return s;
}

} // namespace

Q_DECLARE_METATYPE(Entry)

class HostileNamesTest : public QObject
{
    Q_OBJECT
private slots:
    void nameNeitherBreaksTheWindowNorLosesThePhoto_data();
    void nameNeitherBreaksTheWindowNorLosesThePhoto();
};

void HostileNamesTest::nameNeitherBreaksTheWindowNorLosesThePhoto_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("held"); // what the box then holds
    const auto row = [](const char *tag, const QString &name, Entry entry) {
        QTest::newRow(tag) << name << entry << name;
    };

    const QString tenThousand = repeatedTo(QStringLiteral("Ana María ñ 😀 אבג "), 10'000);
    const QString controls = QStringLiteral("\x01\x02\x1b[31mrojo\a\x7f") + QChar(0x85) +
                             QChar(0x9f) + QStringLiteral("\tfin");
    const QString rightToLeft = QStringLiteral("Ana\u202Epmb.exe");

    row("10,000 characters", tenThousand, Entry::SetText);
    row("10,000 characters pasted", tenThousand, Entry::Paste);
    row("control characters", controls, Entry::SetText);
    row("control characters pasted", controls, Entry::Paste);
    row("control characters inserted", controls, Entry::Insert);
    row("line break inside", "Ana\r\nLuis", Entry::SetText);
    row("NUL inside", QStringLiteral("Ana") + QChar(0) + QStringLiteral("Luis"), Entry::SetText);
    row("blanks and controls only", "\t\n\r \x01\x1f ", Entry::SetText);
    row("right-to-left override", rightToLeft, Entry::SetText);
    row("right-to-left override typed", rightToLeft, Entry::Keys);
    row("right-to-left marks and isolates", QStringLiteral("\u200F\u2067שלום\u2069\u200E"),
        Entry::Paste);
    row("lone high surrogate", units({u'A', 0xd800}), Entry::SetText);
    // A key event carrying half a pair is dropped by the box.
    QTest::newRow("lone high surrogate typed")
        << units({u'A', 0xd83d, u'b'}) << Entry::Keys << "Ab";
    row("lone low surrogate pasted", units({0xdc00, u'A'}), Entry::Paste);
    row("pair in the wrong order", units({0xde00, 0xd83d}), Entry::SetText);
    row("pair split by a letter", units({0xd83d, u'x', 0xde00}), Entry::Insert);
    row("whole pair typed", QStringLiteral("Ana 😀"), Entry::Keys);
    row("climbing out of the folder", "../../../etc/passwd", Entry::SetText);
    row("climbing out typed", "..\\..\\x/..", Entry::Keys);
    row("dot dot", "..", Entry::SetText);
    row("refused characters", "a:b*c?d\"e<f>g|h\\i/j", Entry::Insert);
    row("byte order mark and noncharacters", units({0xfeff, u'A', 0xffff, 0xfffe}), Entry::SetText);
    row("300 combining accents", u'A' + QString(300, QChar(0x301)), Entry::SetText);
    row("markup typed", "<b>Ana</b>", Entry::Keys);
    row("title placeholder", "*", Entry::Keys);
    row("title placeholder inside", "x[*]y", Entry::SetText);
    // The file name adds 22 bytes to the name; a photo may take 248 of the 255 bytes most file
    // systems allow, the rest being kept for the temporary name of a second save.
    row("longest name kept whole", QString(226, u'a'), Entry::SetText);
    row("one byte too many", QString(227, u'a'), Entry::SetText);
    row("more than any file system takes", QString(234, u'a'), Entry::SetText);
    row("fits in characters, not in bytes", QString(117, u'ñ'), Entry::SetText);
    row("two-byte letters across the limit", QString(112, u'ñ') + QStringLiteral("añ"),
        Entry::Paste);
}

void HostileNamesTest::nameNeitherBreaksTheWindowNorLosesThePhoto()
{
    QFETCH(QString, name);
    QFETCH(Entry, entry);
    QFETCH(QString, held);

    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    const QDateTime wonAt(QDate(2013, 2, 21), QTime(18, 5, 9));
    w.now = [wonAt] { return wonAt; };

    switch (entry) {
    case Entry::SetText:
        ui.Edit1->setText(name);
        break;
    case Entry::Insert:
        ui.Edit1->insert(name);
        break;
    case Entry::Paste:
        QGuiApplication::clipboard()->setText(name);
        ui.Edit1->paste();
        break;
    case Entry::Keys:
        ui.Edit1->setFocus();
        cromadix::test::typeText(ui.Edit1, name);
        break;
    }
    const QString text = ui.Edit1->text();
    QCOMPARE(text, held);

    // Qt reads "[*]" in a window title as the place of the unsaved-changes mark, so the title
    // stored for such a name may be escaped; what counts is the title the desktop shows.
    if (!titleFor(text).contains(QStringLiteral("[*]")))
        QCOMPARE(f.windowTitle(), titleFor(text));
    QCOMPARE(f.windowHandle()->title(), titleFor(text));

    // A lost game tells the name, and shows it on the board.
    const QByteArray wrong = missingColours(w.code());
    for (int n = 1; n <= kRows; ++n) {
        w.fillRow(wrong.constData());
        w.click(ui.Button1);
    }
    QCOMPARE(w.messages, QStringList{QStringLiteral("¡¡¡ LO SIENTO !!!\r\n") + text +
                                     QStringLiteral("\r\n\r\n¡¡¡ Fallaste 12 intentos !!!")});
    QVERIFY(ui.Label2->isVisible());
    QString shownName = text; // the board breaks lines at CR LF as at LF
    shownName.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(ui.Label2->text(), QStringLiteral("¡¡¡ LO SIENTO !!!\n") + shownName +
                                    QStringLiteral("\n\n¡¡¡ Fallaste 12 intentos !!!"));
    ui.Label2->grab(); // painted as it stands, under the sanitizers' eyes

    // So does a won one, after a restart that keeps the name.
    w.click(ui.Button2);
    QCOMPARE(ui.Edit1->text(), text);
    QVERIFY(ui.Edit1->isVisible());
    w.messages.clear();
    w.fillRow(w.code().constData());
    w.click(ui.Button1);
    QVERIFY(WindowView(f).game().fin);
    QCOMPARE(w.messages.size(), 1);
    QVERIFY(w.messages[0].contains(QStringLiteral("\r\n¡¡¡ ENHORABUENA !!!\r\n") + text +
                                   QStringLiteral("\r\n¡¡¡ LO CONSEGUISTE !!!\r\n")));
    QCOMPARE(f.windowHandle()->title(), titleFor(text));

    // The photo lands directly in the folder, under the name cut to what the folder takes.
    const QString folder = WindowView(f).photosPath();
    const QString fileName =
        QFileInfo(
            photoFilePath(folder, text, FormatDateTime(kPhotoStampFormat, toTDateTime(wonAt))))
            .fileName();
    QVERIFY(fileName.toUtf8().size() <= pathconf(folder.toLocal8Bit(), _PC_NAME_MAX));
    QVERIFY(!fileName.startsWith(u'.'));
    const SeenBox box = w.clickAndReadBox(ui.Button3);
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    QVERIFY2(!box.seen, qPrintable(box.text.left(300)));
    QCOMPARE(entries, QStringList{fileName});
    const QString path = QDir(folder).filePath(fileName);
    const QFileInfo info(path);
    QCOMPARE(info.absolutePath(), folder);
    QCOMPARE(QDir::cleanPath(info.absoluteFilePath()), folder + u'/' + fileName);
    const QSize size = f.size() * f.devicePixelRatio();
    QCOMPARE(info.size(), qint64(*bmp32FileSize(size.width(), size.height())));
    QVERIFY(ui.Button3->isHidden());

    // And the game goes on.
    w.click(ui.Button2);
    QCOMPARE(WindowView(f).game().tirada, 1);
    QVERIFY(ui.Edit1->isVisible());
    QCOMPARE(ui.Edit1->text(), text);
}

CROMADIX_WIDGET_TEST_MAIN(HostileNamesTest)
#include "tst_hostile_names.moc"
