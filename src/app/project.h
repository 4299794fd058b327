// Parts of the program that keep state in a project file register themselves
// here for their lifetime, so the project writer and reader need not know them.
#pragma once

#include <QString>
#include <QStringList>

class QSettings;

class IProject
{
public:
    IProject();
    IProject(const IProject&) = delete;
    IProject& operator=(const IProject&) = delete;
    virtual ~IProject();
    // Takes the participant out of the registry: its state belongs in no
    // project file (a batch window's sequences), and it keeps no slot from those that do.
    void LeaveProjects();

    virtual void SaveProject(QSettings& settings, QString const& dataFolder) const = 0;
    virtual void LoadProject(QSettings& settings, QString const& dataFolder) = 0;

    static void Save(QSettings& settings, QString const& dataFolder);
    // Every participant reads its part; one that fails (throws) keeps none of
    // the others from reading theirs. Returns how many failed.
    static int Load(QSettings& settings, QString const& dataFolder);
    // A participant whose files could not be written says so; Save() starts
    // each save without failures, so the writer can tell whether to keep it.
    static void ReportSaveFailure() { s_bSaveFailed = true; }
    static bool SaveFailed() { return s_bSaveFailed; }
    // A participant whose file the drive refused to hand over (a look or read
    // refused twice) says so, naming the file and the reason: the open fails,
    // since what it would open without is not known to be missing. Load()
    // starts each open without one; the participants' refusals, one a line.
    static void ReportLoadRefusal(const QString& text);
    static QString LoadRefusals();

    // The category of the progress window the save's messages go to, the participants' among them.
    static constexpr unsigned int SaveMessages = 9;

    static constexpr int MaxParticipants = 8;
    static IProject* s_ppPtr[MaxParticipants];
    static bool s_bSaving;
    static bool s_bLoading;
    static bool s_bSaveFailed;

private:
    static QStringList s_loadRefusals;
};
