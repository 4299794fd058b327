// Small pieces shared by the code that reads and writes TIFF files itself:
// a TIFF library handle that closes with its scope, and the little-endian
// values of a TIFF file's directories.
#pragma once

#include <QByteArray>

#include <tiffio.h>

#include <cstdint>

// A TIFF handle with its open options, both freed with it. `open` makes the
// handle from the options (TIFFOpenExt, TIFFClientOpenExt, ...).
class CTiffHandle
{
public:
    template <typename Open>
    CTiffHandle(TIFFErrorHandlerExtR error, void* errorData, TIFFErrorHandlerExtR warning, void* warningData, Open open)
    {
        m_pOptions = TIFFOpenOptionsAlloc();
        if (!m_pOptions)
            return;
        TIFFOpenOptionsSetErrorHandlerExtR(m_pOptions, error, errorData);
        TIFFOpenOptionsSetWarningHandlerExtR(m_pOptions, warning, warningData);
        m_pTif = open(m_pOptions);
    }
    ~CTiffHandle()
    {
        if (m_pTif)
            TIFFClose(m_pTif);
        if (m_pOptions)
            TIFFOpenOptionsFree(m_pOptions);
    }
    CTiffHandle(const CTiffHandle&) = delete;
    CTiffHandle& operator=(const CTiffHandle&) = delete;

    TIFF* get() const { return m_pTif; }

private:
    TIFF* m_pTif = nullptr;
    TIFFOpenOptions* m_pOptions = nullptr;
};

namespace tiffbytes
{
inline void put16(QByteArray& b, uint16_t v) { b.append(char(v & 0xFF)).append(char(v >> 8)); }
inline void put32(QByteArray& b, uint32_t v)
{
    put16(b, uint16_t(v & 0xFFFF));
    put16(b, uint16_t(v >> 16));
}
inline uint16_t get16(const char* p) { return uint16_t(uint8_t(p[0]) | (uint8_t(p[1]) << 8)); }
inline uint32_t get32(const char* p) { return uint32_t(get16(p)) | (uint32_t(get16(p + 2)) << 16); }
} // namespace tiffbytes
