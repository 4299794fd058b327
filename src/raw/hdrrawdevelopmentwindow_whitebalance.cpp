// The white-balance group of the load options window: light-source presets,
// a Kelvin spin box and a colour-temperature scale that always agree.
#include "hdrrawdevelopmentwindow.h"

#include "VX_math.h"
#include "hdrmainwindow.h"
#include "hdrpixmapcreator.h"
#include "views/VX_panels.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace
{
// Both ends serve the mouse conversion, the spin box range, the captions and the painted marker.
// They have to stay shared, or a click would pick another temperature than the one shown there.
constexpr float kLowKelvin = 1000.0f;
constexpr float kHighKelvin = 16500.0f;
// Size of the painted picture, not of the label. Over 100 columns the 15500 K span gives 155 K per
// column, while the mouse position is converted from the label's real width.
constexpr int kScaleWidth = 100;
constexpr int kScaleHeight = 30;

// Appended behind a colour rule, hence the leading space. It shrinks the arrow buttons to nothing
// so that the narrow box keeps its room for the digits.
const char* const kSpinStyleTail = " QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: "
                                   "0px; height: 0px; }";
// Has to stay the last part of a style text: styled() cuts from " QToolTip" to the end when there
// are no scheme colours to fill in.
const char* const kToolTipStyle = " QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                                  "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";

// The text stays untranslated in the table and goes through tr() when the list is built.
struct SPreset {
    const char* text;
    int kelvin;
};

// The position of the first entry matters: row 0 is taken as "automatisch" by the code that hides
// the number, skips the tint and handles leaving the spin box. Further presets can go anywhere
// after it.
const SPreset kPresets[] = {
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "automatisch"), -1},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Kerzenschein"), 1500},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 60 Watt"), 2680},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 100 Watt"), 2800},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 200 Watt"), 3000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Halogenlampe"), 3200},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Leuchtstofflampe"), 4000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Morgen-/Abendsonne"), 5000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Vor-/Nachmittagssonne"), 5500},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Mittagssonne"), 5700},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "bedeckter Himmel"), 7000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Nebel"), 8000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Blauer Himmel (Schatten)"), 9000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "nördliches Himmelslicht"), 15000},
};

// Made current whenever the temperature was typed or picked on the scale.
const char* const kInvisibleRow = "###invisible###";

// Turns the #STYLE_ codes into real colours; a style text that contains them has to pass through
// here before it reaches a widget.
QString styled(QString const& text)
{
    if (g_pHDRMainWindow)
        return g_pHDRMainWindow->ReplaceStyleSheetCodes(text, 0x7fffffff);
    // Without a main window there is no scheme: the plain colours, no tool-tip style.
    QString plain = text;
    // The text colour is the one code outside the tool-tip part; the background codes disappear
    // with the cut below.
    plain.replace(QStringLiteral("#STYLE_TEXTCOLOR"), QStringLiteral("black"));
    const qsizetype tip = plain.indexOf(QStringLiteral(" QToolTip"));
    // A text without a tool-tip part is returned whole.
    return tip < 0 ? plain : plain.left(tip);
}

// The program's style sheet draws the list rows and would hide the rows'
// own backgrounds; the tint goes under the row before the style paints it.
class CTintedRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override
    {
        const QVariant tint = index.data(Qt::BackgroundRole);
        // Row 0 has no background set, so its data does not convert to a brush and the row is
        // drawn plainly.
        if (tint.canConvert<QBrush>() && tint.value<QBrush>().style() != Qt::NoBrush)
            painter->fillRect(option.rect, tint.value<QBrush>());
        // The base class paints over the tint; the other way round the tint would lie on top of
        // the text.
        QStyledItemDelegate::paint(painter, option, index);
    }
};

} // namespace

// ---------------------------------------------------------------- widgets

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    EmitValueAt(event);
}

// Without mouse tracking Qt delivers moves just while a button is held, which makes this the drag.
void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    EmitValueAt(event);
}

// Linear over the label's width: x = 135 of 270 gives 0.5 * 15500 + 1000 = 8750 K. A drag may
// leave the label, so the result can lie off the scale: x = -27 gives -550 K. The receiver
// whiteBalanceSelected(f32) clamps it.
void HDRWhiteBalanceLabel::EmitValueAt(QMouseEvent* event)
{
    if (width() <= 0)
        return;
    emit valueSelected(float(event->position().x()) / float(width()) * (kHighKelvin - kLowKelvin) + kLowKelvin);
}

// The signal follows the base class, so a receiver finds the focus handling of the spin box
// already done.
void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent* event)
{
    QSpinBox::focusInEvent(event);
    emit gotFocus();
}

// ---------------------------------------------------------------- the group

QListWidgetItem* HDRRAWDevelopmentWindow::createListWidgetItem(QString const& text, int kelvin)
{
    // Created without a list, so the caller owns the item until addItem() hands it to one.
    auto* item = new QListWidgetItem(text, nullptr, 0);
    // whiteBalanceSelected(int) reads the temperature back from this role, which keeps the row
    // text free for translation.
    item->setData(Qt::UserRole, kelvin);
    return item;
}

QWidget* HDRRAWDevelopmentWindow::BuildWhiteBalanceGroup()
{
    const int groupWidth = 320;
    m_pWhiteBalanceGroupBox = new QGroupBox(tr("Weißabgleich"), this);
    // This name is also the key in the settings file, since settingsKeys() takes it from the
    // widget.
    m_pWhiteBalanceGroupBox->setObjectName(QStringLiteral("m_pWhiteBalanceGroupBox"));
    m_pWhiteBalanceGroupBox->setFixedWidth(groupWidth);
    m_pWhiteBalanceGroupBox->setCheckable(true);
    m_pWhiteBalanceGroupBox->setToolTip(QStringLiteral("<H3><p>") + tr("RAW WhiteBalance Groupbox") +
                                        QStringLiteral("</p></H3><p></p>"));
    auto* column = new QVBoxLayout(m_pWhiteBalanceGroupBox);

    m_pWhiteBalanceListWidget = new QListWidget(m_pWhiteBalanceGroupBox);
    m_pWhiteBalanceListWidget->setObjectName(QStringLiteral("m_pWhiteBalanceListWidget"));
    m_pWhiteBalanceListWidget->setFixedHeight(250);
    // setItemDelegate() does not take ownership; the list as parent is what deletes the delegate.
    m_pWhiteBalanceListWidget->setItemDelegate(new CTintedRowDelegate(m_pWhiteBalanceListWidget));
    m_pWhiteBalanceListWidget->setToolTip(QStringLiteral("<H3><p>") + tr("RAW WhiteBalance Listbox") +
                                          QStringLiteral("</p></H3><p></p>"));
    std::vector<std::pair<QString, int>> rows;
    for (const SPreset& p : kPresets)
        rows.emplace_back(tr(p.text), p.kelvin);
    // Fifteenth row, index 14, after the 14 presets. Its 0 is a filler that
    // whiteBalanceSelected(int) refuses to use.
    rows.emplace_back(QLatin1String(kInvisibleRow), 0);
    for (size_t i = 0; i < rows.size(); ++i) {
        QListWidgetItem* item = createListWidgetItem(rows[i].first, rows[i].second);
        // "automatisch" holds -1 instead of a temperature, so there is no colour to preview.
        if (i > 0) {
            // A preview of the light, faint enough to keep the text readable.
            float r = 0.0f, g = 0.0f, b = 0.0f;
            VX_UI_GetRGBFromTemperatur(&r, &g, &b, float(rows[i].second));
            item->setBackground(QColor(int(255.0f * r), int(255.0f * g), int(255.0f * b), 64));
        }
        m_pWhiteBalanceListWidget->addItem(item);
    }
    // Selecting this hidden row leaves no preset highlighted. The handlers find it as count() - 1,
    // so it has to remain the last one.
    m_pWhiteBalanceListWidget->item(m_pWhiteBalanceListWidget->count() - 1)->setHidden(true);
    column->addWidget(m_pWhiteBalanceListWidget);

    auto* area = new QWidget(m_pWhiteBalanceGroupBox);
    area->setStyleSheet(QStringLiteral("background-color: transparent;"));
    area->setFixedHeight(75);
    auto* grid = new QGridLayout(area);
    grid->addWidget(new QLabel(QStringLiteral("%1K").arg(int(kLowKelvin)), area), 0, 0, Qt::AlignLeft);
    auto* caption = new QLabel(tr("Farbtemperatur"), area);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setMinimumWidth(100);
    grid->addWidget(caption, 0, 1);
    m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(area);
    m_pWhiteBalanceSpinBox->setObjectName(QStringLiteral("m_pWhiteBalanceSpinBox"));
    m_pWhiteBalanceSpinBox->setFixedWidth(45);
    m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The range also limits setValue(): the -1 of "automatisch" cannot be shown and would become
    // 1000.
    m_pWhiteBalanceSpinBox->setRange(int(kLowKelvin), int(kHighKelvin));
    m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pWhiteBalanceSpinBox->setToolTip(QStringLiteral("<H3><p>") + tr("RAW WhiteBalance Temperatur Slider") +
                                       QStringLiteral("</p></H3><p></p>"));
    grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("%1K").arg(int(kHighKelvin)), area), 0, 3, Qt::AlignRight);
    m_pWhiteBalanceColorLabel = new HDRWhiteBalanceLabel(area);
    m_pWhiteBalanceColorLabel->setObjectName(QStringLiteral("m_pWhiteBalanceColorLabel"));
    m_pWhiteBalanceColorLabel->setFixedSize(groupWidth - 50, 30);
    // Stretches the 100 pixel wide picture over the 270 pixel wide label.
    m_pWhiteBalanceColorLabel->setScaledContents(true);
    m_pWhiteBalanceColorLabel->setStyleSheet(
        QStringLiteral("QLabel { border-style: solid; border-width: 2px; border-color: black; }"));
    grid->addWidget(m_pWhiteBalanceColorLabel, 1, 0, 1, 4);
    column->addWidget(area);
    return m_pWhiteBalanceGroupBox;
}

// Callers read m_fWhiteBalanceTemperature afterwards instead of reusing their argument, because
// the value kept is the one the painting function returns. The marker position is a fraction of
// the scale: 5500 K gives 4500 / 15500, about 0.29, and -1 gives a value just below zero.
void HDRRAWDevelopmentWindow::updateWhiteBalanceColorLabel(float kelvin)
{
    const float position = (kelvin - kLowKelvin) / (kHighKelvin - kLowKelvin);
    std::vector<uint32_t> scale(size_t(kScaleWidth) * kScaleHeight, 0u);
    m_fWhiteBalanceTemperature = VX_UI_paintColorTemperatur(scale.data(), kScaleWidth, kScaleHeight, kScaleWidth,
                                                            kLowKelvin, kHighKelvin, position);
    // This image merely wraps the vector's memory, with 400 bytes per line, and must not outlive
    // it.
    QImage image(reinterpret_cast<const uchar*>(scale.data()), kScaleWidth, kScaleHeight, kScaleWidth * 4,
                 QImage::Format_ARGB32);
    // The deep copy has pixels of its own, independent of the local vector.
    QImage owned = image.copy();
    HDRPixmapCreator creator(&owned);
    m_pWhiteBalanceColorLabel->setPixmap(creator.m_Pixmap);
    // Comes after the new temperature is stored, so the copied options are not one step behind.
    UpdateOptions();
}

// For "automatisch" the digits turn transparent but the value stays in the box, so the control
// keeps its place and can still be entered.
void HDRRAWDevelopmentWindow::SetWhiteBalanceSpinBoxStyle(bool automatic)
{
    const QString colour = automatic ? QStringLiteral("QSpinBox { color: transparent; }")
                                     : QStringLiteral("QSpinBox { color: #STYLE_TEXTCOLOR; }");
    m_pWhiteBalanceSpinBox->setStyleSheet(
        styled(colour + QLatin1String(kSpinStyleTail) + QLatin1String(kToolTipStyle)));
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(int row)
{
    // Refuses -1, which Qt uses for no current row, and the hidden last row. The other two
    // handlers select that row themselves, and its 0 must not replace the temperature just picked
    // or typed.
    if (row < 0 || row >= m_pWhiteBalanceListWidget->count() - 1)
        return;
    updateWhiteBalanceColorLabel(m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toFloat());
    // The box holds whole numbers, so a fraction is dropped: 5712.9 shows as 5712.
    m_pWhiteBalanceSpinBox->setValue(int(std::trunc(m_fWhiteBalanceTemperature)));
    // Cleared after setValue(), which can itself emit a change signal; a number set by a preset
    // must not count as typed.
    m_bWhiteBalanceSpinEdited = false;
    SetWhiteBalanceSpinBoxStyle(row == 0);
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(f32 fValue)
{
    // Brings a drag beyond either end of the label back to 1000 or 16500.
    updateWhiteBalanceColorLabel(std::clamp(fValue, kLowKelvin, kHighKelvin));
    // Leaves the preset row, including "automatisch", so a later pass through the spin box is no
    // longer taken for the automatic case.
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
    m_pWhiteBalanceSpinBox->setValue(int(std::trunc(m_fWhiteBalanceTemperature)));
    // A picked 1000 K right after "automatisch" changes no number; show it all the same.
    whiteBalanceSpinboxChanged();
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated()
{
    // Merely passing through the spin box leaves "automatisch" chosen; its
    // 1000 is only the box's lower limit, not a temperature the user typed.
    if (m_pWhiteBalanceListWidget->currentRow() == 0 && !m_bWhiteBalanceSpinEdited) {
        // Hides the number again, which had become visible when the box got the focus.
        SetWhiteBalanceSpinBoxStyle(true);
        // Neither the temperature nor the load options are touched on this path.
        return;
    }
    // No clamp is needed here, unlike for the mouse, because the spin box keeps its value within
    // the same two limits.
    updateWhiteBalanceColorLabel(float(m_pWhiteBalanceSpinBox->value()));
    // A typed number deselects the presets even when it equals one of them, such as 5500.
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
    whiteBalanceSpinboxChanged();
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged()
{
    // Replaces the whole style of the box, which ends a transparent colour set earlier. The text
    // holds no #STYLE_ codes and so does not need styled().
    m_pWhiteBalanceSpinBox->setStyleSheet(QStringLiteral("QSpinBox { color: black; }") + QLatin1String(kSpinStyleTail));
}
