#pragma once

#include "core/documents/document.h"

#include <memory>
#include <vector>

namespace korvane {

// The ordered records of the open documents: position i is the tab at index i. Holds between one
// and 1025 documents once its owner has created the first. Records keep their address while they
// are open, so a pointer to the shown document stays valid until that document is removed.
class DocumentSet
{
public:
    static constexpr int MaxDocuments = 1025;

    int count() const { return int(m_documents.size()); }
    bool isFull() const { return count() >= MaxDocuments; }

    Document &at(int index) { return *m_documents.at(size_t(index)); }
    const Document &at(int index) const { return *m_documents.at(size_t(index)); }
    int indexOf(const Document *document) const;

    // Appends a new, empty record; nullptr when the set is full.
    Document *append();
    // Removes the record at `index`; the records after it move down one position.
    void removeAt(int index);

private:
    std::vector<std::unique_ptr<Document>> m_documents;
    quint64 m_lastId = 0;
};

// The position the middle-document command selects.
inline int middleDocumentIndex(int count)
{
    return count / 2;
}

} // namespace korvane
