// A main window with a dock of collapsible sections full of sliders: it opens,
// keeps the dock's width, and closing a section takes its sliders out of view.
// With ZO_WIDGETS_SCREENSHOT set to a file path, the test also saves the screen it shows.
#include "hdrcollapsible.h"
#include "hdrdockwidget.h"
#include "hdrslider.h"
#include "testregistry.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace
{
// Fills the dock from tables: each row describes one slider, each table one section. The sections
// and sliders are kept in lists, so that the test can reach them by position.
class ExposureDock : public HDRDockWidget
{
public:
    explicit ExposureDock(QWidget* parent) : HDRDockWidget(QStringLiteral("Belichtung"), parent)
    {
        // The texts are UTF-8 bytes and go through QString::fromUtf8 later, which the umlauts and
        // the ß in some names need.
        struct Row {
            const char* name;
            const char* left;
            const char* right;
            const char* unit;
            int minimum, maximum, value;
            const char* stops;
            bool centred;
        };
        const Row tone[] = {
            {"Helligkeit", "dunkel", "hell", "%", 0, 100, 62, "stop:0 #202020, stop:1 #e0e0e0", true},
            {"Kontrast", "weich", "hart", "%", 0, 100, 35, " ", true},
            {"Weißpunkt", "niedrig", "hoch", "%", 0, 200, 150, " ", false},
        };
        const Row colour[] = {
            {"Temperatur", "kalt", "warm", "K", 2000, 12000, 5500, "stop:0 #5080ff, stop:0.5 #ffffff, stop:1 #ffa040",
             true},
            {"Sättigung", "grau", "bunt", "%", 0, 100, 50, "stop:0 #808080, stop:1 #ff3030", true},
        };
        const Row detail[] = {
            {"Radius", "klein", "groß", "px", 1, 50, 8, " ", true},
        };
        AddSection(QStringLiteral("Tonwerte"), tone, std::size(tone), false);
        AddSection(QStringLiteral("Farbe"), colour, std::size(colour), true);
        AddSection(QStringLiteral("Details"), detail, std::size(detail), false);
        // Added after the last section, the stretch takes up the spare height and keeps the
        // sections at the top, also when one of them closes.
        m_pLayout->addStretch(1);
    }

    void GetInfoText(QString& text) override { text = QStringLiteral("Belichtung und Farbe des Ergebnisses"); }

    // Runs in step with the list below: sliders[i] holds the sliders of sections[i]. For example,
    // sliders[1][0] is "Temperatur" in "Farbe".
    QList<HDRCollapsible*> sections;
    QList<QList<HDRSlider*>> sliders;

private:
    // A template because Row is local to the constructor and cannot be named here. It builds the
    // section with its sliders first and then appends to both lists together, which keeps their
    // indices matched.
    template <typename RowT> void AddSection(const QString& title, const RowT* rows, size_t count, bool modified)
    {
        auto* section = new HDRCollapsible(m_pContent);
        section->SetHeader(title);
        QList<HDRSlider*> own;
        for (size_t i = 0; i < count; ++i) {
            const RowT& r = rows[i];
            // Between the limits and the gradient stand the single step 5, the value step 1 and
            // false for live updates. A stop text of one space means no gradient.
            auto* slider = new HDRSlider(section, QString::fromUtf8(r.name), QString::fromUtf8(r.left),
                                         QString::fromUtf8(r.right), QString::fromUtf8(r.unit), r.minimum, r.maximum, 5,
                                         1, false, QString::fromUtf8(r.stops), r.centred);
            slider->SetValueInt(r.value);
            section->AddWidget(slider, true, true);
            own.append(slider);
        }
        section->SetModified(modified);
        m_pLayout->addWidget(section);
        sections.append(section);
        sliders.append(own);
    }
};
} // namespace

class DockWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Checks the open state first and closes a section only afterwards, since the closed one would
    // fail the visibility loop.
    void dockWithSectionsOfSlidersOpens()
    {
        QIcon::setThemeName(QStringLiteral("silk"));
        // Lives on the stack; the central widget and the dock are handed to it and are deleted
        // with it.
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Zarn Orvella 2"));
        auto* centre = new QWidget;
        centre->setStyleSheet(QStringLiteral("background: #3a3a3a;"));
        window.setCentralWidget(centre);
        auto* dock = new ExposureDock(&window);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        window.resize(720, 640);
        window.show();
        // The visibility and width checks below need the window laid out and on screen, which
        // show() alone does not wait for.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY(dock->isVisible());
        // The dock keeps its fixed width although the window is 720 wide.
        QCOMPARE(dock->width(), 312);
        QCOMPARE(window.dockWidgetArea(dock), Qt::RightDockWidgetArea);
        // Sections start open, so the six sliders of the three sections have to be visible without
        // any further call.
        for (const auto& own : dock->sliders)
            for (HDRSlider* s : own)
                QVERIFY(s->isVisible());
        // 5500 lies within 2000 to 12000 and the value step is 1, so the value comes back
        // unchanged.
        QCOMPARE(dock->sliders[1][0]->GetValueInt(), 5500);

        // The argument false closes the section. Section 2 is "Details" with its one slider
        // "Radius"; the "Temperatur" slider in section 1 must stay in view.
        dock->sections[2]->Collapse(false);
        QVERIFY(!dock->sliders[2][0]->isVisible());
        QVERIFY(dock->sliders[1][0]->isVisible());
        dock->SetHighlighted(true);
        QCOMPARE(dock->windowTitle(), QStringLiteral(">> Belichtung <<"));

        const QString shot = qEnvironmentVariable("ZO_WIDGETS_SCREENSHOT");
        if (!shot.isEmpty()) {
            // Gives the window system time to paint the closed section and the new title before
            // the picture is taken.
            QTest::qWait(200);
            // Window id 0 stands for the whole screen, so the picture also holds what lies around
            // the window.
            const QPixmap screen = window.screen()->grabWindow(0);
            QVERIFY(screen.save(shot, "PNG"));
        }
    }
};

ZO_REGISTER_TEST(DockWindowTest)
#include "dockwindow_test.moc"
