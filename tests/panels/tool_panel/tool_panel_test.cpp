#include "core/errors/errors.h"
#include "core/l10n/element_catalogue.h"
#include "core/settings/settings_model.h"
#include "panels/tool_panel.h"
#include "platform/source_editor.h"
#include "support/page_host.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

QStringList calls;

// A page that notes every question the panel asks it, with two controls for its show command and
// buttons that insert, move the caret, and fail.
class ProbePage : public ToolPage
{
    Q_OBJECT

public:
    ProbePage(const WindowServices &services, QWidget *parent)
        : ToolPage(services, parent)
    {
        auto *column = new QVBoxLayout(this);
        for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(second),
                           static_cast<QWidget *>(insert), static_cast<QWidget *>(fail)}) {
            column->addWidget(w);
        }
        connectGuarded(insert, [this] { insertAtCursor(QStringLiteral("<b>")); });
        connectGuarded(fail, [] { throw EFOpenError(QStringLiteral("web/missing.kvw")); });
    }

    void loadSettings(const SettingsModel &settings) override
    {
        calls << QStringLiteral("load %1 %2").arg(objectName()).arg(settings.cmbCSSVerzie);
    }
    void storeSettings(SettingsModel &settings) const override
    {
        calls << QStringLiteral("store ") + objectName();
        ++settings.cmbCSSVerzie;
    }
    void applyMessages() override { calls << QStringLiteral("messages ") + objectName(); }
    std::pair<QWidget *, QWidget *> focusControls() const override { return {first, second}; }

    QLineEdit *first = new QLineEdit(this);
    QLineEdit *second = new QLineEdit(this);
    QPushButton *insert = new QPushButton(QStringLiteral("insert"), this);
    QPushButton *fail = new QPushButton(QStringLiteral("fail"), this);
};

constexpr ToolPageRow kRows[] = {
    {"tbsSubory", "Súbory", nullptr},
    {"tbsHTML", "HTML", makeToolPage<ProbePage>},
    {"tbsZnaky", "Znak", nullptr},
    {"tbsFarby", "Farba", makeToolPage<ProbePage>},
};

class ToolPanelTest : public testing::Test
{
protected:
    void SetUp() override { calls.clear(); }

    ProbePage *probe(int index) { return qobject_cast<ProbePage *>(host.panel->page(index)); }

    PageHost host{kRows};
};

TEST_F(ToolPanelTest, EveryRowIsATabInTableOrder)
{
    ToolPanel &panel = *host.panel;
    EXPECT_EQ(panel.objectName(), "pgcNastroje");
    ASSERT_EQ(panel.count(), 4);
    const QStringList captions = {QStringLiteral("Súbory"), "HTML", "Znak", "Farba"};
    const QStringList names = {"tbsSubory", "tbsHTML", "tbsZnaky", "tbsFarby"};
    for (int i = 0; i < panel.count(); ++i) {
        EXPECT_EQ(panel.tabText(i), captions[i]);
        ASSERT_NE(panel.page(i), nullptr);
        EXPECT_EQ(panel.page(i)->objectName(), names[i]);
        EXPECT_EQ(panel.page(names[i]), panel.page(i));
    }
    // Placeholder rows are empty pages; the built ones are made by their factory.
    EXPECT_TRUE(panel.page(0)->children().isEmpty());
    EXPECT_EQ(probe(0), nullptr);
    EXPECT_NE(probe(1), nullptr);
    EXPECT_EQ(panel.page<ProbePage>(), probe(1));
    EXPECT_EQ(panel.page(u"tbsHladat"), nullptr);
}

// A language file names a tab by its page's catalogue entry, whose built-in text is the caption
// the tab is designed with; the pages named alike in the settings dialog are other elements.
TEST(ToolPageTable, EveryTranslatedTabHasItsDesignedCaptionInTheCatalogue)
{
    int translated = 0;
    for (const ToolPageRow &row : toolPageRows()) {
        const auto entries = elementEntriesFor(ElementWindow::Main, row.name);
        ASSERT_LE(entries.size(), 1u) << row.name;
        if (entries.empty()) {
            continue;
        }
        EXPECT_EQ(entries.front()->target.kind, ElementTextKind::Caption) << row.name;
        EXPECT_EQ(entries.front()->builtIn, std::string_view(row.caption)) << row.name;
        EXPECT_TRUE(keepsDesignedTextWhenMissing(*entries.front())) << row.name;
        ++translated;
    }
    EXPECT_EQ(translated, 4);
}

TEST_F(ToolPanelTest, SettingsAndMessagesReachEveryPageInTabOrder)
{
    SettingsModel settings;
    settings.pgcNastroje = 2;
    settings.cmbCSSVerzie = 7;
    host.panel->loadSettings(settings);
    EXPECT_EQ(host.panel->currentIndex(), 2);
    host.panel->setCurrentIndex(3);
    host.panel->storeSettings(settings);
    EXPECT_EQ(settings.pgcNastroje, 3);
    EXPECT_EQ(settings.cmbCSSVerzie, 9);
    host.panel->applyMessages();
    EXPECT_EQ(calls, (QStringList{"load tbsHTML 7", "load tbsFarby 7", "store tbsHTML",
                                  "store tbsFarby", "messages tbsHTML", "messages tbsFarby"}));

    // A page index that the panel does not have leaves the page in front as it is.
    settings.pgcNastroje = 8;
    host.panel->loadSettings(settings);
    EXPECT_EQ(host.panel->currentIndex(), 3);
}

TEST_F(ToolPanelTest, ShowingAPageTogglesTheFocusBetweenItsTwoControls)
{
    host.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    ProbePage *page = probe(3);
    host.editor->setFocus();
    host.panel->showPage(page);
    EXPECT_EQ(host.panel->currentWidget(), page);
    EXPECT_TRUE(page->first->hasFocus());
    host.panel->showPage(page);
    EXPECT_TRUE(page->second->hasFocus());
    host.panel->showPage(page);
    EXPECT_TRUE(page->first->hasFocus());

    // From the second control of another page: hiding that page hands the focus on to the first
    // control of this one, which must not count as having had it.
    ProbePage *other = probe(1);
    host.panel->showPage(other);
    host.panel->showPage(other);
    ASSERT_TRUE(other->second->hasFocus());
    host.panel->showPage(page);
    EXPECT_TRUE(page->first->hasFocus());
}

TEST_F(ToolPanelTest, PagesInsertThroughTheEditorAndTheirErrorsGoToTheGuard)
{
    host.editor->insertAtCursor(QStringLiteral("ab"));
    host.editor->setSelectionRange({1, 1}, {1, 2});
    host.reportedCarets.clear();
    QTest::mouseClick(probe(1)->insert, Qt::LeftButton);
    EXPECT_EQ(host.editor->bytes(), "<b>b");
    EXPECT_EQ(host.editor->caret(), (TextPosition{1, 4}));
    EXPECT_EQ(host.reportedCarets, (QList<TextPosition>{{1, 4}}));
    EXPECT_EQ(host.errors, 0);
    QTest::mouseClick(probe(3)->fail, Qt::LeftButton);
    EXPECT_EQ(host.errors, 1);
}

} // namespace

#include "tool_panel_test.moc"
