/*
 * Builds the bytes of a preview copy and clears out old preview pages. previewPageBytes takes the
 * editor text and, for a saved document, has withBaseElement insert the element from
 * baseElementFor. It then turns the lines into CR LF ones and encodes them. withBaseElement walks
 * the text from one "<" to the next through markupAt, which steps over comments, declarations and
 * processing instructions as whole units, so no tag inside them is read. removePreviewPages
 * decides each page by the owner that InstanceLock::ownerOf gives for its file name.
 */
#include "core/preview/preview_page.h"

#include "core/documents/document.h"
#include "core/shell/instance_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace korvane {

namespace {

// ASCII letters only; a tag name must start with one, so "<3" or "< b" is plain text.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The bytes a tag name may hold after its first letter; the name ends at any other byte, such as a
// blank, "/" or ">".
bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == ':' || c == '_';
}

// One step of a forward scan over markup: what stands at a "<" and where it ends.
struct Markup
{
    enum Kind { Prolog, StartTag, EndTag, Text } kind = Text;
    QByteArray name; // lower-case element name of a start or end tag
    qsizetype end = 0;
};

// An unclosed comment or declaration runs to the end, e.g. "<!-- x" ends at html.size().
qsizetype skipPast(QByteArrayView html, qsizetype from, QByteArrayView marker)
{
    const qsizetype at = html.indexOf(marker, from);
    return at < 0 ? html.size() : at + marker.size();
}

// What stands at `at`, which holds a "<".
Markup markupAt(QByteArrayView html, qsizetype at)
{
    Markup m;
    const QByteArrayView rest = html.sliced(at);
    // Checked before "<!" so that a comment ends at "-->" and not at a ">" inside it: "<!-- a>b
    // -->" ends after "-->".
    if (rest.startsWith("<!--")) {
        m.kind = Markup::Prolog;
        m.end = skipPast(html, at + 4, "-->");
        return m;
    }
    if (rest.startsWith("<!") || rest.startsWith("<?")) {
        m.kind = Markup::Prolog;
        m.end = skipPast(html, at + 2, ">");
        return m;
    }
    qsizetype i = at + 1;
    const bool closing = i < html.size() && html[i] == '/';
    if (closing) {
        ++i;
    }
    const qsizetype nameStart = i;
    while (i < html.size() && isNameChar(html[i])) {
        ++i;
    }
    // With no name, or one not starting with a letter, the "<" is text: the scan resumes at the
    // very next byte.
    if (i == nameStart || !isLetter(html[nameStart])) {
        m.end = at + 1; // a lone "<" in the text
        return m;
    }
    m.kind = closing ? Markup::EndTag : Markup::StartTag;
    // Lower-cased so that "<HEAD>" and "<head>" both match the literal names compared against
    // below.
    m.name = html.sliced(nameStart, i - nameStart).toByteArray().toLower();
    // The tag ends at the first ">" outside a quoted attribute value.
    char quote = 0;
    for (; i < html.size(); ++i) {
        const char c = html[i];
        // Inside quotes a ">" does not end the tag: <a title="x>y"> ends after its last ">".
        if (quote) {
            if (c == quote) {
                quote = 0;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            m.end = i + 1;
            return m;
        }
    }
    m.end = html.size();
    return m;
}

} // namespace

QString previewPageName(const QString &ownerTag)
{
    return QStringLiteral("temp/%1-%2.html").arg(ownerTag, randomName(16));
}

void removePreviewPages(const QString &tempFolder, const QString &ownerTag,
                        const std::function<bool(const QString &tag)> &isRunning)
{
    const QDir temp(tempFolder);
    const QStringList pages =
        temp.entryList({QStringLiteral("*.html")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : pages) {
        const QString owner = InstanceLock::ownerOf(name);
        if (owner == ownerTag || owner.isEmpty() || !isRunning(owner)) {
            QFile::remove(temp.filePath(name));
        }
    }
}

QByteArray withBaseElement(QByteArrayView html, QByteArrayView element)
{
    // afterProlog is the end of the last comment or declaration seen before the first element,
    // afterHtml the end of the html start tag, and insertAt the chosen spot, fixed once set.
    qsizetype afterProlog = 0;
    qsizetype afterHtml = -1;
    qsizetype insertAt = -1;
    qsizetype pos = 0;
    while (true) {
        pos = html.indexOf('<', pos);
        if (pos < 0) {
            break;
        }
        const Markup m = markupAt(html, pos);
        // Checked over the whole text, even after insertAt is fixed, so a base element anywhere,
        // even in the body, leaves the page unchanged.
        if (m.kind == Markup::StartTag && m.name == "base") {
            return html.toByteArray();
        }
        if (insertAt < 0) {
            if (m.kind == Markup::Prolog) {
                afterProlog = m.end;
            } else if (m.kind == Markup::StartTag && m.name == "html") {
                afterHtml = m.end;
            } else if (m.kind == Markup::StartTag && m.name == "head") {
                insertAt = m.end;
            } else if (m.kind == Markup::StartTag || m.kind == Markup::EndTag) {
                // The first element other than html and head: just after the html start tag when
                // one came before it, else right before this tag. "<!DOCTYPE html><title>" thus
                // gets the base before "<title>".
                insertAt = afterHtml >= 0 ? afterHtml : pos;
            }
        }
        pos = m.end;
    }
    if (insertAt < 0) {
        // No head and no other element: after the html start tag, else after the last prolog item,
        // else at offset 0 when the text has no markup.
        insertAt = afterHtml >= 0 ? afterHtml : afterProlog;
    }
    QByteArray out;
    out.reserve(html.size() + element.size());
    out.append(html.first(insertAt));
    out.append(element);
    out.append(html.sliced(insertAt));
    return out;
}

QByteArray baseElementFor(const QString &folder)
{
    // cleanPath leaves no trailing "/" except on the root; adding one back makes relative
    // addresses resolve inside the folder rather than beside it.
    QString path = QDir::cleanPath(folder);
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    // Fully encoded, the URL holds no quote, blank or angle bracket; "&" alone needs its
    // reference inside an attribute.
    QByteArray url = QUrl::fromLocalFile(path).toEncoded();
    url.replace("&", "&amp;");
    return "<base href=\"" + url + "\">";
}

QByteArray previewPageBytes(const PreviewSource &source)
{
    QByteArray text = source.editorText;
    // An empty documentFile means a document never saved, and it gets no base.
    if (!source.documentFile.isEmpty()) {
        const QString folder = QFileInfo(source.documentFile).absolutePath();
        // The base goes in before the line and encoding conversion, so the scan always reads UTF-8
        // with LF breaks, whatever the target encoding.
        text = withBaseElement(text, baseElementFor(folder));
    }
    const QByteArray lines = crlfText(text);
    if (source.encoding == TextEncoding::Utf8) {
        return lines;
    }
    return encodeText(QString::fromUtf8(lines), source.encoding);
}

} // namespace korvane
