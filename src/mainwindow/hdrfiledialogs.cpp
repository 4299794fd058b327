#include "hdrfiledialogs.h"
#include "hdrsaveformats.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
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

namespace
{
// Qt's overwrite question, in its words and from its catalogue.
const char* const kReplaceQuestion = "%1 already exists.\nDo you want to replace it?";

bool askToReplace(QWidget* parent, const QString& title, const QString& path)
{
    return QMessageBox::warning(
               parent, title,
               QCoreApplication::translate("QFileDialog", kReplaceQuestion).arg(QFileInfo(path).fileName()),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Qt's save dialog, which asks about the name as typed; the name written may
// have an ending added, so the question is asked about that name here. No
// Q_OBJECT: Qt offers its native dialog only to its own class.
class CSaveFileDialog : public QFileDialog
{
public:
    CSaveFileDialog(QWidget* parent, const QString& caption, const QString& path, const QString& filter,
                    HDRFileDialogs::FWrittenName written)
        : QFileDialog(parent, caption, path, filter), m_Written(std::move(written))
    {
        setAcceptMode(QFileDialog::AcceptSave);
        setSupportedSchemes(QStringList(QStringLiteral("file")));
    }
    QString Written(const QString& chosen) const { return m_Written(chosen, selectedNameFilter()); }
    // A native dialog is closed when the answer comes: "No" opens it again.
    bool AskAgain() const { return m_bAskAgain; }

    void accept() override
    {
        const QStringList files = selectedFiles();
        const QString chosen = files.size() == 1 ? files.first() : QString();
        const QString written = chosen.isEmpty() || QFileInfo(chosen).isDir() ? chosen : Written(chosen);
        const QString file = HDRSaveFormats::FileWritten(written);
        if (file == chosen) {
            QFileDialog::accept();
            return;
        }
        // A dangling link counts too: the write would replace it.
        const QFileInfo target(file);
        if ((target.exists() || target.isSymLink()) && !askToReplace(this, windowTitle(), file)) {
            if (testAttribute(Qt::WA_DontShowOnScreen)) {
                m_bAskAgain = true;
                reject();
            }
            return;
        }
        // The name chosen is not the one written: Qt's question about it would be the wrong one.
        setOption(QFileDialog::DontConfirmOverwrite, true);
        QFileDialog::accept();
        setOption(QFileDialog::DontConfirmOverwrite, false);
    }

private:
    HDRFileDialogs::FWrittenName m_Written;
    bool m_bAskAgain = false;
};

// The endings the types of a filter list offer, in their order: "TIFF 32-Bit
// (*.tif32 *.tif)" offers ".tif32" and ".tif".
QStringList endingsOf(const QString& filter)
{
    static const QRegularExpression patterns(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    static const QRegularExpression wildcard(QStringLiteral("[*?\\[]"));
    QStringList endings;
    for (const QString& type : filter.split(QStringLiteral(";;"))) {
        const QRegularExpressionMatch match = patterns.match(type);
        if (!match.hasMatch())
            continue;
        for (const QString& pattern : match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (pattern.startsWith(QLatin1String("*.")) && pattern.size() > 2 && !pattern.mid(1).contains(wildcard))
                endings << pattern.mid(1);
    }
    return endings;
}
} // namespace

QString HDRFileDialogs::GetSaveFileName(QWidget* parent, const QString& caption, const QString& path,
                                        const QString& filter, QString* selectedFilter, FWrittenName written)
{
    if (!written)
        written = [filter](const QString& chosen, const QString& selected) {
            return WithFilterEnding(chosen, filter, selected);
        };
    QString selected = selectedFilter ? *selectedFilter : QString();
    if (hooks().saveFileName) {
        // The hook stands for the whole dialog, its question too.
        const QString chosen = hooks().saveFileName(parent, caption, path, filter, &selected);
        if (selectedFilter)
            *selectedFilter = selected;
        return chosen.isEmpty() ? chosen : written(chosen, selected);
    }
    QString start = path;
    for (;;) {
        CSaveFileDialog dialog(parent, caption, start, filter, written);
        if (!selected.isEmpty())
            dialog.selectNameFilter(selected);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        selected = dialog.selectedNameFilter();
        const QString chosen = accepted ? dialog.selectedFiles().value(0) : QString();
        if (!chosen.isEmpty()) {
            if (selectedFilter)
                *selectedFilter = selected;
            return dialog.Written(chosen);
        }
        if (!dialog.AskAgain())
            return QString();
        start = dialog.selectedFiles().value(0);
    }
}

QString HDRFileDialogs::WithFilterEnding(const QString& path, const QString& filters, const QString& selected)
{
    const QString name = QFileInfo(path).fileName();
    const QStringList offered = endingsOf(filters);
    for (const QString& ending : offered)
        if (name.endsWith(ending, Qt::CaseInsensitive))
            return path;
    const QStringList chosenType = endingsOf(selected);
    if (!chosenType.isEmpty())
        return path + chosenType.first();
    return offered.isEmpty() ? path : path + offered.first();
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
