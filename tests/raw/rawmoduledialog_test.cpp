// The RAW adjustment dialog as a whole: opening from the camera profile,
// size, the apply button, resetting, accepting and rejecting, and input held
// back while a calculation or pick runs; its view options and group selector.
#include "rawmodulehomefixture.h"

#include "GUI_PushButton.h"
#include "GUI_Slider.h"
#include "rawmodulegroup.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cstring>

namespace
{
// Counts the events of one type that get past the application's filters.
class EventCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type)
            ++count;
        return false;
    }
    QEvent::Type type = QEvent::None;
    int count = 0;
};

CRawModuleGroupButton* SelectorButton(CRawModuleSelector* selector, int group)
{
    for (CRawModuleGroupButton* b : selector->GetButtons())
        if (b->GetGroup() == group)
            return b;
    return nullptr;
}
} // namespace

class RawModuleDialog : public RawModuleHome
{
protected:
    void SetUp() override
    {
        // Before the dialog is built: its buttons take their icons once.
        m_OldTheme = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("silk"));
        RawModuleHome::SetUp();
    }
    void TearDown() override
    {
        QIcon::setThemeName(m_OldTheme);
        RawModuleHome::TearDown();
    }
    GUI::CPushButton* Apply() { return m_pDialog->GetLowerControls()->GetApplyButton(); }
    QString m_OldTheme;
};

TEST_F(RawModuleDialog, TakesNinetyPercentOfTheScreenTruncatedAndFixed)
{
    EXPECT_EQ(m_pDialog->size(), QSize(900, 700));
    m_pDialog.reset();
    CRawModule::sm_fnScreenGeometry = [] { return QRect(0, 0, 1001, 777); };
    CaptureLog quiet;
    m_pDialog = std::make_unique<CRawModule>(nullptr);
    m_pPanel = m_pDialog->GetControls();
    EXPECT_EQ(m_pDialog->minimumSize(), QSize(900, 699)) << "900.9 x 699.3, truncated";
    EXPECT_EQ(m_pDialog->maximumSize(), QSize(900, 699));
    EXPECT_EQ(m_pDialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(g_pRawModule, m_pDialog.get());
}

TEST_F(RawModuleDialog, ShowWithoutSeriesOpensNothing)
{
    bool opened = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (m_pDialog->isVisible()) {
            opened = true;
            m_pDialog->done(QDialog::Rejected);
        }
    });
    m_pDialog->hide();
    watch.start(10);
    m_pDialog->Show();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(m_Applied.empty());
    EXPECT_FALSE(QDir(CameraDir()).exists()) << "no camera profile without a series";
}

TEST_F(RawModuleDialog, OpeningStartsFromTheCameraProfileAndAcceptHandsOverTheBlock)
{
    LoadSeries(3);
    const QString camera = m_pSeries->GetProfileName(true);
    const QString file = CameraDir() + "/" + camera + ".prf";
    ASSERT_FALSE(QFile::exists(file));

    RunShown([&] {
        EXPECT_TRUE(QFile::exists(file)) << "the camera's profile is made from the defaults";
        const int automatic = Profiles()->GetAutoProfileIdx();
        ASSERT_GE(automatic, 0);
        EXPECT_EQ(Profiles()->GetList()->currentIndex(), automatic);
        EXPECT_TRUE(Record().AreSettingsEqual(m_pPanel->GetDefaultData()));
        EXPECT_EQ(Record().strName, camera);
        EXPECT_FALSE(Apply()->isEnabled()) << "nothing to apply at the defaults";
        EXPECT_EQ(Image()->GetDisplayState(), 2) << "the developed picture is shown";

        // The panels as each opening leaves them.
        CRawModuleOptions* options = m_pDialog->GetOptions();
        EXPECT_TRUE(options->GetPreviewModeButton()->isChecked());
        EXPECT_TRUE(options->GetSmoothTransformButton()->isChecked());
        EXPECT_EQ(options->GetPreviewModeButton()->icon().name(), "RAWPreviewMode");
        EXPECT_FLOAT_EQ(options->GetZoomSlider()->GetValueFloat(), 0.0f);
        EXPECT_FLOAT_EQ(options->GetBrightnessSlider()->GetValueFloat(), 0.5f);
        EXPECT_TRUE(SelectorButton(m_pDialog->GetSelector(), -1)->isChecked());

        Record().SetValue(D::eEXPOSE_EV, 0.8f);
        m_pDialog->Update(0);
        EXPECT_TRUE(Apply()->isEnabled());
        Apply()->click();
    });
    ASSERT_EQ(m_Applied.size(), 1u);
    EXPECT_EQ(std::memcmp(&m_Applied[0], &Record().block, sizeof(VX_RAWADJUST_DATA)), 0) << "the exact block, by value";
    EXPECT_EQ(m_Questions, QStringList{"Profil speichern|Soll das Profil gespeichert werden?"});

    // The next opening starts again from what the camera's file holds.
    WriteProfile(camera, 0, camera, 0.3f);
    m_Questions.clear();
    RunShown([&] {
        EXPECT_FLOAT_EQ(Record().GetValue(D::eEXPOSE_EV), 0.3f);
        Record().SetValue(D::eEXPOSE_EV, 0.9f);
        m_pDialog->GetLowerControls()->GetCloseButton()->click();
    });
    EXPECT_EQ(m_Applied.size(), 1u) << "a rejected dialog applies nothing";
    EXPECT_FLOAT_EQ(ReadProfile(file).GetValue(D::eEXPOSE_EV), 0.3f) << "the closing question was answered no";
}

TEST_F(RawModuleDialog, WhileHeldBackEscapeAndCloseKeepTheDialogOpen)
{
    LoadSeries(3);
    RunShown([&] {
        ASSERT_TRUE(m_pDialog->DisableControls(nullptr));
        QTest::keyClick(m_pDialog.get(), Qt::Key_Escape);
        m_pDialog->close();
        m_pDialog->GetLowerControls()->GetCloseButton()->click();
        m_pDialog->reject();
        EXPECT_TRUE(m_pDialog->isVisible());
        m_pDialog->EnableControls();
        QTest::keyClick(m_pDialog.get(), Qt::Key_Escape);
        EXPECT_FALSE(m_pDialog->isVisible()) << "Escape closes once the calculation is over";
    });
    EXPECT_TRUE(m_Applied.empty());
}

TEST_F(RawModuleDialog, HeldBackInputPassesOnlyToTheAbortReceiver)
{
    QWidget* slider = m_pDialog->GetOptions()->GetZoomSlider();
    QWidget* view = Image();
    const QPointF at(5, 5);
    struct Case {
        const char* name;
        QWidget* target;
        std::function<QEvent*()> make;
        bool passes;
    };
    const Case cases[] = {
        {"key on a slider", slider, [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier); }, false},
        {"wheel on a slider", slider,
         [&] {
             return new QWheelEvent(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                    false);
         },
         false},
        {"click on a slider", slider,
         [&] {
             return new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
         },
         false},
        {"click on the receiver", view,
         [&] {
             return new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
         },
         true},
        {"move on the receiver", view,
         [&] { return new QMouseEvent(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier); }, true},
        {"wheel on the receiver", view,
         [&] {
             return new QWheelEvent(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                    false);
         },
         false},
        {"double click on the receiver", view,
         [&] {
             return new QMouseEvent(QEvent::MouseButtonDblClick, at, at, Qt::LeftButton, Qt::LeftButton,
                                    Qt::NoModifier);
         },
         false},
        {"any other event", slider, [] { return new QEvent(QEvent::User); }, true},
    };
    ASSERT_TRUE(m_pDialog->DisableControls(view));
    EXPECT_FALSE(m_pDialog->DisableControls(nullptr)) << "already held back";
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool held : {true, false}) {
            if (!held)
                m_pDialog->EnableControls();
            EventCounter counter;
            std::unique_ptr<QEvent> event(c.make());
            counter.type = event->type();
            c.target->installEventFilter(&counter);
            QCoreApplication::sendEvent(c.target, event.get());
            c.target->removeEventFilter(&counter);
            EXPECT_EQ(counter.count, (!held || c.passes) ? 1 : 0) << (held ? "held back" : "released");
            if (!held) {
                ASSERT_TRUE(m_pDialog->DisableControls(view));
            }
        }
    }
    m_pDialog->EnableControls();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor is given back";
}

TEST_F(RawModuleDialog, ApplyFollowsTheDefaultsAndResetKeepsTheProfileName)
{
    Record().strName = "Kamera";
    m_pDialog->Update(4);
    EXPECT_FALSE(Apply()->isEnabled());
    Record().SetValue(D::eEXPOSE_EV, 0.8f);
    Record().SetValue(D::eDISTORTION_AUTOFIT, !m_pPanel->GetDefaultData().GetValue(D::eDISTORTION_AUTOFIT));
    m_pDialog->Update(4);
    EXPECT_TRUE(Apply()->isEnabled());

    const D before = Record();
    m_bYes = false;
    m_pDialog->OnResetToDefaults();
    ASSERT_EQ(m_Questions.size(), 1);
    EXPECT_EQ(m_Questions[0],
              "Einstellungen zurücksetzen|Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?");
    EXPECT_EQ(std::memcmp(&Record().block, &before.block, sizeof(VX_RAWADJUST_DATA)), 0) << "declined: unchanged";
    EXPECT_TRUE(Apply()->isEnabled());

    m_bYes = true;
    m_pDialog->OnResetToDefaults();
    EXPECT_TRUE(Record().AreSettingsEqual(m_pPanel->GetDefaultData()));
    EXPECT_EQ(Record().strName, "Kamera") << "the record still belongs to its profile";
    EXPECT_FALSE(Apply()->isEnabled());
}

TEST_F(RawModuleDialog, PreviewModeSwitchRecalculatesAndChangesItsIcon)
{
    CRawModuleOptions* options = m_pDialog->GetOptions();
    m_pDialog->Update(0);
    EXPECT_EQ(options->GetPreviewModeButton()->icon().name(), "RAWPreviewMode");
    QSignalSpy reset(options, &CRawModuleOptions::SigResetZoom);
    QSignalSpy update(options, &CRawModuleOptions::SigUpdate);
    {
        CaptureLog quiet;
        options->GetPreviewModeButton()->click();
    }
    EXPECT_FALSE(m_pDialog->IsPreviewMode());
    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(update.count(), 1);
    EXPECT_EQ(update[0][0].toUInt(), 5u) << "recalculate and refresh";
    EXPECT_EQ(options->GetPreviewModeButton()->icon().name(), "RAWPreviewMode_off");
    {
        CaptureLog quiet;
        options->GetSmoothTransformButton()->click();
    }
    EXPECT_FALSE(m_pDialog->IsSmoothTransform());
    EXPECT_EQ(update.last()[0].toUInt(), 4u);
}

TEST_F(RawModuleDialog, ZoomSliderFollowsTheViewWithoutZoomingItself)
{
    LoadSeries(3);
    {
        CaptureLog quiet;
        m_pDialog->InitPreview();
        m_pDialog->Update(3);
    }
    ASSERT_TRUE(WaitIdle());
    CRawModuleImage* view = Image();
    ASSERT_TRUE(view->IsZoomEnabled());
    view->SetZoomFactor(view->GetZoomFactorMax() / 2.0f);
    const float zoom = view->GetZoomFactor();
    CRawModuleOptions* options = m_pDialog->GetOptions();
    QSignalSpy update(options, &CRawModuleOptions::SigUpdate);
    {
        CaptureLog quiet;
        m_pDialog->Update(0);
    }
    EXPECT_GT(options->GetZoomSlider()->GetValueFloat(), 0.0f);
    EXPECT_NEAR(options->GetZoomSlider()->GetValueFloat(), view->GetZoomStrengthRel(), 0.011f);
    EXPECT_EQ(update.count(), 0) << "setting the slider does not zoom again";
    EXPECT_FLOAT_EQ(view->GetZoomFactor(), zoom);
    ASSERT_TRUE(WaitIdle());
}

TEST_F(RawModuleDialog, SelectorButtonsIconsVisibilityAndRepeatedSelection)
{
    CRawModuleSelector* selector = m_pDialog->GetSelector();
    ASSERT_EQ(selector->GetButtons().size(), 11);
    EXPECT_EQ(SelectorButton(selector, 8)->icon().name(), "Raw_Cat10_FX");
    EXPECT_EQ(SelectorButton(selector, 9)->icon().name(), "Raw_Cat09_General");
    EXPECT_EQ(SelectorButton(selector, -1)->icon().name(), "Raw_Cat00_All");

    // Only white balance and FX are usable for this series.
    M::sDeactivateContent();
    M::sSetGroupActive(0);
    M::sSetGroupActive(8);
    CaptureLog log;
    selector->EnableSelectors();
    for (CRawModuleGroupButton* b : selector->GetButtons()) {
        const int g = b->GetGroup();
        const bool shown = g == -1 || g == 0 || g == 8;
        EXPECT_EQ(b->isVisible(), shown) << g;
        const std::string line = "CRawModuleSelector::EnableSelectors() -> Disable selector: " + std::to_string(g);
        EXPECT_EQ(log.Text().find(line) != std::string::npos, !shown) << g;
    }

    QSignalSpy selected(selector, &CRawModuleSelector::SigGroupSelected);
    QTest::mouseClick(SelectorButton(selector, 8), Qt::LeftButton);
    QTest::mouseClick(SelectorButton(selector, 8), Qt::LeftButton);
    ASSERT_EQ(selected.count(), 2) << "an already checked button selects again";
    EXPECT_EQ(selected[1][0].toInt(), 8);
    EXPECT_EQ(m_pPanel->GetSelectedGroup(), 8);
}

TEST_F(RawModuleDialog, UnwritableCameraFolderIsReportedAndThePictureStillComes)
{
    LoadSeries(3);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(CameraDir()).path()));
    QFile blocker(CameraDir());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << "a file where the folder belongs";
    blocker.close();
    RunShown([&] {
        ASSERT_EQ(m_Informations.size(), 1);
        // The camera's profile with the reason.
        EXPECT_TRUE(m_Informations[0].startsWith("Das Kameraprofil \"" + CameraDir() + "/") &&
                    m_Informations[0].endsWith(".prf (ein Teil des Pfads ist kein Ordner)\" konnte nicht "
                                               "gespeichert werden."))
            << m_Informations[0].toStdString();
        EXPECT_LT(Profiles()->GetAutoProfileIdx(), 0);
        EXPECT_EQ(Image()->GetDisplayState(), 2) << "the developed picture is shown";
        m_pDialog->GetLowerControls()->GetCloseButton()->click();
    });
    EXPECT_TRUE(m_Applied.empty());
}
