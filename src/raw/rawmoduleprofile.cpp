#include "rawmoduleprofile.h"
#include "logcategories.h"

#include "bundleinfo.h"
#include "io/VX_boundedread.h"
#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"
#include "io/VX_safeinifile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <iostream>
#include <string>

namespace
{

// A file name that stays inside its folder: no separator, no control
// character, not "." or "..".
bool staysInFolder(const QString& name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

} // namespace

CRawModuleProfile::SDesc::operator QVariant() const
{
    static const int registered = qRegisterMetaType<CRawModuleProfile::SDesc>("CRawModuleProfile::SDesc");
    Q_UNUSED(registered);
    return QVariant::fromValue(*this);
}

void CRawModuleProfile::SetFilename(const QString& name)
{
    m_strFilename.clear();
    if (name.isEmpty())
        return;
    QString base = name;
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        base.remove(dot, qsizetype(std::char_traits<char>::length(pcPROFILE_EXTENSION)));
    if (!base.isEmpty())
        m_strFilename = base;
}

QString CRawModuleProfile::GetDirName() const { return m_Data.iType == 1 ? sUserDirName() : sDirName(); }

bool CRawModuleProfile::Store(QString* failed) const
{
    if (!IsSet())
        return false;
    const QString path = GetFullPath();
    // The profile's file is named with the reason, whichever step failed.
    const auto fail = [&](const QString& reason) {
        if (failed)
            *failed = VX_FileFailureText(QDir::toNativeSeparators(path), reason);
        return false;
    };
    if (!staysInFolder(m_strFilename)) {
        zoWarning(lcRaw).noquote().nospace()
            << "CRawModuleProfile::Store() -> Refusing file name '" << m_strFilename << "'.";
        return fail(VX_SystemErrorText(EINVAL));
    }
    // The folders are made one level after the other, so that the level that
    // fails gives the reason (ENOTDIR when a file has a level's name).
    const QString folder = GetDirName();
    if (const int error = VX_MakeFoldersBelow(QString(), QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))) {
        zoWarning(lcRaw).noquote().nospace() << "CRawModuleProfile::Store() -> Cannot create folder "
                                             << VX_FileFailureText(folder, VX_SystemErrorText(error));
        return fail(VX_SystemErrorText(error));
    }
    {
        // The other keys of the existing file stay; the whole file is written
        // under a temporary name and renamed over the old one only once its
        // bytes are on the disk. A FIFO or device in the profile's place, or a
        // sparse file of gigabytes, stays as it is.
        CSafeIniFile file(path, EReadKind::Preset, CSafeIniFile::EKeep::OtherKeys);
        m_Data.Store(*file);
        if (!file.commit()) {
            zoWarning(lcRaw).noquote().nospace() << "CRawModuleProfile::Store() -> " << path << " not written";
            zoWarning(lcRaw).noquote().nospace() << "CRawModuleProfile::Store() -> " << file.errorString();
            return fail(file.errorString());
        }
    }
    return true;
}

void CRawModuleProfile::Clr()
{
    m_strFilename.clear();
    m_Data.Clr();
}

QString CRawModuleProfile::sCreateId(const QString& name)
{
    QString id = name;
    return id.replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString CRawModuleProfile::sDirBaseName()
{
    QString folder = BundleInfo::SiblingFolder();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString CRawModuleProfile::sDirName() { return sDirBaseName() + QLatin1Char('/') + QLatin1String(pcPROFILE_DIR_NAME); }

QString CRawModuleProfile::sUserDirName()
{
    return sDirBaseName() + QLatin1Char('/') + QLatin1String(pcUSER_PROFILE_DIR_NAME);
}

QString CRawModuleProfile::sCreateUserFullFilename(int number)
{
    return QString::fromLatin1(pcUSER_PROFILE_BASE_NAME).arg(number) + QLatin1String(pcPROFILE_EXTENSION);
}
