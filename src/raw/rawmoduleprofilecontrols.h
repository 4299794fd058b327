// The profile side of the RAW adjustment panel: the hash that binds a
// profile file's header to the file's own name, so that a renamed or copied
// file is not taken for the profile it was made from.
#pragma once

#include <QString>

class CRawModuleProfileControls
{
public:
    // Mixed into every hash; profiles written with another salt fail validation.
    static constexpr const char* pcFILENAME_SALT = "zoRawPrf";

    // 32 lower-case hexadecimal digits: MD5 of the UTF-8 file name followed by the salt.
    static QString HashFilename(const QString& fileName);
};
