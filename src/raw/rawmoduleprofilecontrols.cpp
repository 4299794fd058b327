#include "rawmoduleprofilecontrols.h"

#include <QCryptographicHash>

#include <string_view>

static_assert(std::string_view(CRawModuleProfileControls::pcFILENAME_SALT).size() == 8);

QString CRawModuleProfileControls::HashFilename(const QString& fileName)
{
    const QByteArray text = (fileName + QLatin1String(pcFILENAME_SALT)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}
