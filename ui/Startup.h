#pragma once

class QApplication;

namespace cromadix
{

// Prepares the application before any window exists: the title, the window font, the appearance
// style "Lavender Classico" (a critical box and the plain look when it is missing), the icon and
// the name of the desktop entry.
void prepareApplication(QApplication &app);

} // namespace cromadix
