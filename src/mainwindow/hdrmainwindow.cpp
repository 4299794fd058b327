#include "hdrmainwindow.h"

#include "HDRCropWindow.h"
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

#include <algorithm>
#include <cmath>
#include <iostream>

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

namespace
{
// lo when v < lo, else the smaller of v and hi.
int clampBound(int v, int lo, int hi) { return v < lo ? lo : std::min(v, hi); }
} // namespace

void HDRMainWindow::CreateCropLRTBvaluesFromData(SCropData* crop, int width, int height, int* pLeft, int* pRight,
                                                 int* pTop, int* pBottom, int* pWidth, int* pHeight)
{
    int left = 0, right = width, top = 0, bottom = height;
    if (crop) {
        const float w = float(width), h = float(height);
        left = clampBound(int(crop->rRectCropRel.Left() * w), 0, width - 1);
        right = clampBound(int(crop->rRectCropRel.Right() * w), 1, width);
        top = clampBound(int(crop->rRectCropRel.Top() * h), 0, height - 1);
        bottom = clampBound(int(crop->rRectCropRel.Bottom() * h), 1, height);
        const float a = crop->fAspectRatio;
        if (a > 0.0f) {
            const float dw = float(right - left), dh = float(bottom - top);
            const float cx = 0.5f * float(right + left), cy = 0.5f * float(bottom + top);
            std::cout << "Initial Ratio: " << dw / dh << std::endl;
            if (std::fabs(a - 1.0f) < 0.001f) {
                if (dw > dh) {
                    left = int(cx - 0.5f * dh);
                    right = int(cx + 0.5f * dh);
                } else if (dh > dw) {
                    top = int(cy - 0.5f * dw);
                    bottom = int(cy + 0.5f * dw);
                }
            } else {
                const float q = dw / dh;
                if (q > a) {
                    left = int(cx - 0.5f * dh * a);
                    right = int(cx + 0.5f * dh * a);
                } else if (a > q) {
                    top = int(cy - 0.5f * dw / a);
                    bottom = int(cy + 0.5f * dw / a);
                }
            }
            if (left < 0) {
                right -= left;
                left = 0;
            }
            if (right > width) {
                left -= right - width;
                right = width;
            }
            if (top < 0) {
                bottom -= top;
                top = 0;
            }
            if (bottom > height) {
                top -= bottom - height;
                bottom = height;
            }
            left = std::clamp(left, 0, width);
            right = std::clamp(right, 0, width);
            top = std::clamp(top, 0, height);
            bottom = std::clamp(bottom, 0, height);
            std::cout << "Final Ratio: " << float(right - left) / float(bottom - top) << std::endl;
        }
    }
    if (pLeft)
        *pLeft = left;
    if (pRight)
        *pRight = right;
    if (pTop)
        *pTop = top;
    if (pBottom)
        *pBottom = bottom;
    if (pWidth)
        *pWidth = right - left;
    if (pHeight)
        *pHeight = bottom - top;
}
