// The mask panel on the real editor: the type and sub-type choice, the
// switches of the selected mask, the rules that enable the mask operations,
// the operations' results and the questions before a removal.
#include "sepa_editor_fixture.h"

#include "SePa_MaskControls.h"
#include "SePa_TypeControlStack.h"
#include "cshortcuthelper.h"

#include "../app/modalhelpers.h"
#include "GUI_ComboBox.h"

#include <QFile>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{
using namespace sepatest;

class SePaMaskPanel : public SePaEditorFixture
{
protected:
    CSePa_MaskControls* P() const { return m_pEditor->GetMaskControls(); }
    // Returns the live record of whichever mask is selected at the moment of the call. Writing
    // through it bypasses the panel, so a test has to call Update(0) before it looks at the
    // controls.
    SSePa_MaskBufferParam& Selected() const { return Masks()->GetSelectedMaskBufferParam(); }
    // Paints the whole selected mask at `value` and marks it occupied.
    void Fill(unsigned short value)
    {
        // Goes straight to the pixels and leaves no undo copy, so any undo found later comes from
        // the operation under test. Each value is set to the same number, which makes checking the
        // first one enough.
        CSePa_MaskBuffer& m = Masks()->AccessSelectedMaskBuffer();
        std::fill_n(m.GetData(), size_t(kW) * kH, value);
        m.m_pParam->bOccupied = true;
    }
    QList<quint32> Flags(QSignalSpy const& spy) const
    {
        // Collects the first argument of each recorded SigUpdate in the order of emission.
        QList<quint32> flags;
        for (auto const& args : spy)
            flags.append(args.at(0).toUInt());
        return flags;
    }
};

TEST_F(SePaMaskPanel, OpeningShowsTheStandardListAndOnlyTwoTypeButtons)
{
    Open();
    EXPECT_EQ(P()->GetTypeIdx(), 0);
    QStringList names;
    for (int i = 0; i < P()->SubTypeComboBox()->count(); ++i)
        names << P()->SubTypeComboBox()->itemText(i);
    const QStringList expected = {
        "mask_standard_expose_pos",   "mask_standard_expose_neg",   "mask_standard_colorize_pos",
        "mask_standard_colorize_neg", "mask_standard_details_pos",  "mask_standard_details_neg",
        "mask_standard_contrast_pos", "mask_standard_contrast_neg", "mask_standard_sharpen"};
    // The list has its own order: sharpen comes last although its slot, 6, lies in the middle of
    // the standard slots.
    EXPECT_EQ(names, expected);
    EXPECT_EQ(Masks()->GetSelectedMask(), D(D::eTYPE_STANDARD, D::eSTANDARD_EXPOSE_POS)) << "the first entry";
    // Types 2 and 3, texture and 3D, have no offered masks, so their buttons stay hidden.
    const bool shown[4] = {true, true, false, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(!P()->TypeButton(i)->isHidden(), shown[i]) << "type " << i;
    EXPECT_TRUE(P()->TypeButton(0)->isChecked());
    EXPECT_TRUE(P()->LayerFXComboBox()->isHidden()) << "standard masks have no layer effect";

    // Names of the other types and of what does not exist (no depth map is offered).
    EXPECT_EQ(P()->SubTypeName(1, 2), QStringLiteral("mask_composite_3"));
    // An unknown type yields a placeholder text instead of a failure.
    EXPECT_EQ(P()->SubTypeName(7, 0), QStringLiteral("___UNKNOWN___"));
    // For standard masks the mapping is not the identity: 1 gives 12. Input 14 is past the
    // fourteen slots and gives the largest unsigned value as "none". Composite indexes map to
    // themselves.
    EXPECT_EQ(P()->MapToSubTypeIdx(0, 1), 12u);
    EXPECT_EQ(P()->MapToSubTypeIdx(0, 14), unsigned(-1));
    EXPECT_EQ(P()->MapToSubTypeIdx(1, 3), 3u);
}

TEST_F(SePaMaskPanel, TypeChoiceListsItsMasksAndReturnsToTheFirstOnShow)
{
    Open();
    // The spies are attached after Open(), so they count only what the choices below cause.
    QSignalSpy updates(P(), &CSePa_MaskControls::SigUpdate);
    QSignalSpy selected(P(), &CSePa_MaskControls::SigSelected);
    P()->OnTypeSelected(1);
    EXPECT_EQ(P()->SubTypeComboBox()->count(), 4);
    EXPECT_EQ(Masks()->GetSelectedMask(), D(D::eTYPE_COMPOSITE, 0u));
    // Refilling the list must not announce selections of its own: one choice, one signal.
    EXPECT_EQ(selected.count(), 1);
    // Only the presence of this flag is checked, so further updates during the switch are allowed.
    EXPECT_TRUE(Flags(updates).contains(0x10u));
    updates.clear();
    P()->OnTypeSelected(1);
    EXPECT_EQ(updates.count(), 0) << "the type already shown changes nothing";

    P()->SubTypeComboBox()->setCurrentIndex(2);
    EXPECT_EQ(Masks()->GetSelectedMask(), D(D::eTYPE_COMPOSITE, 2u));
    // Hiding and showing the editor must discard the choice of composite 3. The event loop runs
    // once so that pending events are handled before the check.
    m_pEditor->hide();
    m_pEditor->show();
    QApplication::processEvents();
    EXPECT_EQ(P()->GetTypeIdx(), 0);
    EXPECT_EQ(Masks()->GetSelectedMask(), D(D::eTYPE_STANDARD, D::eSTANDARD_EXPOSE_POS));
}

TEST_F(SePaMaskPanel, SwitchIntensityAndTheListMarkers)
{
    Open();
    ASSERT_FALSE(Selected().bActive);
    EXPECT_FALSE(P()->IntensitySlider()->IsEnabled()) << "an inactive mask shows only its switch";
    EXPECT_TRUE(P()->ActivateButton()->isEnabled());
    EXPECT_EQ(m_pEditor->findChild<CSePa_TypeControlStack*>()->currentIndex(), 0);
    // The cache key identifies an icon's image. Entry 1 is compared with it later, which works
    // because inactive entries share one icon.
    const qint64 inactiveIcon = P()->SubTypeComboBox()->itemIcon(0).cacheKey();

    P()->ActivateButton()->click();
    EXPECT_TRUE(Selected().bActive);
    EXPECT_TRUE(P()->IntensitySlider()->IsEnabled());
    // Rendered at 5 x 5, so (2, 2) is the centre pixel and lies clear of any edge.
    const QImage marker = P()->SubTypeComboBox()->itemIcon(0).pixmap(5, 5).toImage();
    EXPECT_EQ(marker.pixelColor(2, 2), QColor(Qt::green));
    EXPECT_EQ(P()->SubTypeComboBox()->itemIcon(1).cacheKey(), inactiveIcon) << "only the active mask is marked";

    // The slider counts in percent and the record in fractions: 30 becomes 0.3, and further down
    // 0.8 becomes 80.
    P()->IntensitySlider()->SetValue(30, false);
    EXPECT_FLOAT_EQ(Selected().fIntensityRel, 0.3f);
    Selected().fIntensityRel = 0.8f;
    m_pEditor->Update(0);
    EXPECT_EQ(P()->IntensitySlider()->GetValue(), 80) << "the controls follow the record";
}

// Which operation buttons work for which state of the selected mask.
TEST_F(SePaMaskPanel, OperationsAreEnabledByTheMasksState)
{
    Open();
    struct SCase {
        bool active, occupied;
    };
    // All four combinations of the two flags, the only state that varies in this loop.
    const SCase cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (SCase const& c : cases) {
        Selected().bActive = c.active;
        Masks()->AccessSelectedMaskBuffer().m_pParam->bOccupied = c.occupied;
        m_pEditor->Update(0);
        const bool both = c.active && c.occupied;
        const std::string at = "active " + std::to_string(c.active) + " occupied " + std::to_string(c.occupied);
        EXPECT_EQ(P()->CopyButton()->isEnabled(), both) << at;
        EXPECT_EQ(P()->SaveButton()->isEnabled(), both) << at;
        EXPECT_EQ(P()->ClearButton()->isEnabled(), both) << at;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(P()->OperationButton(i)->isEnabled(), both) << at << " operation " << i;
        // Inverting and removing need no painted content, so the occupied flag does not matter for
        // them.
        EXPECT_EQ(P()->InvertButton()->isEnabled(), c.active) << at;
        EXPECT_EQ(P()->RemoveButton()->isEnabled(), c.active) << at;
        EXPECT_TRUE(P()->LoadButton()->isEnabled()) << at;
        EXPECT_FALSE(P()->PasteButton()->isEnabled()) << at << ": nothing copied yet";
        EXPECT_FALSE(P()->UndoButton()->isEnabled()) << at << ": nothing to undo";
    }
    // Paste follows the clipboard alone, also for an inactive mask.
    Fill(20000);
    // The last case left the mask active and occupied and the panel updated, so the copy button is
    // enabled and the click takes effect.
    P()->CopyButton()->click();
    Selected().bActive = false;
    m_pEditor->Update(0);
    EXPECT_TRUE(P()->PasteButton()->isEnabled());
}

TEST_F(SePaMaskPanel, OperationsChangeTheMaskAndUndoRestoresIt)
{
    Open();
    // Both flags have to be set and the panel updated, since click() on a disabled button does
    // nothing.
    Selected().bActive = true;
    Fill(10000);
    m_pEditor->Update(0);
    QSignalSpy updates(P(), &CSePa_MaskControls::SigUpdate);
    // Kept for the whole test, so the operations have to work in the existing memory of the mask.
    unsigned short* data = Masks()->AccessSelectedMaskBuffer().GetData();

    P()->InvertButton()->click();
    EXPECT_EQ(data[0], 65535 - 10000);
    EXPECT_TRUE(P()->UndoButton()->isEnabled());
    P()->UndoButton()->click();
    EXPECT_EQ(data[0], 10000);
    P()->ClearButton()->click();
    EXPECT_EQ(data[0], 0);
    // Invert, undo and clear each emit exactly one update, with flag 1.
    EXPECT_EQ(Flags(updates), (QList<quint32>{1, 1, 1}));

    // A paste mode that does not exist still takes the undo copy, pastes nothing and only refreshes.
    Fill(30000);
    m_pEditor->Update(0);
    P()->CopyButton()->click();
    // Differs from the 30000 on the clipboard, so a paste that really happens can be told from one
    // that does not.
    Fill(5000);
    // Drops the copy left by the earlier operations; otherwise the later check could not show that
    // OnPaste() took a new one.
    Masks()->ClearUndo();
    m_pEditor->Update(0);
    updates.clear();
    P()->OnPaste(9);
    EXPECT_EQ(Flags(updates), (QList<quint32>{0}));
    EXPECT_EQ(data[0], 5000);
    EXPECT_TRUE(Masks()->IsUndoAvailable());
    P()->PasteButton()->click();
    EXPECT_EQ(data[0], 30000);
    // The undo key clicks the undo button, which does nothing while disabled.
    Masks()->ClearUndo();
    m_pEditor->Update(0);
    updates.clear();
    P()->UndoButton()->click();
    EXPECT_EQ(updates.count(), 0);
}

TEST_F(SePaMaskPanel, RemovalAsksAndResetsTheMask)
{
    Open();
    P()->OnTypeSelected(1);
    Selected().bActive = true;
    Fill(40000);
    // Both settings are moved away from their defaults, so that the reset is visible.
    Masks()->GetSelectedMaskParam().fCOM_ZoomRel = 0.9f;
    Masks()->GetSelectedMaskParam().strCOM_ImagePath = QStringLiteral("/pictures/a.tif");
    m_pEditor->Update(0);

    QString question;
    // Has to be armed before the click, because the question box blocks inside click() until it is
    // answered.
    auto no = OnModal([&question](QWidget* box) {
        question = qobject_cast<QMessageBox*>(box)->text();
        ButtonWithText(box, QStringLiteral("Nein"))->click();
    });
    P()->RemoveButton()->click();
    StopPoll(no);
    EXPECT_EQ(question, QStringLiteral("Soll die Maske inklusive aller Einstellungen gelöscht werden?"));
    EXPECT_TRUE(Selected().bActive) << "no changes nothing";
    EXPECT_EQ(Masks()->AccessSelectedMaskBuffer().GetData()[0], 40000);

    auto yes = OnModal([](QWidget* box) { ButtonWithText(box, QStringLiteral("Ja"))->click(); });
    P()->RemoveButton()->click();
    StopPoll(yes);
    EXPECT_FALSE(Selected().bActive);
    EXPECT_FALSE(Selected().bOccupied);
    // Removal clears the pixels as well as both flags, so nothing of the 40000 remains.
    EXPECT_EQ(Masks()->AccessSelectedMaskBuffer().GetData()[0], 0);
    EXPECT_TRUE(Masks()->GetSelectedMaskParam().strCOM_ImagePath.isEmpty()) << "a master mask loses its settings";
    EXPECT_FLOAT_EQ(Masks()->GetSelectedMaskParam().fCOM_ZoomRel, SSePa_MaskParam::sfCOM_DefaultZoomRel());
    EXPECT_FALSE(Masks()->IsUndoAvailable()) << "a removal cannot be undone";
}

TEST_F(SePaMaskPanel, UndoKeyIsBoundToTheButton)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The temporary stream flushes when the statement ends, and the file closes with the
        // block, so the helper finds the complete text.
        QTextStream(&file) << "[SelectivePainter]\nundo=Ctrl+Z\n";
    }
    CShortcutHelper helper(path);
    // Matches the section written above and has to be set before the shortcuts are created.
    helper.SetCategory(QStringLiteral("SelectivePainter"));
    P()->CreateShortcuts(&helper);
    const auto shortcuts = P()->findChildren<QShortcut*>();
    ASSERT_EQ(shortcuts.size(), 1);
    Open();
    Selected().bActive = true;
    Fill(1000);
    P()->InvertButton()->click();
    // Emits the signal directly instead of sending a key press, so the test does not depend on
    // keyboard focus. Inverting first is what enables the undo button: 1000 becomes 64535 and then
    // 1000 again.
    emit shortcuts[0]->activated();
    EXPECT_EQ(Masks()->AccessSelectedMaskBuffer().GetData()[0], 1000);
}
} // namespace
