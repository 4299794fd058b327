/*
 * Runs a modal dialog and translates its end into one of three results. Show waits in exec() while
 * CloseControlled may set the shared flag and reject the dialog; Show then reads the flag before
 * it looks at the result code.
 */
#include "GUI_Dialog.h"
#include "logcategories.h"

#include <iostream>

namespace GUI
{
namespace
{
const char* ResultName(CDialog::EShowResult r)
{
    switch (r) {
    case CDialog::eACCEPTED:
        return "eACCEPTED";
    case CDialog::eREJECTED:
        return "eREJECTED";
    case CDialog::eCONTROLLED_CLOSED:
        break;
    }
    return "eCONTROLLED_CLOSED";
}
} // namespace

CDialog::CDialog(QWidget* parent) : QDialog(parent, Qt::WindowFlags()), m_bControlledClose(false) {}

CDialog::~CDialog() = default;

CDialog::EShowResult CDialog::Show()
{
    // Cleared for each run, or an earlier controlled close would also decide this result.
    m_bControlledClose = false;
    const int code = exec();
    EShowResult result = eCONTROLLED_CLOSED;
    if (!m_bControlledClose) {
        if (code == QDialog::Accepted)
            result = eACCEPTED;
        else if (code == QDialog::Rejected)
            result = eREJECTED;
    }
    zoInfo(lcWidgets).noquote().nospace() << "GUI::CDialog::Show() -> Return value: " << ResultName(result);
    return result;
}

void CDialog::CloseControlled()
{
    if (!isVisible())
        return;
    // reject() yields the same code as a cancel by the user, so only this flag tells the two
    // apart.
    m_bControlledClose = true;
    reject();
    zoInfo(lcWidgets).noquote().nospace() << "GUI::CDialog::CloseControlled() -> Window closed.";
}
} // namespace GUI
