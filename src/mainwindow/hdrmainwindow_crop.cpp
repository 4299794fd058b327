// The crop dialog's questions to the main window.
#include "HDRCropData.h"
#include "hdrmainwindow.h"

void HDRMainWindow::CalcCropSizeInPixel(SCropData* crop, int* cropWidth, int* cropHeight)
{
    int width = 0;
    int height = 0;
    GetActualResultBuffer(&width, &height);
    int w = 0;
    int h = 0;
    CreateCropLRTBvaluesFromData(crop, width, height, nullptr, nullptr, nullptr, nullptr, &w, &h);
    if (cropWidth)
        *cropWidth = w;
    if (cropHeight)
        *cropHeight = h;
}
