// The pictures of the series model: IExposure (a full-size and a preview
// RGB48 picture plus the display buffer they all share), CExposure (one
// exposure of a series with its weight maps, flags and metadata) and
// CExposureBatch (the lean exposure of batch processing).
#pragma once

#include "exposureprepare.h"

#include <FreeImage.h>

#include <QPixmap>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>

class CExposure;
class HDRRAWDevelopmentWindow;
// The load-options window; null until it exists.
extern HDRRAWDevelopmentWindow* g_pRAWDevelopment;

class IExposure
{
public:
    IExposure();
    virtual ~IExposure();
    IExposure(const IExposure&) = delete;
    IExposure& operator=(const IExposure&) = delete;

    // Allocates the pictures for the current sizes (and the display buffer);
    // false after an out-of-memory report.
    virtual bool CreateBuffer();
    virtual void ClearBuffer();

    // Fits a requested display size (in/out) into a picture of w x h without
    // enlarging it; false when no size was requested.
    static bool GetScaledSize(int& width, int& height, unsigned int pictureWidth, unsigned int pictureHeight);
    // The same against the picture of the current preview mode.
    bool GetScaledSize(int& width, int& height);
    static void SendOutOfMemMessage();

    // Display pictures of RGB48 buffers. `measureBorder` stores the drawn
    // picture's border colour as the background colour.
    static QPixmap CreatePixmap(unsigned short* picture, unsigned int width, unsigned int height,
                                unsigned int targetWidth, unsigned int targetHeight, bool measureBorder = false);
    static QPixmap CreatePixmapWeighted(unsigned short* picture, unsigned int width, unsigned int height,
                                        unsigned int targetWidth, unsigned int targetHeight, float amount,
                                        CExposure* e1, CExposure* e2, CExposure* e3);
    static QPixmap CreateHistogram(unsigned short* picture, unsigned int width, unsigned int height,
                                   unsigned int targetWidth, unsigned int targetHeight, bool luminance, bool red,
                                   bool green, bool blue, bool cumulative);
    QPixmap CreatePixmap(int targetWidth, int targetHeight);
    // The picture drawn at its preview size.
    QPixmap CreatePreviewPixmap() { return CreatePixmap(m_iWidthPrev, m_iHeightPrev); }
    QPixmap CreatePixmapWeighted(int targetWidth, int targetHeight, float amount, CExposure* e1, CExposure* e2,
                                 CExposure* e3);
    QPixmap CreateHistogram(int targetWidth, int targetHeight, bool luminance, bool red, bool green, bool blue,
                            bool cumulative);

    int m_iWidth = -1;
    int m_iHeight = -1;
    unsigned short* m_pBuffer = nullptr;
    int m_iWidthPrev = -1;
    int m_iHeightPrev = -1;
    unsigned short* m_pBufferPrev = nullptr;

    // Live IExposure objects of every class.
    static unsigned int m_uiInstances;
    // Display buffer shared by all pictures, 4 bytes per pixel. Whoever draws
    // into it or replaces it holds sm_RGBAMutex and stays within sm_uiRGBABytes.
    static unsigned char* sm_pbRGBA;
    static size_t sm_uiRGBABytes;
    static std::mutex sm_RGBAMutex;
    // Grows the display buffer to at least `bytes` (caller holds sm_RGBAMutex); false when it cannot.
    static bool ReserveRGBA(size_t bytes);
    // Replaces the display buffer by one of exactly `bytes` (caller holds sm_RGBAMutex).
    static bool ReplaceRGBA(size_t bytes);
    // The colour the views show around a picture.
    static unsigned char sm_pbBackgroundColor[3];

protected:
    // Preview size of w x h for a budget in megapixels.
    static void PreviewSize(int w, int h, float megapixels, int& previewWidth, int& previewHeight);
    // Full and preview size of another picture.
    void TakeSizes(const IExposure& other);
    // Limits [left, right) x [top, bottom) to a width x height picture; false when nothing is left.
    static bool ClipRectangle(int& left, int& top, int& right, int& bottom, int width, int height);
    // w x h x bpp bytes; 0 for a size that is not positive or not representable.
    static size_t ByteCount(int w, int h, int bytesPerPixel);
    // Frees a buffer and allocates `bytes` anew (not cleared); false when it fails.
    template <typename T> static bool Reallocate(T*& buffer, size_t bytes)
    {
        std::free(buffer);
        buffer = bytes ? static_cast<T*>(std::malloc(bytes)) : nullptr;
        return buffer != nullptr;
    }
};

class CExposure : public IExposure
{
public:
    CExposure();
    ~CExposure() override;

    bool CreateBuffer() override;
    void ClearBuffer() override;

    // Decoding a picture file into the buffers.
    virtual bool Load(const QString& path, FIBITMAP* bitmap);
    virtual bool Prepare(FIBITMAP* bitmap, float previewLuminance);
    virtual bool ConvertToExposure(FIBITMAP*& bitmap, float previewLuminance);
    bool Reload();

    // Any 8-bit, 16-bit or float bitmap into w x h x 3 values, top row first.
    static void own_FreeImage_ConvertToRGB16(FIBITMAP* bitmap, unsigned short* dst, bool parallel);

    static QString ExtractFileName(const QString& path);
    void SetFilePath(const QString& path);

    // Metadata (EXIF and the other models of the image library).
    struct SExifRecord {
        const std::map<unsigned int, QString>* titles;
        const std::map<unsigned int, QString>* tables;
    };
    // Reads the file's metadata tables on first use.
    const SExifRecord* GetExif();
    void LoadExif();
    void ParseExif(FIBITMAP* bitmap);
    void ParseMetadata(FIBITMAP* bitmap, const char* title, FREE_IMAGE_MDMODEL model);
    void SetDateTime(FIBITMAP* bitmap);
    void SetISOSpeedRatings(int value) { m_iISOSpeedRatings = value; }
    void SetSourceDPIValue(int value) { m_iSourceDPIValue = value; }
    void SetDestDPIValue(int value) { m_iDestDPIValue = value; }
    void SetExposureTime(float value) { m_fExposureTime = value; }
    void SetExposureTimeString(QString value) { m_strExposureTime = value; }
    void SetFNumber(QString value) { m_strFNumber = value; }
    void SetCameraModel(QString value) { m_strCameraModel = value; }
    void SetCameraMaker(QString value) { m_strCameraMaker = value; }
    void SetFocalLength(QString value) { m_strFocalLength = value; }
    void SetDateTimeOriginalString(QString value) { m_strDateTimeOriginal = value; }
    void SetDateTimeString(QString value) { m_strDateTime = value; }
    void SetGPSData(QString latitudeRef, QString longitudeRef, QString latitude, QString longitude);
    // Latitude and longitude in decimal degrees.
    QString GetGPSNSvalue() const;
    QString GetGPSWEvalue() const;

    QPixmap CreatePixmapFromWeightmap(int targetWidth, int targetHeight);

    // New preview size and preview buffers; the preview picture is not filled.
    void RecalcPreview();

    // Geometry, in place; the automatic weight maps are not transformed.
    void Flip();
    void Mirror();
    void RotateLeft();
    void RotateRight();
    // Keeps [left, right) x [top, bottom) of the full-size picture. A rectangle
    // reaching outside the picture is clipped to it; an empty one changes nothing.
    void Resize(int left, int top, int right, int bottom, bool rebuildPreview);

    // Tone.
    void ReExpose(float exposureValue);
    void ReExposeRAWPrv(float targetLuminance);
    bool Synthetic(CExposure const* source, float exposureValue);
    // The same at the size a merge pass names, whatever the options' preview mode is.
    bool Synthetic(CExposure const* source, float exposureValue, bool preview);
    void BalanceLightShadow(float amount);
    void PrepareOptimizeLights();

    QString m_strFilePath;
    QString m_strFileName;
    std::map<unsigned int, QString> m_mapExifTitle;
    std::map<unsigned int, QString> m_mapExifHtml;
    bool m_bExifLoaded = false;
    SExifRecord m_ExifRecord{&m_mapExifTitle, &m_mapExifHtml};
    float m_fAvgLuminance = 0.0f;
    float m_fGlobalWeight = 0.5f;
    int64_t m_iCaptureTime = -1;
    int m_iISOSpeedRatings = -1;
    int m_iSourceDPIValue = 0;
    int m_iDestDPIValue = 0;
    QString m_strCameraMaker;
    QString m_strCameraModel;
    QString m_strFNumber;
    float m_fExposureTime = 0.0f;
    QString m_strExposureTime;
    QString m_strGPSLatitudeRef;
    QString m_strGPSLongitudeRef;
    QString m_strGPSLatitude;
    QString m_strGPSLongitude;
    QString m_strDateTime;
    QString m_strDateTimeOriginal;
    QString m_strFocalLength;
    unsigned short* m_pWeightmap = nullptr;
    short* m_pManualWeightmap = nullptr;
    unsigned short* m_pWeightmapPrev = nullptr;
    short* m_pManualWeightmapPrev = nullptr;
    bool m_bManualWeightmapsCleared = false;
    bool m_bMaster = false;
    bool m_bDark = false;
    bool m_bFlat = false;
    bool m_bActive = true;
    bool m_bSynthetic = false;
    float m_fExposureValue = 0.5f;
    bool m_bSyntheticPrevMode = false;

    // The load options this picture was loaded with (a copy of its series'),
    // read while it is prepared and when it is loaded again.
    SExposureLoadOptions m_LoadOptions = sm_LoadOptions;
    // The prepare options of a load beside the windows (the batch run's copy,
    // taken on the GUI thread); none: the windows' current ones.
    std::optional<SExposurePrepareOptions> m_PrepareOptions;
    const SExposurePrepareOptions& PrepareOptions() const
    {
        return m_PrepareOptions ? *m_PrepareOptions : sm_PrepareOptions;
    }

    // The load options of pictures and series made without any given (the
    // model on its own and its tests). The program never writes them: the
    // load-options window owns its values and every load takes a copy.
    static SExposureLoadOptions sm_LoadOptions;
    static SExposurePrepareOptions sm_PrepareOptions;
    // Takes the values the conversion needs from engine and options on the GUI
    // thread, for conversions that later run on loader threads.
    static void CaptureConvertSettings();

    // Puts the exposure's worker-job entry points into the job scheduler's table.
    static void RegisterJobHooks();

protected:
    // Allocates a manual map unless one of at least `bytes` is held; a new one is zeroed.
    static bool ReserveManualMap(short*& map, size_t& held, size_t bytes);

    // Bytes held by the manual maps, which outlive buffer re-creation.
    size_t m_uiManualBytes = 0;
    size_t m_uiManualBytesPrev = 0;

private:
    enum class EGeometry { Flip, Mirror, RotateLeft, RotateRight };
    void Transform(EGeometry operation);
};

class CExposureBatch : public CExposure
{
public:
    CExposureBatch() = default;

    // A picture narrower or lower than this is left out of a batch.
    static constexpr unsigned MinSide = 500;

    bool CreateBuffer() override;
    void ClearBuffer() override;
    bool Load(const QString& path, FIBITMAP* bitmap) override;
    bool Prepare(FIBITMAP* bitmap, float previewLuminance) override;
    bool ConvertToExposure(FIBITMAP*& bitmap, float previewLuminance) override;
};
