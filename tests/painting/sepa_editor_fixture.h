// An editor window over a crop of a real picture, opened without the modal
// loop, and helpers to answer the message boxes it may show.
#pragma once

#include "SePa_CentralControls.h"
#include "SePa_Image.h"
#include "SePa_ImageContainer.h"
#include "SePa_MainControls.h"
#include "SePa_MaskContainer.h"
#include "SePa_PaintControls.h"
#include "SePa_Painter.h"
#include "cselectivepainter.h"

#include "GUI_PushButton.h"
#include "GUI_Slider.h"

#include "../engine/picture_files.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace sepatest
{
using D = CSePa_MaskDescription;

// The middle w x h of a picture from the test data, RGB48.
inline std::vector<unsigned short> PictureCrop(const char* name, int w, int h)
{
    int pw = 0, ph = 0;
    const std::vector<unsigned short> whole =
        testpics::loadRadianceRgb48(ZO_TESTDATA_DIR "/hdr/" + std::string(name), pw, ph);
    if (pw < w || ph < h)
        return {};
    std::vector<unsigned short> crop(size_t(w) * size_t(h) * 3);
    const int x0 = (pw - w) / 2, y0 = (ph - h) / 2;
    for (int y = 0; y < h; ++y)
        std::copy_n(whole.begin() + std::ptrdiff_t((size_t(y0 + y) * size_t(pw) + size_t(x0)) * 3), size_t(w) * 3,
                    crop.begin() + std::ptrdiff_t(size_t(y) * size_t(w) * 3));
    return crop;
}

// Answers every message box that opens with its default button and counts them; stops with the object.
class CBoxAnswerer
{
public:
    CBoxAnswerer()
    {
        m_pTimer = new QTimer;
        QObject::connect(m_pTimer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
                ++m_iBoxes;
                m_strLast = box->text();
                box->done(QMessageBox::Ok);
            }
        });
        m_pTimer->start(5);
    }
    ~CBoxAnswerer() { delete m_pTimer; }
    int Boxes() const { return m_iBoxes; }
    QString const& Last() const { return m_strLast; }

private:
    QTimer* m_pTimer;
    int m_iBoxes = 0;
    QString m_strLast;
};

class SePaEditorFixture : public ::testing::Test
{
protected:
    static constexpr int kW = 160;
    static constexpr int kH = 120;

    void SetUp() override
    {
        m_Source = PictureCrop("studio.exr", kW, kH);
        ASSERT_FALSE(m_Source.empty()) << "cannot read hdr/studio.exr";
        m_Hdr = m_Source;
        m_pEditor = std::make_unique<CSelectivePainter>(nullptr);
        m_pEditor->SetImageSources([this] { return Source(); },
                                   [this] { return Helper::SImageMetric(m_Hdr.data(), Helper::CSize(kW, kH)); });
    }
    void TearDown() override
    {
        if (m_pEditor && m_pEditor->isVisible())
            m_pEditor->hide();
        m_pEditor.reset();
    }
    Helper::SImageMetric Source()
    {
        return m_bNoPicture ? Helper::SImageMetric() : Helper::SImageMetric(m_Source.data(), Helper::CSize(kW, kH));
    }
    // What Show() does before its modal loop, then the window shown without one.
    void Open()
    {
        ASSERT_TRUE(m_pEditor->Init());
        m_pEditor->show();
        QApplication::processEvents();
        m_pEditor->Update(0x03);
    }
    void SelectMask(D const& mask)
    {
        Masks()->OnSelectMask(mask);
        QApplication::processEvents();
    }
    CSePa_Image* Canvas() const { return m_pEditor->GetCentralControls()->GetImage(); }
    CSePa_Painter* Painter() const { return m_pEditor->GetPainter(); }
    CSePa_MaskContainer* Masks() const { return m_pEditor->GetMaskContainer(); }
    CSePa_PaintControls* Panel() const { return m_pEditor->GetPaintControls(); }

    std::vector<unsigned short> m_Source, m_Hdr;
    bool m_bNoPicture = false;
    std::unique_ptr<CSelectivePainter> m_pEditor;
};
} // namespace sepatest
