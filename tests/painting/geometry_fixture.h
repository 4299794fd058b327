// A region canvas without its dialog, its picture laid out at a known image
// frame, and mouse events handed straight to it or to one shape.
#pragma once

#include "cgeometry.h"
#include "cgeometrylabel.h"
#include "csizecontrol.h"
#include "hdrpositionpicker.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPixmap>

#include <memory>
#include <vector>

class GeometryFixture
{
public:
    // An image frame of `iW` x `iH` pixels at (6, 6) in a label with 6 pixels to spare on each side.
    explicit GeometryFixture(int iW = 400, int iH = 300) : label(std::make_unique<CGeometryLabel>(nullptr))
    {
        Helper::SRangedRect<int> image;
        image.SetRange(Helper::SRange<int>(6, 6 + iW), Helper::SRange<int>(6, 6 + iH));
        image.Maximise();
        label->SetImageFrame(image, iW + 13, iH + 13);
    }

    CGeometry* Shape(unsigned int i) const { return label->Geometry(i); }
    CSizeHandle const* Handle(unsigned int i, int h) const { return Shape(i)->SizeControl()->Handle(h); }
    // Handle positions follow the values only through an update, as before each render.
    void Relayout() const
    {
        for (unsigned int i = 0; i < CGeometryLabel::kSlots; ++i)
            Shape(i)->Update();
    }
    // Mouse events on the label react only while it shows a picture.
    void GivePixmap() const
    {
        QPixmap pm(10, 10);
        pm.fill(Qt::gray);
        label->setPixmap(pm);
    }

    static QMouseEvent Event(QEvent::Type type, QPoint const& pt, Qt::MouseButton button = Qt::NoButton,
                             Qt::MouseButtons buttons = Qt::NoButton)
    {
        return QMouseEvent(type, QPointF(pt), QPointF(pt), button, buttons, Qt::NoModifier);
    }
    // Through the label: every shape sees the event in slot order.
    void Send(QEvent::Type type, QPoint const& pt, Qt::MouseButton button = Qt::NoButton,
              Qt::MouseButtons buttons = Qt::NoButton) const
    {
        QMouseEvent e = Event(type, pt, button, buttons);
        QCoreApplication::sendEvent(label.get(), &e);
        // The dialog renders after every event, which places the handles again.
        Relayout();
    }
    void Hover(QPoint const& pt) const { Send(QEvent::MouseMove, pt); }
    void Press(QPoint const& pt, Qt::MouseButton b = Qt::LeftButton) const { Send(QEvent::MouseButtonPress, pt, b, b); }
    void DragTo(QPoint const& pt, Qt::MouseButtons b = Qt::LeftButton) const
    {
        Send(QEvent::MouseMove, pt, Qt::NoButton, b);
    }
    void Release(QPoint const& pt, Qt::MouseButton b = Qt::LeftButton) const
    {
        Send(QEvent::MouseButtonRelease, pt, b, Qt::NoButton);
    }

    std::unique_ptr<CGeometryLabel> label;
};

// A picture source answering with a grey picture of the given size.
struct SPicture {
    SPicture(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h) * 3, 30000)
    {
        CGeometryLabel::PictureSourceHook() = [this](int* pw, int* ph) {
            *pw = width;
            *ph = height;
            return pixels.empty() ? nullptr : pixels.data();
        };
    }
    ~SPicture() { CGeometryLabel::PictureSourceHook() = nullptr; }
    int width;
    int height;
    std::vector<unsigned short> pixels;
};

// A position picker in its region-shape mode, all 32 slots empty.
inline std::unique_ptr<HDRPositionPicker> MakeGeometryPicker()
{
    return std::make_unique<HDRPositionPicker>(HDRPositionPicker::eGEOMETRY, QStringLiteral("Regionen"), nullptr,
                                               HDRPositionPicker::eSPLINE_GRADATION);
}
