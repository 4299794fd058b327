// Starting other applications with files to open, and the send-to slots they
// are chosen from. On this system a slot's stored identifier is the path of an
// executable; it is started with the files as an argument list, never through
// a shell, so a file name reaches the program exactly as it is.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace HDRExternalPrograms
{
// What actually starts a program; tests replace it.
class ILauncher
{
public:
    virtual ~ILauncher() = default;
    // True when the program was started.
    virtual bool StartDetached(const QString& program, const QStringList& arguments) = 0;
};
// The launcher in use (the process launcher unless a test set another).
ILauncher& Launcher();
// Null restores the process launcher.
void SetLauncher(ILauncher* launcher);

using Recorder = std::function<void(const QString& application, const QStringList& arguments)>;
// Replaces every start by the recorder (which counts as started); an empty one restores the launcher.
void SetRecorder(Recorder recorder);
// Starts `application` with `arguments`; false when it could not be started.
bool Start(const QString& application, const QStringList& arguments);

// The twelve send-to slots and the send options as a send reads them.
struct SSendToSettings {
    QString astrName[12];
    QString astrEditor[12];
    int iIndex = 1;
    // 0 ".tif" 8-bit, 1 ".jpg", 2 ".tiff" 16-bit.
    int iSaveFormat = 2;
    bool bUseOriginalPath = true;
    QString strExportPrefix;
    QString strExportSuffix;
};
// The defaults of a fresh installation (those of the options record).
SSendToSettings DefaultSendToSettings();
// What the options window holds now, its unapplied edits included: the
// window's record is the one store, so an applied change reaches the next
// send without a restart. The defaults while no options window exists.
SSendToSettings SendToSettings();
// Makes a slot the current one; indexes outside 0..11 are ignored.
void SetExternalCheckboxByIndex(int index);
// The identifier of the current slot.
QString GetExternal();
// The file suffix of a send format index.
QString SendFormatSuffix(int saveFormat);
// The editor of the options' selected external slot.
QString SelectedEditor();
} // namespace HDRExternalPrograms
