// What the tests of a project's pieces on the disk look at: files, folder
// trees and the generation a test project holds.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

namespace ProjectPieces
{
inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QStringList EntriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name | QDir::IgnoreCase);
}

// What a tree holds, links and FIFOs included (not followed), with file contents.
inline QMap<QString, QByteArray> Snapshot(const QString& root)
{
    QMap<QString, QByteArray> entries;
    struct stat st;
    if (::lstat(QFile::encodeName(root).constData(), &st) != 0)
        return entries;
    const auto describe = [](const QString& path, const struct stat& s) -> QByteArray {
        if (S_ISLNK(s.st_mode))
            return "link to " + QFile::encodeName(QFileInfo(path).symLinkTarget());
        if (S_ISFIFO(s.st_mode))
            return "fifo";
        if (S_ISDIR(s.st_mode))
            return "folder";
        return ReadAll(path);
    };
    entries.insert(QStringLiteral("."), describe(root, st));
    if (!S_ISDIR(st.st_mode))
        return entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0)
            entries.insert(path.mid(root.size()), describe(path, st));
    }
    return entries;
}

inline bool CopyTree(const QString& from, const QString& to)
{
    if (QFileInfo(from).isFile())
        return QFile::copy(from, to);
    QDir().mkpath(to);
    for (const QString& name : EntriesOf(from))
        if (!CopyTree(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name))
            return false;
    return true;
}

// Copies the files of a folder tree (links and FIFOs left out).
inline bool CopyFiles(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(path, target))
            return false;
    }
    return true;
}

// The generation a test project's file and data folder hold; empty when they disagree.
inline QByteArray GenerationOf(const QString& project)
{
    QString data = project;
    data.replace(QStringLiteral(".zarnProject"), QStringLiteral(".zarndata"));
    const QByteArray file = QSettings(project, QSettings::IniFormat).value("generation").toByteArray();
    const QByteArray side = ReadAll(data + QStringLiteral("/side.dat"));
    return file == side ? file : QByteArray();
}
// What differs between two trees of paths and contents, for a failure's message.
inline QString TreeDifferences(const QMap<QString, QByteArray>& got, const QMap<QString, QByteArray>& wanted)
{
    QStringList lines;
    for (auto it = got.cbegin(); it != got.cend(); ++it)
        if (!wanted.contains(it.key()))
            lines << QStringLiteral("extra ") + it.key();
        else if (wanted.value(it.key()) != it.value())
            lines << QStringLiteral("changed ") + it.key();
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
        if (!got.contains(it.key()))
            lines << QStringLiteral("missing ") + it.key();
    return lines.join(QStringLiteral(", "));
}
} // namespace ProjectPieces
