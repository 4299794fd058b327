// The information rows of the expert mode: which finishing tools act on the
// picture (film type, optimiser, analog and fractal grain), a way to the finish
// mode, and clear buttons that switch a tool off through its own control.
// A snapshot, evaluated at set moments rather than on every change.
#include "GUI_ComboBox.h"
#include "_qlabel.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessingdockwidget_panels.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace DockPanels;

namespace
{
// The fixed texts and icons of one row. The strings are only marked for translation here and are
// looked up when the row is built, since static data is set up before a translator can be
// installed.
struct SInfoRowText {
    const char* icon;
    const char* tip;
    const char* label;
    const char* clearIcon;
    const char* clearTip;
};
// The order has to match the eINFO_ constants and the conditions in RecalcExpertInfoArea, because
// all three index the same rows. Film type comes first, then optimiser, analog grain and fractal
// grain.
const SInfoRowText kRows[HDRPostProcessingDockWidget::eINFO_ROWS] = {
    {"InfoArea_Fotofilm", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FilmType Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Fotofilm aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FilmType Clear Button")},
    {"InfoArea_Optimizer", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea Optimizer Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungs-Assistent aktiv"), "InfoArea_Clear",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea Optimizer Clear Button")},
    {"InfoArea_Grain", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainAnalog Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Natürliches Korn aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainAnalog Clear Button")},
    {"InfoArea_GrainFraktal", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainFraktal Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Fraktales Korn aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainFraktal Clear Button")},
};

QPushButton* rowButton(QWidget* parent, const char* icon, const char* tip)
{
    auto* button = new QPushButton(Icon(icon), QString(), parent);
    button->setFlat(true);
    // These buttons only trigger an action; whether a tool is on is shown by the row being
    // visible, not by a pressed state.
    button->setCheckable(false);
    button->setFixedSize(20, 20);
    button->setToolTip(Tip(tip));
    return button;
}
} // namespace

void HDRPostProcessingDockWidget::InitializeExpertInfoArea()
{
    m_pExpertInfoGroupBox =
        NewPanel(m_pContent, m_pLayout, QT_TR_NOOP("Informations-Assistent"), "tooltip Informations-Assistent");
    auto* column = static_cast<QVBoxLayout*>(m_pExpertInfoGroupBox->layout());
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    // Every row is created once and stays. RecalcExpertInfoArea later only shows or hides them, so
    // the pointers in m_aInfoAreaRows remain valid for comparison with the sender.
    for (int i = 0; i < eINFO_ROWS; ++i) {
        SInfoRow& row = m_aInfoAreaRows[i];
        row.button = rowButton(m_pExpertInfoGroupBox, kRows[i].icon, kRows[i].tip);
        row.label = new QLabel(Tr(kRows[i].label), m_pExpertInfoGroupBox);
        row.clear = rowButton(m_pExpertInfoGroupBox, kRows[i].clearIcon, kRows[i].clearTip);
        auto* line = new QHBoxLayout;
        line->addWidget(row.button);
        line->addWidget(row.label, 1);
        line->addWidget(row.clear);
        column->addLayout(line);
        // The left button does the same in every row, namely lead to the finish mode, while the
        // clear slot has to find out which row was meant.
        connect(row.button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::finishModeButtonClicked);
        connect(row.clear, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::infoAreaClearButtonClicked);
    }
    // Shown in place of the rows when no tool is active. As the last widget created, it also tells
    // RecalcExpertInfoArea that the area has been built.
    m_pInfoAreaNoneLabel = new QLabel(tr("keine Sonderfunktionen aktiv"), m_pExpertInfoGroupBox);
    column->addWidget(m_pInfoAreaNoneLabel);
}

void HDRPostProcessingDockWidget::RecalcExpertInfoArea()
{
    if (!m_pInfoAreaNoneLabel)
        return;
    // Each condition first checks that the tool's control exists, so a panel that was not built
    // counts as inactive. Film type entry 0 means no film. The grain rows go by the reset button,
    // not the switch: an ISO slider moved off its centre shows the row even with grain switched
    // off.
    bool shown[eINFO_ROWS] = {
        m_pFilmTypComboBox && m_pFilmTypComboBox->currentIndex() > 0,
        m_pOptimizeAllActiveButton && m_pOptimizeAllActiveButton->isChecked(),
        m_pGrainAnalogResetButton && m_pGrainAnalogResetButton->isEnabled(),
        m_pGrainFraktalResetButton && m_pGrainFraktalResetButton->isEnabled(),
    };
    for (int i = 0; i < eINFO_ROWS; ++i) {
        SInfoRow& row = m_aInfoAreaRows[i];
        for (QWidget* w :
             {static_cast<QWidget*>(row.button), static_cast<QWidget*>(row.label), static_cast<QWidget*>(row.clear)})
            w->setVisible(shown[i]);
    }
    // The label is the exact complement of the rows: it shows only if all of the conditions are
    // false.
    m_pInfoAreaNoneLabel->setVisible(std::none_of(std::begin(shown), std::end(shown), [](bool b) { return b; }));
}

void HDRPostProcessingDockWidget::infoAreaClearButtonClicked()
{
    // Kept in a local so that all comparisons below use the same sender, whatever the simulated
    // clicks trigger.
    QObject* from = sender();
    // The optimiser is cleared by pressing its own off button, so the normal slot runs and the
    // panel, the state and the picture stay in step. Setting the check state alone would not emit
    // clicked.
    if (from == m_aInfoAreaRows[eINFO_OPTIMIZER].clear && m_pOptimizeAllInActiveButton)
        m_pOptimizeAllInActiveButton->click();
    // click() runs the reset slot before it returns. The reset button is disabled by then, and the
    // closing RecalcExpertInfoArea hides the row. On a button that is already disabled, click()
    // does nothing.
    if (from == m_aInfoAreaRows[eINFO_GRAIN_ANALOG].clear)
        m_pGrainAnalogResetButton->click();
    if (from == m_aInfoAreaRows[eINFO_GRAIN_FRAKTAL].clear)
        m_pGrainFraktalResetButton->click();
    // The film type keeps its own reset button; its row's clear button only re-evaluates.
    RecalcExpertInfoArea();
}

void HDRPostProcessingDockWidget::GetInfoText(QString& text)
{
    // Built anew on each call, so the text follows the translation in force at that moment. What
    // the caller's string held before is replaced.
    m_strInfoText = tr("HDRPostProcessingDockWidget brova VERSION_NORMAL") +
                    tr("HDRPostProcessingDockWidget RealtimeAnimMode") + QStringLiteral("</br>");
    text = m_strInfoText;
}

void HDRPostProcessingDockWidget::ShowFusionMetric(int index)
{
    if (!m_pHDRFusionMetricComboBox)
        return;
    // Displays a value that was set elsewhere. Without the blocker the combo box would report it
    // like a choice by the user; signals are released again when the function ends.
    const QSignalBlocker block(m_pHDRFusionMetricComboBox);
    m_pHDRFusionMetricComboBox->setCurrentIndex(index);
}

void HDRPostProcessingDockWidget::ShowFusionKind(bool discrete)
{
    // One pointer is checked for the whole group of fusion controls, which are used below without
    // further tests.
    if (!m_pHDRFusion32Button)
        return;
    // The two buttons are always set to opposite states. setChecked does not emit clicked, so
    // slots connected to that signal do not run.
    m_pHDRFusion32Button->setChecked(discrete);
    m_pHDRFusion64Button->setChecked(!discrete);
    // The scenario label, the metric list and its browser button belong to the non-discrete kind
    // only and disappear together for the other.
    m_pHDRScenarioLabel->setVisible(!discrete);
    m_pHDRFusionMetricComboBox->setVisible(!discrete);
    m_pHDRFusionMetricBrowserButton->setVisible(!discrete);
}
