// A stencil painter holding a picture, and a stand-alone view of a chosen
// size onto it, shown offscreen so that mouse events arrive.
#pragma once

#include "cstencillabel.h"
#include "cstencilpainter.h"
#include "cstencilpainterradarlabel.h"

#include <QTest>

#include <memory>
#include <vector>

// A picture of w x h with a smooth, non-repeating pattern, so that every
// place has a best match of its own.
inline std::vector<unsigned short> StencilTestPicture(int w, int h)
{
    std::vector<unsigned short> pic(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* p = &pic[(size_t(y) * size_t(w) + size_t(x)) * 3];
            p[0] = static_cast<unsigned short>((x * 65535) / std::max(w - 1, 1));
            p[1] = static_cast<unsigned short>((y * 65535) / std::max(h - 1, 1));
            p[2] = static_cast<unsigned short>(((x * 7 + y * 13) % 97) * 600);
        }
    return pic;
}

class StencilViewFixture
{
public:
    // A view whose safe contents are iViewW x iViewH over a picture of iPicW x iPicH.
    StencilViewFixture(int iPicW, int iPicH, int iViewW, int iViewH)
        : painter(std::make_unique<CStencilPainter>(nullptr)), picture(StencilTestPicture(iPicW, iPicH))
    {
        painter->CreateResources(picture.data(), unsigned(iPicW), unsigned(iPicH));
        view = new CStencilLabel(painter.get());
        view->setParent(nullptr);
        const int b = int(CStencilLabel::fBORDER_SIZE);
        view->setFixedSize(iViewW + 2 * b, iViewH + 2 * b);
        QObject::connect(view, &CStencilLabel::SigUpdate, view, &CStencilLabel::Update);
        view->show();
        (void)QTest::qWaitForWindowExposed(view);
        view->Update();
    }
    ~StencilViewFixture() { delete view; }

    // A stencil record with the given centres and radius.
    static SStencilData Data(QPointF dst, QPointF src, float r, bool bAuto = false)
    {
        SStencilData d;
        d.ptDstPosRel = dst;
        d.ptSrcPosRel = src;
        d.fRadiusRel = r;
        d.bFindBestMatch = bAuto;
        return d;
    }
    QPoint ViewPoint(QPointF rel) const { return view->GetImagePos(rel).toPoint(); }
    void Hover(QPoint const& pt)
    {
        QTest::mouseMove(view, pt + QPoint(2, 2));
        QTest::mouseMove(view, pt);
    }

    std::unique_ptr<CStencilPainter> painter;
    std::vector<unsigned short> picture;
    CStencilLabel* view = nullptr; // a window of its own
};
