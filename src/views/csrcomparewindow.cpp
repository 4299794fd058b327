/*
 * Builds the compare dialog and passes state between its rows and the image view. Show copies the
 * caller's record, returns controls and image to their defaults and runs the dialog, whose show
 * event does the first full Update. Buttons change settings in the top controls, which signal
 * update flags to the dialog; its Update lets the image recompute and then mirrors the settings
 * into the buttons. Labels and image read the record and the display mode through the dialog, so
 * it has to be filled before the window is shown.
 */
#include "csrcomparewindow.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "cshortcuthelper.h"
#include "csure_image.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <iostream>

namespace
{

QSpacerItem* ExpandingSpacer() { return new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

// Copies up to the terminating zero, so the result outlives the caller's string. The text must not
// be null, which is why the callers here test it first.
QString FromWide(const wchar_t* text) { return QString::fromWCharArray(text); }

const char* const kEmpty = "___EMPTY___";
} // namespace

// ---------------------------------------------------------------- top controls

CSuRe_TopControls::CSuRe_TopControls(CSRCompareWindow* dialog) : GUI::CGlobalSectionFrame(dialog), m_pDialog(dialog)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    Reset();
    auto* row = new QHBoxLayout(this);
    row->addItem(ExpandingSpacer());
    CreateDisplayModeControls(row);
    row->addItem(ExpandingSpacer());
}

void CSuRe_TopControls::CreateDisplayModeControls(QBoxLayout* layout)
{
    m_pDisplayModeGroup = new QButtonGroup(this);
    m_pDisplayModeGroup->setExclusive(true);
    // Left to right order on screen. The ids are the EDisplayMode values, not positions: the first
    // button is 1, source on the left. The gap at i == 2 parts the split pair from the
    // side-by-side pair.
    const int modes[] = {1, 0, 3, 2};
    for (int i = 0; i < 4; ++i) {
        if (i == 2)
            layout->addSpacing(10);
        const int mode = modes[i];
        auto* b = new QPushButton(this);
        b->setFixedSize(50, 34);
        b->setCheckable(true);
        b->setChecked(false);
        b->setEnabled(true);
        b->setIcon(QIcon::fromTheme(QStringLiteral("SRCompare_DisplayType_%1").arg(mode), QIcon()));
        // The key is put together at run time, so a scan of the sources for tr() literals won't
        // find these four texts.
        b->setToolTip(GUI::RichToolTip(
            tr(qPrintable(QStringLiteral("tooltip Super Resolution Compare Window Display Mode%1").arg(mode)))));
        m_pDisplayModeGroup->addButton(b, mode);
        layout->addWidget(b);
    }
    connect(m_pDisplayModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);
    layout->addSpacing(50);
    layout->addSpacing(10);

    auto toggle = [this](const QString& icon, const QString& tip) {
        auto* b = new QPushButton(this);
        b->setFixedSize(34, 34);
        b->setIcon(QIcon::fromTheme(icon, QIcon()));
        b->setCheckable(true);
        b->setChecked(false);
        b->setToolTip(GUI::RichToolTip(tip));
        return b;
    };
    m_pRadarButton = toggle(QStringLiteral("SRCompare_Radar"), tr("tooltip Super Resolution Compare Window Radar"));
    // toggled also fires on a programmatic setChecked; Update blocks signals for that reason.
    connect(m_pRadarButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
    layout->addWidget(m_pRadarButton);
    layout->addSpacing(10);
    m_pZoomButton = toggle(QStringLiteral("SRCompare_Zoom"), tr("tooltip Super Resolution Compare Window Zoom"));
    connect(m_pZoomButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnZoomEnabled);
    layout->addWidget(m_pZoomButton);

    m_pZoomModeGroup = new QButtonGroup(this);
    m_pZoomModeGroup->setExclusive(true);
    const std::pair<const char*, QString> zoomModes[] = {
        {"SRCompare_ZoomMode1", tr("tooltip Super Resolution Compare Window Zoom Mode0")},
        {"SRCompare_ZoomMode2", tr("tooltip Super Resolution Compare Window Zoom Mode1")}};
    for (int id = 0; id < 2; ++id) {
        auto* b = new QPushButton(this);
        b->setFixedSize(24, 24);
        b->setCheckable(true);
        b->setChecked(false);
        b->setEnabled(true);
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(zoomModes[id].first), QIcon()));
        b->setToolTip(GUI::RichToolTip(zoomModes[id].second));
        m_pZoomModeGroup->addButton(b, id);
        layout->addWidget(b);
    }
    connect(m_pZoomModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnZoomModeChanged);
}

void CSuRe_TopControls::Init() { Reset(); }

// Writes fields only and emits nothing, so a later Update has to bring the buttons in line.
// m_bRadar is the user's wish; whether a radar can be shown is decided by the image view.
void CSuRe_TopControls::Reset()
{
    m_eDisplayMode = eSPLIT_SOURCE_LEFT;
    m_iInterpolationMode = 0;
    m_iZoomMode = 0;
    m_bRadar = true;
    m_bZoom = false;
}

// Ignores the flags and mirrors everything. With signals left on, setChecked on the radar or zoom
// button would run OnRadarEnabled or OnZoomEnabled, whose SigUpdate leads back here through the
// dialog.
void CSuRe_TopControls::Update(quint32)
{
    auto set = [](QAbstractButton* b, bool enabled, bool checked) {
        const bool blocked = b->blockSignals(true);
        b->setEnabled(enabled);
        b->setChecked(checked);
        b->blockSignals(blocked);
    };
    // An exclusive group refuses to uncheck its checked button: open it while mirroring.
    m_pDisplayModeGroup->setExclusive(false);
    for (QAbstractButton* b : m_pDisplayModeGroup->buttons())
        set(b, b->isEnabled(), m_pDisplayModeGroup->id(b) == int(m_eDisplayMode));
    // Closed again before control returns: the mouse release after a press toggles the button, and
    // the exclusive group is what stops that from unchecking the one just set.
    m_pDisplayModeGroup->setExclusive(true);
    // Image() is null while the dialog is still being built. Without an available radar the button
    // is greyed but keeps showing the stored wish.
    const bool radar = m_pDialog && m_pDialog->Image() && m_pDialog->Image()->IsRadarAvailable();
    set(m_pRadarButton, radar, m_bRadar);
    set(m_pZoomButton, true, m_bZoom);
    m_pZoomButton->setVisible(true);
    m_pZoomModeGroup->setExclusive(false);
    for (QAbstractButton* b : m_pZoomModeGroup->buttons()) {
        set(b, m_bZoom, m_pZoomModeGroup->id(b) == m_iZoomMode);
        b->setVisible(true);
    }
    m_pZoomModeGroup->setExclusive(true);
}

void CSuRe_TopControls::OnDisplayModeChanged(int iDisplayMode)
{
    zoInfo(lcViews).noquote().nospace() << "CSuRe_TopControls::OnDisplayModeChanged() -> " << iDisplayMode;
    // Taken before the mode changes. Side by side uses a picture twice as wide, so crossing
    // between the types needs a new translation: 1 to 0 sends eUPDATE_IMAGE alone, 1 to 3 sends
    // 0x10 | 0x02 = 0x12.
    const int oldType = GetDisplayModeType();
    m_eDisplayMode = EDisplayMode(iDisplayMode);
    emit SigDisplayModeChanged();
    emit SigUpdate(GetDisplayModeType() == oldType ? eUPDATE_IMAGE : (eUPDATE_IMAGE | eUPDATE_TRANSLATION));
}

void CSuRe_TopControls::OnRadarEnabled(bool bState)
{
    zoInfo(lcViews).noquote().nospace() << "CSuRe_TopControls::OnRadarEnabled() -> " << int(bState);
    m_bRadar = bState;
    emit SigUpdate(eUPDATE_IMAGE);
}

void CSuRe_TopControls::OnZoomEnabled(bool bState)
{
    zoInfo(lcViews).noquote().nospace() << "CSuRe_TopControls::OnZoomEnabled() -> " << int(bState);
    m_bZoom = bState;
    // Turning it on forgets the old frame and tries to place one at the last mouse position.
    // Turning it off needs a repaint alone, since painting checks IsZoomEnabled.
    emit SigUpdate(bState ? (eUPDATE_ZOOM | eUPDATE_RESET_ZOOM) : eUPDATE_REPAINT);
}

void CSuRe_TopControls::OnZoomModeChanged(int iZoomMode)
{
    zoInfo(lcViews).noquote().nospace() << "CSuRe_TopControls::OnZoomModeChanged() -> " << iZoomMode;
    // Other ids leave the mode as it was. No update is sent: the image reads the mode when it next
    // places the zoom frame.
    if (iZoomMode == 0 || iZoomMode == 1)
        m_iZoomMode = iZoomMode;
}

void CSuRe_TopControls::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    // Clicks the button instead of calling the slot, so key and mouse take the same path through
    // toggled.
    if (QShortcut* s = helper->CreateShortcut(this, QStringLiteral("toggleZoom"), CShortcutHelper::eNONE))
        connect(s, &QShortcut::activated, m_pZoomButton, &QPushButton::click);
}

// ---------------------------------------------------------------- information area

CSuRe_InfoAera::CSuRe_InfoAera(CSRCompareWindow* dialog) : QWidget(dialog), m_pDialog(dialog)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* row = new QHBoxLayout(this);
    auto label = [this, row] {
        auto* l = new QLabel(QString::fromLatin1(kEmpty), this);
        l->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        l->setFont(QFont(QStringLiteral("Arial"), 20));
        row->addWidget(l);
        return l;
    };
    m_pLeftLabel = label();
    m_pRightLabel = label();
}

QString CSuRe_InfoAera::GetOriginalText() const
{
    const wchar_t* text = m_pDialog ? m_pDialog->Data().before_text : nullptr;
    return text ? FromWide(text) : tr("Compare Window Original Image FAMILY_BROVA");
}

QString CSuRe_InfoAera::GetResultText() const
{
    const wchar_t* text = m_pDialog ? m_pDialog->Data().after_text : nullptr;
    return text ? FromWide(text) : tr("Compare Window Processed Image FAMILY_BROVA");
}

// Even modes have the result on the left, odd ones the source, for split and side by side alike.
// Without a dialog the mode counts as -1 and both labels get the placeholder.
void CSuRe_InfoAera::OnSetInfo()
{
    QString left = QString::fromLatin1(kEmpty), right = left;
    switch (m_pDialog ? int(m_pDialog->TopControls()->GetDisplayMode()) : -1) {
    case 0:
    case 2:
        left = GetResultText();
        right = GetOriginalText();
        break;
    case 1:
    case 3:
        left = GetOriginalText();
        right = GetResultText();
        break;
    default:
        break;
    }
    m_pLeftLabel->setText(left);
    m_pRightLabel->setText(right);
}

void CSuRe_InfoAera::showEvent(QShowEvent* event)
{
    QMargins margins = layout()->contentsMargins();
    margins.setBottom(0);
    layout()->setContentsMargins(margins);
    // Needed on every show: the texts come from a record that was empty at construction, and
    // resetting the controls for a new run sends no SigDisplayModeChanged.
    OnSetInfo();
    QWidget::showEvent(event);
}

// ---------------------------------------------------------------- page controls

CSuRe_PageControls::CSuRe_PageControls(CSRCompareWindow* dialog) : QWidget(dialog)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* row = new QHBoxLayout(this);
    row->addItem(ExpandingSpacer());
    m_pDiscardButton = new QPushButton(GetDiscardText(), this);
    m_pDiscardButton->setFixedSize(212, 34);
    m_pDiscardButton->setToolTip(GetDiscardTooltip());
    // Hidden but laid out and connected, so show() on it is enough to offer the choice.
    m_pDiscardButton->hide();
    connect(m_pDiscardButton, &QPushButton::clicked, dialog, &CSRCompareWindow::OnDiscard);
    row->addWidget(m_pDiscardButton);
    m_pAcceptButton = new QPushButton(GetAcceptText(), this);
    m_pAcceptButton->setFixedSize(212, 34);
    m_pAcceptButton->setToolTip(GetAcceptTooltip());
    connect(m_pAcceptButton, &QPushButton::clicked, dialog, &CSRCompareWindow::OnAccept);
    row->addWidget(m_pAcceptButton);
}

QString CSuRe_PageControls::GetDiscardText() { return tr("Compare Window Discard"); }
QString CSuRe_PageControls::GetDiscardTooltip() { return GUI::RichToolTip(tr("tooltip Compare Window Discard")); }
QString CSuRe_PageControls::GetAcceptText() { return tr("Compare Window Accept"); }
QString CSuRe_PageControls::GetAcceptTooltip() { return GUI::RichToolTip(tr("tooltip Compare Window Accept")); }

void CSuRe_PageControls::showEvent(QShowEvent* event) { QWidget::showEvent(event); }

// ---------------------------------------------------------------- dialog

QSize CSRCompareWindow::FixedSizeForScreen(const QSize& screen)
{
    // Truncates: a 1366 x 768 screen gives 1161.1 and 652.8, hence 1161 x 652.
    return QSize(int(0.85 * screen.width()), int(0.85 * screen.height()));
}

CSRCompareWindow::CSRCompareWindow(QWidget* parent) : GUI::CDialog(parent)
{
    QSize screen(1920, 1080);
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screen = primary->geometry().size();
    m_sFixedSize = FixedSizeForScreen(screen);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_sFixedSize);
    setWindowOpacity(1.0);

    auto* column = new QVBoxLayout(this);
    // The top controls exist before m_pImage does, so nothing here may send an update until all
    // four parts are in place.
    m_pTopControls = new CSuRe_TopControls(this);
    connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
    column->addWidget(m_pTopControls);
    m_pInfoArea = new CSuRe_InfoAera(this);
    connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfoArea, &CSuRe_InfoAera::OnSetInfo);
    column->addWidget(m_pInfoArea);
    m_pImage = new CSuRe_Image(this);
    column->addWidget(m_pImage);
    m_pPageControls = new CSuRe_PageControls(this);
    column->addWidget(m_pPageControls);
    Reset();
}

// Sets the title, then replaces the record. The copy is shallow: texts and pictures still belong
// to the caller. Don't pass the window's own Data(), as Reset empties it before the assignment.
void CSRCompareWindow::Init(const VX_SRCOMPARE_DATA& data)
{
    setWindowTitle(data.title ? FromWide(data.title) : QStringLiteral("Compare view"));
    Reset();
    m_sData = data;
}

void CSRCompareWindow::Reset() { m_sData = VX_SRCOMPARE_DATA{}; }

int CSRCompareWindow::Show(const VX_SRCOMPARE_DATA& data)
{
    Init(data);
    // Earlier choices don't carry over to the next run. Both calls precede the dialog because its
    // show event already computes with these settings.
    m_pTopControls->Init();
    m_pImage->Init();
    zoInfo(lcViews).noquote().nospace() << "CSRCompareWindow::Show()-> Original: " << data.before_width << " / "
                                        << data.before_height << "    Zoomed: " << data.after_width << " / "
                                        << data.after_height;
    const int result = GUI::CDialog::Show();
    m_pImage->Exit();
    // The caller's pictures and strings are only valid while Show runs.
    Reset();
    return result;
}

void CSRCompareWindow::Update(quint32 flags)
{
    // The image goes first: it works out IsRadarAvailable, which the top controls read to enable
    // the radar button.
    m_pImage->Update(flags);
    m_pTopControls->Update(flags);
}

void CSRCompareWindow::OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }

void CSRCompareWindow::showEvent(QShowEvent* event)
{
    adjustSize();
    // Checkerboards and radar picture are built here, since window size and result stay fixed
    // while the dialog is open. eUPDATE_START_CENTER makes the translation start from the record's
    // centre instead of the last one.
    Update(eUPDATE_TRANSLATION | eUPDATE_START_CENTER | eUPDATE_CHECKERBOARD | eUPDATE_IMAGE | eUPDATE_RADAR);
    GUI::CDialog::showEvent(event);
}

void CSRCompareWindow::OnAccept()
{
    zoInfo(lcViews).noquote().nospace() << "CSRCompareWindow::OnAccept()";
    accept();
}

void CSRCompareWindow::OnDiscard()
{
    zoInfo(lcViews).noquote().nospace() << "CSRCompareWindow::OnDiscard()";
    reject();
}

void CSRCompareWindow::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    // Comes before the controls register theirs, so that toggleZoom lands in this category.
    helper->SetCategory(QStringLiteral("SRCompareWindow"));
    m_pTopControls->CreateShortcuts(helper);
}
