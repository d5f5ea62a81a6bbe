/*
 * Picks the window title by testing whether the name holds any character above code 32.
 */
#include "WindowTitle.h"

#include "WindowTexts.h"

namespace cromadix
{

QString windowTitleFor(const QString &name)
{
    qsizetype from = 0, to = name.size();
    while (from < to && name[from].unicode() <= 32)
        ++from;
    while (to > from && name[to - 1].unicode() <= 32)
        --to;
    // Three spaces leave both at 3; an empty name, both at 0.
    if (from == to)
        return texts::kAppTitle;
    return texts::titleWithName(name);
}

} // namespace cromadix
