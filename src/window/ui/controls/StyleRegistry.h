// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QString>

#include <optional>
#include <vector>

class QApplication;

namespace cromadix
{

// An appearance style built into the program: a Qt style, a palette and a style sheet. Its name
// is the one stored inside its data; the file's own name plays no part.
struct AppStyle {
    QString name;
    QString base;
    QPalette palette;
    QString styleSheet;
};

class StyleRegistry
{
public:
    // Reads every style file (JSON) in folder; files that do not parse are skipped.
    explicit StyleRegistry(const QString &folder = QStringLiteral(":/styles"));
    // Letter case is ignored.
    std::optional<AppStyle> find(const QString &name) const;

private:
    std::vector<AppStyle> styles_;
};

// Applies the named style to the whole application. When it is missing, shows the critical box
// "Style '<name>' not found" (if asked), keeps the plain look and returns false.
bool TrySetStyle(QApplication &app, const StyleRegistry &registry, const QString &name,
                 bool showErrorDialog);

} // namespace cromadix
