// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Snapshot.h"

#include "Design.h"
#include "Style.h"

namespace cromadix::e2e
{

using namespace design;

namespace
{
// Enough caption pixels to tell the text is there, in every language: the enabled caption
// counts its dark pixels, as a short one ("Check") has only a few pure black ones; the greyed
// one its pure disabled colour, of which "Check" has 7 and "Comprobar" a few dozen.
constexpr int kCaptionPixels = 10;
// Has to stay at or below the 7 pure pixels that "Check" shows, or the greyed English button would
// read as Unclear.
constexpr int kGreyedCaptionPixels = 5;

// Black or the antialiased edge of a black stroke: no channel above a quarter.
bool isDark(QRgb colour)
{
    // The largest channel decides and alpha is ignored: 0x404040 still counts as dark, 0x410000
    // does not.
    return qMax(qMax(qRed(colour), qGreen(colour)), qBlue(colour)) <= 0x40;
}
} // namespace

// The whole 32-bit value is compared, alpha included, so callers must pass opaque colours, as
// Snapshot::at() gives them. There is no tolerance: a blended edge pixel reads as kOther.
int colourIndex(QRgb colour)
{
    if (colour == kSilver)
        return kEmpty;
    for (int i = 0; i < 8; ++i)
        if (kPaletteColours[std::size_t(i)] == colour)
            return i;
    return kOther;
}

QString colourName(QRgb colour)
{
    // Only kOther falls through to the other names; silver (kEmpty, -1) also goes to pegName().
    const int i = colourIndex(colour);
    if (i != kOther)
        return pegName(i);
    if (colour == kGreen)
        return QStringLiteral("green");
    // The mask drops alpha and the number is padded to six digits, so 0xFF00000A is shown as
    // "#00000a".
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// A code exists only when all four pegs are real colours. Both kEmpty and kOther are negative, so
// a row read as {0, 1, -1, 3} gives nothing.
std::optional<Code> asCode(const PegRow &row)
{
    Code code{};
    for (int i = 0; i < 4; ++i) {
        if (row[std::size_t(i)] < 0)
            return std::nullopt;
        code[std::size_t(i)] = row[std::size_t(i)];
    }
    return code;
}

Snapshot::Snapshot(QImage screen, QRgb face) : screen_(std::move(screen)), face_(face) {}

QImage Snapshot::client() const
{
    // Cuts out the main window's client area at its fixed place on the screen; the other methods
    // take points and rectangles relative to that area.
    return screen_.copy(kScreenClient);
}

QImage Snapshot::clientArea(const QRect &client) const
{
    return screen_.copy(toScreen(client));
}

QRgb Snapshot::at(QPoint client) const
{
    // Alpha is forced to opaque so that plain == works against the design colours, whatever the
    // image holds in that byte.
    return screen_.pixel(toScreen(client)) | 0xFF000000;
}

// Checks a square, not a circle: the default radius of 3 compares 7 x 7 = 49 pixels with the
// centre one, and the first that differs ends the search.
std::optional<QRgb> Snapshot::solid(QPoint client, int radius) const
{
    const QRgb first = at(client);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (at(client + QPoint(dx, dy)) != first)
                return std::nullopt;
    return first;
}

namespace
{
// A peg half drawn, or covered by something at its centre, has no single colour there and becomes
// kOther, just as an unknown colour does.
int readPeg(const Snapshot &shot, QPoint centre)
{
    const std::optional<QRgb> colour = shot.solid(centre);
    return colour ? colourIndex(*colour) : kOther;
}
} // namespace

// Rows and holes are counted from 1 as in the design, while the array is counted from 0: hole 1
// lands in pegs[0].
PegRow Snapshot::row(int n) const
{
    PegRow pegs{};
    for (int p = 1; p <= 4; ++p)
        pegs[std::size_t(p - 1)] = readPeg(*this, holeCentre(n, p));
    return pegs;
}

// While the code is hidden its pegs read as kEmpty, so asCode() on this result gives nothing until
// they show colours.
PegRow Snapshot::secret() const
{
    PegRow pegs{};
    for (int p = 1; p <= 4; ++p)
        pegs[std::size_t(p - 1)] = readPeg(*this, secretCentre(p));
    return pegs;
}

std::array<int, 8> Snapshot::paletteSlots() const
{
    std::array<int, 8> pegs{};
    // Palette places are counted from 0, unlike holes and key pegs.
    for (int i = 0; i < 8; ++i)
        pegs[std::size_t(i)] = readPeg(*this, paletteCentre(i));
    return pegs;
}

// The result has four letters whatever is on the screen, in key order, for example "GN--" for one
// green, one black and two blanks. A key without a single colour and one of an unexpected colour
// both give '?'.
QString Snapshot::keys(int row) const
{
    QString letters;
    for (int k = 1; k <= 4; ++k) {
        const std::optional<QRgb> colour = solid(keyCentre(row, k));
        if (!colour)
            letters += QLatin1Char('?');
        else if (*colour == kGreen)
            letters += QLatin1Char('G');
        else if (*colour == kBlack)
            letters += QLatin1Char('N');
        else if (*colour == face_)
            letters += QLatin1Char('-');
        else
            letters += QLatin1Char('?');
    }
    return letters;
}

// One pixel that differs from the background is enough for the row to count as shown.
bool Snapshot::rowShown(int n) const
{
    return !plain(rowRect(n));
}

bool Snapshot::keyRowShown(int n) const
{
    return !plain(keyRowRect(n));
}

bool Snapshot::plain(const QRect &client) const
{
    // Every pixel has to match, so the count must equal the area; an empty rectangle therefore
    // counts as plain.
    return count(client, face_) == client.width() * client.height();
}

int Snapshot::count(const QRect &client, QRgb colour) const
{
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=.
    for (int y = client.top(); y <= client.bottom(); ++y)
        for (int x = client.left(); x <= client.right(); ++x)
            if (at(QPoint(x, y)) == colour)
                ++n;
    return n;
}

Snapshot::Look Snapshot::checkButton() const
{
    static const QRgb disabledCaption = styleColour(QStringLiteral("DisabledButtonText"));
    int dark = 0;
    for (int y = kCheckButton.top(); y <= kCheckButton.bottom(); ++y)
        for (int x = kCheckButton.left(); x <= kCheckButton.right(); ++x)
            dark += isDark(at(QPoint(x, y)));
    // Dark pixels are tested first: 10 or more mean Enabled, while 1 to 9 fit neither state and
    // end as Unclear, since Disabled demands none at all.
    if (dark >= kCaptionPixels)
        return Look::Enabled;
    if (dark == 0 && count(kCheckButton, disabledCaption) >= kGreyedCaptionPixels)
        return Look::Disabled;
    return Look::Unclear;
}

} // namespace cromadix::e2e
