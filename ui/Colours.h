#pragma once

#include "ColourTypes.h"

#include <QColor>
#include <QPalette>

namespace cromadix
{

// A peg colour as Qt draws it; system colours (top byte 0xFF) come from the palette in force.
QColor toQColor(TColor colour, const QPalette &palette);

} // namespace cromadix
