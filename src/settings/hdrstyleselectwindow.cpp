/*
 * Lets the user pick a base colour, its bright or dark variant and the round design, keeping
 * pending values apart from confirmed ones. A press or drag in the field becomes two fractions,
 * which go by signal to styleColorSelected() and on to updateColorSelectLabel(), where field and
 * swatch are painted and the pending colour is set. Confirming copies pending to confirmed,
 * discarding only closes. SetData() has to come before the window is shown, because showEvent()
 * derives the bright box and the starting point from the confirmed colour.
 */
#include "hdrstyleselectwindow.h"
#include "GUI_ToolTip.h"

#include "hdrmainwindow.h"
#include "hdrpixmapcreator.h"
#include "views/VX_panels.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

const char* const kLabelStyle = "QLabel { border-style: solid; border-width: 1px; border-color: black; }";
} // namespace

void HDRStyleColorLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    report(event);
}

// Qt leaves mouse tracking off by default, so moves arrive only while a button is held: drags are
// reported, hovering is not.
void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    report(event);
}

void HDRStyleColorLabel::report(QMouseEvent* event)
{
    if (width() <= 0 || height() <= 0)
        return;
    // Qt keeps sending moves to the pressed label when the pointer leaves it, hence the clamp.
    // With a width of 350, x = 175 gives 0.5, while x = -20 gives about -0.057 and is reported as
    // 0.001.
    const QPointF p = event->position();
    const float x = std::clamp(float(p.x()) / float(width()), fMIN, fMAX);
    const float y = std::clamp(float(p.y()) / float(height()), fMIN, fMAX);
    emit valueSelected(x, y);
}

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent)
    : HDRInfoDialog(parent), m_vecPixels(size_t(iFIELD_WIDTH) * size_t(iFIELD_HEIGHT))
{
    setWindowTitle(tr("Interface Stil anpassen"));

    auto* column = new QVBoxLayout();
    ContentRow()->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* group = new QGroupBox(tr("Stil anpassen"), this);
    group->setFixedWidth(550);
    column->addWidget(group);
    auto* groupLayout = new QVBoxLayout(group);

    auto* fieldRow = new QHBoxLayout();
    groupLayout->addLayout(fieldRow);
    m_pColorSelectLabel = new HDRStyleColorLabel(group);
    m_pColorLabel = new HDRStyleColorLabel(group);
    const std::pair<HDRStyleColorLabel*, QSize> labels[] = {
        {m_pColorSelectLabel, QSize(iFIELD_WIDTH, iFIELD_HEIGHT)},
        {m_pColorLabel, QSize(iSWATCH_SIZE, iSWATCH_SIZE)},
    };
    // The fixed size matches the painted image, so a fraction of the label is the same fraction of
    // the field.
    for (const auto& [label, size] : labels) {
        label->setScaledContents(true);
        label->setStyleSheet(QLatin1String(kLabelStyle));
        label->setFixedSize(size);
    }
    m_pColorSelectLabel->setToolTip(GUI::RichToolTip(tr("Tooltip ColorSelectLabel")));
    m_pColorLabel->setToolTip(GUI::RichToolTip(tr("Tooltip ColorLabel")));
    fieldRow->addWidget(m_pColorSelectLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    fieldRow->addWidget(m_pColorLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    // Only the field is connected; the swatch is the same class and emits too, but nothing here
    // listens to it.
    connect(m_pColorSelectLabel, &HDRStyleColorLabel::valueSelected, this, &HDRStyleSelectWindow::styleColorSelected);

    auto* boxRow = new QHBoxLayout();
    groupLayout->addLayout(boxRow);
    m_pBrightCheckBox = new QCheckBox(tr("helles Design"), group);
    m_pBrightCheckBox->setToolTip(GUI::RichToolTip(tr("Tooltip helles Design")));
    m_pBrightCheckBox->setChecked(true);
    boxRow->addWidget(m_pBrightCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    // clicked() is not emitted by setChecked(), so SetData() and showEvent() can set the boxes
    // without running these slots.
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
    m_pBorderCheckBox = new QCheckBox(tr("rundes Design"), group);
    m_pBorderCheckBox->setToolTip(GUI::RichToolTip(tr("Tooltip rundes Design")));
    m_pBorderCheckBox->setChecked(true);
    boxRow->addWidget(m_pBorderCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pBorderCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);

    auto* buttonRow = new QHBoxLayout();
    column->addLayout(buttonRow);
    buttonRow->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pConfirmButton = new QPushButton(tr("Übernehmen"), this);
    m_pConfirmButton->setToolTip(GUI::RichToolTip(tr("tooltip Übernehmen")));
    m_pDiscardButton = new QPushButton(tr("Verwerfen"), this);
    m_pDiscardButton->setToolTip(GUI::RichToolTip(tr("tooltip Verwerfen")));
    for (QPushButton* button : {m_pConfirmButton, m_pDiscardButton}) {
        button->setFixedSize(106, 34);
        buttonRow->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
    }
    // The cast gives null for a null parent or one of another class, and the button then keeps its
    // plain style.
    if (auto* window = qobject_cast<HDRMainWindow*>(parent))
        window->SetButtonStyleCancel(m_pDiscardButton);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
}

// Makes pending equal to confirmed, so a choice left over from an earlier run cannot be confirmed
// by accident.
void HDRStyleSelectWindow::SetData(int color, bool round)
{
    m_iColor = m_iPendingColor = color;
    m_bRound = m_bPendingRound = round;
    m_pBorderCheckBox->setChecked(round);
}

void HDRStyleSelectWindow::showEvent(QShowEvent* event)
{
    // The sum of the three channels, 0 to 765, decides the variant: 0x808080 gives 384 and counts
    // as bright, 0x7f7f7f gives 381 and counts as dark.
    const int sum = ((m_iColor >> 16) & 0xff) + ((m_iColor >> 8) & 0xff) + (m_iColor & 0xff);
    m_pBrightCheckBox->setChecked(sum > 383);
    // The bright box must be set before this call, which takes its state as an argument.
    VX_UI_getStyleColorSelectPos(400, 100, m_iColor, m_pBrightCheckBox->isChecked() ? 1 : 0, &m_fPointX, &m_fPointY);
    updateColorSelectLabel(m_fPointX, m_fPointY);
    QDialog::showEvent(event);
}

void HDRStyleSelectWindow::updateColorSelectLabel(float x, float y)
{
    uint32_t* pixels = m_vecPixels.data();
    // The returned value becomes the pending colour, so every repaint, including the one on show,
    // replaces it.
    m_iPendingColor = VX_UI_paintStyleColorSelect(pixels, iFIELD_WIDTH, iFIELD_HEIGHT, iFIELD_WIDTH,
                                                  m_pBrightCheckBox->isChecked() ? 1 : 0, x, y);
    {
        // QImage uses the passed memory without copying it, with 350 * 4 = 1400 bytes per row. The
        // block ends the image before the swatch overwrites the same pixels.
        QImage field(reinterpret_cast<const uchar*>(pixels), iFIELD_WIDTH, iFIELD_HEIGHT, iFIELD_WIDTH * 4,
                     QImage::Format_ARGB32);
        HDRPixmapCreator creator(&field);
        m_pColorSelectLabel->setPixmap(creator.m_Pixmap);
    }
    // The swatch reuses the start of the buffer once the field's pixmap is made.
    std::fill_n(pixels, size_t(iSWATCH_SIZE) * size_t(iSWATCH_SIZE),
                0xff000000u | uint32_t(m_iPendingColor & 0xffffff));
    // The swatch takes 150 * 150 = 22500 of the buffer's 52500 pixels, packed in rows of 600
    // bytes. Larger swatch constants must still fit the field's buffer.
    QImage swatch(reinterpret_cast<const uchar*>(pixels), iSWATCH_SIZE, iSWATCH_SIZE, iSWATCH_SIZE * 4,
                  QImage::Format_ARGB32);
    HDRPixmapCreator creator(&swatch);
    m_pColorLabel->setPixmap(creator.m_Pixmap);
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y)
{
    // Remembered so that the bright box can repaint at the same point.
    m_fPointX = x;
    m_fPointY = y;
    updateColorSelectLabel(x, y);
}

void HDRStyleSelectWindow::brightCheckBoxClicked() { updateColorSelectLabel(m_fPointX, m_fPointY); }

// Needs no repaint, as the round design is not passed to the painter.
void HDRStyleSelectWindow::borderCheckBoxClicked() { m_bPendingRound = m_pBorderCheckBox->isChecked(); }

void HDRStyleSelectWindow::confirmClicked()
{
    // Stored before closing, so the getters already give the new values when the run ends.
    m_iColor = m_iPendingColor;
    m_bRound = m_bPendingRound;
    close();
}

// Leaves the confirmed values as they were, which is all that the getters return.
void HDRStyleSelectWindow::discardClicked() { close(); }

void HDRStyleSelectWindow::done(int r) { QDialog::done(r); }
