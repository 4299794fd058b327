// The preset record, its names and icon code, the region-shape helpers and the
// result buffers shared by all presets.
#include "postprocessing.h"

#include "exposure.h"
#include "options.h"

#include "VX_params.h"
#include "analysis/VX_statistics.h"
#include "image/VX_zoom.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

// Covers what a preset needs besides the run itself, and the two static pixel buffers the results
// sit in. InitBuffer picks the full-size or the preview buffer, allocates it when the fitted size
// changes and fills it from the source picture. CreatePixmap and CreateHistogram then read it, so
// they return a null pixmap until an InitBuffer call has succeeded. Each buffer goes with its own
// QSize, and the two must change together. The parameter helpers work on plain float arrays, whose
// meaning depends on the kind of the set.
static void registerPictures() { Q_INIT_RESOURCE(images); }

// A size counts only while its pointer is set, because DeleteBuffer clears the pointers and leaves
// the sizes. There is no lock here, so callers must not free or resize a buffer while another
// thread uses it.
unsigned short* CPostProcessing::_s_pusBuffer = nullptr;
unsigned short* CPostProcessing::_s_pusPreviewBuffer = nullptr;
QSize CPostProcessing::_s_Size(0, 0);
QSize CPostProcessing::_s_PreviewSize(0, 0);

// HoldToRange loops up to this count, so it must not exceed kValues. An unknown kind gives 0 and
// its values stay untouched.
int SParameter::ValueCount(int kind)
{
    switch (kind) {
    case eSLIDER:
        return 1;
    case ePOS:
        return 2;
    case eSPLINE:
        return 12;
    case eCOLOR:
        return 5;
    case eLINE:
        return 4;
    case eCOMBO:
        return 2;
    case eGEO:
        return kValues;
    default:
        return 0;
    }
}

void SParameter::HoldToRange(int kind, float* values)
{
    // NaN needs its own test because std::clamp would hand it back unchanged. Infinities end at
    // the nearer limit, so a slider of +infinity or 50 becomes 1.
    const auto hold = [values](int i, float low, float high) {
        values[i] = std::isnan(values[i]) ? 0.0f : std::clamp(values[i], low, high);
    };
    switch (kind) {
    case eSLIDER:
    case eSPLINE:
    case eCOLOR:
        for (int i = 0; i < ValueCount(kind); ++i)
            hold(i, 0.0f, 1.0f);
        break;
    // Value 0 is the blend mode, value 1 the opacity in percent: a stored pair of 60 and 150
    // becomes 47 and 100.
    case eCOMBO:
        hold(0, 0.0f, float(kHighestBlendMode));
        hold(1, 0.0f, 100.0f);
        break;
    default: // positions, lines and region shapes: no number is a number
        for (int i = 0; i < ValueCount(kind); ++i)
            if (!std::isfinite(values[i]))
                values[i] = 0.0f;
        break;
    }
}

CPostProcessingNotifier* CPostProcessingNotifier::Instance()
{
    // Built once, on whichever thread asks first, and never deleted, so receivers can stay
    // connected until the program ends. moveToThread works here because the new object still
    // belongs to the calling thread. The application object should exist by then; otherwise the
    // notifier stays on the thread that created it.
    static CPostProcessingNotifier* s_instance = [] {
        auto* n = new CPostProcessingNotifier;
        // Receivers are windows: emissions from a run on another thread must queue to the GUI thread.
        if (QCoreApplication* app = QCoreApplication::instance())
            n->moveToThread(app->thread());
        return n;
    }();
    return s_instance;
}

CPostProcessing::CPostProcessing() = default;

CPostProcessing::~CPostProcessing() = default;

void CPostProcessing::SetStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool show, int i0,
                                       int i1, int i2, int i3)
{
    m_iStructureType = type;
    const float values[5] = {v0, v1, v2, v3, v4};
    std::memcpy(m_fStructureValues, values, sizeof(values));
    m_bShowStructure = show;
    const int32_t ints[4] = {i0, i1, i2, i3};
    std::memcpy(m_iStructureInts, ints, sizeof(ints));
}

QString CPostProcessing::GetDisplayName() const
{
    // The stored names are the German ones, so this locale needs no lookup.
    if (COptions::getInstance()->GetLocale() == QLatin1String("de_DE"))
        return m_strDisplayName;
    // A user preset also goes through the catalogue: one exported from a
    // built-in preset and imported again still carries the built-in name and
    // reads as it does; a name of the user's own has no entry and stays as typed.
    return QCoreApplication::translate("PPPreset", m_strDisplayName.toUtf8().constData());
}

namespace
{
// The category of the user's own presets (saved, imported or combined ones).
// No built-in preset carries it, so the texts gathered from the bundle's
// presets lack it; its entry names it as the presets dock's "Benutzer" does.
[[maybe_unused]] constexpr const char* kUserCategory = QT_TRANSLATE_NOOP("PPPresetCategory", "user");
} // namespace

QString CPostProcessing::GetDisplayNameWithCategory() const
{
    if (m_strCategory.isEmpty())
        return GetDisplayName();
    // Unlike the name, the category goes through the catalogue in every locale, German included.
    return QCoreApplication::translate("PPPresetCategory", m_strCategory.toUtf8().constData()) + QStringLiteral(" ") +
           GetDisplayName();
}

QString CPostProcessing::GetGroupNameByIndex(int i)
{
    // The limit of 15 keeps the suffix to one hexadecimal digit; 10 gives "Parameter_a".
    if (i < 0 || i > 15)
        return QString();
    return QStringLiteral("Parameter_") + QString::number(i, 16);
}

int CPostProcessing::GetLayerIconIndex(int row) const
{
    constexpr int kNone = 0xFFFF;
    if (row < 0 || size_t(row) >= m_vecOperators.size())
        return kNone;
    const SOperator& op = m_vecOperators[size_t(row)];
    int code = kNone;
    // Sets are read in order, and a combo set replaces the code found so far. Blend mode 0 gives
    // 0, modes 37 to 39 give 2 to 4, and other modes give 1.
    for (const SParameter& set : op.vecParameters) {
        if (set.eType == SParameter::eCOMBO) {
            switch (int(set.pfValues[0])) {
            case 0:
                code = 0;
                break;
            case 37:
                code = 2;
                break;
            case 38:
                code = 3;
                break;
            case 39:
                code = 4;
                break;
            default:
                code = 1;
                break;
            }
        } else if (set.eType == SParameter::eGEO) {
            // Each shape takes eight values, the first being its kind, and kind 0 means no shape.
            // One shape in use is enough. The bit shows only after a combo set: mode 37 followed
            // by a shape gives 0x82, while 0xFFFF already contains the bit and stays as it is.
            for (int s = 0; s < VX_MAX_GEOMETRYSETS; ++s)
                if (set.pfValues[s * 8] != 0.0f) {
                    code |= 0x80;
                    break;
                }
        }
    }
    return code;
}

void CPostProcessing::SetGeometryToParams(VX_Params* params, int row, float kind, float radiusX, float radiusY,
                                          float sharpness, float exponent, float intensity, float centreX,
                                          float centreY)
{
    if (!params || row < 0 || row >= VX_MAX_PARAMETER)
        return;
    // Only the first eight values of the row are written; further shapes in the same row keep
    // theirs.
    float* shape = params->p[row];
    shape[0] = kind;
    shape[1] = radiusX;
    shape[2] = radiusY;
    shape[3] = sharpness;
    shape[4] = exponent;
    shape[5] = intensity;
    shape[6] = centreX;
    shape[7] = centreY;
}

void CPostProcessing::SetGeometryModeToParams(VX_Params* params, int row, int mode, float size)
{
    if (!params || row < 0 || row >= VX_MAX_PARAMETER)
        return;
    // The whole row is cleared first, so leftovers of other shapes vanish and a mode outside 1..7
    // leaves no shape at all.
    std::memset(params->p[row], 0, sizeof(params->p[row]));
    const float s = size;
    // Modes 1 to 3 are centred shapes with equal radii and a rising exponent; mode 1 with size 0.5
    // gets radii of 0.19. In modes 4 to 7 the size scales one radius only and the other stays at
    // 0.75, with modes 4 and 5 centred on the picture's sides.
    switch (mode) {
    case 1:
        SetGeometryToParams(params, row, 1, 0.38f * s, 0.38f * s, 1, 0, 1, 0.5f, 0.5f);
        break;
    case 2:
        SetGeometryToParams(params, row, 1, 0.3f * s, 0.3f * s, 1, 0.5f, 1, 0.5f, 0.5f);
        break;
    case 3:
        SetGeometryToParams(params, row, 1, 0.25f * s, 0.25f * s, 1, 1, 1, 0.5f, 0.5f);
        break;
    case 4:
        SetGeometryToParams(params, row, 1, 0.5f * s, 0.75f, 1, 1, 1, 0, 0.5f);
        break;
    case 5:
        SetGeometryToParams(params, row, 1, 0.5f * s, 0.75f, 1, 1, 1, 1, 0.5f);
        break;
    case 6:
        SetGeometryToParams(params, row, 1, 0.75f, 0.25f * s, 1, 1, 1, 0.5f, 0.5f);
        break;
    case 7:
        SetGeometryToParams(params, row, 1, 0.25f * s, 0.75f, 1, 1, 1, 0.5f, 0.5f);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- result buffers

void CPostProcessing::DeleteBuffer()
{
    // The pointers are set to null so that the next InitBuffer allocates again even for an
    // unchanged size. Pointers taken from GetBuffer earlier are invalid after this.
    std::free(_s_pusBuffer);
    _s_pusBuffer = nullptr;
    std::free(_s_pusPreviewBuffer);
    _s_pusPreviewBuffer = nullptr;
}

namespace
{

std::function<void()> s_OutOfMemoryHandler;

} // namespace

void CPostProcessing::SetOutOfMemoryHandler(std::function<void()> handler)
{
    s_OutOfMemoryHandler = std::move(handler);
}

bool CPostProcessing::HasOutOfMemoryHandler() { return bool(s_OutOfMemoryHandler); }

// Returns a copy, which stays callable after another handler is installed.
std::function<void()> CPostProcessing::GetOutOfMemoryHandler() { return s_OutOfMemoryHandler; }

void CPostProcessing::InitBuffer(unsigned short* source, const QSize& sourceSize, const QSize& targetSize,
                                 bool bPreview)
{
    if (!source || sourceSize.width() <= 0 || sourceSize.height() <= 0)
        return;
    int w = targetSize.width(), h = targetSize.height();
    IExposure::GetScaledSize(w, h, unsigned(sourceSize.width()), unsigned(sourceSize.height()));
    if (w <= 0 || h <= 0)
        return;

    // References, so that the allocation and the new size land in the chosen static pair.
    unsigned short*& buffer = bPreview ? _s_pusPreviewBuffer : _s_pusBuffer;
    QSize& stored = bPreview ? _s_PreviewSize : _s_Size;
    // A buffer of the right size is reused. Otherwise the old one is freed first, which keeps the
    // two from taking memory together; its content is not needed, since the fill follows.
    if (!buffer || stored != QSize(w, h)) {
        std::free(buffer);
        // Three 16-bit channels make 6 bytes a pixel. The product is formed in size_t because
        // 30000 x 20000 pixels need 3.6 billion bytes, more than an int holds.
        buffer = static_cast<unsigned short*>(std::malloc(size_t(w) * size_t(h) * 6));
        if (!buffer) {
            // Pointer and size are both empty before the handler runs, so it finds a consistent
            // state and a later call tries the allocation again.
            stored = QSize();
            std::fputs("CPostProcessing::InitBuffer() -> out of memory\n", stderr);
            IExposure::SendOutOfMemMessage();
            if (s_OutOfMemoryHandler)
                s_OutOfMemoryHandler();
            return;
        }
    }
    FillBuffer(source, sourceSize, buffer, QSize(w, h));
    stored = QSize(w, h);
}

void CPostProcessing::FillBuffer(const unsigned short* source, const QSize& sourceSize, unsigned short* buffer,
                                 const QSize& size)
{
    // The caller's buffer must hold width x height x 3 values of `size`; a missing or empty
    // picture leaves it unchanged.
    if (!source || !buffer || sourceSize.isEmpty() || size.isEmpty())
        return;
    VX_MT_zoomPreviewPicture(source, buffer, float(size.width()), float(size.height()), float(size.width()),
                             float(sourceSize.width()), float(sourceSize.height()), 0.0f, 0.0f,
                             float(sourceSize.width()), float(sourceSize.height()));
}

QPixmap CPostProcessing::CreatePixmap(bool bBorderColor, bool bPreview)
{
    unsigned short* buffer = bPreview ? _s_pusPreviewBuffer : _s_pusBuffer;
    const QSize size = bPreview ? _s_PreviewSize : _s_Size;
    if (!buffer || size.isEmpty())
        return QPixmap();
    // The border colour is measured on the 8-bit picture as it is drawn.
    const QPixmap pixmap = IExposure::CreatePixmap(buffer, unsigned(size.width()), unsigned(size.height()),
                                                   unsigned(size.width()), unsigned(size.height()), bBorderColor);
    // The background colour is shared, so without a measurement it goes back to a fixed grey
    // instead of keeping the colour of an earlier picture.
    if (!bBorderColor)
        IExposure::sm_pbBackgroundColor[0] = IExposure::sm_pbBackgroundColor[1] = IExposure::sm_pbBackgroundColor[2] =
            46;
    return pixmap;
}

QPixmap CPostProcessing::CreateHistogram(int width, int height, bool luminance, bool red, bool green, bool blue,
                                         bool cumulative)
{
    // Always measures the full-size result; the preview buffer has no part in it.
    if (!_s_pusBuffer || _s_Size.isEmpty() || width <= 0 || height <= 0)
        return QPixmap();
    return IExposure::CreateHistogram(_s_pusBuffer, unsigned(_s_Size.width()), unsigned(_s_Size.height()),
                                      unsigned(width), unsigned(height), luminance, red, green, blue, cumulative);
}

void CPostProcessing::AddCancelRequestToBuffer(unsigned short* buffer, int width, int height)
{
    if (!buffer || width <= 0 || height <= 0)
        return;
    auto pixel = [&](int x, int y) { return buffer + (size_t(y) * size_t(width) + size_t(x)) * 3; };

    static std::once_flag s_registered;
    // The resource must be registered before the image is loaded, and call_once holds even when
    // runs on two threads end together.
    std::call_once(s_registered, registerPictures);
    // RGB32 lets each line be read as QRgb below. If the image cannot be loaded, only the text is
    // drawn.
    const QImage stop = QImage(QStringLiteral(":/images/Stop-256.png")).convertToFormat(QImage::Format_RGB32);
    if (!stop.isNull()) {
        const int left = (width - stop.width()) / 2;
        // The sign's centre lies 64 rows above the middle. In a picture 1000 rows high, a sign of
        // 256 rows starts at row 308. Either start can be negative in a small picture, hence the
        // bounds tests in the loops.
        const int top = height / 2 - 64 - stop.height() / 2;
        for (int y = 0; y < stop.height(); ++y) {
            const int by = top + y;
            if (by < 0 || by >= height)
                continue;
            const QRgb* line = reinterpret_cast<const QRgb*>(stop.constScanLine(y));
            for (int x = 0; x < stop.width(); ++x) {
                const int bx = left + x;
                const QRgb c = line[x];
                // Black counts as transparent, so the picture shows through around the sign.
                if (bx < 0 || bx >= width || (c & 0xFFFFFF) == 0)
                    continue;
                unsigned short* p = pixel(bx, by);
                const int rgb[3] = {qRed(c), qGreen(c), qBlue(c)};
                // Times 256 brings the 8-bit colour to 16 bits, then both are averaged: 255 over
                // 20000 gives 42640. The largest result, 65407, still fits.
                for (int ch = 0; ch < 3; ++ch)
                    p[ch] = (unsigned short)((rgb[ch] * 256 + p[ch]) / 2);
            }
        }
    }

    QImage text(width, 100, QImage::Format_RGB32);
    text.fill(QColor(0, 0, 0));
    {
        // The inner block ends the painter before the pixels of the strip are read.
        QPainter painter(&text);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setFont(QFont(QStringLiteral("Arial"), 28));
        painter.setPen(Qt::white);
        painter.drawText(text.rect(), Qt::AlignCenter,
                         QCoreApplication::translate("postprocessing", "Berechnung abgebrochen"));
    }
    // The strip is 100 rows high, so its centre lies 64 rows below the middle, mirroring the sign
    // above.
    const int top = height / 2 + 14;
    for (int y = 0; y < text.height(); ++y) {
        const int by = top + y;
        if (by < 0 || by >= height)
            continue;
        const QRgb* line = reinterpret_cast<const QRgb*>(text.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb c = line[x];
            if ((c & 0xFFFFFF) == 0)
                continue;
            unsigned short* p = pixel(x, by);
            const int e[3] = {qRed(c), qGreen(c), qBlue(c)};
            // The text's grey value is both weight and colour, so its smoothed edges fade into the
            // picture. Grey 128 over 20000 gives 10000 + 16384 = 26384, and full white gives
            // nearly 65280 whatever lies below. The weights add up to 256, so the result stays
            // within 16 bits.
            for (int ch = 0; ch < 3; ++ch)
                p[ch] = (unsigned short)(((256 - e[ch]) * int(p[ch]) + e[ch] * e[ch] * 256) / 256);
        }
    }
}
