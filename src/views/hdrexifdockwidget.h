// The dock with the metadata of the shown exposure: eight collapsible
// category sections, each an HTML table. GUI thread only.
#pragma once

#include "exposure.h"
#include "hdrdockwidget.h"

#include <map>

class HDRCollapsible;
class QPushButton;
class QTextBrowser;

class HDRExifDockwidget : public HDRDockWidget
{
    Q_OBJECT
public:
    static constexpr int kSections = 8;

    HDRExifDockwidget(QString const& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    void GetInfoText(QString&) override {}
    // Shows the exposure's metadata; a null exposure hides every section.
    void UpdateExif(CExposure* exposure);
    // Sections 1 and 2 open, the others closed, without resizing.
    void ShowDefaultCategories();

    HDRCollapsible* m_apCategorySection[kSections] = {};
    QTextBrowser* m_apCategoryBrowser[kSections] = {};
    QPushButton* m_pGpsButton = nullptr;
    // The shown record: a copy of the exposure's tables, so that it outlives
    // the exposure (a project reset deletes the series while the dock still shows it).
    const CExposure::SExifRecord* m_pExifData = nullptr;

signals:
    void closeClicked();

public slots:
    void resizeContent();
    void gpsButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The table of a category, empty when the record has none.
    QString Table(unsigned int category) const;
    bool m_bUpdated = false;
    std::map<unsigned int, QString> m_mapTitles;
    std::map<unsigned int, QString> m_mapTables;
    CExposure::SExifRecord m_Record{&m_mapTitles, &m_mapTables};
};
