/*
 * Builds a modal warning box with three answers, styles and places it, runs it, and turns the
 * clicked button into the value the caller gets back. One table links the buttons with the
 * choices, so an answer added there needs no change to the loop that reads the result.
 */
#include "hdrlowmemoryquestion.h"

#include "hdrmainwindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QThread>

namespace
{
// The texts belong to the load's own translation context.
QString seriesText(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }
} // namespace

ELowMemoryChoice HDRAskLowMemory()
{
    // Widgets may be created and run on the GUI thread only; a load on a worker has to bring the
    // call over first.
    Q_ASSERT(QThread::currentThread() == qApp->thread());
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(seriesText("Warnung"));
    box.setInformativeText(seriesText("Nicht genug physikalischer Speicher vorhanden"));
    // The box owns the buttons; a row keeps just the pointer, to be compared with clickedButton()
    // after exec().
    const struct {
        QPushButton* button;
        ELowMemoryChoice choice;
    } answers[] = {
        {box.addButton(seriesText("Bilder verkleinern?"), QMessageBox::ActionRole), ELowMemoryChoice::Shrink},
        {box.addButton(seriesText("Reduzieren (empfohlen)"), QMessageBox::ActionRole), ELowMemoryChoice::Thin},
        {box.addButton(seriesText("Trotzdem laden?"), QMessageBox::ActionRole), ELowMemoryChoice::LoadAnyway}};
    const QString style = QStringLiteral(
        "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
        "min-width:200px; min-height: 20px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
        "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
        "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
        "color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
        "1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px "
        "solid #STYLE_MAINCOLOR+3; }");
    box.setStyleSheet(g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(style, 0x7fffffff) : style);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->geometry();
        // Fixed offsets from the screen's centre: a 1920 x 1080 screen at the origin gives x = 960
        // - 381 = 579 and y = 540 - 180 = 360.
        box.move(r.left() + r.width() / 2 - 381, r.top() + r.height() / 2 - 180);
    }
    box.exec();
    for (const auto& answer : answers)
        if (box.clickedButton() == answer.button)
            return answer.choice;
    return ELowMemoryChoice::LoadAnyway;
}
