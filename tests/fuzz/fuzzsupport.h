// What the targets share: a scratch folder emptied before each input, message
// boxes answered at once (a reader that warns must not wait for a click),
// and a cheap signature of an outcome.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdint>

namespace fuzz
{
// Answers every message box the reader opens; counts them.
class CBoxAnswerer
{
public:
    CBoxAnswerer()
    {
        QObject::connect(&m_Timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
                ++m_iBoxes;
                box->done(QMessageBox::Ok);
            }
        });
        m_Timer.start(1);
    }
    int Boxes() const { return m_iBoxes; }

private:
    QTimer m_Timer;
    int m_iBoxes = 0;
};

// A scratch folder, emptied for each input.
class CScratch
{
public:
    QString Path() const { return m_Dir.path(); }
    QString Fresh(QString const& name)
    {
        const QString path = m_Dir.filePath(name);
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return path;
    }

private:
    QTemporaryDir m_Dir;
};

inline bool WriteBytes(QString const& path, QByteArray const& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A part written as a file: its first line names it. Names other than plain
// file names are refused, so an input never writes outside the scratch folder.
inline bool WriteNamedPart(QString const& folder, QByteArray const& part)
{
    const qsizetype eol = part.indexOf('\n');
    if (eol <= 0)
        return false;
    const QString name = QString::fromLatin1(part.left(eol));
    static const QRegularExpression kPlain(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.]{0,40}$"));
    if (!kPlain.match(name).hasMatch())
        return false;
    return WriteBytes(folder + QLatin1Char('/') + name, part.mid(eol + 1));
}

inline QByteArray NamedPart(QString const& name, QByteArray const& bytes) { return name.toLatin1() + '\n' + bytes; }

inline uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ull; }
} // namespace fuzz
