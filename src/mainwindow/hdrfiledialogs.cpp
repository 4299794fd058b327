#include "hdrfiledialogs.h"
#include "hdrdialogs.h"
#include "hdrsaveformats.h"

#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include <cerrno>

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

QString dialogText(const char* text) { return QCoreApplication::translate("HDRFileDialogs", text); }

// Asks about the first of the files `existing`; the others, when there are
// more, are named beneath, so that "Yes" replaces nothing unnamed.
bool askToReplace(QWidget* parent, const QString& title, const QStringList& existing)
{
    // The program's box: it shows the dialog's title whole, however short its text.
    HDRMessageBox box(
        parent, QMessageBox::Warning, title,
        QCoreApplication::translate("QFileDialog", kReplaceQuestion).arg(QFileInfo(existing.first()).fileName()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (existing.size() > 1) {
        QStringList others;
        for (qsizetype i = 1; i < existing.size(); ++i)
            others << QFileInfo(existing[i]).fileName();
        box.setInformativeText(dialogText("Ebenso ersetzt werden: %1").arg(others.join(QStringLiteral(", "))));
    }
    return box.exec() == QMessageBox::Yes;
}

// Why the file a link `name` leads to cannot be made: the folder it lies in
// is not there or is no folder (its rights are LookAhead's). Empty when it
// can, or when `name` is no link to another folder: the dialog's own folder
// that is gone is the command's to tell.
QString linkedFolderProblem(const QString& name, const SWriteTarget& ahead)
{
    const QString folder = QFileInfo(ahead.file).absolutePath();
    if (QDir::cleanPath(folder) == QDir::cleanPath(QFileInfo(name).absolutePath()))
        return QString();
    const int error = VX_Look(folder, true).folderError();
    return error ? VX_SystemErrorText(error) : QString();
}

// Tells that `name` cannot be saved, and what refuses it and why (`failure`).
void tellUnwritable(QWidget* parent, const QString& title, const QString& name, const QString& failure)
{
    HDRMessageBox box(parent, QMessageBox::Warning, title,
                      dialogText("%1 kann nicht gespeichert werden.").arg(QFileInfo(name).fileName()), QMessageBox::Ok,
                      QMessageBox::Ok);
    box.setInformativeText(failure);
    box.exec();
}

// Qt's save dialog, which asks about the name as typed; the files written
// may be others (an ending added, a numbered series), so the question is
// asked about those here. No Q_OBJECT: Qt offers its native dialog only to
// its own class.
class CSaveFileDialog : public QFileDialog
{
public:
    CSaveFileDialog(QWidget* parent, const QString& caption, const QString& path, const QString& filter,
                    HDRFileDialogs::FWrittenName written, HDRFileDialogs::FWrittenFiles files,
                    HDRFileDialogs::FWriteRefusal refusal)
        : QFileDialog(parent, caption, path, filter), m_Written(std::move(written)), m_Files(std::move(files)),
          m_Refusal(std::move(refusal))
    {
        setAcceptMode(QFileDialog::AcceptSave);
        setSupportedSchemes(QStringList(QStringLiteral("file")));
    }
    QString Written(const QString& chosen) const { return m_Written(chosen, selectedNameFilter()); }
    // A native dialog is closed when the answer comes: "No" opens it again.
    bool AskAgain() const { return m_bAskAgain; }

    void accept() override
    {
        const QStringList selected = selectedFiles();
        const QString chosen = selected.size() == 1 ? selected.first() : QString();
        // A folder typed is opened, as Qt does.
        if (chosen.isEmpty() || QFileInfo(chosen).isDir()) {
            QFileDialog::accept();
            return;
        }
        const QString name = Written(chosen);
        const QStringList files =
            m_Files ? m_Files(name, selectedNameFilter()) : QStringList{HDRSaveFormats::FileWritten(name)};
        QStringList existing;
        for (const QString& file : files) {
            const SWriteTarget ahead = CSafeFile::LookAhead(file);
            const QString problem = ahead.writable() ? linkedFolderProblem(file, ahead) : ahead.reason();
            if (!problem.isEmpty()) {
                tellUnwritable(this, windowTitle(), file,
                               VX_FileFailureText(QDir::toNativeSeparators(ahead.refused()), problem));
                stay();
                return;
            }
            if (ahead.exists)
                existing << file;
        }
        if (const QString refused = m_Refusal ? m_Refusal(name) : QString(); !refused.isEmpty()) {
            tellUnwritable(this, windowTitle(), name, refused);
            stay();
            return;
        }
        // Qt asks about the name typed when that is what is written.
        if (files == QStringList{chosen}) {
            QFileDialog::accept();
            return;
        }
        if (!existing.isEmpty() && !askToReplace(this, windowTitle(), existing)) {
            stay();
            return;
        }
        // The name chosen is not the one written: Qt's question about it would be the wrong one.
        setOption(QFileDialog::DontConfirmOverwrite, true);
        QFileDialog::accept();
        setOption(QFileDialog::DontConfirmOverwrite, false);
    }

private:
    // Back to the dialog, or, for a native one already closed, to a new one.
    void stay()
    {
        if (testAttribute(Qt::WA_DontShowOnScreen)) {
            m_bAskAgain = true;
            reject();
        }
    }

    HDRFileDialogs::FWrittenName m_Written;
    HDRFileDialogs::FWrittenFiles m_Files;
    HDRFileDialogs::FWriteRefusal m_Refusal;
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
                                        const QString& filter, QString* selectedFilter, FWrittenName written,
                                        FWrittenFiles files, FWriteRefusal refusal)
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
        CSaveFileDialog dialog(parent, caption, start, filter, written, files, refusal);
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
