// The structure assistant ("Struktur-Assistent"): ten scene types of up to four
// content classes with one value each, remembered per type, and a smoothing.
// Every change is published as one record into every preset. Built hidden.
#include "hdrpostprocessingdockwidget.h"

#include "hdrmainwindow.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// One content class of a scene type. The name is an untranslated key that goes through tr() when
// the type is selected. grooveEnd is the bright end of the slider's gradient, while detectionColor
// is a separate 0xRRGGBB value that is published with the record, so changing one does not change
// the other.
struct SStructureClass {
    const char* name;
    const char* grooveEnd;
    int detectionColor;
};
// One selectable type; its position in the table is the type number. That number also indexes the
// buttons and the remembered values and is published, so reordering entries changes the meaning of
// all of them. Entry 0 is "none": its null icon makes typeButton draw a "-" instead.
struct SStructureType {
    const char* icon;
    const char* tip;
    SStructureClass classes[4];
};
// QT_TRANSLATE_NOOP only marks the text for translation and leaves it unchanged. Its context must
// equal the class name, otherwise tr() in setStructureType finds no translation.
const char* const kEmpty = QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer");
// Types 8 to 10 hide their fourth slider; it is still published, with 0x0F0F0F.
const SStructureType kStructureTable[HDRPostProcessingDockWidget::kStructureTypes] = {
    {nullptr,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ keiner"),
     {{kEmpty, "", 0xFFFFFF}, {kEmpty, "", 0xFFFFFF}, {kEmpty, "", 0xFFFFFF}, {kEmpty, "", 0xFFFFFF}}},
    {"StrukturTyp_01_Wiese",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Landschaft"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "#7fdf7f", 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "blauer Himmel"), "#7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Nebel"), "#dfdfdf", 0xDFDFDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "#df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_02_Altstadt",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Altstadt"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel"), "#7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Holz/Steine"), "#dfaf7f", 0xDFAF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Beton/Wolken"), "#dfdfdf", 0xDFDFDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "#df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_03_Strand",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Strand"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand"), "#dfbf7f", 0xDFBF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wasser/Himmel"), "#7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Gischt"), "#dfdfdf", 0xDFDFDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "#df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_04_Blume",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Blumen"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel"), "#7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blüten"), "#df7f7f", 0xDF1F1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "#7fdf7f", 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "#df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_05_Wald",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wald"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "grünes Laub"), "#7fdf7f", 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Herbstlaub"), "#df9f7f", 0xDF5F1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel/Wolken"), "#7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "#df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_06_Wuste",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wüste"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand/Steine"), "#dfaf7f", 0xDF8F1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "#7fdf7f", 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel/Wolken"), "#7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "#df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_07_Schneeberg",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schneeberge"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schnee/Wolken"), "#dfdfdf", 0xDFDFDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "blauer Himmel"), "#7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "#7fdf7f", 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "#df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_08_Sharpness",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schärfe"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hohe Schärfe"), "#df7f7f", 0xDF1F1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "mittlere Schärfe"), "#7fdf7f", 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "geringe Schärfe"), "#7f7fdf", 0x1F1FDF},
      {kEmpty, "#dfdfdf", 0x0F0F0F}}},
    {"StrukturTyp_09_Luminanz",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Helligkeit"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Lichter"), "#dfdf7f", 0xDFDF7F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Mitteltöne"), "#bfbfbf", 0xBFBFBF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schatten"), "#7f7fdf", 0x1F1F7F},
      {kEmpty, "#dfdfdf", 0x0F0F0F}}},
    {"StrukturTyp_10_Saturation",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Farbe"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "kräftige Farbe"), "#df7f7f", 0xDF1F1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "normale Farbe"), "#afaf5f", 0xDFDF7F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gringe Farbe"), "#afafaf", 0xAFAFAF},
      {kEmpty, "#dfdfdf", 0x0F0F0F}}},
};

// The text contains a placeholder for the border colour, which the main window replaces. Without a
// main window the text is returned with the placeholder still in it.
QString SeparatorStyle()
{
    const QString style = QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;");
    return g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(style, INT_MAX) : style;
}
} // namespace

// Gives the four separate slider members an index. i must lie between 0 and 3, as it is not
// checked, and the result is usable only after InitializeStructureDetection has created the
// sliders.
HDRSlider* HDRPostProcessingDockWidget::StructureValueSlider(int i) const
{
    HDRSlider* const sliders[4] = {m_pStructureValueSlider1, m_pStructureValueSlider2, m_pStructureValueSlider3,
                                   m_pStructureValueSlider4};
    return sliders[i];
}

// Builds the panel in the state of type 0: only the "-" button is checked, and the sliders, the
// separators and the value buttons are hidden or disabled. setStructureType switches them when a
// type is chosen.
void HDRPostProcessingDockWidget::InitializeStructureDetection()
{
    m_pStructureGroupBox = AddToolPanel(tr("Struktur-Assistent"));
    m_pStructureGroupBox->setToolTip(PanelToolTip("tooltip Struktur-Assistent"));
    // The cast is unchecked and relies on AddToolPanel giving the group box a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(m_pStructureGroupBox->layout());
    QWidget* box = m_pStructureGroupBox;

    // Creates the button of one type and stores it under the type's number. The two rows together
    // must cover every number from 0 to 10, because setStructureType goes through the whole array
    // without a null check.
    const auto typeButton = [&](int type) {
        SStructureType const& t = kStructureTable[type];
        auto* b = t.icon ? new QPushButton(QIcon::fromTheme(QString::fromLatin1(t.icon)), QString(), box)
                         : new QPushButton(QStringLiteral("-"), box);
        b->setFixedSize(t.icon ? 32 : 20, 22);
        // The buttons are checkable but not made exclusive by Qt. Right after a click the old and
        // the new one are therefore both checked, which structureTypButtonClicked uses to find the
        // previous type; setStructureType then leaves just one checked.
        b->setCheckable(true);
        b->setChecked(type == 0);
        b->setToolTip(PanelToolTip(t.tip));
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::structureTypButtonClicked);
        m_pStructureTypeButtons[type] = b;
        return b;
    };
    const auto setValueButton = [&](const char* tip) {
        auto* b = new QPushButton(QIcon::fromTheme(QStringLiteral("StrukturSetValue")), QString(), box);
        b->setFixedSize(20, 18);
        b->setEnabled(false);
        b->setToolTip(PanelToolTip(tip));
        return b;
    };

    auto* row1 = new QHBoxLayout;
    row1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row1->setSpacing(21);
    for (int type = 0; type <= 5; ++type)
        row1->addWidget(typeButton(type));
    m_pStructureShowDetectionButton =
        new QPushButton(QIcon::fromTheme(QStringLiteral("StructureShowDetection")), QString(), box);
    m_pStructureShowDetectionButton->setFixedSize(20, 22);
    m_pStructureShowDetectionButton->setCheckable(true);
    m_pStructureShowDetectionButton->setEnabled(false);
    m_pStructureShowDetectionButton->setToolTip(PanelToolTip("tooltip Struktur anzeigen"));
    // Shares the slot of the type buttons, which recognises this button by sender() and then skips
    // the change of type.
    connect(m_pStructureShowDetectionButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypButtonClicked);
    row1->addWidget(m_pStructureShowDetectionButton);
    column->addLayout(row1);

    auto* row2 = new QHBoxLayout;
    row2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    row2->setSpacing(21);
    m_pStructureToZeroButton = setValueButton("tooltip Struktur Typ Zero");
    row2->addWidget(m_pStructureToZeroButton);
    for (int type = 6; type <= 10; ++type)
        row2->addWidget(typeButton(type));
    m_pStructureToFullButton = setValueButton("tooltip Struktur Typ Full");
    row2->addWidget(m_pStructureToFullButton);
    column->addLayout(row2);
    connect(m_pStructureToZeroButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypToZeroButtonClicked);
    connect(m_pStructureToFullButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypToFullButtonClicked);

    const auto separator = [&] {
        auto* line = new QWidget(box);
        line->setFixedHeight(2);
        line->setStyleSheet(SeparatorStyle());
        line->hide();
        column->addWidget(line);
        return line;
    };
    m_pStructureSeparator1 = separator();
    // Addresses of the members, so that the loop can store each new slider where
    // StructureValueSlider looks for it.
    HDRSlider** values[4] = {&m_pStructureValueSlider1, &m_pStructureValueSlider2, &m_pStructureValueSlider3,
                             &m_pStructureValueSlider4};
    for (HDRSlider** member : values) {
        auto* s =
            new HDRSlider(box, QStringLiteral(" "), QStringLiteral("0%"), QStringLiteral("100%"), QStringLiteral("%"),
                          0, 100, 10, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
        s->setToolTip(PanelToolTip("tooltip Struktur Slider"));
        // Slider values run from 0 to 1 for 0 to 100 percent, so every class starts at full
        // strength.
        s->SetValueF(1.0f);
        s->hide();
        column->addWidget(s);
        *member = s;
    }
    m_pStructureSeparator2 = separator();
    m_pStructureSmoothSlider = new HDRSlider(
        box, tr("Glättung"), QStringLiteral("0%"), QStringLiteral("100%"), QStringLiteral("%"), 0, 100, 10, 1, false,
        QStringLiteral("stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
                       "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, "
                       "stop:0.82 #bfbfbf, stop:1 #3f3f3f"),
        false);
    m_pStructureSmoothSlider->setToolTip(PanelToolTip("tooltip Struktur Glättung Slider"));
    // The centre value is set to the same 0.25 as the start value, which makes 25 percent the
    // slider's neutral position.
    m_pStructureSmoothSlider->SetCenterValueF(0.25f);
    m_pStructureSmoothSlider->SetValueF(0.25f);
    m_pStructureSmoothSlider->hide();
    column->addWidget(m_pStructureSmoothSlider);
    // Connected only after the starting values are set; otherwise building the panel could already
    // publish a record and start computations.
    for (int i = 0; i < 4; ++i) {
        SetPanelKeyInterval(StructureValueSlider(i));
        connect(StructureValueSlider(i), &HDRSlider::valueUpdated, this,
                &HDRPostProcessingDockWidget::structureSliderChanged);
    }
    SetPanelKeyInterval(m_pStructureSmoothSlider);
    connect(m_pStructureSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::structureSliderChanged);
    m_pStructureGroupBox->hide();
}

// Searches from the highest number down and returns 0 when no button is checked or none exists
// yet. While two buttons are checked during a click, the result is the higher one, which need not
// be the new type: going from 3 to 2 still gives 3 here.
int HDRPostProcessingDockWidget::getStructureType() const
{
    for (int type = kStructureTypes - 1; type > 0; --type)
        if (m_pStructureTypeButtons[type] && m_pStructureTypeButtons[type]->isChecked())
            return type;
    return 0;
}

// Brings buttons, visibility, names, gradients and detection colours in line with a type. It
// neither changes slider values nor publishes anything; that is left to the caller. An invalid
// number ends with no button checked and everything else as before, and getStructureType then
// reports 0.
void HDRPostProcessingDockWidget::setStructureType(int type)
{
    // setChecked does not emit clicked, so unchecking and checking the buttons here does not run
    // structureTypButtonClicked again.
    for (QPushButton* b : m_pStructureTypeButtons)
        b->setChecked(false);
    if (type < 0 || type >= kStructureTypes)
        return;
    SStructureType const& t = kStructureTable[type];
    const bool shown = type > 0;
    // The button is disabled for type 0, so a detection view left on could no longer be switched
    // off by hand.
    if (!shown)
        m_pStructureShowDetectionButton->setChecked(false);
    m_pStructureShowDetectionButton->setEnabled(shown);
    m_pStructureToZeroButton->setEnabled(shown);
    m_pStructureToFullButton->setEnabled(shown);
    m_pStructureTypeButtons[type]->setChecked(true);
    m_pStructureSeparator1->setVisible(shown);
    m_pStructureSeparator2->setVisible(shown);
    m_pStructureSmoothSlider->setVisible(shown);
    for (int i = 0; i < 4; ++i) {
        HDRSlider* s = StructureValueSlider(i);
        SStructureClass const& c = t.classes[i];
        // Type 7 shows all four sliders; type 8 shows those with i = 0 to 2 and hides the last.
        s->setVisible(shown && (i < 3 || type <= 7));
        s->SetName(tr(c.name));
        // Type 0 passes an empty groove, which the slider ignores: it keeps its gradient.
        s->SetStyleSheet(shown ? QStringLiteral("stop:0 #3f3f3f, stop:1 ") + QLatin1String(c.grooveEnd) : QString());
        // PublishStructure takes the colours from this array, so a new type has to be set here
        // before it is published.
        m_iStructureDetectionColors[i] = c.detectionColor;
    }
}

// Sets the smoothing and the four values from outside without publishing. With signals active, the
// first slider could already run structureSliderChanged and publish a mix of new and old values.
void HDRPostProcessingDockWidget::setStructureSliderValues(float smooth, float v1, float v2, float v3, float v4)
{
    const float values[4] = {v1, v2, v3, v4};
    {
        const QSignalBlocker block(m_pStructureSmoothSlider);
        m_pStructureSmoothSlider->SetValueF(smooth);
    }
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker block(StructureValueSlider(i));
        StructureValueSlider(i)->SetValueF(values[i]);
    }
}

// Collects the current state of the panel into one record. The type is passed in, but values,
// colours and the detection flag are read from the widgets and the colour array, so these must
// already belong to that type. Without a presets dock nothing is published.
void HDRPostProcessingDockWidget::PublishStructure(int type)
{
    const bool show = m_pStructureShowDetectionButton->isChecked();
    if (HDRPresetsDockWidget* presets = g_pHDRPresetsDockWidget) {
        presets->SetAllStructureData(type, m_pStructureSmoothSlider->GetValueF(), StructureValueSlider(0)->GetValueF(),
                                     StructureValueSlider(1)->GetValueF(), StructureValueSlider(2)->GetValueF(),
                                     StructureValueSlider(3)->GetValueF(), show, m_iStructureDetectionColors[0],
                                     m_iStructureDetectionColors[1], m_iStructureDetectionColors[2],
                                     m_iStructureDetectionColors[3]);
    }
}

// Runs for the smoothing slider as well, but only the four class values are remembered per type;
// the smoothing is common to all types. The record is published before the computation so that the
// presets already hold the new values.
void HDRPostProcessingDockWidget::structureSliderChanged()
{
    const int type = getStructureType();
    for (int i = 0; i < 4; ++i)
        m_fStructureRecoverValues[type][i] = StructureValueSlider(i)->GetValueF();
    PublishStructure(type);
    RecomputeWithPreviews();
}

// Handles a click on a type or on the detection button. For a type it stores the slider values of
// the old one, loads those of the new one and adjusts the panel. Clicking the active type unchecks
// its button for a moment, and setStructureType checks it again, so a type is left only by
// choosing another, "-" included.
void HDRPostProcessingDockWidget::structureTypButtonClicked()
{
    QObject* from = sender();
    int type = getStructureType();
    if (from != m_pStructureShowDetectionButton) {
        // The type selected before the click: the highest other checked button.
        int previous = -1;
        // After a click on 5 while 3 was active, both are checked; skipping the sender leaves 3 as
        // the previous type.
        for (int t = kStructureTypes - 1; t >= 0 && previous < 0; --t)
            if (m_pStructureTypeButtons[t] != from && m_pStructureTypeButtons[t]->isChecked())
                previous = t;
        if (previous < 0)
            previous = type;
        // Has to happen before the sliders are overwritten with the new type's values further
        // down.
        for (int i = 0; i < 4; ++i)
            m_fStructureRecoverValues[previous][i] = StructureValueSlider(i)->GetValueF();
        for (int t = 0; t < kStructureTypes; ++t)
            if (m_pStructureTypeButtons[t] == from)
                type = t;
        for (int i = 0; i < 4; ++i)
            StructureValueSlider(i)->SetValueF(m_fStructureRecoverValues[type][i]);
        // Comes before PublishStructure, which would otherwise send the new type with the colours
        // of the old one.
        setStructureType(type);
    }
    PublishStructure(type);
    // While the detection is shown only the main picture follows.
    const bool detection = m_pStructureShowDetectionButton->isChecked();
    HDRPresetsDockWidget* presets = g_pHDRPresetsDockWidget;
    // The record has gone into every preset, so previews have to be made anew. They are stopped
    // before the main picture is computed and started again after it.
    if (!detection && presets)
        presets->StopAllPreviews();
    UpdatePostProcessing(true, true);
    if (!detection && presets)
        presets->CreateAllPreviews(true);
}

// Sets all four class values to 0 and leaves the smoothing alone. The hidden fourth slider of
// types 8 to 10 is included, both in the test and in the change. If all are 0 already, nothing is
// published or computed.
void HDRPostProcessingDockWidget::structureTypToZeroButtonClicked()
{
    bool allZero = true;
    for (int i = 0; i < 4; ++i)
        allZero = allZero && StructureValueSlider(i)->GetValueF() == 0.0f;
    if (allZero)
        return;
    for (int i = 0; i < 4; ++i)
        StructureValueSlider(i)->SetValueF(0.0f);
    // Published once after the loop, so this record contains all four new values together.
    PublishStructure(getStructureType());
    RecomputeWithPreviews();
}

// The counterpart for 100 percent, again including a hidden fourth slider. With values 1, 1, 1 and
// 0.5 it still acts; only when all four have reached 1 does it return early.
void HDRPostProcessingDockWidget::structureTypToFullButtonClicked()
{
    bool allFull = true;
    for (int i = 0; i < 4; ++i)
        allFull = allFull && StructureValueSlider(i)->GetValueF() >= 1.0f;
    if (allFull)
        return;
    for (int i = 0; i < 4; ++i)
        StructureValueSlider(i)->SetValueF(1.0f);
    PublishStructure(getStructureType());
    RecomputeWithPreviews();
}
