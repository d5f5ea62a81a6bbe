// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StyleRegistry.h"

#include "ErrorTexts.h"
#include "WindowTexts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QStyleFactory>

namespace cromadix
{

namespace
{

struct RoleName {
    const char *name;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The order matters: setting a colour for All writes the disabled group too, so the Disabled rows
// must come after the All rows or their colours would be overwritten.
constexpr RoleName kRoles[] = {
    {"Window", QPalette::All, QPalette::Window},
    {"Button", QPalette::All, QPalette::Button},
    {"WindowText", QPalette::All, QPalette::WindowText},
    {"ButtonText", QPalette::All, QPalette::ButtonText},
    {"Text", QPalette::All, QPalette::Text},
    {"Base", QPalette::All, QPalette::Base},
    {"AlternateBase", QPalette::All, QPalette::AlternateBase},
    {"Light", QPalette::All, QPalette::Light},
    {"Midlight", QPalette::All, QPalette::Midlight},
    {"Mid", QPalette::All, QPalette::Mid},
    {"Dark", QPalette::All, QPalette::Dark},
    {"Shadow", QPalette::All, QPalette::Shadow},
    {"Highlight", QPalette::All, QPalette::Highlight},
    {"HighlightedText", QPalette::All, QPalette::HighlightedText},
    {"PlaceholderText", QPalette::All, QPalette::PlaceholderText},
    {"ToolTipBase", QPalette::All, QPalette::ToolTipBase},
    {"ToolTipText", QPalette::All, QPalette::ToolTipText},
    {"Link", QPalette::All, QPalette::Link},
    {"DisabledText", QPalette::Disabled, QPalette::Text},
    {"DisabledButtonText", QPalette::Disabled, QPalette::ButtonText},
    {"DisabledWindowText", QPalette::Disabled, QPalette::WindowText},
};

// Gives nothing when the file cannot be opened or holds no non-empty name, since a style without
// one could not be looked up.
std::optional<AppStyle> readStyle(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Text that is not valid JSON yields an empty object here, which the name test below then
    // turns away.
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    if (o.value(QLatin1String("name")).toString().isEmpty())
        return std::nullopt;
    AppStyle s;
    s.name = o.value(QLatin1String("name")).toString();
    s.base = o.value(QLatin1String("base")).toString();
    s.styleSheet = o.value(QLatin1String("styleSheet")).toString();
    const QJsonObject colours = o.value(QLatin1String("palette")).toObject();
    // Walks the known roles, not the file's keys, so an unknown key is ignored. With "Text" and
    // "DisabledText" both given, the first colours all groups and the second then replaces the
    // disabled one.
    for (const RoleName &r : kRoles) {
        const QString value = colours.value(QLatin1String(r.name)).toString();
        // A missing role keeps the palette's default; an empty string would make an invalid
        // colour.
        if (!value.isEmpty())
            s.palette.setColor(r.group, r.role, QColor(value));
    }
    return s;
}

} // namespace

StyleRegistry::StyleRegistry(const QString &folder)
{
    const QDir dir(folder);
    // Sorted by file name, so the order of the styles is fixed and, of two with the same name,
    // find returns the one whose file sorts first.
    for (const QString &entry : dir.entryList(QDir::Files, QDir::Name))
        if (auto style = readStyle(dir.filePath(entry)))
            styles_.push_back(*style);
}

std::optional<AppStyle> StyleRegistry::find(const QString &name) const
{
    for (const AppStyle &s : styles_)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return s;
    return std::nullopt;
}

bool TrySetStyle(QApplication &app, const StyleRegistry &registry, const QString &name,
                 bool showErrorDialog)
{
    // Looked up before anything is changed, so an unknown name leaves the application's look as it
    // was.
    const auto style = registry.find(name);
    if (!style) {
        if (showErrorDialog) {
            QMessageBox box(QMessageBox::Critical, texts::kAppTitle, texts::styleNotFound(name),
                            QMessageBox::Ok);
            // Blocks until the user closes the box.
            box.exec();
        }
        return false;
    }
    // The factory returns null for a base it does not know; the current style then stays, while
    // the palette and sheet are still applied and the result is true. The application takes
    // ownership of the new style.
    if (QStyle *qtStyle = QStyleFactory::create(style->base))
        app.setStyle(qtStyle);
    // Comes after setStyle, because changing the style can reset the application's palette.
    app.setPalette(style->palette);
    // An empty sheet keeps Qt's style sheet machinery out of every paint.
    if (!style->styleSheet.isEmpty())
        app.setStyleSheet(style->styleSheet);
    return true;
}

} // namespace cromadix
