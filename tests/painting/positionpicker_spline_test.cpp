// The curve picker: presets and their recognition, and the exchange of a
// curve with INI files and the per-user curve clipboard.
#include "GUI_ComboBox.h"
#include "hdrpositionpicker.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
using P = HDRPositionPicker;

// The entry is a combo box index: 0 stands for a custom curve and n for preset n - 1, so
// Curve(P::eSPLINE_GRADATION, 5) holds Preset(0, 4).
std::unique_ptr<P> Curve(P::ESplineMode family, unsigned entry)
{
    auto picker = std::make_unique<P>(P::eSPLINE, QStringLiteral("Kurve"), nullptr, family);
    picker->SetSplineMode(family, entry);
    return picker;
}

// GetValues gets no length, so the buffer must hold all 256 floats. They are x, y pairs: point n
// sits at 2n and 2n + 1.
std::vector<float> Values(const P& picker)
{
    std::vector<float> v(256);
    picker.GetValues(v.data());
    return v;
}

// Reads the preset's points as one flat run of 256 floats, in the same order as Values(), so the
// two can be compared directly. Family 0 is gradation, 1 effect.
std::vector<float> Preset(int family, int preset)
{
    const float* p = &P::s_ppppfSplineDefaults[family][preset][0][0];
    return std::vector<float>(p, p + 256);
}

// Closes every message box that opens while it lives and keeps its text.
class CMessageCatcher
{
public:
    // A modal message box blocks its caller in its own event loop. The timer still fires in that
    // loop and closes the box, so the catcher must exist before the call that opens one.
    CMessageCatcher()
    {
        m_Timer.setInterval(5);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] {
            // With no modal widget open the cast gives null and the tick does nothing. The text is
            // read before the box is closed.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_Texts << box->text();
                box->close();
            }
        });
        m_Timer.start();
    }
    QStringList m_Texts;

private:
    // Declared after m_Texts and so destroyed before it: no tick can reach a list that is already
    // gone.
    QTimer m_Timer;
};

// Truncation makes each call replace the previous file. The data is flushed when the QFile goes
// out of scope, so a caller can read the file as soon as this returns.
void WriteIni(const QString& path, const QList<QPair<QString, QString>>& entries)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const auto& e : entries)
        file.write((e.first + QLatin1Char('=') + e.second + QLatin1Char('\n')).toUtf8());
}

TEST(CurvePicker, ComboAppliesPresetsAndRecognisesThem)
{
    const auto picker = Curve(P::eSPLINE_GRADATION, 1);
    EXPECT_EQ(Values(*picker), Preset(0, 0));
    QSignalSpy updates(picker.get(), &P::valueUpdated);
    GUI::CComboBox* combo = picker->ComboBox(0);
    ASSERT_TRUE(combo);
    EXPECT_EQ(picker->ComboBox(1), nullptr);
    EXPECT_EQ(combo->count(), 12);
    EXPECT_EQ(combo->itemText(11), QStringLiteral("eSplGradation inverted"));

    // Qt's own setter signals the index change, and that is what applies the preset and emits
    // valueUpdated.
    combo->setCurrentIndex(11);
    EXPECT_EQ(updates.count(), 1);
    const std::vector<float> v = Values(*picker);
    // Six points with y = 1 - x, for example (0.2, 0.8).
    const float inverted[12] = {0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0};
    EXPECT_EQ(std::vector<float>(v.begin(), v.begin() + 12), std::vector<float>(inverted, inverted + 12));
    // Puts the box on the custom entry without applying or emitting anything, so the 11 found
    // below must come from comparing the points.
    combo->SetCurrentIndex(0, true);
    picker->RefreshComboBox();
    EXPECT_EQ(combo->currentIndex(), 11);
    EXPECT_EQ(updates.count(), 1) << "recognising is silent";

    // The custom entry applies nothing.
    combo->setCurrentIndex(0);
    EXPECT_EQ(Values(*picker), v);
}

TEST(CurvePicker, RecognitionTolerance)
{
    struct SCase {
        const char* what;
        int point, axis;
        float delta;
        int entry;
    };
    // The deltas bracket the tolerance on each axis: 0.04 still counts as the preset, 0.06 falls
    // back to entry 0. Point 100 shows that points beyond the six of the curve are compared too.
    const SCase cases[] = {
        {"exact", 0, 0, 0.0f, 1},           {"0.04 off in y", 3, 1, 0.04f, 1},
        {"0.04 off in x", 2, 0, -0.04f, 1}, {"0.06 off in y", 3, 1, 0.06f, 0},
        {"0.06 off in x", 4, 0, 0.06f, 0},  {"an unused point 0.06 off", 100, 1, 0.06f, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto picker = Curve(P::eSPLINE_GRADATION, 1);
        float x, y;
        picker->GetPos(&x, &y, unsigned(c.point));
        (c.axis == 0 ? x : y) += c.delta;
        picker->SetPos(x, y, unsigned(c.point));
        picker->RefreshComboBox();
        EXPECT_EQ(picker->ComboBox(0)->currentIndex(), c.entry);
    }
}

TEST(CurvePicker, EachFamilyMatchesItsOwnPresets)
{
    // Effect entry 6 and gradation entry 5 are the same curve.
    EXPECT_EQ(Preset(1, 5), Preset(0, 4));
    const auto gradation = Curve(P::eSPLINE_GRADATION, 5);
    const auto effect = Curve(P::eSPLINE_EFFECT, 6);
    EXPECT_EQ(Values(*gradation), Values(*effect));
    EXPECT_EQ(effect->ComboBox(0), nullptr);
    EXPECT_EQ(effect->ComboBox(1)->itemText(6), QStringLiteral("eSplEffect constant low"));
    // Both boxes are first moved off their entries. Otherwise a leftover index would pass for a
    // recognised one.
    for (P* picker : {gradation.get(), effect.get()}) {
        const int family = picker == effect.get() ? 1 : 0;
        picker->ComboBox(family)->SetCurrentIndex(0, true);
        picker->RefreshComboBox();
    }
    EXPECT_EQ(gradation->ComboBox(0)->currentIndex(), 5);
    EXPECT_EQ(effect->ComboBox(1)->currentIndex(), 6);

    // The linear curve is no effect preset.
    const auto linearEffect = Curve(P::eSPLINE_EFFECT, 1);
    // Builds (0, 0), (0.2, 0.2) up to (1, 1) over an effect preset. Recognition must search the
    // effect table alone and end at the custom entry.
    for (int i = 0; i < 6; ++i)
        linearEffect->SetPos(0.2f * float(i), 0.2f * float(i), unsigned(i));
    linearEffect->RefreshComboBox();
    EXPECT_EQ(linearEffect->ComboBox(1)->currentIndex(), 0);
}

TEST(CurvePicker, DragMakesACustomCurveAndResetRestoresThePreset)
{
    const auto picker = Curve(P::eSPLINE_GRADATION, 2);
    float defaults[256];
    picker->GetDefaultValues(defaults);
    EXPECT_EQ(std::vector<float>(defaults, defaults + 256), Preset(0, 1));

    // The box's y runs downward and the curve's upward, so the point at (0.4, 0.52) is hovered at
    // y = 0.48. Hovering selects the point that the following drag moves; dragging to y = 0.3 then
    // stores 0.7.
    picker->mouseMove(0.4f, 1.0f - 0.52f);
    ASSERT_EQ(picker->SelectedPoint(), 2);
    picker->mouseDrag(0.45f, 0.3f);
    EXPECT_EQ(picker->ComboBox(0)->currentIndex(), 0);
    float x, y;
    picker->GetPos(&x, &y, 2);
    EXPECT_FLOAT_EQ(x, 0.45f);
    EXPECT_FLOAT_EQ(y, 0.7f);

    QSignalSpy updates(picker.get(), &P::valueUpdated);
    // The drag left the box on entry 0, so going back to 2 is a real index change, which applies
    // the preset and emits once.
    picker->ResetToDefaultValues(false);
    EXPECT_EQ(Values(*picker), Preset(0, 1));
    EXPECT_EQ(picker->ComboBox(0)->currentIndex(), 2);
    EXPECT_EQ(updates.count(), 1) << "the combo box applies the preset";
    // Already on its entry: no signal, points unchanged.
    picker->SetPos(0.4f, 0.9f, 2);
    // SetPos left the box on entry 2. Setting the same index again is no change, so nothing is
    // applied and y stays 0.9.
    picker->ResetToDefaultValues(false);
    EXPECT_EQ(updates.count(), 1);
    picker->GetPos(&x, &y, 2);
    EXPECT_FLOAT_EQ(y, 0.9f);
}

TEST(CurvePicker, FilesChangeOnlyCompletePoints)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("curve.ini"));
    struct SCase {
        const char* what;
        QList<QPair<QString, QString>> entries;
        int changedPoint; // -1 none
        float x, y;
    };
    const SCase cases[] = {
        {"x3 and y3 only", {{"x3", "0.45"}, {"y3", "0.3"}}, 2, 0.45f, 0.3f},
        {"x4 without y4", {{"x4", "0.65"}}, -1, 0, 0},
        {"keys in a group do not count", {{"[curve]", ""}, {"x3", "0.45"}, {"y3", "0.3"}}, -1, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // An entry with an empty value is written without '=', which turns "[curve]" into a
        // section header. The keys after it then belong to that group.
        for (const auto& e : c.entries)
            file.write((e.second.isEmpty() ? e.first : e.first + QLatin1Char('=') + e.second).toUtf8() + "\n");
        file.close();
        const auto picker = Curve(P::eSPLINE_GRADATION, 3);
        std::vector<float> expected = Values(*picker);
        if (c.changedPoint >= 0) {
            // Keys count from 1 and points from 0: x3 and y3 are point 2, stored at indices 4 and
            // 5.
            expected[size_t(2 * c.changedPoint)] = c.x;
            expected[size_t(2 * c.changedPoint + 1)] = c.y;
        }
        QSignalSpy updates(picker.get(), &P::valueUpdated);
        // True means the file was readable, not that a point changed. Even the cases that change
        // nothing return true and move the combo box to the custom entry.
        EXPECT_TRUE(picker->SplineFromSettings(path));
        EXPECT_EQ(Values(*picker), expected);
        EXPECT_EQ(picker->ComboBox(0)->currentIndex(), 0);
        EXPECT_EQ(updates.count(), 0) << "reading alone neither redraws nor emits";
    }
}

TEST(CurvePicker, UnusableFilesAreRefusedWithAMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.ini"));
    struct SCase {
        const char* what;
        QList<QPair<QString, QString>> entries;
    };
    // Points without keys keep their current values, and the order check runs on the mixture: x2 =
    // 0.4 fails because point 2 already lies at 0.4, so x must rise strictly. 1e30 fits a float
    // and is still refused, while 1e40 does not fit.
    const SCase cases[] = {
        {"nan", {{"x3", "nan"}, {"y3", "0.5"}}},
        {"nan in y", {{"x3", "0.4"}, {"y3", "nan"}}},
        {"1e30", {{"x6", "1"}, {"y6", "1e30"}}},
        {"1e30 in x", {{"x6", "1e30"}, {"y6", "1"}}},
        {"beyond float", {{"x2", "0.2"}, {"y2", "1e40"}}},
        {"text reads 0: x out of order", {{"x3", "abc"}, {"y3", "0.5"}}},
        {"x out of order", {{"x2", "0.5"}, {"y2", "0.5"}}},
        {"x equal to the next", {{"x2", "0.4"}, {"y2", "0.5"}}},
    };
    CMessageCatcher messages;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteIni(path, c.entries);
        const auto picker = Curve(P::eSPLINE_GRADATION, 4);
        const std::vector<float> before = Values(*picker);
        const int shown = int(messages.m_Texts.size());
        EXPECT_FALSE(picker->SplineFromSettings(path));
        // One bad point must reject the whole file, so all 256 floats are compared byte by byte.
        EXPECT_EQ(std::memcmp(Values(*picker).data(), before.data(), 256 * sizeof(float)), 0);
        EXPECT_EQ(picker->ComboBox(0)->currentIndex(), 4);
        EXPECT_EQ(int(messages.m_Texts.size()), shown + 1);
    }
    // A missing file says so and changes nothing.
    const auto picker = Curve(P::eSPLINE_GRADATION, 4);
    const int shown = int(messages.m_Texts.size());
    EXPECT_FALSE(picker->SplineFromSettings(dir.filePath(QStringLiteral("none.ini"))));
    EXPECT_EQ(int(messages.m_Texts.size()), shown + 1);
    EXPECT_EQ(Values(*picker), Preset(0, 3));
}

// The clipboard buttons with the home folder in a temporary folder.
TEST(CurvePicker, ClipboardRoundTripIsBitExact)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    // The clipboard path lies under the home folder. HOME must be redirected before any button is
    // clicked, or the test would overwrite the user's own curve.
    qputenv("HOME", home.path().toLocal8Bit());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Zarn Orvella 2")));
    const QString clipboard = home.path() + QStringLiteral("/Zarn Orvella 2/spline.ini");
    ASSERT_EQ(P::ClipboardPath(), clipboard);

    const auto source = Curve(P::eSPLINE_GRADATION, 1);
    // Values that a short decimal text would alter: 0.99999994 is the largest float below 1 and
    // becomes 1 at six digits. The x values still rise from 0 to 1, so reading accepts them.
    const float odd[12] = {0.0f, 0.1234567f, 0.1f / 3.0f + 0.1f, 1.0f / 7.0f, 0.5f,       0.7071068f, 0.69999999f,
                           0.3f, 0.9f,       0.987654f,          1.0f,        0.99999994f};
    for (int k = 0; k < 6; ++k)
        source->SetPos(odd[2 * k], odd[2 * k + 1], unsigned(k));

    CMessageCatcher messages;
    // Nothing on the clipboard yet: a message, no change, no signal.
    const auto target = Curve(P::eSPLINE_EFFECT, 2);
    QSignalSpy updates(target.get(), &P::valueUpdated);
    // Button 1 reads the clipboard and button 0 writes it.
    target->ExchangeButton(1)->click();
    EXPECT_EQ(messages.m_Texts.size(), 1);
    EXPECT_EQ(updates.count(), 0);

    source->ExchangeButton(0)->click();
    // Hidden files are listed as well, so a temporary or lock file left behind by the write would
    // fail here.
    EXPECT_EQ(QDir(home.path() + QStringLiteral("/Zarn Orvella 2")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("spline.ini")});
    // Top-level keys x1 .. y6.
    QSettings ini(clipboard, QSettings::IniFormat);
    EXPECT_EQ(ini.childKeys().size(), 12);
    EXPECT_EQ(ini.value(QStringLiteral("y2")).toFloat(), odd[3]);

    // Another family reads it.
    target->ExchangeButton(1)->click();
    EXPECT_EQ(updates.count(), 1);
    const std::vector<float> got = Values(*target);
    // Compares the 48 bytes of the six points. Bit equality shows that the text form lost nothing.
    EXPECT_EQ(std::memcmp(got.data(), odd, sizeof(odd)), 0);
    EXPECT_EQ(target->ComboBox(1)->currentIndex(), 0);
    // Still the single message from the empty clipboard: the successful write and read showed
    // none.
    EXPECT_EQ(messages.m_Texts.size(), 1);
    // The environment belongs to the whole process, so later tests need the former home folder
    // back.
    qputenv("HOME", oldHome);
}
} // namespace
