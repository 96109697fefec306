/*
 * Holds each document through a unique_ptr, so a record's address survives vector growth and
 * removals. append() stamps each new record with the next id, counting from 1 and never reused.
 * indexOf() scans linearly and returns -1 for a pointer the set does not hold.
 */
#include "core/documents/document_set.h"

namespace korvane {

int DocumentSet::indexOf(const Document *document) const
{
    for (size_t i = 0; i < m_documents.size(); ++i) {
        if (m_documents[i].get() == document) {
            return int(i);
        }
    }
    return -1;
}

Document *DocumentSet::append()
{
    if (isFull()) {
        return nullptr;
    }
    m_documents.push_back(std::make_unique<Document>());
    m_documents.back()->id = ++m_lastId;
    return m_documents.back().get();
}

void DocumentSet::removeAt(int index)
{
    m_documents.erase(m_documents.begin() + index);
}

} // namespace korvane
