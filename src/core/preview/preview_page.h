#pragma once

#include "core/text/text_codec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace korvane {

// What a preview shows: the editor's text as it stands (editor form: UTF-8, LF between lines),
// the document's file when it has one (empty for a document never saved) and the encoding its
// file is written in.
struct PreviewSource
{
    QByteArray editorText;
    QString documentFile;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The preview copy's name relative to the program folder: "temp/" + tick count + ".html". Two
// previews within one tick share the name; the later one replaces the earlier.
QString previewPageName(std::uint32_t tickCount);

// The bytes of a preview copy: every line followed by CR LF, in the document's encoding. The page
// is written far from the document, so for a document with a file a <base> element naming the
// document's folder goes into the page's head; style sheets, scripts and pictures given by
// relative addresses then load from beside the document. A page that names its own base keeps
// it. A document never saved gets no base: its addresses resolve against the preview's folder.
QByteArray previewPageBytes(const PreviewSource &source);

// Inserts `element` where a base element belongs in `html` (editor form or file bytes alike):
// just after the start tag of the head, else after the start tag of html, else before the
// first other element, after any XML declaration, document type and comments; nothing when
// the page already has a base element. Comments are skipped, so a tag inside one counts for
// nothing.
QByteArray withBaseElement(QByteArrayView html, QByteArrayView element);

// The base element for pages of `folder`: its file URL with a closing "/", quoted for an
// attribute.
QByteArray baseElementFor(const QString &folder);

} // namespace korvane
