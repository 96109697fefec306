#pragma once

#include "core/errors/errors.h"

namespace korvane {

// An outline file whose indentation cannot be read as a tree: a line two or more levels deeper
// than the line before it. The message names the file, the line number and the line's text.
class EOutlineError : public Exception
{
public:
    using Exception::Exception;
    QString className() const override { return QStringLiteral("EOutlineError"); }
};

} // namespace korvane
