/*
 * Lays out the style chooser and turns a button click into an index. The constructor fills two
 * parallel arrays, so a button's position in its array is the index of its style. One slot serves
 * all the buttons: it looks up the sender, stores the position in m_iSelectedStyle and closes.
 * Showing the window clears that value, so a caller has to read it after closing and before the
 * next show.
 */
#include "hdrtmstylewindow.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

HDRTMStyleWindow::HDRTMStyleWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Select a TMStyle Preset"));
    m_iSelectedStyle = -1;
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    ContentRow()->addLayout(column);

    m_pQuestionLabel = new QLabel(tr("Welchen HDR-Stil bevorzugen Sie?"), this);
    m_pQuestionLabel->setAlignment(Qt::AlignCenter);
    m_pQuestionLabel->setStyleSheet(QStringLiteral("QLabel { font: bold 16px; }"));
    column->addWidget(m_pQuestionLabel);
    column->addSpacing(10);

    // Only marked for translation here; tr(names[i]) below does the lookup when a window is built.
    static const char* const names[kStyleCount] = {QT_TR_NOOP("TMStyle 1 Name"), QT_TR_NOOP("TMStyle 2 Name"),
                                                   QT_TR_NOOP("TMStyle 3 Name"), QT_TR_NOOP("TMStyle 4 Name"),
                                                   QT_TR_NOOP("TMStyle 5 Name")};
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < kStyleCount; ++i) {
        // Rows of three and two.
        if (i == 0 || i == 3) {
            row = new QHBoxLayout();
            row->setAlignment(Qt::AlignHCenter);
            column->addLayout(row);
        }
        auto* cell = new QVBoxLayout();
        row->addLayout(cell);
        auto* name = new QLabel(tr(names[i]), this);
        name->setAlignment(Qt::AlignCenter);
        name->setStyleSheet(QStringLiteral("QLabel { font: bold 14px; }"));
        cell->addWidget(name);
        auto* button = new QPushButton(this);
        cell->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        button->setFixedSize(370, 250);
        button->setToolTip(QStringLiteral("<H3><p>") + tr("Tooltip TMStyleButtonPreset auswählen") +
                           QStringLiteral("</p></H3><p></p>"));
        connect(button, &QPushButton::clicked, this, &HDRTMStyleWindow::tmstyleButtonClicked);
        // Icon names count from one: index 0 asks for TMStyle01, index 4 for TMStyle05.
        button->setIcon(QIcon::fromTheme(QString::asprintf("TMStyle%02d", i + 1)));
        button->setIconSize(QSize(360, 240));
        m_pStyleNameLabels[i] = name;
        m_pStyleButtons[i] = button;
    }
}

void HDRTMStyleWindow::CloseControlled() { reject(); }

void HDRTMStyleWindow::tmstyleButtonClicked()
{
    QObject* from = sender();
    for (int i = 0; i < kStyleCount; ++i)
        if (m_pStyleButtons[i] == from)
            m_iSelectedStyle = i;
    // close() does not accept the dialog, so the choice travels in m_iSelectedStyle, not in the
    // dialog's result.
    close();
}

void HDRTMStyleWindow::confirmClicked() { close(); }

// Goes straight to QDialog, past any done() of HDRInfoDialog.
void HDRTMStyleWindow::done(int r) { QDialog::done(r); }

void HDRTMStyleWindow::showEvent(QShowEvent* event)
{
    m_iSelectedStyle = -1;
    QDialog::showEvent(event);
}
