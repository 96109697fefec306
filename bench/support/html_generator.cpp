/*
 * Builds a fixed HTML page by cycling eight snippets, each with %1 set to its running index,
 * between a head and a foot. writeHtmlFile converts one 16 MiB page to file form and repeats its
 * body between a single head and foot, ending on whole lines, so only one block is held in memory.
 */
#include "support/html_generator.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace korvane::bench {

QByteArray generateHtml(qsizetype bytes)
{
    static constexpr std::array<const char *, 8> kBlocks{
        "    <section class=\"news\" id=\"s%1\">\n        <h2>Section %1</h2>\n",
        "        <p>Lorem ipsum dolor sit amet, <a href=\"page%1.html\">consectetur</a> "
        "adipiscing elit &amp; sed do eiusmod.</p>\n",
        "        <table border=\"1\">\n            "
        "<tr><td>%1</td><td>čaj</td><td>ľad</td><td>TD</td></tr>\n"
        "        </table>\n",
        "        <ul>\n            <li>first item</li>\n            <li>second item</li>\n"
        "        </ul>\n",
        "        <script type=\"text/javascript\">\n            var n%1 = document.getElementById"
        "(\"s%1\");\n        </script>\n",
        "        <div style=\"color: #336699; margin: 0 auto;\">Quisque ut dolor gravida, "
        "placerat libero vel, euismod.</div>\n",
        "        <img src=\"img/photo%1.jpg\" alt=\"Photo %1\" width=\"120\" height=\"80\">\n",
        "    </section>\n",
    };
    QByteArray out;
    out.reserve(bytes + 512);
    out += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<html>\n<head>\n"
           "    <title>Generated</title>\n</head>\n<body>\n";
    // Stops once within 20 bytes of the target, but the last snippet and the 15-byte foot can
    // carry it past. Example: i = 9 takes kBlocks[1] and links page9.html.
    for (int i = 0; out.size() < bytes - 20; ++i) {
        out += QByteArray(kBlocks[size_t(i) % kBlocks.size()]).replace("%1", QByteArray::number(i));
    }
    out += "</body>\n</html>";
    return out;
}

bool writeHtmlFile(const QString &path, qint64 bytes, bool tabs)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    // One block of sections, written again and again: the page's head and foot only once.
    QByteArray block = generateHtml(qsizetype(16) << 20);
    // The body starts just after the body tag and its newline, seven bytes.
    const qsizetype bodyStart = block.indexOf("<body>\n") + 7;
    const qsizetype bodyEnd = block.lastIndexOf("</body>");
    const auto fileForm = [tabs](QByteArray text) {
        if (tabs) {
            text.replace("        ", "\t");
        }
        return text.replace("\n", "\r\n");
    };
    const QByteArray head = fileForm(block.left(bodyStart));
    const QByteArray body = fileForm(block.mid(bodyStart, bodyEnd - bodyStart));
    const QByteArray foot = fileForm(block.mid(bodyEnd));
    bool written = file.write(head) == head.size();
    // A copy goes out only while it and the foot still fit, and section numbers restart in each
    // copy.
    while (written && file.size() + body.size() + foot.size() <= bytes) {
        written = file.write(body) == body.size();
    }
    // The rest of the size in whole lines of the block.
    const qint64 rest = bytes - file.size() - foot.size();
    // Cuts after the last CR LF that ends at or before `rest`, so the file ends on a whole line
    // before the foot.
    const qsizetype cut = rest > 0 ? body.lastIndexOf("\r\n", rest - 2) + 2 : 0;
    return written && file.write(body.left(std::max<qsizetype>(cut, 0))) >= 0 &&
           file.write(foot) == foot.size();
}

} // namespace korvane::bench
