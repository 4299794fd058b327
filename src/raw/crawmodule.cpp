/*
 * Builds the RAW adjustment dialog, wires its panels together and runs it over one edited record,
 * m_Data. Show() initialises the panels, runs the dialog and passes the record's block on only
 * when it was accepted. In between, changes arrive as SigUpdate flags or as a new profile, and
 * both end in Update(), which refreshes the panels in a fixed order. DisableControls() and
 * EnableControls() bracket a calculation or pick with an application-wide event filter and one
 * override cursor; meanwhile reject() refuses to close. The static hooks, when set, replace the
 * built-in screen query, reset question and delivery.
 */
#include "crawmodule.h"

#include "GUI_Functions.h"
#include "cshortcuthelper.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "rawmodulecontrols.h"
#include "rawmoduledescriptions.h"
#include "rawmoduleexposureseries.h"
#include "rawmodulegroups.h"
#include "rawmoduleimage.h"
#include "rawmodulelowercontrols.h"
#include "rawmoduleoptions.h"
#include "rawmoduleprofilecontrols.h"
#include "rawmoduleselector.h"
#include "rawmoduletopcontrols.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

CRawModule* g_pRawModule = nullptr;

std::function<QRect()> CRawModule::sm_fnScreenGeometry;
std::function<bool(const QString&, const QString&)> CRawModule::sm_fnQuery;
std::function<void(VX_RAWADJUST_DATA)> CRawModule::sm_fnApply;

namespace
{
// The hook wins over the real screen; the fixed size keeps the dialog usable when Qt reports no
// primary screen.
QRect PrimaryScreenGeometry()
{
    if (CRawModule::sm_fnScreenGeometry)
        return CRawModule::sm_fnScreenGeometry();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1280, 800);
}
} // namespace

CRawModule::CRawModule(QWidget* parent) : GUI::CDialog(parent)
{
    // The panels read tables, groups and record through the global pointer while they are built.
    g_pRawModule = this;

    const QRect screen = PrimaryScreenGeometry();
    // The dialog takes nine tenths of the screen each way: the 1280 x 800 fallback gives 1152 x
    // 720.
    m_iWidth = int(float(screen.width()) * 0.9f);
    m_iHeight = int(float(screen.height()) * 0.9f);
    setWindowTitle(tr("Raw Adjust Window"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_iWidth, m_iHeight);
    setWindowOpacity(1.0);

    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);

    m_pExposureSeries = new CRawModuleExposureSeries(this);
    left->addWidget(m_pExposureSeries);
    connect(m_pExposureSeries, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);

    m_pProfileControls = new CRawModuleProfileControls(this);
    middle->addWidget(m_pProfileControls);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigUpdate, this, &CRawModule::OnUpdate);

    m_pImage = new CRawModuleImage(this);
    middle->addWidget(m_pImage);
    connect(m_pImage, &CRawModuleLabel::SigUpdate, this, &CRawModule::OnUpdate);

    // The tables go into no layout, but they must exist before the panels built below, which may
    // read them in their constructors.
    m_pValueContainer = new CRawModuleValueContainer(this);

    m_pOptions = new CRawModuleOptions(this);
    right->addWidget(m_pOptions);
    connect(m_pOptions, &CRawModuleOptions::SigResetZoom, m_pImage, &CRawModuleImage::OnResetZoom);
    connect(m_pOptions, &CRawModuleOptions::SigUpdate, this, &CRawModule::OnUpdate);

    m_pTopControls = new CRawModuleTopControls(this);
    right->addWidget(m_pTopControls);
    connect(m_pImage, &CRawModuleImage::SigMouseColor, m_pTopControls, &CRawModuleTopControls::OnSetMouseColor);

    // The selector makes buttons only for the groups the group data makes available.
    m_pGroupData = new CRawModuleGroupData(this);
    m_pSelector = new CRawModuleSelector(this);
    right->addWidget(m_pSelector);

    m_pControls = new CRawModuleControls(this);
    right->addWidget(m_pControls);
    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    // A pick is a round trip: the controls ask the image to start it, and the image answers with
    // its own pick and set signals, for colours and for rotation alike. Both panels must exist
    // before these connections are made.
    connect(m_pControls, &CRawModuleControls::SigPickColor, m_pImage, &CRawModuleImage::OnPickColor);
    connect(m_pControls, &CRawModuleControls::SigPickRotate, m_pImage, &CRawModuleImage::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigPickColor, m_pControls, &CRawModuleControls::OnPickColor);
    connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
    connect(m_pImage, &CRawModuleImage::SigPickRotate, m_pControls, &CRawModuleControls::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigSetRotate, m_pControls, &CRawModuleControls::OnSetRotate);
    connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls, &CRawModuleControls::OnGroupSelected);

    m_pLowerControls = new CRawModuleLowerControls(this);
    right->addWidget(m_pLowerControls);
}

CRawModule::~CRawModule()
{
    // The worker has to be idle before the widgets it calculates for are deleted.
    CRawModuleLabel::WaitForCalcThread();
    // The event filter and the override cursor belong to the application, so they are given back
    // here rather than left behind by a dialog destroyed during a pick.
    EnableControls();
    // The preview and the strip share the worker and its buffers: they go first, in this order.
    delete m_pImage;
    m_pImage = nullptr;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    // A module built later has already put itself into the global pointer; that one must stay.
    if (g_pRawModule == this)
        g_pRawModule = nullptr;
}

// ---------------------------------------------------------------- opening and closing

void CRawModule::Show()
{
    const CExposureSeries* series = CRawModuleLabel::CurrentSeries();
    if (!series || series->m_vecExposures.empty())
        return;
    // The panels are initialised anew on each opening, before the dialog starts; showEvent() then
    // relies on them.
    m_pOptions->Init();
    m_pControls->Init();
    m_pSelector->Init();
    InitPreview();
    m_pProfileControls->Init();
    if (GUI::CDialog::Show() == eACCEPTED) {
        if (sm_fnApply)
            sm_fnApply(m_Data.block);
        else if (g_pHDRMainWindow)
            g_pHDRMainWindow->UpdateRAWAdjust(m_Data.block);
    }
    // Reached after accepting and after cancelling, so each InitPreview() above is paired with
    // these two exits. The early return skips both sides.
    m_pImage->Exit();
    m_pExposureSeries->Exit();
}

void CRawModule::InitPreview()
{
    m_pImage->Init();
    m_pExposureSeries->Init();
    m_pTopControls->Init();
}

void CRawModule::showEvent(QShowEvent* pEvent)
{
    // The camera's profile becomes the record the user starts from; without
    // one (its file could not be written) the pictures start from the record as it is.
    m_pProfileControls->OnSetAutoProfile();
    const CExposureSeries* series = CRawModuleLabel::CurrentSeries();
    // 7 is 1 + 2 + 4: preview, thumbnails and a reload of the controls.
    if (m_pProfileControls->GetAutoProfileIdx() < 0 && series && !series->m_vecExposures.empty())
        Update(7);
    setFocus();
    GUI::CDialog::showEvent(pEvent);
}

void CRawModule::OnFinish() { accept(); }

void CRawModule::OnClose() { reject(); }

void CRawModule::accept()
{
    // Asked while the dialog is still open; the base call then ends it with the result that Show()
    // tests.
    m_pProfileControls->SaveProfileQuestion();
    GUI::CDialog::accept();
}

void CRawModule::reject()
{
    // Neither Escape nor the close button ends a running calculation or pick.
    if (m_bControlsDisabled)
        return;
    // Cancelling asks the same question as accepting; the difference is that Show() does not pass
    // the block on.
    m_pProfileControls->SaveProfileQuestion();
    GUI::CDialog::reject();
}

// ---------------------------------------------------------------- updating

void CRawModule::OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }

void CRawModule::Update(quint32 uiUpdateFlags)
{
    UpdateControls();
    m_pOptions->Update();
    // Every panel is called on each refresh; the flags only decide whether it also reloads or
    // recalculates. With flags 4 the controls reload, while the image and the strip get false.
    m_pControls->Update((uiUpdateFlags & 4u) != 0);
    // The main preview asks first, so it takes a free worker before the thumbnails.
    const int index = m_pExposureSeries->GetSelectedExposureSourceIdx();
    m_pImage->Update((uiUpdateFlags & 1u) != 0, unsigned(index), m_Data);
    m_pExposureSeries->Update((uiUpdateFlags & 2u) != 0, m_Data);
    m_pSelector->Update();
}

void CRawModule::UpdateControls()
{
    m_pProfileControls->UpdateControls();
    m_pLowerControls->UpdateControls();
}

void CRawModule::OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages)
{
    // The whole record is replaced first, because the panels read it through the module. The
    // refresh comes last, once the controls know their reset values and which groups to open: 7
    // with new pictures, 4 for the controls alone.
    m_Data = m_pProfileControls->GetCurrentProfileData();
    m_pControls->SetResetValues();
    m_pControls->SetOpenModifiedGroups(bOpenModifiedGroups);
    Update(bUpdateImages ? 7 : 4);
}

void CRawModule::OnResetToDefaults()
{
    const QString title = tr("Einstellungen zurücksetzen");
    const QString text = tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?");
    const bool yes =
        sm_fnQuery ? sm_fnQuery(title, text) : GUI::SecurityQuery(this, title, text, tr("Ja"), tr("Nein"), true, true);
    if (!yes)
        return;
    // Values and switches only: the record still belongs to its profile.
    m_Data.CopySettings(m_pControls->GetDefaultData());
    // The same steps as after a profile change, so the controls, preview and thumbnails all follow
    // the restored values.
    m_pControls->SetResetValues();
    m_pControls->SetOpenModifiedGroups(true);
    Update(7);
}

// ---------------------------------------------------------------- holding back input

bool CRawModule::DisableControls(QObject* pAbortReceiver)
{
    // Holding back does not nest: a second caller is refused and the first abort receiver stays,
    // so a single EnableControls() ends it.
    if (m_bControlsDisabled)
        return false;
    m_pAbortReceiver = pAbortReceiver;
    // A filter on the application object sees events before the widgets they are meant for,
    // whichever window those belong to.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    // Qt stacks override cursors. Changing an existing one instead of pushing another keeps a
    // single entry, which the one restore in EnableControls() removes.
    if (m_bOverrideCursor)
        QApplication::changeOverrideCursor(QCursor(Qt::ForbiddenCursor));
    else
        QApplication::setOverrideCursor(QCursor(Qt::ForbiddenCursor));
    m_bOverrideCursor = true;
    m_bControlsDisabled = true;
    return true;
}

// Can be called without a preceding DisableControls(), as the destructor may do: removing an
// absent filter does nothing, and the cursor is restored only if one was set.
void CRawModule::EnableControls()
{
    m_pAbortReceiver = nullptr;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    if (m_bOverrideCursor) {
        QApplication::restoreOverrideCursor();
        m_bOverrideCursor = false;
    }
    m_bControlsDisabled = false;
}

void CRawModule::SetPickCursor(QCursor const& cursor)
{
    // Call this after DisableControls(), which would otherwise replace the pick's shape with the
    // forbidden cursor.
    if (m_bOverrideCursor) {
        QApplication::changeOverrideCursor(cursor);
    } else {
        QApplication::setOverrideCursor(cursor);
        m_bOverrideCursor = true;
    }
}

bool CRawModule::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (!m_bControlsDisabled)
        return GUI::CDialog::eventFilter(pObject, pEvent);
    // Returning true swallows the event. Keys, wheel, double clicks and hovering are stopped even
    // for the abort receiver.
    switch (pEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // Presses, releases and moves get through to the abort receiver alone; with none set, they
        // are swallowed for every object.
        return !(m_pAbortReceiver && pObject == m_pAbortReceiver);
    default:
        // Paint, timer and close events still pass, so the windows keep drawing during a
        // calculation; a close request is turned down in reject() instead.
        return GUI::CDialog::eventFilter(pObject, pEvent);
    }
}

// ---------------------------------------------------------------- view options and keys

bool CRawModule::IsPreviewMode() const { return m_pOptions->IsPreviewMode(); }

bool CRawModule::IsSmoothTransform() const { return m_pOptions->IsSmoothTransform(); }

void CRawModule::CreateShortcuts(CShortcutHelper* pHelper)
{
    if (!pHelper)
        return;
    // The category is set first so that the bindings the image registers next fall under it.
    pHelper->SetCategory(QStringLiteral("RawModule"));
    m_pImage->CreateShortcuts(pHelper);
}
