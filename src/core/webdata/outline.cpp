/*
 * The Outline tree is built from indented lines in one pass. parse keeps a stack of pointers to
 * the child lists that can still take a node, and load only fetches and decodes the file before
 * calling parse. nodeCount walks the finished tree recursively, and LoadOutline turns a version
 * name into its file path through webDataFilePath.
 */
#include "core/webdata/outline.h"

#include "core/errors/errors.h"
#include "core/webdata/file_io.h"
#include "core/webdata/outline_error.h"
#include "core/webdata/web_data_versions.h"

namespace korvane {

namespace {

qsizetype countNodes(const std::vector<OutlineNode> &nodes)
{
    qsizetype count = qsizetype(nodes.size());
    for (const OutlineNode &node : nodes) {
        count += countNodes(node.children);
    }
    return count;
}

qsizetype indentation(QStringView line)
{
    qsizetype depth = 0;
    while (depth < line.size() && (line[depth] == u' ' || line[depth] == u'\t')) {
        ++depth;
    }
    return depth;
}

} // namespace

qsizetype Outline::nodeCount() const
{
    return countNodes(m_roots);
}

void Outline::load(const QString &path)
{
    const std::optional<DecodedText> decoded = readTextFile(path);
    if (!decoded) {
        // readTextFile gives nothing only for a missing path. The tree is untouched because parse,
        // which clears it, is never reached.
        throw EFOpenError(fileOpenErrorText(path, QStringLiteral("No such file or directory")));
    }
    parse(decoded->text, path);
}

void Outline::parse(QStringView text, const QString &source)
{
    m_roots.clear();
    // open[d] is the list that takes a new node of depth d: the top level, then the children of
    // the last node at each depth down to the previous line's node.
    std::vector<std::vector<OutlineNode> *> open{&m_roots};
    qsizetype lineNumber = 0;
    for (const QStringView line : splitLines(text)) {
        ++lineNumber;
        const qsizetype indent = indentation(line);
        // After a line at depth d, open holds d + 2 lists, so this gives d again.
        const qsizetype previousDepth = qsizetype(open.size()) - 2; // -1 before the first line
        // Blanks and tabs each count as one level. The first line is forced to depth 0 whatever
        // its indent.
        qsizetype depth = indent;
        if (previousDepth < 0) {
            depth = 0;
        } else if (depth > previousDepth + 1) {
            throw EOutlineError(QStringLiteral("Invalid level (%1) for item \"%2\" on line %3 of "
                                               "\"%4\": at most %5 allowed after the line before")
                                    .arg(QString::number(indent), line.sliced(indent).toString(),
                                         QString::number(lineNumber), source,
                                         QString::number(previousDepth + 1)));
        }
        // Cutting open closes the deeper lists. After a depth-2 line open holds 4 entries, and a
        // depth-1 line cuts it to 2, so back() is the child list of the last top-level node.
        open.resize(size_t(depth) + 1);
        std::vector<OutlineNode> &siblings = *open.back();
        siblings.push_back(OutlineNode{line.sliced(indent).toString(), {}});
        // A push onto siblings can move its elements. This pointer stays valid only because the
        // resize above always drops the pointer to the previous sibling's children before the next
        // push into the same list.
        open.push_back(&siblings.back().children);
    }
}

void LoadOutline(Outline &tree, const QString &webFolder, const QString &version)
{
    tree.load(webDataFilePath(webFolder, version));
}

} // namespace korvane
