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
// A name typed without an ending gets the ending of the filter chosen in the
// dialog, so that the type chosen is the type written.
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter,
                        QString* selectedFilter);
// `path` as it is when its file name has an ending, else with the first ending of `filter` added.
QString WithFilterEnding(const QString& path, const QString& filter);
// Folders only.
QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder);
bool ExecPrintDialog(QPrinter* printer);
} // namespace HDRFileDialogs
