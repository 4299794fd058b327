// A crop preview label on an offscreen dialog, with a grey preview pixmap and
// the picture's frame set, ready for mouse and key events.
#pragma once

#include "HDRCropHandle.h"
#include "HDRCropLabel.h"
#include "HDRCropSelection.h"
#include "HDRCropWindow.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

#include <FreeImage.h>

#include <cstring>
#include <memory>

class CropLabelFixture
{
public:
    // A label whose frame is `iW` x `iH` in Width and Height (right and bottom inclusive edges at +iW, +iH).
    explicit CropLabelFixture(int iW = 800, int iH = 600, int iHandle = 4, float fRatio = -1.0f)
        : window(std::make_unique<CCropWindow>(nullptr, iHandle))
    {
        label = new CCropLabel(window.get());
        const int iB = label->BorderSize();
        label->setFixedSize(iW + 1 + 2 * iB, iH + 1 + 2 * iB);
        // The dialog's own parts stay underneath; this label covers the window.
        window->setFixedSize(label->size());
        QPixmap pixmap(iW + 1, iH + 1);
        pixmap.fill(QColor(90, 90, 90));
        label->setPixmap(pixmap);
        // Mouse moves reach a widget only through its shown window.
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        // Showing the dialog sets the record's ratio from its preset.
        window->GetCropData().fAspectRatio = fRatio;
        Helper::SRangedRectRel rel;
        rel.Set(0.0f, 0.0f, 1.0f, 1.0f);
        label->SetImageFrameRel(rel);
        label->Update();
    }

    CCropSelection* Sel() const { return label->Selection(); }
    SCropData& Data() const { return window->GetCropData(); }
    CCropHandle const* Handle(unsigned int i) const { return Sel()->GetHandle(i); }
    Helper::SRangedRect<int> const& Rect() const { return Sel()->GetSelection(); }
    Helper::SRangedRect<int> const& Frame() const { return Sel()->GetFrame(); }

    // The crop rectangle placed at label pixels (left, top)-(right, bottom).
    void Place(int iL, int iT, int iR, int iB)
    {
        Helper::SRangedRectRel rel;
        const float fW = float(Frame().Width());
        const float fH = float(Frame().Height());
        rel.Set(float(iL - Frame().Left()) / fW, float(iT - Frame().Top()) / fH, float(iR - Frame().Left()) / fW,
                float(iB - Frame().Top()) / fH);
        Sel()->SetRel(rel);
        label->Update();
    }

    // The pointer onto `pt`; a move to where the pointer already is would not arrive.
    void Hover(QPoint const& pt)
    {
        QTest::mouseMove(label, pt + QPoint(3, 3));
        QTest::mouseMove(label, pt);
    }

    // Press on `from`, move to `to`, release there, with the left button.
    void Drag(QPoint const& from, QPoint const& to)
    {
        Hover(from);
        QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(label, to);
        QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, to);
    }

    std::unique_ptr<CCropWindow> window;
    CCropLabel* label = nullptr; // child of the window
};

// tests/data/hdr/venice.exr tone mapped for display, as an RGB32 picture; null when it cannot be read.
inline QImage ToneMappedVenice()
{
    const QByteArray path = QByteArray(ZO_TESTDATA_DIR) + "/hdr/venice.exr";
    FIBITMAP* pHdr = FreeImage_Load(FIF_EXR, path.constData(), 0);
    if (!pHdr)
        return QImage();
    FIBITMAP* pMapped = FreeImage_ToneMapping(pHdr, FITMO_DRAGO03, 2.2, 0.0);
    FreeImage_Unload(pHdr);
    if (!pMapped)
        return QImage();
    FIBITMAP* p32 = FreeImage_ConvertTo32Bits(pMapped);
    FreeImage_Unload(pMapped);
    if (!p32)
        return QImage();
    const int iW = int(FreeImage_GetWidth(p32));
    const int iH = int(FreeImage_GetHeight(p32));
    QImage picture(iW, iH, QImage::Format_RGB32);
    for (int y = 0; y < iH; ++y)
        std::memcpy(picture.scanLine(y), FreeImage_GetScanLine(p32, iH - 1 - y), size_t(iW) * 4);
    FreeImage_Unload(p32);
    return picture;
}
