/*
 * Tests colour scheme files. A ColorScheme holds one TokenAttribute per token kind of a
 * highlighter, each with a foreground, background and style. SaveSchemeFile writes each attribute
 * as an INI section, and LoadSchemeFile reads them back. Saving keeps whatever else the file
 * holds. Loading walks the attributes in name order and stops at the first missing or empty
 * section, leaving that one and the rest at their built-in values. Hand-edited and random files
 * check bad and absent values and that loading never throws.
 */
#include "core/ini/ini_file.h"
#include "core/settings/scheme_file.h"

#include "support/param_name.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <random>

using namespace korvane;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // An unreadable file gives "<missing>", which fails any comparison visibly.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Returns void so ASSERT can be used; a failed ASSERT returns from this helper only.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QStringList attributeNames(const ColorScheme &scheme)
{
    QStringList names;
    for (const TokenAttribute &a : scheme.attributes()) {
        names.append(a.name());
    }
    return names;
}

TEST(ColorSchemeBuiltIn, EachLanguageHasItsAttributesInNameOrder)
{
    EXPECT_EQ(attributeNames(ColorScheme(Highlighter::Html)),
              QStringList({"Asp", "Comment", "Escape ampersand", "Identifier", "Reserved word",
                           "Space", "Symbol", "Text", "Unknown word", "Value"}));
    EXPECT_EQ(attributeNames(ColorScheme(Highlighter::Css)),
              QStringList({"Comment", "Identifier", "Key", "Number", "Space", "String", "Symbol"}));
    EXPECT_EQ(attributeNames(ColorScheme(Highlighter::JavaScript)),
              QStringList({"Comment", "Documentation", "Identifier", "Invalid symbol", "Number",
                           "Reserved word", "Space", "String", "Symbol"}));
    EXPECT_EQ(attributeNames(ColorScheme(Highlighter::Php)),
              QStringList({"Comment", "Identifier", "Invalid symbol", "Number", "Reserved word",
                           "Space", "String", "Symbol", "Variable"}));
}

TEST(SchemeFile, TheHtmlSchemeIsWrittenWithItsBuiltInValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("html.kvh");
    EXPECT_TRUE(SaveSchemeFile(ColorScheme(Highlighter::Html), path));
    const char *none = "536870911";
    QByteArray expected;
    const auto section = [&](const char *name, const char *bg, const char *fg, int style) {
        expected += QByteArray("[") + name + "]\r\nBackground=" + bg + "\r\nForeground=" + fg +
                    "\r\nStyle=" + QByteArray::number(style) + "\r\n\r\n";
    };
    section("Asp", "65535", "0", 0);
    section("Comment", none, none, 0);
    section("Escape ampersand", none, "65280", 1);
    section("Identifier", none, none, 1);
    section("Reserved word", none, "16711808", 1);
    section("Space", none, none, 0);
    section("Symbol", none, none, 1);
    section("Text", none, none, 0);
    section("Unknown word", none, "255", 1);
    section("Value", none, "16744448", 0);
    expected.chop(2); // no empty line after the last section
    EXPECT_EQ(readAll(path), expected);
}

TEST(SchemeFile, SystemColoursAreWrittenAsNegativeNumbersAndOtherContentStays)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("javascript.kvh");
    // The existing Space section carries a comment line, an extra key and a Style the save must
    // overwrite, and [Other] is unrelated.
    writeAll(path, "; mine\r\n[Space]\r\nStyle=3\r\nExtra=x\r\n\r\n[Other]\r\nk=v\r\n");
    SaveSchemeFile(ColorScheme(Highlighter::JavaScript), path);
    const IniFile ini(path);
    // A value with the top bit set is written as signed decimal.
    EXPECT_EQ(ini.readString("Space", "Foreground"), "-2147483643");
    // Existing keys keep their places, and the missing Background and Foreground are appended in
    // that order.
    EXPECT_EQ(ini.keys("Space"), QStringList({"Style", "Extra", "Background", "Foreground"}));
    EXPECT_EQ(ini.readString("Space", "Style"), "0");
    EXPECT_EQ(ini.readString("Other", "k"), "v");
    EXPECT_TRUE(readAll(path).startsWith("; mine\r\n"));
}

TEST(SchemeFile, AChangedSchemeComesBackWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("php.kvh");
    ColorScheme scheme(Highlighter::Php);
    int i = 0;
    // Each attribute gets its own values: foreground 0x010203 times its index, background minus
    // the index, style index mod 16. A swapped or dropped attribute therefore shows up.
    for (TokenAttribute &a : scheme.attributes()) {
        a.foreground = 0x010203 * ++i;
        a.background = -i;
        a.style = i % 16;
    }
    SaveSchemeFile(scheme, path);
    ColorScheme loaded(Highlighter::Php);
    EXPECT_TRUE(LoadSchemeFile(loaded, path));
    EXPECT_EQ(loaded, scheme);
}

// ---- loading hand-edited files into the HTML scheme ---------------------------------------

struct LoadCase
{
    const char *name;
    // Applied to the file written from a scheme whose every attribute has foreground 1,
    // background 2 and style 3.
    std::function<void(IniFile &)> edit;
    bool complete;
    // The attributes that must still have their built-in values.
    QStringList untouched;
    // Expected values of the "Value" attribute, when it was reached.
    std::optional<TokenAttribute> value;
};

void PrintTo(const LoadCase &c, std::ostream *os)
{
    *os << c.name;
}

class SchemeFileLoad : public testing::TestWithParam<LoadCase>
{};

TEST_P(SchemeFileLoad, ReadsUpToTheFirstMissingSection)
{
    const LoadCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("html.kvh");
    {
        ColorScheme stored(Highlighter::Html);
        for (TokenAttribute &a : stored.attributes()) {
            a = {a.kind, 1, 2, 3};
        }
        SaveSchemeFile(stored, path);
        IniFile ini(path);
        c.edit(ini);
    }
    const ColorScheme builtIn(Highlighter::Html);
    ColorScheme scheme(Highlighter::Html);
    EXPECT_EQ(LoadSchemeFile(scheme, path), c.complete);
    // An attribute listed in untouched must be built-in, Value must equal value when one is given,
    // and every other attribute must hold the file's 1, 2, 3.
    for (std::size_t i = 0; i < scheme.attributes().size(); ++i) {
        const TokenAttribute &a = scheme.attributes()[i];
        if (c.untouched.contains(a.name())) {
            EXPECT_EQ(a, builtIn.attributes()[i]) << a.name().toStdString();
        } else if (a.kind == TokenKind::Value && c.value) {
            EXPECT_EQ(a, *c.value);
        } else {
            EXPECT_EQ(a, (TokenAttribute{a.kind, 1, 2, 3})) << a.name().toStdString();
        }
    }
}

const QStringList kAllHtml = {"Asp",           "Comment", "Escape ampersand", "Identifier",
                              "Reserved word", "Space",   "Symbol",           "Text",
                              "Unknown word",  "Value"};

// Asp comes first, so deleting it loads nothing, while deleting Value, the last, still loads all
// the others. Emptying Symbol stops there. Style 12 sets exactly underline and strike-out, and
// "$FF" keeps only the low four bits, 15. Non-numbers give clWindowText, clWindow and style 0,
// while an absent key keeps the attribute's current value. Section and key names match in any
// case.
INSTANTIATE_TEST_SUITE_P(
    HandEdits, SchemeFileLoad,
    testing::Values(
        LoadCase{"untouched", [](IniFile &) {}, true, {}, {}},
        LoadCase{"aspDeletedLoadsNothing",
                 [](IniFile &ini) { ini.eraseSection("Asp"); },
                 false,
                 kAllHtml,
                 {}},
        LoadCase{"valueDeletedLoadsTheRest",
                 [](IniFile &ini) { ini.eraseSection("Value"); },
                 false,
                 {"Value"},
                 {}},
        LoadCase{"emptySectionStopsToo",
                 [](IniFile &ini) {
                     for (const char *k : {"Background", "Foreground", "Style"}) {
                         ini.deleteKey("Symbol", k);
                     }
                 },
                 false,
                 {"Symbol", "Text", "Unknown word", "Value"},
                 {}},
        LoadCase{"style12IsUnderlinedAndStruckOut",
                 [](IniFile &ini) { ini.writeString("Value", "Style", "12"); },
                 true,
                 {},
                 TokenAttribute{TokenKind::Value, 1, 2, StyleUnderline | StyleStrikeOut}},
        LoadCase{"unknownStyleBitsDropped",
                 [](IniFile &ini) { ini.writeString("Value", "Style", "$FF"); },
                 true,
                 {},
                 TokenAttribute{TokenKind::Value, 1, 2, 15}},
        LoadCase{"nonNumbersTakeTheirDefaults",
                 [](IniFile &ini) {
                     ini.writeString("Value", "Background", "yellow");
                     ini.writeString("Value", "Foreground", "12abc");
                     ini.writeString("Value", "Style", "bold");
                 },
                 true,
                 {},
                 TokenAttribute{TokenKind::Value, colors::clWindowText, colors::clWindow, 0}},
        LoadCase{"absentKeyKeepsItsValue",
                 [](IniFile &ini) {
                     ini.deleteKey("Value", "Foreground");
                     ini.deleteKey("Value", "Style");
                 },
                 true,
                 {},
                 TokenAttribute{
                     TokenKind::Value,
                     ColorScheme(Highlighter::Html).attribute(TokenKind::Value)->foreground, 2, 0}},
        LoadCase{"namesIgnoreCase",
                 [](IniFile &ini) {
                     ini.eraseSection("Value");
                     ini.writeString("VALUE", "background", "7");
                     ini.writeString("VALUE", "FOREGROUND", "8");
                 },
                 true,
                 {},
                 TokenAttribute{TokenKind::Value, 8, 7, 0}}),
    testing_support::ParamName{});

TEST(SchemeFileLoad, AFileWithAnEmptyValueReadsTheDefaultForIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("css.kvh");
    SaveSchemeFile(ColorScheme(Highlighter::Css), path);
    QByteArray bytes = readAll(path);
    // Only the Comment background is emptied; its key stays present.
    bytes.replace("[Comment]\r\nBackground=536870911", "[Comment]\r\nBackground=");
    writeAll(path, bytes);
    ColorScheme scheme(Highlighter::Css);
    EXPECT_TRUE(LoadSchemeFile(scheme, path));
    // An empty value acts like a non-number and yields the default clWindow.
    EXPECT_EQ(scheme.attribute(TokenKind::Comment)->background, colors::clWindow);
}

TEST(SchemeFileLoad, AMissingFileChangesNothing)
{
    QTemporaryDir dir;
    ColorScheme scheme(Highlighter::Css);
    EXPECT_FALSE(LoadSchemeFile(scheme, dir.filePath("css.kvh")));
    EXPECT_EQ(scheme, ColorScheme(Highlighter::Css));
}

TEST(SchemeFileLoad, GarbageNeverThrows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("php.kvh");
    // The fixed seed gives the same 200 files of up to 399 bytes. They are drawn from brackets, =,
    // ;, digits, breaks and section and key words, so many of them parse partly.
    std::mt19937 random(20240601);
    const QByteArray alphabet =
        "[]=;$-0123456789 \r\nStyleForegroundBackgroundCommentSpace\x01\xff";
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes;
        const int length = int(random() % 400);
        for (int i = 0; i < length; ++i) {
            bytes += alphabet[int(random() % alphabet.size())];
        }
        writeAll(path, bytes);
        ColorScheme scheme(Highlighter::Php);
        EXPECT_NO_THROW(LoadSchemeFile(scheme, path)) << bytes.toHex().toStdString();
        for (const TokenAttribute &a : scheme.attributes()) {
            // Whatever was read, no style bit outside kAllStyleBits may survive.
            EXPECT_EQ(a.style & ~kAllStyleBits, 0);
        }
    }
}

} // namespace
