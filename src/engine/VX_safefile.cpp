/*
 * Replaces a file as a whole: data goes into a temporary file beside the target, and only a
 * successful commit renames it over the target. Callers open, write and then commit; until the
 * rename the old target stays as it was. The first error is remembered and blocks further reads,
 * writes and the commit. An object destroyed without a commit removes its temporary file.
 */
#include "VX_safefile.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace
{
// Attempts at finding a free temporary name before giving up.
constexpr int kNameAttempts = 16;
} // namespace

CSafeFile::CSafeFile(QString target) : m_sTarget(std::move(target)) {}

CSafeFile::~CSafeFile()
{
    if (!m_bCommitted)
        discard();
}

bool CSafeFile::open()
{
    if (m_File.isOpen())
        return !m_bFailed;
    // A link is followed: the file it names is replaced, and the link stays.
    if (QFileInfo(m_sTarget).isSymLink())
        m_sTarget = QFileInfo(m_sTarget).symLinkTarget();
    const QFileInfo info(m_sTarget);
    if (m_sTarget.isEmpty() || info.fileName().isEmpty()) {
        setFailed(QStringLiteral("no file name"));
        return false;
    }
    if (info.isDir()) {
        setFailed(QStringLiteral("target is a folder"));
        return false;
    }
    // A hidden name beside the target: the rename then stays on one file system.
    const QString base = info.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + info.fileName();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        // The random number becomes eight hex digits: for a target "a.dat" and 48879 the name is
        // ".a.dat.0000beef.tmp".
        const QString name =
            base + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        m_File.setFileName(name);
        // NewOnly refuses an existing file, so a temporary file of another writer is not
        // overwritten.
        if (m_File.open(QIODevice::ReadWrite | QIODevice::NewOnly))
            break;
        // Only a name already taken is worth another try; a missing folder or a denied access
        // would fail again.
        if (m_File.error() != QFileDevice::OpenError || QFileInfo::exists(name) == false)
            break;
    }
    if (!m_File.isOpen()) {
        setFailed(m_File.errorString());
        // Clears the name so that discard() cannot delete a file this object did not create.
        m_File.setFileName(QString());
        return false;
    }
    // The replaced file keeps its permissions.
    if (info.exists())
        m_File.setPermissions(QFile::permissions(m_sTarget));
    return true;
}

bool CSafeFile::write(const char* data, qint64 size)
{
    if (m_bFailed || !m_File.isOpen())
        return false;
    if (size <= 0)
        return true;
    // A short write counts as a failure, since a commit would otherwise install a truncated file.
    if (!data || m_File.write(data, size) != size) {
        setFailed(m_File.errorString());
        return false;
    }
    return true;
}

qint64 CSafeFile::read(char* data, qint64 size)
{
    if (m_bFailed || !m_File.isOpen())
        return -1;
    return m_File.read(data, size);
}

bool CSafeFile::seek(qint64 position)
{
    if (m_bFailed || !m_File.isOpen())
        return false;
    return m_File.seek(position);
}

qint64 CSafeFile::pos() const { return m_File.isOpen() ? m_File.pos() : -1; }

qint64 CSafeFile::size() const { return m_File.isOpen() ? m_File.size() : -1; }

void CSafeFile::setFailed(const QString& reason)
{
    // Later errors are often consequences, so the first reason is kept.
    if (!m_bFailed)
        m_sError = reason;
    m_bFailed = true;
}

bool CSafeFile::commit()
{
    if (m_bCommitted)
        return true;
    if (!m_File.isOpen() || m_bFailed) {
        if (!m_File.isOpen())
            setFailed(m_sError.isEmpty() ? QStringLiteral("file not open") : m_sError);
        discard();
        return false;
    }
    if (!m_File.flush()) {
        setFailed(m_File.errorString());
        discard();
        return false;
    }
#ifdef Q_OS_UNIX
    // flush() only hands Qt's buffer to the system; fsync forces it to the disk before the rename,
    // so a power loss should not leave the new name on incomplete data.
    if (::fsync(m_File.handle()) != 0) {
        setFailed(QString::fromLocal8Bit(std::strerror(errno)));
        discard();
        return false;
    }
#endif
    m_File.close();
    if (m_File.error() != QFileDevice::NoError) {
        setFailed(m_File.errorString());
        discard();
        return false;
    }
    // rename() replaces the target in one step; QFile::rename would refuse an existing one.
    if (std::rename(QFile::encodeName(m_File.fileName()).constData(), QFile::encodeName(m_sTarget).constData()) != 0) {
        // errno is read before discard(), whose own file calls may change it.
        setFailed(QString::fromLocal8Bit(std::strerror(errno)));
        discard();
        return false;
    }
    m_bCommitted = true;
    return true;
}

void CSafeFile::discard()
{
    if (m_File.fileName().isEmpty())
        return;
    if (m_File.isOpen())
        m_File.close();
    QFile::remove(m_File.fileName());
    // An empty name marks that nothing is left to remove, which makes repeated calls harmless.
    m_File.setFileName(QString());
}

bool CSafeFile::WriteWhole(const QString& path, const QByteArray& data, QString* error)
{
    CSafeFile file(path);
    // The chain stops at the first failing step; the destructor then cleans up whatever commit()
    // has not.
    const bool ok = file.open() && file.write(data) && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}
