// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPushButton>

namespace cromadix::test
{

// The help window's controls, found by their object names as FormControls finds the main
// window's: the picture, "Cerrar", and the lines a screen reader reads over the picture, top to
// bottom. A name the window lacks stops the test at once.
struct HelpControls {
    explicit HelpControls(const QWidget &help)
        : Image1(find<QLabel>(help, "Image1")), Button1(find<QPushButton>(help, "Button1")),
          lines(Image1->findChildren<QLabel *>(QStringLiteral("helpLine")))
    {
    }

    QLabel *const Image1;
    QPushButton *const Button1;
    const QList<QLabel *> lines;

private:
    template <typename T> static T *find(const QWidget &help, const char *name)
    {
        T *found = help.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("the help window has no %s named %s", T::staticMetaObject.className(), name);
        return found;
    }
};

} // namespace cromadix::test
