/*
 * Tests IniLineReader, which walks a text one line at a time and sorts each line into blank,
 * comment, section, entry or other. describe turns each IniLine into a short string, so a
 * parameter table can list the expected lines. readAll drives the reader to the end and also
 * checks line numbers and offsets, that raw is a view into the text, and that raw plus lineEnd
 * rebuild the text exactly. Separate tests cover lines of megabytes and check that iniValueAsRead
 * agrees with the reader's unquoted value.
 */
#include "core/ini/ini_line_reader.h"

#include "support/param_name.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace korvane;

namespace {

// Names the line end. A last line without a break gets no suffix, and any other end shows as " ?",
// so an unexpected terminator fails the comparison.
QString endName(QStringView lineEnd)
{
    if (lineEnd == u"\r\n") {
        return QStringLiteral(" CRLF");
    }
    if (lineEnd == u"\r") {
        return QStringLiteral(" CR");
    }
    if (lineEnd == u"\n") {
        return QStringLiteral(" LF");
    }
    return lineEnd.isEmpty() ? QString() : QStringLiteral(" ?");
}

// One line in a form a table can spell: its kind with what the kind carries (an entry's value
// also as it is once unquoted, where that differs), then its line end.
QString describe(const IniLine &line)
{
    QString kind;
    switch (line.kind) {
    case IniLineKind::Blank:
        kind = QStringLiteral("blank");
        break;
    case IniLineKind::Comment:
        kind = QStringLiteral("comment(%1)").arg(line.text);
        break;
    case IniLineKind::Section:
        kind = QStringLiteral("section(%1)").arg(line.name);
        break;
    case IniLineKind::Entry:
        kind = QStringLiteral("entry(%1|%2)").arg(line.key, line.value);
        // The unquoted form is added only when it differs, which keeps rows for plain values
        // short.
        if (line.unquotedValue() != line.value) {
            kind += QStringLiteral(" unquoted(%1)").arg(line.unquotedValue());
        }
        break;
    case IniLineKind::Other:
        kind = QStringLiteral("other(%1)").arg(line.text);
        break;
    }
    return kind + endName(line.lineEnd);
}

struct LinesCase
{
    std::string name;
    QString text;
    QStringList lines;
};

// Reads the whole text, checking on the way what a writer relies on: numbers and offsets say
// where each line stands, and the raw lines with their ends give the text back exactly.
QStringList readAll(const QString &text)
{
    QStringList found;
    QString rebuilt;
    IniLineReader reader(text);
    IniLine line;
    while (reader.next(line)) {
        found.append(describe(line));
        // Numbers start at 1 and count every line, blank and comment lines included.
        EXPECT_EQ(line.number, found.size());
        EXPECT_EQ(line.offset, rebuilt.size()) << "line " << found.size();
        // This compares pointers, not text: raw must point into the original string at offset, not
        // be a copy.
        EXPECT_EQ(line.raw.data(), text.constData() + line.offset) << "line " << found.size();
        rebuilt += line.raw;
        rebuilt += line.lineEnd;
    }
    EXPECT_EQ(rebuilt, text);
    // Once the reader has finished, next keeps returning false.
    EXPECT_FALSE(reader.next(line));
    return found;
}

class IniLines : public testing::TestWithParam<LinesCase>
{};

TEST_P(IniLines, ClassifiesEachLineAndKeepsTheText)
{
    EXPECT_EQ(readAll(GetParam().text), GetParam().lines);
}

// CR followed by CRLF is two line ends, as is LF followed by CR, and a final line end starts no
// empty line. Blanks and controls such as \x01 and \x1f are trimmed, but a no-break space and a
// byte order mark are text. ';' makes a comment only as the first non-blank character. A line with
// brackets is a section even if it holds '='. An unclosed bracket makes "other", unless the line
// has '=', which makes it an entry.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniLines,
    testing::Values(
        LinesCase{"emptyTextHasNoLines", "", {}},
        LinesCase{"lfEndsLines", "[s]\nk=v\n", {"section(s) LF", "entry(k|v) LF"}},
        LinesCase{"crLfEndsLines", "[s]\r\nk=v\r\n", {"section(s) CRLF", "entry(k|v) CRLF"}},
        LinesCase{"loneCrEndsLines", "[s]\rk=v\r", {"section(s) CR", "entry(k|v) CR"}},
        LinesCase{"mixedLineEnds",
                  "a=1\r\n\rb=2\n\r\nc",
                  {"entry(a|1) CRLF", "blank CR", "entry(b|2) LF", "blank CRLF", "other(c)"}},
        LinesCase{"crBeforeCrLfIsTwoEnds", "\r\r\n", {"blank CR", "blank CRLF"}},
        LinesCase{"lfBeforeCrIsTwoEnds", "\n\r", {"blank LF", "blank CR"}},
        LinesCase{"noFinalLineEnd", "[s]\nk=v", {"section(s) LF", "entry(k|v)"}},
        LinesCase{"finalLineEndStartsNoLine", "\n", {"blank LF"}},
        LinesCase{"blanksAndControlsAreBlank", " \t\x01\x1f \n", {"blank LF"}},
        LinesCase{"byteOrderMarkIsText",
                  // Built from UTF-16 as it stands: a UTF-8 literal would lose its first mark to
                  // the decoder.
                  QStringView(u"\uFEFF[s]\n\uFEFFk=v").toString(),
                  {"other(\uFEFF[s]) LF", "entry(\uFEFFk|v)"}},
        LinesCase{"noBreakSpaceIsText", "\u00A0k\u00A0=\u00A0v", {"entry(\u00A0k\u00A0|\u00A0v)"}},
        LinesCase{"blanksAroundEqualsTrimmed", "  k \t=\t v  \x01", {"entry(k|v)"}},
        LinesCase{"blanksAroundBracketsTrimmed", " \t[s]  ", {"section(s)"}},
        LinesCase{"blanksInsideBracketsKept", "[ s ]", {"section( s )"}},
        LinesCase{"keyWithoutEqualsIsOther", "key", {"other(key)"}},
        LinesCase{"emptyKeyOrValue", "=v\nk=\n=", {"entry(|v) LF", "entry(k|) LF", "entry(|)"}},
        LinesCase{"splitAtFirstEquals", "k = a = b", {"entry(k|a = b)"}},
        LinesCase{"onePairOfQuotesComesOff",
                  "a= \"  v  \" \nb=\"\"\nc=\"\nd=\"\"v\"\"\ne=\"v\nf=v\"",
                  {"entry(a|\"  v  \") unquoted(  v  ) LF", "entry(b|\"\") unquoted() LF",
                   "entry(c|\") LF", "entry(d|\"\"v\"\") unquoted(\"v\") LF", "entry(e|\"v) LF",
                   "entry(f|v\")"}},
        LinesCase{"emptySectionName", "[]\n[ ]", {"section() LF", "section( )"}},
        LinesCase{
            "lonelyBracketsAreOther", "[\n]\n][", {"other([) LF", "other(]) LF", "other(][)"}},
        LinesCase{"openBracketIsOther", "[s\n[s=1", {"other([s) LF", "entry([s|1)"}},
        LinesCase{"sectionMayHoldEquals", "[a=b]", {"section(a=b)"}},
        LinesCase{"commentBeforeAnythingElse",
                  ";[s]\n;k=v\n  ; x",
                  {"comment(;[s]) LF", "comment(;k=v) LF", "comment(; x)"}},
        LinesCase{
            "semicolonLaterIsText", "k=v ; note\n[s] ;", {"entry(k|v ; note) LF", "other([s] ;)"}},
        LinesCase{"nulIsText",
                  QString::fromUtf16(u"k=a\0b", 5),
                  {QString::fromUtf16(u"entry(k|a\0b)", 12)}}),
    korvane::testing_support::ParamName());

// A line of megabytes is one line like any other, and the line after it is still found.
TEST(IniLineReader, VeryLongLinesAreWhole)
{
    // Each run is 4 Mi characters. The second line therefore starts at 2 * length + 3: the key,
    // the value, '=' and the two characters of CRLF.
    const qsizetype length = 4 * 1024 * 1024;
    const QString text = QString(length, u'k') + u'=' + QString(length, u'v') +
                         QStringLiteral("\r\n") + QString(length, u'x') + QStringLiteral("\n[s]");
    IniLineReader reader(text);
    IniLine line;
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line.kind, IniLineKind::Entry);
    EXPECT_EQ(line.key.size(), length);
    EXPECT_EQ(line.value.size(), length);
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line.kind, IniLineKind::Other);
    EXPECT_EQ(line.offset, 2 * length + 3);
    EXPECT_EQ(line.raw.size(), length);
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(describe(line), "section(s)");
    // The third line is still numbered 3, although the line before it was megabytes long.
    EXPECT_EQ(line.number, 3);
    EXPECT_FALSE(reader.next(line));
}

} // namespace

// What a setting's field holds as typed must be what settings.ini gives back after a restart.
TEST(IniValueAsRead, GivesWhatTheReaderGivesForTheWrittenEntry)
{
    // The typed values include outer blanks, quoted and half-quoted text, quotes inside the text,
    // and an empty string.
    const QStringList typed = {QStringLiteral("\"/opt/my browser/firefox\""),
                               QStringLiteral("  /usr/bin/firefox \t"),
                               QStringLiteral(" \"  padded  \" "),
                               QStringLiteral("\""),
                               QStringLiteral("\"\""),
                               QStringLiteral("a \"b\""),
                               QStringLiteral("\"only at the start"),
                               QString()};
    for (const QString &value : typed) {
        // Each value is put behind "key=" and read back through the reader, as it would come from
        // the file.
        const QString entry = QStringLiteral("key=") + value;
        IniLineReader reader(entry);
        IniLine line;
        ASSERT_TRUE(reader.next(line));
        EXPECT_EQ(iniValueAsRead(value), line.unquotedValue().toString()) << value.toStdString();
    }
    // Quotes around a path with blanks come off, and the blanks inside stay.
    EXPECT_EQ(iniValueAsRead(u"\"/opt/my browser/firefox\""), "/opt/my browser/firefox");
}
