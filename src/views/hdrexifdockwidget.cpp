/*
 * Shows one exposure's metadata as a column of collapsible HTML tables and sizes the dock to fit
 * them. UpdateExif copies the exposure's titles and tables into members, fills and shows the
 * sections that have a title, then calls resizeContent. Opening or closing a section by its
 * collapse signal leads to resizeContent too, which derives the heights from the number of table
 * rows. Until the first UpdateExif, resizeContent does nothing, so the dock keeps its initial
 * size.
 */
#include "hdrexifdockwidget.h"

#include "exposureseries.h"
#include "hdrcollapsible.h"
#include "hdrmainwindow.h"
#include "hdrurlopener.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
constexpr int kDockWidth = 312;
constexpr int kSectionWidth = 580;
constexpr int kClosedHeight = 50;
constexpr int kRowHeight = 17;
constexpr int kOpenExtra = 67;
// The section that never shows (the image library's XMP model).
constexpr int kHiddenSection = 6;
const char* const kMapAddress = "https://www.openstreetmap.org/";
} // namespace

HDRExifDockwidget::HDRExifDockwidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setMinimumSize(kDockWidth, kDockWidth);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_pLayout->setContentsMargins(1, 1, 1, 1);
    m_pLayout->setSpacing(1);
    m_pLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int k = 0; k < kSections; ++k) {
        auto* section = new HDRCollapsible(this);
        m_pLayout->addWidget(section);
        section->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        auto* browser = new QTextBrowser;
        section->AddWidget(browser, true, true);
        browser->setStyleSheet(QStringLiteral("padding-top: 6px;"));
        browser->setContextMenuPolicy(Qt::NoContextMenu);
        browser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        browser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        // Metadata come from files: links in them are never followed.
        browser->setOpenLinks(false);
        // Set before the signal is connected below, so building the sections starts no resizing.
        section->Collapse(k < 2);
        m_apCategorySection[k] = section;
        m_apCategoryBrowser[k] = browser;
        connect(section, &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);
    }

    auto* spacer = new QLabel(m_pContent);
    spacer->setFixedHeight(10);
    m_pLayout->addWidget(spacer);

    m_pGpsButton = new QPushButton(tr("GPS auf Google Maps öffnen"), m_pContent);
    m_pGpsButton->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip GPS auf Google Maps öffnen") +
                             QStringLiteral("</p></H3><p></p>"));
    m_pGpsButton->setFixedHeight(30);
    m_pLayout->addWidget(m_pGpsButton);
    connect(m_pGpsButton, &QPushButton::clicked, this, &HDRExifDockwidget::gpsButtonClicked);

    ShowDefaultCategories();
}

void HDRExifDockwidget::ShowDefaultCategories()
{
    for (int k = 0; k < kSections; ++k) {
        // With signals blocked, Collapse does not reach resizeContent. The earlier blocking state
        // is put back rather than simply cleared, in case a caller had blocked the section
        // already.
        const bool blocked = m_apCategorySection[k]->blockSignals(true);
        m_apCategorySection[k]->Collapse(k < 2);
        m_apCategorySection[k]->blockSignals(blocked);
    }
}

QString HDRExifDockwidget::Table(unsigned int category) const
{
    if (!m_pExifData || !m_pExifData->tables)
        return QString();
    const auto it = m_pExifData->tables->find(category);
    return it == m_pExifData->tables->end() ? QString() : it->second;
}

void HDRExifDockwidget::UpdateExif(CExposure* exposure)
{
    m_bUpdated = true;
    setWindowTitle(exposure ? m_sTitle + QStringLiteral(": ") + exposure->m_strFileName : m_sTitle);
    const CExposure::SExifRecord* record = exposure ? exposure->GetExif() : nullptr;
    // The maps are assigned in place: m_Record holds pointers to these two members, so they stay
    // valid while the contents change. A record without titles or tables leaves an empty map, not
    // the previous exposure's data.
    m_mapTitles = record && record->titles ? *record->titles : std::map<unsigned int, QString>();
    m_mapTables = record && record->tables ? *record->tables : std::map<unsigned int, QString>();
    // Null marks that no record is shown; Table then returns an empty string and the loop below
    // hides the sections.
    m_pExifData = record ? &m_Record : nullptr;
    for (int k = 0; k < kSections; ++k) {
        // Categories count from 1, sections from 0: section 0 shows category 1, and the hidden
        // section 6 would be category 7.
        const unsigned int category = unsigned(k + 1);
        const std::map<unsigned int, QString>* titles = m_pExifData ? m_pExifData->titles : nullptr;
        if (k == kHiddenSection || !titles || !titles->count(category)) {
            m_apCategorySection[k]->hide();
            continue;
        }
        // The record's titles and tables are escaped HTML: rich text shows
        // them as the file wrote them, and nothing in them is interpreted.
        m_apCategorySection[k]->SetHeader(QStringLiteral("<nobr>") + titles->at(category) + QStringLiteral("</nobr>"));
        m_apCategoryBrowser[k]->setHtml(Table(category));
        m_apCategorySection[k]->show();
    }
    resizeContent();
}

void HDRExifDockwidget::resizeContent()
{
    if (!m_bUpdated)
        return;
    int sum = 0;
    for (int k = 0; k < kSections; ++k) {
        HDRCollapsible* section = m_apCategorySection[k];
        // isHidden tells whether the section itself was hidden. isVisible would also be false
        // while the dock is not on screen, and the sum would come out as zero.
        if (section->isHidden())
            continue;
        int height = kClosedHeight;
        // An open section grows with its rows, counted by their opening tags: 10 rows give 17 * 10
        // + 67 = 237 pixels. A closed one takes 50.
        if (section->IsOpened())
            height = kRowHeight * int(Table(unsigned(k + 1)).count(QStringLiteral("<tr>"), Qt::CaseInsensitive)) +
                     kOpenExtra;
        section->setFixedHeight(height);
        section->setFixedWidth(kSectionWidth);
        sum += height;
    }
    // Section 0, when shown, has just been fixed at 580, so the content becomes 600 wide and the
    // dock may grow to 620.
    m_pContent->setFixedWidth(m_apCategorySection[0]->width() + 20);
    m_pContent->setFixedHeight(sum + 50);
    setMaximumWidth(m_pContent->width() + 20);
}

void HDRExifDockwidget::gpsButtonClicked()
{
    // Both the main window and the master exposure can be null; either leaves the strings empty
    // and ends the call below.
    const CExposureSeries* series = g_pHDRMainWindow ? g_pHDRMainWindow->ExposureSeries() : nullptr;
    const CExposure* master = series ? series->m_pMaster : nullptr;
    const QString latitude = master ? master->GetGPSNSvalue() : QString();
    const QString longitude = master ? master->GetGPSWEvalue() : QString();
    // Without a position there is no place to show.
    if (latitude.isEmpty() || longitude.isEmpty())
        return;
    // The fragment carries the zoom level 17, then latitude and longitude, the order in which
    // OpenStreetMap reads it.
    HDRUrlOpener::Open(QUrl(QString::fromLatin1(kMapAddress) + QStringLiteral("#map=17/") + latitude +
                            QStringLiteral("/") + longitude));
}

void HDRExifDockwidget::showEvent(QShowEvent* event)
{
    m_pGpsButton->hide();
    HDRDockWidget::showEvent(event);
    // Runs before the width is chosen, because it sets a maximum width of its own that the docked
    // case below must replace.
    resizeContent();
    if (!isVisible())
        return;
    // Floating, the width may range from 312 up to the content's width plus 20. Docked, it is
    // pinned at 312, which sets minimum and maximum alike; the floating branch therefore sets both
    // again.
    if (isFloating()) {
        setMinimumWidth(kDockWidth);
        setMaximumWidth(m_pContent->width() + 20);
    } else {
        setFixedWidth(kDockWidth);
    }
}

void HDRExifDockwidget::closeEvent(QCloseEvent* event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
