// The dock's keys in a project file: its sections, category switches and the
// state of its finishing panels, written and read in one fixed order.
#include "hdrpostprocessingdockwidget.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "VX_settings.h"
#include "cstencilpainter.h"
#include "hdrcollapsible.h"
#include "hdrmainwindow.h"
#include "hdrslider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
// What the finishing panels hold until they are built: their start values.
constexpr float kSliderCentre = 0.5f;
// Bounds both directions: SaveProject writes no more than this many stencils and ReadStencils
// reads no more, so whatever one writes the other can take back in full.
constexpr int kMaxStencils = 200;

// The index is shared with m_apOptimizerSwitches and m_aOptimizerTools, and the text becomes part
// of the stored key: index 1 gives "OptimizerGammaChecked" and "OptimizerGammaTrend". Reordering
// this list alone ties the keys to other tools; renaming an entry loses its values from stored
// projects.
const char* const kOptimizerNames[5] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};

// Puts a name below the dock's own group, so "StencilAmount" is stored as
// "PostProcessingDock/StencilAmount". The helpers below add the prefix themselves; only direct
// calls on the settings object need it spelled out.
QString Key(QString const& name) { return QStringLiteral("PostProcessingDock/") + name; }
QString Key(const char* name) { return Key(QString::fromLatin1(name)); }

void Write(QSettings& s, const char* name, QVariant const& value) { s.setValue(Key(name), value); }
void WriteFloat(QSettings& s, QString const& name, float value) { s.setValue(Key(name), QVariant::fromValue(value)); }
void WriteFloat(QSettings& s, const char* name, float value) { WriteFloat(s, QString::fromLatin1(name), value); }

// Tells an absent key from a stored false or 0, which Bool and Double cannot do. LoadProject asks
// this first wherever an absent key has to leave a control as it is.
bool Has(QSettings& s, const char* name) { return s.contains(Key(name)); }
// Counts from 0 and ends in a slash, so a field name can follow directly: StencilGroup(1) + "dstx"
// is "Stencil1/dstx".
QString StencilGroup(int i) { return QStringLiteral("Stencil%1/").arg(i); }
// Absent keys read as false, 0 or empty; a number that is no finite number as 0.
bool Bool(QSettings& s, const char* name) { return s.value(Key(name)).toBool(); }
// Text such as "nan" converts without an error, and std::clamp hands NaN back unchanged because
// both of its comparisons are false. Turning it into 0 here keeps the clamped values in
// LoadProject within their ranges.
double Double(QSettings& s, QString const& name)
{
    const double d = s.value(Key(name)).toDouble();
    return std::isfinite(d) ? d : 0.0;
}

// A null button is skipped. setChecked() emits toggled() on a change but not clicked(), so
// handlers tied to clicked() do not run and the caller has to pass the new state on itself.
void SetChecked(QAbstractButton* button, bool on)
{
    if (button)
        button->setChecked(on);
}
// A button that does not exist is stored as false, the same as one that is switched off.
bool Checked(QAbstractButton const* button) { return button && button->isChecked(); }

// Why the stencils of a project cannot be trusted: the stencil (-1: their
// amount), the field that is wrong and how: missing (a cut-off file), no
// number or no switch, or, without a field, a radius or position where no
// painter puts one.
struct SStencilProblem {
    // A default-built problem has the kind None and so means success, which is what ReadStencils
    // returns with its empty braces at the end.
    enum EKind { None, Missing, NoNumber, NoSwitch, OutOfRange };
    EKind kind = None;
    // Zero-based like the keys. A negative index stands for the stencil amount itself, and both
    // Name() and Text() choose their wording by it.
    int index = -1;
    QString field;
    // Name() with an empty field, as OutOfRange leaves it, ends in the slash of the group; the
    // message in LoadProject cuts that slash off.
    bool IsEmpty() const { return kind == None; }
    // The key below the dock's group: "Stencil1/dstx", "StencilAmount".
    QString Name() const { return index < 0 ? QStringLiteral("StencilAmount") : StencilGroup(index) + field; }
    // For the log.
    QString Text() const
    {
        switch (kind) {
        case Missing:
            return QStringLiteral("stencil %1 has no \"%2\"").arg(index).arg(field);
        case NoNumber:
            return index < 0 ? QStringLiteral("the stencil amount is no number")
                             : QStringLiteral("stencil %1: \"%2\" is no number").arg(index).arg(field);
        case NoSwitch:
            return QStringLiteral("stencil %1: \"%2\" is neither true nor false").arg(index).arg(field);
        case OutOfRange:
            return QStringLiteral("stencil %1 lies out of range").arg(index);
        case None:
            break;
        }
        return QString();
    }
};

// A stored number: false for text that is none, and for one that is not finite.
bool FiniteNumber(QVariant const& value, double& out)
{
    bool ok = false;
    out = value.toDouble(&ok);
    return ok && std::isfinite(out);
}

// A stored switch: what QSettings writes for one, or 1 and 0.
bool Switch(QVariant const& value, bool& out)
{
    // Settings may hand back a real bool or, when read from a text file, a string. The bool is
    // taken as it is; the rest goes through the text comparison below.
    if (value.typeId() == QMetaType::Bool) {
        out = value.toBool();
        return true;
    }
    const QString text = value.toString().trimmed().toLower();
    // The output alone does not show success: "0" sets false and returns true, while "yes" also
    // sets false but returns false. A caller has to test the return value.
    out = text == QLatin1String("true") || text == QLatin1String("1");
    return out || text == QLatin1String("false") || text == QLatin1String("0");
}

// The stencils of a project, or why they cannot be trusted. An amount beyond
// the painter's slots reads the first 200. A value that is no number is
// damage, not 0: a position of 0 would put the correction at the picture's edge.
SStencilProblem ReadStencils(QSettings& s, std::vector<SStencilData>& out)
{
    // When a problem is returned, the stencils read before the damaged one are still in the list.
    // The caller must look at the result before it uses any of them.
    out.clear();
    // An absent amount stays 0 and gives an empty list without a problem, so a project without
    // stencils loads quietly. An amount that is there but unreadable counts as damage.
    qlonglong stored = 0;
    if (Has(s, "StencilAmount")) {
        bool ok = false;
        // Read as 64 bits so that an amount beyond the range of int still reaches the clamp with
        // its true value: 5000000000 becomes 200 instead of wrapping to some other number.
        stored = s.value(Key("StencilAmount")).toLongLong(&ok);
        if (!ok)
            return {SStencilProblem::NoNumber, -1, QString()};
    }
    // After the clamp the cast cannot overflow. An amount of -3 gives 0 and the loop does not run;
    // 250 gives 200.
    const int amount = int(std::clamp<qlonglong>(stored, 0, kMaxStencils));
    for (int i = 0; i < amount; ++i) {
        const QString group = StencilGroup(i);
        const auto has = [&](const char* field) { return s.contains(Key(group + QLatin1String(field))); };
        const auto value = [&](const char* field) { return s.value(Key(group + QLatin1String(field))); };
        // The number loop further down skips absent fields and would leave their 0.0 start value
        // standing, so the five required ones are checked for presence first. Opacity and
        // findbestmatch may be absent.
        for (const char* field : {"srcx", "srcy", "radius", "dstx", "dsty"})
            if (!has(field))
                return {SStencilProblem::Missing, i, QLatin1String(field)};
        // Every field that is there must be a number: the optional opacity too.
        double numbers[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 1.0};
        // Same order as the numbers array, whose slots are picked by fixed index below: 0 and 1
        // are the source, 2 the radius, 3 and 4 the destination, 5 the opacity. Change both arrays
        // and those indices together.
        const char* const fields[6] = {"srcx", "srcy", "radius", "dstx", "dsty", "opacity"};
        for (int f = 0; f < 6; ++f)
            if (has(fields[f]) && !FiniteNumber(value(fields[f]), numbers[f]))
                return {SStencilProblem::NoNumber, i, QLatin1String(fields[f])};
        SStencilData d;
        d.ptSrcPosRel = QPointF(numbers[0], numbers[1]);
        d.fRadiusRel = float(numbers[2]);
        d.ptDstPosRel = QPointF(numbers[3], numbers[4]);
        // Without a stored opacity the default of SStencilData stays in force, not the 1.0 that
        // fills the slot in the numbers array.
        if (has("opacity"))
            d.fOpacity = float(numbers[5]);
        if (has("findbestmatch") && !Switch(value("findbestmatch"), d.bFindBestMatch))
            return {SStencilProblem::NoSwitch, i, QStringLiteral("findbestmatch")};
        // Positions a little beside the picture are the user's; a thousand pictures away they are not.
        constexpr double kFarAway = 1000.0;
        const QPointF& src = d.ptSrcPosRel;
        const QPointF& dst = d.ptDstPosRel;
        // The radius is tested after its conversion to float, so a tiny positive number that
        // rounds to 0 is turned away too. A radius of 0.5 passes and 0.51 does not; a coordinate
        // of exactly 1000 or -1000 still passes.
        if (!(d.fRadiusRel > 0.0f && d.fRadiusRel <= 0.5f) || std::abs(src.x()) > kFarAway ||
            std::abs(src.y()) > kFarAway || std::abs(dst.x()) > kFarAway || std::abs(dst.y()) > kFarAway)
            return {SStencilProblem::OutOfRange, i, QString()};
        // Reached only when the whole record has passed, so the list holds complete stencils in
        // file order and its index equals the number in the key.
        out.push_back(d);
    }
    return {};
}
} // namespace

// Reads the present state of the widgets and changes nothing in the dock. Controls that go through
// Checked() or a null test may be absent; the sliders, sections and combo boxes used directly must
// have been built before a project is saved.
void HDRPostProcessingDockWidget::SaveProject(QSettings& s, QString const&) const
{
    Write(s, "ToneMapping", m_pTonemappingCollapsible->IsOpened());
    Write(s, "PostProcess", m_pPostProcessCollapsible->IsOpened());
    Write(s, "Radar", m_pRadarCollapsible->IsOpened());
    // Stored by text, since LoadProject looks the entry up by name; a profile that has moved to
    // another place in the list is still found.
    Write(s, "FusionProfileName", m_pFusionProfileComboBox ? m_pFusionProfileComboBox->currentText() : QString());
    Write(s, "EnhanceButton", Checked(m_pFilterEnhanceButton));
    Write(s, "GeometryButton", Checked(m_pFilterGeometryButton));
    Write(s, "ExposureButton", Checked(m_pFilterExposureButton));
    Write(s, "ColorizeButton", Checked(m_pFilterColorizeButton));
    Write(s, "SmoothButton", Checked(m_pFilterSmoothButton));
    Write(s, "ArtisticButton", Checked(m_pFilterArtisticButton));
    Write(s, "MaskButton", Checked(m_pFilterMaskButton));
    Write(s, "PanoramaButton", Checked(m_pFilterPanoramaButton));
    // The spelling of this key is part of the file format. LoadProject reads the same spelling, so
    // correcting it on one side would lose the stored mode.
    Write(s, "ParnoramaMode", Checked(m_pPanoramaModeCheckBox));
    Write(s, "RadiusDisplay", Checked(m_pRadiusDisplayButton));
    WriteFloat(s, "GreyScaleColor", m_pGreyScaleColorSlider->GetValueF());
    WriteFloat(s, "GreyScaleSaturation", m_pGreyScaleIntensitySlider->GetValueF());
    Write(s, "FilmTyp", GetFilmTypIndex());
    Write(s, "FilmTypPrePost", VX_UI_GetFilmTypeAfterPPMode());
    WriteFloat(s, "FilmTypIntensitySlider", m_pFilmTypIntensitySlider->GetValueF());
    WriteFloat(s, "FilmTypGrainingSlider", m_pFilmTypGrainingSlider->GetValueF());
    Write(s, "TonemappingMultipleMode", VX_UI_GetTonemappingMultipleMode());
    WriteFloat(s, "TonemappingEdgeProtectExponent", m_pTonemappingEdgeProtectSlider->GetValueF());
    Write(s, "StructureDetectionTyp", getStructureType());
    WriteFloat(s, "StructureDetectionValueSmooth", m_pStructureSmoothSlider->GetValueF());
    // Keys count from 1 and sliders from 0: "StructureDetectionValue1" takes its value from
    // StructureValueSlider(0).
    for (int i = 1; i <= 4; ++i)
        WriteFloat(s, QStringLiteral("StructureDetectionValue%1").arg(i), StructureValueSlider(i - 1)->GetValueF());
    // Four values for each structure type, with the type counted from 0 and the value from 1:
    // element [2][0] goes to "StructureDetectionRecoverTyp2/Value1".
    for (int t = 0; t < kStructureTypes; ++t)
        for (int i = 0; i < 4; ++i)
            WriteFloat(s, QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(t).arg(i + 1),
                       m_fStructureRecoverValues[t][i]);
    // Without the slider full opacity is stored, so loading the key later does not weaken the
    // optimizer.
    WriteFloat(s, "m_pOptimizeOpacitySlider", m_pOptimizeOpacitySlider ? m_pOptimizeOpacitySlider->GetValueF() : 1.0f);
    for (int i = 0; i < 5; ++i)
        s.setValue(Key(QStringLiteral("Optimizer%1Checked").arg(QLatin1String(kOptimizerNames[i]))),
                   Checked(m_apOptimizerSwitches[i]));
    // A tool's offset is stored under its "Trend" key; the learned trends stay out of projects.
    for (int i = 0; i < 5; ++i)
        WriteFloat(s, QStringLiteral("Optimizer%1Trend").arg(QLatin1String(kOptimizerNames[i])),
                   m_aOptimizerTools[i].fOffset);
    Write(s, "OptimizeType", m_pOptimizeTypComboBox ? m_pOptimizeTypComboBox->currentIndex() : 0);
    CStencilPainter* stencils = g_pHDRMainWindow ? g_pHDRMainWindow->StencilPainter() : nullptr;
    // Without a painter the amount is 0 and the loop below does not run, so the null pointer is
    // not touched. The cap matches the limit of ReadStencils.
    const unsigned amount = stencils ? std::min(stencils->GetNumStencils(), unsigned(kMaxStencils)) : 0u;
    // The amount alone tells the reader where to stop. Stencil groups with higher numbers that may
    // still be in the settings from an earlier save are ignored.
    Write(s, "StencilAmount", amount);
    for (unsigned i = 0; i < amount; ++i) {
        SStencilData const& d = stencils->GetStencilData(i);
        const QString group = StencilGroup(int(i));
        s.setValue(Key(group + QStringLiteral("srcx")), d.ptSrcPosRel.x());
        s.setValue(Key(group + QStringLiteral("srcy")), d.ptSrcPosRel.y());
        WriteFloat(s, group + QStringLiteral("radius"), d.fRadiusRel);
        WriteFloat(s, group + QStringLiteral("opacity"), d.fOpacity);
        s.setValue(Key(group + QStringLiteral("dstx")), d.ptDstPosRel.x());
        s.setValue(Key(group + QStringLiteral("dsty")), d.ptDstPosRel.y());
        s.setValue(Key(group + QStringLiteral("findbestmatch")), d.bFindBestMatch);
    }
    Write(s, "StencilActive", Checked(m_pStencilSwitch));
    Write(s, "SelectivePainterActive", Checked(m_pSelectivePainterSwitch));
    Write(s, "SelectivePainterOptimize", Checked(m_pSelectivePainterOptimizerButton));
    WriteFloat(s, "RadarActualX", m_fRadarActualX);
    WriteFloat(s, "RadarActualY", m_fRadarActualY);
    Write(s, "RadarMode", m_iRadarMode);
    WriteFloat(s, "RadarLastX", m_fRadarLastX);
    WriteFloat(s, "RadarLastY", m_fRadarLastY);
    Write(s, "RadarLocked", m_bRadarLocked);
    Write(s, "ScaSelectIndex", m_pSCAComboBox->currentIndex());
    Write(s, "m_pGrainAnalogResetButton", Checked(m_pGrainAnalogResetButton));
    Write(s, "m_pGrainAnalogButton", Checked(m_pGrainAnalogButton));
    Write(s, "m_pGrainAnalogRandomButton", Checked(m_pGrainAnalogRandomButton));
    WriteFloat(s, "m_pGrainAnalogRandomValue", m_pGrainAnalogRandomValue);
    for (int i = 1; i <= 6; ++i)
        s.setValue(Key(QStringLiteral("m_pGrainAnalogFormButton%1").arg(i)),
                   Checked(m_apGrainAnalogFormButtons[i - 1]));
    // Centre and value have separate keys because the centre can be moved; LoadGrainKeys sets the
    // centre before the value.
    WriteFloat(s, "m_pGrainAnalogCenterISOSlider", m_pGrainAnalogISOSlider->GetCenterValueF());
    WriteFloat(s, "m_pGrainAnalogISOSlider", m_pGrainAnalogISOSlider->GetValueF());
    WriteFloat(s, "m_pGrainAnalogSizeSlider", m_pGrainAnalogSizeSlider->GetValueF());
    for (int i = 1; i <= 4; ++i)
        s.setValue(Key(QStringLiteral("m_pGrainAnalogMaskButton%1").arg(i)),
                   Checked(m_apGrainAnalogMaskButtons[i - 1]));
    Write(s, "m_pGrainFraktalResetButton", Checked(m_pGrainFraktalResetButton));
    Write(s, "m_pGrainFraktalButton", Checked(m_pGrainFraktalButton));
    Write(s, "m_pGrainFraktalRandomButton", Checked(m_pGrainFraktalRandomButton));
    WriteFloat(s, "m_pGrainFraktalRandomValue", m_pGrainFraktalRandomValue);
    WriteFloat(s, "m_pGrainFraktalISOSlider", m_pGrainFraktalISOSlider->GetValueF());
    WriteFloat(s, "m_pGrainFraktalCenterISOSlider", m_pGrainFraktalISOSlider->GetCenterValueF());
    WriteFloat(s, "m_pGrainFraktalIterationSlider", m_pGrainFraktalIterationSlider->GetValueF());
}

// Takes over what is stored and leaves a control whose key is absent as it is, so the grain panel
// must already be in its start state when a project is loaded.
void HDRPostProcessingDockWidget::LoadGrainKeys(QSettings& s)
{
    const auto button = [&](QAbstractButton* b, QString const& name) {
        if (s.contains(Key(name)))
            SetChecked(b, s.value(Key(name)).toBool());
    };
    // Fractions out of 0..1 or no number at all are not taken.
    const auto fraction = [&](QString const& name, float& value) {
        // The result says whether the target was written. On false it keeps its old value, which
        // lets the random values below be passed in directly without a check of their own.
        if (!s.contains(Key(name)))
            return false;
        const double d = s.value(Key(name)).toDouble();
        // Written as a negated range so that NaN is turned away as well: both comparisons are
        // false for it. A stored 1.2 is refused, not cut down to 1.
        if (!(d >= 0.0 && d <= 1.0))
            return false;
        value = float(d);
        return true;
    };
    const auto slider = [&](HDRSlider* target, const char* name, const char* centre) {
        // The centre goes first and the value second, so the stored value is the last thing set on
        // the slider. Sliders without a movable centre pass null and skip the first step.
        float f = 0.0f;
        if (centre && fraction(QString::fromLatin1(centre), f))
            target->SetCenterValueF(f);
        if (fraction(QString::fromLatin1(name), f))
            target->SetValueF(f);
    };
    button(m_pGrainAnalogButton, QStringLiteral("m_pGrainAnalogButton"));
    button(m_pGrainFraktalButton, QStringLiteral("m_pGrainFraktalButton"));
    for (int i = 1; i <= 6; ++i)
        button(m_apGrainAnalogFormButtons[i - 1], QStringLiteral("m_pGrainAnalogFormButton%1").arg(i));
    for (int i = 1; i <= 4; ++i)
        button(m_apGrainAnalogMaskButtons[i - 1], QStringLiteral("m_pGrainAnalogMaskButton%1").arg(i));
    fraction(QStringLiteral("m_pGrainAnalogRandomValue"), m_pGrainAnalogRandomValue);
    fraction(QStringLiteral("m_pGrainFraktalRandomValue"), m_pGrainFraktalRandomValue);
    slider(m_pGrainAnalogISOSlider, "m_pGrainAnalogISOSlider", "m_pGrainAnalogCenterISOSlider");
    slider(m_pGrainAnalogSizeSlider, "m_pGrainAnalogSizeSlider", nullptr);
    slider(m_pGrainFraktalISOSlider, "m_pGrainFraktalISOSlider", "m_pGrainFraktalCenterISOSlider");
    slider(m_pGrainFraktalIterationSlider, "m_pGrainFraktalIterationSlider", nullptr);
    // Runs once after the last control has its value, because the setters above emit no clicked()
    // that would bring the area up to date.
    GrainAreaUpdate();
}

// Expects a dock that has just been reset. Keys guarded by Has() leave the present state when they
// are absent, while sections and the six category switches read an absent key as false. The steps
// build on each other: switches and offsets are set before the calls that work from them.
void HDRPostProcessingDockWidget::LoadProject(QSettings& s, QString const&)
{
    // 1. The operator sections.
    m_pTonemappingCollapsible->Collapse(Bool(s, "ToneMapping"));
    m_pPostProcessCollapsible->Collapse(Bool(s, "PostProcess"));
    // 2. The fusion profile by name: the last entry of that text, else the heading; the file is not loaded again.
    if (m_pFusionProfileComboBox) {
        const QString name = s.value(Key("FusionProfileName")).toString();
        int entry = 0;
        for (int i = 0; i < m_pFusionProfileComboBox->count(); ++i)
            if (m_pFusionProfileComboBox->itemText(i) == name)
                entry = i;
        // Keeps the combo box from emitting its index change; it holds until the end of this
        // block, so the setter has to stay inside.
        const QSignalBlocker block(m_pFusionProfileComboBox);
        m_pFusionProfileComboBox->setCurrentIndex(entry);
    }

    // 3. Category switches: from their reset state (on) a click switches a category off.
    const struct {
        const char* key;
        QPushButton* button;
    } categories[] = {
        {"EnhanceButton", m_pFilterEnhanceButton},   {"GeometryButton", m_pFilterGeometryButton},
        {"ExposureButton", m_pFilterExposureButton}, {"ColorizeButton", m_pFilterColorizeButton},
        {"SmoothButton", m_pFilterSmoothButton},     {"ArtisticButton", m_pFilterArtisticButton},
    };
    // click() toggles the button and runs its clicked() handlers, which setChecked() would not. It
    // therefore relies on the button being on: from an off state a stored false would switch the
    // category on.
    for (auto const& c : categories)
        if (!Bool(s, c.key))
            c.button->click();
    // Unlike the six above, an absent key leaves the mask switch on.
    if (Has(s, "MaskButton") && !Bool(s, "MaskButton"))
        m_pFilterMaskButton->click();
    // 4. The panorama-only switch is turned on only here.
    m_pFilterPanoramaButton->setChecked(false);
    // The button was just forced off, so one click surely turns it on and runs its handler.
    // Forcing it off emits no clicked(), hence the direct list update in the other branch.
    if (Bool(s, "PanoramaButton"))
        m_pFilterPanoramaButton->click();
    else
        updateFilterList();
    // 5., 6. Panorama mode and radius display; the series is not merged again here.
    m_pPanoramaModeCheckBox->setChecked(Has(s, "ParnoramaMode") && Bool(s, "ParnoramaMode"));
    // setChecked() does not emit clicked(), so the engine is told the mode directly; the radius
    // display below needs the same.
    VX_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    m_pRadiusDisplayButton->setChecked(Has(s, "RadiusDisplay") && Bool(s, "RadiusDisplay"));
    VX_UI_SetRadiusDisplayMode(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    // 7. Grey conversion.
    GreyScaleFromProject(s);
    // 8. Film type back at the first entry, 10. its pass before (0) or after the operator stack.
    FilmTypFromProject(s);
    // 9. Light effect, reset rather than read.
    LightEffectFromProject();
    // 11. Structure, reset rather than read.
    setStructureType(0);
    setStructureSliderValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);
    // 12., 13. The optimizer: opacity, switches, offsets and type.
    if (m_pOptimizeOpacitySlider && Has(s, "m_pOptimizeOpacitySlider"))
        m_pOptimizeOpacitySlider->SetValueF(
            float(std::clamp(Double(s, QStringLiteral("m_pOptimizeOpacitySlider")), 0.0, 1.0)));
    for (int i = 0; i < 5; ++i) {
        // Switch and offset are looked up separately, so a project that holds just one of the two
        // changes only that one.
        const QString name = QLatin1String(kOptimizerNames[i]);
        const QString key = Key(QStringLiteral("Optimizer%1Checked").arg(name));
        if (s.contains(key))
            SetChecked(m_apOptimizerSwitches[i], s.value(key).toBool());
        const QString offset = QStringLiteral("Optimizer%1Trend").arg(name);
        // A stored 1.7 becomes 1.0, and text that is no number becomes 0, which means no offset.
        if (s.contains(Key(offset)))
            m_aOptimizerTools[i].fOffset = float(std::clamp(Double(s, offset), -1.0, 1.0));
    }
    if (m_pOptimizeTypComboBox && Has(s, "OptimizeType")) {
        const int type = s.value(Key("OptimizeType")).toInt();
        // With four entries the indices 0 to 3 are taken; anything else leaves the present choice.
        if (type >= 0 && type < m_pOptimizeTypComboBox->count())
            m_pOptimizeTypComboBox->SetCurrentIndex(type, true);
    }
    // Has to follow the loop above, so that it works from the loaded switches and offsets.
    SetupOptimizeSlidersByButtons();
    SetAllActiveInactiveButtonState();
    // 14. The editing mode.
    if (Has(s, "SplittedModeExpertChecked"))
        m_pExpertModeButton->setChecked(Bool(s, "SplittedModeExpertChecked"));
    if (Has(s, "SplittedModeFinishChecked"))
        m_pFinishModeButton->setChecked(Bool(s, "SplittedModeFinishChecked"));
    SetupDockWidgetByMode();
    // 15. Stencils: a damaged record brings none back rather than stray copies over the picture.
    if (CStencilPainter* stencils = g_pHDRMainWindow ? g_pHDRMainWindow->StencilPainter() : nullptr) {
        // Done before reading, so the stencils of the project open before do not survive when the
        // new one has none or its record is damaged.
        stencils->Clear();
        std::vector<SStencilData> stored;
        const SStencilProblem problem = ReadStencils(s, stored);
        if (!problem.IsEmpty()) {
            zoWarning(lcPostProcessing, "HDRPostProcessingDockWidget::LoadProject() -> stencils dropped: %s",
                      problem.Text().toLocal8Bit().constData());
            // Flushed before the message box, which holds up the rest of the load until the user
            // closes it.
            std::fflush(stdout);
            // The user learns which record lost them, and why; the rest of the project opens.
            const QString name = Key(problem.Name());
            QString why;
            switch (problem.kind) {
            case SStencilProblem::Missing:
                why = tr("%1 fehlt").arg(name);
                break;
            case SStencilProblem::NoNumber:
                why = tr("%1 ist keine Zahl").arg(name);
                break;
            case SStencilProblem::NoSwitch:
                why = tr("%1 ist weder true noch false").arg(name);
                break;
            default:
                // An out-of-range problem carries no field, so the name ends in a slash:
                // "PostProcessingDock/Stencil3/" is shown as "PostProcessingDock/Stencil3".
                why = tr("%1 liegt außerhalb des gültigen Bereichs").arg(name.chopped(1));
                break;
            }
            // Both texts go into one arg() call, which replaces in a single pass; with two chained
            // calls a "%2" inside the file path would be replaced as well.
            const QString text = tr("%1: Die gespeicherten Korrekturen sind beschädigt und werden nicht geladen:\n%2")
                                     .arg(QDir::toNativeSeparators(s.fileName()), why);
            QMessageBox::warning(this, QCoreApplication::translate("CStencilPainter", "Stencil Painter"), text);
        } else {
            // The place in the list becomes the painter's slot; with the cap in ReadStencils it
            // stays below 200.
            for (size_t i = 0; i < stored.size(); ++i)
                stencils->SetStencilData(unsigned(i), stored[i]);
        }
        // Stands outside the branches above, so it is logged for damaged records too. An amount
        // that is no number converts to 0 here and gives no second message.
        if (Has(s, "StencilAmount") && s.value(Key("StencilAmount")).toLongLong() > kMaxStencils) {
            zoWarning(lcPostProcessing,
                      "HDRPostProcessingDockWidget::LoadProject() -> %s stencils stored, the first %d read",
                      s.value(Key("StencilAmount")).toString().toLocal8Bit().constData(), kMaxStencils);
            std::fflush(stdout);
        }
    }
    // 16., 17. Painter switches.
    if (Has(s, "StencilActive"))
        SetChecked(m_pStencilSwitch, Bool(s, "StencilActive"));
    if (Has(s, "SelectivePainterActive"))
        SetChecked(m_pSelectivePainterSwitch, Bool(s, "SelectivePainterActive"));
    if (Has(s, "SelectivePainterOptimize"))
        SetChecked(m_pSelectivePainterOptimizerButton, Bool(s, "SelectivePainterOptimize"));
    // The switches were set without a clicked(), so their state is passed on here, after the last
    // of the three has its loaded value.
    SetStencilActiveModefromButton();
    SetSelectiveCalcModefromButton();
    // 18. The colour space choice.
    SCAFromProject(s);
    // 19. Grain: each stored control; setChecked emits no clicked(), so nothing recomputes.
    LoadGrainKeys(s);
    // 20.
    RecalcExpertInfoArea();
}
