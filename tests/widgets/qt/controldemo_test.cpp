// All value controls on one panel in the program's dark colour scheme: the
// panel must open and paint dark. With ZO_CONTROL_DEMO_PNG set, a picture of
// the panel is saved there (run under a real X server for a true look).
#include "GUI_ButtonGroup.h"
#include "GUI_CheckBox.h"
#include "GUI_ColorElement.h"
#include "GUI_ComboBox.h"
#include "GUI_HideCapsule.h"
#include "GUI_LineEdit.h"
#include "GUI_Opacity.h"
#include "GUI_PushButton.h"
#include "GUI_Slider.h"
#include "GUI_SpinBox.h"
#include "GUI_ValueModel.h"
#include "controltesthelpers.h"
#include "testregistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QScopeGuard>
#include <QTest>

using namespace ControlTest;

namespace
{
// The STYLE_ codes in this text, some with a step such as +3 or -4, are not Qt style syntax. The
// text has to pass through GUI::ReplaceStyleCodes before setStyleSheet gets it, since Qt could not
// read the colours or the font size as they stand. Type selectors in Qt style sheets match
// subclasses too, so a rule for QPushButton or QSpinBox also reaches controls derived from those
// classes.
const char* const kPanelStyle =
    "QWidget { background-color: #STYLE_BACKGROUND; color: #STYLE_TEXTCOLOR; font-size: STYLE_FONTSIZEMENU; }"
    "QSpinBox, QDoubleSpinBox, QLineEdit, QComboBox { background-color: #STYLE_BACKGROUND+3; "
    "border: 1px solid #STYLE_BORDERCOLOR; padding: 1px 3px; }"
    "QPushButton { background-color: #STYLE_BACKGROUND+2; border: 1px solid #STYLE_BORDERCOLOR; padding: 3px 10px; }"
    "QPushButton:checked { background-color: #STYLE_MAINCOLOR; }"
    "QGroupBox { border: 1px solid #STYLE_BACKGROUND+6; margin-top: 10px; padding-top: 6px; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 8px; }"
    "QSlider::groove:horizontal { height: 4px; background: #STYLE_BACKGROUND+5; }"
    "QSlider::handle:horizontal { background: #STYLE_TEXTCOLOR-4; width: 10px; margin: -5px 0; }"
    "QCheckBox::indicator { width: 11px; height: 11px; border: 1px solid #STYLE_BORDERCOLOR+3; }";

// Makes one titled box and hands back two things: the box as the result, and its new grid through
// the reference grid. The reference is overwritten on each call, so the caller must place the
// controls of one section before asking for the next. The box belongs to parent and the grid to
// the box; neither is deleted by hand.
GUI::COpacityGroupBox* Section(QString const& title, QWidget* parent, QGridLayout*& grid)
{
    auto* box = new GUI::COpacityGroupBox(parent);
    box->setTitle(title);
    grid = new QGridLayout(box);
    grid->setHorizontalSpacing(12);
    return box;
}
} // namespace

// Holds a single slot that builds the whole panel, since the controls have to be seen side by side
// under one style sheet. Qt Test runs it as a test because it is a private slot.
class ControlDemoTest : public QObject
{
    Q_OBJECT

private slots:
    // Builds three sections from top to bottom, shows the panel, then judges one pixel of a
    // picture of it. The set-up goes from the outside in: icon theme, main window, panel style,
    // controls. Controls made after the style sheet is set take it over from the panel as its
    // children.
    void panelOfAllControls()
    {
        // The icon theme name is global to the application, so the old one is kept for the tests
        // that run afterwards in the same process.
        const QString oldTheme = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("silk"));
        // A failing QVERIFY leaves the function at once, and the guard covers that way out as
        // well. It is declared before the windows, so it runs after they are destroyed.
        const auto restore = qScopeGuard([&] { QIcon::setThemeName(oldTheme); });
        MainWindowInTempHome main; // colour scheme and colour fields

        // Lives on the stack and is the parent of the controls made with new below, which are
        // therefore deleted with it. It is declared after main, so it is gone before main is.
        QWidget panel;
        panel.setWindowTitle(QStringLiteral("Controls"));
        panel.setStyleSheet(GUI::ReplaceStyleCodes(QLatin1String(kPanelStyle)));
        auto* layout = new QVBoxLayout(&panel);

        // Points to the grid of the section being filled; the next Section call moves it on.
        QGridLayout* grid = nullptr;
        layout->addWidget(Section(QStringLiteral("Slider"), &panel, grid));
        // The parent given here is the panel, but grid->addWidget moves the slider into the group
        // box that the grid lays out. The same holds for the other controls placed in a grid
        // below.
        auto* exposure = new GUI::CSlider(&panel, QStringLiteral("Belichtung"), QStringLiteral("dunkel"),
                                          QStringLiteral("hell"), QStringLiteral("EV"), -100, 100, 48);
        exposure->SetStyleSheet(QStringLiteral("stop:0 #202020, stop:1 #dfdfdf"));
        exposure->SetNeutralValueEnabled(true);
        exposure->SetNeutralValue(0);
        // 35 lies off the neutral value 0, which is the middle of -100 to 100, so the slider is
        // shown in a changed state and not at rest.
        exposure->SetValue(35, true);
        grid->addWidget(exposure, 0, 0, 1, 2);
        auto* faded =
            new GUI::CSlider(&panel, QStringLiteral("Deckkraft (faded)"), QStringLiteral("0"), QStringLiteral("100"));
        faded->SetOpacity(0.4f);
        grid->addWidget(faded, 1, 0, 1, 2);
        auto* capsule = new GUI::CSliderHideCapsule(&panel);
        capsule->AddObject(new GUI::CSlider(&panel, QStringLiteral("Radius (capsule)"), QStringLiteral("klein"),
                                            QStringLiteral("gross")));
        capsule->AddObject(
            new GUI::CSlider(&panel, QStringLiteral("Staerke"), QStringLiteral("0"), QStringLiteral("100")));
        // Comes after both AddObject calls, so that there is something to select: index 0 is the
        // radius slider, added first.
        capsule->SelectObject(0);
        grid->addWidget(capsule, 2, 0, 1, 2);

        layout->addWidget(Section(QStringLiteral("Values"), &panel, grid));
        auto* check = new GUI::CCheckBox(&panel);
        check->setText(QStringLiteral("Check box (modified)"));
        check->SetNeutralValueEnabled(true);
        check->SetValue(true, true);
        grid->addWidget(check, 0, 0);
        auto* plainCheck = new GUI::CCheckBox(&panel);
        plainCheck->setText(QStringLiteral("Check box"));
        grid->addWidget(plainCheck, 0, 1);
        auto* field = new GUI::CSpinBoxExt(&panel, 0, 255);
        field->SetNeutralValueEnabled(true);
        field->SetValue(200, true);
        auto* spin = new GUI::CSpinBox(&panel);
        spin->setRange(0, 100);
        spin->setValue(42);
        auto* dspin = new GUI::CDoubleSpinBox(&panel);
        dspin->setValue(1.25);
        auto* spins = new QHBoxLayout;
        spins->addWidget(field);
        spins->addWidget(spin);
        spins->addWidget(dspin);
        // The row was made without a parent; addLayout gives it to the grid, which then owns it.
        // It spans both columns, so the three number fields share the full width.
        grid->addLayout(spins, 1, 0, 1, 2);
        auto* combo = new GUI::CComboBox(&panel, false);
        combo->addItems({QStringLiteral("Natuerlich"), QStringLiteral("Kraeftig"), QStringLiteral("Surreal")});
        // Index 2 is the last of the three entries, "Surreal", so the list holds a disabled entry
        // beside enabled ones. The entries must be added before one can be switched off.
        combo->EnableEntry(2, false);
        grid->addWidget(combo, 2, 0);
        auto* search = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), &panel);
        search->setText(QStringLiteral("Suchtext"));
        grid->addWidget(search, 2, 1);
        auto* rgb = new GUI::CColorElement(GUI::CColorElement::eRGB, true, &panel);
        rgb->Set(QColor(200, 120, 40), false);
        grid->addWidget(rgb, 3, 0);
        auto* hsl = new GUI::CColorElement(GUI::CColorElement::eHSL, false, &panel);
        // Uses the same colour as the RGB element beside it, so the two forms of display can be
        // compared by eye.
        hsl->Set(QColor(200, 120, 40), false);
        hsl->SetReadOnly(true);
        grid->addWidget(hsl, 3, 1);

        layout->addWidget(Section(QStringLiteral("Buttons"), &panel, grid));
        auto* group = new GUI::CButtonGroup(false, &panel);
        auto* modes = new QHBoxLayout;
        // The labels count from 1 and the ids from 0: i = 1 makes the button "Modus 2" with id 1.
        for (int i = 0; i < 3; ++i) {
            auto* button = new GUI::CPushButton(QStringLiteral("Modus %1").arg(i + 1), &panel, true);
            button->setCheckable(true);
            group->AddButton(button, i);
            modes->addWidget(button);
        }
        // Picks "Modus 2" by its id, which the group knows only after the loop has added the
        // buttons. The panel style has a colour of its own for checked buttons.
        group->SetEnabledButtonById(1, true);
        grid->addLayout(modes, 0, 0, 1, 2);
        auto* modified = new GUI::CPushButton(QStringLiteral("Modified"), &panel, false);
        modified->SetModified(true);
        grid->addWidget(modified, 1, 0);
        auto* fadedButton = new GUI::COpacityPushButton(&panel);
        fadedButton->setText(QStringLiteral("Faded"));
        fadedButton->SetOpacity(0.35f);
        grid->addWidget(fadedButton, 1, 1);
        auto* menuButton = new GUI::CContextMenuPushButton(&panel);
        menuButton->setText(QStringLiteral("Context menu"));
        menuButton->SetContextMenuId(1);
        grid->addWidget(menuButton, 2, 0);
        auto* note = new GUI::COpacityLabel(QStringLiteral("A faded note label"), &panel);
        note->SetOpacity(0.5f);
        grid->addWidget(note, 2, 1);

        // The height is asked for after the last control is in place; an earlier size hint would
        // leave out the sections still to come.
        panel.resize(460, panel.sizeHint().height());
        QVERIFY(ShowActive(&panel));
        const QImage shot = panel.grab().toImage();
        // Must come before the pixel is read, as a null image has no pixel to give.
        QVERIFY(!shot.isNull());
        // The point (2, 2) lies close to the corner, in the margin of the layout, where the
        // background shows and no control is in the way. qGray runs from 0 to 255; a background of
        // #303030, for example, gives 48 and passes, while a light default grey such as #f0f0f0
        // gives 240 and fails.
        QVERIFY2(qGray(shot.pixel(2, 2)) < 80, "the panel paints in the dark scheme");
        // isVisible is true only when the ancestors are shown too, so this also covers the group
        // boxes around the two controls.
        QVERIFY(exposure->isVisible() && rgb->findChild<QLabel*>()->isVisible());

        // An unset variable reads as an empty string, so a normal run writes no file.
        const QString target = qEnvironmentVariable("ZO_CONTROL_DEMO_PNG");
        if (!target.isEmpty())
            QVERIFY(shot.save(target, "PNG"));
    }
};

ZO_REGISTER_TEST(ControlDemoTest)
#include "controldemo_test.moc"
