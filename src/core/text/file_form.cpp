/*
 * Maps a file's form to what is written and shown: the bytes of each line end, the forms given to
 * new documents and to the Windows setting, and the names the user sees. Each function works from
 * its arguments alone and keeps no state.
 */
#include "core/text/file_form.h"

namespace korvane {

QByteArrayView lineEndBytes(LineEnd lineEnd)
{
    // Lf breaks out of the switch so that it, like any value not listed, ends in a single LF.
    switch (lineEnd) {
    case LineEnd::CrLf:
        return "\r\n";
    case LineEnd::Cr:
        return "\r";
    case LineEnd::Lf:
        break;
    }
    return "\n";
}

FileForm withoutKeptLines(FileForm form)
{
    form.kept.reset();
    return form;
}

FileForm windowsForm(TextEncoding encoding)
{
    // CR LF endings, eight blanks written as a tab, a final line end, and no kept lines.
    return {encoding, LineEnd::CrLf, true, true, nullptr};
}

FileForm newDocumentForm(const FormChoice &choice)
{
    // The Windows setting overrides the chosen line end and tabs.
    if (choice.windowsForm) {
        return windowsForm(TextEncoding::Utf8);
    }
    return {TextEncoding::Utf8, choice.newLineEnd, choice.newTabs, true, nullptr};
}

QString encodingLabel(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf8Bom:
        return QStringLiteral("UTF-8 BOM");
    case TextEncoding::Utf16LE:
        return QStringLiteral("UTF-16 LE BOM");
    case TextEncoding::Utf16BE:
        return QStringLiteral("UTF-16 BE BOM");
    case TextEncoding::Utf16LENoBom:
        return QStringLiteral("UTF-16 LE");
    case TextEncoding::Utf16BENoBom:
        return QStringLiteral("UTF-16 BE");
    case TextEncoding::Utf32LE:
        return QStringLiteral("UTF-32 LE BOM");
    case TextEncoding::Utf32BE:
        return QStringLiteral("UTF-32 BE BOM");
    case TextEncoding::Windows1250:
        return QStringLiteral("windows-1250");
    case TextEncoding::Iso8859_2:
        return QStringLiteral("ISO-8859-2");
    case TextEncoding::Iso8859_1:
        return QStringLiteral("ISO-8859-1");
    case TextEncoding::Windows1252:
        return QStringLiteral("windows-1252");
    }
    // Any value outside the listed cases gets an empty label.
    return {};
}

QString lineEndLabel(LineEnd lineEnd)
{
    switch (lineEnd) {
    case LineEnd::CrLf:
        return QStringLiteral("CR LF");
    case LineEnd::Cr:
        return QStringLiteral("CR");
    case LineEnd::Lf:
        break;
    }
    return QStringLiteral("LF");
}

QString formLabel(const FileForm &form)
{
    // Two spaces part the names, e.g. Utf16LE with CrLf gives "UTF-16 LE BOM  CR LF".
    return encodingLabel(form.encoding) + QStringLiteral("  ") + lineEndLabel(form.lineEnd);
}

} // namespace korvane
