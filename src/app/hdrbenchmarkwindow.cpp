/*
 * Runs five picture operators in a dialog, 5 seconds apiece, and turns the frame times into
 * speeds, points and a star rating. Showing the window resets the run and starts a 1 ms timer on
 * calcView, which cuts a crop out of a wide picture, runs the operator due at that time on it,
 * displays the result and adds the frame to that category's sums. SetText builds the result page
 * from those sums, while the label's speedometer follows the last frame time. After 25 seconds an
 * idle animation goes on until done() deletes the timer.
 */
#include "hdrbenchmarkwindow.h"
#include "GUI_ToolTip.h"
#include "enginemodes.h"

#include "GUI_ComboBox.h"
#include "VX_math.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "hdrmainwindow.h"
#include "hdrpixmapcreator.h"
#include "openclmanager.h"
#include "views/VX_views.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

// The pictures are linked into a static library, so they register on first use.
static void registerBenchmarkPictures() { Q_INIT_RESOURCE(benchmark); }

namespace
{
constexpr int kSize = 512;              // the work picture is kSize x kSize
constexpr float kSourceWidth = 2560.0f; // five panels side by side
// Category k, counted from 0, covers k * 5000 to (k + 1) * 5000 ms, so the five end at kRunLength;
// the two constants have to be changed together.
constexpr double kCategoryLength = 5000.0;
constexpr double kRunLength = 25000.0;
// The page is still rebuilt for 250 ms past the run, so that a frame begun after 25000 ms can
// write the result.
constexpr double kPageRebuildEnd = 25250.0;

std::function<double()>& benchClock()
{
    // An empty function stands for the engine's clock. The static is shared by all windows, so a
    // clock stays in force until it is replaced.
    static std::function<double()> c;
    return c;
}

std::function<void(const QString&)>& reportHook()
{
    static std::function<void(const QString&)> h;
    return h;
}

double now() { return benchClock() ? benchClock()() : VX_UI_GetActualTime(); }

// The start must come from now() with the same clock installed; times of two clocks cannot be
// subtracted.
double since(double start) { return benchClock() ? benchClock()() - start : VX_UI_CalcTimeDifference(start); }

// The category (1..5) whose window holds t strictly, 6 after the run, 0 on a bound.
int phaseOf(double t)
{
    // Both bounds are excluded: 7300 gives 2, while exactly 5000 or 25000 gives 0, and such a
    // frame runs no operator and is not counted.
    for (int k = 0; k < 5; ++k)
        if (t > k * kCategoryLength && t < (k + 1) * kCategoryLength)
            return k + 1;
    return t > kRunLength ? 6 : 0;
}

QString trIn(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

// Leaves the tag open; the caller has to append the closing one.
QString fontTag(int size) { return QStringLiteral("<font size=\"%1\">").arg(size); }

QString tipText(const char* key) { return GUI::RichToolTip(HDRBenchmarkWindow::tr(key)); }

// An intensity curve of six points: x = 0, 0.2, ..., 1.0 at the even places.
void curveX(float* row)
{
    // Writes the even places; the caller fills the odd ones with the y values. A curve takes 12
    // floats of a row.
    for (int i = 0; i < 6; ++i)
        row[2 * i] = 0.2f * float(i);
}

void flatCurve(float* row)
{
    curveX(row);
    for (int i = 0; i < 6; ++i)
        row[2 * i + 1] = 1.0f;
}
} // namespace

// ---------------------------------------------------------------- speedometer

benchmarkQLabel::benchmarkQLabel(QWidget* parent) : QLabel(parent)
{
    // The static flag registers the pictures once however many labels are made, and before the
    // first one is loaded.
    static std::once_flag registered;
    std::call_once(registered, registerBenchmarkPictures);
    m_Tacho = QImage(QStringLiteral(":/images/Tacho.png"));
}

float benchmarkQLabel::AngleTarget(float frameTime)
{
    // A frame measured as 0 (or a clock running backwards) would give an
    // infinite rate and no needle at all.
    const float time = frameTime > 0.0f ? frameTime : 0.001f;
    // Adding 1 keeps the argument from falling towards 0 for long frames: 1000 ms gives 2, 10 ms
    // gives 101.
    return 10.0f * VX_logb(1000.0f / time + 1.0f, 1.35f) - 120.0f;
}

QColor benchmarkQLabel::NeedleColor(float angle)
{
    static const float stops[3][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}};
    // Maps -120..120 degrees to 0..2 on the scale of three stops: 60 degrees gives 1.5, halfway
    // between yellow and green, hence (127, 255, 0).
    const float h = (angle + 120.0f) / 240.0f * 2.0f;
    float c[3];
    // Written as a negation so that a NaN angle lands here too and is drawn red, like one below
    // -120.
    if (!(h >= 0.0f)) {
        for (int i = 0; i < 3; ++i)
            c[i] = stops[0][i];
    } else if (h > 1.9999f) {
        // At 2 and above n + 1 would lie past the table, so the mix is held just short of the last
        // stop.
        for (int i = 0; i < 3; ++i)
            c[i] = stops[1][i] * 0.0001f + stops[2][i] * 0.9999f;
    } else {
        const int n = int(h);
        const float f = h - float(n);
        for (int i = 0; i < 3; ++i)
            c[i] = stops[n][i] * (1.0f - f) + stops[n + 1][i] * f;
    }
    return QColor(int(c[0]), int(c[1]), int(c[2]), 255);
}

void benchmarkQLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap picture = pixmap();
    if (!picture.isNull()) {
        // The frame replaces what the widget holds instead of being blended with it, and is
        // stretched to the label.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(rect(), picture);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawImage(QPoint(4, 4), m_Tacho);

    m_fAngleTarget = AngleTarget(m_fFrameTime);
    // A paint closes 7.5 % of the gap, so the needle glides: from -120 towards 0 the first paint
    // moves it 9 degrees, to -111. Its pace depends on the number of repaints.
    m_fAngle += (m_fAngleTarget - m_fAngle) * 0.075f;

    painter.setPen(QPen(QColor(16, 16, 16, 255), 1, Qt::SolidLine));
    painter.setBrush(QBrush(NeedleColor(m_fAngle), Qt::SolidPattern));
    // Moves the origin to the dial's middle, 4 being the offset the dial was drawn at. This has to
    // precede the rotation, so that the needle turns about that point.
    painter.translate(m_Tacho.width() / 2 + 4, m_Tacho.height() / 2 + 4);
    painter.rotate(m_fAngle);
    // At angle 0 the tip at (0, -26) points straight up, since y grows downwards; positive angles
    // turn it clockwise.
    const QPointF needle[4] = {{0, -26}, {-5, 10}, {0, 5}, {5, 10}};
    painter.drawPolygon(needle, 4, Qt::OddEvenFill);
}

// ---------------------------------------------------------------- window

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Benchmark Window Title"));
    m_dStartTime = now();

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    ContentRow()->addLayout(column, 0);

    auto* sizeRow = new QHBoxLayout();
    m_pTextSizeComboBox = new GUI::CComboBox(this, false);
    m_pTextSizeComboBox->setFixedSize(450, 24);
    m_pTextSizeComboBox->setToolTip(tipText("tooltip BenchnarkWindow TextSize Combobox"));
    for (const char* entry : {QT_TR_NOOP("textgröße: klein"), QT_TR_NOOP("textgröße: normal"),
                              QT_TR_NOOP("textgröße: groß"), QT_TR_NOOP("textgröße: sehr groß")})
        m_pTextSizeComboBox->addItem(QIcon(), tr(entry));
    // Set before the signal is connected: the slot calls SetText, which writes to m_pTextBrowser,
    // and that is created further down.
    m_pTextSizeComboBox->setCurrentIndex(1);
    connect(m_pTextSizeComboBox, &QComboBox::currentIndexChanged, this, &HDRBenchmarkWindow::textSizeComboBoxChanged);
    sizeRow->addWidget(m_pTextSizeComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(sizeRow);

    auto* pictureRow = new QHBoxLayout();
    m_pBenchmarkLabel = new benchmarkQLabel(this);
    m_pBenchmarkLabel->setScaledContents(true);
    m_pBenchmarkLabel->setFixedSize(kSize, kSize);
    pictureRow->addWidget(m_pBenchmarkLabel);
    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(450, kSize);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->setOpenExternalLinks(true);
    pictureRow->addWidget(m_pTextBrowser);
    column->addLayout(pictureRow);

    auto* exitRow = new QHBoxLayout();
    m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
    m_pExitButton->setFixedSize(106, 34);
    m_pExitButton->setToolTip(tipText("tooltip BenchnarkWindow verlassen"));
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);
    exitRow->addWidget(m_pExitButton, 0, Qt::AlignBottom | Qt::AlignRight);
    column->addLayout(exitRow);

    // Three 16-bit channels per pixel, 1572864 bytes, which the operators change in place; the
    // view buffer holds 32-bit pixels. The window owns both and frees them in its destructor.
    // Either may be null after a failed allocation, which calcView checks first.
    m_pCalcBuffer = static_cast<uint16_t*>(std::malloc(size_t(kSize) * kSize * 3 * sizeof(uint16_t)));
    m_pViewBuffer = static_cast<uint32_t*>(std::malloc(size_t(kSize) * kSize * sizeof(uint32_t)));
}

HDRBenchmarkWindow::~HDRBenchmarkWindow()
{
    std::free(m_pCalcBuffer);
    std::free(m_pViewBuffer);
}

// To be called before the window is shown, since m_dStartTime would otherwise come from the
// previous clock. An empty function brings the engine's clock back.
void HDRBenchmarkWindow::SetClock(std::function<double()> c) { benchClock() = std::move(c); }

void HDRBenchmarkWindow::SetReportHook(std::function<void(const QString&)> hook) { reportHook() = std::move(hook); }

void HDRBenchmarkWindow::report(const QString& key)
{
    // A hook takes the place of the main window's counter; with neither present the key is
    // dropped.
    if (reportHook())
        reportHook()(key);
    else if (g_pHDRMainWindow)
        g_pHDRMainWindow->OnlineStatisticCallCounter(key);
}

void HDRBenchmarkWindow::showEvent(QShowEvent* event)
{
    // Converted once, so a frame's crop copy reads the pixels as they are.
    if (m_Image.isNull())
        m_Image = QImage(QStringLiteral(":/images/Benchmark1.png")).convertToFormat(QImage::Format_RGB32);
    // Without this reset a second run would not report its result.
    m_bFinished = false;
    m_dStartTime = now();
    m_dElapsedTime = 0.0;
    std::fill(std::begin(m_fFrameCount), std::end(m_fFrameCount), 0.0f);
    std::fill(std::begin(m_fFrameTimeSum), std::end(m_fFrameTimeSum), 0.0f);
    m_fImagePosX = m_fImagePosXTarget = 0.0f;
    // The first frame is calculated at once, so that picture and page are filled before the timer
    // fires.
    calcView();
    SetText();
    m_fTimerInterval = 1.0f;
    // A show without a done() before it would otherwise leave the old timer running beside the new
    // one.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRBenchmarkWindow::calcView);
    m_pTimer->start(int(m_fTimerInterval));
    // Goes straight to QDialog, because the base's version serves an info area, which this window
    // does not create.
    QDialog::showEvent(event);
}

void HDRBenchmarkWindow::done(int r)
{
    // The timer drives calcView, so no frames are calculated while the window is closed. The null
    // lets showEvent delete the pointer again without harm.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

void HDRBenchmarkWindow::textSizeComboBoxChanged(int) { SetText(); }

void HDRBenchmarkWindow::exitClicked()
{
    // A run left before its result appeared counts as cancelled.
    if (!m_bFinished)
        report(QStringLiteral("0582_BenchmarkCancelled"));
    // The label outlives the closing, so the needle goes back to its left stop for the next run.
    m_pBenchmarkLabel->m_fAngle = m_pBenchmarkLabel->m_fAngleTarget = -120.0f;
    // For a visible dialog this leads through QDialog's reject() to done(), which removes the
    // timer.
    close();
}

void HDRBenchmarkWindow::CloseControlled() { exitClicked(); }

void HDRBenchmarkWindow::SetGeometryToParams(VX_Params* params, qint32 par, f32 p1, f32 p2, f32 p3, f32 p4, f32 p5,
                                             f32 p6, f32 p7, f32 p8)
{
    // A null block or a row outside the table is ignored. Otherwise the first eight values of the
    // row are replaced.
    if (!params || par < 0 || par >= VX_MAX_PARAMETER)
        return;
    const float v[8] = {p1, p2, p3, p4, p5, p6, p7, p8};
    std::copy(v, v + 8, params->p[par]);
}

// ---------------------------------------------------------------- one frame

const char* HDRBenchmarkWindow::PhaseKernel(int phase)
{
    // Place 0 is empty so that the phase number serves as the index. Phases 2 and 6 share an
    // operator and differ in the values FillPhaseParams gives them.
    static const char* const kernels[8] = {nullptr,
                                           "VX_calcPixelColorPencilPaint",
                                           "VX_calcPixelRotate",
                                           "VX_calcPixelLocalContrast",
                                           "VX_calcPixelHueShift",
                                           "VX_calcPixelLightTuner",
                                           "VX_calcPixelRotate",
                                           "VX_calcPixelWarp"};
    return phase >= 1 && phase <= 7 ? kernels[phase] : nullptr;
}

void HDRBenchmarkWindow::FillPhaseParams(VX_Params* params, int phase, float t)
{
    // Writes a few cells per phase and leaves the rest, so the block must be zeroed beforehand, as
    // calcView does. An unknown phase changes nothing.
    float(*p)[VX_MAX_PARAMETERSETS] = params->p;
    switch (phase) {
    case 1: {
        p[0][0] = 0.75f;
        // Stays within 0 to 1; at 0.0027 per ms one swing takes about 2.3 s.
        p[1][0] = 0.5f + 0.5f * std::sin(0.0027f * t);
        // Six slightly different rates let the points drift against one another, so the curve's
        // shape keeps changing.
        static const float k[6] = {0.0011f, 0.0013f, 0.0015f, 0.0017f, 0.0019f, 0.0021f};
        curveX(p[2]);
        for (int i = 0; i < 6; ++i)
            p[2][2 * i + 1] = 0.5f + 0.5f * std::sin(k[i] * t);
        p[3][0] = 0.0f;
        p[3][1] = 100.0f;
        break;
    }
    case 2:
        p[0][0] = 0.5f + 0.05f * std::sin(0.0017f * t);
        p[1][0] = 0.5f + 0.15f * std::sin(0.0025f * t);
        p[2][0] = 0.2f + 0.1f * std::sin(0.0011f * t);
        p[3][0] = p[3][1] = 0.5f;
        p[4][0] = 0.0f;
        p[4][1] = 100.0f;
        break;
    case 3:
        p[0][0] = 0.1f;
        // Swings between 0.26 and 1.0: the middle is 0.26 + 0.37 = 0.63 and the reach 0.37.
        p[1][0] = 0.37f * std::sin(0.0037f * t) + 0.26f + 0.37f;
        flatCurve(p[2]);
        p[3][0] = 0.0f;
        p[3][1] = 100.0f;
        break;
    case 4: {
        static const float k[6] = {0.0011f, 0.0012f, 0.0013f, 0.0014f, 0.0015f, 0.0016f};
        for (int i = 0; i < 6; ++i)
            p[i][0] = 0.5f + 0.35f * std::sin(k[i] * t);
        p[6][0] = 0.0f;
        p[6][1] = 100.0f;
        break;
    }
    case 5: {
        p[0][0] = 0.5f;
        p[1][0] = 0.4f + 0.4f * std::sin(0.0023f * t);
        // Sine and cosine of one angle move the point on a circle of radius 0.45 about (0.5, 0.5),
        // one turn in about 4.2 s.
        const float a = 0.0015f * t;
        p[2][0] = 0.5f + 0.45f * std::sin(a);
        p[2][1] = 0.5f + 0.45f * std::cos(a);
        p[3][0] = 0.0f;
        p[3][1] = 100.0f;
        break;
    }
    case 6:
        p[0][0] = 0.5f;
        p[1][0] = 0.5f + 0.05f * std::sin(0.00031f * t);
        p[2][0] = 0.1f * std::sin(0.00043f * t) + 0.2f + 0.1f;
        p[3][0] = p[3][1] = 0.5f;
        p[4][0] = 0.0f;
        p[4][1] = 100.0f;
        break;
    case 7:
        // Runs on the block case 6 has just filled and overwrites all the cells set there; a cell
        // added to case 6 alone would carry over into the warp.
        p[0][0] = 0.4f;
        p[1][0] = 0.9f;
        p[2][0] = 0.5f + 0.35f * std::sin(0.00051f * t);
        p[2][1] = 0.5f + 0.35f * std::cos(0.00063f * t);
        flatCurve(p[3]);
        p[4][0] = 0.0f;
        p[4][1] = 100.0f;
        break;
    default:
        break;
    }
}

void HDRBenchmarkWindow::copyCrop()
{
    const QImage& source = m_Image;
    const bool rgb32 = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32;
    // The fraction is cut off. The furthest target, 2048, plus 512 columns ends exactly at a width
    // of 2560.
    const int x0 = int(m_fImagePosX);
    for (int y = 0; y < kSize; ++y) {
        uint16_t* d = m_pCalcBuffer + size_t(y) * kSize * 3;
        // A missing or too small picture leaves black where it has no pixels.
        const QRgb* row =
            rgb32 && y < source.height() ? reinterpret_cast<const QRgb*>(source.constScanLine(y)) : nullptr;
        for (int x = 0; x < kSize; ++x, d += 3) {
            const int sx = x0 + x;
            const QRgb c = row && sx >= 0 && sx < source.width() ? row[sx] : 0;
            // Scales 8 bits to 16: 255 becomes 65280.
            d[0] = uint16_t(qRed(c) * 256);
            d[1] = uint16_t(qGreen(c) * 256);
            d[2] = uint16_t(qBlue(c) * 256);
        }
    }
}

void HDRBenchmarkWindow::runPhase(int phase, float t, VX_Params* params)
{
    FillPhaseParams(params, phase, t);
    // The buffer holds 16-bit channels; the float pointer suits the engine's signature. Input and
    // output are the same memory, so a second call works on the first one's result.
    float* picture = reinterpret_cast<float*>(m_pCalcBuffer);
    OpenCLManager::getInstance()->executeKernel(PhaseKernel(phase), kSize, kSize, picture, picture, 6, 6, params, -1,
                                                0.0f, 0.0f, true, true);
}

void HDRBenchmarkWindow::calcView()
{
    // Returns before the engine settings are touched, so there is nothing to restore.
    if (!m_pCalcBuffer || !m_pViewBuffer)
        return;
    // Fixed settings keep runs comparable whatever the user has chosen. The old values are put
    // back at the end, so a return added in between would leave the benchmark's settings in the
    // engine.
    const float quality = VX_UI_GetCalculationQuality();
    const float sampleRate = VX_UI_GetKernelSampleRate();
    const float exponent = VX_UI_GetKernelExponent();
    VX_UI_SetCalculationQuality(0.25f);
    VX_UI_SetKernelSampleRate(0.45f);
    VX_UI_SetKernelExponent(3.5f);
    VX_UI_SetShowExecuteKernelOutput(0);
    const CAdaptiveLumPerPixelScope perPixelOff(0);

    // Done ahead of frameStart, so the cost of the crop does not count in the frame time; the
    // conversion for display comes after the measurement and does not count either.
    copyCrop();
    m_dElapsedTime = since(m_dStartTime);
    const double t = m_dElapsedTime;
    const float tf = float(t);

    const double frameStart = now();
    VX_Params params;
    std::memset(&params, 0, sizeof(params));
    params.loopstep = VX_UI_GetLoopstep();
    VX_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    params.lummin = 0.1f;
    params.lummax = 0.9f;
    params.previewscalingfactor = 1.0f;
    // Read after the setter above, so the operators get the benchmark's exponent and not the
    // user's.
    params.kernel_exponent = VX_UI_GetKernelExponent();

    // Indexed by phase: category 1 aims at column 0, category 2 at 512 and category 5 at 2048, one
    // panel further each time.
    static const float targets[6] = {0.0f, 0.0f, 512.0f, 1024.0f, 1536.0f, 2048.0f};
    const int phase = phaseOf(t);
    if (phase >= 1 && phase <= 5) {
        m_fImagePosXTarget = targets[phase];
        runPhase(phase, tf, &params);
    } else if (phase == 6) {
        // At 25000 ms the cosine is 1 and the crop stands at 2047, next to category 5's target; a
        // sweep to the left edge and back takes about 110 s. Position and target are equal, so the
        // easing below does nothing.
        const float u = 0.5f + 0.5f * std::cos(0.000057f * (tf - 25000.0f));
        m_fImagePosX = m_fImagePosXTarget = 2047.0f * u;
        runPhase(6, tf, &params);
        runPhase(7, tf, &params);
    }
    // A clock that went backwards measures nothing rather than a negative time.
    const float frameTime = std::max(0.0f, float(since(frameStart)));

    VX_UI_previewColorSimple(m_pCalcBuffer, m_pViewBuffer, float(kSize), float(kSize), float(kSize), float(kSize),
                             float(kSize), 0.0f, 0.0f, float(kSize), float(kSize));
    // Wraps the view buffer without copying it, in rows of 2048 bytes.
    QImage view(reinterpret_cast<uchar*>(m_pViewBuffer), kSize, kSize, kSize * 4, QImage::Format_RGB32);
    {
        HDRPixmapCreator creator(&view);
        m_pBenchmarkLabel->setPixmap(creator.m_Pixmap);
    }

    // The crop glides by 0.5 % of the gap per ms: a gap of 512 and a frame of 10 ms give 25.6
    // columns. A step is at least one column, so that it arrives, and is clamped so that it does
    // not overshoot. A frame time of 0 leaves it in place.
    const float d = (m_fImagePosXTarget - m_fImagePosX) * 0.005f * frameTime;
    if (d > 0.0f)
        m_fImagePosX = std::min(m_fImagePosXTarget, m_fImagePosX + std::max(1.0f, d));
    else if (d < 0.0f)
        m_fImagePosX = std::max(m_fImagePosXTarget, m_fImagePosX + std::min(-1.0f, d));

    // The phase was fixed at the frame's start, so a frame that runs over a bound counts for the
    // category it began in.
    if (phase >= 1 && phase <= 5) {
        m_fFrameCount[phase - 1] += 1.0f;
        m_fFrameTimeSum[phase - 1] += frameTime;
    }
    // Later idle frames leave the finished page alone.
    if (t < kPageRebuildEnd)
        SetText();
    m_pBenchmarkLabel->m_fFrameTime = frameTime;
    m_pBenchmarkLabel->update();

    VX_UI_SetCalculationQuality(quality);
    VX_UI_SetKernelSampleRate(sampleRate);
    VX_UI_SetKernelExponent(exponent);
    perPixelOff.Restore();
    VX_UI_SetShowExecuteKernelOutput(1);
}

// ---------------------------------------------------------------- scoring and page

float HDRBenchmarkWindow::CategorySpeed(float frames, float timeSum)
{
    if (!(frames > 0.0f))
        return 0.0f;
    // The 0.001 ms keeps the result finite when the time sum is 0. For 100 frames in 1000 ms: 2560
    // / 10.001 * 262144 / 1000000, about 67.1.
    return 2560.0f / (timeSum / frames + 0.001f) * 512.0f * 512.0f / 1000000.0f;
}

float HDRBenchmarkWindow::Points(const float speeds[5])
{
    // Five speeds of 67.1 add up to 335.5 and give about 3290 points.
    return (speeds[0] + speeds[1] + speeds[2] + speeds[3] + speeds[4]) * 9.80665f;
}

QString HDRBenchmarkWindow::StarRow(float points)
{
    // Lower bounds of the rating rows; the rating rises by a quarter per row.
    static const float bounds[16] = {1000, 1300, 1700, 2200, 2800,  3500,  4300,  5200,
                                     6200, 7300, 8500, 9800, 11200, 12700, 14300, 16000};
    // 3290 points pass the bounds 1000 to 2800 but not 3500, so row is 5 and quarters is 9: two
    // full stars, a quarter star, two empty ones and the text (2.25/5). The row runs from 0 to 16,
    // so texts needs one entry more than bounds.
    int row = 0;
    while (row < 16 && points >= bounds[row])
        ++row;
    const int quarters = 4 + row; // 1/5 to 5/5
    static const char* const texts[17] = {" (1/5)",   " (1.25/5)", " (1.5/5)", " (1.75/5)", " (2/5)",   " (2.25/5)",
                                          " (2.5/5)", " (2.75/5)", " (3/5)",   " (3.25/5)", " (3.5/5)", " (3.75/5)",
                                          " (4/5)",   " (4.25/5)", " (4.5/5)", " (4.75/5)", " (5/5)"};
    static const char* const partial[4] = {nullptr, "<img src=\":images/Star025.png\">",
                                           "<img src=\":images/Star050.png\">", "<img src=\":images/Star075.png\">"};
    QString stars;
    const int full = quarters / 4, fraction = quarters % 4;
    int drawn = 0;
    for (; drawn < full; ++drawn)
        stars += QStringLiteral("<img src=\":images/Star100.png\">");
    // Whole ratings skip this, as place 0 of partial is null.
    if (fraction) {
        stars += QLatin1String(partial[fraction]);
        ++drawn;
    }
    for (; drawn < 5; ++drawn)
        stars += QStringLiteral("<img src=\":images/Star000.png\">");
    return stars + QLatin1String(texts[row]);
}

const char* HDRBenchmarkWindow::PointsBandKey(float points)
{
    static const struct {
        float upTo;
        const char* key;
    } bands[] = {{500, "0583_Benchmark_to00500pts"},   {1000, "0584_Benchmark_to01000pts"},
                 {1500, "0585_Benchmark_to01500pts"},  {2000, "0586_Benchmark_to02000pts"},
                 {3000, "0587_Benchmark_to03000pts"},  {4000, "0588_Benchmark_to04000pts"},
                 {5000, "0589_Benchmark_to05000pts"},  {7500, "0590_Benchmark_to07500pts"},
                 {10000, "0591_Benchmark_to10000pts"}, {12500, "0592_Benchmark_to12500pts"},
                 {15000, "0593_Benchmark_to15000pts"}, {20000, "0594_Benchmark_to20000pts"},
                 {25000, "0595_Benchmark_to25000pts"}};
    // Upper bounds are included: 500 points fall in the first band, 3290 in the one up to 4000.
    // The table must stay sorted, because the first match is returned.
    for (const auto& band : bands)
        if (!(points > band.upTo))
            return band.key;
    return "0596_Benchmark_MOREpts";
}

void HDRBenchmarkWindow::SetText()
{
    // An index of -1, with nothing selected, counts as the smallest size. The preset index 1 gives
    // the HTML font sizes 3, 4, 5 and 6.
    const int i = m_pTextSizeComboBox ? std::max(0, m_pTextSizeComboBox->currentIndex()) : 0;
    const int A = i + 2, B = i + 3, C = i + 4, D = i + 5;
    const QString brand = trIn("Program", "VERSION_NAME BROVA");
    QString text = QStringLiteral("<center>");
    text += fontTag(B) + QStringLiteral("<u>") + brand + QLatin1Char(' ') + trIn("Program", "BROVA VERSION_NORMAL") +
            QStringLiteral(" - V2.24.02872</u><br/><br/></font>");
    text += fontTag(D) + trIn("Benchmark", "Benchmark") + QStringLiteral("<br/></font>");
    const QString os = g_pHDRMainWindow ? g_pHDRMainWindow->GetOperatingSystem() : QString();
    text += fontTag(B) + os + QStringLiteral(" - %1 logical cores").arg(VX_UI_GetIdealThreadCount()) +
            QStringLiteral("<br/>") + QLocale().toString(QDate::currentDate(), QStringLiteral("dd.MMMM yyyy")) +
            QStringLiteral(" - ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
            QStringLiteral("<br/><br/></font>");

    static const char* const captions[5] = {
        QT_TRANSLATE_NOOP("Benchmark", "Zeichnung"), QT_TRANSLATE_NOOP("Benchmark", "Geometrie"),
        QT_TRANSLATE_NOOP("Benchmark", "Details extrahieren"), QT_TRANSLATE_NOOP("Benchmark", "Farbtöne"),
        QT_TRANSLATE_NOOP("Benchmark", "Licht-Tuner")};
    float speeds[5] = {};
    for (int k = 0; k < 5; ++k) {
        speeds[k] = CategorySpeed(m_fFrameCount[k], m_fFrameTimeSum[k]);
        // A category appears on the page once it has a frame; until then its speed stays 0.
        if (!(m_fFrameCount[k] > 0.0f))
            continue;
        const bool current = m_dElapsedTime >= k * kCategoryLength && m_dElapsedTime < (k + 1) * kCategoryLength;
        text += fontTag(B) + QStringLiteral("<b>") + trIn("Benchmark", captions[k]) + QStringLiteral("</b><br/>");
        if (current)
            text += QStringLiteral("<font color=\"#4f0f0f\">");
        text += QString::asprintf("%6.2f ", double(speeds[k])) + trIn("Statistic", "Megapixel/Sekunde") +
                QStringLiteral("<br/>");
        if (current)
            text += QStringLiteral("</font>");
        text += QStringLiteral("</font>") + fontTag(A) + QStringLiteral("<br/></font>");
    }
    if (m_dElapsedTime > kRunLength) {
        const float points = Points(speeds);
        text += QStringLiteral("<br/>") + fontTag(C) + QStringLiteral("<b>") + trIn("Benchmark", "Ihr Ergebnis") +
                QStringLiteral("</b><br/>") + QString::asprintf("%6.0f ", double(points)) + QLatin1Char(' ') + brand +
                QLatin1Char('-') + trIn("Benchmark", "Marks") + QStringLiteral("<br/>") + StarRow(points) +
                QStringLiteral("<br/>");
        // SetText runs again for later frames and for a new text size, so the flag limits the two
        // keys to one report per run.
        if (!m_bFinished) {
            m_bFinished = true;
            report(QStringLiteral("0581_BenchmarkFinished"));
            report(QLatin1String(PointsBandKey(points)));
        }
    }
    text += QStringLiteral("</font></center>");
    m_strText = text;
    m_pTextBrowser->setHtml(m_strText);
}
