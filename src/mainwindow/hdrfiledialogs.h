// The system dialogs of the document commands (open, save, print). Every
// command asks for them through here, so that a test can answer in place of
// the modal native dialog.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

struct SFileDialogHooks {
    // (parent, caption, start folder or proposed path, filter list, selected filter in/out)
    std::function<QStringList(QWidget*, const QString&, const QString&, const QString&, QString*)> openFileNames;
    std::function<QString(QWidget*, const QString&, const QString&, const QString&, QString*)> openFileName;
    std::function<QString(QWidget*, const QString&, const QString&, const QString&, QString*)> saveFileName;
    // (parent, caption, start folder): the chosen folder, or empty.
    std::function<QString(QWidget*, const QString&, const QString&)> existingDirectory;
    // True when the print dialog was accepted for the printer.
    std::function<bool(QPrinter*)> printDialog;
};

namespace HDRFileDialogs
{
// Replaces the dialogs whose hook is set; an empty record restores the system's.
void SetHooks(SFileDialogHooks hooks);

QStringList GetOpenFileNames(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                             QString* selectedFilter);
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                        QString* selectedFilter);
// The name written for the name chosen in a save dialog with the type `selected`.
using FWrittenName = std::function<QString(const QString& chosen, const QString& selected)>;

// The files a command writes for the name its save dialog returns, with the
// type `selected`, where that is not the file of the name itself (a numbered
// series, say).
using FWrittenFiles = std::function<QStringList(const QString& name, const QString& selected)>;

// What a command's own writer refuses for the name its save dialog returns,
// beyond what CSafeFile::LookAhead finds for the files: the file or folder
// and why, as VX_FileFailureText gives them; empty when it refuses nothing.
using FWriteRefusal = std::function<QString(const QString& name)>;

// Qt's save dialog with default options. The name is the one written: a name
// chosen without one of the dialog's endings gets the chosen type's (or
// `written` makes it). Before it is returned, the files written for it (that
// name's file, or those `files` gives) are looked at as the writer will: when
// one of them cannot be written there (a folder, a FIFO, a link into a folder
// that is not there, a folder that takes no new file of the user's, a file
// the user may not replace there) or `refusal` refuses the name, the user is
// told and stays in the dialog; when some exist, the user is asked, with
// Qt's own question, whether to replace them; "No" goes back to the dialog.
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter,
                        QString* selectedFilter, FWrittenName written = {}, FWrittenFiles files = {},
                        FWriteRefusal refusal = {});
// `path` as it is when its file name ends in an ending one of the types of
// `filters` offers (in any case), else with the first ending of the type
// `selected` added, or, when that type has none, of the first type that has one.
QString WithFilterEnding(const QString& path, const QString& filters, const QString& selected);
// Folders only.
QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder);
bool ExecPrintDialog(QPrinter* printer);
} // namespace HDRFileDialogs
