// The window layout: the default arrangement, "window.ini", the full-screen
// interface and the open states of collapsible sections.
#include "HDRTimelineDockWidget.h"
#include "VX_system.h"
#include "ccomparedockwidget.h"
#include "exposureseries.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrhistogramdockwidget.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdrmainwindow.h"
#include "hdrmainwindow_elements.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdrstatistic.h"
#include "hdrwelcomewindow.h"
#include "io/VX_boundedread.h"
#include "io/VX_safeinifile.h"
#include "logcategories.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QToolBar>

#include <algorithm>
#include <climits>
#include <cstring>
#include <iostream>
#include <iterator>
#include <vector>

namespace
{
// Both names are appended straight to m_strUserFolder, with no separator in between, so that
// folder must already end in one.
const QString kWindowIni = QStringLiteral("window.ini");
const QString kCollapsiblesIni = QStringLiteral("collapsibles.ini");

// The room a window may take: the primary screen's available area, or a
// modest default without a screen.
QSize availableRoom()
{
    // The available area leaves out what the desktop reserves, such as a task bar.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry().size();
    return QSize(1024, 768);
}

// A stored size made to fit on the screen; the file may have been edited by hand.
QSize clampedToScreen(qint64 width, qint64 height)
{
    const QSize room = availableRoom();
    // The clamp runs on 64-bit values before the narrowing to int, so a huge number can't wrap
    // around. With a room of 1920 x 1040, a stored 5000000000 x -3 becomes 1920 x 0.
    return QSize(int(std::clamp<qint64>(width, 0, room.width())), int(std::clamp<qint64>(height, 0, room.height())));
}

void dock(QMainWindow* window, QDockWidget* d, Qt::DockWidgetArea area, bool floating)
{
    // A dock that has not been created is skipped, so callers may pass a null member.
    if (!d)
        return;
    d->setFloating(floating);
    window->addDockWidget(area, d);
}

// These templates turn a member pointer into a plain function, which the table can hold. The
// member is read at each call, so the table can be built before the docks exist: the function
// returns null until the member is set.
template <auto Member> QWidget* member(const HDRMainWindow& w) { return w.*Member; }
template <auto Member> QAction* action(const HDRMainWindow& w) { return w.*Member; }

// Makes a dock of type T with the title into the window's member.
template <class T, auto Member> QDockWidget* make(HDRMainWindow& w, const QString& title)
{
    // The member is set here, and createInterfaceDocks() relies on that: it takes a non-null
    // member as a sign that the dock exists and doesn't make it twice. The window is passed to the
    // dock as its parent.
    w.*Member = new T(title, &w);
    return w.*Member;
}

using W = HDRMainWindow;
} // namespace

// The interface elements, in the order full screen hides them. A member of the
// window, so that the table may name the window's own docks and actions.
struct HDRMainWindow::SInterfaceElementTable {
    // The rows are copied into a vector because elements are added and removed at run time. Row
    // order matters for hiding only; creation follows the four-digit number and the default layout
    // the step number near the row's end. The presets dock is third here, yet with 1106 it is
    // created after the histogram dock with 1104. The two tool bar rows have no create function,
    // so creation and default docking pass over them.
    static std::vector<SInterfaceElement> Build()
    {
        // clang-format off
static const SInterfaceElement kInterfaceElements[] = {
    {member<&W::m_pExposureSeriesDock>, nullptr, nullptr, true,
     "m_pExposureSeriesDock", QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihe"),
     make<HDRExposureDockWidget, &W::m_pExposureSeriesDock>, "createExposureDock", 1101,
     Qt::LeftDockWidgetArea, false, 3, W::eEXPOSURE_SERIES},
    {member<&W::m_pHDROperatorDock>, nullptr, nullptr, true,
     "m_pHDROperatorDock", QT_TRANSLATE_NOOP("HDRMainWindow", "Brova-Stacking Algorithmen"),
     make<HDROperatorDockWidget, &W::m_pHDROperatorDock>, "createHDROperatorDock", 1102,
     Qt::RightDockWidgetArea, false, 3, W::eHDR_OPERATOR},
    {member<&W::m_pPresetsDockWidget>, nullptr, nullptr, true,
     "m_pPresetsDockWidget", QT_TRANSLATE_NOOP("HDRMainWindow", "Voreinstellungen"),
     make<HDRPresetsDockWidget, &W::m_pPresetsDockWidget>, "createPresetDock", 1106,
     Qt::LeftDockWidgetArea, false, 3, W::ePRESETS},
    {member<&W::m_pPostProcessingDockWidget>, nullptr, nullptr, true,
     "m_pPostProcessingDockWidget", QT_TRANSLATE_NOOP("HDRMainWindow", "Expertenmodus"),
     [](W& w, const QString& title) -> QDockWidget* {
         // make() is not enough for this dock: it also gets the user folder and has its
         // collapsible sections set from the settings before it is added to the window.
         w.m_pPostProcessingDockWidget = new HDRPostProcessingDockWidget(title, &w);
         w.m_pPostProcessingDockWidget->SetInitialUserPath(w.GetUserFolder());
         w.m_pPostProcessingDockWidget->CollapsiblesFromSettings();
         return w.m_pPostProcessingDockWidget;
     }, "createPostProcessingDock", 1105,
     Qt::RightDockWidgetArea, false, 3, W::ePOST_PROCESSING},
    {member<&W::m_pHistogramDock>, action<&W::m_pShowHistogramAct>, "histogramact/checked", true,
     "m_pHistogramDock", QT_TRANSLATE_NOOP("HDRMainWindow", "HDR-Histogramm"),
     make<HDRHistogramDockWidget, &W::m_pHistogramDock>, "createHistogramDock", 1104,
     Qt::LeftDockWidgetArea, true, 5},
    {member<&W::m_pExifDock>, action<&W::m_pShowExifAct>, "exifact/checked", true,
     "m_pExifDock", QT_TRANSLATE_NOOP("HDRMainWindow", "Exif-Informationen"),
     make<HDRExifDockwidget, &W::m_pExifDock>, "createExifDock", 1103,
     Qt::LeftDockWidgetArea, true, 4},
    {member<&W::m_pInfoDockWidget>, action<&W::m_pShowInfoAct>, "infoact/checked", false,
     "m_pInfoDockWidget", QT_TRANSLATE_NOOP("HDRMainWindow", "Informationen"),
     make<HDRInfoDockWidget, &W::m_pInfoDockWidget>, "createInfoDock", 1501,
     Qt::BottomDockWidgetArea, false, 6},
    {member<&W::m_pToolBarPaint>, nullptr, nullptr, true},
    {member<&W::m_pToolBar>, nullptr, nullptr, false},
    {member<&W::m_pCompareDock>, action<&W::m_pCompareWindowAct>, pcCOMPARE_WINDOW_CHECKED_ID, true,
     "compare_window", nullptr,
     [](W& w, const QString&) -> QDockWidget* { return w.m_pCompareDock = new CCompareDockWidget(&w); },
     "createCompareDock", 1701, Qt::LeftDockWidgetArea, true, 13},
    {member<&W::m_pTimelineDock>, action<&W::m_pTimelineWindowAct>, "timelinewindowact/checked", true,
     "timeline_window", QT_TRANSLATE_NOOP("HDRMainWindow", "Timeline Window"),
     make<HDRTimelineDockWidget, &W::m_pTimelineDock>, "createTimelineDock", 1702,
     Qt::BottomDockWidgetArea, false, 14},
};
        // clang-format on
        return std::vector<SInterfaceElement>(std::begin(kInterfaceElements), std::end(kInterfaceElements));
    }
};

namespace
{
std::vector<SInterfaceElement>& elements()
{
    // Built on first use and then shared by everything that reads or changes the elements.
    static std::vector<SInterfaceElement> list = HDRMainWindow::SInterfaceElementTable::Build();
    return list;
}
} // namespace

// The span looks directly into the shared vector. Adding or removing an element can invalidate it,
// so fetch it anew instead of keeping it.
std::span<const SInterfaceElement> InterfaceElements() { return elements(); }

// This only extends the list; the dock itself is made by a later createInterfaceDocks(). An
// element with a checkedKey must have a command too, because persistentWindowState() calls it
// unchecked. The texts are held as pointers and must outlive the entry. With a default step of 0
// the dock is placed at the end of restoreDefaultWindowState().
void AddInterfaceElement(const SInterfaceElement& element) { elements().push_back(element); }

void RemoveInterfaceElement(const char* objectName)
{
    // A null name on either side matches nothing, so elements without a name can't be removed this
    // way. All entries with the same name go, while a dock already created stays as it is.
    std::erase_if(elements(), [objectName](const SInterfaceElement& e) {
        return e.objectName && objectName && std::strcmp(e.objectName, objectName) == 0;
    });
}

// Creates the docks that are still missing, up to the given place, so it can be called in stages.
// A call with 1105 makes 1101 to 1105; a later one with 1501 adds 1106 and 1501. A place of 0
// passes any limit that is not negative, so such docks are made in the first of these calls, after
// the numbered ones.
void HDRMainWindow::createInterfaceDocks(int upToOrder)
{
    // The pointers lead into the shared list, so a create function must not add or remove elements
    // while this method runs.
    std::vector<const SInterfaceElement*> due;
    for (const SInterfaceElement& e : InterfaceElements())
        if (e.create && !e.widget(*this) && (e.createOrder <= upToOrder || upToOrder == INT_MAX))
            due.push_back(&e);
    // Docks without a place come last.
    const auto place = [](const SInterfaceElement* e) { return e->createOrder ? e->createOrder : INT_MAX; };
    // Stable, so that docks with the same place keep their order in the list.
    std::stable_sort(due.begin(), due.end(),
                     [&place](const SInterfaceElement* a, const SInterfaceElement* b) { return place(a) < place(b); });
    for (const SInterfaceElement* e : due) {
        const double t = VX_UI_GetActualTime();
        // The title is translated here, at creation, in the context the table marks it with. An
        // element without a title passes an empty string.
        QDockWidget* d = e->create(*this, e->title ? tr(e->title) : QString());
        // saveState() and restoreState() recognise docks by their object name. Renaming one in the
        // table loses its place in layouts already stored.
        d->setObjectName(QString::fromLatin1(e->objectName));
        addDockWidget(e->area, d);
        // Hidden before the signal is connected, so this first hide does not reach
        // dockVisibilityChanged().
        d->hide();
        if (e->stage)
            connect(d, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
        if (e->createdStep)
            LogStep(t, e->createdStep);
    }
}

// Expects the tool bars and the built-in docks to exist, as most are used without a check. The
// order counts: the window gets its size and position in step 10, and the floating docks are
// placed relative to it afterwards.
void HDRMainWindow::restoreDefaultWindowState()
{
    // Docks the list's docks of one numbered step; 0 docks those without one.
    const auto dockStep = [this](int step) {
        // The cast drops tool bars and docks not yet created. A dock with a command takes its
        // visibility from the command's check mark, so the mark must be right before the step
        // runs.
        for (const SInterfaceElement& e : InterfaceElements()) {
            auto* d = qobject_cast<QDockWidget*>(e.widget(*this));
            if (!d || !e.create || e.defaultStep != step)
                continue;
            dock(this, d, e.area, e.floating);
            if (e.command)
                d->setVisible(e.command(*this)->isChecked());
        }
    };

    // 1.
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iWindowsResetted"), 1);

    // 2.
    m_pToolBar->setVisible(true);
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    addToolBar(Qt::TopToolBarArea, m_pToolBarImage);

    // 3.
    dockStep(3);

    // 4.
    dockStep(4);
    // Asks for the smallest size; Qt keeps the dock at its minimum. Step 12 uses the resulting
    // height to place the histogram below it.
    m_pExifDock->resize(0, 0);

    // 5.
    dockStep(5);

    // 6.
    m_pShowInfoAct->setChecked(false);
    // The command was unchecked just before, and dockStep() copies that state, so the info dock
    // ends up hidden.
    dockStep(6);
    m_pInfoDockWidget->EnableFixedSize(g_pExposureSeries != nullptr);

    // 7.
    dock(this, m_pInfoDockWidgetStart, Qt::TopDockWidgetArea, false);
    // The start dock stands in for the info dock as long as the info command is disabled.
    m_pInfoDockWidgetStart->setVisible(!m_pShowInfoAct->isEnabled());

    // 8. Toggled, so that its handlers run.
    if (m_pFrameColorAct->isChecked())
        m_pFrameColorAct->toggle();

    // 9.
    if (m_pImagePreview)
        m_pImagePreview->SetAdditionalShown(false);

    // 10.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect full = screen->geometry();
        // Four fifths of the full screen: 1920 x 1080 gives 1536 x 864.
        resize(int(full.width() * 0.8), int(full.height() * 0.8));
        const QRect available = screen->availableGeometry();
        // Read after the resize and including the window's frame. move() also positions the frame,
        // so centring this rectangle centres the window with its title bar in the available area.
        QRect frame = frameGeometry();
        frame.moveCenter(
            QPoint((available.left() + available.right()) / 2, (available.top() + available.bottom()) / 2));
        move(frame.topLeft());
    }

    // 11.
    addToolBarBreak(Qt::TopToolBarArea);
    // The break added before this puts the paint tool bar in a row of its own below the others.
    if (m_pToolBarPaint)
        addToolBar(Qt::TopToolBarArea, m_pToolBarPaint);

    // 12.
    const QPoint p = pos();
    // Position and width are read only now, after step 10 has changed them.
    const int w = width();
    m_pExifDock->move(p.x() + w - m_pExifDock->width() - 40, p.y() + 120);
    // Both docks end 40 pixels inside the window's right edge: at x 100 and width 1536, a dock 300
    // wide goes to 1296. The exif dock starts 120 down, so 170 plus its height leaves a gap of 50
    // between the two.
    m_pHistogramDock->move(p.x() + w - m_pHistogramDock->width() - 40, p.y() + m_pExifDock->height() + 170);

    // 13.
    dockStep(13);
    m_pCompareDock->move(p.x() + 40, p.y() + 120);
    m_pCompareDock->SetDefaultSizing(true);

    // 14.
    dockStep(14);
    m_pTimelineDock->move(p.x() + 40, p.y() + 120);
    m_pTimelineDock->SetDefaultSizing(true);

    // 15.
    tabifyDockWidget(m_pTimelineDock, m_pInfoDockWidget);

    // Docks added to the list after the numbered steps.
    dockStep(0);
}

void HDRMainWindow::resetWindowState()
{
    restoreDefaultWindowState();
    if (m_pWelcomeWindow)
        m_pWelcomeWindow->Reset();
}

// Writes the layout to the ini file or applies it from there. Loading touches only what has a
// stored key, so with a missing or partial file the other settings keep their present state. The
// docks and actions must exist in both directions.
void HDRMainWindow::persistentWindowState(bool save)
{
    const QString path = m_strUserFolder + kWindowIni;
    const bool additional =
        m_pImagePreview && m_pImagePreview->m_pAdditionalButton && m_pImagePreview->m_pAdditionalButton->isChecked();
    if (save) {
        // Through the checked writer, which keeps the file's other keys: a
        // look QSettings' own write takes, refused by the drive, would drop
        // them. Over something the program did not write there it neither
        // reads nor writes.
        CSafeIniFile file(path, EReadKind::Settings, CSafeIniFile::EKeep::OtherKeys);
        QSettings& ini = *file;
        ini.setValue(QStringLiteral("window/geometry"), saveGeometry());
        // The 0 is the layout version. restoreState() below must be given the same number, or Qt
        // rejects the stored state.
        ini.setValue(QStringLiteral("window/state"), saveState(0));
        ini.setValue(QStringLiteral("presetsdock/width"), m_pPresetsDockWidget->width());
        ini.setValue(QStringLiteral("presetsdock/height"), m_pPresetsDockWidget->height());
        ini.setValue(QStringLiteral("infodock/width"), m_pInfoDockWidget->width());
        ini.setValue(QStringLiteral("infodock/height"), m_pInfoDockWidget->height());
        for (const SInterfaceElement& e : InterfaceElements())
            if (e.checkedKey)
                ini.setValue(QString::fromLatin1(e.checkedKey), e.command(*this)->isChecked());
        ini.setValue(QStringLiteral("framecoloract/checked"), m_pFrameColorAct->isChecked());
        ini.setValue(QStringLiteral("imagepreview/additional/checked"), additional);
        // A failed write is only logged; the caller is not told.
        if (!file.commit())
            zoWarning(lcMainWindow).noquote().nospace()
                << "HDRMainWindow::persistentWindowState() -> not written: " << file.failureText();
        return;
    }

    const CIniFile file(path, EReadKind::Settings);
    const QSettings& ini = *file;

    const auto has = [&ini](const char* key) { return ini.contains(QString::fromLatin1(key)); };
    const auto flag = [&ini](const char* key) { return ini.value(QString::fromLatin1(key)).toBool(); };
    // A value that is not a number reads as 0, and the clamp keeps the rest within the screen.
    const auto storedSize = [&ini](const char* w, const char* h) {
        return clampedToScreen(ini.value(QString::fromLatin1(w)).toLongLong(),
                               ini.value(QString::fromLatin1(h)).toLongLong());
    };

    // 1. A geometry larger than the screen (a hand-edited file, a screen
    // that has become smaller) is brought back onto the screen.
    if (has("window/geometry")) {
        restoreGeometry(ini.value(QStringLiteral("window/geometry")).toByteArray());
        const QSize fitting = clampedToScreen(width(), height());
        // The minimum size is applied first and the room last, so the room wins when the two
        // conflict. A restored width of 2500 on a screen with 1920 available becomes 1920.
        if (fitting != size())
            resize(fitting.expandedTo(minimumSizeHint()).boundedTo(availableRoom()));
    }
    // 2.
    if (has("window/state"))
        restoreState(ini.value(QStringLiteral("window/state")).toByteArray(), 0);
    // 3.
    if (has("presetsdock/width") && has("presetsdock/height"))
        m_pPresetsDockWidget->resize(storedSize("presetsdock/width", "presetsdock/height"));
    // 4. The commands of the docks; only the histogram tool bar's state is
    // stored, the menu's follows it.
    for (const SInterfaceElement& e : InterfaceElements())
        if (e.checkedKey && has(e.checkedKey))
            e.command(*this)->setChecked(flag(e.checkedKey));
    // Must follow the loop, which is what sets the tool bar command from the file.
    if (has("histogramact/checked"))
        m_pShowHistogramMenuAct->setChecked(m_pShowHistogramAct->isChecked());
    // 5.
    if (has("infodock/width") && has("infodock/height"))
        m_pInfoDockWidget->resize(storedSize("infodock/width", "infodock/height"));
    // 6. Toggled, so that its handlers run, only when it changes.
    if (has("framecoloract/checked") && flag("framecoloract/checked") != m_pFrameColorAct->isChecked())
        m_pFrameColorAct->toggle();
    // 7.
    if (has("imagepreview/additional/checked") && m_pImagePreview)
        m_pImagePreview->SetAdditionalShown(flag("imagepreview/additional/checked"));
    // 8.
    m_pInfoDockWidget->setVisible(m_pShowInfoAct->isEnabled() && m_pShowInfoAct->isChecked());
    // These two lines come after restoreState() and override what it showed. With the info command
    // disabled only the start dock is visible; with it enabled the start dock is hidden and the
    // check mark decides about the info dock.
    m_pInfoDockWidgetStart->setVisible(!m_pShowInfoAct->isEnabled());
    // 9.
    SetTimelineVisibleByEntryAmount();
}

// ---------------------------------------------------------------- full screen

void HDRMainWindow::showFullscreenClicked()
{
    // These commands are disabled during full screen and enabled again on leaving; null entries
    // are skipped.
    QAction* const actions[] = {
        m_pEditExposureLatitudeAct, m_pEditWeightMapsAct,    m_pPostProcessingAct,      m_pShowInfoAct, m_pShowExifAct,
        m_pShowHistogramAct,        m_pShowHistogramMenuAct, m_pResetWindowPositionsAct};
    if (m_pShowFullscreenAct->isChecked()) {
        // Geometry and maximized state must be taken before showFullScreen(), which changes both.
        m_rectNormalGeometry = geometry();
        m_bWasMaximized = isMaximized();
        showFullScreen();
        if (m_pImagePreview)
            m_pImagePreview->SetFitToScreenOn();
        m_vFullscreenHidden.clear();
        // All visibilities are recorded before anything is hidden. Hiding one dock can change
        // another, for instance one sharing its tabs, and a single pass would then record the
        // wrong state.
        for (const SInterfaceElement& e : InterfaceElements())
            if (QWidget* element = e.widget(*this))
                m_vFullscreenHidden.emplace_back(element, element->isVisible());
        for (const auto& [element, visible] : m_vFullscreenHidden)
            element->hide();
        for (QAction* a : actions)
            if (a)
                a->setEnabled(false);
    } else {
        setGeometry(m_rectNormalGeometry);
        if (m_bWasMaximized)
            showMaximized();
        else
            showNormal();
        if (m_pImagePreview)
            m_pImagePreview->ShowActualSize();
        // Each element gets its recorded visibility back, so a dock that was hidden before full
        // screen stays hidden.
        for (const auto& [element, visible] : m_vFullscreenHidden)
            if (element)
                element->setVisible(visible);
        m_vFullscreenHidden.clear();
        for (QAction* a : actions)
            if (a)
                a->setEnabled(true);
    }
}

void HDRMainWindow::SetFullscreenTo(bool on)
{
    if (!m_pShowFullscreenAct)
        return;
    // The check mark comes first because showFullscreenClicked() reads the direction from it. The
    // explicit call is needed since setChecked() does not emit triggered().
    m_pShowFullscreenAct->setChecked(on);
    showFullscreenClicked();
}

// Answers from the command's check mark, not from the window's own state; without the command it
// is false.
bool HDRMainWindow::IsFullscreen() const { return m_pShowFullscreenAct && m_pShowFullscreenAct->isChecked(); }

// ---------------------------------------------------------------- collapsible sections

bool HDRMainWindow::CollapsibleValueContainsSettings(QString key)
{
    if (key.isEmpty())
        return false;
    // The file is opened anew for each question, so a state just written by
    // CollapsibleValueToSettings() is seen.
    return CIniFile(m_strUserFolder + kCollapsiblesIni, EReadKind::Settings)->contains(key);
}

void HDRMainWindow::CollapsibleValueToSettings(QString key, bool open)
{
    if (key.isEmpty())
        return;
    // The file holds every section's state: the checked writer keeps the others.
    CSafeIniFile ini(m_strUserFolder + kCollapsiblesIni, EReadKind::Settings, CSafeIniFile::EKeep::OtherKeys);
    // The value counts as stored only once commit() succeeds; a failure is logged and the caller
    // carries on.
    ini->setValue(key, open);
    if (!ini.commit())
        zoWarning(lcMainWindow).noquote().nospace() << "CollapsibleValueToSettings: not written: " << ini.failureText();
}

bool HDRMainWindow::CollapsibleValueFromSettings(QString key)
{
    // Sections are open by default: an empty key and a key not in the file both give true. To tell
    // a stored true from a missing key, ask CollapsibleValueContainsSettings().
    if (key.isEmpty())
        return true;
    const CIniFile ini(m_strUserFolder + kCollapsiblesIni, EReadKind::Settings);
    return ini->value(key, true).toBool();
}
