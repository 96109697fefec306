#pragma once

#include "core/webdata/web_data_file.h"

#include <QString>
#include <QStringList>

namespace korvane {

// The tags of one HTML version: each section is a tag as it is inserted ("<p></p>", "<br />"),
// each key an attribute of it, and a value of "×" marks an attribute ticked in advance. A "÷" in a
// key stands for the empty-value suffix `=""`, since "=" cannot occur in a key. In a single-byte
// file the two marks are the bytes 0xD7 and 0xF7; in a UTF-8 file they are the same characters.
//
// Owns its file in memory. Errors: loading throws EFOpenError for a file that exists but cannot be
// read (a missing file gives a file without tags); SetAttributeDefault throws EFCreateError when
// the file cannot be written, keeping the new tick in memory.
class TagFile
{
public:
    static constexpr char16_t EmptyValueMark = u'\u00F7';
    static constexpr char16_t TickMark = u'\u00D7';

    TagFile() = default;
    explicit TagFile(WebDataFile file);
    static TagFile load(const QString &path);

    const WebDataFile &file() const { return m_file; }

    QStringList tags() const { return m_file.sections(); }
    // The attribute keys of a tag, as the file spells them (with "÷").
    QStringList attributes(QStringView tag) const { return m_file.keys(tag); }
    bool isPreTicked(QStringView tag, QStringView key) const;

    // One attribute of a tag as the attribute list shows it.
    struct AttributeItem
    {
        QString shown;  // the listed and inserted form (see shownAttribute)
        QString key;    // the key as the file spells it, which a tick is remembered under
        bool preTicked; // ticked in advance
    };
    // The attributes of a tag in the file's order: the shipped files put a tag's own attributes
    // first, then the global ones, then ARIA, then the event handlers, so that the list starts
    // with what matters (the older versions' files are written in listing order).
    QList<AttributeItem> attributeItems(QStringView tag) const;

    // Remembers the tick of one attribute: value "×" when ticked, empty when not, the key kept
    // either way; then rewrites the whole file.
    void SetAttributeDefault(const QString &tag, const QString &key, bool ticked);

    // The attribute as listed and inserted: every "÷" replaced by `=""`.
    static QString shownAttribute(QStringView key);
    // Back from the listed form: every `=""` replaced by "÷".
    static QString attributeKey(QStringView shown);

private:
    WebDataFile m_file;
};

// Loads the tag file of a version from the web data folder.
TagFile LoadTagFile(const QString &webFolder, const QString &version);

} // namespace korvane
