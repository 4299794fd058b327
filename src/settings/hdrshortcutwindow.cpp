/*
 * Shows the program's keyboard shortcuts as a rich-text page in a dialog and can hand the same
 * page to the web browser. CreateText() walks a fixed table of categories and actions, asks a
 * CShortcutHelper for the keys of each action and collects the markup in m_strText. KeyText()
 * turns each key sequence into readable, translated words on the way. browserClicked() writes that
 * same m_strText to a file in the user folder and opens it, so CreateText() has to run first for
 * the page to have content.
 */
#include "hdrshortcutwindow.h"
#include "GUI_ToolTip.h"

#include "bundleinfo.h"
#include "cshortcuthelper.h"
#include "hdrurlopener.h"
#include "io/VX_safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextStream>
#include <QVBoxLayout>

#include <initializer_list>

namespace
{
// Both strings are lookup keys, not display texts: they are passed to the shortcut helper and
// built into the translation keys. The list does not own its elements; it works in kPage because
// the arrays behind the lists live as long as the table itself.
struct SCategory {
    const char* pcCategory;
    std::initializer_list<const char*> actions;
};

// The page's categories and actions, in page order.
const SCategory kPage[] = {
    {"Menu",
     {"helpAct",
      "htmlhelpAct",
      "newProjectAct",
      "openProjectAct",
      "saveProjectAct",
      "saveProjectAsAct",
      "loadImageAct",
      "loadExposureLatitudeAct",
      "saveResultImageAct",
      "printResultImageAct",
      "clipboardResultImageAct",
      "sendResultImageToAct",
      "exportExposureSeriesAct",
      "createExposureSeriesAct",
      "setUndoAct",
      "getUndoAct",
      "timelineWindowAct",
      "exitAct",
      "editExposureLatitudeAct",
      "editWeightMapsAct",
      "postProcessingAct",
      "rawDevelopmentAct",
      "restoreDefaultWindowStateAct",
      "propertiesAct",
      "homepageAct",
      "aboutAct",
      "showExifAct",
      "showHistogramMenuAct",
      "showFullscreenAct",
      "frameColorAct"}},
    {"Other", {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "realtimeMode", "magnifierLock"}},
    {"HistoryViewer", {"previousPage", "nextPage", "toStart", "toEnd", "toPrev", "toNext"}},
    {"HDRAlgorithmBrowser",
     {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "toStart", "toCenter", "select", "delete",
      "compress", "reset"}},
    {"PaintToolBar",
     {"paintColorRedAct", "paintColorGreenAct", "paintColorBlueAct", "paintBrushAct", "paintStampAct", "paintSoftenAct",
      "paintFlatAct", "paintEraseAct", "paintSizeMinusAct", "paintSizePlusAct", "paintSizeSmallAct",
      "paintSizeSmallMediumAct", "paintSizeMediumAct", "paintSizeMediumLargeAct", "paintSizeLargeAct",
      "paintFullDeGhostAct", "paintFullEraseAct"}},
    {"SelectivePainter",
     {"zoomIn",
      "zoomOut",
      "zoom1To1",
      "paintModeAdd",
      "paintModeAddClip",
      "paintModeSubtract",
      "paintModeSubtractClip",
      "paintModeSmooth",
      "paintModePick",
      "paintModeFill",
      "brushModeFill",
      "brushModeRaycast",
      "brushSizeMinusB",
      "brushSizePlusB",
      "brushOpacityMinus",
      "brushOpacityPlus",
      "brushEdgeDetectMinus",
      "brushEdgeDetectPlus",
      "brushSoftnessMinus",
      "brushSoftnessPlus",
      "undo",
      "toggleMaskOpacity"}},
    {"StencilPainter",
     {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "selectPrevious", "selectNext",
      "enableStencils", "newStencil", "deleteSelected", "sizePlus", "sizeMinus"}},
    {"CropWindow", {"moveLeft", "moveRight", "moveUp", "moveDown"}},
};

} // namespace

// Builds the fixed-size text area with the two buttons below it. The page itself stays empty until
// CreateText() is called.
HDRShortcutWindow::HDRShortcutWindow(QWidget* parent, QScreen* screen) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));

    // Without a given screen the primary one counts. If there is none either, the size is worked
    // out from 0 x 0 and the text area gets no extent, but no null pointer is followed.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QSize size = TextSize(screen ? screen->geometry().size() : QSize(0, 0));
    m_iTextWidth = size.width();
    m_iTextHeight = size.height();

    auto* column = new QVBoxLayout();
    ContentRow()->addLayout(column, 0);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pTextBrowser = new QTextBrowser(this);
    column->addWidget(m_pTextBrowser, 0);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iTextWidth, m_iTextHeight);
    // Scroll bars are widgets with context menus of their own, so switching the menu off for the
    // browser alone would not be enough.
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto* row = new QHBoxLayout();
    column->addLayout(row);

    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    row->addWidget(m_pBrowserButton, 0, Qt::AlignBottom | Qt::AlignLeft);
    m_pBrowserButton->setFixedSize(156, 34);
    m_pBrowserButton->setToolTip(GUI::RichToolTip(tr("Tooltip im Browser öffnen")));
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);

    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    row->addWidget(m_pCloseButton, 0, Qt::AlignBottom | Qt::AlignRight);
    m_pCloseButton->setFixedSize(156, 34);
    m_pCloseButton->setToolTip(GUI::RichToolTip(tr("Shortcut Window verlassen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
}

// On a 1920 x 1080 screen the first pass gives 756 x 378, and as 378 is below 1920 it is taken. On
// a narrow 320 x 1000 screen the heights 350 and 325 are too large, and the third pass ends with
// about 600 x 300.
QSize HDRShortcutWindow::TextSize(const QSize& screen)
{
    // Both sizes follow the screen height; a page wider than high is lowered
    // until its height fits the width, at most twelve times.
    float f = 0.7f;
    int width = 0;
    int height = 0;
    // The first pass uses 0.7 and the thirteenth about 0.1. If no pass fits, the values of the
    // last one are returned.
    for (int i = 0; i < 13; ++i) {
        width = int(f * float(screen.height()));
        height = int(f * float(screen.height()) * 0.5f);
        if (height < screen.width())
            break;
        f -= 0.05f;
    }
    return {width, height};
}

// The name is appended without a separator, so UserFolder() has to end with one.
QString HDRShortcutWindow::HtmlFilePath() { return BundleInfo::UserFolder() + QStringLiteral("shortcuts.html"); }

void HDRShortcutWindow::CloseControlled() { reject(); }

// Calls QDialog directly and so passes over HDRInfoDialog::showEvent(); whatever the base dialog
// does on showing does not happen for this window.
void HDRShortcutWindow::showEvent(QShowEvent* event) { QDialog::showEvent(event); }

// Skips HDRInfoDialog::done() in the same way, so that showing and closing stay a matching pair.
void HDRShortcutWindow::done(int r) { QDialog::done(r); }

void HDRShortcutWindow::confirmClicked() { close(); }

// Turns a key sequence into words for the page in two rounds of replacement: first to neutral KEY_
// tokens, then from the tokens to translations. "Ctrl+PgUp" becomes "Ctrl PgUp", then "Ctrl
// KEY_PgU", and after that both parts are translated.
QString HDRShortcutWindow::KeyText(const QKeySequence& sequence)
{
    // The portable form uses the same English names on each system and in each language, which is
    // what lets the fixed table below match.
    QString text = sequence.toString(QKeySequence::PortableText);
    // Each step works on the result of the steps before it; the page tokens
    // "KEY_PgU" and "KEY_PgD" hold neither "Up" nor "Down".
    const std::pair<QString, QString> steps[] = {
        {QStringLiteral("Ctrl+"), QStringLiteral("Ctrl ")},
        {QStringLiteral("Shift+"), QStringLiteral("Shift ")},
        {QStringLiteral("Alt+"), QStringLiteral("Alt ")},
        {QStringLiteral("Cmd+"), QStringLiteral("Cmd ")},
        {QStringLiteral("PgUp"), QStringLiteral("KEY_PgU")},
        {QStringLiteral("PgDown"), QStringLiteral("KEY_PgD")},
        {QStringLiteral("Up"), QStringLiteral("KEY_Up")},
        {QStringLiteral("Down"), QStringLiteral("KEY_Down")},
        {QStringLiteral("Left"), QStringLiteral("KEY_Left")},
        {QStringLiteral("Right"), QStringLiteral("KEY_Right")},
        {QStringLiteral("KEY_PgU"), tr("KEY_PgU")},
        {QStringLiteral("KEY_PgD"), tr("KEY_PgD")},
        {QStringLiteral("KEY_Up"), tr("KEY_Up")},
        {QStringLiteral("KEY_Down"), tr("KEY_Down")},
        {QStringLiteral("KEY_Left"), tr("KEY_Left")},
        {QStringLiteral("KEY_Right"), tr("KEY_Right")},
        {QStringLiteral("Shift"), tr("KEY_Shift")},
        {QStringLiteral("Alt"), tr("KEY_Alt")},
        {QStringLiteral("Ctrl"), tr("KEY_Ctrl")},
        {QStringLiteral("Del"), tr("KEY_Del")},
        {QStringLiteral("Space"), tr("KEY_Space")},
        {QStringLiteral("Enter"), tr("KEY_Enter")},
        {QStringLiteral("Home"), tr("KEY_Home")},
        {QStringLiteral("End"), tr("KEY_End")},
    };
    // The order of the table is part of its meaning. "PgDown" has to be handled before "Down", or
    // the shorter word would be replaced inside the longer one; a new entry must likewise be
    // placed where no earlier result contains its search text. Letter case is ignored.
    for (const auto& [before, after] : steps)
        text.replace(before, after, Qt::CaseInsensitive);
    // The other named keys as the toolkit's catalogue names them in the
    // interface language; last and by whole words, so that no step above
    // meets a translated name.
    static constexpr Qt::Key kToolkitKeys[] = {
        Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Backspace,
        Qt::Key_Insert, Qt::Key_Pause,  Qt::Key_Print,    Qt::Key_SysReq,  Qt::Key_Clear,
        Qt::Key_Menu,   Qt::Key_Help,   Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock,
    };
    // Both names come from the toolkit itself, so no translation entries of the program are needed
    // for these keys.
    for (const Qt::Key key : kToolkitKeys) {
        const QKeySequence single(key);
        const QString portable = single.toString(QKeySequence::PortableText);
        const QString native = single.toString(QKeySequence::NativeText);
        // Names that are the same in both forms need no work, and the plain search spares building
        // a pattern for keys that do not occur. The word boundaries keep a short name from
        // matching inside a longer word, and escape() makes the name count literally.
        if (native != portable && text.contains(portable))
            text.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(portable))),
                         native);
    }
    return text;
}

// Rebuilds the whole page, so it can be called again after shortcuts or the language have changed.
void HDRShortcutWindow::CreateText(CShortcutHelper* helper)
{
    // Cleared before the null check: without a helper the stored page is empty, while the text
    // browser keeps showing what it had.
    m_strText.clear();
    if (!helper)
        return;
    // All arguments go into one arg() call, which fills the places in a single pass; chained calls
    // would take a "%1" inside an inserted text for another place.
    const QString version = QStringLiteral("%1 %2 -%3 %4%5")
                                .arg(QCoreApplication::translate("Program", "VERSION_NAME BROVA"),
                                     QCoreApplication::translate("Program", "BROVA VERSION_NORMAL"), QString(),
                                     QStringLiteral("V2.24.02872"), QString());
    m_strText += QStringLiteral("<center><p><font size=6><b>") + tr("Shortcut Title") +
                 QStringLiteral("</b></font></p></center>");
    m_strText += QStringLiteral("<center><p><font size=5>") + version + QStringLiteral("</font></p></center>");
    for (const SCategory& category : kPage) {
        const QString name = QLatin1String(category.pcCategory);
        // Headings are translated through keys put together at run time, such as "Category
        // [Menu]". The translation tools cannot collect these from the source, so a new category
        // needs its entry added by hand; until then the key itself appears on the page.
        const QString heading = QStringLiteral("Category [") + name + QLatin1Char(']');
        m_strText += QStringLiteral("<br><center><p><font size=6><u>") + tr(heading.toLatin1().constData()) +
                     QStringLiteral("</u></font></p></center>");
        for (const char* action : category.actions) {
            const QString key = QLatin1String(action);
            // This one description key is spelt in lower case in the translations.
            const QString description = name == QLatin1String("Menu") && key == QLatin1String("newProjectAct")
                                            ? QStringLiteral("[Menu]newprojectact")
                                            : QLatin1Char('[') + name + QLatin1Char(']') + key;
            // The description key has the form "[HistoryViewer]nextPage", so an action name that
            // occurs in several categories can be described differently in each. The helper is
            // asked with category and action separately.
            AddShortcutEntryToText(name, key, tr(description.toLatin1().constData()), helper);
        }
    }
    m_strText += QStringLiteral("<br>");
    // The browser shows the markup, but m_strText is kept as well, because browserClicked() writes
    // it to the file.
    m_pTextBrowser->setText(m_strText);
}

// Appends one centred entry to m_strText: the description with its keys in bold below it.
void HDRShortcutWindow::AddShortcutEntryToText(QString category, QString key, QString description,
                                               CShortcutHelper* helper)
{
    if (!helper)
        return;
    const int n = helper->GetNumberOfShortcuts(category, key);
    // An action without a shortcut is left out altogether, description included. The category
    // heading has already been written by then and stays even if none of its actions has a key.
    if (n <= 0)
        return;
    QString entry =
        QStringLiteral("<center><p><font size=5>") + description + QStringLiteral("</font><br><font size=4><b>");
    // Several shortcuts of one action stand in one line, as in "F1, F2"; the comma is left out
    // after the last one.
    for (int i = 0; i < n; ++i) {
        entry += KeyText(helper->GetShortcut(category, key, i));
        if (i < n - 1)
            entry += QStringLiteral(", ");
    }
    entry += QStringLiteral("</b></font></p></center>");
    m_strText += entry;
}

// Writes the page built by CreateText() to the user folder and opens it. Each failure is logged
// and ends the slot before the browser is called, so an outdated page is not opened in place of
// the new one.
void HDRShortcutWindow::browserClicked()
{
    // Written to a temporary name and renamed, so that a failed write keeps the
    // page of an earlier run.
    const QString path = HtmlFilePath();
    // Only a page of an earlier run is replaced: a FIFO or device under the name stays.
    if (!VX_IsRegularFileOrMissing(path)) {
        qWarning("Shortcut page not written: %s is not a regular file", qPrintable(path));
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("Shortcut page not written: %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return;
    }
    {
        // The inner block ends the stream's life before commit() closes the file, so the stream
        // has nothing left to write to a closed device.
        QTextStream stream(&file);
        stream << "<font face=Arial,Verdana>" << m_strText << '\n';
        // Text may still sit in the stream's buffer. Flushing it here makes a write error, such as
        // a full disk, show up in the status checked next.
        stream.flush();
        // After cancelWriting() the commit() below returns false, so this case shares the error
        // message there and the earlier page is kept.
        if (stream.status() != QTextStream::Ok)
            file.cancelWriting();
    }
    // The new page takes the final name here and not before; up to this point a reader finds the
    // earlier one.
    if (!file.commit()) {
        qWarning("Shortcut page not written: %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return;
    }
    HDRUrlOpener::OpenLocalFile(path);
}
