// The camera list window of the information menu.
#include "hdrmainwindow.h"

#include "hdrrawformatwindow.h"

void HDRMainWindow::rawformat()
{
    if (m_pRawformatWindow)
        m_pRawformatWindow->exec();
}
