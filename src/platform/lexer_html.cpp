/*
 * Gives the HTML lexer current word lists. Set 1 is the base class's list plus HTML 5 elements and
 * attributes. Sets 2 and 5 are replaced by the script and PHP keyword lists, and every other set
 * comes from the base class. The two free functions hand out the same script and PHP arrays, so
 * the lexers that call them share one list.
 */
#include "platform/lexer_html.h"

#include <QByteArray>

namespace korvane {

namespace {

// Elements and attributes that HTML 5 and the living standard added to HTML 4.
constexpr const char kHtml5Words[] =
    "article aside audio bdi canvas data datalist details dialog embed figcaption figure footer "
    "header hgroup main mark meter nav output picture progress rp rt ruby search section slot "
    "source summary svg math template time track video wbr "
    "allow allowfullscreen as async autocapitalize autocomplete autofocus autoplay "
    "contenteditable controls crossorigin decoding default dirname download draggable "
    "enterkeyhint fetchpriority formaction formenctype formmethod formnovalidate formtarget "
    "hidden high inert inputmode integrity is itemid itemprop itemref itemscope itemtype kind "
    "list loading loop low max min minlength muted nomodule nonce novalidate open optimum "
    "pattern ping placeholder playsinline popover popovertarget poster preload referrerpolicy "
    "required reversed role sandbox sizes spellcheck srcdoc srclang srcset step translate wrap "
    "onabort onanimationend onauxclick onbeforeunload oncancel oncanplay onclose oncontextmenu "
    "oncopy oncut ondrag ondragend ondragenter ondragleave ondragover ondragstart ondrop "
    "ondurationchange onended onerror onhashchange oninput oninvalid onloadeddata "
    "onloadedmetadata onmessage onmouseenter onmouseleave onoffline ononline onpagehide "
    "onpageshow onpaste onpause onplay onplaying onpointerdown onpointermove onpointerup "
    "onpopstate onprogress onresize onscroll onstorage ontimeupdate ontoggle ontouchend "
    "ontouchmove ontouchstart ontransitionend onvolumechange onwaiting onwheel "
    "email tel url number range date month week color search datetime-local";

// Served as set 2 here and as the JavaScript lexer's set 1 through ecmaScriptKeywords().
constexpr const char kEcmaScript[] =
    "async await break case catch class const continue debugger default delete do else enum "
    "export extends false finally for function get if import in instanceof let new null of "
    "return set static super switch this throw true try typeof undefined var void while with "
    "yield";

// Lower case: the lexer lowers PHP words before it looks them up.
constexpr const char kPhp[] =
    "__class__ __dir__ __file__ __function__ __halt_compiler __line__ __method__ __namespace__ "
    "__trait__ abstract and array as bool break callable case catch class clone const continue "
    "declare default die do echo else elseif empty enddeclare endfor endforeach endif endswitch "
    "endwhile enum eval exit extends false final finally float fn for foreach function global "
    "goto if implements include include_once instanceof insteadof int interface isset iterable "
    "list match mixed namespace never new null object or parent print private protected public "
    "readonly require require_once return self static string switch throw trait true try unset "
    "use var void while xor yield";

} // namespace

// Returns the literal itself, which lives for the whole program, so callers may keep the pointer.
const char *ecmaScriptKeywords()
{
    return kEcmaScript;
}

// Same array as set 5 of LexerHtml, so PHP words match in every lexer that asks for them.
const char *phpKeywords()
{
    return kPhp;
}

LexerHtml::LexerHtml(QObject *parent)
    : QsciLexerHTML(parent)
{}

const char *LexerHtml::keywords(int set) const
{
    switch (set) {
    case 1: {
        // Built once into a static so the returned pointer stays valid. The joining space keeps
        // the last base word and the first HTML 5 word from fusing into one.
        static const QByteArray words =
            QByteArray(QsciLexerHTML::keywords(1)) + ' ' + QByteArray(kHtml5Words);
        return words.constData();
    }
    case 2:
        // Replaces the base set 2 outright; only the words of kEcmaScript are known in scripts.
        return kEcmaScript;
    case 5:
        return kPhp;
    default:
        return QsciLexerHTML::keywords(set);
    }
}

} // namespace korvane
