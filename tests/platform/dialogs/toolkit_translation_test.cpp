/*
 * These tests cover ToolkitTranslation, which loads the toolkit's own catalogue
 * (qtbase_<language>.qm from a folder) so Qt's dialogs speak that language, and fills the standard
 * button texts of the QPlatformTheme context from the program's Messages. The helpers build
 * non-native dialogs and read their buttons, so the tests watch the translation reach real widgets
 * as well as QCoreApplication::translate. Tests that need the Slovak catalogue skip when it is not
 * installed. The translation stays in force only while the ToolkitTranslation object lives.
 */
#include "core/l10n/messages.h"
#include "platform/toolkit_translation.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvane {
namespace {

bool slovakCatalogueInstalled()
{
    return QFile::exists(QDir(ToolkitTranslation::defaultFolder()).filePath("qtbase_sk.qm"));
}

// This is a macro rather than a function because GTEST_SKIP returns from the function it is
// written in, so it must expand inside the test body to end the test.
#define SKIP_WITHOUT_SLOVAK_CATALOGUE()                                                            \
    if (!slovakCatalogueInstalled()) {                                                             \
        GTEST_SKIP() << "qtbase_sk.qm is not in "                                                  \
                     << ToolkitTranslation::defaultFolder().toStdString()                          \
                     << ": install qt6-translations-l10n (scripts/ensure-packages.sh does)";       \
    }

// The text of the first button in the file dialog's button box, its accept button ("&Open" in
// English); empty when no button box is found.
QString fileDialogAcceptText()
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    return buttons ? buttons->buttons().value(0)->text() : QString();
}

// The texts are sorted so that comparisons do not depend on the order of the buttons: English
// gives "Cancel", "OK" and Slovak gives "OK", "Zrušiť".
QStringList colorDialogButtons()
{
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    QStringList texts;
    for (QDialogButtonBox *box : dialog.findChildren<QDialogButtonBox *>()) {
        for (QAbstractButton *b : box->buttons()) {
            texts.append(b->text());
        }
    }
    texts.sort();
    return texts;
}

QString openText()
{
    return QCoreApplication::translate("QFileDialog", "&Open");
}

// setLanguage returns true only when a catalogue was loaded. An empty language returns false and
// brings everything back to English, "sk_SK" falls back to "sk", and leaving the block restores
// English.
TEST(ToolkitTranslation, SlovakTurnsTheToolkitsDialogsSlovakAndGoesWithTheObject)
{
    SKIP_WITHOUT_SLOVAK_CATALOGUE();
    const Messages builtIn; // the Slovak button texts
    {
        ToolkitTranslation toolkit;
        EXPECT_TRUE(toolkit.setLanguage(QStringLiteral("sk"), builtIn));
        EXPECT_EQ(toolkit.language(), "sk");
        EXPECT_EQ(openText(), "&Otvoriť");
        EXPECT_EQ(fileDialogAcceptText(), "&Otvoriť");
        EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print to File (PDF)"),
                  "Tlač do súboru (PDF)");
        // The catalogue leaves the standard buttons English; the interface's own texts fill in.
        EXPECT_EQ(colorDialogButtons(), QStringList({"OK", "Zrušiť"}));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Áno");

        // Back to English, buttons and all.
        EXPECT_FALSE(toolkit.setLanguage(QString(), builtIn));
        EXPECT_EQ(openText(), "&Open");
        EXPECT_EQ(colorDialogButtons(), QStringList({"Cancel", "OK"}));

        ASSERT_TRUE(toolkit.setLanguage(QStringLiteral("sk_SK"), builtIn)) << "falls back to sk";
        EXPECT_EQ(openText(), "&Otvoriť");
    }
    EXPECT_EQ(openText(), "&Open");
    EXPECT_EQ(colorDialogButtons(), QStringList({"Cancel", "OK"}));
}

// The texts are set after setLanguage and still show, so each lookup reads the Messages as they
// are now; "  Storno  " comes back without its surrounding blanks.
TEST(ToolkitTranslation, TheButtonsFollowTheMessagesInForce)
{
    SKIP_WITHOUT_SLOVAK_CATALOGUE();
    Messages messages;
    ToolkitTranslation toolkit;
    ASSERT_TRUE(toolkit.setLanguage(QStringLiteral("sk"), messages));
    messages.setText(Msg::TlZrusit, QStringLiteral("  Storno  "));
    messages.setText(Msg::TlNie, QStringLiteral("&Nie"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Storno");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), "&Nie");
    // Texts the catalogue or the messages do not hold stay as the toolkit has them.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Help"), "Help");
}

TEST(ToolkitTranslation, AMissingCatalogueLeavesEverythingEnglish)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const Messages builtIn;
    // A folder given to the constructor replaces the default one; an empty folder makes
    // setLanguage fail and leaves language() empty.
    ToolkitTranslation toolkit(empty.path());
    EXPECT_FALSE(toolkit.setLanguage(QStringLiteral("sk"), builtIn));
    EXPECT_EQ(toolkit.language(), "");
    EXPECT_EQ(openText(), "&Open");
    // Without the catalogue the buttons are not Slovak alone either.
    EXPECT_EQ(colorDialogButtons(), QStringList({"Cancel", "OK"}));
}

} // namespace
} // namespace korvane
