#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace korvane {

struct OutlineNode
{
    QString text;
    std::vector<OutlineNode> children;
};

// A tree read from an outline file (script and PHP references): one node per line, empty lines
// included, in file order. A line's depth is its count of leading blanks and tabs, one level each.
// The first line is always a top-level node; every further line is placed against the node of the
// line before it: same depth a sibling, one deeper a child, shallower a sibling of that node's
// ancestor at the line's depth. The text is the rest of the line, trailing blanks kept.
//
// A value type that owns its nodes. Errors: load() throws EFOpenError for a missing or unreadable
// file and leaves the tree as it was; a line two or more levels too deep throws EOutlineError,
// and the tree then holds the nodes read before that line.
class Outline
{
public:
    const std::vector<OutlineNode> &roots() const { return m_roots; }
    bool isEmpty() const { return m_roots.empty(); }
    // All nodes at every depth.
    qsizetype nodeCount() const;
    void clear() { m_roots.clear(); }

    // Replaces the nodes with those of `path`.
    void load(const QString &path);
    // Replaces the nodes with those of `text`; `source` names the text in an error message.
    void parse(QStringView text, const QString &source);

private:
    std::vector<OutlineNode> m_roots;
};

// Replaces the nodes of `tree` with the outline file of a version from the web data folder.
void LoadOutline(Outline &tree, const QString &webFolder, const QString &version);

} // namespace korvane
