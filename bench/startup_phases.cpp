// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's start-up goes: the steps of src/window/ui/program/main.cpp, in its order, each timed, up to the
// end of the main window's first repaint. Run on the same X server as startup_probe, many times;
// prints the median of each step.

#include "BenchSupport.h"
#include "Pictures.h"
#include "Startup.h"

#include <QCommandLineParser>
#include <QFontDatabase>
#include <QImage>
#include <QProcess>

#include <cstdio>

using namespace cromadix;
using namespace cromadix::bench;

namespace
{

const char *const kSteps[] = {
    "QApplication",
    "font database (fontconfig) set up",
    "prepareApplication: window font, style, icon",
    "TForm1 built",
    "Tfayuda built",
    "show() until the main window's first repaint is flushed",
    "(decoding the help picture alone)",
};
constexpr int kStepCount = int(std::size(kSteps));

// One start-up, in a process of its own; prints its step times on one line.
int once(int argc, char *argv[])
{
    // Wall-clock and processor time of this thread at the end of each step.
    std::vector<std::pair<Clock::time_point, double>> marks;
    const auto mark = [&marks] { marks.emplace_back(Clock::now(), threadCpuMs()); };
    mark();
    BenchApp app(argc, argv);
    mark();
    // Any text needs the font database; done first here so that its cost is told apart.
    QFontDatabase::families();
    mark();
    prepareApplication(app);
    mark();
    TForm1 form;
    mark();
    Tfayuda help;
    form.setHelpWindow(&help);
    mark();
    const quint64 before = app.flushes();
    form.show();
    while (app.flushes() == before)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    mark();
    // A QImage, unlike a QPixmap, is not served from the pixmap cache.
    const QImage picture = readPicture(QStringLiteral(":/help/ayuda.png"));
    mark();
    if (picture.isNull())
        qWarning("the help picture did not load");
    for (std::size_t i = 1; i < marks.size(); ++i)
        std::printf("%f %f ", msBetween(marks[i - 1].first, marks[i].first),
                    marks[i].second - marks[i - 1].second);
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--once") == 0)
        return once(argc, argv);

    QCoreApplication app(argc, argv);
    QCommandLineParser args;
    args.addOption({QStringLiteral("runs"), QStringLiteral("Start-ups to time."),
                    QStringLiteral("n"), QStringLiteral("15")});
    args.process(app);
    const int runs = args.value(QStringLiteral("runs")).toInt();

    std::vector<std::vector<double>> steps(kStepCount), cpu(kStepCount);
    for (int r = 0; r < runs + 1; ++r) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once")});
        if (!child.waitForFinished(30000) || child.exitCode() != 0)
            qFatal("a start-up failed");
        const QList<QByteArray> fields = child.readAllStandardOutput().simplified().split(' ');
        if (fields.size() != 2 * kStepCount)
            qFatal("unexpected output from a start-up");
        if (r == 0)
            continue; // the first one warms the file cache
        for (int i = 0; i < kStepCount; ++i) {
            steps[std::size_t(i)].push_back(fields[2 * i].toDouble());
            cpu[std::size_t(i)].push_back(fields[2 * i + 1].toDouble());
        }
    }
    double total = 0, totalCpu = 0;
    for (int i = 0; i < kStepCount; ++i) {
        const Summary s = summarize(steps[std::size_t(i)]);
        const Summary c = summarize(cpu[std::size_t(i)]);
        if (i < kStepCount - 1) {
            total += s.median;
            totalCpu += c.median;
        }
        const QString section =
            QStringLiteral("Start-up steps of the game under Xvfb (%1 runs, in process)").arg(runs);
        const QString onProcessor = QStringLiteral("on the processor: median %1").arg(ms(c.median));
        printRow({section,
                  QString::fromLatin1(kSteps[i]),
                  ms(s.median),
                  msSpread(s),
                  QStringLiteral("max %1").arg(ms(s.max)),
                  onProcessor,
                  {},
                  {},
                  QStringLiteral("(breakdown)")});
    }
    // The window's own share: building it and drawing it the first time, summed run by run.
    std::vector<double> windowShare, windowShareCpu;
    for (std::size_t r = 0; r < steps[3].size(); ++r) {
        windowShare.push_back(steps[3][r] + steps[5][r]);
        windowShareCpu.push_back(cpu[3][r] + cpu[5][r]);
    }
    const Summary w = summarize(windowShare);
    printRow(
        {QStringLiteral("Start-up steps of the game under Xvfb (%1 runs, in process)").arg(runs),
         QStringLiteral("TForm1 built + first repaint flushed"),
         ms(w.median),
         msSpread(w),
         QStringLiteral("max %1").arg(ms(w.max)),
         QStringLiteral("on the processor: median %1").arg(ms(summarize(windowShareCpu).median)),
         {},
         QStringLiteral("< 8 ms"),
         w.median < 8.0 ? QStringLiteral("met") : QStringLiteral("MISSED")});
    std::fprintf(stderr,
                 "sum of the step medians from main() to the first repaint: %.1f ms, of which "
                 "%.1f ms on the processor (main thread)\n",
                 total, totalCpu);
    return 0;
}
