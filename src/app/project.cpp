#include "project.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

IProject* IProject::s_ppPtr[IProject::MaxParticipants] = {};
bool IProject::s_bSaving = false;
bool IProject::s_bLoading = false;
bool IProject::s_bSaveFailed = false;

namespace
{
// Participants come and go on the GUI thread and on the batch thread.
QMutex& registryMutex()
{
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

int IProject::Load(QSettings& settings, QString const& dataFolder)
{
    s_bLoading = true;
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
