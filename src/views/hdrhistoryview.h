// Browses the history of finished pictures and saved projects as an animated
// row of thumbnails: filters by age and search text, scrolls by drag, scroll
// line and keys, swings automatically, and picks an entry with a double click
// (the caller reads m_strSelectedEntry after exec()). GUI thread only.
#pragma once

#include "hdrdialogs.h"
#include "hdrhistory.h"
#include "hdrviewerframe.h"

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QStringList>

#include <array>

class CShortcutHelper;
class HDRMainWindow;
class QPushButton;
class QShortcut;
class QTimer;

namespace GUI
{
class CComboBox;
class CLineEdit;
} // namespace GUI

// The view area and the frame label (the history frame drags step by step).
using historyviewQScrollArea = HDRViewerArea;
using historyviewQLabel = HDRViewerLabel;

class HDRHistoryView : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kCacheSize = 500;

    explicit HDRHistoryView(QWidget* parent);

    // Twice as wide as high, the height below the screen's.
    static QSize ViewSizeForScreen(const QSize& screen);
    // The timer interval for a mean frame cost in milliseconds (already weighted).
    static float FrameIntervalFor(float cost);
    // Shortened in the middle when longer than maxLength characters.
    static QString ShortenCaption(const QString& text, int viewWidth);

    void CreateShortcuts(CShortcutHelper* pHelper);
    void ResetPosition(bool bProject);
    void CloseControlled();
    void SetPixmap(const QPixmap& pixmap);
    void resetData();
    int AddImageToCache(QString path);
    int GetImageCacheIndex(QString path) const;
    void ClearImageCache();
    // 0 pictures, 1 projects.
    int Mode() const;
    const QStringList& Entries(int mode) const { return mode == 0 ? m_slImageEntries : m_slProjectEntries; }
    // What the filters and the caption show of an entry, read once while the lists last.
    const HDRHistory::SEntry& EntryData(const QString& entry);

    historyviewQScrollArea* m_pViewArea = nullptr;
    historyviewQLabel* m_pViewLabel = nullptr;
    GUI::CLineEdit* m_pSearchEdit = nullptr;
    QPushButton* m_pImagesButton = nullptr;
    QPushButton* m_pProjectButton = nullptr;
    GUI::CComboBox* m_pDaysBackComboBox = nullptr;
    QPushButton* m_pDeleteHistoryButton = nullptr;
    QPushButton* m_pAutoButton = nullptr;
    QPushButton* m_pExitButton = nullptr;

    QStringList m_slImageEntries, m_slProjectEntries;
    QStringList m_slAllImageEntries, m_slAllProjectEntries;
    QHash<QString, HDRHistory::SEntry> m_EntryData;
    std::array<QImage, kCacheSize> m_ImageCache;
    std::array<QString, kCacheSize> m_strImageCacheNames;
    int m_iImageCacheNext = 0;
    QString m_strHoveredEntry;
    QString m_strSelectedEntry;
    QString m_strCaption;
    float m_fCaptionOpacity = 0.0f;
    float m_fAutoPhase = 0.0f;
    QTimer* m_pTimer = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    float m_fPosition[2] = {-1.0f, -1.0f};
    float m_fMaxPosition[2] = {-1.0f, -1.0f};
    float m_fTargetPosition[2] = {0.0f, 0.0f};
    int m_iScrollAreaLeft = 2147483647;
    int m_iScrollAreaTop = 2147483647;
    int m_iScrollAreaRight = 0;
    int m_iScrollAreaBottom = 0;
    float m_fFrameInterval = 1.0f;
    std::array<QShortcut*, 6> m_pShortcuts{};

public slots:
    void filterEntryLists();
    void calcView();
    void imageButtonClicked();
    void projectButtonClicked();
    void daysBackIndexChanged();
    void clearClicked();
    void exitClicked();
    void previousPage();
    void nextPage();
    void toStart();
    void toEnd();
    void toPrev();
    void toNext();
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    HDRMainWindow* MainWindow() const;
    void ClampTargets();
    void StopAutomatic();
    void DrawBackground();
    void DrawCaption(QPainter& painter, const QString& entry, int index, int count);

    // The frame's own pixels: the engine's shared scratch buffer can be freed by another window.
    QImage m_Frame;
    bool m_bInShowEvent = false;
};
