/*
 * Shows a page of text with a check box whose state is kept in an ini file. The constructor stores
 * the folder and creates the box before it reads the state, because the read needs both. Each
 * click on the box writes the file at once, so closing the window has nothing left to save.
 */
#include "hdrwelcomewindow.h"
#include "logcategories.h"

#include "io/VX_boundedread.h"
#include "io/VX_safeinifile.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <iostream>

HDRWelcomeWindow::HDRWelcomeWindow(QString text, QString iniFolder, QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Willkommen"));
    SetIniPath(std::move(iniFolder));
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    ContentRow()->addLayout(column);

    m_strText = std::move(text);
    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->setText(m_strText);
    m_pTextBrowser->setFixedSize(640, 670);
    m_pTextBrowser->setOpenExternalLinks(true);
    column->addWidget(m_pTextBrowser);

    auto* row = new QHBoxLayout();
    m_pShowAlwaysCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAlwaysCheckBox->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip Checkbox immer anzeigen") +
                                      QStringLiteral("</p></H3><p></p>"));
    ShowAlwaysFromSettings();
    connect(m_pShowAlwaysCheckBox, &QCheckBox::clicked, this, &HDRWelcomeWindow::showAlwaysClicked);
    row->addWidget(m_pShowAlwaysCheckBox);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(106, 34);
    m_pCloseButton->setToolTip(QStringLiteral("<H3><p>") + tr("Welcome verlassen") +
                               QStringLiteral("</p></H3><p></p>"));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRWelcomeWindow::confirmClicked);
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(row);
}

// Changes only the folder that later reads and writes use; the box keeps its state until
// ShowAlwaysFromSettings runs again.
void HDRWelcomeWindow::SetIniPath(QString folder) { m_strIniFolder = std::move(folder); }

void HDRWelcomeWindow::ShowAlwaysFromSettings()
{
    const CIniFile settings(m_strIniFolder + QStringLiteral("welcome.ini"), EReadKind::Note);
    // Without a stored key the box ends up checked, and no log line is written.
    bool showAlways = true;
    if (settings->contains(QStringLiteral("ShowAlways"))) {
        showAlways = settings->value(QStringLiteral("ShowAlways")).toBool();
        zoInfo(lcApp).noquote().nospace() << "WelcomeShowAlways " << (showAlways ? 1 : 0);
    }
    m_pShowAlwaysCheckBox->setChecked(showAlways);
}

void HDRWelcomeWindow::ShowAlwaysToSettings()
{
    CSafeIniFile settings(m_strIniFolder + QStringLiteral("welcome.ini"), EReadKind::Note,
                          CSafeIniFile::EKeep::OtherKeys);
    settings->setValue(QStringLiteral("ShowAlways"), m_pShowAlwaysCheckBox->isChecked());
    // A failed commit is only logged; the box on screen keeps the state the user chose.
    if (!settings.commit())
        zoWarning(lcApp).noquote().nospace() << "HDRWelcomeWindow: not written: " << settings.failureText();
}

void HDRWelcomeWindow::showAlwaysClicked() { ShowAlwaysToSettings(); }

void HDRWelcomeWindow::Reset()
{
    // setChecked does not emit clicked, so showAlwaysClicked does not run here and the file has to
    // be written explicitly.
    m_pShowAlwaysCheckBox->setChecked(true);
    ShowAlwaysToSettings();
}

void HDRWelcomeWindow::confirmClicked() { close(); }

void HDRWelcomeWindow::AppendText(QString text)
{
    // The whole text is set again rather than appended to the browser, so m_strText must stay the
    // complete page. setText decides anew each time whether it is plain text or HTML.
    m_strText += text;
    m_pTextBrowser->setText(m_strText);
}

void HDRWelcomeWindow::showEvent(QShowEvent* event) { QDialog::showEvent(event); }

void HDRWelcomeWindow::done(int r) { QDialog::done(r); }
