/*
 * Turns the search box text into editor bytes and, when case is ignored, folds them once here.
 */
#include "core/search/search_pattern.h"

#include "core/search/box_text.h"
#include "core/search/folded_text.h"

namespace korvane {

SearchPattern::SearchPattern(QStringView boxText, SearchOptions options)
    : m_bytes(editorTextFromBox(boxText))
    , m_options(options)
{
    if (!options.matchCase) {
        m_bytes = FoldedText::fold(m_bytes);
    }
}

} // namespace korvane
