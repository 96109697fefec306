/*
 * Keeps the message, and a std::string copy that what() returns.
 */
#include "core/errors/errors.h"

namespace korvane {

Exception::Exception(QString message)
    : m_message(std::move(message))
    , m_what(m_message.toStdString())
{}

} // namespace korvane
