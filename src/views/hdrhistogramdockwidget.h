// The histogram dock: the histogram picture the main window draws and the
// five check boxes that choose its curves. GUI thread only.
#pragma once

#include "_qlabel.h"
#include "hdrdockwidget.h"
#include <QPixmap>

class QCheckBox;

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

    // Public: the main window reads the choices when it draws.
    QCheckBox* m_pLuminanceCheckBox;
    QCheckBox* m_pRedCheckBox;
    QCheckBox* m_pGreenCheckBox;
    QCheckBox* m_pBlueCheckBox;
    QCheckBox* m_pCumulativeCheckBox;
    _QLabel* m_pHistogramLabel;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

public slots:
    void checkBoxToggled();
    void labelClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
};
