// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

// Environment variables changed for a scope, and put back as they were when it ends.
namespace cromadix::test
{

class ScopedEnvironment
{
public:
    ScopedEnvironment() = default;
    // "NAME=value" sets, "NAME" alone unsets.
    explicit ScopedEnvironment(const QStringList &changes)
    {
        for (const QString &change : changes) {
            const QByteArray name = change.section(u'=', 0, 0).toUtf8();
            if (change.contains(u'='))
                set(name, change.section(u'=', 1).toUtf8());
            else
                unset(name);
        }
    }
    ~ScopedEnvironment()
    {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->set)
                qputenv(it->name.constData(), it->value);
            else
                qunsetenv(it->name.constData());
        }
    }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

    void set(const QByteArray &name, const QByteArray &value)
    {
        save(name);
        qputenv(name.constData(), value);
    }
    void unset(const QByteArray &name)
    {
        save(name);
        qunsetenv(name.constData());
    }

private:
    void save(const QByteArray &name)
    {
        saved_.push_back({name, qEnvironmentVariableIsSet(name.constData()), qgetenv(name)});
    }
    struct Saved {
        QByteArray name;
        bool set;
        QByteArray value;
    };
    std::vector<Saved> saved_;
};

// The variables that choose a locale, all unset, then |chosen| ("LANG=C", ...) set.
inline QStringList localeChoice(const QStringList &chosen)
{
    return QStringList{"LC_ALL", "LC_TIME", "LC_MESSAGES", "LANG", "LANGUAGE"} + chosen;
}

} // namespace cromadix::test
