#pragma once

#include <QFont>
#include <QString>

namespace cromadix
{

// Loads Tahoma from Wine's metric-compatible fonts when they are installed and returns the family
// to use: "Tahoma", or a plain sans face when it is missing.
QString loadWindowFontFamily();

// A font of the window by its character height in pixels (the height without internal leading).
QFont windowFont(const QString &family, int pixels, bool bold = false);

} // namespace cromadix
