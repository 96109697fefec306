// The real dialogs, answered by key presses and closes sent to them once they are shown.
#include "platform/prompts.h"
#include "platform/toolkit_translation.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QInputDialog>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace korvane;

namespace {

// Runs `act` on the modal dialog as soon as it is shown.
void whenShown(std::function<void(QWidget *)> act)
{
    // The timer has no parent and is created on the heap so it outlives this call; the dialog only
    // appears once the test's next call runs its modal loop, and ticking every 10 ms inside that
    // loop finds it.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            // Stopping the timer and deferring its deletion makes the action run once; the timer
            // is destroyed only after control returns to the event loop, not while its own lambda
            // is still running.
            poll->deleteLater();
            poll->stop();
            act(dialog);
        }
    });
    poll->start(10);
}

TEST(QtPrompts, EscapeAndTheCloseBoxGiveNoAnswerInABoxOfSeveralButtons)
{
    const Messages messages;
    QtPrompts prompts;
    const MessageBoxSpec question =
        makeBox(messages, Msg::Potvrdenie, Msg::PrUlozitSubor, BoxKind::Plain,
                {BoxResult::Yes, BoxResult::No, BoxResult::Cancel});
    // Each action is armed before the call that shows the dialog, because messageBox returns only
    // after the dialog is dismissed.
    whenShown([](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(prompts.messageBox(question), BoxResult::Closed);
    whenShown([](QWidget *box) { box->close(); });
    EXPECT_EQ(prompts.messageBox(question), BoxResult::Closed);
    whenShown([](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_EQ(prompts.messageBox(question), BoxResult::Yes) << "Enter takes the first button";

    // In a box whose only button is OK, Escape answers OK rather than Closed.
    const MessageBoxSpec notice = makeBox(messages, Msg::Informacia, Msg::TextNenajdeny,
                                          BoxKind::Information, {BoxResult::OK});
    whenShown([](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(prompts.messageBox(notice), BoxResult::OK);
}

TEST(QtPrompts, TheInputBoxShowsTheProgramsOwnButtonTexts)
{
    const Messages slovak; // the built-in texts
    QtPrompts prompts;
    // The dialogs now take their button captions from these built-in texts.
    prompts.setMessages(&slovak);
    QStringList captions;
    // The lambda holds captions by reference, which stays valid because inputText returns only
    // after this lambda has pressed Escape.
    whenShown([&captions](QWidget *dialog) {
        for (QPushButton *b :
             dialog->findChild<QDialogButtonBox *>()->findChildren<QPushButton *>()) {
            captions.append(b->text());
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // Escape cancels, so the preset "3" is not returned.
    EXPECT_EQ(prompts.inputText("Ísť na riadok...", "Číslo riadku:", "3"), std::nullopt);
    // Sorting makes the check independent of the order in which the buttons were found; the
    // captions keep their padding blanks.
    captions.sort();
    EXPECT_EQ(captions, QStringList({"     OK     ", "   Zrušiť   "}));

    // The preset here is empty, so the text typed into the focused widget is exactly "12", and
    // Return accepts it.
    whenShown([](QWidget *dialog) {
        QTest::keyClicks(dialog->focusWidget(), "12");
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(prompts.inputText("c", "p", ""), std::optional<QString>("12"));
}

} // namespace

namespace {

TEST(QtPrompts, TheColourAndFontDialogsStartAtTheGivenValueAndCancelGivesNothing)
{
    QtPrompts prompts;
    QColor shown;
    QString title;
    // Records the colour and title the dialog opened with, then accepts with Return, so
    // chooseColor gives back the starting colour unchanged.
    whenShown([&](QWidget *dialog) {
        shown = static_cast<QColorDialog *>(dialog)->currentColor();
        title = dialog->windowTitle();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(prompts.chooseColor(QColor(0x12, 0x34, 0x56), QStringLiteral("Colour")),
              QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(shown, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(title, QStringLiteral("Colour"));
    // Escape gives an empty optional, and an empty title is accepted.
    whenShown([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_FALSE(prompts.chooseColor(Qt::red, QString()).has_value());

    bool monospacedOnly = false;
    // The third argument true should switch the dialog to monospaced fonts; this reads that option
    // back.
    whenShown([&](QWidget *dialog) {
        monospacedOnly =
            static_cast<QFontDialog *>(dialog)->testOption(QFontDialog::MonospacedFonts);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(prompts.chooseFont(QFont(), QStringLiteral("Select a font"), true).has_value());
    EXPECT_TRUE(monospacedOnly);
}

TEST(QtPrompts, AFontDialogWithoutATitleOfOursIsTitledInTheInterfaceLanguage)
{
    QtPrompts prompts;
    const Messages builtIn;
    ToolkitTranslation slovak;
    // setLanguage reports whether the toolkit's Slovak catalogue loaded, which decides the
    // expected title below.
    const bool translated = slovak.setLanguage(QStringLiteral("sk"), builtIn);
    QString title;
    whenShown([&](QWidget *dialog) {
        title = dialog->windowTitle();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // An empty title leaves the dialog with the toolkit's own title.
    prompts.chooseFont(QFont(), QString(), true);
    // Without the toolkit's Slovak catalogue on the machine the title stays the toolkit's English.
    EXPECT_EQ(title, translated ? QStringLiteral("Vybrať písmo") : QStringLiteral("Select Font"));
}

TEST(QtPrompts, AFixedPitchFontDialogOffersMonospacedFamiliesOnly)
{
    QtPrompts prompts;
    QStringList offered;
    whenShown([&](QWidget *dialog) {
        // The first list of the dialog is its families.
        if (auto *families = dialog->findChild<QListView *>()) {
            // Copies every family name from the first list view's model.
            for (int r = 0; r < families->model()->rowCount(); ++r) {
                offered.append(families->model()->index(r, 0).data().toString());
            }
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    prompts.chooseFont(QFont(QStringLiteral("DejaVu Sans Mono")), QStringLiteral("Font"), true);
    // Without this, an empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(offered.isEmpty());
    for (const QString &family : offered) {
        EXPECT_TRUE(QFontDatabase::isFixedPitch(family)) << family.toStdString();
    }
    // The check for a proportional family runs only where that family is installed.
    if (QFontDatabase::families().contains(QStringLiteral("DejaVu Serif"))) {
        EXPECT_FALSE(offered.contains(QStringLiteral("DejaVu Serif")));
    }
}

} // namespace
