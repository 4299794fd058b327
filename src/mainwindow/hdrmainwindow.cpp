#include "hdrmainwindow.h"

#include "bundleinfo.h"
#include "hdrcursor.h"
#include "hdrinfodockwidget.h"
#include "project.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

HDRMainWindow* g_pHDRMainWindow = nullptr;

namespace
{
const QString kRecoverName = QStringLiteral("Recover");
const QString kProjectSuffix = QStringLiteral(".zarnProject");

// The side files of a project lie in "<name>.data" beside it.
QString dataFolderOf(const QString& projectPath)
{
    QString base = projectPath;
    if (base.endsWith(kProjectSuffix, Qt::CaseInsensitive))
        base.chop(kProjectSuffix.size());
    return base + QStringLiteral(".data");
}
} // namespace

HDRMainWindow::HDRMainWindow(int openCLErrorFlag, QString startMessage, QString operatingSystem, QWidget* parent)
    : QMainWindow(parent), m_sUserFolder(BundleInfo::UserFolder()), m_sOperatingSystem(std::move(operatingSystem))
{
    Q_UNUSED(openCLErrorFlag);
    g_pHDRMainWindow = this;
    // Theme icon names of the toolkit resolve to the built-in "icons/silk" folder.
    QIcon::setThemeName(QStringLiteral("silk"));
    HDRCursor::Init();
    setWindowTitle(QStringLiteral("Zarn Orvella 2"));
    resize(1280, 800);

    // Enabled once there is something to save.
    m_pSaveProjectAsAct = new QAction(tr("Projekt speichern unter..."), this);
    m_pSaveProjectAsAct->setEnabled(false);
    addAction(m_pSaveProjectAsAct);

    auto* dock = new HDRInfoDockWidget(this);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    m_pShowInfoAct = new QAction(this);
    m_pShowInfoAct->setCheckable(true);
    m_pShowInfoAct->setChecked(true);
    connect(m_pShowInfoAct, &QAction::toggled, this, [this] { SetShowInfoActChecked(m_pShowInfoAct->isChecked()); });

    OfferRecoveryProject(startMessage);
}

HDRMainWindow::~HDRMainWindow()
{
    if (g_pHDRMainWindow == this)
        g_pHDRMainWindow = nullptr;
}

void HDRMainWindow::OfferRecoveryProject(QString& startMessage)
{
    const QString recoverPath = m_sUserFolder + kRecoverName + kProjectSuffix;
    bool loadRecovery = false;
    if (startMessage.isEmpty() && QFileInfo::exists(recoverPath)) {
        QMessageBox question(QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
                             tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?"),
                             QMessageBox::NoButton, this);
        QPushButton* yes = question.addButton(tr("Ja"), QMessageBox::YesRole);
        question.addButton(tr("Nein"), QMessageBox::NoRole);
        question.setDefaultButton(yes);
        question.exec();
        loadRecovery = question.clickedButton() == yes;
        if (loadRecovery)
            startMessage = recoverPath;
    }

    InterpretReceivedMessage(startMessage, true);

    // A declined recovery project stays, so the next start offers it again.
    if (loadRecovery) {
        QFile::remove(recoverPath);
        QDir(m_sUserFolder + kRecoverName + QStringLiteral(".data")).removeRecursively();
        // The next save asks for a name instead of writing into the recovery file.
        m_sProjectPath.clear();
    }
}

bool HDRMainWindow::SaveProjectFromFilePath(QString path)
{
    if (!m_pSaveProjectAsAct->isEnabled())
        return false;
    m_sProjectPath = path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings project(path, QSettings::IniFormat);
    project.clear();
    IProject::Save(project, dataFolderOf(path));
    project.sync();
    return true;
}

void HDRMainWindow::InterpretReceivedMessage(QString message, bool atStart)
{
    Q_UNUSED(atStart);
    if (message.endsWith(kProjectSuffix, Qt::CaseInsensitive))
        LoadProject(message);
}

void HDRMainWindow::LoadProject(const QString& path)
{
    if (!QFileInfo::exists(path))
        return;
    QSettings project(path, QSettings::IniFormat);
    IProject::Load(project, dataFolderOf(path));
    m_sProjectPath = path;
}

void HDRMainWindow::SetShowInfoActChecked(bool checked)
{
    {
        const QSignalBlocker block(m_pShowInfoAct);
        m_pShowInfoAct->setChecked(checked);
    }
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->setVisible(m_pShowInfoAct->isEnabled() && m_pShowInfoAct->isChecked());
}

void HDRMainWindow::showInfoClickedExternal(bool checked) { m_pShowInfoAct->setChecked(checked); }
