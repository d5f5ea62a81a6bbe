// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ImageButton.h"
#include "NameEdit.h"
#include "PictureButton.h"
#include "TPanel.h"
#include "TextLabel.h"

#include <QTimer>
#include <QWidget>

namespace cromadix::test
{

// The main window's controls that tests press, read and type into, found by their object names
// as a player's tools find them. A name the window lacks stops the test at once, saying which.
struct FormControls {
    explicit FormControls(const QWidget &form)
        : Button1(find<ImageButton>(form, "Button1")), Button2(find<ImageButton>(form, "Button2")),
          Button3(find<ImageButton>(form, "Button3")), Button4(find<ImageButton>(form, "Button4")),
          Button5(find<ImageButton>(form, "Button5")), Button6(find<ImageButton>(form, "Button6")),
          Panel1(find<TPanel>(form, "Panel1")), Panel14(find<TPanel>(form, "Panel14")),
          Panel15(find<TPanel>(form, "Panel15")), Panel16(find<TPanel>(form, "Panel16")),
          Label1(find<TextLabel>(form, "Label1")), Label2(find<TextLabel>(form, "Label2")),
          Label3(find<QLabel>(form, "Label3")), Edit1(find<NameEdit>(form, "Edit1")),
          Timer1(find<QTimer>(form, "Timer1")), JvLinkLabel1(find<TextLabel>(form, "JvLinkLabel1")),
          Image1(find<PictureButton>(form, "Image1"))
    {
    }

    // One tick of the game's clock, as the timer gives it.
    void tick() const { QMetaObject::invokeMethod(Timer1, "timeout", Qt::DirectConnection); }

    ImageButton *const Button1, *const Button2, *const Button3, *const Button4, *const Button5,
                                                                                    *const Button6;
    TPanel *const Panel1, *const Panel14, *const Panel15, *const Panel16;
    TextLabel *const Label1, *const Label2;
    QLabel *const Label3;
    NameEdit *const Edit1;
    QTimer *const Timer1;
    TextLabel *const JvLinkLabel1;
    PictureButton *const Image1;

private:
    template <typename T> static T *find(const QWidget &form, const char *name)
    {
        T *found = form.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("the main window has no %s named %s", T::staticMetaObject.className(), name);
        return found;
    }
};

} // namespace cromadix::test
