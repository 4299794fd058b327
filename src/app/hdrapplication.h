#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>

// The program's application object: catches failures that escape event
// handling, takes the window system's file-open events and blocks input
// while the engine works.
class HDRApplication : public QApplication
{
    Q_OBJECT
public:
    // The identifier is not used: every start runs as its own instance.
    HDRApplication(int& argc, char** argv, QString identifier);

    bool notify(QObject* receiver, QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Single-instance interface; no second instance is ever detected.
    bool isRunning() { return false; }
    bool sendMessage(QString const& message)
    {
        Q_UNUSED(message);
        return false;
    }

    // The last file-open event received before the main window existed.
    QString GetPendingFileOpenPath() const { return m_sPendingFileOpenPath; }
    // The one message that opens the given files: a blank-separated list when
    // there are several and all share one suffix, else the last file alone.
    static QString StartMessageFromFiles(QStringList const& files);
    // "Betriebssystem: <the system's name>", in the language of the translator installed now.
    QString GetOperatingSystemLine() const;
    // Set once a failure has been caught; the program then ends with FailureExitCode.
    bool FailureCaught() const { return m_bFailureCaught; }
    static constexpr int FailureExitCode = 1;
    // Starts the calculation engine on every core with the bundle's textures,
    // calculating on the CPU. Every road that loads pictures (the program, its
    // tests, its benchmarks) starts it this way, so none misses a job table.
    static void StartEngine();
    // Called first in main, before any large allocation: where the system
    // gives 2 MB pages only on request, starts this program once more with
    // the C library asked to request them for its large blocks. Returns when
    // nothing is to be done or the restart failed; the setting is taken out
    // of the environment again, so that programs started from here do not
    // inherit it.
    static void RestartWithLargePages(char** argv);

public slots:
    void checkForMessage() {}

signals:
    void messageAvailable(QString message);

private:
    void HandleFailure(bool memoryExhausted, const QString& errorLine);

    QString m_sPendingFileOpenPath;
    bool m_bFailureCaught = false;
};
