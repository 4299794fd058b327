#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QPushButton;
class QToolBar;

// The main picture preview: shows the current result, fitted or at 100 %,
// and holds the refresh button state of the processing loop.
class HDRImagePreview : public QWidget
{
    Q_OBJECT
public:
    explicit HDRImagePreview(QWidget* parent = nullptr);
    // The main window's preview with its image and paint tool bars.
    HDRImagePreview(QWidget* parent, QToolBar* imageToolBar, QToolBar* paintToolBar);
    ~HDRImagePreview() override;

    void SetRadiusText(QString text);
    QString GetRadiusText() const { return m_sRadiusText; }

    // The shown picture; a new picture ends the large-histogram display.
    void SetPixmap(QPixmap const& pixmap);
    QPixmap const& GetPixmap() const { return m_Pixmap; }
    // The large histogram shown in place of the picture.
    void SetIsHistogram(bool on);
    bool IsHistogram() const { return m_bIsHistogram; }

    // The refresh button: lit while a change waits for its computation.
    void SetRefreshButtonEnabled(bool on);
    bool GetRefreshButtonEnabled() const { return m_bRefreshEnabled; }
    void SetNextRefreshButtonEnabledIgnore(bool on) { m_bNextRefreshIgnore = on; }

    void EnableShowLimits() { m_bShowLimitsEnabled = true; }
    void DisableShowHeatmap() { m_bShowHeatmap = false; }
    void FitToScreen();
    void CenterImageToScreen() { update(); }
    bool IsFitToScreen() const { return m_bFit; }
    float GetWeightSliderValue() const { return m_fWeightSliderValue; }

    QToolBar* ImageToolBar() const { return m_pImageToolBar; }
    QToolBar* PaintToolBar() const { return m_pPaintToolBar; }

    // "Zusatzfunktionen ein-/ausblenden", "passende Größe" and "Originalgröße".
    QPushButton* m_pAdditionalButton = nullptr;
    QPushButton* m_pFitToScreenButton = nullptr;
    QPushButton* m_pActualSizeButton = nullptr;
    // How often each zoom command ran; the zoom steps come with the full preview.
    int m_iZoomInCount = 0;
    int m_iZoomOutCount = 0;

public slots:
    // The picture at 100 %.
    void actualSizeClicked();
    void zoomInClicked();
    void zoomOutClicked();
    void fitToScreenClicked();
    void realTimeModeClicked();
    void updateFrameColor(bool on);

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void weightSliderUpdated();
    void brushOpacitySliderUpdated();
    void brushSliderUpdated();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_sRadiusText;
    QPixmap m_Pixmap;
    QToolBar* m_pImageToolBar = nullptr;
    QToolBar* m_pPaintToolBar = nullptr;
    bool m_bIsHistogram = false;
    bool m_bRefreshEnabled = false;
    bool m_bNextRefreshIgnore = false;
    bool m_bShowLimitsEnabled = false;
    bool m_bShowHeatmap = false;
    bool m_bFit = true;
    bool m_bFrameColor = false;
    float m_fWeightSliderValue = 0.5f;
};

// The one main preview; null while there is none.
extern HDRImagePreview* g_pHDRImagePreview;
