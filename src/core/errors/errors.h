#pragma once

#include <QString>

#include <exception>
#include <string>

namespace korvane {

// The program's failures. Operations do not report their own errors: they throw one of these,
// and the central error report turns the class name into a readable text. The class names are
// part of that contract (the report matches them exactly), so every kind says its own name.
class Exception : public std::exception
{
public:
    explicit Exception(QString message);
    ~Exception() override = default;

    // The class name the error report matches, for example "EFOpenError".
    virtual QString className() const { return QStringLiteral("Exception"); }
    // The system's own description of what failed.
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    std::string m_what;
};

#define KORVANE_ERROR_KIND(Name, Base)                                                             \
    class Name : public Base                                                                       \
    {                                                                                              \
    public:                                                                                        \
        using Base::Base;                                                                          \
        QString className() const override { return QStringLiteral(#Name); }                       \
    };

KORVANE_ERROR_KIND(EExternal, Exception)
KORVANE_ERROR_KIND(EAccessViolation, EExternal)
KORVANE_ERROR_KIND(EHeapMemoryError, Exception)
KORVANE_ERROR_KIND(EOutOfMemory, EHeapMemoryError)
KORVANE_ERROR_KIND(EInOutError, Exception)
KORVANE_ERROR_KIND(EStreamError, Exception)
KORVANE_ERROR_KIND(EFOpenError, EStreamError)
KORVANE_ERROR_KIND(EFCreateError, EStreamError)
KORVANE_ERROR_KIND(EInvalidGraphic, Exception)
KORVANE_ERROR_KIND(EInvalidOperation, Exception)
KORVANE_ERROR_KIND(EOSError, Exception)
KORVANE_ERROR_KIND(EWin32Error, EOSError)
KORVANE_ERROR_KIND(EPrinter, Exception)
KORVANE_ERROR_KIND(ERangeError, EExternal)
KORVANE_ERROR_KIND(EConvertError, Exception)

#undef KORVANE_ERROR_KIND

} // namespace korvane
