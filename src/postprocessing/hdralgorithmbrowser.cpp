#include "hdralgorithmbrowser.h"

#include "pendingslot.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent) : QDialog(parent)
{
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_pList = new QListWidget(this);
    m_pList->setViewMode(QListView::IconMode);
    m_pList->setIconSize(QSize(160, 120));
    m_pList->setResizeMode(QListView::Adjust);
    layout->addWidget(m_pList);
    resize(900, 640);
    connect(m_pList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Choose(m_pList->row(item)); });
}

void HDRAlgorithmBrowser::CreateShortcuts(CShortcutHelper*) { ZO_PENDING_SLOT(); }

void HDRAlgorithmBrowser::SetVariant(int k, QImage const& picture)
{
    if (k < 0 || k >= kMaxVariants)
        return;
    if (size_t(k) >= m_vecVariants.size())
        m_vecVariants.resize(size_t(k) + 1);
    m_vecVariants[size_t(k)] = picture;
}

void HDRAlgorithmBrowser::SetVariantCount(int count, QStringList const& captions)
{
    m_iCount = std::clamp(count, 0, kMaxVariants);
    m_slCaptions = captions;
}

int HDRAlgorithmBrowser::Run()
{
    m_iResult = kNoChoice;
    m_pList->clear();
    for (int k = 0; k < m_iCount; ++k) {
        QImage const picture = size_t(k) < m_vecVariants.size() ? m_vecVariants[size_t(k)] : QImage();
        const QPixmap icon =
            picture.isNull() ? QPixmap() : QPixmap::fromImage(picture.scaled(m_pList->iconSize(), Qt::KeepAspectRatio));
        m_pList->addItem(new QListWidgetItem(QIcon(icon), k < m_slCaptions.size() ? m_slCaptions[k] : QString()));
    }
    if (m_iCurrent >= 0 && m_iCurrent < m_iCount)
        m_pList->setCurrentRow(m_iCurrent);
    exec();
    // The pictures belong to the caller, who frees them after the run.
    m_pList->clear();
    m_vecVariants.clear();
    m_iCurrent = -1;
    return m_iResult;
}

void HDRAlgorithmBrowser::CloseByProgram()
{
    m_iResult = kClosedByProgram;
    reject();
}

void HDRAlgorithmBrowser::Choose(int k)
{
    m_iResult = k >= 0 && k < m_iCount ? k : kNoChoice;
    accept();
}

void HDRAlgorithmBrowser::closeEvent(QCloseEvent* event)
{
    // close() from the program (a project reset) is no user's answer.
    if (!event->spontaneous() && isVisible())
        m_iResult = kClosedByProgram;
    QDialog::closeEvent(event);
}
