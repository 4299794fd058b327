// Batch processing and the picture sequence browser.
#pragma once

#include "exposureseries.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>

class HDROperatorDockWidget;
class HDRPresetsDockWidget;

class HDRBatchWindow : public QDialog
{
public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operators, HDRPresetsDockWidget* presets);
    // 1 sequence browser, 0 batch processing.
    void setWindowMode(int mode);
    // 1 the 32-bit HDR setting, 0 the normal merge.
    void setHDRMode(int mode) { m_iHDRMode = mode; }
    void setDragDropFolder(QString folder) { m_strDragDropFolder = folder; }

    int m_iWindowMode = 0;
    int m_iHDRMode = 0;
    QString m_strDragDropFolder;
    // The user's choice when the window closed: a prepared series, or picture paths; both may be empty.
    QVector<SExposure> m_vecResultSeries;
    QStringList m_lstResultFiles;
};
