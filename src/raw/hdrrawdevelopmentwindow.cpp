/*
 * Implements the dialog for the RAW development settings: it builds the widget groups, holds their
 * defaults and turns their state into options. The constructor builds the widgets, connects them,
 * fills in defaults and then lays the values of FromSettings over them. From then on nearly any
 * change runs UpdateOptions, which copies the whole widget state into m_LoadOptions and into the
 * static CExposure::sm_PrepareOptions. The de-ghosting values are also exchanged with the merge
 * dock, in both directions. Closing ends in done, which refreshes the options, writes the
 * settings, updates the dock and then emits closed.
 */
#include "hdrrawdevelopmentwindow.h"
#include "GUI_ToolTip.h"

#include "GUI_ComboBox.h"
#include "VX_align.h"
#include "VX_settings.h"
#include "exposure.h"
#include "hdrinfodockwidget.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdrslider.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
constexpr int kGroupWidth = 320;
// Spans both columns: two groups of 320 make 640, and the other 16 pixels allow for the gap
// between them. A change of kGroupWidth needs a matching change here.
constexpr int kImageTypeWidth = 656;

// Gives null while there is no main window, so callers test the result before they use it.
HDROperatorDockWidget* mergeDock() { return g_pHDRMainWindow ? g_pHDRMainWindow->HDROperatorDock() : nullptr; }

// A widget the main window and the tests find by its member name.
template <typename W> W* named(W* widget, const char* name)
{
    // Handing back the same pointer with its own type lets a widget be created, named and assigned
    // to its member in one expression.
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QWidget* transparentSpacer(QWidget* parent)
{
    auto* spacer = new QWidget(parent);
    spacer->setFixedSize(5, 5);
    // The leading dot limits the rule to objects that are exactly QWidget; without it the style
    // would also match subclasses placed inside the spacer.
    spacer->setStyleSheet(QStringLiteral(".QWidget { background-color: transparent; }"));
    return spacer;
}

// The button is checkable but not exclusive. That one button of a row stays checked is the work of
// checkOnly in the click slots, so code that calls setChecked has to set the whole row itself.
QPushButton* qualityButton(QWidget* parent, const char* name, QString const& text, QString const& tip)
{
    auto* button = named(new QPushButton(text, parent), name);
    button->setCheckable(true);
    button->setFixedHeight(22);
    button->setToolTip(GUI::RichToolTip(tip));
    return button;
}

// Four quality texts side by side are wider than a group: the row's font
// shrinks until every visible text fits its button.
void FitButtonTexts(std::initializer_list<QPushButton*> buttons, int width)
{
    // The first button stands for the whole row: its font is the starting point and all buttons
    // get the result, so that they look alike. The list must not be empty.
    QFont font = (*buttons.begin())->font();
    const int padding = 8;
    // Takes at most six steps of half a point, so the font loses no more than 3 points: 9.0 can
    // fall to 6.0, 12.0 to 9.0. A font set in pixels reports a point size of -1 and skips the
    // loop, which leaves its size alone.
    for (int step = 0; step < 6 && font.pointSizeF() > 6.0; ++step) {
        const QFontMetrics metrics(font);
        int needed = 0;
        for (QPushButton* b : buttons)
            needed += metrics.horizontalAdvance(b->text()) + padding + 6;
        // Each button counts with its text plus 14 pixels. Four buttons in a width of 296
        // therefore leave 240 pixels for the four texts together.
        if (needed <= width)
            break;
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    for (QPushButton* b : buttons) {
        b->setFont(font);
        // The padding is narrowed because the default of the style could take more room than the
        // 14 pixels per button reckoned above.
        b->setStyleSheet(QStringLiteral("QPushButton { padding-left: 2px; padding-right: 2px; }"));
    }
}

// The highest checked button of the row counts; none checked gives `none`.
int checkedLevel(std::initializer_list<QPushButton*> buttons, int none)
{
    // The level is the zero-based position in the list, and a later checked button overrides an
    // earlier one. With buttons 1 and 3 checked the result is 2; with only the first checked it is
    // 0. The -1 marks that nothing was found and is replaced by `none` on return.
    int level = -1;
    int i = 0;
    for (QPushButton* b : buttons) {
        if (b->isChecked())
            level = i;
        ++i;
    }
    return level < 0 ? none : level;
}

// Clears the whole row and then checks the sender again. A click on the button that is already
// chosen has just unchecked it, and this puts it back, so a click can't leave the row empty. A
// sender that is no QPushButton, or null, leaves all of them unchecked. Once connected to
// UpdateOptions, each change runs it, so the options briefly hold the fallback level until the
// last setChecked writes the final one.
void checkOnly(std::initializer_list<QPushButton*> buttons, QObject* sender)
{
    for (QPushButton* b : buttons)
        b->setChecked(false);
    if (auto* b = qobject_cast<QPushButton*>(sender))
        b->setChecked(true);
}

} // namespace

// The order of steps matters: build all widgets, hide some, connect them, set the defaults, then
// apply the settings. ConnectToOptions searches the existing children, and defaultClicked
// dereferences widgets from all groups, so neither can move ahead of the building.
HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    // Set before any widget exists, so that the first UpdateOptions that copies the temperature
    // finds a defined value.
    m_fWhiteBalanceTemperature = -1.0f;
    setWindowIcon(QIcon::fromTheme(QStringLiteral("rawdevelopment")));
    setWindowTitle(tr("RAW-Entwicklung brova"));
    ContentRow()->setSizeConstraint(QLayout::SetFixedSize);

    auto* column = new QVBoxLayout();
    column->addWidget(BuildImageTypeRow());
    auto* columns = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    left->setAlignment(Qt::AlignTop);
    left->addWidget(BuildScaleGroup());
    left->addWidget(BuildColorspaceGroup());
    left->addWidget(BuildWhiteBalanceGroup());
    left->addSpacing(6);
    left->addWidget(BuildRAWOptionsGroup());
    auto* right = new QVBoxLayout();
    right->setAlignment(Qt::AlignTop);
    right->addWidget(BuildDenoiseGroup());
    right->addWidget(BuildOptimizeGroup());
    right->addWidget(BuildAlignmentGroup());
    right->addWidget(BuildDeGhostGroup());
    columns->addLayout(left);
    columns->addLayout(right);
    column->addLayout(columns);
    // Has to stay the last Build call. It creates m_pConfirmButton, and once that pointer is set
    // UpdateOptions no longer returns early but reads widgets from all the groups.
    column->addLayout(BuildBottomRow());
    ContentRow()->addLayout(column);

    // Built, stored and read like the others, but never shown.
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_pImageTypeGroupBox, m_pRAWjpgprvlumCheckBox, m_pOptimizeUseSensorDataCheckBox,
             m_pAlignmentQualityButton5, m_pAlignmentMTBsizeComboBox, m_pAlignmentDetailCheckBox,
             m_pAlignmentMicroDetailsCheckBox, m_pAlignmentSearchRadiusSlider, m_pAlignmentPrecisionSlider,
             m_pAlignmentAlignGeneticCheckBox, m_pDeGhostGroupBox, m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
             m_pDeGhostBlendSlider, m_pDeGhostSlider, m_pDeGhostPanoramaCheckBox})
        w->setVisible(false);

    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
    // whiteBalanceSelected has two overloads, so qOverload picks one: the int version takes a list
    // row, the f32 version further down takes a value chosen on the colour label.
    connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this,
            qOverload<int>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::editingFinished, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
    connect(m_pWhiteBalanceColorLabel, &HDRWhiteBalanceLabel::valueSelected, this,
            qOverload<f32>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    // Connected after whiteBalanceSpinboxChanged on the same signal. Qt calls slots in the order
    // of connection, so the flag is raised only after that slot has handled the new value.
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this, [this] { m_bWhiteBalanceSpinEdited = true; });
    ConnectToOptions();

    // The defaults go in before FromSettings, so that a value it does not set keeps its default
    // instead of the bare state of a new widget.
    defaultClicked();
    adjustSize();
    // Published once the widgets exist and hold their defaults, so that code coming in through the
    // global pointer finds widgets it can read.
    g_pRAWDevelopment = this;
    m_pConfirmButton->setFocus();
    CreateInfoArea();
    FromSettings(QStringLiteral("rawdev"));
    // Copies the final state once more, so the options do not depend on each restored value having
    // sent a change signal.
    UpdateOptions();
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    // The pointer is cleared only if it still means this window. If a second window has been
    // created in the meantime, deleting the first leaves the newer pointer in place.
    if (g_pRAWDevelopment == this)
        g_pRAWDevelopment = nullptr;
}

// The order is part of the contract: getImageTypeIndex returns the position in this array plus
// one, so m_pTyp1Button stands for 1 and m_pTyp9Button for 9. The array holds usable pointers only
// after BuildImageTypeRow has run.
std::array<QPushButton*, 9> HDRRAWDevelopmentWindow::TypeButtons() const
{
    return {m_pTyp1Button, m_pTyp2Button, m_pTyp3Button, m_pTyp4Button, m_pTyp5Button,
            m_pTyp6Button, m_pTyp7Button, m_pTyp8Button, m_pTyp9Button};
}

// ---------------------------------------------------------------- building

QWidget* HDRRAWDevelopmentWindow::BuildImageTypeRow()
{
    struct SType {
        const char* icon;
        const char* tip;
    };
    // The tables types, names and members run in parallel and share the index i. QT_TR_NOOP only
    // marks the texts for translation; the translation itself happens in the loop through tr, with
    // the language in force when the window is built.
    static const SType types[9] = {
        {"ImageType_01_Landschaft", QT_TR_NOOP("Tooltip ImageType Landschaft")},
        {"ImageType_02_Architektur", QT_TR_NOOP("Tooltip ImageType Architektur")},
        {"ImageType_03_Nachtaufnahme", QT_TR_NOOP("Tooltip ImageType Nachtaufnahme")},
        {"ImageType_04_Portrait", QT_TR_NOOP("Tooltip ImageType Portrait")},
        {"ImageType_05_Gewoelbe", QT_TR_NOOP("Tooltip ImageType alteGewölbe")},
        {"ImageType_06_Innenraum", QT_TR_NOOP("Tooltip ImageType Innenaufnahmen")},
        {"ImageType_07_Botanik", QT_TR_NOOP("Tooltip ImageType Botanik")},
        {"ImageType_08_Gewaesser", QT_TR_NOOP("Tooltip ImageType Gewaesser")},
        {"ImageType_09_Makroaufnahme", QT_TR_NOOP("Tooltip ImageType Makroaufnahme")},
    };
    static const char* const names[9] = {"m_pTyp1Button", "m_pTyp2Button", "m_pTyp3Button",
                                         "m_pTyp4Button", "m_pTyp5Button", "m_pTyp6Button",
                                         "m_pTyp7Button", "m_pTyp8Button", "m_pTyp9Button"};
    m_pImageTypeGroupBox = named(new QGroupBox(tr("ImageType"), this), "m_pImageTypeGroupBox");
    m_pImageTypeGroupBox->setFixedWidth(kImageTypeWidth);
    m_pImageTypeGroupBox->setToolTip(GUI::RichToolTip(tr("Tooltip Groupbox ImageType")));
    auto* row = new QHBoxLayout(m_pImageTypeGroupBox);
    // Holds the addresses of the member pointers, so that the loop can fill them. For i = 3 it
    // creates the button with the icon ImageType_04_Portrait, names it m_pTyp4Button and stores it
    // in the member of that name.
    QPushButton** members[9] = {&m_pTyp1Button, &m_pTyp2Button, &m_pTyp3Button, &m_pTyp4Button, &m_pTyp5Button,
                                &m_pTyp6Button, &m_pTyp7Button, &m_pTyp8Button, &m_pTyp9Button};
    for (int i = 0; i < 9; ++i) {
        auto* button = named(new QPushButton(m_pImageTypeGroupBox), names[i]);
        button->setCheckable(true);
        button->setFixedSize(70, 34);
        button->setIcon(QIcon::fromTheme(QLatin1String(types[i].icon)));
        button->setIconSize(QSize(28, 28));
        button->setToolTip(GUI::RichToolTip(tr(types[i].tip)));
        // Uses clicked and not toggled, because imageTypeClicked itself unchecks the other
        // buttons; with toggled each of these changes would call the slot again.
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::imageTypeClicked);
        row->addWidget(button);
        *members[i] = button;
    }
    return m_pImageTypeGroupBox;
}

QWidget* HDRRAWDevelopmentWindow::BuildScaleGroup()
{
    m_pScaleGroupBox = named(new QGroupBox(tr("Skalierung"), this), "m_pScaleGroupBox");
    m_pScaleGroupBox->setFixedWidth(kGroupWidth);
    m_pScaleGroupBox->setToolTip(GUI::RichToolTip(tr("RAW Skalierung Groupbox")));
    auto* row = new QHBoxLayout(m_pScaleGroupBox);

    m_pScaleSpinBox = named(new QDoubleSpinBox(m_pScaleGroupBox), "m_pScaleSpinBox");
    m_pScaleSpinBox->setFixedSize(80, 24);
    // The box works on doubles but shows whole percent. UpdateOptions passes the number on
    // undivided, so 100 means the original size and not a factor of 100.
    m_pScaleSpinBox->setDecimals(0);
    // Qt clamps what is set from code to this range as well: a value of 5 becomes 10 and one of
    // 1000 becomes 900. Zero can therefore never reach the options from here.
    m_pScaleSpinBox->setRange(10.0, 900.0);
    m_pScaleSpinBox->setSingleStep(10.0);
    m_pScaleSpinBox->setAccelerated(true);
    m_pScaleSpinBox->setPrefix(QStringLiteral(" "));
    m_pScaleSpinBox->setSuffix(QStringLiteral(" %"));
    m_pScaleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScaleSpinBox->setToolTip(GUI::RichToolTip(tr("RAW Skalierung Spinbox")));
    row->addWidget(m_pScaleSpinBox);

    m_pScaleComboBox = named(new GUI::CComboBox(m_pScaleGroupBox, false), "m_pScaleComboBox");
    m_pScaleComboBox->setFixedSize(195, 24);
    // The position in this list is the value stored in m_iScaleMethod, from 0 for the first entry
    // to 5 for "sinc filter". Reordering the entries changes the meaning of the index, including
    // the 4 that defaultClicked sets.
    for (const char* text : {QT_TR_NOOP("1st order BSpline"), QT_TR_NOOP("bilinear"), QT_TR_NOOP("cubic bspline"),
                             QT_TR_NOOP("cubic"), QT_TR_NOOP("O-Spline"), QT_TR_NOOP("sinc filter")})
        m_pScaleComboBox->addItem(tr(text));
    m_pScaleComboBox->setMaxVisibleItems(6);
    m_pScaleComboBox->setToolTip(GUI::RichToolTip(tr("RAW Skalierung Methode")));
    row->addWidget(m_pScaleComboBox);
    return m_pScaleGroupBox;
}

QWidget* HDRRAWDevelopmentWindow::BuildColorspaceGroup()
{
    m_pColorspaceGroupBox = named(new QGroupBox(tr("Farbraum"), this), "m_pColorspaceGroupBox");
    m_pColorspaceGroupBox->setFixedWidth(kGroupWidth);
    // Unchecking a checkable group disables its children but does not change their values. The
    // chosen colour space survives switching off and on, and UpdateOptions copies the check state
    // and the index separately.
    m_pColorspaceGroupBox->setCheckable(true);
    m_pColorspaceGroupBox->setToolTip(GUI::RichToolTip(tr("RAW Farbraum Groupbox")));
    auto* row = new QHBoxLayout(m_pColorspaceGroupBox);
    m_pColorspaceComboBox = named(new GUI::CComboBox(m_pColorspaceGroupBox, false), "m_pColorspaceComboBox");
    m_pColorspaceComboBox->setFixedWidth(300);
    // The index of the entry goes into m_iColorspace, so this order has to match the colour space
    // matrices it selects. "Colorspace sRGB" is 0, which is also the fallback of UpdateOptions,
    // and "Colorspace Adobe RGB" is 1, the default.
    for (const char* text :
         {QT_TR_NOOP("Colorspace sRGB"), QT_TR_NOOP("Colorspace Adobe RGB"), QT_TR_NOOP("Colorspace ProPhoto RGB"),
          QT_TR_NOOP("Colorspace Apple RGB"), QT_TR_NOOP("Colorspace Best RGB"),
          QT_TR_NOOP("Colorspace Wide Gamut RGB"), QT_TR_NOOP("Colorspace Colormatch RGB"),
          QT_TR_NOOP("Colorspace NTSC RGB"), QT_TR_NOOP("Colorspace PAL/SECAM RGB")})
        m_pColorspaceComboBox->addItem(tr(text));
    m_pColorspaceComboBox->setMaxVisibleItems(24);
    m_pColorspaceComboBox->setToolTip(GUI::RichToolTip(tr("RAW Farbraum")));
    row->addWidget(m_pColorspaceComboBox);
    return m_pColorspaceGroupBox;
}

QWidget* HDRRAWDevelopmentWindow::BuildRAWOptionsGroup()
{
    m_pRAWOptionsGroupBox = named(new QGroupBox(tr("RAW-Optionen"), this), "m_pRAWOptionsGroupBox");
    m_pRAWOptionsGroupBox->setFixedWidth(kGroupWidth);
    m_pRAWOptionsGroupBox->setToolTip(GUI::RichToolTip(tr("RAW Optionen Groupbox")));
    auto* column = new QVBoxLayout(m_pRAWOptionsGroupBox);
    // Creates a check box, appends it to the column and returns it. The order of the calls is
    // therefore the order on screen, with the addSpacing calls in between.
    const auto box = [this, column](const char* name, QString const& text, QString const& tip) {
        auto* b = named(new QCheckBox(text, m_pRAWOptionsGroupBox), name);
        b->setToolTip(GUI::RichToolTip(tip));
        column->addWidget(b);
        return b;
    };
    m_pRAWNormalizeCheckBox =
        box("m_pRAWNormalizeCheckBox", tr("automatische Farb-Normalisierung"), tr("tooltip RAW auto-Normalize "));
    column->addSpacing(4);
    // Hidden by the constructor, yet still read by UpdateOptions: the check mark that
    // defaultClicked sets reaches the load options, and SetRawPreviewLuminanceAndRotation can
    // change it from code.
    m_pRAWjpgprvlumCheckBox =
        box("m_pRAWjpgprvlumCheckBox", tr("Kameradislay Anpassung"), tr("tooltip RAW ajpgprvlum"));
    m_pRAWOptimizeCheckBox =
        box("m_pRAWOptimizeCheckBox", tr("automatische Optimieren"), tr("tooltip RAW auto-Optimize "));
    column->addSpacing(4);
    m_pOrientationCheckBox =
        box("m_pOrientationCheckBox", tr("automatische Drehung"), tr("RAW Exif Orientation Automatic Rotate"));
    return m_pRAWOptionsGroupBox;
}

QWidget* HDRRAWDevelopmentWindow::BuildDenoiseGroup()
{
    m_pDenoiseGroupBox = named(new QGroupBox(tr("Entrauschen"), this), "m_pDenoiseGroupBox");
    m_pDenoiseGroupBox->setFixedWidth(kGroupWidth);
    m_pDenoiseGroupBox->setCheckable(true);
    m_pDenoiseGroupBox->setToolTip(GUI::RichToolTip(tr("RAW DeNoise Groupbox")));
    auto* column = new QVBoxLayout(m_pDenoiseGroupBox);
    auto* row = new QHBoxLayout();
    m_pDenoiseQualityButton1 = qualityButton(m_pDenoiseGroupBox, "m_pDenoiseQualityButton1", tr("Qualität normal"),
                                             tr("Tooltip DeNoise Quality normal"));
    m_pDenoiseQualityButton2 = qualityButton(m_pDenoiseGroupBox, "m_pDenoiseQualityButton2", tr("Qualität hoch"),
                                             tr("Tooltip DeNoise Quality hoch"));
    m_pDenoiseQualityButton3 = qualityButton(m_pDenoiseGroupBox, "m_pDenoiseQualityButton3", tr("Qualität ultra"),
                                             tr("Tooltip DeNoise Quality ultra"));
    for (QPushButton* b : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3}) {
        connect(b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::denoiseQualityClicked);
        row->addWidget(b);
    }
    // Only a starting state while the window is built; defaultClicked then moves the choice to the
    // second button.
    m_pDenoiseQualityButton1->setChecked(true);
    column->addLayout(row);

    // The end labels run from "scharf" to "weich", the reverse of m_pDeGhostSlider, although both
    // carry the caption "Schärfe". Take care when copying one call to the other.
    m_pDenoiseSlider = named(new HDRSlider(m_pDenoiseGroupBox, tr("Schärfe"), tr("scharf"), tr("weich"),
                                           QStringLiteral("%"), 1, 100, 5, 1, false, QStringLiteral(" "), false),
                             "m_pDenoiseSlider");
    // The centre value doubles as the default, since defaultClicked resets this slider through
    // SetToCenterValue. It has to be set before the first call of that method; changing the 25
    // changes the default too.
    m_pDenoiseSlider->SetCenterValueInt(25);
    m_pDenoiseSlider->SetToCenterValue();
    m_pDenoiseSlider->setToolTip(GUI::RichToolTip(tr("RAW DeNoise Slider Schärfe")));
    column->addWidget(m_pDenoiseSlider);

    m_pDenoiseDarkCheckBox =
        named(new QCheckBox(tr("dunkle Bilder stärker entrauschen"), m_pDenoiseGroupBox), "m_pDenoiseDarkCheckBox");
    m_pDenoiseDarkCheckBox->setToolTip(GUI::RichToolTip(tr("RAW DeNoise dunklere Bilder")));
    column->addWidget(m_pDenoiseDarkCheckBox);
    m_pDenoiseHotPixelCheckBox =
        named(new QCheckBox(tr("Hotpixel korrigieren"), m_pDenoiseGroupBox), "m_pDenoiseHotPixelCheckBox");
    m_pDenoiseHotPixelCheckBox->setToolTip(GUI::RichToolTip(tr("RAW DeNoise HotPixel")));
    column->addWidget(m_pDenoiseHotPixelCheckBox);
    return m_pDenoiseGroupBox;
}

QWidget* HDRRAWDevelopmentWindow::BuildOptimizeGroup()
{
    m_pOptimizeGroupBox = named(new QGroupBox(tr("Optimierung der Belichtung"), this), "m_pOptimizeGroupBox");
    m_pOptimizeGroupBox->setFixedWidth(kGroupWidth);
    m_pOptimizeGroupBox->setCheckable(true);
    m_pOptimizeGroupBox->setToolTip(GUI::RichToolTip(tr("RAW Optimize Groupbox")));
    auto* column = new QVBoxLayout(m_pOptimizeGroupBox);
    // Works like the helper of the RAW options group: the box goes straight into the column, so
    // the call order fixes the order on screen.
    const auto box = [this, column](const char* name, QString const& text, QString const& tip) {
        auto* b = named(new QCheckBox(text, m_pOptimizeGroupBox), name);
        b->setToolTip(GUI::RichToolTip(tip));
        column->addWidget(b);
        return b;
    };
    m_pOptimizeExposureCheckBox = box("m_pOptimizeExposureCheckBox", tr("Belichtung optimieren Brova"),
                                      tr("RAW Optimize Belichtung optimieren Brova"));
    m_pOptimizeDarkGreyCheckBox =
        box("m_pOptimizeDarkGreyCheckBox", tr("dunkle Bereiche farblich optimieren"), tr("RAW Optimize Darkgrey"));
    m_pOptimizeLightsCheckBox =
        box("m_pOptimizeLightsCheckBox", tr("Details in Lichtern extrahieren"), tr("RAW Optimize Lights"));
    m_pOptimizeUseSensorDataCheckBox = box("m_pOptimizeUseSensorDataCheckBox",
                                           tr("original Sensordaten verwenden (RAW)"), tr("RAW Optimize SensorData"));
    return m_pOptimizeGroupBox;
}

QWidget* HDRRAWDevelopmentWindow::BuildAlignmentGroup()
{
    m_pAlignmentGroupBox = named(new QGroupBox(tr("Ausrichtung"), this), "m_pAlignmentGroupBox");
    m_pAlignmentGroupBox->setFixedWidth(kGroupWidth);
    m_pAlignmentGroupBox->setCheckable(true);
    m_pAlignmentGroupBox->setToolTip(GUI::RichToolTip(tr("RAW Alignment Groupbox")));
    auto* column = new QVBoxLayout(m_pAlignmentGroupBox);
    QWidget* g = m_pAlignmentGroupBox;

    auto* row = new QHBoxLayout();
    m_pAlignmentQualityButton1 =
        qualityButton(g, "m_pAlignmentQualityButton1", tr("Qualität schnell"), tr("Tooltip Align Quality low"));
    m_pAlignmentQualityButton2 =
        qualityButton(g, "m_pAlignmentQualityButton2", tr("Qualität normal"), tr("Tooltip Align Quality normal"));
    m_pAlignmentQualityButton3 =
        qualityButton(g, "m_pAlignmentQualityButton3", tr("Qualität hoch"), tr("Tooltip Align Quality high"));
    m_pAlignmentQualityButton4 =
        qualityButton(g, "m_pAlignmentQualityButton4", tr("Qualität ultra"), tr("Tooltip Align Quality Ultra"));
    m_pAlignmentQualityButton5 = qualityButton(g, "m_pAlignmentQualityButton5", tr("Qualität ultra PLUS"),
                                               tr("Tooltip Align Quality Ultra plus"));
    // The fifth button is connected and laid out like the rest, although the constructor hides it.
    // It can still be checked from code and then counts as level 4 in
    // GetAlignQualityByCheckdState.
    for (QPushButton* b : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                           m_pAlignmentQualityButton4, m_pAlignmentQualityButton5}) {
        connect(b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::alignQualityClicked);
        row->addWidget(b);
    }
    m_pAlignmentQualityButton2->setChecked(true);
    // The fifth button is left out because it is never shown; its long text would shrink the font
    // of the other four for nothing. The width is 320 - 24 = 296, which takes the margins of the
    // group into account.
    FitButtonTexts({m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                    m_pAlignmentQualityButton4},
                   kGroupWidth - 24);
    column->addLayout(row);

    // In no layout: a hidden setting of the engine only.
    m_pAlignmentMTBsizeComboBox = named(new GUI::CComboBox(g, false), "m_pAlignmentMTBsizeComboBox");
    m_pAlignmentMTBsizeComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // SetMTBsizeByComboBoxIndex turns the indices 0, 1 and 2 into the sizes 2, 4 and 6, so entries
    // and mapping must be changed together.
    for (const char* text : {QT_TR_NOOP("MTB Size 2"), QT_TR_NOOP("MTB Size 4"), QT_TR_NOOP("MTB Size 6")})
        m_pAlignmentMTBsizeComboBox->addItem(tr(text));
    m_pAlignmentMTBsizeComboBox->setToolTip(GUI::RichToolTip(tr("RAW tooltip Ausrichtung MTBsize")));

    // Unlike the helpers of the other groups this one does not add the box to the layout. The
    // caller does so, because the boxes are created in one place and arranged, partly in a loop,
    // in another.
    const auto box = [this, g](const char* name, QString const& text, QString const& tip) {
        auto* b = named(new QCheckBox(text, g), name);
        b->setToolTip(GUI::RichToolTip(tip));
        return b;
    };
    m_pAlignmentAutoCropCheckBox =
        box("m_pAlignmentAutoCropCheckBox", tr("automatischer Beschnitt ausgerichteter Bilder"),
            tr("RAW automatischer Beschnitt"));
    column->addWidget(m_pAlignmentAutoCropCheckBox);

    auto* interpolationRow = new QHBoxLayout();
    interpolationRow->addWidget(new QLabel(tr("Interpolation:"), g));
    m_pAlignmentReduceArtifactsComboBox = named(new GUI::CComboBox(g, false), "m_pAlignmentReduceArtifactsComboBox");
    m_pAlignmentReduceArtifactsComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The index becomes m_iAlignmentReduceArtifacts: 0 stands for no interpolation, and 4,
    // "Interpolation S-Kurve", is what defaultClicked selects.
    for (const char* text : {QT_TR_NOOP("Interpolation keine"), QT_TR_NOOP("Interpolation linear"),
                             QT_TR_NOOP("Interpolation quadratisch"), QT_TR_NOOP("Interpolation kubisch"),
                             QT_TR_NOOP("Interpolation S-Kurve"), QT_TR_NOOP("Interpolation S-Kurve quadratisch"),
                             QT_TR_NOOP("Interpolation S-Kurve kubisch")})
        m_pAlignmentReduceArtifactsComboBox->addItem(tr(text));
    m_pAlignmentReduceArtifactsComboBox->setToolTip(
        GUI::RichToolTip(tr("RAW tooltip Ausrichtungsartefakte reduzieren")));
    interpolationRow->addWidget(m_pAlignmentReduceArtifactsComboBox);
    column->addLayout(interpolationRow);
    column->addWidget(transparentSpacer(g));

    m_pAlignmentDisplacementCheckBox =
        box("m_pAlignmentDisplacementCheckBox", tr("Verschiebung korrigieren"), tr("RAW Align Verschiebung"));
    m_pAlignmentRotateCheckBox =
        box("m_pAlignmentRotateCheckBox", tr("Kamerarotation korrigieren"), tr("RAW Align Rotate"));
    m_pAlignmentZoomCheckBox = box("m_pAlignmentZoomCheckBox", tr("Kamerazoom korrigieren"), tr("RAW Align Zoom"));
    m_pAlignmentDetailCheckBox = box("m_pAlignmentDetailCheckBox", tr("Bewegung/ Scherung/ Drehung korrigieren"),
                                     tr("RAW Align Ghosting/Details"));
    m_pAlignmentMicroDetailsCheckBox =
        box("m_pAlignmentMicroDetailsCheckBox", tr("Mikrodetails korrigieren"), tr("RAW Align Mikrodetails"));
    for (QCheckBox* b : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                         m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox}) {
        // Listens to toggled and not clicked, so that changes made from code, such as those in
        // defaultClicked, also refresh whether the genetic algorithm can be chosen.
        connect(b, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
        column->addWidget(b);
    }

    m_pAlignmentPrecisionSlider =
        named(new HDRSlider(g, tr("Genauigkeit"), tr("gering"), tr("hoch"), QStringLiteral("%"), 1, 100, 5, 1, false,
                            QStringLiteral(" "), false),
              "m_pAlignmentPrecisionSlider");
    // As with the denoise slider, the centre set here is what defaultClicked returns to; this one
    // is given as a float instead of an integer.
    m_pAlignmentPrecisionSlider->SetCenterValueF(0.5f);
    m_pAlignmentPrecisionSlider->SetToCenterValue();
    m_pAlignmentPrecisionSlider->setToolTip(GUI::RichToolTip(tr("RAW Align Genauigkeit Slider")));
    m_pAlignmentSearchRadiusSlider =
        named(new HDRSlider(g, tr("Suchradius"), tr("gering"), tr("hoch"), QStringLiteral("px"), 0, 100, 5, 1, false,
                            QStringLiteral(" "), false),
              "m_pAlignmentSearchRadiusSlider");
    m_pAlignmentSearchRadiusSlider->SetCenterValueF(0.5f);
    m_pAlignmentSearchRadiusSlider->SetToCenterValue();
    m_pAlignmentSearchRadiusSlider->setToolTip(GUI::RichToolTip(tr("RAW Align Suchradius Slider")));
    column->addWidget(m_pAlignmentPrecisionSlider);
    column->addWidget(m_pAlignmentSearchRadiusSlider);
    column->addWidget(transparentSpacer(g));

    m_pAlignmentAlignGeneticCheckBox = box("m_pAlignmentAlignGeneticCheckBox", tr("genetischen Algorithmus verwenden"),
                                           tr("RAW genetischer Algorithmus"));
    column->addWidget(m_pAlignmentAlignGeneticCheckBox);
    return m_pAlignmentGroupBox;
}

QWidget* HDRRAWDevelopmentWindow::BuildDeGhostGroup()
{
    m_pDeGhostGroupBox = named(new QGroupBox(tr("Geisterbildkorrektur"), this), "m_pDeGhostGroupBox");
    m_pDeGhostGroupBox->setFixedWidth(kGroupWidth);
    m_pDeGhostGroupBox->setCheckable(true);
    m_pDeGhostGroupBox->setToolTip(GUI::RichToolTip(tr("RAW DeGhost Groupbox")));
    // The combo box depends on two switches, this group and the local check box, so a click on
    // either recomputes its enabled state. clicked comes from the user alone and not from
    // setChecked, so code that changes the boxes has to take care of the combo itself, as
    // defaultClicked and SetDeGhostValuesFromHDROperator do.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    QWidget* g = m_pDeGhostGroupBox;
    auto* column = new QVBoxLayout(g);

    auto* row = new QHBoxLayout();
    m_pDeGhostLocalCheckBox = named(new QCheckBox(tr("use local MTB"), g), "m_pDeGhostLocalCheckBox");
    m_pDeGhostLocalCheckBox->setToolTip(GUI::RichToolTip(tr("tooltip use local MTB")));
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    row->addWidget(m_pDeGhostLocalCheckBox);
    m_pDeGhostLocalComboBox = named(new GUI::CComboBox(g, false), "m_pDeGhostLocalComboBox");
    m_pDeGhostLocalComboBox->setFixedSize(130, 24);
    // The index is stored as m_iDeGhostLocalType, so the order of the entries counts. Index 2,
    // "Menschen/Tiere", is preselected here and again in defaultClicked.
    for (const char* text : {QT_TR_NOOP("Landschaft/Himmel"), QT_TR_NOOP("Straßen/Gebäude"),
                             QT_TR_NOOP("Menschen/Tiere"), QT_TR_NOOP("Sportwagen/Feuer")})
        m_pDeGhostLocalComboBox->addItem(tr(text));
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostLocalComboBox->setToolTip(GUI::RichToolTip(tr("LocalMTB Method")));
    row->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);
    column->addLayout(row);

    m_pDeGhostBlendSlider = named(new HDRSlider(g, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0,
                                                200, 5, 1, false, QStringLiteral(" "), false),
                                  "m_pDeGhostBlendSlider");
    // Here too the centre is the value that defaultClicked restores, so it must be set before
    // SetToCenterValue is called.
    m_pDeGhostBlendSlider->SetCenterValueF(0.5f);
    m_pDeGhostBlendSlider->SetToCenterValue();
    m_pDeGhostBlendSlider->setToolTip(GUI::RichToolTip(tr("RAW DeGhost Slider Intensität")));
    column->addWidget(m_pDeGhostBlendSlider);
    m_pDeGhostSlider = named(new HDRSlider(g, tr("Schärfe"), tr("weich"), tr("scharf"), QStringLiteral("%"), 1, 100, 5,
                                           1, false, QStringLiteral(" "), false),
                             "m_pDeGhostSlider");
    m_pDeGhostSlider->SetCenterValueF(0.5f);
    m_pDeGhostSlider->SetToCenterValue();
    m_pDeGhostSlider->setToolTip(GUI::RichToolTip(tr("RAW DeGhost Slider Schärfe")));
    column->addWidget(m_pDeGhostSlider);

    m_pDeGhostPanoramaCheckBox = named(new QCheckBox(tr("panorama checkbox"), g), "m_pDeGhostPanoramaCheckBox");
    m_pDeGhostPanoramaCheckBox->setToolTip(GUI::RichToolTip(tr("tooltip panorama checkbox")));
    column->addWidget(m_pDeGhostPanoramaCheckBox);
    return m_pDeGhostGroupBox;
}

QLayout* HDRRAWDevelopmentWindow::BuildBottomRow()
{
    auto* row = new QHBoxLayout();
    m_pDefaultButton = named(new QPushButton(this), "m_pDefaultButton");
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
    m_pDefaultButton->setToolTip(GUI::RichToolTip(tr("RAW auf Standardwerte zurücksetzen")));
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::defaultClicked);
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addStretch(1);

    m_pShowAgainCheckBox = named(new QCheckBox(tr("Fenster immer anzeigen"), this), "m_pShowAgainCheckBox");
    m_pShowAgainCheckBox->setToolTip(GUI::RichToolTip(tr("Tooltip Fenster immer anzeigen")));
    row->addWidget(m_pShowAgainCheckBox, 0, Qt::AlignRight | Qt::AlignBottom);

    m_pConfirmButton = named(new QPushButton(this), "m_pConfirmButton");
    m_pConfirmButton->setFixedSize(34, 34);
    m_pConfirmButton->setIcon(QIcon::fromTheme(QStringLiteral("Continue")));
    m_pConfirmButton->setToolTip(GUI::RichToolTip(tr("RAW Bestätigen")));
    // The window can be built without a main window; the button then just keeps its normal style.
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SetButtonStyleApply(m_pConfirmButton);
    row->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    return row;
}

// Connects the state of the widgets to UpdateOptions. The children are looked up once, so a widget
// created after this call is not covered and needs its own connection. UpdateOptions always copies
// everything, which is why one lambda without arguments serves all the signals.
void HDRRAWDevelopmentWindow::ConnectToOptions()
{
    const auto update = [this] { UpdateOptions(); };
    // Group boxes are listed by hand because QGroupBox is not a QAbstractButton, so the search
    // below does not find them. A new checkable group has to be added here, and also to
    // disableAllGroupboxStates and the methods that remember and recover the states.
    for (QGroupBox* g : {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pDenoiseGroupBox, m_pOptimizeGroupBox,
                         m_pAlignmentGroupBox, m_pDeGhostGroupBox})
        connect(g, &QGroupBox::toggled, this, update);
    // Takes in check boxes as well as the quality and image type buttons. Plain push buttons, like
    // the one for the defaults, never toggle and are skipped.
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (b->isCheckable())
            connect(b, &QAbstractButton::toggled, this, update);
    for (GUI::CComboBox* c : findChildren<GUI::CComboBox*>())
        connect(c, &QComboBox::currentIndexChanged, this, update);
    for (HDRSlider* s : findChildren<HDRSlider*>())
        connect(s, &QAbstractSlider::valueChanged, this, update);
    // A spin box belongs to none of the classes searched above, so it is connected on its own.
    connect(m_pScaleSpinBox, &QDoubleSpinBox::valueChanged, this, update);
}

// ---------------------------------------------------------------- values

void HDRRAWDevelopmentWindow::UpdateOptions()
{
    // Called while the widgets are built; the last widget made is the confirm button.
    if (!m_pConfirmButton)
        return;
    // The load options belong to this window and are handed out as a copy by LoadOptions.
    SExposureLoadOptions& load = m_LoadOptions;
    load.m_bRAWjpgprvlum = m_pRAWjpgprvlumCheckBox->isChecked();
    load.m_bRAWNormalize = m_pRAWNormalizeCheckBox->isChecked();
    load.m_bRAWOptimize = m_pRAWOptimizeCheckBox->isChecked();
    load.m_bOrientation = m_pOrientationCheckBox->isChecked();
    load.m_fScale = float(m_pScaleSpinBox->value());
    load.m_iScaleMethod = m_pScaleComboBox->currentIndex();

    // A reference to the static object, so each assignment takes effect at once for all who read
    // sm_PrepareOptions, even while the window is still open and nothing has been confirmed.
    SExposurePrepareOptions& o = CExposure::sm_PrepareOptions;
    // The switch of a group and the values inside it are copied independently. Values of a
    // switched-off group arrive here too, so whoever reads the options must test the group's flag
    // first.
    o.m_bWhiteBalance = m_pWhiteBalanceGroupBox->isChecked();
    // The temperature is kept in a member and not read from a widget, so whatever changes it has
    // to do so before this method runs.
    o.m_fWhiteBalanceTemperature = m_fWhiteBalanceTemperature;
    o.m_bDenoise = m_pDenoiseGroupBox->isChecked();
    o.m_iDenoiseQuality = GetDenoiseQualityByCheckdState();
    o.m_fDenoise = m_pDenoiseSlider->GetValueF();
    o.m_bDenoiseDark = m_pDenoiseDarkCheckBox->isChecked();
    o.m_bDenoiseHotPixel = m_pDenoiseHotPixelCheckBox->isChecked();
    o.m_bOptimize = m_pOptimizeGroupBox->isChecked();
    o.m_bOptimizeExposure = m_pOptimizeExposureCheckBox->isChecked();
    o.m_bOptimizeDarkGrey = m_pOptimizeDarkGreyCheckBox->isChecked();
    o.m_bOptimizeLights = m_pOptimizeLightsCheckBox->isChecked();
    o.m_bColorspace = m_pColorspaceGroupBox->isChecked();
    // An empty selection converts nothing rather than reading outside the matrices.
    const int colorspace = m_pColorspaceComboBox->currentIndex();
    // An index of -1, meaning no selection, or one of kColorSpaceCount and above becomes 0; an
    // index of 1 stays 1. The result is thus a valid index even if the list gets more entries than
    // there are matrices.
    o.m_iColorspace = colorspace >= 0 && colorspace < kColorSpaceCount ? colorspace : 0;
    o.m_bAlignment = m_pAlignmentGroupBox->isChecked();
    o.m_bAlignmentDisplacement = m_pAlignmentDisplacementCheckBox->isChecked();
    o.m_bAlignmentZoom = m_pAlignmentZoomCheckBox->isChecked();
    o.m_bAlignmentRotate = m_pAlignmentRotateCheckBox->isChecked();
    o.m_bAlignmentDetail = m_pAlignmentDetailCheckBox->isChecked();
    o.m_bAlignmentMicroDetails = m_pAlignmentMicroDetailsCheckBox->isChecked();
    o.m_fAlignmentRadius = m_pAlignmentSearchRadiusSlider->GetValueF();
    o.m_fAlignmentAccuracy = m_pAlignmentPrecisionSlider->GetValueF();
    o.m_bAlignmentAutoCrop = m_pAlignmentAutoCropCheckBox->isChecked();
    // A combo box without a selection returns -1, which is raised to 0, the entry for no
    // interpolation.
    o.m_iAlignmentReduceArtifacts = std::max(0, m_pAlignmentReduceArtifactsComboBox->currentIndex());
    o.m_bAlignmentAlignGenetic = m_pAlignmentAlignGeneticCheckBox->isChecked();
    o.m_iAlignQuality = GetAlignQualityByCheckdState();
    o.m_bDeGhost = m_pDeGhostGroupBox->isChecked();
    o.m_bDeGhostLocal = m_pDeGhostLocalCheckBox->isChecked();
    o.m_iDeGhostLocalType = m_pDeGhostLocalComboBox->currentIndex();
    o.m_bDeGhostPanorama = m_pDeGhostPanoramaCheckBox->isChecked();
    o.m_fDeGhost = m_pDeGhostSlider->GetValueF();
    o.m_fDeGhostBlend = m_pDeGhostBlendSlider->GetValueF();
}

SExposureLoadOptions HDRRAWDevelopmentWindow::LoadOptions() const { return m_LoadOptions; }

// Lets code outside the dialog set two load options while the check boxes stay the single source
// of the values. If a box already has the wanted state, Qt sends no toggled, and none is needed
// because the options already agree.
void HDRRAWDevelopmentWindow::SetRawPreviewLuminanceAndRotation(bool rawPreviewLuminance, bool rotateByExif)
{
    // Each toggle lands in the options through UpdateOptions.
    m_pRAWjpgprvlumCheckBox->setChecked(rawPreviewLuminance);
    m_pOrientationCheckBox->setChecked(rotateByExif);
}

// Returns a copy of the static options and not a state of this window. Later changes do not reach
// a copy taken earlier.
SExposurePrepareOptions HDRRAWDevelopmentWindow::PrepareOptions() const { return CExposure::sm_PrepareOptions; }

bool HDRRAWDevelopmentWindow::ShowAlways() const { return m_pShowAgainCheckBox->isChecked(); }

int HDRRAWDevelopmentWindow::GetAlignQualityByCheckdState() const
{
    // The five buttons give the levels 0 to 4. With none checked the answer is 1, the same as for
    // the second button, "Qualität normal", which is also the default.
    return checkedLevel({m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                         m_pAlignmentQualityButton4, m_pAlignmentQualityButton5},
                        1);
}

int HDRRAWDevelopmentWindow::GetDenoiseQualityByCheckdState() const
{
    // The levels run from 0 to 2. An empty row counts as 1, the level of "Qualität hoch", which
    // matches the choice made in defaultClicked.
    return checkedLevel({m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3}, 1);
}

// Returns 1 to 9 for the first checked button and 0 if none is checked. Zero is a normal result:
// defaultClicked clears all the buttons, and the user can switch the chosen one off again.
int HDRRAWDevelopmentWindow::getImageTypeIndex() const
{
    const auto buttons = TypeButtons();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return int(i) + 1;
    return 0;
}

void HDRRAWDevelopmentWindow::SetMTBsizeByComboBoxIndex()
{
    const int index = m_pAlignmentMTBsizeComboBox->currentIndex();
    // Index 0 gives 2 and index 2 gives 6; index 1 gives 4, as does -1 when nothing is selected.
    // The size goes into a global variable and not into the options, and UpdateOptions does not do
    // this, so the method has to be called separately before the size is used.
    VX_align_mtb_size = index == 0 ? 2 : index == 2 ? 6 : 4;
}

// First of three steps: remember the switches, turn them off with disableAllGroupboxStates, bring
// them back with recoverGroupboxStates. There is one slot per group and no stack. Calling this
// again after the groups were disabled would store false for all of them, and the earlier states
// would be lost.
void HDRRAWDevelopmentWindow::rememberGroupboxStates()
{
    m_bColorspaceRemembered = m_pColorspaceGroupBox->isChecked();
    // The RAW options group is not checkable, so there is no state to keep, and
    // recoverGroupboxStates leaves it out.
    m_bRAWOptionsRemembered = false;
    m_bWhiteBalanceRemembered = m_pWhiteBalanceGroupBox->isChecked();
    m_bDenoiseRemembered = m_pDenoiseGroupBox->isChecked();
    m_bOptimizeRemembered = m_pOptimizeGroupBox->isChecked();
    m_bAlignmentRemembered = m_pAlignmentGroupBox->isChecked();
    m_bDeGhostRemembered = m_pDeGhostGroupBox->isChecked();
}

// Each group that was on sends toggled and so runs UpdateOptions; the shared options therefore
// have these steps switched off as soon as this returns. The settings inside the groups are kept.
void HDRRAWDevelopmentWindow::disableAllGroupboxStates()
{
    for (QGroupBox* g : {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pDenoiseGroupBox, m_pOptimizeGroupBox,
                         m_pAlignmentGroupBox, m_pDeGhostGroupBox})
        g->setChecked(false);
}

// Needs a preceding rememberGroupboxStates, since it writes back whatever the members hold. The
// options follow through toggled, as they do when the groups are switched off.
void HDRRAWDevelopmentWindow::recoverGroupboxStates()
{
    m_pColorspaceGroupBox->setChecked(m_bColorspaceRemembered);
    m_pWhiteBalanceGroupBox->setChecked(m_bWhiteBalanceRemembered);
    m_pDenoiseGroupBox->setChecked(m_bDenoiseRemembered);
    m_pOptimizeGroupBox->setChecked(m_bOptimizeRemembered);
    m_pAlignmentGroupBox->setChecked(m_bAlignmentRemembered);
    m_pDeGhostGroupBox->setChecked(m_bDeGhostRemembered);
}

// ---------------------------------------------------------------- de-ghosting and the merge dock

void HDRRAWDevelopmentWindow::SetDeGhostValuesFromHDROperator()
{
    HDROperatorDockWidget* dock = mergeDock();
    // Without a dock, or with one that has no de-ghosting group yet, the values of this window
    // stay as they are. The one pointer is tested for the whole group of widgets read below.
    if (!dock || !dock->m_pDeGhostGroupBox)
        return;
    // Copies from the dock into this window; SetDeGhostValuesFromRAWDevelopment of the dock is
    // called for the opposite direction.
    m_pDeGhostGroupBox->setChecked(dock->m_pDeGhostGroupBox->isChecked());
    m_pDeGhostLocalCheckBox->setChecked(dock->m_pDeGhostLocalCheckBox->isChecked());
    m_pDeGhostLocalComboBox->setCurrentIndex(dock->m_pDeGhostLocalComboBox->currentIndex());
    // Computed from the two boxes just set, because setChecked sends no clicked and
    // deGhostLocalClicked is therefore not called.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked() && m_pDeGhostGroupBox->isChecked());
    m_pDeGhostBlendSlider->SetValueF(dock->m_pDeGhostBlendSlider->GetValueF());
    m_pDeGhostSlider->SetValueF(dock->m_pDeGhostSlider->GetValueF());
    m_pDeGhostPanoramaCheckBox->setChecked(dock->m_pDeGhostPanoramaCheckBox->isChecked());
    // Needed for the two sliders, whose changes from code do not signal; the other widgets have
    // already updated the options.
    UpdateOptions();
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SetPaintPanoramaButtonState(m_pDeGhostPanoramaCheckBox->isChecked());
}

// Does more than the button for the defaults: it also saves the values and passes the de-ghosting
// part to the dock. The defaults must come first, because both following steps work on the current
// state of the widgets.
void HDRRAWDevelopmentWindow::ResetToDefaultValues()
{
    defaultClicked();
    ToSettings(QStringLiteral("rawdev"));
    if (HDROperatorDockWidget* dock = mergeDock())
        dock->SetDeGhostValuesFromRAWDevelopment();
}

// ---------------------------------------------------------------- slots

void HDRRAWDevelopmentWindow::imageTypeClicked()
{
    // The clicked button is left as the click made it, unlike in checkOnly. Clicking the chosen
    // type a second time thus clears the choice, and getImageTypeIndex then returns 0.
    for (QPushButton* b : TypeButtons())
        if (b != sender())
            b->setChecked(false);
}

void HDRRAWDevelopmentWindow::denoiseQualityClicked()
{
    // Relies on sender(), which is valid only while a signal is being delivered. Called directly,
    // it could leave all three buttons unchecked.
    checkOnly({m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3}, sender());
}

void HDRRAWDevelopmentWindow::alignQualityClicked()
{
    // When clicked arrives, the button has already changed its state. The warning therefore
    // appears when the mode is switched on, and not when the user clicks it again while it is
    // active, since it is then unchecked for a moment.
    if (m_pAlignmentQualityButton5->isChecked() && sender() == m_pAlignmentQualityButton5) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Achtung: Lange Berechnungszeit"),
                          tr("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten."), QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
        // The result is not read: the box informs but offers no way back, and the mode is selected
        // afterwards in any case.
        box.exec();
    }
    checkOnly({m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
               m_pAlignmentQualityButton4, m_pAlignmentQualityButton5},
              sender());
}

void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected()
{
    // The genetic algorithm can be chosen only if at least one correction is active. Only the
    // enabled state changes; the check mark stays and still goes into the options.
    m_pAlignmentAlignGeneticCheckBox->setEnabled(
        m_pAlignmentDisplacementCheckBox->isChecked() || m_pAlignmentRotateCheckBox->isChecked() ||
        m_pAlignmentZoomCheckBox->isChecked() || m_pAlignmentDetailCheckBox->isChecked() ||
        m_pAlignmentMicroDetailsCheckBox->isChecked());
}

void HDRRAWDevelopmentWindow::deGhostLocalClicked()
{
    // Both conditions are needed: the selection applies to the local method, and that in turn only
    // to a group that is switched on.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

// Serves the button, the constructor and ResetToDefaultValues. Most lines run UpdateOptions
// through their signals, so the options pass through mixed states until the last call settles
// them. Nothing is saved here; that is left to done or ResetToDefaultValues.
void HDRRAWDevelopmentWindow::defaultClicked()
{
    m_pScaleSpinBox->setValue(100.0);
    // Index 4 is "O-Spline" in the list of BuildScaleGroup.
    m_pScaleComboBox->setCurrentIndex(4);
    m_pDeGhostBlendSlider->SetToCenterValue();
    m_pShowAgainCheckBox->setChecked(false);
    m_pOrientationCheckBox->setChecked(false);
    m_pRAWjpgprvlumCheckBox->setChecked(true);
    m_pRAWOptimizeCheckBox->setChecked(false);
    m_pRAWNormalizeCheckBox->setChecked(true);
    // Index 1 is "MTB Size 4". VX_align_mtb_size does not change until SetMTBsizeByComboBoxIndex
    // is called.
    m_pAlignmentMTBsizeComboBox->setCurrentIndex(1);
    for (QPushButton* b : TypeButtons())
        b->setChecked(false);
    m_pColorspaceGroupBox->setChecked(false);
    // Index 1 is "Colorspace Adobe RGB". It is preset even though the group is switched off, so it
    // is what the user finds on switching it on.
    m_pColorspaceComboBox->setCurrentIndex(1);
    m_pWhiteBalanceGroupBox->setChecked(false);
    m_pWhiteBalanceListWidget->setCurrentRow(0);
    // Called explicitly because setCurrentRow sends no currentRowChanged if row 0 is already
    // current. The integer literal selects the overload for list rows.
    whiteBalanceSelected(0);
    // setChecked sends no clicked, so checkOnly does not run and each button of the row has to be
    // set. The same goes for the five alignment buttons below.
    m_pDenoiseQualityButton1->setChecked(false);
    m_pDenoiseQualityButton2->setChecked(true);
    m_pDenoiseQualityButton3->setChecked(false);
    m_pDenoiseGroupBox->setChecked(false);
    m_pDenoiseSlider->SetToCenterValue();
    m_pDenoiseDarkCheckBox->setChecked(true);
    m_pDenoiseHotPixelCheckBox->setChecked(false);
    m_pOptimizeGroupBox->setChecked(true);
    m_pOptimizeExposureCheckBox->setChecked(true);
    m_pOptimizeDarkGreyCheckBox->setChecked(false);
    m_pOptimizeLightsCheckBox->setChecked(false);
    m_pOptimizeUseSensorDataCheckBox->setChecked(true);
    m_pAlignmentGroupBox->setChecked(true);
    m_pAlignmentQualityButton1->setChecked(false);
    m_pAlignmentQualityButton2->setChecked(true);
    m_pAlignmentQualityButton3->setChecked(false);
    m_pAlignmentQualityButton4->setChecked(false);
    m_pAlignmentQualityButton5->setChecked(false);
    m_pAlignmentDisplacementCheckBox->setChecked(true);
    m_pAlignmentRotateCheckBox->setChecked(true);
    m_pAlignmentZoomCheckBox->setChecked(true);
    m_pAlignmentDetailCheckBox->setChecked(false);
    m_pAlignmentMicroDetailsCheckBox->setChecked(false);
    m_pAlignmentPrecisionSlider->SetToCenterValue();
    m_pAlignmentSearchRadiusSlider->SetToCenterValue();
    m_pAlignmentAlignGeneticCheckBox->setChecked(true);
    m_pAlignmentAutoCropCheckBox->setChecked(true);
    // Index 4 is "Interpolation S-Kurve".
    m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(4);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostSlider->SetToCenterValue();
    // The boxes above were set from code and sent no clicked, so the combo box is adjusted here.
    // With the group off it ends up disabled, even though the local box is checked.
    deGhostLocalClicked();
    // The sliders move with their signals blocked.
    UpdateOptions();
}

void HDRRAWDevelopmentWindow::showEvent(QShowEvent* event)
{
    // The text has to be fetched before it is replaced below; done puts it back when the window
    // closes.
    if (g_pInfoDockWidget)
        m_strSavedInfoText = g_pInfoDockWidget->GetText();
    // The window can be shown repeatedly, so a confirmation from an earlier round must not count
    // for this one.
    m_bConfirmed = false;
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->UpdateText(tr("HDRRAWDevelopmentWindow AllowScaling") +
                                      tr("HDRRAWDevelopmentWindow Exif-Orientation"));
    // The mode of the painter takes precedence over the stored check mark each time the window is
    // shown. Mode 1 checks the box, any other mode clears it, and confirmClicked writes the choice
    // back as 1 or 0.
    m_pDeGhostPanoramaCheckBox->setChecked(VX_UI_GetPainterPanoramaMode() == 1);
    HDRInfoDialog::showEvent(event);
}

void HDRRAWDevelopmentWindow::confirmClicked()
{
    VX_UI_SetPainterPanoramaMode(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
    // Follows the new mode, so it has to come after VX_UI_SetPainterPanoramaMode.
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SetPaintPanoramaActionByMode();
    // Set before close(), so that code reacting to the closing can already see it. A QDialog that
    // is ended by close() counts as rejected, so the result code would not tell a confirmation
    // from a cancellation.
    m_bConfirmed = true;
    UpdateOptions();
    if (HDROperatorDockWidget* dock = mergeDock())
        dock->SetDeGhostValuesFromRAWDevelopment();
    close();
}

// QDialog brings accept, reject and the closing of a visible window together here, which makes it
// the place for work that must happen however the window is left.
void HDRRAWDevelopmentWindow::done(int r)
{
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->UpdateText(m_strSavedInfoText);
    HDRInfoDialog::done(r);
    // Refreshes the options and saves them without asking for m_bConfirmed: changes are kept even
    // if the window was closed without the confirm button.
    UpdateOptions();
    ToSettings(QStringLiteral("rawdev"));
    if (HDROperatorDockWidget* dock = mergeDock())
        dock->SetDeGhostValuesFromRAWDevelopment();
    // Comes last, so that receivers find the options, the settings and the dock already up to
    // date.
    emit closed();
}
