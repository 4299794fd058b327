/*
 * Keeps a fixed table of the objects whose state belongs in a project and runs each save or load
 * over them in slot order. Construction claims the first free slot; destruction or LeaveProjects
 * empties it, both under one mutex. Save and Load clear the previous outcome before calling the
 * participants, which report into it, so its flag and texts describe the latest run until the next
 * one starts.
 */
#include "project.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

IProject* IProject::s_ppPtr[IProject::MaxParticipants] = {};
bool IProject::s_bSaving = false;
bool IProject::s_bLoading = false;
bool IProject::s_bSaveFailed = false;
QStringList IProject::s_loadRefusals;

namespace
{
// Participants come and go on the GUI thread and on the batch thread.
QMutex& registryMutex()
{
    // Built on first use, so a participant constructed during static initialisation still finds a
    // working mutex.
    static QMutex mutex;
    return mutex;
}
} // namespace

IProject::IProject()
{
    QMutexLocker lock(&registryMutex());
    for (IProject*& slot : s_ppPtr) {
        if (!slot) {
            slot = this;
            return;
        }
    }
    // Its state would silently be missing from every project file.
    qCritical().noquote() << QStringLiteral("IProject: all %1 slots are taken - this participant is not saved or "
                                            "loaded with projects")
                                 .arg(MaxParticipants);
}

IProject::~IProject() { LeaveProjects(); }

void IProject::LeaveProjects()
{
    QMutexLocker lock(&registryMutex());
    for (IProject*& slot : s_ppPtr) {
        if (slot == this)
            slot = nullptr;
    }
}

void IProject::Save(QSettings& settings, QString const& dataFolder)
{
    s_bSaving = true;
    s_bSaveFailed = false;
    for (IProject* participant : s_ppPtr) {
        if (participant)
            participant->SaveProject(settings, dataFolder);
    }
    s_bSaving = false;
}

void IProject::ReportLoadRefusal(const QString& text)
{
    // Several participants may be refused the same file with the same words; the text is listed
    // once.
    if (!s_loadRefusals.contains(text))
        s_loadRefusals << text;
}

QString IProject::LoadRefusals() { return s_loadRefusals.join(QLatin1Char('\n')); }

int IProject::Load(QSettings& settings, QString const& dataFolder)
{
    s_bLoading = true;
    s_loadRefusals.clear();
    int failed = 0;
    for (IProject* participant : s_ppPtr) {
        if (!participant)
            continue;
        try {
            participant->LoadProject(settings, dataFolder);
        } catch (...) {
            ++failed;
        }
    }
    s_bLoading = false;
    return failed;
}
