// The parameter pages of the catalogue operators and the way their controls'
// values reach the edited preset.
#include "GUI_ToolTip.h"
#include "hdrpostprocessingdockwidget.h"

#include "GUI_ComboBox.h"
#include "GUI_SpinBox.h"
#include "VX_buffers.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "hdrpositionpicker.h"
#include "hdrslider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{

// Looks a catalogue text up in the translation context "PPOperators.xml". The lookup key is the
// text's UTF-8 bytes, and QCoreApplication hands back the text itself when no translation is
// installed, so catalogue strings can be shown untranslated.
QString TrCatalogue(QString const& text)
{
    return QCoreApplication::translate("PPOperators.xml", text.toUtf8().constData());
}

// Numbers of a catalogue: what does not parse, or is no finite number, reads as 0.
float Float(QHash<QString, QString> const& a, const char* key)
{
    // toFloat reads in the C locale, so "0.5" parses under any system language and "0,5" gives 0.
    // It also accepts "nan" and "inf", which is why the finite test follows.
    const float f = a.value(QLatin1String(key)).toFloat();
    return std::isfinite(f) ? f : 0.0f;
}
// A missing key, an empty value or a fraction such as "1.5" gives 0, so callers can't tell a
// missing attribute from a written 0.
int Int(QHash<QString, QString> const& a, const char* key) { return a.value(QLatin1String(key)).toInt(); }

// Decides visibility only. BuildParameterPage still creates the controls of a hidden element,
// because a control's place in its list is part of the parameter index that parameterValueChanged
// computes.
bool IsShown(QHash<QString, QString> const& a)
{
    // A missing version reads as 0 and passes, and version 3 is hidden. "visible" must be exactly
    // "1"; a text such as "true" hides the element.
    return a.value(QStringLiteral("visible")) == QLatin1String("1") && Int(a, "version") <= 2;
}

QPushButton* IconButton(QWidget* parent, const char* icon, QString const& tip)
{
    auto* b = new QPushButton(parent);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    b->setToolTip(GUI::RichToolTip(tip));
    return b;
}

// The blend modes in their list order; 0 ends a group.
struct SBlendMode {
    // Stored as the item's data and later written to the preset as the parameter's first value, so
    // it must stay fixed for a mode even when the list is reordered.
    int number;
    // A null text marks a separator. That is the only test made, so the -1 beside it is never
    // read, while number 0 is an ordinary mode.
    const char* text;
};
// The order here is the order on screen and is independent of the numbers. Separators take up a
// list index too: mode 3 stands at index 9, after seven modes and two separators.
const SBlendMode kBlendModes[] = {
    {0, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Normal")},
    {1, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Aufhellen")},
    {2, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Abdunkeln")},
    {4, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Durchschnitt")},
    {-1, nullptr},
    {45, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Addieren")},
    {46, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode begrenzt Addieren")},
    {47, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz Addieren")},
    {-1, nullptr},
    {3, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Multiplizieren")},
    {5, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Länge")},
    {6, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Doppelte Stärke")},
    {26, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Kubisch")},
    {27, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Euklidisch")},
    {30, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Überblenden")},
    {-1, nullptr},
    {7, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz")},
    {8, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negation")},
    {10, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Ausschluss")},
    {31, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Invers Addieren")},
    {-1, nullptr},
    {9, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negativ Multiplizieren")},
    {12, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Weiches Licht")},
    {13, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Hartes Licht")},
    {18, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lineares Licht")},
    {19, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Strahlendes Licht")},
    {20, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichtpunkt")},
    {-1, nullptr},
    {14, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig abwedeln")},
    {15, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig nachbelichten")},
    {16, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear abwedeln")},
    {17, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear nachbelichten")},
    {-1, nullptr},
    {22, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Reflektieren")},
    {23, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Leuchten")},
    {28, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe expandieren")},
    {29, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe komprimieren")},
    {21, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Harte Mischung")},
    {-1, nullptr},
    {11, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Quadratische Division")},
    {24, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Phoenix")},
    {25, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Division")},
    {-1, nullptr},
    {43, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode tiefe Schatten")},
    {32, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Schatten dominieren")},
    {33, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Mitteltöne dominieren")},
    {34, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichter dominieren")},
    {44, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode helle Lichter")},
    {-1, nullptr},
    {35, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Graustufen dominieren")},
    {36, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farben dominieren")},
    {-1, nullptr},
    {37, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Rotkanal")},
    {38, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Grünkanal")},
    {39, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Blaukanal")},
    {-1, nullptr},
    {40, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Rotkanal")},
    {41, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Grünkanal")},
    {42, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Blaukanal")},
};
} // namespace

// Each mode number goes into the item's user data, where parameterValueChanged reads it back. Code
// that needs the mode has to use that data, not the current index, since the two differ from the
// first separator on.
void HDRPostProcessingDockWidget::FillLayerEffectComboBox(GUI::CComboBox* combo)
{
    for (SBlendMode const& m : kBlendModes) {
        if (!m.text)
            combo->insertSeparator(combo->count());
        else
            combo->addItem(QIcon(), tr(m.text), m.number);
    }
}

// Registers an operator cheaply: it counts the elements, reports the textures and adds an empty
// group box, while the controls are made later by BuildParameterPage. The counts are added to what
// the caller passes in, so the array must be initialised before the first call.
void HDRPostProcessingDockWidget::AddParameterPage(SPPCatalogueOperator const& op, QString const& name, int counts[7])
{
    enum { kCombo, kGeo, kSlider, kSpline, kLine, kPos, kColor };
    const struct {
        const char* tag;
        int kind;
    } kinds[] = {{"combo", kCombo}, {"geometry", kGeo}, {"slider", kSlider}, {"spline", kSpline},
                 {"line", kLine},   {"position", kPos}, {"color", kColor}};
    for (SPPCatalogueElement const& e : op.elements) {
        for (auto const& k : kinds)
            if (e.strTag == QLatin1String(k.tag))
                ++counts[k.kind];
        // Only sliders with a texture go on to the loop below. Counting has already happened
        // above, so skipping the rest here loses no count.
        if (e.strTag != QLatin1String("slider") ||
            e.attributes.value(QStringLiteral("hastexture")) != QLatin1String("1"))
            continue;
        // Texture numbers beyond the engine's slots would be ignored there; clamp the loop to them.
        for (int n = std::max(Int(e.attributes, "min"), 0); n <= std::min(Int(e.attributes, "max"), kHighestTexture);
             ++n)
            VX_UI_SetTextureNeeded(n, 1);
    }
    // The page source, the built flag, the parameter set and the stack widget share one index. All
    // four must be appended together and in the same order, because BuildParameterPage uses that
    // index for each of them.
    auto* page = new QGroupBox(this);
    page->setTitle(name);
    m_PageSources.push_back(op);
    m_abPageBuilt.append(false);
    m_ParameterSets.append(SParameterSet());
    m_pParameterStack->addWidget(page);
    BuildNextParameterPageLater();
}

// Accepts any index; a negative one or one past the end counts as not built.
bool HDRPostProcessingDockWidget::IsParameterPageBuilt(int idx) const
{
    return idx >= 0 && idx < m_abPageBuilt.size() && m_abPageBuilt[idx];
}

// Gives the controls of a page and builds them first if the background building has not reached it
// yet. The index must belong to a registered page: BuildParameterPage ignores a bad one, but the
// list access after it does not. AddParameterPage appends to this list, so don't keep the
// reference across such a call.
HDRPostProcessingDockWidget::SParameterSet& HDRPostProcessingDockWidget::ParameterPage(int idx)
{
    if (!IsParameterPageBuilt(idx))
        BuildParameterPage(idx);
    return m_ParameterSets[idx];
}

void HDRPostProcessingDockWidget::BuildAllParameterPages()
{
    for (int idx = 0; idx < m_abPageBuilt.size(); ++idx)
        if (!m_abPageBuilt[idx])
            BuildParameterPage(idx);
}

// Builds one page per pass of the event loop and queues itself again, so input and painting get
// their turn between pages. The chain ends when no unbuilt page is left, and AddParameterPage
// starts it anew.
void HDRPostProcessingDockWidget::BuildNextParameterPageLater()
{
    if (m_bPageBuildQueued)
        return;
    // Keeps a single timer pending however many pages are added in a row. It is cleared at the
    // start of the callback, otherwise the call after BuildParameterPage would return without
    // queueing the next page.
    m_bPageBuildQueued = true;
    // With the dock as context object, Qt drops the pending call if the dock is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_bPageBuildQueued = false;
        // Searching from 0 each time skips pages that ParameterPage or BuildAllParameterPages
        // built in the meantime.
        for (int idx = 0; idx < m_abPageBuilt.size(); ++idx)
            if (!m_abPageBuilt[idx]) {
                BuildParameterPage(idx);
                BuildNextParameterPageLater();
                return;
            }
    });
}

// Showing finishes all outstanding pages first, so the stack does not appear with empty group
// boxes. Hiding builds nothing.
void HDRPostProcessingDockWidget::ShowParameterStack(bool show)
{
    if (show)
        BuildAllParameterPages();
    m_pParameterStack->setVisible(show);
}

// Creates the controls of one page from its stored catalogue element. The rows appear as combo,
// geometry, slider, line, position, spline, color, which is not the order of the parameter
// indices; parameterValueChanged defines that one.
void HDRPostProcessingDockWidget::BuildParameterPage(int idx)
{
    if (idx < 0 || idx >= m_abPageBuilt.size() || m_abPageBuilt[idx])
        return;
    // Set before any control exists, so a nested request for the same page returns at the check
    // above instead of building it twice.
    m_abPageBuilt[idx] = true;
    // The source is needed only once. It is moved out and replaced by an empty operator, which
    // frees its elements but keeps the other pages' indices in place.
    SPPCatalogueOperator const op = std::move(m_PageSources[size_t(idx)]);
    m_PageSources[size_t(idx)] = SPPCatalogueOperator();
    auto* page = static_cast<QGroupBox*>(m_pParameterStack->widget(idx));
    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(9, 0, 10, 11);
    layout->addSpacing(5);
    SParameterSet set;
    bool hasParameters = false;

    // Collects the attributes of one kind in catalogue order. The control lists are filled in that
    // same order, which makes the position in a list the number of the parameter within its kind.
    const auto elementsOf = [&op](const char* tag) {
        QList<QHash<QString, QString>> list;
        for (SPPCatalogueElement const& e : op.elements)
            if (e.strTag == QLatin1String(tag))
                list.append(e.attributes);
        return list;
    };

    for (auto const& a : elementsOf("combo")) {
        const bool shown = IsShown(a);
        auto* row = new QHBoxLayout;
        // The row joins the page's layout before it is filled. Adding widgets to it then makes
        // them children of the page, including the browser button and the opacity box, which are
        // created with the dock as parent.
        layout->addLayout(row);
        QPushButton* browser = IconButton(this, "HDRBrowser", tr("Tooltip LayerMode Browser Button"));
        browser->setFixedSize(32, 26);
        browser->setFlat(true);
        browser->setVisible(shown);
        auto* combo = new GUI::CComboBox(page, true);
        FillLayerEffectComboBox(combo);
        combo->setToolTip(GUI::RichToolTip(TrCatalogue(a.value(QStringLiteral("tooltip")))));
        combo->setMaxVisibleItems(combo->count());
        combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        // The longest mode name must not widen the page beyond the dock.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(12);
        combo->setStyleSheet(QStringLiteral("font: 10px;"));
        combo->setVisible(shown);
        // Connected after the list was filled, because adding the first item already changes the
        // current index and would be reported as an edit.
        connect(combo, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        connect(browser, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked);
        auto* opacity = new GUI::CDoubleSpinBox(this);
        opacity->setToolTip(GUI::RichToolTip(tr("Tooltip LayerEffekt SpinBox")));
        opacity->setFixedSize(55, 22);
        opacity->setDecimals(0);
        // Opacity is kept in percent, here and in the preset: full strength is 100.0, not 1.0.
        opacity->setRange(0.0, 100.0);
        opacity->setSingleStep(10.0);
        opacity->setAccelerated(true);
        opacity->setValue(100.0);
        opacity->setSuffix(QStringLiteral("%"));
        opacity->setVisible(shown);
        connect(opacity, &QDoubleSpinBox::valueChanged, this, &HDRPostProcessingDockWidget::opactiySpinBoxValueChanged);
        row->addWidget(browser);
        row->addWidget(combo);
        row->addWidget(opacity);
        // Combo box and opacity box are appended in pairs. parameterValueChanged reads both lists
        // with one index, so neither may get an entry without the other.
        set.vecComboBox.append(combo);
        set.vecOpacitySpinBox.append(opacity);
        hasParameters = hasParameters || shown;
    }

    for (auto const& a : elementsOf("geometry")) {
        const bool shown = IsShown(a);
        auto* picker = new HDRPositionPicker(HDRPositionPicker::eGEOMETRY, TrCatalogue(a.value(QStringLiteral("name"))),
                                             page, HDRPositionPicker::eSPLINE_GRADATION);
        picker->setFixedWidth(253);
        layout->addWidget(picker);
        picker->setToolTip(GUI::RichToolTip(TrCatalogue(a.value(QStringLiteral("tooltip")))));
        // The geometry picker itself is never shown by this method; it holds the values, and the
        // four buttons below are the visible part of the element.
        picker->hide();
        picker->setEnabled(shown);
        // Sets all 128 points to (0, 0) before the reset, so a new geometry starts without any
        // coordinates from the catalogue.
        for (unsigned n = 0; n < 128; ++n)
            picker->SetDefaultValue(0.0f, 0.0f, n);
        picker->ResetToDefaultValues(false);
        connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        set.vecGeometryPicker.append(picker);

        layout->addSpacing(-10);
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        const struct {
            const char* tip;
            const char* icon;
            int width;
            Qt::Alignment align;
            // Points to the list of the local set that collects this button, so entry n of each of
            // the four lists belongs to geometry picker n.
            Vec<QPushButton>* member;
        } buttons[] = {
            {QT_TR_NOOP("Tooltip GeometryButton Select"), "GeometryEdit", 52, Qt::AlignLeft | Qt::AlignVCenter,
             &set.vecGeometryEditButton},
            {QT_TR_NOOP("Tooltip GeometryButtonCopy Select"), "GeometryCopy", 32, Qt::AlignRight | Qt::AlignVCenter,
             &set.vecGeometryCopyButton},
            {QT_TR_NOOP("Tooltip GeometryButtonPaste Select"), "GeometryPaste", 32, Qt::AlignLeft | Qt::AlignVCenter,
             &set.vecGeometryPasteButton},
            {QT_TR_NOOP("Tooltip GeometryButtonClear Select"), "GeometryDelete", 40, Qt::AlignRight | Qt::AlignVCenter,
             &set.vecGeometryDeleteButton},
        };
        for (auto const& b : buttons) {
            QPushButton* button = IconButton(page, b.icon, tr(b.tip));
            button->setFixedSize(b.width, 32);
            button->setVisible(shown);
            row->addWidget(button, 0, b.align);
            b.member->append(button);
            connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::geometryButtonPressed);
        }
        // The page may be built long after a geometry was copied, so the paste button takes its
        // state from the clipboard flag now instead of starting disabled.
        set.vecGeometryPasteButton.last()->setEnabled(m_bGeometryClipboardFilled);
        hasParameters = hasParameters || shown;
        layout->addSpacing(-10);
    }

    for (auto const& a : elementsOf("slider")) {
        const bool shown = IsShown(a);
        const bool texture = a.value(QStringLiteral("hastexture")) == QLatin1String("1");
        const int minimum = Int(a, "min"), maximum = Int(a, "max");
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        QPushButton* button = nullptr;
        // A texture element shows a select button in place of the slider. The slider is still made
        // below, hidden, because it carries the value that is written to the preset.
        if (texture) {
            button = IconButton(page, "TextureSelect", tr("Tooltip SliderButton Texture Select"));
            button->setFixedHeight(51);
            button->setVisible(shown);
            row->addWidget(button);
            connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::textureButtonPressed);
            layout->addItem(new QSpacerItem(10, 16, QSizePolicy::Minimum, QSizePolicy::Minimum));
        }
        // A shown slider row keeps its full height: this program's slider has
        // no empty band below it that a negative spacing could take back.
        layout->addSpacing(shown ? 0 : -8);
        if (!texture) {
            button = IconButton(page, "Play", tr("Tooltip SliderButton Realtime Preview"));
            button->setFixedSize(14, 18);
            button->setVisible(shown);
            row->addWidget(button);
            connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::sliderButtonPressed);
        }
        // Exactly one of the two branches above has run, so the button is not null here, and
        // button n always belongs to slider n.
        set.vecSliderButton.append(button);
        // Clamped before the cast to unsigned below, where -1 would turn into a huge number.
        const int grating = std::max(Int(a, "grating"), 0);
        auto* slider = new HDRSlider(
            page, TrCatalogue(a.value(QStringLiteral("name"))), TrCatalogue(a.value(QStringLiteral("low"))),
            TrCatalogue(a.value(QStringLiteral("high"))), a.value(QStringLiteral("unit")), minimum, maximum, 5,
            unsigned(grating), false, TrCatalogue(a.value(QStringLiteral("style"))), false);
        slider->setFixedWidth(239);
        row->addWidget(slider);
        slider->setToolTip(GUI::RichToolTip(TrCatalogue(a.value(QStringLiteral("tooltip")))));
        slider->setVisible(shown && !texture);
        const float fraction = Float(a, "default");
        // The catalogue default becomes both the value and the centre. It is set before the signal
        // is connected, so building the page does not count as an edit.
        slider->SetValueF(fraction);
        slider->SetCenterValueF(fraction);
        slider->m_bRadius = a.value(QStringLiteral("isradius")) == QLatin1String("1");
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        set.vecSlider.append(slider);
        hasParameters = true;
    }

    // Shared by the four picker kinds that are shown directly. The defaults callback does what
    // differs between them; it runs after the picker is in its list and connected.
    const auto picker = [&](const char* tag, HDRPositionPicker::EMode mode, Vec<HDRPositionPicker>& member,
                            auto&& defaults) {
        for (auto const& a : elementsOf(tag)) {
            const bool shown = IsShown(a);
            // Only category 1 selects the second family. Anything else, such as 2 or a missing
            // attribute, falls back to 0, so no undefined number reaches the enum.
            const auto family = HDRPositionPicker::ESplineMode(Int(a, "category") == 1 ? 1 : 0);
            auto* p = new HDRPositionPicker(mode, TrCatalogue(a.value(QStringLiteral("name"))), page, family);
            p->setFixedWidth(253);
            layout->addWidget(p);
            p->setToolTip(GUI::RichToolTip(TrCatalogue(a.value(QStringLiteral("tooltip")))));
            p->setVisible(shown);
            p->setEnabled(shown);
            connect(p, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
            member.append(p);
            defaults(p, a);
            hasParameters = true;
        }
    };
    // A line is two points, 0 and 1, which matches the four values compared for it in
    // parameterValueChanged.
    picker("line", HDRPositionPicker::eLINE, set.vecLinePicker,
           [](HDRPositionPicker* p, QHash<QString, QString> const& a) {
               p->SetDefaultValue(Float(a, "x1"), Float(a, "y1"), 0u);
               p->SetDefaultValue(Float(a, "x2"), Float(a, "y2"), 1u);
               p->ResetToDefaultValues(false);
           });
    picker("position", HDRPositionPicker::ePOSITION, set.vecPositionPicker,
           [](HDRPositionPicker* p, QHash<QString, QString> const& a) {
               p->SetPositionType(a.value(QStringLiteral("type")).toUInt());
               p->SetDefaultValue(Float(a, "x"), Float(a, "y"), 0u);
               p->ResetToDefaultValues(true);
           });
    picker("spline", HDRPositionPicker::eSPLINE, set.vecSplinePicker,
           [](HDRPositionPicker* p, QHash<QString, QString> const& a) {
               const auto family = HDRPositionPicker::ESplineMode(Int(a, "category") == 1 ? 1 : 0);
               // For a spline the "default" attribute is an unsigned number passed on with the
               // family, not a coordinate; text that does not parse gives 0.
               p->SetSplineMode(family, a.value(QStringLiteral("default")).toUInt());
               bool numeric = false;
               const unsigned colour = a.value(QStringLiteral("color")).toUInt(&numeric);
               p->SetDisplayColorMode(numeric ? colour : 0);
           });
    picker("color", HDRPositionPicker::eCOLOR, set.vecColorPicker,
           [](HDRPositionPicker* p, QHash<QString, QString> const& a) {
               p->SetDefaultValue(Float(a, "r"), Float(a, "g"), Float(a, "b"));
               p->ResetToDefaultValues(true);
           });

    // Reached when the page has no slider, line, position, spline or color element and every combo
    // or geometry element is hidden.
    if (!hasParameters) {
        auto* label = new QLabel(tr("keine Parameter verfügbar"), page);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet(QStringLiteral("font: italic"));
        label->setFixedSize(253, 15);
        layout->addWidget(label);
    }
    layout->addSpacing(15);
    // Controls made for a page that is already on screen are shown as they would have been.
    for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
    // A page can be built after its preset was listed, so the new pickers are given that preset
    // here. Color pickers are not part of this step.
    if (m_pListedPreset)
        for (auto const* pickers :
             {&set.vecPositionPicker, &set.vecLinePicker, &set.vecSplinePicker, &set.vecGeometryPicker})
            for (HDRPositionPicker* p : *pickers) {
                p->UpdateExposureSeries();
                p->SetPostProcessing(m_pListedPreset);
            }
    // The set is stored last. A picker that signals while its defaults are applied is not found in
    // any stored set yet, so parameterValueChanged returns without touching the preset.
    m_ParameterSets[idx] = set;
}

void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged()
{
    // The value is taken by the next change once the engine is free.
    if (VX_UI_GetIsCalculatingMode() == 1)
        return;
    // sender() still names the spin box here, since this is a direct call from within the slot.
    // The search for the matching combo box entry depends on that.
    parameterValueChanged();
}

// One slot serves every parameter control. It finds the sender in the page's lists, turns its
// position into a parameter index, compares the control with the stored values, then stores them
// and recomputes if the operator is active.
void HDRPostProcessingDockWidget::parameterValueChanged()
{
    // The rows belong to the listed preset; another one made current since is not edited through them.
    if (!m_pChosenFilterList || m_pChosenFilterList->count() == 0 || !m_pCurrentPostProcessing ||
        m_pListedPreset != m_pCurrentPostProcessing)
        return;
    // The list row is also the index into the preset's operators, so both must keep the same
    // order. The page index is a different number, taken from the catalogue.
    const int row = m_pChosenFilterList->currentRow();
    const int idx = EditableCatalogueIdx(row, "value change");
    if (idx < 0)
        return;
    SParameterSet const& set = m_ParameterSets[idx];
    SOperator& op = m_pCurrentPostProcessing->m_vecOperators[size_t(row)];
    QObject* from = sender();

    // The parameter-set index: kinds in set order, each kind in member order.
    int index = 0;
    enum { kNone, kSliderKind, kPickerKind, kComboKind } found = kNone;
    int within = -1;
    HDRPositionPicker* pickerFound = nullptr;
    int pickerCount = 0;
    // On a hit, index stays at the first parameter of that kind and within holds the position; on
    // a miss, the whole kind is skipped. With 2 sliders, 1 position picker, no line and 1 spline,
    // the spline gives 2 + 1 + 0 and within 0, so parameter 3.
    const auto search = [&](auto const& vec) {
        if (found != kNone)
            return;
        for (qsizetype i = 0; i < vec.size(); ++i)
            if (vec[i] == from) {
                within = int(i);
                return;
            }
        index += int(vec.size());
    };
    search(set.vecSlider);
    if (within >= 0) {
        found = kSliderKind;
    } else {
        // The order of this table is part of the index calculation, and count says how many
        // leading values of the kind are compared for a change.
        const struct {
            Vec<HDRPositionPicker> const* vec;
            int count;
        } pickers[] = {
            {&set.vecPositionPicker, 2}, {&set.vecLinePicker, 4}, {&set.vecSplinePicker, 12}, {&set.vecColorPicker, 5}};
        for (auto const& p : pickers) {
            search(*p.vec);
            if (within >= 0) {
                found = kPickerKind;
                pickerFound = (*p.vec)[within];
                pickerCount = p.count;
                break;
            }
        }
        if (found == kNone) {
            // Either control of a pair leads to the same parameter, so a combo element counts
            // once. This loop adds nothing to index; the number of combos is added only when the
            // search goes on to the geometries.
            for (qsizetype i = 0; i < set.vecComboBox.size(); ++i)
                if (set.vecComboBox[i] == from || set.vecOpacitySpinBox[i] == from) {
                    within = int(i);
                    found = kComboKind;
                    break;
                }
            if (found == kNone) {
                index += int(set.vecComboBox.size());
                search(set.vecGeometryPicker);
                if (within >= 0) {
                    found = kPickerKind;
                    pickerFound = set.vecGeometryPicker[within];
                    pickerCount = SParameter::kValues;
                }
            }
        }
    }
    if (found == kNone)
        return;
    index += within;
    // The operator in the preset may have fewer parameters than the page has controls; a control
    // without a parameter is ignored.
    if (size_t(index) >= op.vecParameters.size())
        return;
    float* stored = op.vecParameters[size_t(index)].pfValues;

    bool changed = false;
    float current[SParameter::kValues];
    int mode = 0;
    double opacity = 0.0;
    // Only compares, and keeps what it read in current, mode and opacity for the second switch. It
    // must run before that switch, which overwrites the stored values.
    switch (found) {
    case kSliderKind:
        // A move from 0.5 to 0.5001 does not mark the preset as changed, but the new value is
        // still stored below.
        changed = std::fabs(stored[0] - set.vecSlider[within]->GetValueF()) >= 0.0002f;
        break;
    case kPickerKind:
        pickerFound->GetValues(current);
        changed = !std::equal(current, current + pickerCount, stored);
        break;
    case kComboKind:
        mode = set.vecComboBox[within]->currentData(Qt::UserRole).toInt();
        opacity = set.vecOpacitySpinBox[within]->value();
        // Mode numbers are whole and the opacity box has no decimals, so the small tolerances only
        // absorb rounding and any real step counts as a change.
        changed = std::fabs(stored[0] - float(mode)) >= 0.002f || std::fabs(double(stored[1]) - opacity) >= 0.001;
        break;
    case kNone:
        break;
    }
    QListWidgetItem* item = m_pChosenFilterList->item(row);
    // An unchecked operator still takes the new values, but the preset is not marked as changed
    // and nothing is recomputed.
    const bool active = item && item->checkState() == Qt::Checked;
    if (changed && active)
        PostProcessing::SetChanged(m_pCurrentPostProcessing, true);

    switch (found) {
    case kSliderKind:
        stored[0] = set.vecSlider[within]->GetValueF();
        break;
    case kPickerKind:
        std::copy(current, current + SParameter::kValues, stored);
        break;
    case kComboKind:
        stored[0] = float(mode);
        stored[1] = float(opacity);
        break;
    case kNone:
        break;
    }
    if (active)
        UpdatePostProcessing(false, false);
    // Runs for unchecked operators too, whose stored values have changed as well.
    updateAllLayerIcons();
}
