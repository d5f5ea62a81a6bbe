// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScopedEnvironment.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include <locale.h>
#include <string.h>

// The system's messages in Spanish, set up by the test itself whatever the machine has: Qt's
// translation for Spanish installed in the application, and es_ES.UTF-8 compiled by localedef
// into a temporary folder named by LOCPATH, so that the C library speaks Spanish also where the
// machine never generated that locale. The environment then chooses es_ES.UTF-8 for everything.
namespace cromadix::test
{

class SpanishMessages
{
public:
    SpanishMessages()
    {
        const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!translator_.load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                              QStringLiteral("_"), translations)) {
            whyNot_ = QStringLiteral("Qt's Spanish translation is not in %1 (Debian package "
                                     "qt6-translations-l10n)")
                          .arg(translations);
            return;
        }
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QStringLiteral("es_ES"), QStringLiteral("-f"),
                         QStringLiteral("UTF-8"), folder_.filePath(QStringLiteral("es_ES.UTF-8"))});
        localedef.waitForFinished(120'000);
        if (!folder_.isValid() ||
            !QFileInfo::exists(folder_.filePath(QStringLiteral("es_ES.UTF-8/LC_MESSAGES")))) {
            whyNot_ = QStringLiteral("localedef could not compile es_ES.UTF-8 (Debian package "
                                     "locales): %1")
                          .arg(QString::fromLocal8Bit(localedef.readAllStandardError()));
            return;
        }
        environment_.set("LOCPATH", QFile::encodeName(folder_.path()));
        environment_.set("LC_ALL", "es_ES.UTF-8");
        environment_.unset("LANGUAGE"); // it would go before LC_ALL for the C library's messages
        spanish_ = newlocale(LC_ALL_MASK, "es_ES.UTF-8", locale_t(nullptr));
        english_ = newlocale(LC_ALL_MASK, "C.UTF-8", locale_t(nullptr));
        if (!spanish_ || !english_) {
            whyNot_ = QStringLiteral("the compiled es_ES.UTF-8 does not load");
            return;
        }
        QCoreApplication::installTranslator(&translator_);
        ready_ = true;
    }
    ~SpanishMessages()
    {
        QCoreApplication::removeTranslator(&translator_);
        if (spanish_)
            freelocale(spanish_);
        if (english_)
            freelocale(english_);
    }
    SpanishMessages(const SpanishMessages &) = delete;
    SpanishMessages &operator=(const SpanishMessages &) = delete;

    bool ready() const { return ready_; }
    QString whyNot() const { return whyNot_; }

    // The C library's text for |error|, untranslated.
    QString english(int error) const { return QString::fromUtf8(strerror_l(error, english_)); }
    // What a Spanish player reads for |error|: Qt's translation, else the C library's Spanish.
    QString spanish(int error) const
    {
        const QString qt = QCoreApplication::translate("QIODevice", strerror_l(error, english_));
        return qt != english(error) ? qt : QString::fromUtf8(strerror_l(error, spanish_));
    }

private:
    QTemporaryDir folder_;
    QTranslator translator_;
    ScopedEnvironment environment_;
    locale_t spanish_ = locale_t(nullptr);
    locale_t english_ = locale_t(nullptr);
    bool ready_ = false;
    QString whyNot_;
};

} // namespace cromadix::test
