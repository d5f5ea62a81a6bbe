// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Board.h"
#include "ControlAdapters.h"

#include <functional>
#include <memory>

namespace cromadix
{

class TPanel;

// The board operations over the main window's widgets. The window fills it in once it has built
// its controls.
class WindowBoard : public Board
{
public:
    BoardControl &Panel1() override { return *panel1; }
    BoardControl &Panel14() override { return *panel14; }
    BoardControl &Panel15() override { return *panel15; }
    BoardControl &Panel16() override { return *panel16; }
    BoardControl &Label2() override { return *label2; }
    BoardControl &Label3() override { return *label3; }
    BoardControl &Edit1() override { return *edit1; }
    BoardControl &Button1() override { return *button1; }
    BoardControl &Button3() override { return *button3; }
    BoardControl &Button4() override { return *button4; }
    void ShowMessage(const QString &text) override { showMessage(text); }

    BoardControl *panel1 = nullptr, *panel14 = nullptr, *panel15 = nullptr, *panel16 = nullptr;
    std::unique_ptr<LabelControl> label2, label3;
    std::unique_ptr<EditControl> edit1;
    std::unique_ptr<WidgetAdapter> button1, button3, button4;
    std::function<void(const QString &)> showMessage;
};

} // namespace cromadix
