#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvane::testing_support {

// A fresh temporary folder for tests that read and write files by name (settings.ini by default).
class TempFolder
{
protected:
    QString path(const QString &name = QStringLiteral("settings.ini")) const
    {
        return m_dir.filePath(name);
    }
    void put(const QByteArray &bytes, const QString &name = QStringLiteral("settings.ini")) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // The file's bytes, or "<missing>".
    QByteArray onDisk(const QString &name = QStringLiteral("settings.ini")) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir m_dir;
};

} // namespace korvane::testing_support
