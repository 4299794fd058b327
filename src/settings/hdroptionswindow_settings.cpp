// The settings file of the options dialog.
#include "GUI_ComboBox.h"
#include "hdroptionswindow.h"

#include <QPushButton>

void HDROptionsWindow::FromSettings() { FromLocale(); }

void HDROptionsWindow::applyClicked()
{
    m_bApplied = true;
    m_pApplyButton->setEnabled(false);
}
