#pragma once

#include <QByteArrayView>

#include <optional>

namespace korvane {

// A tag in the editor's bytes: from its "<" to just after its ">", and where its name lies.
struct TagSpan
{
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype nameStart = 0;
    qsizetype nameLength = 0;
    bool closing = false;
    friend bool operator==(const TagSpan &, const TagSpan &) = default;
};

// The opening or closing tag whose "<", "/" or name the byte offset `pos` of `text` stands on or
// just after; none for comments, declarations, PHP, void elements and self-closed tags.
std::optional<TagSpan> tagAt(QByteArrayView text, qsizetype pos);

// The tag that closes or opens the element of `tag`: same-name elements nested inside are
// counted, any case; comments are passed over. The search goes only as far as the partner (or
// the end of `text`): none when the element is never closed (or opened) there.
std::optional<TagSpan> partnerOf(QByteArrayView text, const TagSpan &tag);

} // namespace korvane
