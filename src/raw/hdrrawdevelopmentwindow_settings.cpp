// "rawdev.ini": every key is named after the widget whose state it holds.
#include "hdrrawdevelopmentwindow.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "bundleinfo.h"
#include "hdrmainwindow.h"
#include "hdrslider.h"

#include "io/VX_boundedread.h"
#include "io/VX_safeinifile.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <variant>

namespace
{
// The folder and the name are joined without a separator, so the folder string has to bring its
// own trailing one. The name comes without its ending: "rawdev" gives "rawdev.ini".
QString settingsPath(QString const& name)
{
    // The settings can be read or written while no main window exists; the folder then comes from
    // the bundle information.
    const QString folder = g_pHDRMainWindow ? g_pHDRMainWindow->GetUserFolder() : BundleInfo::UserFolder();
    return folder + name + QStringLiteral(".ini");
}

// One key of the file and the widget that holds its value.
using SWidget = std::variant<QAbstractButton*, QGroupBox*, GUI::CComboBox*, QDoubleSpinBox*, HDRSlider*>;
// The pointer is borrowed from the window, which has to outlive the list. The variant's type
// decides how valueOf() reads the widget and how setFrom() writes it.
struct SKey {
    QString key;
    SWidget widget;
};

// The 52 keys in the order of the file; the MTB size is pushed after key 37.
std::vector<SKey> settingsKeys(HDRRAWDevelopmentWindow const& w)
{
    // Built anew for each save and load, so both walk the same keys in the same order. The widgets
    // must all exist by then, because their object names are read here.
    std::vector<SKey> keys;
    // These nine keys are spelled out as "Typ1Button" to "Typ9Button" and do not depend on the
    // object names, unlike the keys added below.
    int type = 1;
    for (QPushButton* b : {w.m_pTyp1Button, w.m_pTyp2Button, w.m_pTyp3Button, w.m_pTyp4Button, w.m_pTyp5Button,
                           w.m_pTyp6Button, w.m_pTyp7Button, w.m_pTyp8Button, w.m_pTyp9Button})
        keys.push_back({QStringLiteral("Typ%1Button").arg(type++), static_cast<QAbstractButton*>(b)});
    // The object name becomes the key. Renaming a widget's object therefore makes older files lose
    // that one value: the key is no longer found and the widget stays as it was.
    const auto add = [&keys](QWidget* widget, SWidget held) { keys.push_back({widget->objectName(), held}); };
    add(w.m_pColorspaceGroupBox, w.m_pColorspaceGroupBox);
    add(w.m_pColorspaceComboBox, w.m_pColorspaceComboBox);
    for (QCheckBox* b :
         {w.m_pOrientationCheckBox, w.m_pRAWjpgprvlumCheckBox, w.m_pRAWOptimizeCheckBox, w.m_pRAWNormalizeCheckBox})
        add(b, static_cast<QAbstractButton*>(b));
    add(w.m_pScaleSpinBox, w.m_pScaleSpinBox);
    add(w.m_pScaleComboBox, w.m_pScaleComboBox);
    // Of the white-balance group just the check mark is in the list; the chosen preset row and the
    // temperature are not part of the file.
    add(w.m_pWhiteBalanceGroupBox, w.m_pWhiteBalanceGroupBox);
    add(w.m_pDenoiseGroupBox, w.m_pDenoiseGroupBox);
    for (QPushButton* b : {w.m_pDenoiseQualityButton1, w.m_pDenoiseQualityButton2, w.m_pDenoiseQualityButton3})
        add(b, static_cast<QAbstractButton*>(b));
    add(w.m_pDenoiseSlider, w.m_pDenoiseSlider);
    add(w.m_pDenoiseDarkCheckBox, static_cast<QAbstractButton*>(w.m_pDenoiseDarkCheckBox));
    add(w.m_pDenoiseHotPixelCheckBox, static_cast<QAbstractButton*>(w.m_pDenoiseHotPixelCheckBox));
    add(w.m_pOptimizeGroupBox, w.m_pOptimizeGroupBox);
    for (QCheckBox* b : {w.m_pOptimizeExposureCheckBox, w.m_pOptimizeDarkGreyCheckBox, w.m_pOptimizeLightsCheckBox,
                         w.m_pOptimizeUseSensorDataCheckBox})
        add(b, static_cast<QAbstractButton*>(b));
    add(w.m_pAlignmentGroupBox, w.m_pAlignmentGroupBox);
    for (QPushButton* b : {w.m_pAlignmentQualityButton1, w.m_pAlignmentQualityButton2, w.m_pAlignmentQualityButton3,
                           w.m_pAlignmentQualityButton4, w.m_pAlignmentQualityButton5})
        add(b, static_cast<QAbstractButton*>(b));
    // This is entry 37, counted from one: 9 types, 2 colour space, 4 RAW options, 2 scale, 1 white
    // balance, 7 denoise, 5 optimize, the alignment group and its 5 quality buttons make 36 before
    // it. An entry added or removed above has to move kMTBKey too.
    add(w.m_pAlignmentMTBsizeComboBox, w.m_pAlignmentMTBsizeComboBox);
    add(w.m_pAlignmentAutoCropCheckBox, static_cast<QAbstractButton*>(w.m_pAlignmentAutoCropCheckBox));
    add(w.m_pAlignmentReduceArtifactsComboBox, w.m_pAlignmentReduceArtifactsComboBox);
    for (QCheckBox* b :
         {w.m_pAlignmentDisplacementCheckBox, w.m_pAlignmentRotateCheckBox, w.m_pAlignmentZoomCheckBox,
          w.m_pAlignmentDetailCheckBox, w.m_pAlignmentMicroDetailsCheckBox, w.m_pAlignmentAlignGeneticCheckBox})
        add(b, static_cast<QAbstractButton*>(b));
    add(w.m_pDeGhostGroupBox, w.m_pDeGhostGroupBox);
    add(w.m_pDeGhostLocalCheckBox, static_cast<QAbstractButton*>(w.m_pDeGhostLocalCheckBox));
    add(w.m_pDeGhostLocalComboBox, w.m_pDeGhostLocalComboBox);
    add(w.m_pDeGhostBlendSlider, w.m_pDeGhostBlendSlider);
    add(w.m_pDeGhostSlider, w.m_pDeGhostSlider);
    add(w.m_pDeGhostPanoramaCheckBox, static_cast<QAbstractButton*>(w.m_pDeGhostPanoramaCheckBox));
    add(w.m_pShowAgainCheckBox, static_cast<QAbstractButton*>(w.m_pShowAgainCheckBox));
    return keys;
}

// A count from one, not an index: the loops compare it with i + 1, so it matches at i = 36,
// directly after the MTB combo box was handled.
constexpr size_t kMTBKey = 37;

QVariant valueOf(SWidget const& widget)
{
    // One overload per alternative of SWidget; a new widget type in the variant does not compile
    // until it gets one here and in setFrom().
    struct Visitor {
        QVariant operator()(QAbstractButton* b) const { return b->isChecked(); }
        QVariant operator()(QGroupBox* g) const { return g->isChecked(); }
        // The position is stored, not the text. A file survives a change of language, but
        // reordering the entries of a list changes what an older file selects.
        QVariant operator()(GUI::CComboBox* c) const { return c->currentIndex(); }
        QVariant operator()(QDoubleSpinBox* s) const { return s->value(); }
        QVariant operator()(HDRSlider* s) const { return QVariant::fromValue(s->GetValueF()); }
    };
    return std::visit(Visitor{}, widget);
}

// A value that does not fit its widget leaves the widget as it was, so that
// no index outside a list and no NaN reaches the loaders.
void setFrom(SWidget const& widget, QVariant const& value, QString const& key)
{
    // Names the key and the refused text in the log; reading then goes on with the next key, so
    // one bad value does not spoil the others.
    const auto refuse = [&key, &value] {
        zoWarning(lcRaw).noquote().nospace()
            << "HDRRAWDevelopmentWindow::FromSettings() -> ignoring " << key << "=" << value.toString();
    };
    // Holds the value by reference, which is enough because the visitor lives no longer than the
    // std::visit() call below.
    struct Visitor {
        QVariant const& v;
        std::function<void()> refuse;
        // A text from the file counts as false when it is empty, "0" or "false" and as true
        // otherwise, so check marks have no refused case.
        void operator()(QAbstractButton* b) const { b->setChecked(v.toBool()); }
        void operator()(QGroupBox* g) const { g->setChecked(v.toBool()); }
        void operator()(GUI::CComboBox* c) const
        {
            bool ok = false;
            const int index = v.toInt(&ok);
            // With four entries 0 to 3 are accepted. A stored -1, which is what a combo box
            // without a selection reports, is refused like 4 or a text that is no number.
            if (ok && index >= 0 && index < c->count())
                c->setCurrentIndex(index);
            else
                refuse();
        }
        void operator()(QDoubleSpinBox* s) const
        {
            bool ok = false;
            const double d = v.toDouble(&ok);
            // The text "nan" converts with ok set, hence the second test. A finite number outside
            // the box's range is pulled to its nearest limit by setValue().
            if (ok && std::isfinite(d))
                s->setValue(d);
            else
                refuse();
        }
        void operator()(HDRSlider* s) const
        {
            bool ok = false;
            const float f = v.toFloat(&ok);
            // The finite test has to come before the clamp, since std::clamp() hands a NaN through
            // unchanged. Finite values are limited instead of refused: 1.7 becomes 1.0 and -0.2
            // becomes 0.0.
            if (ok && std::isfinite(f))
                s->SetValueF(std::clamp(f, 0.0f, 1.0f));
            else
                refuse();
        }
    };
    std::visit(Visitor{value, refuse}, widget);
}

} // namespace

// Saving has a side effect beyond the file: the MTB level count is pushed to the engine during the
// loop, whether or not the commit succeeds afterwards.
void HDRRAWDevelopmentWindow::ToSettings(QString name)
{
    const QString path = settingsPath(name);
    // Creates missing parent folders as well; a folder that is already there is no error.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const std::vector<SKey> keys = settingsKeys(*this);
    {
        // The file is written under a temporary name and renamed once its
        // bytes are on the disk; one that is no regular file or too long for
        // these keys stays as it is.
        CSafeIniFile file(path, EReadKind::Settings, CSafeIniFile::EKeep::OtherKeys);
        QSettings& settings = *file;
        for (size_t i = 0; i < keys.size(); ++i) {
            settings.setValue(keys[i].key, valueOf(keys[i].widget));
            if (i + 1 == kMTBKey)
                SetMTBsizeByComboBoxIndex();
        }
        // A failed write is logged and nothing more; the caller gets no result and the widgets
        // keep their states.
        if (!file.commit())
            zoWarning(lcRaw).noquote().nospace()
                << "HDRRAWDevelopmentWindow::ToSettings() -> not written: " << file.failureText();
    }
}

// Works key by key on top of the current widget states, so whatever the file does not supply stays
// as set before the call.
void HDRRAWDevelopmentWindow::FromSettings(QString name)
{
    const QString path = settingsPath(name);
    if (QFileInfo::exists(path)) {
        // A FIFO, device or file of gigabytes there reads as no file: the defaults stay.
        const CIniFile file(path, EReadKind::Settings);
        const QSettings& settings = *file;
        const std::vector<SKey> keys = settingsKeys(*this);
        for (size_t i = 0; i < keys.size(); ++i) {
            // A missing key is normal, for instance in a file written before the widget existed,
            // and is passed over without a warning.
            if (settings.contains(keys[i].key))
                setFrom(keys[i].widget, settings.value(keys[i].key), keys[i].key);
            // Outside the test for the key, so the engine gets the level count of the combo box
            // even when the file does not hold that key.
            if (i + 1 == kMTBKey)
                SetMTBsizeByComboBoxIndex();
        }
    }
    // setChecked() emits no clicked(), so this slot is called directly once the de-ghosting
    // widgets have their values. It also runs when there is no file.
    deGhostLocalClicked();
    // Last on purpose: the load options are copied after the file and the slot above have finished
    // with the widgets.
    UpdateOptions();
}
