// The load options and camera list windows of the menus.
#include "hdrmainwindow.h"

#include "hdrrawformatwindow.h"

void HDRMainWindow::rawDevelopmentActionClicked() { rawDevelopment(); }

void HDRMainWindow::rawformat()
{
    if (m_pRawformatWindow)
        m_pRawformatWindow->exec();
}
