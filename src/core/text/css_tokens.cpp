/*
 * Gives every byte of a style sheet a token kind in one forward pass. run calls step until the
 * position reaches the end, and step picks a handler by the current byte. Each handler colours a
 * range through mark, which also moves the position past it. A mode says whether selectors or an
 * at-rule prelude, a property name or a value comes next. A stack of open blocks remembers whether
 * each holds rules, so a closing brace restores the right mode.
 */
#include "core/text/css_tokens.h"

#include <QByteArray>

#include <algorithm>
#include <array>

namespace korvane {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool isNameChar(char c)
{
    // Bytes of 0x80 and up count as name bytes, so a UTF-8 letter inside an at-rule name or after
    // "!" stays part of the word.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// At-rules whose block holds rules rather than declarations.
bool holdsRules(QByteArrayView name)
{
    static constexpr std::array<const char *, 11> kGrouping = {
        "media", "supports",       "document",  "-moz-document",     "layer",         "container",
        "scope", "starting-style", "keyframes", "-webkit-keyframes", "-moz-keyframes"};
    // Compared in lower case: "@MEDIA" opens a block of rules just as "@media" does.
    const QByteArray lower = name.toByteArray().toLower();
    return std::any_of(kGrouping.begin(), kGrouping.end(),
                       [&lower](const char *g) { return lower == g; });
}

class Scanner
{
public:
    Scanner(QByteArrayView text, CssStart start)
        : m_text(text)
        , m_sheet(start == CssStart::Sheet)
        , m_out(std::size_t(text.size()), CssToken::Blank)
    {
        // A style attribute's value starts with declarations, so its first word is a property
        // name.
        m_mode = m_sheet ? Mode::Prelude : Mode::Name;
    }

    std::vector<CssToken> run()
    {
        while (m_at < m_text.size()) {
            step();
        }
        return std::move(m_out);
    }

private:
    enum class Mode { Prelude, Name, Value };

    char at(qsizetype i) const { return i < m_text.size() ? m_text[i] : '\0'; }

    void mark(qsizetype from, qsizetype to, CssToken token)
    {
        std::fill(m_out.begin() + from, m_out.begin() + std::min(to, m_text.size()), token);
        // Every handler marks from m_at and covers at least one byte, so each step moves m_at
        // forward and run ends; ranges past the end are clamped here.
        m_at = std::max(m_at, std::min(to, m_text.size()));
    }

    void step()
    {
        const char c = m_text[m_at];
        if (c == '/' && at(m_at + 1) == '*') {
            const qsizetype close = QByteArrayView(m_text).indexOf("*/", m_at + 2);
            mark(m_at, close < 0 ? m_text.size() : close + 2, CssToken::Comment);
        } else if (c == '"' || c == '\'') {
            string(c);
        } else if (isBlank(c)) {
            mark(m_at, m_at + 1, CssToken::Blank);
        } else if (c == '{') {
            open();
        } else if (c == '}') {
            close();
        } else if (c == '@' && m_mode != Mode::Value) {
            atRule();
        } else {
            other(c);
        }
    }

    // A string ends at its quote, or unclosed at the end of its line.
    void string(char quote)
    {
        qsizetype i = m_at + 1;
        while (i < m_text.size() && m_text[i] != quote && m_text[i] != '\n') {
            // A backslash skips the byte after it, so an escaped quote or line break does not end
            // the string. The skip may pass the end by one, which mark clamps.
            i += m_text[i] == '\\' ? 2 : 1;
        }
        // An unclosed string stops before its line feed, which is then scanned as a blank.
        mark(m_at, i < m_text.size() && m_text[i] == quote ? i + 1 : i, CssToken::String);
    }

    void open()
    {
        // "@media print {" opens a block of rules. "@font-face {" and "a {" open declarations: the
        // first name is not in the grouping list, and the second prelude has no at-rule.
        const bool rules = m_mode == Mode::Prelude && m_atPrelude && holdsRules(m_atName);
        m_blocks.push_back(rules);
        mark(m_at, m_at + 1, CssToken::Symbol);
        m_mode = rules ? Mode::Prelude : Mode::Name;
        endStatement();
    }

    void close()
    {
        // A stray "}" with nothing open pops nothing, and the mode then falls back to the text's
        // own start kind.
        if (!m_blocks.empty()) {
            m_blocks.pop_back();
        }
        mark(m_at, m_at + 1, CssToken::Symbol);
        m_mode = enclosingMode();
        endStatement();
    }

    // What the block now open (or the text itself, outside every block) holds next.
    Mode enclosingMode() const
    {
        const bool rules = m_blocks.empty() ? m_sheet : m_blocks.back();
        return rules ? Mode::Prelude : Mode::Name;
    }

    void endStatement()
    {
        m_atPrelude = false;
        m_atName = {};
    }

    void atRule()
    {
        qsizetype i = m_at + 1;
        while (i < m_text.size() && isNameChar(m_text[i])) {
            ++i;
        }
        // The name without its "@": "@media screen" gives "media". The view points into the text.
        m_atName = m_text.sliced(m_at + 1, i - m_at - 1);
        m_atPrelude = true;
        m_mode = Mode::Prelude;
        mark(m_at, i, CssToken::AtRule);
    }

    void other(char c)
    {
        switch (m_mode) {
        case Mode::Prelude:
            // A ";" ends an at-rule statement such as "@import url(x);" and returns to what the
            // enclosing block holds.
            if (c == ';') {
                mark(m_at, m_at + 1, CssToken::Symbol);
                endStatement();
                m_mode = enclosingMode();
            } else if (c == ',') {
                mark(m_at, m_at + 1, CssToken::Symbol);
            } else {
                mark(m_at, m_at + 1, m_atPrelude ? CssToken::Value : CssToken::Selector);
            }
            break;
        case Mode::Name:
            if (c == ':' || c == ';') {
                mark(m_at, m_at + 1, CssToken::Symbol);
                m_mode = c == ':' ? Mode::Value : Mode::Name;
            } else {
                mark(m_at, m_at + 1, CssToken::Property);
            }
            break;
        case Mode::Value:
            value(c);
            break;
        }
    }

    void value(char c)
    {
        if (c == ';') {
            mark(m_at, m_at + 1, CssToken::Symbol);
            m_mode = Mode::Name;
            return;
        }
        if (c == '!') {
            qsizetype i = m_at + 1;
            while (i < m_text.size() && isBlank(m_text[i])) {
                ++i;
            }
            qsizetype j = i;
            while (j < m_text.size() && isNameChar(m_text[j])) {
                ++j;
            }
            // Blanks may stand between "!" and the word, and case is ignored, so "! IMPORTANT" is
            // one AtRule token. Any other "!" is a single Value byte.
            if (m_text.sliced(i, j - i).toByteArray().toLower() == "important") {
                mark(m_at, j, CssToken::AtRule);
                return;
            }
        }
        mark(m_at, m_at + 1, CssToken::Value);
    }

    QByteArrayView m_text;
    bool m_sheet;
    std::vector<CssToken> m_out;
    qsizetype m_at = 0;
    Mode m_mode;
    std::vector<bool> m_blocks; // true: a block of rules
    bool m_atPrelude = false;   // the statement began with an at-rule
    QByteArrayView m_atName;
};

} // namespace

std::vector<CssToken> cssTokens(QByteArrayView text, CssStart start)
{
    return Scanner(text, start).run();
}

} // namespace korvane
