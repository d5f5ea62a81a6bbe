#pragma once

#include <QString>

namespace cromadix
{

// "Cromadix" for a name that is empty once characters up to code 32 are trimmed from its ends;
// otherwise "Cromadix   [" + the name as typed + "]".
QString windowTitleFor(const QString &name);

} // namespace cromadix
