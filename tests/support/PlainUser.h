// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/types.h>
#include <unistd.h>

// Permission bits stop everyone but root. A case about a read-only folder, when this program runs
// as root, runs again in a copy of the program as the user "nobody" (setpriv, from util-linux),
// and passes or fails with that run.
namespace cromadix::test
{

inline constexpr uid_t kNobody = 65534;

// Whether this process may write where permission bits say no one may.
inline bool permissionBitsStopNoOne()
{
    return ::geteuid() == 0;
}

// Runs the test function in progress, at its current data row, as "nobody"; the test fails with
// that run's output unless it passes. The copy lives in a folder of that user's, which is also
// its home and its temporary folder, so that it reaches everything it needs wherever the build is.
inline void runThisCaseAsPlainUser()
{
    QTemporaryDir home;
    QVERIFY2(home.isValid(), qPrintable(home.errorString()));
    const QString copy = home.filePath(QStringLiteral("plain-user-test"));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QVERIFY(::chown(QFile::encodeName(home.path()).constData(), kNobody, kNobody) == 0);

    QString testCase = QString::fromLatin1(QTest::currentTestFunction());
    if (const char *row = QTest::currentDataTag(); row && *row)
        testCase += QLatin1Char(':') + QString::fromUtf8(row);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // What the platform reads (the offscreen screens) is copied there too: the checkout may lie
    // in a folder that user cannot read, as a private temporary folder is.
    QString platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    const QString configKey = QStringLiteral("configfile=");
    if (const qsizetype at = platform.indexOf(configKey); at >= 0) {
        const qsizetype from = at + configKey.size();
        qsizetype end = platform.indexOf(QLatin1Char(':'), from);
        if (end < 0)
            end = platform.size();
        const QString config = platform.mid(from, end - from);
        const QString staged = home.filePath(QStringLiteral("screens.json"));
        QVERIFY(QFile::copy(config, staged));
        platform.replace(from, end - from, staged);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("TMPDIR"), home.path());
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral("setpriv"),
              {QStringLiteral("--reuid=%1").arg(kNobody), QStringLiteral("--regid=%1").arg(kNobody),
               QStringLiteral("--clear-groups"), QStringLiteral("--"), copy, testCase});
    QVERIFY2(run.waitForFinished(120'000), qPrintable(run.errorString()));
    const QString output = QString::fromLocal8Bit(run.readAll());
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
             qPrintable(
                 QStringLiteral("as the user nobody, %1 did not pass:\n%2").arg(testCase, output)));
}

} // namespace cromadix::test
