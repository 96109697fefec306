// The tool panel's table of pages. A new page is its own files plus its row here; the order of
// the rows is the order of the tabs, and the settings owner asks the pages in this order too.
#include "panels/tool_pages.h"

#include "panels/characters_page.h"
#include "panels/colours_page.h"
#include "panels/css_page.h"
#include "panels/files_page.h"
#include "panels/html_page.h"
#include "panels/outline_page.h"
#include "panels/search_page.h"

namespace korvane {

namespace {

constexpr ToolPageRow kRows[] = {
    {"tbsSubory", "Súbory", makeToolPage<FilesPage>},
    {"tbsHladat", "Nájsť", makeToolPage<SearchPage>},
    {"tbsHTML", "HTML", makeToolPage<HtmlPage>},
    {"tbsCSS", "CSS", makeToolPage<CssPage>},
    {"tbsScripty", "JS", makeToolPage<ScriptPage>},
    {"tbsPHP", "PHP", makeToolPage<PhpPage>},
    {"tbsZnaky", "Znak", makeToolPage<CharactersPage>},
    {"tbsFarby", "Farba", makeToolPage<ColoursPage>},
};

} // namespace

std::span<const ToolPageRow> toolPageRows()
{
    return kRows;
}

} // namespace korvane
