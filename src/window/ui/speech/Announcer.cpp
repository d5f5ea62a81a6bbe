// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

namespace cromadix
{

Announcer::Announcer()
{
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

Announcer *Announcer::addTo(QWidget &window)
{
    auto *announcer = new Announcer;
    announcer->setParent(&window);
    announcer->setGeometry(0, 0, 0, 0);
    announcer->hide();
    return announcer;
}

void Announcer::say(const QString &text)
{
    static quint64 spoken = 0;
    said_ = text;
    order_ = ++spoken;
    // A notification is spoken when it appears: hidden first, so that the same text twice (two
    // rows with the same keys) is heard twice.
    hide();
    show();
}

} // namespace cromadix
