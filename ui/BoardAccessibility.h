#pragma once

#include <QObject>
#include <QStringList>

namespace cromadix
{

class TForm1;

// What a screen reader learns of the board, through Qt's accessibility (AT-SPI on Linux): a
// Spanish name for every peg, row, key row, the secret row, the clock and the result, read from
// what they show when it asks (a peg that changes colour says so with Qt's NameChanged event);
// roles for the pegs and panels; what the buttons do. Each move, check and new game is also
// announced as the description of the palette, where the keyboard plays, which a screen reader
// speaks at once (Qt 6.4 has no announcement event of its own).
class BoardAccessibility : public QObject
{
    Q_OBJECT
public:
    explicit BoardAccessibility(TForm1 &window);

    // The names of the holes of the row in play, to be compared after a move.
    QStringList rowInPlay() const;
    // After a drop or a key: the holes whose colour changed.
    void announceMove(const QStringList &before);
    // After "Comprobar" on row n: its keys, then the next row, or the code and the result.
    void announceCheck(int n);
    void announceNewGame();

    // The last announcement made; empty before the first.
    const QString &lastAnnouncement() const { return last_; }

private:
    void announce(const QString &text);

    TForm1 &window_;
    QString last_;
};

// Gives the window's own widgets their roles for screen readers; once per run.
void installAccessibleRoles();

} // namespace cromadix
