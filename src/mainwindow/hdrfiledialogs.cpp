#include "hdrfiledialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace
{
SFileDialogHooks& hooks()
{
    static SFileDialogHooks s_hooks;
    return s_hooks;
}
} // namespace

void HDRFileDialogs::SetHooks(SFileDialogHooks h) { hooks() = std::move(h); }

QStringList HDRFileDialogs::GetOpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                             const QString& filter, QString* selectedFilter)
{
    if (hooks().openFileNames)
        return hooks().openFileNames(parent, caption, folder, filter, selectedFilter);
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter, selectedFilter);
}

QString HDRFileDialogs::GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                        const QString& filter, QString* selectedFilter)
{
    if (hooks().openFileName)
        return hooks().openFileName(parent, caption, folder, filter, selectedFilter);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter, selectedFilter);
}

QString HDRFileDialogs::GetSaveFileName(QWidget* parent, const QString& caption, const QString& path,
                                        const QString& filter, QString* selectedFilter)
{
    if (hooks().saveFileName)
        return hooks().saveFileName(parent, caption, path, filter, selectedFilter);
    return QFileDialog::getSaveFileName(parent, caption, path, filter, selectedFilter);
}

QString HDRFileDialogs::GetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder)
{
    if (hooks().existingDirectory)
        return hooks().existingDirectory(parent, caption, folder);
    return QFileDialog::getExistingDirectory(parent, caption, folder, QFileDialog::ShowDirsOnly);
}

bool HDRFileDialogs::ExecPrintDialog(QPrinter* printer)
{
    if (hooks().printDialog)
        return hooks().printDialog(printer);
    QPrintDialog dialog(printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}
