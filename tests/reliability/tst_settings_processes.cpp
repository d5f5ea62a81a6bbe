// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file against copies of the game saving it at the same moments.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>

class SettingsProcessesTest : public QObject
{
    Q_OBJECT
private slots:
    void copiesSavingTogetherAreEachSavedAndKeepTheFile();
};

void SettingsProcessesTest::copiesSavingTogetherAreEachSavedAndKeepTheFile()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString folder = home.filePath(QStringLiteral("Cromadix"));
    const QString file = QDir(folder).filePath(QStringLiteral("Cromadix.conf"));
    QVERIFY(QDir().mkpath(folder));
    {
        // A key of another version, which every save must carry over.
        QFile start(file);
        QVERIFY(start.open(QIODevice::WriteOnly));
        start.write("[later]\nchoice=kept\n");
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    std::array<std::unique_ptr<QProcess>, 4> copies;
    for (auto &copy : copies) {
        copy = std::make_unique<QProcess>();
        copy->setProcessEnvironment(env);
        copy->start(QStringLiteral(SETTINGS_WRITER), {QStringLiteral("150")});
        QVERIFY2(copy->waitForStarted(), qPrintable(copy->errorString()));
    }
    for (auto &copy : copies) {
        QVERIFY(copy->waitForFinished(120'000));
        QVERIFY2(copy->exitStatus() == QProcess::NormalExit && copy->exitCode() == 0,
                 copy->readAllStandardError().constData());
    }

    // One whole file, with the choice every copy saved last (its 150th: off) and the other
    // version's key, and nothing left beside it but the lock.
    const QSettings saved(file, QSettings::IniFormat);
    QCOMPARE(saved.status(), QSettings::NoError);
    QCOMPARE(saved.value(QStringLiteral("pegs/showSymbols")).toString(), QStringLiteral("false"));
    QCOMPARE(saved.value(QStringLiteral("later/choice")).toString(), QStringLiteral("kept"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList({QStringLiteral("Cromadix.conf"), QStringLiteral("Cromadix.conf.lock")}));
}

QTEST_GUILESS_MAIN(SettingsProcessesTest)
#include "tst_settings_processes.moc"
