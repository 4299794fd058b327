// One stored RAW adjustment profile: a ".prf" INI file in "Camera Profiles"
// (type 0, named after the camera) or "User Camera Profiles" (type 1,
// "UserProfile<n>.prf") of the family folder "Orvella Series" in the home.
// GUI thread only.
#pragma once

#include "rawmoduledata.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

class CRawModuleProfile
{
public:
    static constexpr const char* pcPROFILE_DIR_NAME = "Camera Profiles";
    static constexpr const char* pcUSER_PROFILE_DIR_NAME = "User Camera Profiles";
    static constexpr const char* pcUSER_PROFILE_BASE_NAME = "UserProfile%1";
    static constexpr const char* pcPROFILE_EXTENSION = ".prf";

    // The identity of a profile: made from the file name, not from the shown
    // name, so that renaming keeps it; the type keeps camera and user
    // profiles of the same id apart. Carried as combo-box item data.
    struct SDesc {
        QString strId;
        int iType = 0;

        bool IsSet() const { return !strId.isEmpty(); }
        bool operator==(const SDesc& other) const { return strId == other.strId && iType == other.iType; }
        bool operator!=(const SDesc& other) const { return !(*this == other); }
        operator QVariant() const;
    };

    CRawModuleProfile() = default;

    bool IsSet() const { return !m_strFilename.isEmpty(); }
    QString GetName() const { return m_Data.strName; }
    void SetName(const QString& name) { m_Data.strName = name; }

    // Takes a file name with or without the extension.
    void SetFilename(const QString& name);
    const QString& GetFilename() const { return m_strFilename; }
    QString GetFullFilename() const { return m_strFilename + QLatin1String(pcPROFILE_EXTENSION); }
    QString GetDirName() const;
    QString GetFullPath() const { return GetDirName() + QLatin1Char('/') + GetFullFilename(); }
    QString GetId() const { return sCreateId(m_strFilename); }
    SDesc GetDesc() const { return SDesc{GetId(), m_Data.iType}; }

    // Writes the record into the profile's file, under a temporary name that
    // replaces the file only when complete; an existing file keeps the keys
    // not written again. True when the file is on disk; false without a file
    // name, for a name that would leave the folder, or when writing failed:
    // `failed` (if given) then names the file and the reason, as a message does.
    bool Store(QString* failed = nullptr) const;

    void Clr();

    // The headers only (versions, name, hash, type).
    bool operator==(const CRawModuleProfile& other) const { return m_Data == other.m_Data; }
    bool operator!=(const CRawModuleProfile& other) const { return !(*this == other); }

    static QString sCreateId(const QString& name);
    static QString sDirBaseName();
    static QString sDirName();
    static QString sUserDirName();
    static QString sCreateUserFullFilename(int number);

    SRawModuleData& Data() { return m_Data; }
    const SRawModuleData& Data() const { return m_Data; }

private:
    QString m_strFilename;
    SRawModuleData m_Data;
};

Q_DECLARE_METATYPE(CRawModuleProfile::SDesc)
