// Pictures and file checks shared by the image-file tests.
#pragma once

#include "../faults/filesizelimit.h"
#include "hdrmainwindow.h"

#include <FreeImage.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <vector>

namespace ImageFileTest
{
// Writes beyond `bytes` fail for this process while it lives, as on a full disk.
using FullDisk = CFileSizeLimit;

// A main window whose user folder lies in a temporary home, for one test class.
class WindowInTemporaryHome
{
public:
    void Start()
    {
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_window = std::make_unique<HDRMainWindow>();
    }
    void Stop()
    {
        m_window.reset();
        qputenv("HOME", m_oldHome);
    }
    HDRMainWindow* operator->() const { return m_window.get(); }
    HDRMainWindow* Window() const { return m_window.get(); }
    const QTemporaryDir& Home() const { return m_home; }

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    std::unique_ptr<HDRMainWindow> m_window;
};

// A smooth RGB48 picture whose low bytes still vary from pixel to pixel.
inline std::vector<uint16_t> Gradient(int w, int h)
{
    std::vector<uint16_t> rgb(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                rgb[(size_t(y) * w + x) * 3 + c] = uint16_t((x * 900 + y * 41 + c * 3001) % 65536);
    return rgb;
}

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

inline FIBITMAP* Load(const QString& path, int flags = 0)
{
    const QByteArray name = QFile::encodeName(path);
    FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(name.constData(), 0);
    if (fif == FIF_UNKNOWN)
        fif = FreeImage_GetFIFFromFilename(name.constData());
    return fif == FIF_UNKNOWN ? nullptr : FreeImage_Load(fif, name.constData(), flags);
}

// The samples of a bitmap, top row first: 8-bit samples as they are, 16-bit
// as they are, floats in `floats` instead.
inline std::vector<uint16_t> Samples(FIBITMAP* dib, std::vector<float>* floats = nullptr)
{
    const int w = int(FreeImage_GetWidth(dib)), h = int(FreeImage_GetHeight(dib));
    std::vector<uint16_t> out;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(dib);
    if (type == FIT_RGBF || type == FIT_RGBAF) {
        FIBITMAP* rgbf = FreeImage_ConvertToRGBF(dib);
        for (int y = 0; y < h && floats; ++y) {
            const auto* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(rgbf, h - 1 - y));
            floats->insert(floats->end(), line, line + size_t(w) * 3);
        }
        FreeImage_Unload(rgbf);
        return out;
    }
    if (type == FIT_RGB16) {
        for (int y = 0; y < h; ++y) {
            const auto* line = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(dib, h - 1 - y));
            out.insert(out.end(), line, line + size_t(w) * 3);
        }
        return out;
    }
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(dib);
    for (int y = 0; y < h; ++y) {
        const BYTE* line = FreeImage_GetScanLine(rgb, h - 1 - y);
        for (int x = 0; x < w; ++x, line += 3) {
            out.push_back(line[FI_RGBA_RED]);
            out.push_back(line[FI_RGBA_GREEN]);
            out.push_back(line[FI_RGBA_BLUE]);
        }
    }
    FreeImage_Unload(rgb);
    return out;
}
} // namespace ImageFileTest
