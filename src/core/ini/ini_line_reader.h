#pragma once

#include <QString>
#include <QStringView>

namespace korvane {

// What one line of an INI-style text is, judged on the line trimmed of blanks and control
// characters.
enum class IniLineKind {
    Blank,   // nothing but blanks
    Comment, // starts with ";"
    Section, // starts with "[" and ends with "]" (a comment is never a section)
    Entry,   // holds "=" (and is neither of the above)
    Other,   // any other text: a key without "=", a "[" left open, stray words
};

// One line as the reader found it. Every view points into the text given to the reader, so a
// line lives no longer than that text. Views a kind does not carry are empty.
struct IniLine
{
    IniLineKind kind = IniLineKind::Blank;
    // The line's number, counted from 1, and the offset of its first character in the text,
    // counted from 0 in UTF-16 code units.
    qsizetype number = 0;
    qsizetype offset = 0;
    // The line exactly as it stands, without its line end; `raw` followed by `lineEnd` for
    // every line gives the whole text back.
    QStringView raw;
    // The line end that closed it: "\r\n", "\r" or "\n", or empty for a last line without one.
    QStringView lineEnd;
    // `raw` trimmed of blanks and control characters (a no-break space is text, and so is a
    // byte-order mark the codec left in the text).
    QStringView text;
    // A section: the text between the brackets, as written (not trimmed).
    QStringView name;
    // An entry: the text before the first "=" and the text after it, each trimmed; the value
    // keeps any quotes it is written in.
    QStringView key;
    QStringView value;

    // The value with one pair of enclosing double quotes taken off, when it has two or more
    // characters and starts and ends with one; otherwise the value itself. Quoting is how a
    // value keeps blanks at its ends.
    QStringView unquotedValue() const;
};

// A value as a reader gives it back once written after "key=": trimmed of blanks, then one pair
// of enclosing double quotes taken off (as `IniLine::unquotedValue`). What the user types for a
// setting is taken so at once, not only after the next start.
QString iniValueAsRead(QStringView written);

// Reads an INI-style text line by line, in one pass and without copying it. CR LF, a lone CR and
// a lone LF each end a line; a line end at the very end of the text starts no further line, and
// an empty text has no lines. What a line of each kind means (case, repeated names, lines outside
// a section, what a writer keeps) is for the store reading it to decide.
class IniLineReader
{
public:
    explicit IniLineReader(QStringView text)
        : m_text(text)
    {}

    // Puts the next line into `line` and answers true, or answers false after the last line.
    // Filling the caller's line, rather than returning a new one, keeps the reader as cheap per
    // line as a plain split.
    bool next(IniLine &line);

private:
    QStringView m_text;
    qsizetype m_position = 0;
    qsizetype m_number = 0;
};

} // namespace korvane
