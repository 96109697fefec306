/*
 * Checks the message table and error reports. messageTable must list entries in enum order with
 * distinct keys, and messageByKey must match keys with case. A default Messages holds the built-in
 * texts with their exact padding. errorReportBox picks a first line by exception class name and
 * builds a one-button error box from the Messages it is given.
 */
#include "core/l10n/error_report.h"
#include "core/l10n/messages.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

#include <set>

using namespace korvane;

namespace {

TEST(Messages, TableHoldsDistinctKeysInEnumOrder)
{
    std::set<std::string_view> keys;
    int i = 0;
    // Each entry's id must equal its index, so the table can be indexed by the enum; the key is
    // printed on failure.
    for (const MessageEntry &e : messageTable()) {
        EXPECT_EQ(int(e.id), i++) << e.key;
        keys.insert(e.key);
    }
    // A repeated key would leave the set smaller than the table.
    EXPECT_EQ(keys.size(), messageTable().size());
    // The program's original 42 messages come first, in their order; later ones follow.
    EXPECT_EQ(int(Msg::Verzia), 41);
    EXPECT_EQ(messageByKey(u"OtvMaxPocetDok"), Msg::OtvMaxPocetDok);
    // Unlike LanguageFile lookups, messageByKey matches with case.
    EXPECT_EQ(messageByKey(u"otvmaxpocetdok"), std::nullopt);
}

TEST(Messages, PaddedButtonsAndQuotedWarningKeepTheirExactText)
{
    // A default-built Messages gives the built-in language's texts.
    const Messages m;
    // The padding spaces are part of the text, which is why language files must quote such values.
    EXPECT_EQ(m.text(Msg::TlAno), QStringLiteral("     Áno     "));
    EXPECT_EQ(m.text(Msg::TlZrusit), QStringLiteral("   Zrušiť   "));
    EXPECT_EQ(m.text(Msg::TlNiePreVsetko), QStringLiteral("Nie pre všetko"));
    EXPECT_EQ(QString::fromUtf8(messageEntry(Msg::TlNiePreVsetko).english), " No to all ");
    EXPECT_EQ(QString::fromUtf8(messageEntry(Msg::TlNie).english), "     No     ");
    EXPECT_TRUE(m.text(Msg::NastavSubReadOnly1).endsWith(QLatin1Char('"')));
    EXPECT_TRUE(m.text(Msg::NastavSubReadOnly2).startsWith(QStringLiteral("/settings\" majú")));
    EXPECT_EQ(QString::fromUtf8(messageEntry(Msg::Pretecenie).english), "Range chceck error.");
    EXPECT_EQ(QString::fromUtf8(messageEntry(Msg::Restart).english), "Restart");
}

struct ReportCase
{
    const char *name;
    QString className;
    QString expectedFirstLine; // empty: the class name with the message in parentheses
};

class ErrorReportTest : public testing::TestWithParam<ReportCase>
{};

TEST_P(ErrorReportTest, ChoosesTheTextByTheExactClassName)
{
    const Messages m;
    const ReportCase &c = GetParam();
    const MessageBoxSpec box = errorReportBox(c.className, "sys text", m);
    // An unknown class gives a first line of the class name with the system text in parentheses,
    // for example "EConvertError(sys text)".
    const QString first =
        c.expectedFirstLine.isEmpty() ? c.className + "(sys text)" : c.expectedFirstLine;
    // The box text is the first line, a lone carriage return, then the system text.
    EXPECT_EQ(box.text, first + "\rsys text");
    // The caption and the padded OK label come from the default built-in Messages.
    EXPECT_EQ(box.caption, "Chyba");
    EXPECT_EQ(box.kind, BoxKind::Error);
    ASSERT_EQ(box.buttons.size(), 1);
    EXPECT_EQ(box.buttons[0], (BoxButton{BoxResult::OK, "     OK     "}));
}

// Only exact class names map to their message; EOutOfMemory, EConvertError and the lowercase
// efopenerror all get the class-name line. Exception itself maps to ZavaznaChyba.
INSTANTIATE_TEST_SUITE_P(
    Classes, ErrorReportTest,
    testing::Values(
        ReportCase{"accessViolation", "EAccessViolation", Messages().text(Msg::ChybaPristupu)},
        ReportCase{"external", "EExternal", Messages().text(Msg::ExternaChyba)},
        ReportCase{"fileCreate", "EFCreateError", Messages().text(Msg::NemoznoVytvoritSubor)},
        ReportCase{"fileOpen", "EFOpenError", Messages().text(Msg::NemoznoOtvoritSubor)},
        ReportCase{"heapMemory", "EHeapMemoryError", Messages().text(Msg::ChybaPamate)},
        ReportCase{"inOut", "EInOutError", Messages().text(Msg::VstupnoVystupnaChyba)},
        ReportCase{"invalidGraphic", "EInvalidGraphic", Messages().text(Msg::GrafickaChyba)},
        ReportCase{"invalidOperation", "EInvalidOperation",
                   Messages().text(Msg::NespravnaOperacia)},
        ReportCase{"operatingSystem", "EOSError", Messages().text(Msg::ChybaOS)},
        ReportCase{"printer", "EPrinter", Messages().text(Msg::ChybaTlace)},
        ReportCase{"range", "ERangeError", Messages().text(Msg::Pretecenie)},
        ReportCase{"win32", "EWin32Error", Messages().text(Msg::ChybaWin32)},
        ReportCase{"general", "Exception", Messages().text(Msg::ZavaznaChyba)},
        ReportCase{"outOfMemoryIsNotItsBase", "EOutOfMemory", ""},
        ReportCase{"conversion", "EConvertError", ""},
        ReportCase{"caseMatters", "efopenerror", ""}),
    korvane::testing_support::ParamName());

TEST(ErrorReport, UsesTheMessagesInForceWhenTheErrorHappens)
{
    Messages m;
    // Every text is replaced by its English entry, so the box must reflect m at call time, with an
    // English caption and line.
    for (const MessageEntry &e : messageTable()) {
        m.setText(e.id, QString::fromUtf8(e.english.data(), qsizetype(e.english.size())));
    }
    // This overload takes the exception object and uses its class name and message.
    const MessageBoxSpec box = errorReportBox(EInvalidGraphic("bad header"), m);
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.text, "Graphical error.\rbad header");
    ASSERT_EQ(box.buttons.size(), 1);
    EXPECT_EQ(box.buttons[0], (BoxButton{BoxResult::OK, "     OK     "}));
}

TEST(ErrorReport, ThrownKindsCarryTheirOwnClassName)
{
    try {
        // Caught through the base class, the object still reports its own class name.
        throw EFCreateError("disk full");
    } catch (const Exception &e) {
        EXPECT_EQ(e.className(), "EFCreateError");
        EXPECT_EQ(e.message(), "disk full");
    }
}

} // namespace
