#pragma once

#include <QByteArray>
#include <QtGlobal>

class QsciScintillaBase;

namespace korvane {

// What the program's own code has made the editing component read of its text: the bytes it
// walked or handed out (a range asked for, the text from a line's start to a column measured,
// the whole text for a pointer to all of it) and the lines it was asked about one by one. A test
// sets it to zero, acts, and holds what was read to what the screen shows. Counted on the GUI
// thread, where every editor lives, while `counting` is set.
struct ComponentReads
{
    bool counting = false;
    qint64 bytes = 0;
    qint64 lines = 0;
};

ComponentReads &componentReads();

// Sends `message` to `component`, counting what it reads. Every part of the program that talks
// to the component does so through this.
long sendCounted(QsciScintillaBase &component, unsigned int message, unsigned long wParam = 0,
                 long lParam = 0);

// The bytes from `from` to `to` of the component's text, each followed by its style byte, in one
// counted call: cell i is at 2 * i (the byte) and 2 * i + 1 (its style).
QByteArray readStyledText(QsciScintillaBase &component, long from, long to);

} // namespace korvane
