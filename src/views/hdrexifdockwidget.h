// The dock with the metadata of the shown exposure: eight collapsible
// category sections, each an HTML table. GUI thread only.
#pragma once

#include "exposure.h"
#include "hdrdockwidget.h"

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
};
