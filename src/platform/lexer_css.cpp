/*
 * Widens the CSS lexer's keyword sets. Set 2 is the base class's pseudo-classes followed by extra
 * ones. Sets 4 and 5 are replaced by this file's property and pseudo-element lists. Every other
 * set comes from the base class unchanged. The component keeps the returned pointers, so each
 * answer points to storage that outlives the call: string literals, or a function-local static
 * built once.
 */
#include "platform/lexer_css.h"

#include <QByteArray>

namespace korvane {

namespace {

// Space-separated, the form every word list here takes; appended to the base set 2 after one
// separating space.
constexpr const char kMorePseudoClasses[] =
    "any-link checked default defined disabled empty enabled first-of-type focus-visible "
    "focus-within fullscreen has host in-range indeterminate invalid is last-child "
    "last-of-type not nth-child nth-last-child nth-last-of-type nth-of-type only-child "
    "only-of-type optional out-of-range placeholder-shown read-only read-write required root "
    "scope target user-invalid valid where";

// Returned as set 4 in place of the base class's list, so none of the base words for that set
// remain.
constexpr const char kCss3Properties[] =
    "accent-color align-content align-items align-self all animation animation-delay "
    "animation-direction animation-duration animation-fill-mode animation-iteration-count "
    "animation-name animation-play-state animation-timing-function appearance aspect-ratio "
    "backdrop-filter backface-visibility background-blend-mode background-clip "
    "background-origin background-size block-size border-block border-block-end "
    "border-block-start border-bottom-left-radius border-bottom-right-radius border-image "
    "border-image-outset border-image-repeat border-image-slice border-image-source "
    "border-image-width border-inline border-inline-end border-inline-start border-radius "
    "border-top-left-radius border-top-right-radius box-decoration-break box-shadow "
    "box-sizing break-after break-before break-inside caret-color clip-path color-scheme "
    "column-count column-fill column-gap column-rule column-rule-color column-rule-style "
    "column-rule-width column-span column-width columns contain container container-name "
    "container-type content-visibility counter-set filter flex flex-basis flex-direction "
    "flex-flow flex-grow flex-shrink flex-wrap font-display font-feature-settings "
    "font-kerning font-optical-sizing font-variant-numeric font-variation-settings gap grid "
    "grid-area grid-auto-columns grid-auto-flow grid-auto-rows grid-column grid-column-end "
    "grid-column-start grid-row grid-row-end grid-row-start grid-template "
    "grid-template-areas grid-template-columns grid-template-rows hyphens image-rendering "
    "inline-size inset inset-block inset-inline isolation justify-content justify-items "
    "justify-self line-clamp margin-block margin-block-end margin-block-start margin-inline "
    "margin-inline-end margin-inline-start mask mask-image max-block-size max-inline-size "
    "min-block-size min-inline-size mix-blend-mode object-fit object-position opacity order "
    "outline-offset overflow-wrap overflow-x overflow-y overscroll-behavior padding-block "
    "padding-block-end padding-block-start padding-inline padding-inline-end "
    "padding-inline-start perspective perspective-origin place-content place-items place-self "
    "pointer-events resize rotate row-gap scale scroll-behavior scroll-margin scroll-padding "
    "scroll-snap-align scroll-snap-type scrollbar-color scrollbar-gutter scrollbar-width "
    "tab-size text-align-last text-decoration-color text-decoration-line "
    "text-decoration-style text-decoration-thickness text-emphasis text-justify "
    "text-overflow text-rendering text-underline-offset touch-action transform "
    "transform-origin transform-style transition transition-delay transition-duration "
    "transition-property transition-timing-function translate user-select will-change "
    "word-break writing-mode";

// Returned whole as set 5, replacing the base list as set 4 does.
constexpr const char kPseudoElements[] =
    "after backdrop before cue file-selector-button first-letter first-line marker part "
    "placeholder selection slotted";

} // namespace

LexerCss::LexerCss(QObject *parent)
    : QsciLexerCSS(parent)
{}

const char *LexerCss::keywords(int set) const
{
    // Any set not named here falls through to the base lexer.
    switch (set) {
    case 2: {
        // Static, so it is built on the first call and its constData() stays valid after the
        // return; a local QByteArray would leave the caller a dangling pointer. The space keeps
        // the last base word and the first added word apart.
        static const QByteArray words =
            QByteArray(QsciLexerCSS::keywords(2)) + ' ' + QByteArray(kMorePseudoClasses);
        return words.constData();
    }
    case 4:
        // A string literal has static storage, so returning it directly needs no copy.
        return kCss3Properties;
    case 5:
        return kPseudoElements;
    default:
        return QsciLexerCSS::keywords(set);
    }
}

} // namespace korvane
