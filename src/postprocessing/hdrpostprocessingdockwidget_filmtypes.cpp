// The film-type panel ("Filmtyp"): film looks from the bundle's film-type file,
// their place before or after the operator stack, intensity and graining. The
// chosen film type is a setting of the whole dock: it goes into every preset.
// Built hidden.
#include "hdrpostprocessingdockwidget.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "VX_settings.h"
#include "bundleinfo.h"
#include "filmtypecatalogue.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <cstdio>

// Replaces the bundle's catalogue path when set; empty means the bundle's own file. It is read
// when the panel is built, so a later change does not refill the combo.
QString HDRPostProcessingDockWidget::sm_strFilmTypeCatalogue;

QString HDRPostProcessingDockWidget::FilmTypeCataloguePath()
{
    if (!sm_strFilmTypeCatalogue.isEmpty())
        return sm_strFilmTypeCatalogue;
    return BundleInfo::BundleFolder() + QStringLiteral("/settings/") + QStringLiteral("/filmtypes_brova.xml");
}

// Fills the combo, the value table and the number of types. It appends without clearing, so it is
// meant to run once, after the combo is made and before its signal is connected. If the file is
// absent or does not pass the checks, the combo stays empty and the number of types is 0.
void HDRPostProcessingDockWidget::ReadFilmTypeCatalogue()
{
    SFilmTypeCatalogue catalogue;
    QFile file(FilmTypeCataloguePath());
    // Only a regular file of a catalogue's length is read.
    if (VX_CheckReadable(FilmTypeCataloguePath(), EReadKind::Text) == EReadCheck::Fits && VX_OpenRegularFile(file)) {
        // A failed read is only logged; whatever entries the catalogue holds by then are still
        // taken over below.
        if (!FilmTypeCatalogue::Read(file, catalogue))
            zoWarning(lcPostProcessing, "%s", qPrintable(FilmTypeCatalogue::ErrorLine(catalogue)));
        file.close();
    }
    QByteArray line("filmtypes: ");
    for (SFilmTypeEntry const& e : catalogue.entries) {
        if (e.IsSeparator()) {
            // A separator takes up a combo position but has no film-type index. Position and index
            // can therefore differ, which is why each type carries its iIndex as item data and
            // GetFilmTypIndex reads that instead of the position.
            m_pFilmTypComboBox->insertSeparator(m_pFilmTypComboBox->count());
        } else {
            // The names come from the catalogue file; their translations are gathered
            // from it under one context.
            m_pFilmTypComboBox->addItem(
                QIcon(), QCoreApplication::translate("FilmTypes", e.strName.toUtf8().constData()), e.iIndex);
            // iIndex addresses the catalogue row and the dock's own table alike, so both must have
            // room for it.
            std::copy(catalogue.values[size_t(e.iIndex)].begin(), catalogue.values[size_t(e.iIndex)].end(),
                      m_aFilmTypValues[e.iIndex]);
        }
        // The console takes UTF-8: the names hold umlauts ("Diafilm kräftig").
        line += e.strName.toUtf8() + ", ";
    }
    m_iFilmTypAmount = int(catalogue.values.size());
    zoInfo(lcPostProcessing, "%s", line.constData());
    std::fflush(stdout);
}

// The order of the steps counts: the combo is filled and the sliders get their start values before
// the matching signals are connected, so building the panel starts no recompute.
void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    m_pFilmTypGroupBox = AddToolPanel(tr("Filmtyp"));
    auto* column = static_cast<QVBoxLayout*>(m_pFilmTypGroupBox->layout());
    column->setContentsMargins(11, 5, 11, 11);
    QWidget* box = m_pFilmTypGroupBox;
    const auto button = [box](const char* icon, int w, int h, const char* tip) {
        auto* b = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()), QString(), box);
        b->setFixedSize(w, h);
        b->setToolTip(PanelToolTip(tip));
        return b;
    };
    m_pFilmTypResetButton = button("FilmTypeToDefault", 17, 20, "Tooltip Filmtyp ResetButton");
    m_pFilmTypResetButton->setEnabled(false);
    m_pFilmTypBrowserButton = button("HDRBrowser", 32, 26, "Tooltip FilmType Browser Button");
    m_pFilmTypComboBox = new GUI::CComboBox(box, false);
    m_pFilmTypComboBox->setToolTip(PanelToolTip("Tooltip Filmtyp"));
    // Must come before the connect below. The first item added to an empty combo moves its index
    // from -1 to 0, and filmTypIndexChanged would then use sliders that are not built yet.
    ReadFilmTypeCatalogue();
    m_pFilmTypComboBox->setMaxVisibleItems(30);
    m_pFilmTypComboBox->setFixedHeight(26);
    m_pFilmTypComboBox->setStyleSheet(QStringLiteral("font: 10px;"));
    connect(m_pFilmTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::filmTypIndexChanged);

    m_pFilmTypPreButton = button("FilmTypPre", 17, 20, "Tooltip Filmtyp PreButton");
    m_pFilmTypPostButton = button("FilmTypPost", 17, 20, "Tooltip Filmtyp PostButton");
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    for (QWidget* w : {static_cast<QWidget*>(m_pFilmTypBrowserButton), static_cast<QWidget*>(m_pFilmTypResetButton),
                       static_cast<QWidget*>(m_pFilmTypComboBox), static_cast<QWidget*>(m_pFilmTypPreButton),
                       static_cast<QWidget*>(m_pFilmTypPostButton)})
        row->addWidget(w);
    // The engine's setting is the source; the two buttons only mirror it and always start out
    // opposite to each other.
    const bool after = VX_UI_GetFilmTypeAfterPPMode() == 1;
    m_pFilmTypPreButton->setCheckable(true);
    m_pFilmTypPreButton->setChecked(!after);
    m_pFilmTypPostButton->setCheckable(true);
    m_pFilmTypPostButton->setChecked(after);
    // The button is hidden but its state is still kept, as the opposite of the other one.
    m_pFilmTypPostButton->hide();
    connect(m_pFilmTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked);
    connect(m_pFilmTypResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypResetButtonClicked);
    connect(m_pFilmTypPreButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypPreButtonClicked);
    connect(m_pFilmTypPostButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypPostButtonClicked);

    m_pFilmTypIntensitySlider =
        new HDRSlider(box, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 100, 10, 1, false,
                      QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf"), false);
    m_pFilmTypIntensitySlider->setToolTip(PanelToolTip("tooltip Filmtype Intensity Slider"));
    // The centre is set first because SetToCenterValue takes the value from it; the start value is
    // thus 100 %.
    m_pFilmTypIntensitySlider->SetCenterValueF(1.0f);
    m_pFilmTypIntensitySlider->SetToCenterValue();
    m_pFilmTypGrainingSlider = new HDRSlider(
        box, tr("Körnung"), tr("gering"), tr("hoch"), QStringLiteral("%"), 0, 100, 10, 1, false,
        QStringLiteral("stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, "
                       "stop:0.5 #afafaf, stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, "
                       "stop:1 #2f2f2f"),
        false);
    m_pFilmTypGrainingSlider->setToolTip(PanelToolTip("tooltip Filmtype Graining Slider"));
    // 20 % holds only until a film type is chosen, which brings its own graining.
    m_pFilmTypGrainingSlider->SetCenterValueF(0.2f);
    m_pFilmTypGrainingSlider->SetToCenterValue();
    for (HDRSlider* s : {m_pFilmTypIntensitySlider, m_pFilmTypGrainingSlider}) {
        SetPanelKeyInterval(s);
        s->hide();
        column->addWidget(s);
    }
    connect(m_pFilmTypIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::filmTypIntensitySliderChanged);
    connect(m_pFilmTypGrainingSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::filmTypGrainingSliderChanged);
    m_pFilmTypGroupBox->hide();
}

// Gives the row in m_aFilmTypValues. No combo, an empty combo or an entry without data all give 0,
// and so does a number beyond the table: with 12 types, 15 becomes 0. The panel treats 0 as no
// film type chosen.
int HDRPostProcessingDockWidget::GetFilmTypIndex() const
{
    if (!m_pFilmTypComboBox)
        return 0;
    const QVariant data = m_pFilmTypComboBox->currentData();
    // Item data from the catalogue always names a row; hold it to the table anyway.
    const int index = data.isValid() ? data.toInt() : 0;
    return index >= 0 && index < m_iFilmTypAmount ? index : 0;
}

// Brings the reset button, sliders, presets and current post-processing in line with the combo,
// but asks for no recompute itself. The film-type browser relies on that: it calls this with the
// combo's signal blocked and leaves the computing to its runner.
void HDRPostProcessingDockWidget::handleFilmTypIndexChanged()
{
    const int d = GetFilmTypIndex();
    m_pFilmTypResetButton->setEnabled(d != 0);
    // Each change of type starts again at full intensity; an earlier slider setting is not kept.
    m_pFilmTypIntensitySlider->SetValueF(1.0f);
    // Column 6 of a type's values is its graining. It becomes both centre and value, so 0.35 puts
    // the slider at 35 %.
    m_pFilmTypGrainingSlider->SetCenterValueF(m_aFilmTypValues[d][6]);
    m_pFilmTypGrainingSlider->SetToCenterValue();
    if (HDRPresetsDockWidget* presets = g_pHDRPresetsDockWidget)
        presets->SetAllFilmTypes(d);
    if (m_pCurrentPostProcessing)
        m_pCurrentPostProcessing->SetFilmTyp(d);
}

// The new type must be set everywhere before the previews are made again, or they would show the
// old one.
void HDRPostProcessingDockWidget::filmTypIndexChanged()
{
    handleFilmTypIndexChanged();
    RecomputeWithPreviews();
}

// Works through the combo's own signal: a real change of position runs filmTypIndexChanged, which
// does the rest.
void HDRPostProcessingDockWidget::filmTypResetButtonClicked()
{
    // At position 0 already nothing changes and the combo stays silent.
    m_pFilmTypComboBox->setCurrentIndex(0);
}

// The mode is stored in any case, 0 for before and 1 for after the stack. With film type 0 the
// place makes no difference to the picture, so the recompute is skipped.
void HDRPostProcessingDockWidget::SetFilmTypPrePost()
{
    VX_UI_SetFilmTypeAfterPPMode(m_pFilmTypPreButton->isChecked() ? 0 : 1);
    if (GetFilmTypIndex() >= 1)
        RecomputeWithPreviews();
}

// Sets the partner to the opposite, so exactly one of the two is checked. A click on the checked
// button therefore switches to the other place, which makes this button a toggle on its own. As
// setChecked does not emit clicked, the two slots do not call each other.
void HDRPostProcessingDockWidget::filmTypPreButtonClicked()
{
    m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::filmTypPostButtonClicked()
{
    m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::filmTypIntensitySliderChanged() { RecomputeWithPreviews(); }

void HDRPostProcessingDockWidget::filmTypGrainingSliderChanged() { RecomputeWithPreviews(); }

// Takes only the place before or after the stack from the project; the film type itself goes back
// to the combo's first entry. Unlike handleFilmTypIndexChanged it leaves the intensity alone, and
// it starts no recompute.
void HDRPostProcessingDockWidget::FilmTypFromProject(QSettings& settings)
{
    {
        // Without the block the change of index would run filmTypIndexChanged and recompute in the
        // middle of loading.
        const QSignalBlocker block(m_pFilmTypComboBox);
        // An empty combo has no position 0, so the index stays at -1 and GetFilmTypIndex answers
        // 0.
        m_pFilmTypComboBox->setCurrentIndex(m_pFilmTypComboBox->count() > 0 ? 0 : -1);
    }
    const int d = GetFilmTypIndex();
    if (HDRPresetsDockWidget* presets = g_pHDRPresetsDockWidget)
        presets->SetAllFilmTypes(d);
    m_pFilmTypResetButton->setEnabled(d != 0);
    m_pFilmTypGrainingSlider->SetCenterValueF(m_aFilmTypValues[d][6]);
    m_pFilmTypGrainingSlider->SetToCenterValue();
    // A missing key gives 1, a stored 0 gives 0 and a stored 2 gives 1. Text that is not a number
    // is read as 0 by toInt and so means before the stack.
    const QString key = QStringLiteral("PostProcessingDock/FilmTypPrePost");
    // Anything but 0 (before the stack) is the engine's default, after the stack.
    const int mode = settings.contains(key) && settings.value(key).toInt() == 0 ? 0 : 1;
    VX_UI_SetFilmTypeAfterPPMode(mode);
    const QSignalBlocker blockPre(m_pFilmTypPreButton);
    const QSignalBlocker blockPost(m_pFilmTypPostButton);
    m_pFilmTypPreButton->setChecked(mode == 0);
    m_pFilmTypPostButton->setChecked(mode == 1);
}
