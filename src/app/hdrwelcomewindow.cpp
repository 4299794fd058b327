#include "hdrwelcomewindow.h"

#include <QCheckBox>
#include <QSettings>

#include <iostream>

HDRWelcomeWindow::HDRWelcomeWindow(QString text, QString userFolder, bool showAlwaysBox, QWidget* parent)
    : QDialog(parent), m_strText(std::move(text)), m_strUserFolder(std::move(userFolder)),
      m_bShowAlwaysBox(showAlwaysBox)
{
    if (m_bShowAlwaysBox) {
        m_pShowAlwaysCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
        m_pShowAlwaysCheckBox->setChecked(true);
        connect(m_pShowAlwaysCheckBox, &QCheckBox::clicked, this, [this] { ShowAlwaysToSettings(); });
    }
    ShowAlwaysFromSettings();
}

void HDRWelcomeWindow::ShowAlwaysFromSettings()
{
    const QSettings settings(m_strUserFolder + QStringLiteral("welcome.ini"), QSettings::IniFormat);
    m_bShowAlways = true;
    if (settings.contains(QStringLiteral("ShowAlways"))) {
        m_bShowAlways = settings.value(QStringLiteral("ShowAlways")).toBool();
        std::cout << "WelcomeShowAlways " << (m_bShowAlways ? 1 : 0) << std::endl;
    }
    if (m_pShowAlwaysCheckBox)
        m_pShowAlwaysCheckBox->setChecked(m_bShowAlways);
}

void HDRWelcomeWindow::ShowAlwaysToSettings()
{
    if (m_pShowAlwaysCheckBox)
        m_bShowAlways = m_pShowAlwaysCheckBox->isChecked();
    QSettings settings(m_strUserFolder + QStringLiteral("welcome.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("ShowAlways"), m_bShowAlways);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        std::cout << "HDRWelcomeWindow: could not write " << settings.fileName().toStdString() << std::endl;
}

void HDRWelcomeWindow::Reset()
{
    m_bShowAlways = true;
    if (m_pShowAlwaysCheckBox)
        m_pShowAlwaysCheckBox->setChecked(true);
    ShowAlwaysToSettings();
}
