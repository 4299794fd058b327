// The dock with the metadata of the shown exposure.
#pragma once

#include "hdrdockwidget.h"

class CExposure;

class HDRExifDockwidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRExifDockwidget(QString const& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    void GetInfoText(QString&) override {}
    void UpdateExif(CExposure* exposure) { m_pExposure = exposure; }

    CExposure* m_pExposure = nullptr;

signals:
    void closeClicked();
};
