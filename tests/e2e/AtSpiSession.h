// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace cromadix::e2e
{

// A private desktop session bus on which the real accessibility stack runs (at-spi-bus-launcher,
// the accessibility bus, at-spi2-registryd, all started by the bus on demand), and a listener
// on it that hears the game as a screen reader would: tests/e2e/atspi_probe.py through the
// AT-SPI GObject bindings. Everything it starts lives in one process group of its own, ended as
// a whole.
class AtSpiSession
{
public:
    AtSpiSession() = default;
    AtSpiSession(const AtSpiSession &) = delete;
    AtSpiSession &operator=(const AtSpiSession &) = delete;
    ~AtSpiSession();

    // base: the environment of the X server in use.
    bool start(const QProcessEnvironment &base, QString *error);
    void stop();

    // What the game needs to show itself on this session's accessibility bus.
    QProcessEnvironment gameEnvironment() const;

    // Starts listening to the application of that name; returns once its tree has been read
    // and the listener is ready for events.
    bool listen(const QString &application, QString *error);
    // The tree read at the start, one node a line, in document order, with its depth.
    const QList<QJsonObject> &tree() const { return tree_; }
    // Reads the tree again as it stands now, a box opened since with it; the events heard
    // before it are passed.
    bool readTreeAgain(QString *error);
    // The first node of the tree with this name, and this role unless it is empty.
    std::optional<QJsonObject> node(const QString &name, const QString &role = {}) const;
    // The next event heard that matches, waiting up to timeoutMs; events before it are passed.
    std::optional<QJsonObject> waitForEvent(const std::function<bool(const QJsonObject &)> &match,
                                            int timeoutMs = 20000);
    // Everything the listener said, for failure messages.
    QString transcript() const { return transcript_; }

    // The screen reader itself, Orca, on this session's buses, with a debug log of all it would
    // say (no sound device is needed: Orca logs each utterance whether or not speech-dispatcher
    // answers). Its settings live in a folder of the session's own; it runs in a PID namespace
    // of its own where one can be made, blind to any other Orca on the machine.
    bool startScreenReader(QString *error);
    // Whether a PID namespace can be made here for it (root, or user namespaces allowed).
    static bool screenReaderCanBeIsolated();
    // Every utterance so far, one a line, in order ("SPEECH OUTPUT: '...'" in its log).
    QStringList spoken() const;
    // The first utterance after the `from`th one that contains `text`, waiting up to timeoutMs;
    // *at: its index, to wait for what comes after it.
    std::optional<QString> waitForSpeech(const QString &text, qsizetype from = 0,
                                         qsizetype *at = nullptr, int timeoutMs = 20000) const;
    // The same for the first utterance that contains any of these texts.
    std::optional<QString> waitForSpeech(const QStringList &anyOf, qsizetype from = 0,
                                         qsizetype *at = nullptr, int timeoutMs = 20000) const;
    // Orca's whole log, kept beside the screenshots.
    QString screenReaderLog() const;
    // Whether Orca runs where it sees no other process (see startScreenReader), so that another
    // Orca of the same user does not stop it.
    bool screenReaderIsolated() const { return isolated_; }

private:
    std::optional<QJsonObject> nextLine(int timeoutMs);
    // The nodes the listener writes, up to its "ready".
    bool readTree(QString *error);

    QProcessEnvironment env_;
    std::unique_ptr<QTemporaryDir> dir_;
    QProcess bus_;
    QProcess probe_;
    QProcess orca_;
    QString address_;
    qint64 group_ = 0;
    bool isolated_ = false;
    QList<QJsonObject> tree_;
    QByteArray pending_;
    QString transcript_;
};

} // namespace cromadix::e2e
