// Small helpers shared by the dock's tool panels: the tool-tip form, group boxes
// of the panel column and the preset previews that a recompute stops and restarts.
#pragma once

#include "hdrmainwindow.h"
#include "hdrpostprocessinghook.h"
#include "hdrpresetsdockwidget.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QString>
#include <QVBoxLayout>

namespace DockPanels
{
constexpr int kPanelWidth = 285;

inline QString Tr(const char* key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

// The dock's tool-tip form around a translated key.
inline QString Tip(const char* key) { return QStringLiteral("<H3><p>") + Tr(key) + QStringLiteral("</p></H3><p></p>"); }

inline QIcon Icon(const char* name) { return QIcon::fromTheme(QString::fromLatin1(name)); }

// A group box of the panel column: title, tool tip, vertical layout; width 285 unless `fixedWidth` is false.
inline QGroupBox* NewPanel(QWidget* content, QVBoxLayout* column, const char* title, const char* tipKey,
                           bool fixedWidth = true)
{
    auto* box = new QGroupBox(Tr(title), content);
    if (fixedWidth) {
        box->setMinimumWidth(kPanelWidth);
        box->setMaximumWidth(kPanelWidth);
    }
    if (tipKey)
        box->setToolTip(Tip(tipKey));
    box->setLayout(new QVBoxLayout);
    column->addWidget(box);
    return box;
}

inline HDRPresetsDockWidget* Presets() { return g_pHDRMainWindow ? g_pHDRMainWindow->PresetsDockWidget() : nullptr; }

inline void StopPreviews()
{
    if (HDRPresetsDockWidget* p = Presets())
        p->StopAllPreviews();
}

// Both change flags of the edited preset, without a recompute.
inline void MarkChanged(CPostProcessing* preset)
{
    if (!preset)
        return;
    PostProcessing::SetChanged(preset, true);
    PostProcessing::SetFullRecompute(preset, true);
}

// Restarts the previews, only while the presets dock is shown.
inline void RestartVisiblePreviews()
{
    HDRPresetsDockWidget* p = Presets();
    if (p && p->isVisible())
        p->CreateAllPreviews(true);
}
} // namespace DockPanels
