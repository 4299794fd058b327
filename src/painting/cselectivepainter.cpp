/*
 * Assembles the editor window from two buffer containers, a painter and a set of panels, and
 * connects them so that update signals end in OnUpdate(), which refreshes the panels. Show() runs
 * one session: Init() sizes the containers to the source picture and prepares the parts, the
 * dialog runs, and Exit() winds them down. Masks and pictures stay in the containers between
 * sessions until Clear() destroys them. Rotating, flipping, mirroring and cropping share
 * Transform(), which changes both containers and then has the painter prepare its data again. The
 * first editor created also answers the exposure series' request for masks through a static hook.
 */
#include "cselectivepainter.h"
#include "logcategories.h"

#include "SePa_CentralControls.h"
#include "SePa_Image.h"
#include "SePa_ImageContainer.h"
#include "SePa_MainControls.h"
#include "SePa_MaskContainer.h"
#include "SePa_MaskControls.h"
#include "SePa_PaintControls.h"
#include "SePa_Painter.h"
#include "SePa_Selector.h"

#include "GUI_Functions.h"
#include "cshortcuthelper.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include <iostream>

namespace
{
// The one editor whose masks the RAW adjustment reshapes with the lens correction.
CSelectivePainter* s_pMaskProvider = nullptr;

// Both checks come before the first write, so the caller's record is untouched whenever this
// returns false.
bool ProvideMasks(CExposureSeries::SRAWAdjustMasks* masks)
{
    if (!s_pMaskProvider || !masks)
        return false;
    SSePa_Data const& d = *s_pMaskProvider->GetData();
    if (d.iMaskWidth < 1 || d.iMaskHeight < 1)
        return false;
    masks->iMaskWidth = d.iMaskWidth;
    masks->iMaskHeight = d.iMaskHeight;
    // The counts 14 and 4 have to match the array lengths in both records.
    for (int i = 0; i < 14; ++i)
        masks->pStandardMask[i] = d.pStandardMask[i];
    for (int i = 0; i < 4; ++i) {
        masks->pCompositeMask[i] = d.pCompositeMask[i];
        masks->pCompositeImage[i] = d.pCompositeImage[i];
    }
    return true;
}

// A missing window or buffer gives an empty metric instead of an error; Init() is where an invalid
// source picture becomes an exception.
Helper::SImageMetric MainWindowPicture(bool bPostProcessed)
{
    if (!g_pHDRMainWindow)
        return Helper::SImageMetric();
    int w = 0, h = 0;
    unsigned short* buffer =
        bPostProcessed ? g_pHDRMainWindow->GetActualPPBuffer(&w, &h) : g_pHDRMainWindow->GetActualHDRBuffer(&w, &h);
    if (!buffer)
        return Helper::SImageMetric();
    return Helper::SImageMetric(buffer, Helper::CSize(w, h));
}
} // namespace

// The product is cut to whole pixels, not rounded: the 1280 x 1024 fallback gives 1152 x 921, from
// 1152 and 921.6. QRect's right() is left + width - 1, hence the + 1.
QSize CSelectivePainter::CalcWindowSize(QRect const& screen)
{
    // The screen's inclusive edges, as the desktop reports them.
    return QSize(int(float(screen.right() - screen.left() + 1) * fWINDOW_SCALE),
                 int(float(screen.bottom() - screen.top() + 1) * fWINDOW_SCALE));
}

CSelectivePainter::CSelectivePainter(QWidget* parent) : GUI::CDialog(parent)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = CalcWindowSize(screen ? screen->geometry() : QRect(0, 0, 1280, 1024));
    m_iWidth = size.width();
    m_iHeight = size.height();
    // Replaces the whole flag set. It belongs before the first show, because Qt hides a visible
    // window when its flags change.
    setWindowFlags(Qt::WindowFlags(0x0A001103));
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Selective Painter Window"));
    setWindowOpacity(1.0);

    // Registered under these names so that Qt can carry the types in queued signals and look them
    // up by name.
    qRegisterMetaType<Helper::CRectF>("CRectF");
    qRegisterMetaType<CSePa_MaskDescription>("CSePa_MaskDescription");
    qRegisterMetaType<TSePa_MaskBuffer::SPixel>("TSePa_MaskBuffer_Pixel");

    // The lambdas ask the main window on each call, so the editor gets its current buffer, not the
    // one from construction time.
    m_fnSourceImage = [] { return MainWindowPicture(true); };
    m_fnHDRImage = [] { return MainWindowPicture(false); };

    m_pMaskContainer = new CSePa_MaskContainer(this);
    m_pImageContainer = new CSePa_ImageContainer(this);
    m_pPainter = new CSePa_Painter(this);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    layout->addLayout(left);
    layout->addLayout(right);
    // The paint panel reads the central area, the display panel the container: build those first.
    m_pCentralControls = new CSePa_CentralControls(this);
    m_pPaintControls = new CSePa_PaintControls(this);
    left->addWidget(m_pPaintControls);
    left->addWidget(m_pCentralControls);
    m_pMainControls = new CSePa_MainControls(this);
    m_pMaskDisplayControls = new CSePa_MaskDisplayControls(this);
    m_pMaskControls = new CSePa_MaskControls(this);
    m_pPageControls = new CSePa_PageControls(this);
    right->addWidget(m_pMainControls);
    right->addWidget(m_pMaskDisplayControls);
    right->addWidget(m_pMaskControls);
    right->addWidget(m_pPageControls);

    CSePa_Painter::SSources sources;
    sources.pMasks = m_pMaskContainer;
    sources.pImages = m_pImageContainer;
    // The explicit return type keeps this a reference to the panel's parameters; a deduced one
    // would return a copy.
    sources.fnPaintParam = [this](CSePa_MaskDescription const& mask) -> CSePa_PaintParam const& {
        return m_pPaintControls->GetPaintParam(mask);
    };
    // Goes through the getter and does not copy m_fnHDRImage, so sources set later by
    // SetImageSources() reach the painter too.
    sources.fnHDRImage = [this] { return GetHDRImage(); };
    sources.fnSourceImage = [this] { return GetSourceImage(); };
    sources.pMessageParent = this;
    m_pPainter->SetSources(sources);
    m_pMaskContainer->SetMaskColor(m_pMaskDisplayControls->GetMaskColor());
    // Lets the container request a new result without knowing the painter; the recompute uses a
    // default brush.
    m_pMaskContainer->SetResultRecompute([this] { m_pPainter->CalcResult(SSePa_Brush()); });

    CSePa_Image* image = m_pCentralControls->GetImage();
    CSePa_Radar* radar = m_pMainControls->GetRadar();
    connect(m_pMaskContainer, &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter, &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter, &CSePa_Painter::SigRestoreEditFocus, m_pPaintControls,
            &CSePa_PaintControls::OnRestoreEditFocus);
    connect(m_pCentralControls, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(image, &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentralControls, &CSePa_CentralControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    // Image and radar are linked both ways: the image reports its zoom area, and the radar sends
    // back a new centre and wheel steps.
    connect(image, &CSePa_Image::SigSetZoomAera, radar, &CSePa_Radar::OnSetZoomAera);
    connect(m_pCentralControls->GetSelector(), &CSePa_Selector::SigTextureSelect, m_pMaskControls,
            &CSePa_MaskControls::TXT_OnSelect);
    connect(m_pCentralControls, &CSePa_CentralControls::SigZoomMin, image, &CSePa_Image::OnZoomMin);
    connect(this, &CSelectivePainter::SigResetSelector, m_pCentralControls, &CSePa_CentralControls::OnResetSelector);
    connect(m_pMainControls, &CSePa_MainControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(radar, &CSePa_Radar::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(radar, &CSePa_Radar::SigSetZoomCenter, image, &CSePa_Image::OnSetZoomCenter);
    connect(radar, &CSePa_Radar::SigWheel, image, &CSePa_Image::OnWheel);
    connect(m_pMaskDisplayControls, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelected, m_pMaskContainer, &CSePa_MaskContainer::OnSelectMask);
    connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelectTexture, m_pCentralControls,
            &CSePa_CentralControls::OnOpenSelector);
    connect(m_pMaskControls, &CSePa_MaskControls::SigOpenColorWheel, m_pCentralControls,
            &CSePa_CentralControls::OnOpenColorWheel);
    connect(image, &CSePa_Image::SigImageEntered, m_pMaskControls, &CSePa_MaskControls::OnImageEntered);

    // An editor created while another holds the hook leaves it alone, so the first one stays the
    // provider.
    if (!s_pMaskProvider) {
        s_pMaskProvider = this;
        CExposureSeries::sm_pfnSelectivePainterMasks = &ProvideMasks;
    }
    // Has to come last, since it calls into the panels, the painter and both containers.
    Clear();
}

CSelectivePainter::~CSelectivePainter()
{
    // Needs the panels and containers alive, so it precedes the deletes.
    Clear();
    // Only the registered editor withdraws the hook; otherwise destroying a second one would cut
    // off the first.
    if (s_pMaskProvider == this) {
        s_pMaskProvider = nullptr;
        CExposureSeries::sm_pfnSelectivePainterMasks = nullptr;
    }
    // Users go before what they use: panels first, then the painter, then the containers whose
    // pointers it was given. A QObject deleted here leaves its parent's child list, so the base
    // destructor does not delete it again.
    delete m_pPageControls;
    delete m_pMaskControls;
    delete m_pMaskDisplayControls;
    delete m_pMainControls;
    delete m_pCentralControls;
    delete m_pPaintControls;
    delete m_pPainter;
    delete m_pImageContainer;
    delete m_pMaskContainer;
}

// Replaces both sources at once. An empty function is allowed and makes its getter return an empty
// metric, with which Init() fails if it is the source picture.
void CSelectivePainter::SetImageSources(std::function<Helper::SImageMetric()> fnSource,
                                        std::function<Helper::SImageMetric()> fnHDR)
{
    m_fnSourceImage = std::move(fnSource);
    m_fnHDRImage = std::move(fnHDR);
}

Helper::SImageMetric CSelectivePainter::GetSourceImage() const
{
    return m_fnSourceImage ? m_fnSourceImage() : Helper::SImageMetric();
}

Helper::SImageMetric CSelectivePainter::GetHDRImage() const
{
    return m_fnHDRImage ? m_fnHDRImage() : Helper::SImageMetric();
}

const SSePa_Data* CSelectivePainter::GetData() const { return m_pPainter->GetData(); }

// ---------------------------------------------------------------- opening and closing

bool CSelectivePainter::Show()
{
    // Stays false if Init() fails or the program closed the dialog through CloseControlled();
    // every other ending counts as true.
    bool result = false;
    if (Init())
        result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    // Runs after a failed Init() as well, so each part's Exit() must cope with never having been
    // initialised.
    Exit();
    zoInfo(lcPainting).noquote().nospace() << "CSelectivePainter::Show() -> Return value: " << (result ? 1 : 0);
    return result;
}

void CSelectivePainter::CloseControlled()
{
    // Returns to the image page first, because reject() does nothing while another page is active.
    m_pCentralControls->ShowArea(CSePa_CentralControls::eIMAGE);
    GUI::CDialog::CloseControlled();
}

bool CSelectivePainter::Init()
{
    try {
        // The source size is the size of everything created below, so it is checked before any
        // buffer is made.
        const Helper::SImageMetric source = GetSourceImage();
        if (!source.IsValid())
            throw CSePa_ExceptionMasksNotAvailable();
        m_pMaskContainer->tCreateMasks(source.size);
        m_pMaskContainer->tInit();
        m_pImageContainer->tCreateImages(source.size);
        m_pImageContainer->tInit();
        // The painter follows the containers it works on, and the panels follow the painter.
        m_pPainter->tInit();
        m_pCentralControls->Init();
        m_pMainControls->Init();
        m_pPaintControls->Init();
    } catch (std::exception const& e) {
        // Clearing drops masks from earlier sessions too, so a failed opening leaves an empty
        // editor and not a half-prepared one.
        ProcessException(e, true);
        return false;
    }
    return true;
}

void CSelectivePainter::Exit()
{
    // Winds down in roughly the opposite order to Init(): panels, painter, then containers.
    m_pMainControls->Exit(true);
    m_pCentralControls->Exit();
    m_pPainter->Exit();
    m_pImageContainer->Exit();
    m_pMaskContainer->Exit();
    // What only an open editor needs goes; the masks and pictures stay for the pipeline and the project.
    m_pMaskContainer->ReleaseServiceBuffers();
}

void CSelectivePainter::showEvent(QShowEvent* e)
{
    // Refreshes the panels before the base class handles the event, so the window does not appear
    // with old contents.
    Update(0x03);
    emit SigResetSelector();
    GUI::CDialog::showEvent(e);
}

void CSelectivePainter::reject()
{
    // Escape or the close button leave the texture selector or the colour wheel first.
    if (m_pCentralControls->IsImageActive())
        GUI::CDialog::reject();
}

// accept() does not pass through reject(), so this closes the window whichever page is active.
void CSelectivePainter::OnClose() { accept(); }

void CSelectivePainter::Update(quint32 uiFlags)
{
    m_pCentralControls->Update(uiFlags);
    m_pMainControls->Update(uiFlags);
    m_pMaskDisplayControls->Update(uiFlags);
    m_pPaintControls->Update();
    m_pMaskControls->Update(uiFlags);
    m_pPageControls->Update();
}

void CSelectivePainter::OnUpdate(quint32 uiUpdateFlags)
{
    // A slot must not let an exception reach Qt's event loop.
    try {
        Update(uiUpdateFlags);
    } catch (std::exception const& e) {
        // Passes false, so a failed refresh is reported without costing the user the painted
        // masks.
        ProcessException(e, false);
    }
}

void CSelectivePainter::Clear()
{
    zoInfo(lcPainting).noquote().nospace() << "CSelectivePainter::Clear()";
    m_pMaskDisplayControls->Clear();
    // The container holds its own mask colour, so it is given the panel's again after the panel
    // was reset, as in the constructor.
    m_pMaskContainer->SetMaskColor(m_pMaskDisplayControls->GetMaskColor());
    m_pPaintControls->Clear();
    m_pPainter->ResetData();
    m_pMaskContainer->DestroyMasks();
    m_pImageContainer->DestroyImages();
    // SaveProject() copies a kept folder only while this path is set; forgetting it stops an
    // earlier project's data from entering the next save.
    m_strKeptFolder.clear();
    m_uiKeptBound = 0;
    m_bKeptFolderSaved = false;
}

void CSelectivePainter::ProcessException(std::exception const& e, bool bClear)
{
    // Empties the editor before reporting, so it is already in a consistent state when the message
    // is raised. Callers pass true where a failure may leave the containers half changed.
    if (bClear)
        Clear();
    zoWarning(lcPainting).noquote().nospace() << "CSelectivePainter::ProcessException() -> " << e.what();
    GUI::ExceptionError(e);
}

void CSelectivePainter::CreateShortcuts(CShortcutHelper* pHelper)
{
    if (!pHelper)
        return;
    // The category is set before the panels register their shortcuts.
    pHelper->SetCategory(QStringLiteral("SelectivePainter"));
    m_pMaskDisplayControls->CreateShortcuts(pHelper);
    m_pCentralControls->CreateShortcuts(pHelper);
    m_pPaintControls->CreateShortcuts(pHelper);
    m_pMaskControls->CreateShortcuts(pHelper);
}

// ---------------------------------------------------------------- the series' geometry

template <typename F> void CSelectivePainter::Transform(char const* pcName, F const& fn)
{
    zoInfo(lcPainting).noquote().nospace() << "CSelectivePainter::" << pcName << "()";
    try {
        // Each container is handled only if it exists. With neither created the operation does
        // nothing, and only the painter's data is prepared again.
        if (m_pMaskContainer->IsCreated()) {
            if (m_pMaskContainer->GetSize().width() < 1 || m_pMaskContainer->GetSize().height() < 1)
                throw Helper::CExceptionInvalidParameter();
            fn(*m_pMaskContainer);
        }
        if (m_pImageContainer->IsCreated()) {
            if (m_pImageContainer->GetSize().width() < 1 || m_pImageContainer->GetSize().height() < 1)
                throw Helper::CExceptionInvalidParameter();
            fn(*m_pImageContainer);
        }
        // Comes after both containers have changed, so the painter's record is built from masks
        // and pictures in the same orientation.
        m_pPainter->PrepareData(false);
    } catch (std::exception const& e) {
        // If the second container fails after the first was turned, the two no longer match, so
        // both are emptied.
        ProcessException(e, true);
    }
}

void CSelectivePainter::RotateRight()
{
    // The generic lambda is compiled once per container type; both need a method of this name
    // taking the same arguments.
    Transform("RotateRight", [](auto& c) { c.tRotateRight(-1); });
}

void CSelectivePainter::RotateLeft()
{
    Transform("RotateLeft", [](auto& c) { c.tRotateLeft(-1); });
}

void CSelectivePainter::Flip()
{
    Transform("Flip", [](auto& c) { c.tFlip(-1); });
}

void CSelectivePainter::Mirror()
{
    Transform("Mirror", [](auto& c) { c.tMirror(-1); });
}

void CSelectivePainter::Crop(Helper::CRect const& rect)
{
    // Capturing by reference is enough because Transform() runs the lambda before it returns. Both
    // containers get the same rectangle.
    Transform("Crop", [&rect](auto& c) { c.tCrop(-1, rect); });
}
