/*
 * Fixture for the HTML and CSS page tests, built on a PageHost with four tool page rows. SetUp
 * writes the tag and style files of four versions into the host folder's web directory, then loads
 * settings for the classic versions and shows the HTML page. Helpers read list and combo contents,
 * click rows and check marks where they are drawn, pick versions and read the editor's lines. The
 * files are written before the settings load, so the pages read them.
 */
#pragma once

#include "core/settings/settings_model.h"
#include "core/webdata/web_data_versions.h"
#include "panels/css_page.h"
#include "panels/html_page.h"
#include "platform/source_editor.h"
#include "support/page_host.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

namespace korvane::testing_support {

// Only the last two rows carry a page factory.
inline constexpr ToolPageRow kMarkupRows[] = {
    {"tbsSubory", "Súbory", nullptr},
    {"tbsHladat", "Nájsť", nullptr},
    {"tbsHTML", "HTML", makeToolPage<HtmlPage>},
    {"tbsCSS", "CSS", makeToolPage<CssPage>},
};

// A tag file of the version the tests start on. "÷" marks a key that takes a value, "×" a tick in
// advance.
inline const char kTransitional[] = "; tags for the tests\n"
                                    "[<a></a>]\n"
                                    "href\xC3\xB7=\xC3\x97\n"
                                    "title\xC3\xB7=\n"
                                    "[<option></option>]\n"
                                    "value\xC3\xB7=\n"
                                    "selected=\n"
                                    "[<hr />]\n"
                                    "noshade=\n"
                                    "[<TABLE></TABLE>]\n"
                                    "BORDER\xC3\xB7=\n"
                                    "[<p></p>]\n"
                                    "[<p class=\"note\"></p>]\n"
                                    "[<br />]\n"
                                    "[<\xC4\x8D"
                                    "aj></\xC4\x8D"
                                    "aj>]\n"
                                    "\xC3\xBD\xC5\xA1\xC3\xB7=\n"
                                    "[<x></x>]\n"
                                    "x\xC3\xB7\xC3\xB7=\n";

// A single tag, so any switch to Strict is easy to see in the lists.
inline const char kStrict[] = "[<em></em>]\nclass\xC3\xB7=\n";

// Two pseudo entries and three properties, the last with nothing after its equals sign.
inline const char kCss1[] = "[pseudo]\n"
                            ":link=\n"
                            ":first-line=\n"
                            "[vlastnosti]\n"
                            "width:=*px|auto\n"
                            "text-align:=left|right|center\n"
                            "color:=\n";

// One property, the CSS version tests switch to.
inline const char kCss2[] = "[vlastnosti]\nmargin:=0|auto\n";

// The HTML and CSS pages beside an editor, with tag and style files in the program folder.
class MarkupPages : public testing::Test
{
protected:
    // The pages are fetched before the files are written. The files must exist before
    // loadSettings, which reads them.
    void SetUp() override
    {
        html = host.panel->page<HtmlPage>();
        css = host.panel->page<CssPage>();
        ASSERT_NE(html, nullptr);
        ASSERT_NE(css, nullptr);
        writeWebFile("XHTML 1.0 Transitional", kTransitional);
        writeWebFile("XHTML 1.0 Strict", kStrict);
        writeWebFile("CSS 1", kCss1);
        writeWebFile("CSS 2", kCss2);
        host.panel->loadSettings(classicVersions());
        host.panel->setCurrentWidget(html);
    }

    // Settings stored by a program that started on the classic versions, which the files above
    // are written for; a first start would show the newest instead.
    static SettingsModel classicVersions()
    {
        // Indexes are looked up by name, so they follow the order webDataVersionNames gives.
        SettingsModel settings;
        settings.cmbHTMLVerzie =
            int(webDataVersionNames(WebDataKind::Html).indexOf(u"XHTML 1.0 Transitional"));
        settings.cmbCSSVerzie = int(webDataVersionNames(WebDataKind::Css).indexOf(u"CSS 1"));
        return settings;
    }

    QString webPath(const QString &version) const
    {
        return host.folder.filePath(QStringLiteral("web/") + version + QStringLiteral(".kvw"));
    }
    // Creates the web folder if needed and truncates the file. A failed open ends only this
    // helper, since a gtest fatal assertion returns from the function it is in.
    void writeWebFile(const QString &version, const QByteArray &bytes) const
    {
        QDir(host.folder.path()).mkpath(QStringLiteral("web"));
        QFile file(webPath(version));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Gives an empty array when the file is missing or cannot be opened, for example when a folder
    // stands at its path.
    QByteArray webFile(const QString &version) const
    {
        QFile file(webPath(version));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QStringList texts(const QListWidget *list)
    {
        QStringList all;
        for (int i = 0; i < list->count(); ++i) {
            all << list->item(i)->text();
        }
        return all;
    }
    static QStringList items(const QComboBox *box)
    {
        QStringList all;
        for (int i = 0; i < box->count(); ++i) {
            all << box->itemText(i);
        }
        return all;
    }
    // Texts of the checked rows, in list order.
    static QStringList ticked(const QListWidget *list)
    {
        QStringList all;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->checkState() == Qt::Checked) {
                all << list->item(i)->text();
            }
        }
        return all;
    }
    // First row whose text matches exactly, or null.
    static QListWidgetItem *row(QListWidget *list, const QString &text)
    {
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }
    // Where a click on the row lands: its middle, made visible first.
    static QPoint middleOf(QListWidget *list, QListWidgetItem *item)
    {
        list->scrollToItem(item);
        return list->visualItemRect(item).center();
    }
    // The click goes to the viewport, which receives an item view's mouse events.
    static void clickRow(QListWidget *list, const QString &text)
    {
        QListWidgetItem *item = row(list, text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, middleOf(list, item));
    }
    static void doubleClickRow(QListWidget *list, const QString &text)
    {
        QListWidgetItem *item = row(list, text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, middleOf(list, item));
    }
    // Clicks the row's check mark, where the style draws it.
    static void clickTick(QListWidget *list, const QString &text)
    {
        QListWidgetItem *item = row(list, text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        list->scrollToItem(item);
        // Builds the option the way an item delegate would, so the style reports where it draws
        // the check mark for this row.
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.rect = list->visualItemRect(item);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.text = item->text();
        const QRect mark =
            list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        const Qt::CheckState before = item->checkState();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, mark.center());
        // A missed click fails here, rather than as a puzzling result later.
        ASSERT_NE(item->checkState(), before)
            << "the click missed the mark of " << text.toStdString();
    }
    // A combo box signals only when its index changes, so picking the version already shown does
    // nothing.
    void pickVersion(QComboBox *versions, const QString &version)
    {
        const int index = versions->findText(version);
        ASSERT_GE(index, 0);
        versions->setCurrentIndex(index);
    }
    // The editor's lines.
    QStringList lines() const
    {
        QStringList all;
        // Editor lines are numbered from 1.
        for (int i = 1; i <= host.editor->lineCount(); ++i) {
            all << host.editor->lineAt(i);
        }
        return all;
    }

    PageHost host{kMarkupRows};
    // Set from host, which is declared and so constructed first.
    SourceEditor *editor = host.editor;
    HtmlPage *html = nullptr;
    CssPage *css = nullptr;
};

} // namespace korvane::testing_support
