// The histogram dock: the picture and the channels it shows.
#pragma once

#include "hdrdockwidget.h"
#include <QPixmap>

class QCheckBox;
class QLabel;

// The channels the histogram shows.
struct SHistogramFlags {
    bool luminance = true, red = true, green = true, blue = true, cumulative = false;
};

class HDRHistogramDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRHistogramDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    void GetInfoText(QString&) override {}
    void SetPixmap(QPixmap const& pixmap);
    SHistogramFlags HistogramFlags() const;
    // The size of the histogram picture.
    QSize HistogramSize() const;

    QCheckBox* m_pLuminanceCheckBox;
    QCheckBox* m_pRedCheckBox;
    QCheckBox* m_pGreenCheckBox;
    QCheckBox* m_pBlueCheckBox;
    QCheckBox* m_pCumulativeCheckBox;
    QLabel* m_pHistogramLabel;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();
};
