// Linked into a second build of the program for tests: drives the real
// start-up from outside through commands in the environment variable
// ZO_DRIVE, separated by ';'. A command's <when> is a number of ms after the
// event loop runs, "shown" (once the main window is shown), "settled" (once
// the start's settling of unfinished saves has ended) or "stdin:<word>" (once
// the line <word> arrives on standard input: a step the test releases).
//   answer=<button text>      click that button of every message box (else the first one)
//   continue                  click "Continue" of a progress window that waits for it, after reporting its log
//   close                     close the main window once it is shown, the other timed commands have
//                             run and the program has been idle (no box, no run) for a moment; a
//                             program still busy long after it was shown ends with CLOSE_FORCED
//   throw=<badalloc|other>@<when>  throw from an event handler
//   saveable                  a project participant; the window can save when it throws
//   busy                      the throw comes while the engine blocks input
//   worker                    the throw comes from an object of a worker thread
//   filter=<when>             report which events pass the application while the engine blocks
//   fileopen=<path>@<when>    the window system asks to open a file
//   teardown                  report what is still alive when the main window is destroyed
//   shot=<file.png>@<when>    save a picture of the whole screen
//   preview=<folder>@<when>   once a picture is shown, save what the screen shows of the preview
//                             (screen.png), the preview's picture (shown.png) and the merged one (merged.png)
//   save=<when>               change the project and save it (reports SAVED:1 or SAVED:0)
//   closewait                 once a progress window waits with its Cancel button (a save or an open
//                             waiting for another's lock), the window manager asks to close the main
//                             window, as its close button does (X11 WM_DELETE_WINDOW; reports CLOSE_ASKED)
//   quit=<when>               end the event loop
//   urls                      report web pages the program opens instead of opening them
//   hang=<text>               the drive of every registered save whose project path holds <text>
//                             does not answer: its settling waits for ever (reported once)
//   slowsettle=<text>@<ms>    the settling of every registered save whose project path holds <text>
//                             holds the project's lock <ms> long before it begins (reported)
//   freeimage                 make the image library report a failure
//   example=<n>@<when>        trigger example action n (1..3); once a picture is shown report the
//                             project, the series and the mean of the result, then ask to save
//                             and to send it (both refused for examples, each with its box); then quit
// Everything it observes goes to standard error, one line per finding.
#include "FreeImage.h"
#include "VX_settings.h"
#include "exposureseries.h"
#include "globalstate.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"
#include "hdrprojectswitch.h"
#include "openclmanager.h"
#include "project.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSocketNotifier>
#include <QSplashScreen>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <unistd.h>

#include <xcb/xcb.h>

namespace
{
QElapsedTimer g_clock;

void report(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

// The window is made saveable without a picture; the program itself saves
// only with a series, and opens no project without one. So the save takes
// the series part of the bundle's first example along, keys and side files.
void saveExampleSeries(QSettings& s, QString const& dataFolder)
{
    const QString examples = QCoreApplication::applicationDirPath() + QStringLiteral("/../examples/brova/");
    const QSettings example(examples + QStringLiteral("1.zarnProject"), QSettings::IniFormat);
    static const QRegularExpression seriesKey(QStringLiteral("^Exposure(Series|\\d{4})/"));
    for (const QString& key : example.allKeys())
        if (seriesKey.match(key).hasMatch())
            s.setValue(key, example.value(key));
    const QDir data(examples + QStringLiteral("1.zarndata"));
    for (const QString& name : data.entryList({QStringLiteral("CMap*.dat"), QStringLiteral("MWMap*.dat")}, QDir::Files))
        QFile::copy(data.filePath(name), dataFolder + QLatin1Char('/') + name);
}

struct DriverParticipant : IProject {
    void SaveProject(QSettings& s, QString const& dataFolder) const override
    {
        s.setValue(QStringLiteral("Driver/saved"), 1);
        if (!g_pHDRMainWindow || !g_pHDRMainWindow->ExposureSeries())
            saveExampleSeries(s, dataFolder);
    }
    void LoadProject(QSettings& s, QString const&) override
    {
        report(QStringLiteral("LOADED:") + s.value(QStringLiteral("Driver/saved")).toString());
    }
};

struct IdleReceiver : IGlobalStateReceiver {
    bool eventFilter(QObject*, QEvent*) override { return true; }
};

void watchTeardown()
{
    static IdleReceiver receiver;
    CGlobalState::Activate(&receiver);
    OpenCLManager::getInstance();
    QObject::connect(g_pHDRMainWindow, &QObject::destroyed, [] {
        // The options (with the translator), the kernel manager and the global state go before the window.
        const bool translated =
            QCoreApplication::translate("HDRApplication", "Betriebssystem") != QLatin1String("Betriebssystem");
        report(QStringLiteral("TEARDOWN translated=%1 opencl=%2 globalstate=%3")
                   .arg(translated)
                   .arg(OpenCLManager::getInstancePtr() != nullptr)
                   .arg(CGlobalState::s_pInstance != nullptr));
    });
}

// Stands in for the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl& url) { report(QStringLiteral("OPENED:") + url.toString()); }
};

class Thrower : public QObject
{
public:
    explicit Thrower(bool memory) : m_memory(memory) { setObjectName(QStringLiteral("thrower")); }
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User && e->type() != QEvent::Resize)
            return QObject::event(e);
        if (m_memory)
            throw std::bad_alloc();
        throw std::runtime_error("driven failure");
    }

private:
    bool m_memory;
};

// Records the types of the events that reach it.
class Recorder : public QWidget
{
public:
    QStringList seen;
    bool event(QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            seen << QStringLiteral("press");
            break;
        case QEvent::Paint:
            seen << QStringLiteral("paint");
            break;
        case QEvent::KeyPress:
            seen << QStringLiteral("key") + QString::number(static_cast<QKeyEvent*>(e)->key(), 16);
            break;
        case QEvent::Wheel:
            seen << QStringLiteral("wheel");
            break;
        case QEvent::Resize:
            seen << QStringLiteral("resize");
            break;
        default:
            break;
        }
        return QWidget::event(e);
    }
};

void probeFilter()
{
    struct Modes {
        const char* name;
        int block, anim, preview;
    };
    const Modes table[] = {
        {"none", 0, 0, 0}, {"anim", 0, 1, 0}, {"anim2", 0, 2, 0}, {"preview", 0, 0, 1}, {"block", 1, 0, 0}};
    for (const Modes& m : table) {
        Recorder w;
        VX_UI_SetBlockUserMode(m.block);
        VX_UI_SetAnimMode(m.anim);
        VX_UI_SetShowPreviewGenerationMode(m.preview);
        VX_UI_SetKeyPressedMode(0);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
        QPaintEvent paint(QRect(0, 0, 1, 1));
        QApplication::sendEvent(&w, &paint);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&w, &escape);
        QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QApplication::sendEvent(&w, &a);
        QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&w, &wheel);
        QResizeEvent resize(QSize(5, 5), QSize(1, 1));
        QApplication::sendEvent(&w, &resize);
        report(QStringLiteral("FILTER %1: %2 keymode=%3")
                   .arg(QLatin1String(m.name), w.seen.join(QLatin1Char(',')))
                   .arg(VX_UI_GetKeyPressedMode()));
    }
    VX_UI_SetBlockUserMode(0);
    VX_UI_SetAnimMode(0);
    VX_UI_SetShowPreviewGenerationMode(0);
    VX_UI_SetKeyPressedMode(0);
}

// Whether two pictures of one size look alike once made small: a screen
// grab against the widget's own painting, which may differ in a few pixels.
bool sameAtAGlance(const QImage& a, const QImage& b)
{
    if (a.isNull() || a.size() != b.size())
        return false;
    const QSize small(32, 16);
    const QImage x = a.scaled(small).convertToFormat(QImage::Format_RGB32);
    const QImage y = b.scaled(small).convertToFormat(QImage::Format_RGB32);
    double difference = 0;
    for (int row = 0; row < small.height(); ++row)
        for (int column = 0; column < small.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            difference += std::abs(qGray(p) - qGray(q));
        }
    return difference / double(small.width() * small.height()) < 8;
}

// Saves the part of the screen where the preview shows its picture, the
// picture the preview holds and the series' merged picture, once the window shows one and no
// calculation runs; reports the visible part as fractions of the picture.
void grabPreviewWhenShown(const QString& folder, int triesLeft)
{
    HDRMainWindow* w = g_pHDRMainWindow;
    HDRImagePreview* preview = w ? w->ImagePreview() : nullptr;
    const bool ready = preview && w->isVisible() && !preview->GetPixmap().isNull() && !HDRProgressThread::s_pInstance &&
                       !QApplication::activeModalWidget();
    if (!ready) {
        if (triesLeft > 0)
            QTimer::singleShot(100, qApp, [folder, triesLeft] { grabPreviewWhenShown(folder, triesLeft - 1); });
        else
            report(QStringLiteral("PREVIEW none"));
        return;
    }
    QLabel* label = w->ImagePreview()->PreviewLabel();
    QWidget* viewport = w->ImagePreview()->ScrollArea()->viewport();
    const QRect labelRect(label->mapToGlobal(QPoint(0, 0)), label->size());
    const QRect visible = labelRect & QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    QScreen* screen = QGuiApplication::primaryScreen();
    if (visible.isEmpty() || !screen) {
        report(QStringLiteral("PREVIEW hidden"));
        return;
    }
    const QPoint origin = screen->geometry().topLeft();
    const QPixmap shown =
        screen->grabWindow(0, visible.x() - origin.x(), visible.y() - origin.y(), visible.width(), visible.height());
    // The display server shows the paint some time after the program made
    // it: the screen is grabbed again until it shows what the label paints
    // (within 10 s; then what it shows is reported all the same).
    if (triesLeft > 0 &&
        !sameAtAGlance(shown.toImage(), label->grab(visible.translated(-labelRect.topLeft())).toImage())) {
        QTimer::singleShot(100, qApp,
                           [folder, triesLeft] { grabPreviewWhenShown(folder, std::min(triesLeft - 1, 100)); });
        return;
    }
    // The merged picture of the series (at preview size in preview mode), 16 bits a channel, as 8 bits.
    const CExposureSeries* series = w->ExposureSeries();
    const bool full = series && series->m_pBuffer;
    const unsigned short* buffer = series ? (full ? series->m_pBuffer : series->m_pBufferPrev) : nullptr;
    const int width = buffer ? (full ? series->m_iWidth : series->m_iWidthPrev) : 0;
    const int height = buffer ? (full ? series->m_iHeight : series->m_iHeightPrev) : 0;
    QImage merged(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 3; ++x)
            merged.scanLine(y)[x] = uchar(buffer[size_t(y) * size_t(width) * 3 + size_t(x)] >> 8);
    const bool saved = shown.save(folder + QStringLiteral("/screen.png")) &&
                       w->ImagePreview()->GetPixmap().save(folder + QStringLiteral("/shown.png")) && !merged.isNull() &&
                       merged.save(folder + QStringLiteral("/merged.png"));
    const QRect part = visible.translated(-labelRect.topLeft());
    report(QStringLiteral("PREVIEW saved=%1 exposures=%2 visible=%3,%4,%5,%6")
               .arg(saved)
               .arg(w->ExposureSeries() ? w->ExposureSeries()->m_vecExposures.size() : 0)
               .arg(double(part.left()) / labelRect.width())
               .arg(double(part.top()) / labelRect.height())
               .arg(double(part.right() + 1) / labelRect.width())
               .arg(double(part.bottom() + 1) / labelRect.height()));
}

// Reports an opened example once its picture is shown and no calculation
// runs, then tries the two things an example refuses: saving over it and
// sending it out (the box answers are reported by the message-box poll).
void reportExampleWhenShown(int number, int triesLeft)
{
    HDRMainWindow* w = g_pHDRMainWindow;
    HDRImagePreview* preview = w ? w->ImagePreview() : nullptr;
    const bool busy = (w && w->IsBusy()) || HDRProgressThread::s_pInstance || QApplication::activeModalWidget();
    const bool ready = preview && !preview->GetPixmap().isNull() && w->ExposureSeries() && !busy;
    if (!ready) {
        // A missing project ends in its box and an empty window: no picture will come.
        if (triesLeft > 0 && (busy || !w || !w->GetProjectPath().isEmpty() || w->ExposureSeries()))
            QTimer::singleShot(100, qApp, [number, triesLeft] { reportExampleWhenShown(number, triesLeft - 1); });
        else {
            report(QStringLiteral("EXAMPLE %1 none").arg(number));
            QCoreApplication::quit();
        }
        return;
    }
    int width = 0, height = 0;
    const unsigned short* result = w->GetActualResultBuffer(&width, &height);
    double sum = 0;
    const size_t values = result ? size_t(width) * size_t(height) * 3 : 0;
    for (size_t i = 0; i < values; ++i)
        sum += result[i];
    report(QStringLiteral("EXAMPLE %1 project=%2 example=%3 exposures=%4 size=%5x%6 mean=%7")
               .arg(number)
               .arg(w->GetProjectPath())
               .arg(w->ExampleProject())
               .arg(w->ExposureSeries()->m_vecExposures.size())
               .arg(width)
               .arg(height)
               .arg(values ? sum / double(values) / 65535.0 : 0.0));
    w->saveProject();
    // Apart, so the box poll sees the first box gone before the second comes.
    QTimer::singleShot(300, qApp, [number] {
        if (g_pHDRMainWindow)
            g_pHDRMainWindow->sendResultImageTo();
        report(QStringLiteral("EXAMPLE %1 done").arg(number));
        QCoreApplication::quit();
    });
}

// What a window manager sends when the user clicks a window's close button.
void askToCloseMainWindow()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !g_pHDRMainWindow) {
        report(QStringLiteral("CLOSE_ASKED none"));
        return;
    }
    const auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(g_pHDRMainWindow->winId());
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
    report(QStringLiteral("CLOSE_ASKED"));
}

// Asks once, when a progress window shows a wait that can be cancelled.
void askToCloseDuringAWait()
{
    HDRProgressWindow* progress =
        HDRProgressThread::s_pInstance ? HDRProgressThread::s_pInstance->GetWindow() : nullptr;
    if (progress && progress->isVisible() && progress->CancelButton()->isVisible() &&
        progress->CancelButton()->isEnabled()) {
        askToCloseMainWindow();
        return;
    }
    QTimer::singleShot(20, qApp, askToCloseDuringAWait);
}

// Timed commands not yet run: the close waits for them.
int g_pendingCommands = 0;

// How long after the window was shown a close may wait for the program to become idle, and the
// exit code when it had to give up: a safety net, reported, never a step of a test.
constexpr qint64 kCloseNetMs = 90000;
constexpr int kCloseForcedExit = 70;

// Closes the main window once the program has been idle for 300 ms in a row
// (a load ends in steps, with short idle moments between them).
void closeMainWindowWhenIdle(qint64 shownAt, int idlePolls)
{
    HDRMainWindow* w = g_pHDRMainWindow;
    const bool shown = w && w->isVisible();
    if (shown && shownAt < 0)
        shownAt = g_clock.elapsed();
    const bool idle = shown && !w->IsBusy() && !HDRProgressThread::s_pInstance && !QApplication::activeModalWidget() &&
                      g_pendingCommands == 0;
    idlePolls = idle ? idlePolls + 1 : 0;
    if (idlePolls >= 15) {
        w->close();
        return;
    }
    if (shownAt >= 0 && g_clock.elapsed() - shownAt >= kCloseNetMs) {
        report(QStringLiteral("CLOSE_FORCED busy=%1 progress=%2 modal=%3 pending=%4")
                   .arg(w && w->IsBusy())
                   .arg(HDRProgressThread::s_pInstance != nullptr)
                   .arg(QApplication::activeModalWidget() != nullptr)
                   .arg(g_pendingCommands));
        QCoreApplication::exit(kCloseForcedExit);
        return;
    }
    QTimer::singleShot(20, qApp, [shownAt, idlePolls] { closeMainWindowWhenIdle(shownAt, idlePolls); });
}

// Start-up lets events through before the event loop runs; the commands wait for the loop.
template <typename F> void whenRunning(int ms, F fn)
{
    QTimer::singleShot(ms, qApp, [fn] {
        if (QThread::currentThread()->loopLevel() == 0)
            whenRunning(20, fn);
        else
            fn();
    });
}

// Runs fn once condition holds, asking every 20 ms.
template <typename C, typename F> void once(C condition, F fn)
{
    if (condition())
        fn();
    else
        QTimer::singleShot(20, qApp, [condition, fn] { once(condition, fn); });
}

// Commands released by a line on standard input, in the order they were given.
QList<std::pair<QString, std::function<void()>>> g_released;

void readStandardInput(QSocketNotifier* notifier)
{
    static QByteArray buffer;
    char chunk[256];
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (n <= 0) {
        notifier->setEnabled(false);
        return;
    }
    buffer.append(chunk, qsizetype(n));
    for (qsizetype end = buffer.indexOf('\n'); end >= 0; end = buffer.indexOf('\n')) {
        const QString line = QString::fromUtf8(buffer.left(end)).trimmed();
        buffer.remove(0, end + 1);
        for (auto it = g_released.begin(); it != g_released.end();) {
            if (it->first == line) {
                whenRunning(0, it->second);
                it = g_released.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void releaseOnStandardInput(const QString& line, std::function<void()> fn)
{
    static QSocketNotifier* notifier = nullptr;
    if (!notifier) {
        notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
        QObject::connect(notifier, &QSocketNotifier::activated, [] { readStandardInput(notifier); });
    }
    g_released.append({line, std::move(fn)});
}

// Runs fn at the command's <when>.
template <typename F> void whenStep(const QString& when, F fn)
{
    bool isNumber = false;
    const int ms = when.toInt(&isNumber);
    if (isNumber)
        whenRunning(ms, fn);
    else if (when == QLatin1String("shown"))
        whenRunning(0, [fn] { once([] { return g_pHDRMainWindow && g_pHDRMainWindow->isVisible(); }, fn); });
    else if (when == QLatin1String("settled"))
        whenRunning(0, [fn] { once([] { return CProjectSwitch::WaitForBackground(0); }, fn); });
    else if (when.startsWith(QLatin1String("stdin:")))
        releaseOnStandardInput(when.mid(6), fn);
    else
        report(QStringLiteral("DRIVE unknown step ") + when);
}

// A timed command the close waits for.
template <typename F> void pendingWhenStep(const QString& when, F fn)
{
    ++g_pendingCommands;
    whenStep(when, [fn] {
        --g_pendingCommands;
        fn();
    });
}

// Reports the splash screen's end and whether the main window was up before it.
class SplashWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Close)
            report(QStringLiteral("SPLASH_CLOSED window=%1").arg(g_pHDRMainWindow && g_pHDRMainWindow->isVisible()));
        return false;
    }
};

QString stepOf(const QString& v) { return v.section(QLatin1Char('@'), -1); }

void setUp()
{
    const QStringList commands =
        QString::fromLocal8Bit(qgetenv("ZO_DRIVE")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QString answer;
    bool saveable = false;
    bool busy = false;
    bool worker = false;
    bool proceed = false;
    for (const QString& c : commands) {
        const QString key = c.section(QLatin1Char('='), 0, 0);
        if (key == QLatin1String("answer"))
            answer = c.section(QLatin1Char('='), 1);
        proceed = proceed || key == QLatin1String("continue");
        saveable = saveable || key == QLatin1String("saveable");
        busy = busy || key == QLatin1String("busy");
        worker = worker || key == QLatin1String("worker");
    }
    if (saveable) {
        static DriverParticipant participant;
    }

    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* splash = qobject_cast<QSplashScreen*>(w))
            splash->installEventFilter(new SplashWatcher(splash));
    }

    // Message boxes, the window's first appearance.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [answer, proceed] {
        // A progress window that waits for "Continue" (it holds an error) is answered too, once.
        static QPointer<QAbstractButton> continued;
        HDRProgressWindow* progress =
            HDRProgressThread::s_pInstance ? HDRProgressThread::s_pInstance->GetWindow() : nullptr;
        QAbstractButton* button = progress ? progress->ContinueButton() : nullptr;
        if (proceed && button && button != continued && button->isVisible() && button->isEnabled()) {
            continued = button;
            report(QStringLiteral("PROGRESS<<") + (progress->Log() ? progress->Log()->toPlainText() : QString()) +
                   QStringLiteral(">>PROGRESS"));
            QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
        }
        static QWidget* lastBox = nullptr;
        static bool shown = false;
        // A box that is gone may be followed by another at the same address.
        if (!QApplication::activeModalWidget())
            lastBox = nullptr;
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box != lastBox) {
            const QList<QAbstractButton*> buttons = box->buttons();
            if (!buttons.isEmpty()) {
                lastBox = box;
                report(QStringLiteral("BOX<<") + box->text() + QStringLiteral(">>BOX"));
                // What the window system is told to show in the box's title bar.
                report(QStringLiteral("BOXTITLE<<") + (box->windowHandle() ? box->windowHandle()->title() : QString()) +
                       QStringLiteral(">>BOXTITLE"));
                QAbstractButton* pick = buttons.first();
                for (QAbstractButton* b : buttons) {
                    if (b->text() == answer)
                        pick = b;
                }
                QMetaObject::invokeMethod(pick, &QAbstractButton::click, Qt::QueuedConnection);
            }
        }
        if (!shown && g_pHDRMainWindow && g_pHDRMainWindow->isVisible()) {
            shown = true;
            report(QStringLiteral("SHOWN_AT:%1").arg(g_clock.elapsed()));
        }
    });
    poll->start(20);

    for (const QString& c : commands) {
        const QString key = c.section(QLatin1Char('='), 0, 0);
        const QString value = c.section(QLatin1Char('='), 1);
        if (key == QLatin1String("close")) {
            // Closing a window not yet shown would not end the program.
            whenRunning(0, [] { closeMainWindowWhenIdle(-1, 0); });
        } else if (key == QLatin1String("throw")) {
            const bool memory = value.startsWith(QLatin1String("badalloc"));
            whenStep(stepOf(value), [memory, saveable, busy, worker] {
                if (saveable && g_pHDRMainWindow)
                    g_pHDRMainWindow->GetSaveProjectAsAction()->setEnabled(true);
                auto* thrower = new Thrower(memory);
                if (worker) {
                    auto* thread = new QThread(qApp);
                    thrower->moveToThread(thread);
                    QObject::connect(thread, &QThread::finished, thrower, &QObject::deleteLater);
                    QObject::connect(qApp, &QCoreApplication::aboutToQuit, thread, [thread] {
                        thread->quit();
                        thread->wait();
                    });
                    thread->start();
                    QCoreApplication::postEvent(thrower, new QEvent(QEvent::User));
                    return;
                }
                thrower->setParent(qApp);
                if (!busy) {
                    QCoreApplication::postEvent(thrower, new QEvent(QEvent::User));
                    return;
                }
                // While the engine blocks input only window-system events get through.
                VX_UI_SetAnimMode(1);
                QResizeEvent resize(QSize(1, 1), QSize(1, 1));
                QCoreApplication::sendEvent(thrower, &resize);
            });
        } else if (key == QLatin1String("fileopen")) {
            const QString path = value.section(QLatin1Char('@'), 0, -2);
            pendingWhenStep(stepOf(value), [path] { QCoreApplication::postEvent(qApp, new QFileOpenEvent(path)); });
        } else if (key == QLatin1String("save")) {
            // As a user's change and Ctrl+S.
            whenStep(value, [] {
                g_pHDRMainWindow->SaveProjectAct()->setEnabled(true);
                g_pHDRMainWindow->SaveProjectAct()->trigger();
                report(QStringLiteral("SAVED:%1").arg(g_pHDRMainWindow->LastProjectSaveSucceeded()));
            });
        } else if (key == QLatin1String("shot")) {
            const QString file = value.section(QLatin1Char('@'), 0, -2);
            whenStep(stepOf(value), [file] {
                if (QScreen* screen = QGuiApplication::primaryScreen())
                    report(QStringLiteral("SHOT:%1").arg(screen->grabWindow(0).save(file)));
            });
        } else if (key == QLatin1String("preview")) {
            const QString folder = value.section(QLatin1Char('@'), 0, -2);
            whenStep(stepOf(value), [folder] { grabPreviewWhenShown(folder, 600); });
        } else if (key == QLatin1String("example")) {
            const int number = value.section(QLatin1Char('@'), 0, -2).toInt();
            whenStep(stepOf(value), [number] {
                QAction* const actions[] = {g_pHDRMainWindow->Example1Act(), g_pHDRMainWindow->Example2Act(),
                                            g_pHDRMainWindow->Example3Act()};
                if (number < 1 || number > 3 || !actions[number - 1]) {
                    report(QStringLiteral("EXAMPLE %1 no action").arg(number));
                    return;
                }
                // Queued, as a click would run it: the report starts while the project opens.
                QMetaObject::invokeMethod(actions[number - 1], &QAction::trigger, Qt::QueuedConnection);
                QTimer::singleShot(50, qApp, [number] { reportExampleWhenShown(number, 600); });
            });
        } else if (key == QLatin1String("freeimage")) {
            pendingWhenStep(QStringLiteral("0"), [] { FreeImage_Load(FIF_PNG, "/nonexistent/zo-missing.png", 0); });
        } else if (key == QLatin1String("closewait")) {
            whenRunning(0, askToCloseDuringAWait);
        } else if (key == QLatin1String("quit")) {
            whenStep(value, [] { QCoreApplication::quit(); });
        } else if (key == QLatin1String("teardown")) {
            pendingWhenStep(QStringLiteral("100"), watchTeardown);
        } else if (key == QLatin1String("filter")) {
            pendingWhenStep(value, probeFilter);
        }
    }
}

// The text of "hang=" and the settling hook that stands for a drive that does not answer.
QString g_hangOn;
void hangingDrive(const QString& project)
{
    if (g_hangOn.isEmpty() || !project.contains(g_hangOn))
        return;
    report(QStringLiteral("SETTLE_HELD ") + project);
    for (;;)
        QThread::sleep(1);
}

// The text and time of "slowsettle=": a settling that takes its time, holding the project's lock.
QString g_slowOn;
int g_slowMs = 0;
void slowSettling(const QString& project)
{
    if (!g_hangOn.isEmpty())
        hangingDrive(project);
    if (g_slowOn.isEmpty() || !project.contains(g_slowOn))
        return;
    CProjectSwitch pieces(project);
    if (!pieces.Lock(0))
        return;
    report(QStringLiteral("SETTLE_SLOW ") + project);
    QThread::msleep(static_cast<unsigned long>(g_slowMs));
}

void install()
{
    g_clock.start();
    for (const QString& c : QString::fromLocal8Bit(qgetenv("ZO_DRIVE")).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (c.startsWith(QLatin1String("hang="))) {
            g_hangOn = c.mid(5);
        } else if (c.startsWith(QLatin1String("slowsettle="))) {
            g_slowOn = c.mid(11).section(QLatin1Char('@'), 0, 0);
            g_slowMs = c.section(QLatin1Char('@'), -1).toInt();
        }
    if (!g_hangOn.isEmpty() || !g_slowOn.isEmpty())
        CProjectSwitch::SetSettleHook(slowSettling);
    if (qgetenv("ZO_DRIVE").contains("urls")) {
        // The page opens before the first event processing.
        auto* catcher = new UrlCatcher;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), catcher, "open");
    }
    // Runs inside the application object's construction; the rest waits for the first event processing.
    QTimer::singleShot(0, setUp);
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)

#include "startupdriver.moc"
