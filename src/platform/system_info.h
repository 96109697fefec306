#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace korvane {

// What the program asks of the operating system beyond files: a millisecond tick count, the roots
// of the mounted file systems, file attributes and its own executable. Tests use FakeSystemInfo.
class SystemInfo
{
public:
    virtual ~SystemInfo() = default;
    // Milliseconds since the system started, wrapping as an unsigned 32-bit number.
    virtual std::uint32_t tickCount() const = 0;
    // Roots of real mounted file systems, "/" first, each ending with "/".
    virtual QStringList driveRoots() const = 0;
    // The owner may not write the file (permission bits; root ignores them when writing).
    virtual bool isReadOnly(const QString &path) const = 0;
    virtual QString executablePath() const = 0;
    // The process's working folder and the user's home folder, absolute, without a final "/".
    virtual QString workingFolder() const = 0;
    virtual QString homeFolder() const = 0;
};

class HostSystemInfo : public SystemInfo
{
public:
    std::uint32_t tickCount() const override;
    QStringList driveRoots() const override;
    bool isReadOnly(const QString &path) const override;
    QString executablePath() const override;
    QString workingFolder() const override;
    QString homeFolder() const override;
};

class FakeSystemInfo : public SystemInfo
{
public:
    std::uint32_t ticks = 1000;
    QStringList roots{QStringLiteral("/")};
    QStringList readOnlyPaths;
    QString executable = QStringLiteral("korvane");
    QString working = QStringLiteral("/");
    QString home = QStringLiteral("/home/user");

    std::uint32_t tickCount() const override { return ticks; }
    QStringList driveRoots() const override { return roots; }
    bool isReadOnly(const QString &path) const override { return readOnlyPaths.contains(path); }
    QString executablePath() const override { return executable; }
    QString workingFolder() const override { return working; }
    QString homeFolder() const override { return home; }
};

} // namespace korvane
