/*
 * Shows the progress of a long operation in a modal window with a bar and a log. Reports enter
 * through static functions, go to the one object registered in s_pInstance, are weighted into an
 * overall fraction and reach the window as queued signals. The helper thread draws nothing: it
 * waits for the show delay, asks for the window by signal and stays alive until the operation ends
 * and an error has been acknowledged. s_InstanceMutex guards the registration and the category
 * table, m_Mutex the two end flags shared with that thread. A wait object borrows the running
 * operation's window to pause with a working Cancel button, Escape key and close requests.
 */
#include "hdrprogresswindow.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "GUI_Clock.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "VX_tsan.h"
#include "globalstate.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <xcb/xcb.h>

namespace
{
QString Styled(QString const& text)
{
    // Without a main window the text comes back with its STYLE_ codes unreplaced.
    return g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(text, 0x7fffffff) : text;
}

// Runs f on the thread of obj: at once there, else queued without waiting,
// since that thread may itself be waiting for the caller. Widgets may only be
// touched there.
template <class F> void OnThreadOf(QObject* obj, F f)
{
    // A queued f outlives the caller's scope, so it must capture by value and hold widgets through
    // QPointer, as the callers here do.
    if (QThread::currentThread() == obj->thread())
        f();
    else
        QMetaObject::invokeMethod(obj, f, Qt::QueuedConnection);
}

// The STYLE_ codes with their +n and -n offsets are not Qt style sheet syntax. These texts must
// pass through Styled before setStyleSheet.
const char* const kLogStyle =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2) } "
    "QScrollBar:vertical { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2); width: 11px; margin: 22px 0 22px 0; } "
    "QScrollBar::handle:vertical { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR-2, stop: 0.5 "
    "#STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR-1); min-height: 20px; } "
    "QScrollBar::handle:vertical:hover { border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR, stop: "
    "0.5 #STYLE_MAINCOLOR+2, stop: 1 #STYLE_MAINCOLOR+1); min-height: 20px; } "
    "QScrollBar::add-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+6, stop:1 "
    "#STYLE_BACKGROUND+3); height: 20px; subcontrol-position: bottom; subcontrol-origin: margin; } "
    "QScrollBar::sub-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 "
    "#STYLE_BACKGROUND+6); height: 20px; subcontrol-position: top; subcontrol-origin: margin; } "
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; "
    "width: 3px; height: 3px; background: white; } "
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

const char* const kProgressBarStyle =
    "QProgressBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND, stop: 0.50 "
    "#STYLE_BACKGROUND+1, stop: 1.0 #STYLE_BACKGROUND); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS; color: #STYLE_PROBARTEXTCOL; font: bold 11px; text-align: center; } "
    "QProgressBar::chunk { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-1, stop: 0.50 #STYLE_MAINCOLOR+3, stop: 1.0 #STYLE_MAINCOLOR-2);  border-radius: "
    "STYLE_BORDERRADIUS-2; margin:  2px;  color: #STYLE_PROBARTEXTCOL; }";

// Among rules of equal specificity Qt applies the last one. A button being pressed is hovered too,
// so the :pressed rule has to stay behind the :hover rule to be seen.
const char* const kButtonStyle =
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: "
    "1 #STYLE_BACKGROUND+2); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: "
    "#STYLE_TEXTCOLOR+1; } "
    "QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR-4; } "
    "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, "
    "stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  "
    "color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: "
    "STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, "
    "stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: "
    "#STYLE_TEXTCOLOR+1; } "
    "QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; }";

// The button starts hidden and is shown by the window's Enable functions. Its 34 pixels match the
// wait icon, so swapping one for the other keeps the row's height.
QPushButton* MakeIconButton(QWidget* parent, const char* icon, QString const& tip)
{
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setFixedSize(34, 34);
    button->setToolTip(GUI::RichToolTip(tip));
    button->setStyleSheet(Styled(QLatin1String(kButtonStyle)));
    button->hide();
    return button;
}

// Lifts the fixed size, fits the window to what is visible now and fixes it again,
// so that showing the log grows the window instead of squeezing it.
void FitToContents(QWidget* w)
{
    // A fixed size is a minimum and a maximum of equal value, and adjustSize stays within both.
    // They have to be lifted first, or the window would keep its old size.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->adjustSize();
    w->setFixedSize(w->size());
}

// While the end of an operation waits for Continue, events are processed with
// user input; this receiver lets through only input meant for the progress
// window, so a click elsewhere cannot start a second operation inside the first.
class ContinueInputGuard : public IGlobalStateReceiver
{
public:
    explicit ContinueInputGuard(QWidget* window) : m_pWindow(window) {}

    // Passing an event ends the global state; the waiting loop calls this again.
    void Engage()
    {
        // The flag follows the activate and deactivate callbacks, not the calls made here. Engage
        // therefore does nothing while the state still holds and restores it once it has ended;
        // Release leaves a state alone that has already ended.
        if (!m_bActive)
            CGlobalState::Activate(this);
    }
    void Release()
    {
        if (m_bActive)
            CGlobalState::Deactivate();
    }

    void eventActivate() override { m_bActive = true; }
    void eventDeactivate() override { m_bActive = false; }
    // True lets the event through, the reverse of QObject::eventFilter, where true swallows it.
    // Once the progress window is gone everything passes, so the guard cannot lock the program's
    // input.
    bool eventFilter(QObject* watched, QEvent*) override
    {
        if (!m_pWindow)
            return true;
        // Input arrives at the native QWindow before Qt hands it to a widget, so both stages are
        // checked: here the window handle, below the window itself and its children. Objects that
        // are neither are refused.
        if (watched->isWindowType())
            return watched == static_cast<QObject*>(m_pWindow->windowHandle());
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget && (widget == m_pWindow || m_pWindow->isAncestorOf(widget));
    }

private:
    QPointer<QWidget> m_pWindow;
    bool m_bActive = false;
};
} // namespace

// ---------------------------------------------------------------- HDRProgressWindow

void HDRProgressWindow::Retire()
{
    // The flag is set before hiding because a queued showWindow may still be on its way;
    // setVisible then drops it instead of bringing the window back.
    m_bRetired = true;
    hide();
}

// QWidget::show ends up in this virtual function, so one test here covers direct and queued shows
// alike. Hiding still works after Retire.
void HDRProgressWindow::setVisible(bool visible)
{
    if (visible && m_bRetired)
        return;
    QWidget::setVisible(visible);
}

// A width of -1 marks a rectangle as not yet set. Both are static, so a place the window was moved
// to carries over to the next operation's window.
QRect HDRProgressWindow::ProgressInitialPosition(-1, -1, -1, -1);
QRect HDRProgressWindow::ProgressScreenPosition(-1, -1, -1, -1);

HDRProgressWindow::HDRProgressWindow() : QWidget(nullptr)
{
    // CustomizeWindowHint with only the title hint asks for a title bar without a close button. A
    // close that arrives all the same is refused in closeEvent.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::ApplicationModal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);

    auto* logRow = new QHBoxLayout();
    logRow->setContentsMargins(0, 0, 0, 0);
    m_pLog = new QTextEdit(this);
    m_pLog->setReadOnly(true);
    m_pLog->setFixedHeight(200);
    m_pLog->hide();
    m_pLog->setStyleSheet(Styled(QLatin1String(kLogStyle)));
    logRow->addWidget(m_pLog);
    layout->addLayout(logRow);

    auto* barRow = new QHBoxLayout();
    barRow->setContentsMargins(0, 0, 0, 0);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setFixedWidth(400);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setStyleSheet(Styled(QLatin1String(kProgressBarStyle)));
    barRow->addWidget(m_pProgressBar);

    m_pWaitLabel = new QLabel(this);
    m_pWaitLabel->setPixmap(QIcon::fromTheme(QStringLiteral("ProgressWait")).pixmap(32, 32));
    m_pWaitLabel->setAlignment(Qt::AlignCenter);
    m_pWaitLabel->setScaledContents(false);
    m_pWaitLabel->setFixedSize(34, 34);
    barRow->addWidget(m_pWaitLabel);

    m_pContinueButton = MakeIconButton(this, "ProgressContinue", tr("Fortfahren"));
    barRow->addWidget(m_pContinueButton);
    m_pCancelButton = MakeIconButton(this, "ProgressStop", tr("Abbrechen"));
    m_pCancelButton->setEnabled(false);
    barRow->addWidget(m_pCancelButton);
    layout->addLayout(barRow);

    MoveToScreenPosition();
    setFixedSize(size());
}

void HDRProgressWindow::SetWindowTitle(QString const& title)
{
    m_BaseTitle = title;
    setWindowTitle(title);
}

// The text is appended to the base title, not to the title shown, so repeated calls replace each
// other: base "Export" with "1" and then "2" gives "Export 1" and then "Export 2".
void HDRProgressWindow::updateWindowTitle(QString WindowTitle)
{
    setWindowTitle(m_BaseTitle + QLatin1Char(' ') + WindowTitle);
}

// Runs on the window's thread, through the queued sendMessage signal. Text goes to the log in
// green for level 0, yellow for 1 and red for 2; a message without text only moves the bar and the
// highest level, which Finish reads later.
void HDRProgressWindow::receiveMessage(SMessage sMessage, f32 fOverallProgress)
{
    if (!sMessage.text.isEmpty()) {
        QColor colour(128, 255, 128);
        if (sMessage.level == 1)
            colour = QColor(255, 255, 128);
        else if (sMessage.level == 2)
            colour = QColor(255, 128, 128);
        // Inserted as plain text: a file name with '<' must not turn into markup.
        QTextCharFormat format;
        format.setForeground(colour);
        QTextCursor cursor(m_pLog->document());
        cursor.movePosition(QTextCursor::End);
        if (!m_pLog->document()->isEmpty())
            cursor.insertBlock();
        cursor.insertText(sMessage.text, format);
        m_pLog->setTextColor(colour);
        m_pLog->moveCursor(QTextCursor::End);
        m_pLog->ensureCursorVisible();
    }
    // An overall value of 0 leaves the bar as it is. The cast cuts off the decimals, so 0.999
    // shows as 99 and 100 appears only when the fraction is full.
    if (fOverallProgress > 0.0f) {
        const float percent = fOverallProgress * 100.0f;
        m_pProgressBar->setValue(static_cast<int>(percent));
    }
    m_uiMaxLevel = std::max(m_uiMaxLevel, sMessage.level);
}

// Only changes what is inside the window; showing the window itself is left to run(). The notice
// takes the ordinary report path, which locks s_InstanceMutex and turns the event loop, so callers
// must not hold that mutex and the operation must still be registered for the line to reach the
// log.
void HDRProgressWindow::EnableContinueButton()
{
    m_pWaitLabel->hide();
    m_pContinueButton->show();
    HDRProgressThread::AddMessage(0, tr("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"), 2);
    m_pLog->show();
    MoveToScreenPosition();
}

// The button is returned so that the caller can connect its own handler; nothing here reacts to
// the click. The window is refitted at the end because the visible children have changed.
QPushButton* HDRProgressWindow::EnableCancelButton(bool showLog)
{
    m_pWaitLabel->hide();
    m_pContinueButton->hide();
    m_pCancelButton->setEnabled(true);
    m_pCancelButton->show();
    if (showLog)
        m_pLog->show();
    MoveToScreenPosition();
    return m_pCancelButton;
}

void HDRProgressWindow::DisableCancelButton()
{
    m_pCancelButton->setEnabled(false);
    m_pCancelButton->hide();
    m_pWaitLabel->show();
    MoveToScreenPosition();
}

// Refits the window, then puts it at the remembered position if there is one, else in the middle
// of the primary screen's usable area. With an area of 0 to 1919 by 0 to 1039 the centre is (959,
// 519), and a frame of 480 by 80 goes to (719, 479).
void HDRProgressWindow::MoveToScreenPosition()
{
    FitToContents(this);
    QRect frame = frameGeometry();
    if (ProgressScreenPosition.width() > 0) {
        move(ProgressScreenPosition.topLeft());
        return;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QPoint centre((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
        frame.moveTopLeft(QPoint(centre.x() - frame.width() / 2, centre.y() - frame.height() / 2));
        move(frame.topLeft());
    }
}

// The label belongs to the window but is in no layout yet; the caller has to place it.
QLabel* HDRProgressWindow::CreateLabel(QString const& iconName)
{
    auto* label = new QLabel(this);
    label->setEnabled(false);
    label->setFixedSize(48, 48);
    label->setFrameStyle(QFrame::Box);
    label->setLineWidth(1);
    label->setScaledContents(true);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QIcon::fromTheme(iconName).pixmap(48, 48));
    return label;
}

// The first frame seen becomes the reference, and a later one that differs from it is remembered
// as the position to restore. Whole rectangles are compared, so a changed size counts as a
// difference too.
void HDRProgressWindow::moveEvent(QMoveEvent* event)
{
    const QRect frame = frameGeometry();
    if (ProgressInitialPosition.width() < 0 || ProgressInitialPosition.height() < 0)
        ProgressInitialPosition = frame;
    if (frame != ProgressInitialPosition)
        ProgressScreenPosition = frame;
    QWidget::moveEvent(event);
}

// The window goes away through Retire, when the operation ends, and not by the user closing it.
void HDRProgressWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

// ---------------------------------------------------------------- HDRProgressThread

HDRProgressThread* HDRProgressThread::s_pInstance = nullptr;

namespace
{
// Reports keep the window live by turning the GUI thread's event loop; this
// counts how deep the GUI thread is in doing so.
std::atomic<int> s_iEventPumpDepth{0};

// QWaitCondition gives the mutex up and takes it again inside Qt, where a
// thread sanitizer cannot see it: both are marked (see VX_tsan.h).
template <typename Deadline> void waitOn(QWaitCondition& condition, QMutex& mutex, Deadline deadline)
{
    // The caller must hold the mutex and holds it again on return. A return may mean a wake-up, a
    // timeout or neither, so callers test their condition again in a loop.
    VX_TsanMutexUnlocked(&mutex);
    condition.wait(&mutex, deadline);
    VX_TsanMutexLocked(&mutex);
}

// Only the GUI thread is counted; on another thread processEvents serves that thread's own events.
// A handler that reports progress while being served here pumps again, and the depth is then 2.
void PumpEvents(QEventLoop::ProcessEventsFlags flags)
{
    const QCoreApplication* app = QCoreApplication::instance();
    const bool gui = app && QThread::currentThread() == app->thread();
    if (gui)
        ++s_iEventPumpDepth;
    QCoreApplication::processEvents(flags);
    if (gui)
        --s_iEventPumpDepth;
}

// Guards s_pInstance and the current object's category table against reports
// from several threads and against the object going away under a report.
QMutex s_InstanceMutex;

// Negative categories are dropped before the cast, which would turn -1 into 4294967295.
void EngineProgressHook(int category, float fraction)
{
    if (category < 0 || HDRProgressThread::IsProgressDisplayOff())
        return;
    HDRProgressThread::AddMessage(static_cast<unsigned int>(category), fraction);
}
} // namespace

int HDRProgressThread::EventPumpDepth() { return s_iEventPumpDepth.load(); }

bool HDRProgressThread::IsProgressDisplayOff()
{
    // Engine threads ask as well: the mode comes from the atomic, never from the widget.
    return HDROptionsWindow::ProgressDisplayMode() == 0;
}

// The weight is the share of the bar relative to an ordinary category: one of weight 3 moves it
// six times as far as one of weight 0.5.
float HDRProgressThread::GetCategoryWeight(unsigned int id)
{
    switch (id) {
    case 3:
    case 12:
    case 32:
        return 0.5f;
    case 33:
        return 1.5f;
    case 34:
        return 3.0f;
    default:
        return 1.0f;
    }
}

HDRProgressThread::HDRProgressThread(unsigned int categories, unsigned int delayMs)
{
    if (IsProgressDisplayOff())
        return;
    Init(categories, tr("Fortschritt"), delayMs);
}

HDRProgressThread::HDRProgressThread(unsigned int categories, QString const& title, unsigned int delayMs)
{
    if (IsProgressDisplayOff())
        return;
    Init(categories, title, delayMs);
}

// Only the first object alive becomes the current one. An operation started inside another returns
// early here, with no window and no running thread, and its reports feed the outer one. Since a
// window is created, the object that becomes current has to be constructed on the GUI thread.
void HDRProgressThread::Init(unsigned int categories, QString const& title, unsigned int delayMs)
{
    if (IsProgressDisplayOff())
        return;
    {
        QMutexLocker lock(&s_InstanceMutex);
        if (s_pInstance)
            return;
        s_pInstance = this;
        m_uiExpectedCategories = categories;
        m_bLock = false;
    }
    {
        QMutexLocker lock(&m_Mutex);
        m_bFinished = false;
        m_bWaitForContinue = false;
    }
    m_uiDelay = delayMs;
    // Modes 1 and 2 replace the caller's delay with 500 and 1000 ms; in other modes the caller's
    // value stands.
    const int mode = HDROptionsWindow::ProgressDisplayMode();
    if (mode == 1)
        m_uiDelay = 500;
    else if (mode == 2)
        m_uiDelay = 1000;
    // The moment is absolute, so run() can work out the time left afresh after each wake-up,
    // including one from ClockAdvanced.
    m_dShowAtMs = GUI::ClockNowMs() + double(m_uiDelay);
    // Engine operators report through C_AddMessage; hand those reports to us.
    VX_SetMessageHook(&EngineProgressHook);

    m_pWindow = new HDRProgressWindow();
    m_pWindow->SetWindowTitle(title);
    m_pWindow->setStyleSheet(Styled(QStringLiteral("QWidget { background-color: #STYLE_BACKGROUND; }")));

    // Queued signals carry copies of their arguments inside events, for which Qt has to know the
    // types.
    qRegisterMetaType<SMessage>("SMessage");
    qRegisterMetaType<f32>("f32");
    // Queued connections keep widget work on the window's thread, whichever thread reports. They
    // also let AddMessage emit while it holds s_InstanceMutex without window code running under
    // that lock.
    connect(this, &HDRProgressThread::showWindow, m_pWindow, &QWidget::show, Qt::QueuedConnection);
    connect(this, &HDRProgressThread::repaintWindow, m_pWindow, qOverload<>(&QWidget::update), Qt::QueuedConnection);
    connect(this, &HDRProgressThread::sendMessage, m_pWindow, &HDRProgressWindow::receiveMessage, Qt::QueuedConnection);
    connect(this, &HDRProgressThread::updateWindowTitle, m_pWindow, &HDRProgressWindow::updateWindowTitle,
            Qt::QueuedConnection);
    connect(m_pWindow->ContinueButton(), &QPushButton::clicked, this, &HDRProgressThread::continueClicked,
            Qt::QueuedConnection);

    // The show is only queued by the signal, so with no delay the events are turned once here;
    // otherwise the window would wait for the caller's first report.
    if (m_uiDelay == 0) {
        emit showWindow();
        QTimer::singleShot(500, m_pWindow, qOverload<>(&QWidget::update));
        PumpEvents(QEventLoop::ExcludeUserInputEvents);
    }
    start(QThread::InheritPriority);
}

// Ends the operation in a fixed order: finish, deregister, join the thread, retire the window. The
// object stays registered during Finish because the notice logged by EnableContinueButton needs a
// current instance. An object that never became current skips to the wait, which returns at once
// for a thread that was not started.
HDRProgressThread::~HDRProgressThread()
{
    bool current;
    {
        QMutexLocker lock(&s_InstanceMutex);
        current = s_pInstance == this;
    }
    if (current) {
        // Even when progress display was switched off meanwhile, the running
        // thread must end and the instance must not outlive this object.
        Finish(IsProgressDisplayOff());
        {
            QMutexLocker lock(&s_InstanceMutex);
            s_pInstance = nullptr;
        }
    }
    wait();
    VX_TsanAcquire(this); // the thread has ended
    if (m_pWindow) {
        QElapsedTimer timer;
        timer.start();
        QPointer<HDRProgressWindow> window = m_pWindow;
        // Until the deferred delete is carried out, a queued show could still reach the window, so
        // it is retired first. On another thread the retirement is posted ahead of the delete and
        // is handled in that order.
        OnThreadOf(m_pWindow, [window] {
            if (window)
                window->Retire();
        });
        if (VX_UI_GetShowExecuteKernelOutput())
            zoInfo(lcApp).noquote().nospace() << "ProgressBar->hide(): " << timer.elapsed() << " ms";
        // A hidden progress window is never shown again.
        m_pWindow->deleteLater();
        m_pWindow = nullptr;
    }
}

// The pointer leads into the category table and holds only until the next append, so use it while
// s_InstanceMutex is held. Null means the category was not opened.
HDRProgressThread::SCategory* HDRProgressThread::GetCategory(unsigned int id)
{
    for (SCategory& c : m_Categories)
        if (c.id == id)
            return &c;
    return nullptr;
}

void HDRProgressThread::AddCategory(unsigned int id)
{
    if (!GetCategory(id))
        m_Categories.append(SCategory{id, 0.0f});
}

// Weighted mean over the opened categories, with each expected but unopened one counted as weight
// 1 and no progress. Example: three expected, category 34 at 0.5 and category 3 at 1.0 give (3.0 *
// 0.5 + 0.5 * 1.0) / (3.0 + 0.5 + 1) = 2.0 / 4.5, about 0.44. The lower bound of 0.001 avoids a
// division by zero when nothing is opened or expected.
float HDRProgressThread::OverallFraction() const
{
    float weighted = 0.0f;
    float total = 0.0f;
    for (const SCategory& c : m_Categories) {
        const float w = GetCategoryWeight(c.id);
        weighted += w * c.fraction;
        total += w;
    }
    const auto opened = static_cast<unsigned int>(m_Categories.size());
    if (m_uiExpectedCategories > opened)
        total += static_cast<float>(m_uiExpectedCategories - opened);
    return std::clamp(weighted / std::max(0.001f, total), 0.0f, 1.0f);
}

// Adds a category to the running operation; opening one twice keeps its progress. A call with lock
// set is the last to take effect: later ones return early, so nested code cannot add categories of
// its own.
void HDRProgressThread::OpenCategory(unsigned int id, bool lock)
{
    if (IsProgressDisplayOff())
        return;
    QMutexLocker guard(&s_InstanceMutex);
    HDRProgressThread* current = s_pInstance;
    if (!current || current->m_bLock)
        return;
    current->AddCategory(id);
    current->m_bLock = lock;
}

void HDRProgressThread::AddMessage(unsigned int category, QString const& text, unsigned int level, float fraction)
{
    SMessage message;
    message.category = category;
    message.text = text;
    message.level = level;
    message.fraction = fraction;
    AddMessage(message);
}

void HDRProgressThread::AddMessage(unsigned int category, QString const& text, unsigned int level)
{
    // A fraction of -1 means no progress is reported: the text is logged and the category's value
    // stays.
    AddMessage(category, text, level, -1.0f);
}

void HDRProgressThread::AddMessage(unsigned int category, float fraction)
{
    AddMessage(category, QString(), 0, fraction);
}

// May be called from any thread; every other overload ends here. It updates the category under the
// lock, queues the message with the new overall fraction and then turns the event loop, so callers
// must expect other handlers to run before it returns.
void HDRProgressThread::AddMessage(SMessage const& message)
{
    const bool error = message.level >= 2 && !message.text.isEmpty();
    // An error with no window to show it still reaches the start-up log.
    const auto toStandardOutput = [&message] {
        zoWarning(lcApp).noquote().nospace() << "Error: " << message.text.toLocal8Bit().constData();
    };
    if (IsProgressDisplayOff()) {
        if (error)
            toStandardOutput();
        return;
    }
    {
        QMutexLocker guard(&s_InstanceMutex);
        HDRProgressThread* current = s_pInstance;
        if (!current) {
            if (error)
                toStandardOutput();
            return;
        }
        SCategory* category = current->GetCategory(message.category);
        // Category 0 is opened by no operation; it carries general notices
        // (out of memory, errors) that belong in the log without counting as
        // progress. An error does not vanish either: one reported in a
        // category the running operation did not open is logged the same way,
        // unless the operation locked its categories to report in its own words.
        if (!category && message.category != 0 && (!error || current->m_bLock))
            return;
        // Progress in a category only grows. After 0.6 a late report of 0.4 changes nothing, so
        // the bar does not jump back when threads report out of order.
        if (category && message.fraction >= 0.0f && message.fraction >= category->fraction)
            category->fraction = message.fraction;
        current->m_uiMaxLevel = std::max(current->m_uiMaxLevel, message.level);
        emit current->sendMessage(message, current->OverallFraction());
        emit current->repaintWindow();
    }
    // The lock has been given up by now. Handlers run from here may report again, and taking the
    // same non-recursive mutex twice on one thread would deadlock. User input stays queued, so a
    // click cannot start anything inside the operation.
    PumpEvents(QEventLoop::ExcludeUserInputEvents);
}

void HDRProgressThread::ProcessEvents(QEventLoop::ProcessEventsFlags flags) { PumpEvents(flags); }

// Only queues the change; unlike AddMessage it does not turn the event loop, so the title appears
// when events are next processed.
void HDRProgressThread::SetTitle(QString const& text)
{
    if (IsProgressDisplayOff())
        return;
    QMutexLocker guard(&s_InstanceMutex);
    if (HDRProgressThread* current = s_pInstance) {
        emit current->updateWindowTitle(text);
        emit current->repaintWindow();
    }
}

// Ends whichever operation is current, from code that has no object at hand. The lock is released
// before Quit, which takes the same mutex. After an error this still waits for Continue, since
// Quit does not force the end.
void HDRProgressThread::ForcedQuit()
{
    if (IsProgressDisplayOff())
        return;
    HDRProgressThread* current;
    {
        QMutexLocker guard(&s_InstanceMutex);
        current = s_pInstance;
    }
    if (current)
        current->Quit();
}

void HDRProgressThread::Quit()
{
    if (IsProgressDisplayOff())
        return;
    {
        QMutexLocker guard(&s_InstanceMutex);
        if (!s_pInstance)
            return;
    }
    Finish(false);
}

// Tells the thread that the operation is over and returns when it has ended. With force, or while
// the highest level is below 2, that is at once: a warning of level 1 does not hold the window, an
// error of level 2 waits for Continue. Later calls only join the thread.
void HDRProgressThread::Finish(bool force)
{
    {
        QMutexLocker lock(&m_Mutex);
        if (m_bFinished) {
            // The thread needs m_Mutex to leave its wait, so joining it with the lock held would
            // deadlock.
            lock.unlock();
            wait();
            VX_TsanAcquire(this); // the thread has ended
            return;
        }
    }
    bool awaitContinue = false;
    if (m_pWindow && !force) {
        quint32 level = 0;
        {
            QMutexLocker guard(&s_InstanceMutex);
            level = m_uiMaxLevel;
        }
        // On the window's thread the reports queued by other threads reach it
        // first; elsewhere the level of the reports sent is all there is.
        if (QThread::currentThread() == m_pWindow->thread()) {
            QCoreApplication::sendPostedEvents(m_pWindow, QEvent::MetaCall);
            level = std::max(level, m_pWindow->GetMaxLevel());
        }
        awaitContinue = level > 1;
    }
    {
        // Both flags change together, so the thread never sees the end without the wait for Continue.
        QMutexLocker lock(&m_Mutex);
        m_bFinished = true;
        m_bWaitForContinue = awaitContinue;
        m_WaitCondition.wakeAll();
    }
    if (awaitContinue) {
        OnThreadOf(m_pWindow, [window = QPointer<HDRProgressWindow>(m_pWindow)] {
            if (window)
                window->EnableContinueButton();
        });
        // The global input state belongs to the GUI thread.
        const bool onGuiThread = QThread::currentThread() == m_pWindow->thread();
        ContinueInputGuard guard(m_pWindow);
        // Runs until the thread ends, which happens once continueClicked clears the flag. That
        // slot is itself a queued call and locks m_Mutex, so events have to be turned here, and
        // only after the inner lock is gone. The wait of at most 50 ms keeps the window responsive
        // without a busy loop, and is skipped once the flag is cleared.
        while (isRunning()) {
            if (onGuiThread)
                guard.Engage();
            {
                QMutexLocker lock(&m_Mutex);
                if (m_bWaitForContinue)
                    waitOn(m_WaitCondition, m_Mutex, 50);
            }
            PumpEvents(QEventLoop::AllEvents);
        }
        guard.Release();
    }
    wait();
    VX_TsanAcquire(this); // the thread has ended
}

// Wakes run() so that it compares the show time with the clock again instead of sleeping out a
// delay computed earlier.
void HDRProgressThread::ClockAdvanced()
{
    QMutexLocker lock(&m_Mutex);
    m_WaitCondition.wakeAll();
}

void HDRProgressThread::continueClicked()
{
    QMutexLocker lock(&m_Mutex);
    m_bWaitForContinue = false;
    m_WaitCondition.wakeAll();
}

// The thread's whole work: wait until the window is due, ask for it, then stay alive until the end
// is signalled and Continue is no longer awaited. It touches no widget, only emits signals.
// m_Mutex is held throughout except inside waitOn, so no change of the flags falls between a test
// and the wait after it.
void HDRProgressThread::run()
{
    // Declared first and so destroyed last, after the mutex is released. It is the counterpart of
    // the VX_TsanAcquire calls made after wait().
    const VX_TsanReleaseAtEnd handOver(this);
    if (IsProgressDisplayOff())
        return;
    {
        QMutexLocker guard(&s_InstanceMutex);
        if (!s_pInstance)
            return;
    }
    QMutexLocker lock(&m_Mutex);
    if (m_bFinished && !m_bWaitForContinue)
        return;
    // The end of the operation cuts the delay short. Rounding up matters for the last fraction:
    // with 0.4 ms left the wait is 1 ms, where rounding down would give 0 and spin.
    for (double left = m_dShowAtMs - GUI::ClockNowMs(); !m_bFinished && left > 0.0;
         left = m_dShowAtMs - GUI::ClockNowMs())
        waitOn(m_WaitCondition, m_Mutex, QDeadlineTimer(qint64(std::ceil(left)), Qt::PreciseTimer));
    // An operation that ends before its delay is over shows no window at all. After an error it
    // goes on instead, because this signal is what makes the window with the Continue button
    // visible.
    if (m_bFinished && !m_bWaitForContinue)
        return;
    if (m_pWindow)
        emit showWindow();
    // The 250 ms are only an upper limit for one sleep; Finish and continueClicked wake the thread
    // at once.
    while (!m_bFinished)
        waitOn(m_WaitCondition, m_Mutex, 250);
    while (m_bWaitForContinue)
        waitOn(m_WaitCondition, m_Mutex, 250);
}

// ---------------------------------------------------------------- HDRProgressWait

namespace
{
// Escape in the progress window cancels the wait, as its Cancel button does.
class CEscapeCancels : public QObject
{
public:
    // Keeps a bare pointer to the wait's flag, so the filter must be removed from the window
    // before the wait's state is destroyed.
    explicit CEscapeCancels(bool* cancelled) : m_pCancelled(cancelled) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            *m_pCancelled = true;
            // The key is consumed, so the progress window does not handle it as well.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool* m_pCancelled;
};

// The windows whose close ends a wait, with their quit commands.
struct SCloser {
    QPointer<QWidget> window;
    QPointer<QAction> quit;
};
QList<SCloser>& closers()
{
    static QList<SCloser> s_closers;
    return s_closers;
}

// Qt drops the window system's close request for a window that a modal
// window blocks. On X11 (the window manager's WM_DELETE_WINDOW) it is seen
// here first, and such a window of the closers is closed as its close
// button would close it.
class CBlockedCloseRequests : public QAbstractNativeEventFilter
{
public:
    // Installs the filter only if the application runs on X11 and both atoms exist; elsewhere the
    // object does nothing. The 1 passed to xcb_intern_atom asks for existing atoms only, and the
    // reply is allocated by xcb and has to be freed here.
    CBlockedCloseRequests()
    {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return;
        const auto atom = [connection](const char* name) {
            const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name);
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
            const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
            return value;
        };
        m_Protocols = atom("WM_PROTOCOLS");
        m_Delete = atom("WM_DELETE_WINDOW");
        if (m_Protocols != XCB_ATOM_NONE && m_Delete != XCB_ATOM_NONE)
            QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~CBlockedCloseRequests() override
    {
        // The application object may already be gone at shutdown. Removing a filter that was not
        // installed is ignored by Qt.
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }
    CBlockedCloseRequests(const CBlockedCloseRequests&) = delete;
    CBlockedCloseRequests& operator=(const CBlockedCloseRequests&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != QByteArrayLiteral("xcb_generic_event_t"))
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // X sets the top bit of the type on events sent by another client, as a window manager's
        // are: 0xA1 masked with 0x7f gives 0x21, the client message.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        if (request->format != 32 || request->type != m_Protocols || request->data.data32[0] != m_Delete)
            return false;
        // Looks for the registered window the request is addressed to. internalWinId is used
        // because winId would create a native window for a widget that has none yet. Returning
        // true keeps Qt from handling the same request again.
        for (const SCloser& closer : std::as_const(closers())) {
            QWidget* window = closer.window;
            if (!window || !window->windowHandle() || window->internalWinId() != WId(request->window) ||
                !window->windowHandle()->isVisible())
                continue;
            // Outside the window system's event delivery, as the close button's own close comes.
            QMetaObject::invokeMethod(
                window,
                [window = QPointer<QWidget>(window)] {
                    if (window)
                        window->close();
                },
                Qt::QueuedConnection);
            return true;
        }
        return false;
    }

private:
    xcb_atom_t m_Protocols = XCB_ATOM_NONE;
    xcb_atom_t m_Delete = XCB_ATOM_NONE;
};
} // namespace

// State of one wait, held by unique_ptr so that its address stays fixed: Running() lists it, and
// the Cancel handler and Escape filter write to its cancelled flag. A null window marks a wait
// without a progress window.
struct HDRProgressWait::SState {
    QPointer<HDRProgressWindow> window;
    QMetaObject::Connection clicked;
    bool cancelled = false;
    std::unique_ptr<CEscapeCancels> escape;
    std::unique_ptr<ContinueInputGuard> guard;
    std::unique_ptr<CBlockedCloseRequests> closeRequests;
    QList<QPointer<QAction>> liveActions;
};

// The GUI thread's only, as every wait.
QVector<HDRProgressWait::SState*>& HDRProgressWait::Running()
{
    static QVector<SState*> s_waits;
    return s_waits;
}

// Cancels all waits in progress, nested ones included, and tells whether there were any. It only
// sets flags; each wait notices at its next check.
bool HDRProgressWait::EndRunning()
{
    for (SState* state : Running())
        state->cancelled = true;
    return !Running().isEmpty();
}

// Also drops entries whose window has been destroyed. A null window adds nothing and just does
// this tidying.
void HDRProgressWait::CloseEndsWaits(QWidget* window, QAction* quit)
{
    QList<SCloser>& list = closers();
    list.removeIf([](const SCloser& c) { return !c.window; });
    if (window)
        list.append({window, quit});
}

// Takes over the progress window of the running operation for the length of the wait. It is listed
// in Running() before the window is checked, so EndRunning can cancel a wait that has no window
// too.
HDRProgressWait::HDRProgressWait() : m_pState(std::make_unique<SState>())
{
    {
        QMutexLocker lock(&s_InstanceMutex);
        if (HDRProgressThread::s_pInstance)
            m_pState->window = HDRProgressThread::s_pInstance->GetWindow();
    }
    HDRProgressWindow* window = m_pState->window;
    Running().append(m_pState.get());
    // Without a window, or away from its thread, no button or key is set up; Pause then merely
    // sleeps, and the guard stays null.
    if (!window || QThread::currentThread() != window->thread()) {
        m_pState->window = nullptr;
        return;
    }
    // Queued reports (what is waited for) reach the window first.
    QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
    // Shows the window at once even if the operation's delay is not over, since the user needs the
    // Cancel button now.
    window->show();
    bool* cancelled = &m_pState->cancelled;
    m_pState->clicked =
        QObject::connect(window->EnableCancelButton(true), &QPushButton::clicked, [cancelled] { *cancelled = true; });
    m_pState->escape = std::make_unique<CEscapeCancels>(cancelled);
    window->installEventFilter(m_pState->escape.get());
    // Neither the main window's shortcuts nor its close button reach it behind the modal progress window.
    for (const SCloser& closer : std::as_const(closers()))
        if (QAction* quit = closer.quit; quit && !window->actions().contains(quit)) {
            // Only actions the window did not have are added and noted. A nested wait thus leaves
            // alone what an outer one added, and its destructor does not take them away early.
            window->addAction(quit);
            m_pState->liveActions.append(quit);
        }
    m_pState->closeRequests = std::make_unique<CBlockedCloseRequests>();
    m_pState->guard = std::make_unique<ContinueInputGuard>(window);
}

// Undoes the set-up before the state is freed. The list entry, the click connection and the Escape
// filter all lead to the cancelled flag inside it, so each has to go first. The window itself
// stays and returns to its wait icon.
HDRProgressWait::~HDRProgressWait()
{
    Running().removeAll(m_pState.get());
    if (m_pState->guard)
        m_pState->guard->Release();
    QObject::disconnect(m_pState->clicked);
    if (HDRProgressWindow* window = m_pState->window) {
        for (const QPointer<QAction>& action : std::as_const(m_pState->liveActions))
            if (action)
                window->removeAction(action);
        window->removeEventFilter(m_pState->escape.get());
        window->DisableCancelButton();
    }
}

// Waits about ms milliseconds and returns false once cancelled, so a caller can loop on it while
// polling for its result. Events are turned at least once, even for 0. Pause(20) makes at most
// four turns, with 5 ms of sleep after each.
bool HDRProgressWait::Pause(int ms)
{
    QElapsedTimer clock;
    clock.start();
    if (!m_pState->window) {
        PumpEvents(QEventLoop::ExcludeUserInputEvents);
        // The sleep takes an unsigned value, in which a negative ms would become a huge one; hence
        // the lower bound of 0.
        QThread::msleep(static_cast<unsigned long>(std::max(ms, 0)));
        return !m_pState->cancelled;
    }
    // Short sleeps between the turns keep the window live without a busy loop.
    do {
        m_pState->guard->Engage();
        PumpEvents(QEventLoop::AllEvents);
        // Both are checked again after the events, as a handler may have cancelled the wait or
        // destroyed the window. A cancelled wait returns without the sleep, and after the window
        // is gone the next Pause takes the branch above.
        if (m_pState->cancelled || !m_pState->window)
            break;
        QThread::msleep(5);
    } while (clock.elapsed() < ms);
    return !m_pState->cancelled;
}

bool HDRProgressWait::Cancelled() const { return m_pState->cancelled; }
