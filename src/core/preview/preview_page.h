#pragma once

#include "core/text/text_codec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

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

// A new preview copy's name relative to the program folder: "temp/", the tag of the program that
// writes it, "-", letters nobody can foresee, ".html". Every preview gets a page of its own, and
// a page made by another user sharing the folder can never be taken for it.
QString previewPageName(const QString &ownerTag);

// Removes from `tempFolder` every "*.html" page of the program tagged `ownerTag`, and those of
// programs no longer running (`isRunning` answers for a tag); the pages of running programs stay.
// A link is removed itself, never what it names. Never raises.
void removePreviewPages(const QString &tempFolder, const QString &ownerTag,
                        const std::function<bool(const QString &tag)> &isRunning);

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
