// Progress of long operations: the progress object that an operation keeps
// while it runs, and the delayed window that shows the progress and the log.
#pragma once

#include <QEventLoop>
#include <QMetaType>
#include <QMutex>
#include <QRect>
#include <QString>
#include <QThread>
#include <QVector>
#include <QWaitCondition>
#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

typedef float f32;

// One progress report.
struct SMessage {
    quint32 category = 0;
    QString text;           // log line; empty for a bare progress report
    quint32 level = 0;      // 0 information, 1 warning, 2 error
    float fraction = -1.0f; // completed part of the category; negative: no progress
};
Q_DECLARE_METATYPE(SMessage)

class HDRProgressWindow : public QWidget
{
    Q_OBJECT
public:
    HDRProgressWindow();

    void SetWindowTitle(QString const& title);
    void EnableContinueButton();
    QPushButton* EnableCancelButton(bool showLog);
    // Back to the hourglass once what could be cancelled is over.
    void DisableCancelButton();
    void MoveToScreenPosition();
    QLabel* CreateLabel(QString const& iconName);

    quint32 GetMaxLevel() const { return m_uiMaxLevel; }
    QTextEdit* Log() const { return m_pLog; }
    QProgressBar* ProgressBar() const { return m_pProgressBar; }
    QLabel* WaitLabel() const { return m_pWaitLabel; }
    QPushButton* ContinueButton() const { return m_pContinueButton; }
    QPushButton* CancelButton() const { return m_pCancelButton; }
    // Hides the window for good once its run has ended: a show the run asked
    // for just before its end may still be queued, and would otherwise put an
    // empty application-modal window in front of whatever comes next.
    void Retire();
    void setVisible(bool visible) override;

    // Where the first progress window of this run appeared, and where the user
    // last moved one to; width and height -1 while unset.
    static QRect ProgressInitialPosition;
    static QRect ProgressScreenPosition;

public slots:
    void receiveMessage(SMessage sMessage, f32 fOverallProgress);
    void updateWindowTitle(QString WindowTitle);

protected:
    void paintEvent(QPaintEvent*) override {}
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent*) override {}

private:
    QTextEdit* m_pLog;
    QProgressBar* m_pProgressBar;
    QLabel* m_pWaitLabel;
    QPushButton* m_pContinueButton;
    QPushButton* m_pCancelButton;
    quint32 m_uiMaxLevel = 0;
    bool m_bRetired = false;
    QString m_BaseTitle;
};

class HDRProgressThread : public QThread
{
    Q_OBJECT
public:
    struct SCategory {
        quint32 id;
        float fraction;
    };

    HDRProgressThread(unsigned int categories, unsigned int delayMs);
    HDRProgressThread(unsigned int categories, QString const& title, unsigned int delayMs);
    ~HDRProgressThread() override;

    void Init(unsigned int categories, QString const& title, unsigned int delayMs);

    static void OpenCategory(unsigned int id, bool lock);
    static void AddMessage(unsigned int category, QString const& text, unsigned int level, float fraction);
    static void AddMessage(unsigned int category, QString const& text, unsigned int level);
    static void AddMessage(unsigned int category, float fraction);
    static void AddMessage(SMessage const& message);
    static void SetTitle(QString const& text);
    static void ForcedQuit();
    static float GetCategoryWeight(unsigned int id);

    // True when the options switch progress display off ("ProgressBar Nie").
    static bool IsProgressDisplayOff();
    // How many progress reports of the GUI thread are turning the event loop
    // right now; what runs while this is above zero runs inside an operation.
    static int EventPumpDepth();
    // The one way for code running inside an operation to turn the GUI
    // thread's event loop: counted in EventPumpDepth, so the busy guard sees
    // what is delivered meanwhile. Without user input by default; only an
    // operation that takes its own input while it runs (a sweep's or a
    // gallery's Escape) passes AllEvents.
    static void ProcessEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeUserInputEvents);

    SCategory* GetCategory(unsigned int id);
    void AddCategory(unsigned int id);
    void Quit();

    HDRProgressWindow* GetWindow() const { return m_pWindow; }
    unsigned int GetDelay() const { return m_uiDelay; }
    // The delay runs on the widgets' clock; a test that moves its own clock
    // on calls this so that the waiting thread reads the clock again.
    void ClockAdvanced();
    // Overall fraction of the opened and expected categories.
    float OverallFraction() const;

    static HDRProgressThread* s_pInstance;

signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage, f32);
    void updateWindowTitle(QString Title);

public slots:
    void continueClicked();

protected:
    void run() override;

private:
    void Finish(bool force);

    QVector<SCategory> m_Categories;
    unsigned int m_uiExpectedCategories = 0;
    bool m_bLock = false;
    QMutex m_Mutex;
    bool m_bFinished = false;
    bool m_bWaitForContinue = false;
    // Highest level reported to this operation (guarded by the instance lock).
    quint32 m_uiMaxLevel = 0;
    unsigned int m_uiDelay = 0;
    double m_dShowAtMs = 0.0; // on the widgets' clock
    QWaitCondition m_WaitCondition;
    HDRProgressWindow* m_pWindow = nullptr;
};

// A wait inside an operation that the user may end: while it lasts, the
// running progress window shows its log and its Cancel button, and Pause()
// turns the event loop with the user's input for that window only (Cancel,
// Escape), so that nothing else starts inside the operation. Without a
// progress window (progress display switched off) the windows still repaint
// but the wait cannot be ended from there. The program's close ends it too
// (EndRunning). Made and used on the GUI thread.
class HDRProgressWait
{
public:
    HDRProgressWait();
    ~HDRProgressWait();
    HDRProgressWait(const HDRProgressWait&) = delete;
    HDRProgressWait& operator=(const HDRProgressWait&) = delete;

    // Turns the event loop for about `ms`; false once the user cancelled.
    bool Pause(int ms);
    bool Cancelled() const;

    // Ends the waits that run now as their Cancel button does; false when none runs.
    static bool EndRunning();
    // The program's close ends a wait too: while one shows its window,
    // `window` (the main window) still closes on the window manager's close
    // request, which the modal progress window holds back, and the shortcut
    // of `quit` works in the progress window. Their close must end the wait
    // first (EndRunning).
    static void CloseEndsWaits(QWidget* window, QAction* quit);

private:
    struct SState;
    // The waits that run now, the innermost last.
    static QVector<SState*>& Running();
    std::unique_ptr<SState> m_pState;
};
