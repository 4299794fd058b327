#include "hdrfiledialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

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
    QString chosen;
    QString selected = selectedFilter ? *selectedFilter : QString();
    if (hooks().saveFileName)
        chosen = hooks().saveFileName(parent, caption, path, filter, &selected);
    else
        chosen = QFileDialog::getSaveFileName(parent, caption, path, filter, &selected);
    if (selectedFilter)
        *selectedFilter = selected;
    if (chosen.isEmpty())
        return chosen;
    return WithFilterEnding(chosen, selected.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0) : selected);
}

QString HDRFileDialogs::WithFilterEnding(const QString& path, const QString& filter)
{
    // An ending is letters and digits after the last point, with one letter at
    // least: "Ausgewogen 1.5" or "Dr. No" have none.
    static const QRegularExpression ending(QStringLiteral("\\.[A-Za-z0-9]*[A-Za-z][A-Za-z0-9]*$"));
    if (QFileInfo(path).fileName().contains(ending))
        return path;
    // The first pattern of the filter names its type: "TIFF 32-Bit (*.tif32 *.tif)" gives ".tif32".
    static const QRegularExpression pattern(QStringLiteral("\\(\\s*\\*(\\.[A-Za-z0-9]+)[\\s)]"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? path + match.captured(1) : path;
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
