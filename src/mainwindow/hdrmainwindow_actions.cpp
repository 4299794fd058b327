// The main window's commands: actions, menus, tool bars, key bindings and the window title.
#include "GUI_ComboBox.h"
#include "GUI_ToolTip.h"
#include "HDRCropWindow.h"
#include "HDRTimelineDockWidget.h"
#include "VX_settings.h"
#include "cgeometrypainter.h"
#include "crawmodule.h"
#include "cselectivepainter.h"
#include "cshortcuthelper.h"
#include "csrcomparewindow.h"
#include "cstencilpainter.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdralgorithmbrowser.h"
#include "hdrbenchmarkwindow.h"
#include "hdrexternalprograms.h"
#include "hdrhistoryview.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "hdrshortcutwindow.h"
#include "hdrstatistic.h"
#include "io/VX_boundedread.h"
#include "io/VX_safeinifile.h"
#include "logcategories.h"
#include "programversion.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QToolBar>

#include <iostream>

namespace
{
// The remembered sibling program: "Selected" in "selectedexternal.ini" of the user folder.
QString selectedSiblingFile(const QString& userFolder) { return userFolder + QStringLiteral("selectedexternal.ini"); }
} // namespace

// Makes the actions, the logo button and the sibling choice box once and keeps them in members.
// createMenus(), setupToolBar() and createShortcuts() pick those members up, so this has to run
// before all three. No action is placed in a menu bar or tool bar here; only the external program
// entries get their own menu straight away.
void HDRMainWindow::createActions()
{
    using Slot = void (HDRMainWindow::*)();
    // Slot covers only member functions without arguments or result. A null slot leaves the
    // connection to the caller, as for openProjectFromAction(), which takes a string and so needs
    // a lambda. The window is the parent and owns every action made this way.
    const auto action = [this](const char* icon, const QString& text, Slot slot) {
        // The empty second icon is the fallback: a name that the icon theme does not know gives an
        // action without an icon, not an error.
        auto* a = new QAction(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()), text, this);
        // Connected to triggered, not toggled: setChecked() in code does not emit triggered, so
        // marks can be set from code without running the command.
        if (slot)
            connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // Returns its argument so that it can wrap action() in one expression. An action wrapped in it
    // starts greyed out, and its shortcut does nothing either until some later step enables it.
    const auto off = [](QAction* a) {
        a->setEnabled(false);
        return a;
    };
    // Gives an action an on/off mark that starts off. A click flips the mark before triggered is
    // emitted, so the slot already sees the new state in isChecked().
    const auto checkable = [](QAction* a, bool enabled) {
        a->setCheckable(true);
        a->setChecked(false);
        a->setEnabled(enabled);
        return a;
    };

    // 1. The maker's logo, shown on the start page's tool bar only.
    m_pLogoButton = new QPushButton(this);
    m_pLogoButton->setIcon(QIcon::fromTheme(QStringLiteral("Korvax"), QIcon()));
    m_pLogoButton->setCheckable(false);
    m_pLogoButton->setEnabled(true);
    m_pLogoButton->setFixedSize(68, 38);
    connect(m_pLogoButton, &QPushButton::clicked, this, &HDRMainWindow::korvaxLogo);

    // 2. Project and document actions, then the result actions.
    m_pNewProjectAct = action("newProject", tr("Startseite"), nullptr);
    connect(m_pNewProjectAct, &QAction::triggered, this, [this] { newProjectFromAction(); });
    m_pOpenProjectAct = action("openProject", tr("Projekt öffnen..."), nullptr);
    connect(m_pOpenProjectAct, &QAction::triggered, this, [this] { openProjectFromAction(QString()); });
    // The three examples share one slot, and that slot takes no argument, so the connection itself
    // does not tell it which of them was clicked.
    m_pExample1Act = action("Example1", tr("Beispiel laden"), &HDRMainWindow::exampleProject);
    m_pExample2Act = action("Example2", tr("Beispiel laden"), &HDRMainWindow::exampleProject);
    m_pExample3Act = action("Example3", tr("Beispiel laden"), &HDRMainWindow::exampleProject);
    // Starts disabled and is enabled by CountCalculation(). updateWindowTitle() reads this enabled
    // state as the sign of unsaved changes, so enabling or disabling it also decides about the
    // star in the title.
    m_pSaveProjectAct = off(action("saveProject", tr("Projekt speichern"), &HDRMainWindow::saveProject));
    m_pSaveProjectAsAct = off(action("saveProjectAs", tr("Projekt speichern unter..."), &HDRMainWindow::saveProjectAs));
    m_pLoadExposureLatitudeAct = action("loadExposureLatitude", tr("Bildsequenz laden..."), nullptr);
    connect(m_pLoadExposureLatitudeAct, &QAction::triggered, this, [this] { loadExposureLatitudeFromAction(); });
    m_pBatchBrowserAct = action("batchbrowser", tr("Bildsequenz-Browser..."), &HDRMainWindow::exposureSeriesBrowse);
    m_pHistoryAct = action("History", tr("History anzeigen..."), &HDRMainWindow::historyShow);
    m_pSaveResultImageAct = off(action("saveResultImage", tr("Ergebnisbild speichern..."), nullptr));
    connect(m_pSaveResultImageAct, &QAction::triggered, this, [this] { saveResultImage(); });
    m_pPrintResultImageAct =
        off(action("ErgebnisbildDrucken", tr("Ergebnisbild drucken..."), &HDRMainWindow::printResultImage));
    m_pClipboardResultImageAct =
        off(action("Clipboard", tr("Ergebnisbild in die Zwischenablage..."), &HDRMainWindow::clipboardResultImage));
    // The text is a formatted tool tip, not a short caption: a QAction without a tool tip of its
    // own shows its text as one, and the bars draw icons only.
    m_pSendResultImageToOrvellaAct = off(action(
        "sendResultImageToOrvella",
        GUI::RichToolTip(tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'orvella'-Produktfamilie.")),
        &HDRMainWindow::sendResultImageToOrvella));
    m_pSendResultImageToOrvellaAct->setVisible(true);

    // 3. The sibling program choice; the stored choice is restored before
    // the change handler is connected, so it never counts as the user's.
    m_pSelectedOrvellaComboBox = new GUI::CComboBox(nullptr, false);
    // Item i of the box is name i of m_listSiblingNames. SaveSelectedOrvellaVersionToIni() uses
    // the current index to look up that list, so both must keep the same order and length.
    for (const QString& name : std::as_const(m_listSiblingNames))
        m_pSelectedOrvellaComboBox->addItem(name);
    m_pSelectedOrvellaComboBox->setToolTip(
        GUI::RichToolTip(tr("Wählen Sie eine Anwendung der 'orvella'-Produktfamilie für die Übertragung.")));
    // The width is measured and frozen only after all names are in, so that the box fits its
    // contents and does not change its width with the selection.
    m_pSelectedOrvellaComboBox->adjustSize();
    m_pSelectedOrvellaComboBox->setFixedWidth(m_pSelectedOrvellaComboBox->width());
    m_pSelectedOrvellaComboBox->setMaxVisibleItems(30);
    LoadSelectedOrvellaVersionFromIni();
    // From here on a change of the current item is written to the ini file, whether the user or
    // code made it. Filling the box already made its first item current, and that must not
    // overwrite the stored choice either.
    connect(m_pSelectedOrvellaComboBox, &QComboBox::currentIndexChanged, this,
            &HDRMainWindow::SelectedOrvellaComboBoxChanged);

    // 4. Open in an external program, with the menu of the twelve programs.
    m_pSendResultImageToAct = off(
        action("sendResultImageTo_menu", tr("Ergebnisbild extern öffnen"), &HDRMainWindow::sendResultImageToAction));
    m_pSendResultImageToAct->setVisible(true);
    m_pSendResultImageToMenu = new QMenu();
    // Position i belongs to menu entry i and to external name i, so entry 0 runs
    // sendResultImageToNo1Action. The three must be kept in step, or an entry would start a
    // program other than the one it names.
    const Slot sendToSlots[12] = {
        &HDRMainWindow::sendResultImageToNo1Action,  &HDRMainWindow::sendResultImageToNo2Action,
        &HDRMainWindow::sendResultImageToNo3Action,  &HDRMainWindow::sendResultImageToNo4Action,
        &HDRMainWindow::sendResultImageToNo5Action,  &HDRMainWindow::sendResultImageToNo6Action,
        &HDRMainWindow::sendResultImageToNo7Action,  &HDRMainWindow::sendResultImageToNo8Action,
        &HDRMainWindow::sendResultImageToNo9Action,  &HDRMainWindow::sendResultImageToNo10Action,
        &HDRMainWindow::sendResultImageToNo11Action, &HDRMainWindow::sendResultImageToNo12Action};
    // Created without text and without slot: the names are filled in by
    // SetExternalMenuEntriesTexts() below, which skips null entries and therefore needs the
    // actions to exist first.
    for (int i = 0; i < 12; ++i)
        m_pSendResultImageToNoAct[i] = action("sendResultImageTo_menu", QString(), nullptr);
    SetExternalMenuEntriesTexts();
    for (int i = 0; i < 12; ++i)
        m_pSendResultImageToMenu->addAction(m_pSendResultImageToNoAct[i]);
    for (int i = 0; i < 12; ++i)
        connect(m_pSendResultImageToNoAct[i], &QAction::triggered, this, sendToSlots[i]);
    SetStylesheetSendResultImageToMenu();
    // In the file menu this turns the action into a submenu entry. setMenu() does not take
    // ownership of the menu, so it still has to be deleted separately.
    m_pSendResultImageToAct->setMenu(m_pSendResultImageToMenu);
    // Without a parent the menu would outlive the window.
    QMenu* sendToMenu = m_pSendResultImageToMenu;
    // The lambda holds a copy of the pointer, not the window: destroyed is emitted from the
    // QObject destructor, when the members of HDRMainWindow are already gone and
    // m_pSendResultImageToMenu can no longer be read.
    connect(this, &QObject::destroyed, [sendToMenu] { delete sendToMenu; });

    // 5. The remaining commands.
    m_pCreateExposureSeriesAct = off(action("BelichtungsreiheErzeugen", tr("Belichtungsreihe erzeugen..."), nullptr));
    connect(m_pCreateExposureSeriesAct, &QAction::triggered, this, [this] { createExposureSeries(); });
    m_pSetUndoAct = off(action("UndoSpeichern", tr("Undopunkt setzen"), &HDRMainWindow::setUndo));
    m_pGetUndoAct = off(action("UndoLaden", tr("Undopunkt holen"), &HDRMainWindow::getUndo));
    m_pTimelineWindowAct = checkable(action("Timeline", tr("Timeline"), &HDRMainWindow::OnTimelineWindowAct), false);
    m_pSequencePlayerAct = off(action("SequencePlayer", tr("Bildsequenz Player"), &HDRMainWindow::sequencePlayer));
    m_pPanoramaViewAct = action("panorama", tr("Panorama Viewer"), &HDRMainWindow::panoramaView);
    m_pCompareWindowAct =
        checkable(action("CompareWindow", tr("Compare Window"), &HDRMainWindow::OnCompareWindowAct), true);
    m_pExitAct = action("ProgramQuit", tr("Beenden"), &HDRMainWindow::exit);
    // Closing ends a wait for another save's lock (see closeEvent): the close
    // button and the quit command reach the window during one too.
    HDRProgressWait::CloseEndsWaits(this, m_pExitAct);

    m_pEditExposureLatitudeAct = checkable(
        action("editExposureLatitude", tr("Bildsequenz bearbeiten"), &HDRMainWindow::editExposureLatitude), false);
    m_pEditWeightMapsAct = checkable(
        action("editWeightMaps", tr("Gewichtungsmaps bearbeiten"), &HDRMainWindow::editWeightMapsAction), false);
    m_pPostProcessingAct =
        checkable(action("postProcessing", tr("Tonemapping/Post-Processing"), &HDRMainWindow::postProcessing), false);

    m_pRawDevelopmentAct =
        action("rawdevelopment", tr("RAW-Entwicklung brova..."), &HDRMainWindow::rawDevelopmentActionClicked);
    m_pResetWindowPositionsAct =
        action("ResetWindowPositions", tr("Fenster zurücksetzen"), &HDRMainWindow::resetWindowState);
    m_pPropertiesAct = action("properties", tr("Einstellungen..."), &HDRMainWindow::properties);
    m_pResetInterfaceAct = action("GlobalReset_Interface", tr("Interface"), &HDRMainWindow::resetInterfaceSettings);
    m_pResetCalcAct = action("GlobalReset_Calc", tr("Berechnungseinstellungen"), &HDRMainWindow::resetGfxCalcSettings);
    m_pHomepageAct = action("Web", tr("Brova Orvella Homepage"), &HDRMainWindow::homepage);
    m_pStatisticAct = action("Statistic", tr("Statistik"), &HDRMainWindow::statistic);
    m_pBenchmarkAct = action("Benchmark", tr("Benchmark"), &HDRMainWindow::benchmark);
    m_pUpdateCheckAct = action("UpdateCheck", tr("Updateprüfung"), &HDRMainWindow::updateCheckOnMenu);
    m_pAboutAct = action("About", tr("Über Brova Orvella..."), &HDRMainWindow::about);
    m_pShortcutWindowAct = action("ShortCutWindow", tr("Shortcut Window..."), &HDRMainWindow::shortcut);
    m_pRawformatWindowAct = action("RawFormatWindow", tr("Rawformat Window..."), &HDRMainWindow::rawformat);

    m_pShowInfoAct = action("help", tr("Informationsfenster"), &HDRMainWindow::showInfoClicked);
    m_pShowInfoAct->setCheckable(true);
    m_pShowInfoAct->setEnabled(false);
    m_pShowExifAct = checkable(action("showExifInfo", tr("Exif"), &HDRMainWindow::showExifClicked), false);
    // One of two histogram actions with the same slot: this one is for the tool bar,
    // m_pShowHistogramMenuAct for the view menu. Each has its own check mark and enabled state, so
    // a change to one does not show on the other unless it is set there too.
    m_pShowHistogramAct =
        checkable(action("histogramm", tr("Histogramm"), &HDRMainWindow::showHistogramClicked), false);
    m_pShowFullscreenAct = checkable(
        action("HideInterface", tr("Interface ein/ausblenden"), &HDRMainWindow::showFullscreenClicked), false);
    m_pShowHistogramMenuAct =
        checkable(action("histogramm", tr("Histogramm"), &HDRMainWindow::showHistogramClicked), false);

    // Holds the addresses of the members, not their values, because the loop below is what assigns
    // them. The order gives the style code: index 0 is StyleSheet 1, as in
    // setStyleCodeMenuActTextIcon().
    QAction** const schemes[] = {&m_pStyleSheet1Act, &m_pStyleSheet2Act, &m_pStyleSheet3Act, &m_pStyleSheet4Act,
                                 &m_pStyleSheet5Act, &m_pStyleSheet6Act, &m_pStyleSheet7Act};
    for (int i = 0; i < 7; ++i) {
        // Kept in a named variable so that the pointer from constData() stays valid during the
        // call. For i = 0 the icon is "StyleSheet1" and the text "StyleSheet 1"; for i = 6 both
        // end in 7.
        const QByteArray icon = "StyleSheet" + QByteArray::number(i + 1);
        *schemes[i] = checkable(
            action(icon.constData(), tr("StyleSheet %1").arg(i + 1), &HDRMainWindow::styleSheetActClicked), true);
    }
    m_pStyleSheetFreeAct =
        checkable(action("StyleSheetFree", tr("StyleSheet free"), &HDRMainWindow::styleSheetActClicked), true);
    // Same pattern for three sizes, with index 0 for Fontsize 1. They report to
    // styleSheetActClicked() just as the style sheets do, so that slot serves both groups.
    QAction** const fontSizes[] = {&m_pFontSize1Act, &m_pFontSize2Act, &m_pFontSize3Act};
    for (int i = 0; i < 3; ++i) {
        const QByteArray icon = "FontSize" + QByteArray::number(i + 1);
        *fontSizes[i] = checkable(
            action(icon.constData(), tr("Fontsize %1").arg(i + 1), &HDRMainWindow::styleSheetActClicked), true);
    }
    // Its text comes from its handler.
    m_pFrameColorAct = action("FrameColor", QString(), nullptr);
    m_pFrameColorAct->setCheckable(true);
    // Set before the handler is connected, so this first check does not run it.
    m_pFrameColorAct->setChecked(true);
    m_pFrameColorAct->setEnabled(false);
    // Uses toggled, unlike the other commands: the handler runs after a click and also after any
    // setChecked() in code that really changes the state.
    connect(m_pFrameColorAct, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);

    // Captures by reference because it calls the action helper above; it is used only within this
    // method. The add-on commands are plain ones, available from the start.
    const auto addon = [&](const char* icon, const QString& text, Slot slot) {
        QAction* a = action(icon, text, slot);
        a->setCheckable(false);
        a->setChecked(false);
        a->setEnabled(true);
        return a;
    };
    m_pAddonImportAct = addon("AddonImport", tr("Addon importieren"), &HDRMainWindow::importAddonClicked);
    m_pAddonRemoveAct = addon("AddonRemove", tr("Addon entfernen"), &HDRMainWindow::removeAddonClicked);
    m_pAddonInfoAct = addon("AddonInfo", tr("Addon Informationen"), &HDRMainWindow::infoAddonClicked);
}

// Writes the twelve program names into the menu entries; it can be called again whenever the names
// change. The options window's names are preferred if that window exists, otherwise the stored
// settings supply them. Entries that have no action are passed over.
void HDRMainWindow::SetExternalMenuEntriesTexts()
{
    const HDRExternalPrograms::SSendToSettings sendTo = HDRExternalPrograms::SendToSettings();
    for (int i = 0; i < 12; ++i)
        if (m_pSendResultImageToNoAct[i])
            m_pSendResultImageToNoAct[i]->setText(m_pOptionsWindow ? m_pOptionsWindow->m_strExternalName[i]
                                                                   : sendTo.astrName[i]);
}

// Arranges the existing actions in menus. It makes no commands of its own, so createActions() must
// have run. An action may sit in a menu and on a tool bar at once; its text, enabled state and
// check mark are then shared by both places.
void HDRMainWindow::createMenus()
{
    const auto icon = [](const char* name) { return QIcon::fromTheme(QString::fromLatin1(name), QIcon()); };

    m_pFileMenu = new QMenu(tr("Datei"), this);
    m_pFileMenu->addAction(m_pNewProjectAct);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pLoadExposureLatitudeAct);
    m_pFileMenu->addAction(m_pBatchBrowserAct);
    m_pFileMenu->addAction(m_pHistoryAct);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pSaveResultImageAct);
    // Appears with its submenu of external programs, because createActions() attached that menu to
    // the action.
    m_pFileMenu->addAction(m_pSendResultImageToAct);
    m_pFileMenu->addAction(m_pCreateExposureSeriesAct);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pPrintResultImageAct);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pClipboardResultImageAct);
    m_pFileMenu->addSeparator();
    m_pProjectMenu = m_pFileMenu->addMenu(icon("menuProject"), tr("Projekte..."));
    m_pProjectMenu->addAction(m_pOpenProjectAct);
    m_pProjectMenu->addAction(m_pSaveProjectAct);
    m_pProjectMenu->addAction(m_pSaveProjectAsAct);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pExitAct);

    m_pEditMenu = new QMenu(tr("Bearbeiten"), this);
    m_pEditMenu->addAction(m_pEditExposureLatitudeAct);
    m_pEditMenu->addAction(m_pEditWeightMapsAct);
    m_pEditMenu->addAction(m_pPostProcessingAct);

    m_pViewMenu = new QMenu(tr("Ansicht"), this);
    m_pViewMenu->addAction(m_pShowExifAct);
    // The menu's own histogram action, not the one on the tool bar; the key binding made in
    // createShortcuts() belongs to this one as well.
    m_pViewMenu->addAction(m_pShowHistogramMenuAct);
    m_pViewMenu->addAction(m_pShowFullscreenAct);
    m_pViewMenu->addSeparator();
    m_pViewMenu->addSeparator();
    m_pStyleMenu = m_pViewMenu->addMenu(icon("StyleMenu"), tr("Styles..."));
    for (QAction* a : {m_pStyleSheetFreeAct, m_pStyleSheet1Act, m_pStyleSheet2Act, m_pStyleSheet3Act, m_pStyleSheet4Act,
                       m_pStyleSheet5Act, m_pStyleSheet6Act, m_pStyleSheet7Act})
        m_pStyleMenu->addAction(a);
    // Has to follow the creation of m_pStyleMenu: it marks the current style and puts its name and
    // icon on the submenu, replacing the plain title given above.
    setStyleCodeMenuActTextIcon();
    m_pFontSizeMenu = m_pViewMenu->addMenu(icon("FontMenu"), tr("Fontsize..."));
    for (QAction* a : {m_pFontSize1Act, m_pFontSize2Act, m_pFontSize3Act})
        m_pFontSizeMenu->addAction(a);
    // Likewise needs m_pFontSizeMenu; without the submenu only the check marks would be set and
    // its icon would stay as created.
    setStyleFontSizeMenuActTextIcon();
    m_pViewMenu->addSeparator();
    m_pViewMenu->addAction(m_pFrameColorAct);
    m_pViewMenu->addSeparator();
    m_pViewMenu->addAction(m_pResetWindowPositionsAct);

    m_pExtrasMenu = new QMenu(tr("Extras"), this);
    m_pExtrasMenu->addAction(m_pRawDevelopmentAct);
    m_pExtrasMenu->addSeparator();
    m_pExtrasMenu->addAction(m_pBenchmarkAct);
    m_pExtrasMenu->addSeparator();
    m_pExtrasMenu->addAction(m_pPropertiesAct);
    m_pResetMenu = m_pExtrasMenu->addMenu(icon("GlobalReset"), tr("Zurücksetzen"));
    m_pResetMenu->addAction(m_pResetInterfaceAct);
    m_pResetMenu->addAction(m_pResetCalcAct);
    m_pExtrasMenu->addSeparator();
    m_pExtrasMenu->addAction(m_pSetUndoAct);
    m_pExtrasMenu->addAction(m_pTimelineWindowAct);

    m_pInformationMenu = new QMenu(tr("Information"), this);
    m_pInformationMenu->addAction(m_pHomepageAct);
    m_pInformationMenu->addAction(m_pShortcutWindowAct);
    m_pInformationMenu->addAction(m_pRawformatWindowAct);
    m_pInformationMenu->addSeparator();
    m_pInformationMenu->addAction(m_pUpdateCheckAct);
    m_pInformationMenu->addAction(m_pAboutAct);

    m_pAddonMenu = new QMenu(tr("Addons"), this);
    m_pAddonMenu->addAction(m_pAddonImportAct);
    m_pAddonMenu->addAction(m_pAddonRemoveAct);
    m_pAddonMenu->addAction(m_pAddonInfoAct);

    // This list alone decides the order in the menu bar: the add-on menu is built last but stands
    // before the information menu.
    for (QMenu* menu : {m_pFileMenu, m_pEditMenu, m_pViewMenu, m_pExtrasMenu, m_pAddonMenu, m_pInformationMenu})
        menuBar()->addMenu(menu);
}

// ---------------------------------------------------------------- tool bars

void HDRMainWindow::createToolBar()
{
    // Makes a bar that is a child of the window. QMainWindow saves and restores the places of tool
    // bars by object name, so each name must be unique and stay the same, or a stored layout no
    // longer finds its bar.
    const auto bar = [this](const char* name, const QString& title) {
        auto* toolBar = new QToolBar(this);
        toolBar->setObjectName(QString::fromLatin1(name));
        toolBar->setOrientation(Qt::Horizontal);
        toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        toolBar->setIconSize(QSize(38, 38));
        // The toggle action is the entry with which a user could hide the bar from the window's
        // context menu; disabled, it is shown there but has no effect.
        toolBar->toggleViewAction()->setEnabled(false);
        toolBar->setWindowTitle(title);
        // Only top and bottom are allowed, which keeps the bar horizontal when it is moved.
        toolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        return toolBar;
    };
    m_pToolBar = bar("toolBar", tr("Werkzeugleiste"));
    m_pToolBarImage = bar("toolBarImage", tr("Bildfunktionen"));
    // Begins with the start page's set of buttons. The actions, the logo button and the sibling
    // names are needed at this point.
    setupToolBar(false);
}

// Empties the main bar and fills it again, with the editing commands for bFull and with the start
// page's commands otherwise. It may be called repeatedly to change between the two;
// m_pToolBarImage is not touched.
void HDRMainWindow::setupToolBar(bool bFull)
{
    QToolBar* bar = m_pToolBar;
    // Takes everything off the bar but does not destroy the actions, which belong to the window.
    // The logo button and the choice box survive too, though hidden, and can be added again below.
    bar->clear();
    if (bFull) {
        bar->addAction(m_pNewProjectAct);
        bar->addSeparator();
        bar->addAction(m_pHistoryAct);
        bar->addSeparator();
        bar->addAction(m_pSaveProjectAct);
        bar->addSeparator();
        bar->addAction(m_pEditExposureLatitudeAct);
        bar->addAction(m_pEditWeightMapsAct);
        bar->addAction(m_pPostProcessingAct);
        bar->addSeparator();
        bar->addAction(m_pSaveResultImageAct);
        bar->addAction(m_pPrintResultImageAct);
        // Without sibling programs there is nothing to send to, so both the button and the choice
        // box are left out.
        if (!m_listSiblingNames.isEmpty()) {
            bar->addAction(m_pSendResultImageToOrvellaAct);
            // Removing it from the bar hid it.
            m_pSelectedOrvellaComboBox->setVisible(true);
            m_pSelectedOrvellaComboBox->adjustSize();
            m_pSelectedOrvellaComboBox->setFixedWidth(m_pSelectedOrvellaComboBox->width());
            bar->addWidget(m_pSelectedOrvellaComboBox);
        }
        bar->addSeparator();
        bar->addAction(m_pSendResultImageToAct);
        bar->addAction(m_pCreateExposureSeriesAct);
        bar->addSeparator();
        bar->addAction(m_pSetUndoAct);
        bar->addAction(m_pTimelineWindowAct);
        bar->addSeparator();
        bar->addAction(m_pSequencePlayerAct);
        bar->addAction(m_pCompareWindowAct);
        bar->addSeparator();
        bar->addAction(m_pShowHistogramAct);
    } else {
        // Needed for the same reason as for the choice box: after an earlier round the button is
        // hidden, and adding it again does not by itself undo that.
        m_pLogoButton->setVisible(true);
        bar->addWidget(m_pLogoButton);
        bar->addSeparator();
        bar->addAction(m_pBatchBrowserAct);
        bar->addSeparator();
        bar->addAction(m_pHistoryAct);
        bar->addSeparator();
        bar->addAction(m_pLoadExposureLatitudeAct);
        bar->addAction(m_pOpenProjectAct);
        bar->addSeparator();
        bar->addAction(m_pExample1Act);
    }
    // Puts the keyboard focus on the window itself, so that it does not stay with a widget that
    // was just taken off the bar.
    setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- key bindings

QString HDRMainWindow::ShortcutFilePath()
{
    // The settings folder lies beside the program's folder, not inside it, so the last part of the
    // path is cut off: a program in /opt/demo/bin reads /opt/demo/settings/shortcuts.ini. A path
    // without a slash is used whole.
    QString folder = QCoreApplication::applicationDirPath();
    const int cut = folder.lastIndexOf(QLatin1Char('/'));
    if (cut >= 0)
        folder.truncate(cut);
    return folder + QStringLiteral("/settings/") + QStringLiteral("shortcuts.ini");
}

// Gives an action the key sequence that the helper finds for this key. It works only while
// createShortcuts() is running, because the helper exists only then; at other times, or for a null
// action, it does nothing.
void HDRMainWindow::setShortcut(QAction* action, const QString& key)
{
    if (!action || !m_pShortcutHelper)
        return;
    const QKeySequence sequence = m_pShortcutHelper->GetShortcut(key, CShortcutHelper::eNONE);
    // No binding found means no change: the action keeps whatever shortcut it had, and is not
    // cleared.
    if (!sequence.isEmpty())
        action->setShortcut(sequence);
}

// Reads the key bindings and hands them to the actions, to the window's own shortcuts and to the
// tool windows. One helper object serves all of them and lives only for this call. The actions
// must exist beforehand, and so must the tool windows, since they are called without a null check.
void HDRMainWindow::createShortcuts()
{
    m_pShortcutHelper = new CShortcutHelper(ShortcutFilePath());

    // The category is a state of the helper and holds for the lookups that follow, so each group
    // sets its own before its first key.
    m_pShortcutHelper->SetCategory(QStringLiteral("Menu"));
    // The strings are the names looked up in the ini file and need not match the members:
    // restoreDefaultWindowStateAct binds m_pResetWindowPositionsAct. Renaming one cuts off the
    // bindings already stored under the old name.
    const std::pair<const char*, QAction*> menu[] = {
        {"newProjectAct", m_pNewProjectAct},
        {"openProjectAct", m_pOpenProjectAct},
        {"saveProjectAct", m_pSaveProjectAct},
        {"saveProjectAsAct", m_pSaveProjectAsAct},
        {"loadExposureLatitudeAct", m_pLoadExposureLatitudeAct},
        {"saveResultImageAct", m_pSaveResultImageAct},
        {"sendResultImageToAct", m_pSendResultImageToAct},
        {"createExposureSeriesAct", m_pCreateExposureSeriesAct},
        {"setUndoAct", m_pSetUndoAct},
        {"timelineWindowAct", m_pTimelineWindowAct},
        {"printResultImageAct", m_pPrintResultImageAct},
        {"clipboardResultImageAct", m_pClipboardResultImageAct},
        {"exitAct", m_pExitAct},
        {"editExposureLatitudeAct", m_pEditExposureLatitudeAct},
        {"editWeightMapsAct", m_pEditWeightMapsAct},
        {"postProcessingAct", m_pPostProcessingAct},
        {"rawDevelopmentAct", m_pRawDevelopmentAct},
        {"restoreDefaultWindowStateAct", m_pResetWindowPositionsAct},
        {"propertiesAct", m_pPropertiesAct},
        {"homepageAct", m_pHomepageAct},
        {"aboutAct", m_pAboutAct},
        {"showExifAct", m_pShowExifAct},
        {"showHistogramMenuAct", m_pShowHistogramMenuAct},
        {"showFullscreenAct", m_pShowFullscreenAct},
        {"frameColorAct", m_pFrameColorAct},
    };
    for (const auto& [key, act] : menu)
        setShortcut(act, QString::fromLatin1(key));

    m_pShortcutHelper->SetCategory(QStringLiteral("PaintToolBar"));
    // These actions have to be made before this method runs: setShortcut() skips a null one
    // silently, and it would stay without a key.
    const std::pair<const char*, QAction*> paint[] = {
        {"paintColorRedAct", m_pPaintColorRedAct},   {"paintColorGreenAct", m_pPaintColorGreenAct},
        {"paintColorBlueAct", m_pPaintColorBlueAct}, {"paintBrushAct", m_pPaintBrushAct},
        {"paintStampAct", m_pPaintStampAct},         {"paintSoftenAct", m_pPaintSoftenAct},
        {"paintFlatAct", m_pPaintFlatAct},           {"paintEraseAct", m_pPaintEraseAct},
        {"paintSizeMinusAct", m_pPaintSizeMinusAct}, {"paintSizePlusAct", m_pPaintSizePlusAct},
        {"paintFullEraseAct", m_pPaintFullEraseAct},
    };
    for (const auto& [key, act] : paint)
        setShortcut(act, QString::fromLatin1(key));

    m_pShortcutHelper->SetCategory(QStringLiteral("Other"));
    // For keys that have no action behind them: the helper makes a QShortcut on the window
    // instead. The result may be null, hence the checks before each connection.
    const auto other = [this](const char* key) {
        return m_pShortcutHelper->CreateShortcut(this, QString::fromLatin1(key), CShortcutHelper::eNONE);
    };
    m_pZoomInShortcut = other("zoomIn");
    m_pZoomOutShortcut = other("zoomOut");
    m_pZoomFitToScreenShortcut = other("zoomFitToScreen");
    m_pZoomActualSizeShortcut = other("zoomActualSize");
    m_pRealtimeModeShortcut = other("realtimeMode");
    m_pMagnifierLockShortcut = other("magnifierLock");
    // The zoom and realtime keys act on the preview directly, so the preview must exist by now;
    // otherwise the shortcuts are made but lead nowhere.
    if (m_pImagePreview) {
        if (m_pZoomInShortcut)
            connect(m_pZoomInShortcut, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::zoomInClicked);
        if (m_pZoomOutShortcut)
            connect(m_pZoomOutShortcut, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::zoomOutClicked);
        if (m_pZoomFitToScreenShortcut)
            connect(m_pZoomFitToScreenShortcut, &QShortcut::activated, m_pImagePreview,
                    &HDRImagePreview::fitToScreenClicked);
        if (m_pZoomActualSizeShortcut)
            connect(m_pZoomActualSizeShortcut, &QShortcut::activated, m_pImagePreview,
                    &HDRImagePreview::actualSizeClicked);
        if (m_pRealtimeModeShortcut)
            connect(m_pRealtimeModeShortcut, &QShortcut::activated, m_pImagePreview,
                    &HDRImagePreview::realTimeModeClicked);
    }
    if (m_pMagnifierLockShortcut && m_pPostProcessingDockWidget) {
        connect(m_pMagnifierLockShortcut, &QShortcut::activated, m_pPostProcessingDockWidget,
                &HDRPostProcessingDockWidget::OnRadarLock);
        // Shows the key that was really read, in the platform's own spelling, so the tool tip
        // follows the ini file instead of a fixed text.
        m_pPostProcessingDockWidget->UpdateRadarTooltip(
            m_pMagnifierLockShortcut->key().toString(QKeySequence::NativeText));
    }

    // The tool windows' own bindings, each under its own category.
    m_pGeometryPainter->CreateShortcuts(m_pShortcutHelper);
    m_pStencilPainter->CreateShortcuts(m_pShortcutHelper);
    m_pHistoryView->CreateShortcuts(m_pShortcutHelper);
    m_pRawModule->CreateShortcuts(m_pShortcutHelper);
    m_pSelectivePainter->CreateShortcuts(m_pShortcutHelper);
    m_pAlgorithmBrowser->CreateShortcuts(m_pShortcutHelper);
    m_pCropWindow->CreateShortcuts(m_pShortcutHelper);
    m_pSRCompareWindow->CreateShortcuts(m_pShortcutHelper);

    // Placed after all bindings have been requested and before the helper is deleted, because the
    // shortcut list is written from it.
    if (m_pShortcutWindow)
        m_pShortcutWindow->CreateText(m_pShortcutHelper);

    // The helper ends here, so none of the windows above may keep the pointer. Setting the member
    // to null is what makes a later setShortcut() return early instead of using a deleted object.
    delete m_pShortcutHelper;
    m_pShortcutHelper = nullptr;
}

void HDRMainWindow::shortcut()
{
    if (m_pShortcutWindow)
        m_pShortcutWindow->exec();
}

// ---------------------------------------------------------------- title

void HDRMainWindow::updateWindowTitle()
{
    // Batch mode leaves the window title as it is.
    if (VX_UI_GetIsBatchMode())
        return;
    const QString name = QCoreApplication::translate("Program", "VERSION_NAME BROVA");
    const QString edition = QCoreApplication::translate("Program", "BROVA VERSION_NORMAL");
    const QString bits = QStringLiteral("(") + tr("64-Bit") + QStringLiteral(")");
    const QString version = QString::fromLatin1(ProgramVersion::kText);

    QString document;
    // In filter plug-in mode the title names the program only, with neither project nor image.
    if (!IsFilterPluginMode()) {
        if (!m_strProjectPath.isEmpty()) {
            document = QStringLiteral(" - ");
            // The star stands for unsaved changes and is taken from the save action's enabled
            // state: project/demo becomes " - *project/demo". The title is not linked to the
            // action, so it has to be updated after that state changes.
            if (m_pSaveProjectAct && m_pSaveProjectAct->isEnabled())
                document += QLatin1Char('*');
            document += m_strProjectPath;
        } else if (g_pExposureSeries) {
            // Without a project path the title shows the master image's path instead. If there is
            // no master, this part stays empty and only the count below may follow.
            if (g_pExposureSeries->m_pMaster)
                document = QStringLiteral(" - ") + g_pExposureSeries->m_pMaster->m_strFilePath;
            // Counts the images besides the one named: a series of five adds " (+4)", a single
            // image adds nothing.
            if (g_pExposureSeries->Count() > 1)
                document += QStringLiteral(" (+%1)").arg(g_pExposureSeries->Count() - 1);
        }
    }

    QString title = name + QLatin1Char(' ') + edition + QLatin1Char(' ') + bits + QStringLiteral(" - ") + version +
                    m_strCaptionText + document;
    // An empty part leaves two or more blanks in a row. Each pass halves such a run, rounding up,
    // so five passes bring up to 32 blanks down to one. Double blanks inside a file path are
    // shortened as well, but only in the displayed title.
    for (int i = 0; i < 5; ++i)
        title.replace(QStringLiteral("  "), QStringLiteral(" "));
    setWindowTitle(title);
}

// ---------------------------------------------------------------- command slots

void HDRMainWindow::showInfoClicked() { SetShowInfoActChecked(m_pShowInfoAct->isChecked()); }

void HDRMainWindow::SelectedOrvellaComboBoxChanged(int index)
{
    zoInfo(lcMainWindow).noquote().nospace() << "HDRMainWindow::SelectedOrvellaComboBoxChanged() " << index;
    SaveSelectedOrvellaVersionToIni();
}

// Selects the stored sibling program by its name, not its position, so the choice survives a
// reordered or longer list. If the key is missing or the name is no longer listed, the current
// selection stays. Called once the change handler is connected, it would also cause the choice to
// be written back.
void HDRMainWindow::LoadSelectedOrvellaVersionFromIni()
{
    if (!m_pSelectedOrvellaComboBox)
        return;
    const CIniFile file(selectedSiblingFile(m_strUserFolder), EReadKind::Settings);
    const QSettings& settings = *file;
    if (!settings.contains(QStringLiteral("Selected")))
        return;
    // Every equal item is made current in turn: the last one wins.
    const QString selected = settings.value(QStringLiteral("Selected")).toString();
    for (int i = 0; i < m_pSelectedOrvellaComboBox->count(); ++i)
        if (m_pSelectedOrvellaComboBox->itemText(i) == selected)
            m_pSelectedOrvellaComboBox->setCurrentIndex(i);
}

// Stores the name at the current index. With an empty list it returns before opening the file, so
// a choice remembered from earlier is not lost while no sibling program is present.
void HDRMainWindow::SaveSelectedOrvellaVersionToIni()
{
    if (!m_pSelectedOrvellaComboBox || m_listSiblingNames.isEmpty())
        return;
    const int index = m_pSelectedOrvellaComboBox->currentIndex();
    // The index is -1 when nothing is selected; the upper limit guards the list access in case the
    // box holds more items than the list.
    if (index < 0 || index >= m_listSiblingNames.size())
        return;
    CSafeIniFile file(selectedSiblingFile(m_strUserFolder), EReadKind::Settings, CSafeIniFile::EKeep::OtherKeys);
    file->setValue(QStringLiteral("Selected"), m_listSiblingNames.at(index));
    // A failed write is only logged: the selection still holds in this session, and just the
    // remembered choice is not updated.
    if (!file.commit())
        zoWarning(lcMainWindow).noquote().nospace()
            << "HDRMainWindow::SaveSelectedOrvellaVersionToIni() not written: " << file.failureText();
}

// ---------------------------------------------------------------- document changes and timeline

void HDRMainWindow::CountCalculation()
{
    // A new calculation counts as a change to the project, so saving becomes possible and the next
    // title update shows the star.
    if (m_pSaveProjectAct)
        m_pSaveProjectAct->setEnabled(true);
    ++m_iCalculationCounter;
    // Counting from zero, the first two calls leave the timeline alone; from the third on, each
    // call clears its selection.
    if (m_iCalculationCounter > 2 && m_pTimelineDock)
        m_pTimelineDock->SetAllUnselected();
}

void HDRMainWindow::OnlineStatisticCallCounter(QString key) { Q_UNUSED(key); }

void HDRMainWindow::benchmark()
{
    // Reported before the window is checked, so the call is counted even if there is no benchmark
    // window to open.
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iBenchmarkOpened"), 1);
    if (!m_pBenchmarkWindow)
        return;
    // The previews would run their operators between the benchmark's frames.
    const bool postProcessing = IsPostProcessingStage() && m_pPresetsDockWidget;
    if (postProcessing)
        m_pPresetsDockWidget->StopAllPreviews();
    // Blocks until the window is closed. The condition was stored beforehand, so the previews are
    // started again exactly when they were stopped, even if the stage has changed in the meantime.
    m_pBenchmarkWindow->exec();
    if (postProcessing)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}

// ---------------------------------------------------------------- style menu marks

void HDRMainWindow::setStyleCodeMenuActTextIcon()
{
    // Codes 0 to 6 stand for StyleSheet 1 to 7 and 99 for the free one. Code 2 therefore picks
    // m_pStyleSheet3Act, and the submenu is titled "Styles... (StyleSheet 3)" if nothing is
    // translated. Any other code has no current action: title and icon stay, and all marks are
    // removed.
    QAction* const schemes[7] = {m_pStyleSheet1Act, m_pStyleSheet2Act, m_pStyleSheet3Act, m_pStyleSheet4Act,
                                 m_pStyleSheet5Act, m_pStyleSheet6Act, m_pStyleSheet7Act};
    QAction* current = nullptr;
    if (m_iStyleCode >= 0 && m_iStyleCode <= 6)
        current = schemes[m_iStyleCode];
    else if (m_iStyleCode == 99)
        current = m_pStyleSheetFreeAct;
    // The submenu may still be missing, as this can run before createMenus(); the marks below are
    // set all the same.
    if (current && m_pStyleMenu) {
        m_pStyleMenu->setTitle(tr("Styles...") + QStringLiteral(" (") + current->text() + QStringLiteral(")"));
        m_pStyleMenu->setIcon(current->icon());
    }
    // The actions are in no exclusive group, so a click flips just the one clicked. Setting all
    // marks from the style code keeps a single one checked, and also checks the current style
    // again if it was clicked off.
    for (int i = 0; i < 7; ++i)
        if (schemes[i])
            schemes[i]->setChecked(schemes[i] == current);
    if (m_pStyleSheetFreeAct)
        m_pStyleSheetFreeAct->setChecked(m_iStyleCode == 99);
}

// Works like the style marks, with sizes 0 to 2 for Fontsize 1 to 3, but changes only the
// submenu's icon and not its title. Size 1 takes the icon "FontSize2" and checks the second entry;
// a value outside the range keeps the icon and leaves all three unchecked.
void HDRMainWindow::setStyleFontSizeMenuActTextIcon()
{
    QAction* const sizes[3] = {m_pFontSize1Act, m_pFontSize2Act, m_pFontSize3Act};
    if (m_iStyleFontSize >= 0 && m_iStyleFontSize <= 2 && m_pFontSizeMenu)
        m_pFontSizeMenu->setIcon(QIcon::fromTheme(QStringLiteral("FontSize%1").arg(m_iStyleFontSize + 1), QIcon()));
    for (int i = 0; i < 3; ++i)
        if (sizes[i])
            sizes[i]->setChecked(i == m_iStyleFontSize);
}
