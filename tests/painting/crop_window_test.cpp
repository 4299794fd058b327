// The crop dialog on a stand-in result picture (offscreen): its size rules,
// the aspect bar, the caption bar, the status line and what a modal run hands
// back in each mode.
#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "GUI_PushButton.h"
#include "HDRCropBottomControls.h"
#include "HDRCropLabel.h"
#include "HDRCropSelection.h"
#include "HDRCropSubtitleControls.h"
#include "HDRCropTopControls.h"
#include "HDRCropWindow.h"
#include "crop_fixture.h"
#include "cshortcuthelper.h"
#include "hdrmainwindow.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

// The icons are linked from a static library and must be registered by name.
static void RegisterIcons() { Q_INIT_RESOURCE(icons); }

namespace
{
// Collects what is written to standard output while it lives.
class CoutCapture
{
public:
    // Redirects std::cout into m_stream and keeps the buffer it had before. This works only
    // because m_stream is declared ahead of m_pOld and so already exists when its buffer is handed
    // over.
    CoutCapture() : m_pOld(std::cout.rdbuf(m_stream.rdbuf())) {}
    // Puts the old buffer back before m_stream dies; otherwise std::cout would go on writing into
    // a destroyed buffer. Nested captures must therefore end in reverse order.
    ~CoutCapture() { std::cout.rdbuf(m_pOld); }
    std::string Text() const { return m_stream.str(); }

private:
    std::ostringstream m_stream;
    std::streambuf* m_pOld;
};

Helper::SRangedRectRel Rel(float fL, float fT, float fR, float fB)
{
    Helper::SRangedRectRel rel;
    rel.Set(fL, fT, fR, fB);
    return rel;
}

// The tolerance is a hundredth of the picture side, so an expected 0.2 accepts values from about
// 0.19 to 0.21.
void ExpectRel(Helper::SRangedRectRel const& rel, float fL, float fT, float fR, float fB)
{
    EXPECT_NEAR(rel.Left(), fL, 0.01f);
    EXPECT_NEAR(rel.Top(), fT, 0.01f);
    EXPECT_NEAR(rel.Right(), fR, 0.01f);
    EXPECT_NEAR(rel.Bottom(), fB, 0.01f);
}

// Gives each test its own dialog fed by a picture in memory. The dialog reaches the picture only
// through the callbacks in CCropWindow::Host(), so a test can change it with UsePicture after the
// dialog exists and then show or reset the dialog to make it take effect.
class CropWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The picture and both callbacks are in place before the dialog is built, so it can ask
        // for them at any point from its constructor on.
        UsePicture(1200, 800);
        CCropWindow::Host().resultBuffer = [this](int* pW, int* pH) -> unsigned short* {
            // An empty vector answers with null and leaves *pW and *pH unwritten, so the caller
            // has to test the pointer before it uses the sizes.
            if (m_vecPicture.empty())
                return nullptr;
            *pW = m_iW;
            *pH = m_iH;
            // The fixture keeps ownership. The pointer holds until the next UsePicture, whose
            // assign may move or overwrite the values.
            return m_vecPicture.data();
        };
        // Takes only the pixel width and height from the main window's crop calculation; the four
        // null pointers decline its other results. The size refers to the fixture's current
        // picture, so the status line follows UsePicture.
        CCropWindow::Host().cropSizeInPixel = [this](SCropData* pCrop, int* pW, int* pH) {
            HDRMainWindow::CreateCropLRTBvaluesFromData(pCrop, m_iW, m_iH, nullptr, nullptr, nullptr, nullptr, pW, pH);
        };
        // The fixed handle size of 4 keeps the smallest crop at 52 pixels whatever screen the
        // tests run on.
        window = std::make_unique<CCropWindow>(nullptr, 4);
    }

    void TearDown() override
    {
        // The dialog goes first, while its callbacks still work. The host record outlives the
        // fixture and its callbacks capture `this`, so it must be emptied before the next test.
        window.reset();
        CCropWindow::Host() = CCropWindow::SHost();
    }

    // A grey picture of w x h; 0 x 0 stands for no picture at all.
    void UsePicture(int iW, int iH)
    {
        m_iW = iW;
        m_iH = iH;
        // Three 16-bit values per pixel, each at half scale. The factors are widened before
        // multiplying so that large pictures don't overflow int, and 0 x 0 leaves the vector
        // empty, which the callback reports as null.
        m_vecPicture.assign(size_t(iW) * size_t(iH) * 3, 0x8000);
    }

    void ShowWindow()
    {
        window->show();
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // One modal run; `act` works on the open dialog and must end it. A failed
    // check inside still ends the run.
    SCropResult RunWith(CCropWindow::EMode eMode, std::function<void()> act)
    {
        // The timer is set before Run blocks and fires once the run's event loop turns. With the
        // window as context, it is dropped if the window is destroyed first. If `act` returns
        // early, say through a failed ASSERT, the dialog is still visible and is rejected, so Run
        // can return.
        QTimer::singleShot(0, window.get(), [this, act] {
            act();
            if (window->isVisible())
                window->reject();
        });
        return window->Run(eMode);
    }

    // A crop rectangle as the mouse would leave it.
    void Place(Helper::SRangedRectRel const& rel)
    {
        // The rectangle is written straight into the selection, so no mouse event announces it.
        // The label and then the dialog must be told to refresh, or the status line and the accept
        // button would still show the earlier state. The 3 is the same value the bars send with
        // SigUpdate.
        window->ImageLabel()->Selection()->SetRel(rel);
        window->ImageLabel()->Update();
        window->Update(3);
    }

    CCropTopControls* Top() const { return window->TopControls(); }
    CCropSubtitleControls* Caption() const { return window->SubtitleControls(); }

    // Members are destroyed in reverse order, so the picture would go before the dialog if
    // TearDown didn't release the dialog earlier.
    std::unique_ptr<CCropWindow> window;
    std::vector<unsigned short> m_vecPicture;
    int m_iW = 0;
    int m_iH = 0;
};

TEST(CropWindowSize, DialogAndHandleFollowThePrimaryScreen)
{
    struct SCase {
        QSize screen;
        QSize dialog;
        int iHandle;
    };
    // The dialog takes four fifths of each side, fractions cut off: 801 x 601 gives 640.8 x 480.8
    // and so 640 x 480. The handles agree with width / 480, rounded, but at least 3: 1680 gives
    // 3.5 and so 4, 2560 gives 5.33 and so 5, while 801 gives 1.67 and is raised to 3.
    const SCase aCase[] = {
        {{1920, 1080}, {1536, 864}, 4},  {{1280, 800}, {1024, 640}, 3},  {{3840, 2160}, {3072, 1728}, 8},
        {{1440, 900}, {1152, 720}, 3},   {{1680, 1050}, {1344, 840}, 4}, {{2560, 1440}, {2048, 1152}, 5},
        {{2880, 1800}, {2304, 1440}, 6}, {{801, 601}, {640, 480}, 3},
    };
    for (SCase const& c : aCase) {
        EXPECT_EQ(CCropWindow::WindowSizeFor(c.screen), c.dialog) << c.screen.width();
        EXPECT_EQ(CCropWindow::HandleSizeFor(c.screen.width()), c.iHandle) << c.screen.width();
    }
    // Without a given handle size the dialog measures the screen it runs on.
    CCropWindow window;
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(window.size(), CCropWindow::WindowSizeFor(screen));
    // Equal minimum and maximum sizes mean the user can't resize the dialog.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.HandleSize(), CCropWindow::HandleSizeFor(screen.width()));
}

TEST_F(CropWindowTest, ComboOffersAllPresetsInGroupsAndSelectsThePicturesRatio)
{
    // The capture starts before the dialog is shown because the line about the available items is
    // written while it is being shown.
    CoutCapture capture;
    ShowWindow();
    QComboBox* pCombo = Top()->AspectCombo();
    // 72 presets and 8 separators make 80 entries, so a combo index and an enumeration value
    // differ from the first separator on. Preset 3, for instance, sits at index 4.
    ASSERT_EQ(pCombo->count(), 80);
    EXPECT_NE(capture.Text().find("CCropTopControls::SetUpAspectRatios(): 80 Item(s) available."), std::string::npos);
    EXPECT_EQ(pCombo->currentIndex(), 1);
    EXPECT_EQ(window->GetCropData().aspect.GetRatio(), CAspectRatio::eRATIO_FREE_AB_FIXED);
    EXPECT_NEAR(window->GetCropData().fAspectRatio, 1.5f, 1e-4f);

    // Separators stand in front of the first preset of each group, presets in enumeration order.
    const int aiGroupStart[] = {3, 19, 26, 32, 38, 46, 48, 56};
    int iSeparators = 0;
    int iNext = 0;
    for (int i = 0; i < pCombo->count(); ++i) {
        // QComboBox marks its separators with this text under the accessible description role;
        // they carry no preset value.
        if (pCombo->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")) {
            ++iSeparators;
            // The next lines read entry i + 1, so a separator must not be the last one.
            ASSERT_LT(i + 1, pCombo->count());
            EXPECT_NE(std::find(std::begin(aiGroupStart), std::end(aiGroupStart),
                                int(pCombo->itemData(i + 1).value<CAspectRatio::ERatios>())),
                      std::end(aiGroupStart));
            continue;
        }
        // iNext moves only on presets. Equality at each step proves that none is missing, doubled
        // or out of order.
        EXPECT_EQ(int(pCombo->itemData(i).value<CAspectRatio::ERatios>()), iNext++);
    }
    EXPECT_EQ(iSeparators, 8);
    EXPECT_EQ(iNext, 72);

    // The picture's own ratio takes no typed input; a named preset shows its A and B.
    EXPECT_FALSE(Top()->ValueSpin(0)->isEnabled());
    EXPECT_EQ(Top()->ValueSpin(0)->text(), QStringLiteral("----"));
    // Looked up by value, since separators shift the indices. findData answers -1 if the preset is
    // absent.
    const int iPortrait32 = pCombo->findData(QVariant::fromValue(CAspectRatio::eRATIO_PORTRAIT_02));
    ASSERT_GE(iPortrait32, 0);
    pCombo->setCurrentIndex(iPortrait32);
    // 3:2 equals the ratio of the 1200 x 800 picture, so this number alone can't show that the
    // preset changed; the check of the enumeration value does.
    EXPECT_NEAR(window->GetCropData().fAspectRatio, 1.5f, 1e-4f);
    EXPECT_EQ(window->GetCropData().aspect.GetRatio(), CAspectRatio::eRATIO_PORTRAIT_02);
    EXPECT_TRUE(Top()->ValueSpin(0)->isEnabled());
    EXPECT_DOUBLE_EQ(Top()->ValueSpin(0)->value(), 3.0);
    EXPECT_DOUBLE_EQ(Top()->ValueSpin(1)->value(), 2.0);
}

TEST_F(CropWindowTest, PictureTooSmallOrMissingOffersOnlyTheFreePreset)
{
    struct SCase {
        int iW, iH;
    };
    // No picture: no preview, the label ignores input and the ratio is 1:1.
    UsePicture(0, 0);
    // The dialog was built in SetUp with a picture behind it. It sees the empty one because it
    // asks the host again when shown.
    ShowWindow();
    EXPECT_TRUE(window->ImageLabel()->pixmap().isNull());
    EXPECT_EQ(window->StatusLabel()->text(), QString::fromLatin1(Helper::pcEMPTY));
    EXPECT_EQ(window->GetCropData().aspect.GetFixedA(), 1.0f);
    EXPECT_EQ(window->GetCropData().aspect.GetFixedB(), 1.0f);
    QTest::mousePress(window->ImageLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(window->ImageLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(80, 80));
    EXPECT_FALSE(window->ImageLabel()->HasSelection());
    window->hide();
    // SizeMin is 12 x 4 + 4 = 52: both sides need 104 pixels.
    for (SCase c : {SCase{103, 400}, SCase{400, 103}, SCase{0, 0}}) {
        // 103 is one pixel short of twice the smallest crop. The first two cases miss the limit on
        // one side each, which shows that a single short side is enough.
        UsePicture(c.iW, c.iH);
        window->Reset(true, false);
        // Opened after the reset, so the text found below comes from showing the dialog.
        CoutCapture capture;
        ShowWindow();
        QComboBox* pCombo = Top()->AspectCombo();
        EXPECT_EQ(pCombo->count(), 1) << c.iW << "x" << c.iH;
        EXPECT_NE(capture.Text().find("SetUpAspectRatios(): 1 Item(s) available."), std::string::npos);
        EXPECT_EQ(window->GetCropData().aspect.GetRatio(), CAspectRatio::eRATIO_FREE);
        EXPECT_FALSE(pCombo->isEnabled());
        EXPECT_FALSE(Top()->ResetButton()->isEnabled());
        EXPECT_FALSE(window->ImageLabel()->HasSelection());
        // Showing a visible window does nothing, so it has to be hidden for the next round to be a
        // real show.
        window->hide();
    }
}

TEST_F(CropWindowTest, PictureRatioPutsTheShorterSideToOne)
{
    struct SCase {
        int iW, iH;
        float fA, fB;
    };
    // Each side is divided by the shorter one: 400 x 300 gives 400 / 300 = 1.333 to 1, and 300 x
    // 400 gives the reverse. A missing picture must come out as 1:1 and not divide by zero.
    for (SCase c : {SCase{400, 300, 4.0f / 3.0f, 1.0f}, SCase{300, 400, 1.0f, 4.0f / 3.0f}, SCase{500, 500, 1.0f, 1.0f},
                    SCase{0, 0, 1.0f, 1.0f}}) {
        UsePicture(c.iW, c.iH);
        window->Reset(false, false);
        EXPECT_NEAR(window->GetCropData().aspect.GetFixedA(), c.fA, 1e-4f) << c.iW << "x" << c.iH;
        EXPECT_NEAR(window->GetCropData().aspect.GetFixedB(), c.fB, 1e-4f) << c.iW << "x" << c.iH;
    }
}

TEST_F(CropWindowTest, TypedRatioIsClampedByTheFramesLimits)
{
    window->Reset(false, false);
    ASSERT_EQ(Top()->AspectCombo()->count(), 80);
    CCropSelection* pSel = window->ImageLabel()->Selection();
    // Stands in for the frame a shown picture would give: 1200 x 600 pixels, with the selection
    // covering it all. It is called again before the second clamped edit, as the frame doesn't
    // outlast an edit; the third edit leaves the call out and expects the result for a missing
    // frame.
    const auto setFrame = [pSel] {
        Helper::SRangedRect<int> frame;
        frame.SetRange(Helper::SRange<int>(0, 1200), Helper::SRange<int>(0, 600));
        frame.Set(0, 0, 1200, 600);
        pSel->SetFrame(frame);
    };
    QDoubleSpinBox* pA = Top()->ValueSpin(0);
    QDoubleSpinBox* pB = Top()->ValueSpin(1);
    // A named preset takes typed values; typing makes it the typed ratio.
    Top()->AspectCombo()->setCurrentIndex(
        Top()->AspectCombo()->findData(QVariant::fromValue(CAspectRatio::eRATIO_PORTRAIT_04)));
    ASSERT_TRUE(pA->isEnabled());

    // 16 typed while B is 9 fits the frame: B stays.
    setFrame();
    {
        // Blocking the signal changes the shown number without the bar taking it as typed input,
        // so only the following edit of A is judged.
        const QSignalBlocker block(pB);
        pB->setValue(9.0);
    }
    pA->setValue(16.0);
    // Index 2 lies before the first separator, so here index and enumeration value agree.
    EXPECT_EQ(Top()->AspectCombo()->currentIndex(), 2);
    EXPECT_EQ(window->GetCropData().aspect.GetRatio(), CAspectRatio::eRATIO_FREE_AB);
    EXPECT_FLOAT_EQ(window->GetCropData().aspect.GetValue(0), 16.0f);
    EXPECT_FLOAT_EQ(window->GetCropData().aspect.GetValue(1), 9.0f);

    // B typed as 1 with A at 999: A comes down to 1200 / 52, two decimals.
    {
        const QSignalBlocker block(pA);
        // 999:1 across 1200 pixels would leave a crop about 1.2 pixels high, far below the minimum
        // of 52. The typed B stays and A gives way: 1200 / 52 = 23.077, shown as 23.08.
        pA->setValue(999.0);
    }
    setFrame();
    pB->setValue(1.0);
    EXPECT_FLOAT_EQ(window->GetCropData().aspect.GetValue(0), 23.08f);
    EXPECT_FLOAT_EQ(window->GetCropData().aspect.GetValue(1), 1.0f);
    EXPECT_NEAR(window->GetCropData().fAspectRatio, 23.08f, 1e-3f);

    // Without a frame the limits are 1: a typed value makes the ratio exactly 1.
    pA->setValue(7.0);
    // With both limits at 1 the other value has to follow the typed one, so B becomes 7 and the
    // ratio 7:7.
    EXPECT_FLOAT_EQ(window->GetCropData().aspect.GetValue(1), 7.0f);

    // Out-of-range input stays within 1..999.99.
    pA->setValue(0.0);
    EXPECT_GE(window->GetCropData().aspect.GetValue(0), 1.0f);
    pA->setValue(1e9);
    EXPECT_LE(window->GetCropData().aspect.GetValue(0), 999.99f);
    QTest::keyClicks(pA, QStringLiteral("abc"));
    EXPECT_GE(window->GetCropData().aspect.GetValue(0), 1.0f);
}

TEST_F(CropWindowTest, HelpButtonsWriteTheRecordAndSwitchTheFlips)
{
    ShowWindow();
    struct SCase {
        int iId;
        SCropData::EHelper eHelper;
        float fRatio;
        bool bFlips;
    };
    // The rows end with button 0, which leaves it pressed for the repeated click below.
    const SCase aCase[] = {
        {2, SCropData::eHELPER_LINES, CCropWindow::fRULE_OF_THIRDS, false},
        {3, SCropData::eHELPER_SPIRAL, CCropWindow::fGOLDEN_RATIO, true},
        {1, SCropData::eHELPER_LINES, CCropWindow::fGOLDEN_RATIO, false},
        {0, SCropData::eHELPER_NONE, -1.0f, false},
    };
    for (SCase const& c : aCase) {
        QTest::mouseClick(Top()->HelperButton(c.iId), Qt::LeftButton);
        EXPECT_EQ(window->GetCropData().eHelper, c.eHelper) << c.iId;
        // Compared exactly, since the ratio is a constant taken over without arithmetic; -1 goes
        // with no helper lines.
        EXPECT_EQ(window->GetCropData().fHelperRatio, c.fRatio) << c.iId;
        EXPECT_EQ(Top()->FlipXButton()->isEnabled(), c.bFlips) << c.iId;
        EXPECT_EQ(Top()->FlipYButton()->isEnabled(), c.bFlips) << c.iId;
    }
    // The button that is already down still asks for a refresh.
    QSignalSpy spy(Top(), &CCropTopControls::SigUpdate);
    QTest::mouseClick(Top()->HelperButton(0), Qt::LeftButton);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toUInt(), 3u);
    EXPECT_EQ(window->GetCropData().eHelper, SCropData::eHELPER_NONE);

    // Toggles write their fields.
    QTest::mouseClick(Top()->CenterMarkButton(), Qt::LeftButton);
    QTest::mouseClick(Top()->CenterCropButton(), Qt::LeftButton);
    EXPECT_TRUE(window->GetCropData().bCenterEnabled);
    EXPECT_TRUE(window->GetCropData().bCenterCrop);
}

TEST_F(CropWindowTest, StatusShowsTheCropSizeInPixels)
{
    UsePicture(4000, 3000);
    ShowWindow();
    EXPECT_EQ(window->StatusLabel()->text(), QStringLiteral("4000 x 3000  Pixel"));
    // Half of both sides keeps the picture's 4:3 shape.
    Place(Rel(0.0f, 0.0f, 0.5f, 0.5f));
    EXPECT_EQ(window->StatusLabel()->text(), QStringLiteral("2000 x 1500  Pixel"));
    EXPECT_FALSE(window->ImageLabel()->pixmap().isNull());
}

TEST_F(CropWindowTest, CaptionBarEditsTheRecordAndSyncsSilently)
{
    ShowWindow();
    GUI::CLineEdit* pEdit = Caption()->TextEdit();
    QSignalSpy spy(Caption(), &CCropSubtitleControls::SigUpdate);
    QTest::keyClicks(pEdit, QStringLiteral("Ab"));
    EXPECT_EQ(window->GetCropData().strText, QStringLiteral("Ab"));
    // One refresh per typed character, so index 1 below is the one for the second letter.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toUInt(), 3u);

    // No more than 1000 characters go in.
    pEdit->clear();
    // One character over the limit: the last key must be refused by both the field and the record.
    QTest::keyClicks(pEdit, QString(1001, QLatin1Char('x')));
    EXPECT_EQ(pEdit->text().size(), 1000);
    EXPECT_EQ(window->GetCropData().strText.size(), 1000);

    // Size buttons 0, 1 and 2 stand for small, normal and large; position button 0 is bottom and 1
    // is top.
    QTest::mouseClick(Caption()->SizeButton(2), Qt::LeftButton);
    QTest::mouseClick(Caption()->PositionButton(1), Qt::LeftButton);
    QTest::mouseClick(Caption()->BackgroundButton(), Qt::LeftButton);
    EXPECT_EQ(window->GetCropData().eTextSize, SCropData::eTXT_LARGE);
    EXPECT_FALSE(window->GetCropData().bIsBottom);
    EXPECT_TRUE(window->GetCropData().bHasBackground);

    // A record shown in the bar raises no refresh.
    SCropData sData;
    sData.strText = QStringLiteral("Rialto");
    sData.eTextSize = SCropData::eTXT_SMALL;
    sData.bIsBottom = true;
    sData.bHasBackground = false;
    // Drops the refreshes from the clicks above, so any signal counted next was raised by
    // SyncData.
    spy.clear();
    Caption()->SyncData(sData);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(pEdit->text(), QStringLiteral("Rialto"));
    EXPECT_TRUE(Caption()->SizeButton(0)->isChecked());
    EXPECT_FALSE(Caption()->SizeButton(2)->isChecked());
    EXPECT_TRUE(Caption()->PositionButton(0)->isChecked());
    EXPECT_FALSE(Caption()->BackgroundButton()->isChecked());

    // The dialog's reset leaves an empty line, bottom, normal size, no box.
    window->Reset(true, false);
    EXPECT_TRUE(pEdit->text().isEmpty());
    EXPECT_TRUE(Caption()->PositionButton(0)->isChecked());
    EXPECT_TRUE(Caption()->SizeButton(1)->isChecked());
    EXPECT_FALSE(Caption()->BackgroundButton()->isChecked());
    EXPECT_TRUE(window->GetCropData().strText.isEmpty());
}

TEST_F(CropWindowTest, ReturnAndEnterDoNothingDuringARun)
{
    bool bStillOpen = false;
    const SCropResult result = RunWith(CCropWindow::eMODE_IMAGE, [&] {
        // Without a focused child the keys go to the dialog itself.
        QWidget* pTarget = window->focusWidget() ? window->focusWidget() : window.get();
        QTest::keyClick(pTarget, Qt::Key_Return);
        QTest::keyClick(pTarget, Qt::Key_Enter);
        // A focused push button in a QDialog normally reacts to Return as to a click, so the
        // accept button is the hardest case.
        QTest::keyClick(window->BottomControls()->AcceptButton(), Qt::Key_Return);
        // Read inside the run, because RunWith rejects the open dialog right afterwards; that is
        // also why the result is a cancelled one.
        bStillOpen = window->isVisible();
    });
    EXPECT_TRUE(bStillOpen);
    EXPECT_TRUE(result.bCancel);
    // After the run the keys are no longer taken.
    QKeyEvent ev(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The filter is called directly here. True means the event is swallowed, as for Return, while
    // false lets the A key pass on.
    EXPECT_TRUE(window->eventFilter(window.get(), &ev));
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(window->eventFilter(window.get(), &other));
}

TEST_F(CropWindowTest, SeriesRunNeedsARealCropAndHandsOutNoCaption)
{
    // A caption typed in an earlier image run stays out of a series result.
    window->GetCropData().strText = QStringLiteral("Abend");
    window->GetCropData().bHasBackground = true;
    window->GetCropData().eTextSize = SCropData::eTXT_LARGE;
    window->GetCropData().bIsBottom = false;
    window->GetCropData().strFontName = QStringLiteral("Courier");
    // What is seen during the run goes into flags, which are checked once Run has returned.
    bool bDisabledFirst = false;
    bool bEnabledAfterCrop = false;
    bool bCaptionHidden = false;
    const SCropResult result = RunWith(CCropWindow::eMODE_EXPOSURE_SERIES, [&] {
        QPushButton* pApply = window->BottomControls()->AcceptButton();
        EXPECT_EQ(pApply->text(), QStringLiteral("Übernehmen"));
        bCaptionHidden = !Caption()->isVisible() && !window->Separator()->isVisible();
        // Sampled before Place, while the selection is still the whole frame; afterwards the same
        // button must be enabled.
        bDisabledFirst = !pApply->isEnabled();
        Place(Rel(0.2f, 0.2f, 0.7f, 0.8f));
        bEnabledAfterCrop = pApply->isEnabled();
        QTest::mouseClick(pApply, Qt::LeftButton);
    });
    EXPECT_TRUE(bCaptionHidden);
    EXPECT_TRUE(bDisabledFirst);
    EXPECT_TRUE(bEnabledAfterCrop);
    ASSERT_FALSE(result.bCancel);
    EXPECT_TRUE(result.sCropData.bIsCropUsed);
    ExpectRel(result.sCropData.rRectCropRel, 0.2f, 0.2f, 0.7f, 0.8f);
    // The record was filled with the opposite of each default, so these values can only come from
    // the series run clearing the caption.
    EXPECT_TRUE(result.sCropData.bIsBottom);
    EXPECT_FALSE(result.sCropData.bHasBackground);
    EXPECT_EQ(result.sCropData.eTextSize, SCropData::eTXT_NORMAL);
    EXPECT_EQ(result.sCropData.strText, QString());
    EXPECT_EQ(result.sCropData.strFontName, QStringLiteral("Arial"));
}

TEST_F(CropWindowTest, ImageRunHandsOutTheCaptionWithSave)
{
    const SCropResult result = RunWith(CCropWindow::eMODE_IMAGE, [&] {
        QPushButton* pSave = window->BottomControls()->AcceptButton();
        EXPECT_EQ(pSave->text(), QStringLiteral("Speichern"));
        EXPECT_TRUE(pSave->isEnabled());
        EXPECT_TRUE(Caption()->isVisible());
        QTest::keyClicks(Caption()->TextEdit(), QStringLiteral("Venedig"));
        QTest::mouseClick(pSave, Qt::LeftButton);
    });
    ASSERT_FALSE(result.bCancel);
    EXPECT_EQ(result.sCropData.strText, QStringLiteral("Venedig"));
    // In image mode saving works without a crop, and an untouched whole frame doesn't count as
    // one.
    EXPECT_FALSE(result.sCropData.bIsCropUsed);
}

TEST_F(CropWindowTest, AWholeFrameRunDropsAnEarlierCrop)
{
    SCropResult first = RunWith(CCropWindow::eMODE_IMAGE, [&] {
        Place(Rel(0.1f, 0.1f, 0.6f, 0.6f));
        window->accept();
    });
    ASSERT_FALSE(first.bCancel);
    EXPECT_TRUE(first.sCropData.bIsCropUsed);

    // The next run shows the rectangle again; the rectangle reset makes it whole.
    bool bRestored = false;
    const SCropResult second = RunWith(CCropWindow::eMODE_IMAGE, [&] {
        const Helper::SRangedRectRel rel = window->ImageLabel()->Selection()->GetRel();
        // Read before the reset button is clicked, which would overwrite the rectangle being
        // checked.
        bRestored = std::abs(rel.Left() - 0.1f) < 0.01f && std::abs(rel.Right() - 0.6f) < 0.01f;
        QTest::mouseClick(Top()->ResetButton(), Qt::LeftButton);
        window->accept();
    });
    EXPECT_TRUE(bRestored);
    ASSERT_FALSE(second.bCancel);
    EXPECT_FALSE(second.sCropData.bIsCropUsed);
    ExpectRel(second.sCropData.rRectCropRel, 0.0f, 0.0f, 1.0f, 1.0f);
}

TEST_F(CropWindowTest, ACancelledDragIsShownAndHandedOutNextTime)
{
    const SCropResult cancelled = RunWith(CCropWindow::eMODE_IMAGE, [&] {
        Place(Rel(0.3f, 0.25f, 0.9f, 0.75f));
        QTest::mouseClick(window->BottomControls()->CancelButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(cancelled.bCancel);
    // The cancelled result reports no crop, although the label keeps the dragged rectangle for the
    // next run.
    EXPECT_FALSE(cancelled.sCropData.bIsCropUsed);

    bool bShown = false;
    const SCropResult accepted = RunWith(CCropWindow::eMODE_IMAGE, [&] {
        const Helper::SRangedRectRel rel = window->ImageLabel()->Selection()->GetRel();
        bShown = std::abs(rel.Left() - 0.3f) < 0.01f && std::abs(rel.Bottom() - 0.75f) < 0.01f;
        window->accept();
    });
    EXPECT_TRUE(bShown);
    ASSERT_FALSE(accepted.bCancel);
    EXPECT_TRUE(accepted.sCropData.bIsCropUsed);
    ExpectRel(accepted.sCropData.rRectCropRel, 0.3f, 0.25f, 0.9f, 0.75f);
}

TEST_F(CropWindowTest, ShortcutsComeFromTheCropWindowCategoryAndSkipUnsetKeys)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strIni = dir.filePath(QStringLiteral("shortcuts.ini"));
    {
        // The block ends the QSettings object, which writes the file, before the helper reads it.
        QSettings settings(strIni, QSettings::IniFormat);
        settings.setValue(QStringLiteral("CropWindow/moveLeft"), QStringLiteral("Qt::Key_Left"));
        settings.setValue(QStringLiteral("CropWindow/moveDown"), QStringLiteral("Qt::Key_Down"));
        settings.setValue(QStringLiteral("Other/moveRight"), QStringLiteral("Qt::Key_Right"));
    }
    CShortcutHelper helper(strIni);
    window->CreateShortcuts(&helper);
    QStringList keys;
    // Two configured keys with three variants each, plain, Ctrl and Shift, give six shortcuts. The
    // key stored under another category adds none.
    for (QShortcut* pShortcut : window->ImageLabel()->findChildren<QShortcut*>()) {
        EXPECT_FALSE(pShortcut->autoRepeat());
        keys << pShortcut->key().toString();
    }
    // Sorted so that the comparison doesn't depend on the order in which the shortcuts were
    // created.
    keys.sort();
    EXPECT_EQ(keys, QStringList({"Ctrl+Down", "Ctrl+Left", "Down", "Left", "Shift+Down", "Shift+Left"}));
}

TEST_F(CropWindowTest, ProjectGetsNothingFromTheDialog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings settings(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    window->GetCropData().strText = QStringLiteral("Abend");
    window->SaveProject(settings, dir.path());
    EXPECT_TRUE(settings.allKeys().isEmpty());
    // Plants a foreign text under the record's name; the dialog must keep its own after loading.
    settings.setValue(QStringLiteral("SCropData/strText"), QStringLiteral("other"));
    window->LoadProject(settings, dir.path());
    EXPECT_EQ(window->GetCropData().strText, QStringLiteral("Abend"));
}

// The writer's caption on opaque black: white text and nothing outside the
// caption box, whatever the script or font.
TEST(CropWindowCaption, WriterCaptionStaysInItsBox)
{
    struct SCase {
        const char* pcText;
        const char* pcFont;
        bool bBottom;
    };
    const SCase aCase[] = {
        {"Rialto bei Nacht", "Arial", true},
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D", "Arial", false},
        {"Abend \xF0\x9F\x8C\x85 am Meer", "Arial", true},
        {"Rialto", "No Such Font 4711", true},
    };
    for (SCase const& c : aCase) {
        SCropData sData;
        sData.strText = QString::fromUtf8(c.pcText);
        sData.strFontName = QString::fromLatin1(c.pcFont);
        sData.bIsBottom = c.bBottom;
        sData.bHasBackground = true;
        QImage image(900, 600, QImage::Format_RGB32);
        image.fill(qRgb(0, 0, 0));
        {
            // The painter has to end before the pixels are read, hence the inner block.
            QPainter painter(&image);
            CCropWindow::DrawText(painter, sData);
        }
        // The caption box of the rule: point size 600 / 30, margin 600 / 20.
        QFont font(sData.strFontName);
        font.setPointSizeF(20.0f);
        font.setStyleStrategy(QFont::NoAntialias);
        // For 600 rows the margin of 30 at top and bottom leaves rows 30 to 569.
        const QRect textBox(0, 30, 900, 540);
        const QRect box =
            QFontMetrics(font, &image)
                .boundingRect(textBox, Qt::AlignHCenter | (c.bBottom ? Qt::AlignBottom : Qt::AlignTop), sData.strText)
                .adjusted(-1, -1, 1, 1);
        int iCaption = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Masks off the alpha byte, which is set in every pixel and would make black look
                // non-zero.
                const QRgb rgb = image.pixel(x, y) & 0xFFFFFFu;
                if (rgb == 0)
                    continue;
                ++iCaption;
                // Stops at the first stray pixel instead of reporting each one.
                ASSERT_TRUE(box.contains(x, y)) << c.pcText << " at " << x << "," << y;
            }
        // Without this a caption that was not drawn at all would pass.
        EXPECT_GT(iCaption, 50) << c.pcText;
    }
}

// The dialog over a real picture: 3:2 crop, thirds and a caption on its box.
// With ZO_SCREENSHOT_DIR set (a folder) the dialog is written there as
// "crop_window.png".
TEST_F(CropWindowTest, DialogOverARealPicture)
{
    const QImage picture = ToneMappedVenice();
    ASSERT_FALSE(picture.isNull());
    const int iW = picture.width();
    const int iH = picture.height();
    UsePicture(iW, iH);
    for (int y = 0; y < iH; ++y) {
        // Reading rows as QRgb needs a picture with 32 bits per pixel. The rows are fetched one by
        // one, while the target is packed without gaps.
        const QRgb* pLine = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        unsigned short* pOut = m_vecPicture.data() + size_t(y) * size_t(iW) * 3;
        for (int x = 0; x < iW; ++x) {
            // 257 stretches 8 bits over the full 16-bit range: 255 x 257 = 65535, and 0 stays 0.
            pOut[3 * x + 0] = static_cast<unsigned short>(qRed(pLine[x]) * 257);
            pOut[3 * x + 1] = static_cast<unsigned short>(qGreen(pLine[x]) * 257);
            pOut[3 * x + 2] = static_cast<unsigned short>(qBlue(pLine[x]) * 257);
        }
    }

    RegisterIcons();
    // The theme name is global to the application, so it is remembered here and put back right
    // after the run, before an ASSERT can leave the test.
    const QString strTheme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
    // The buttons take their icons when they are made.
    window = std::make_unique<CCropWindow>(nullptr, 4);
    QImage shot;
    const SCropResult result = RunWith(CCropWindow::eMODE_IMAGE, [&] {
        QComboBox* pCombo = Top()->AspectCombo();
        pCombo->setCurrentIndex(pCombo->findData(QVariant::fromValue(CAspectRatio::eRATIO_PORTRAIT_02)));
        QTest::mouseClick(Top()->HelperButton(2), Qt::LeftButton);
        QTest::mouseClick(Caption()->BackgroundButton(), Qt::LeftButton);
        QTest::keyClicks(Caption()->TextEdit(), QStringLiteral("Venedig am Abend"));
        // Lets pending layout and paint events run before the dialog is grabbed.
        QApplication::processEvents();
        EXPECT_TRUE(window->ImageLabel()->HasSelection());
        EXPECT_NEAR(window->GetCropData().fAspectRatio, 1.5f, 1e-4f);
        shot = window->grab().toImage();
        EXPECT_FALSE(window->ImageLabel()->pixmap().isNull());
        window->accept();
    });
    QIcon::setThemeName(strTheme);
    ASSERT_FALSE(result.bCancel);
    EXPECT_TRUE(result.sCropData.bIsCropUsed);
    // The rectangle is relative to each side, so its width and height are turned into pixels
    // before dividing. The tolerance leaves room for rounding to whole pixels.
    EXPECT_NEAR((result.sCropData.rRectCropRel.Right() - result.sCropData.rRectCropRel.Left()) * float(iW) /
                    ((result.sCropData.rRectCropRel.Bottom() - result.sCropData.rRectCropRel.Top()) * float(iH)),
                1.5f, 0.02f);
    EXPECT_EQ(result.sCropData.strText, QStringLiteral("Venedig am Abend"));
    // The grabbed image is measured in device pixels, so this equality needs a device pixel ratio
    // of 1.
    ASSERT_EQ(shot.size(), window->size());
    const QString strFolder = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
    if (!strFolder.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(strFolder).filePath(QStringLiteral("crop_window.png"))));
    }
}
} // namespace
