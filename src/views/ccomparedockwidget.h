// The dock that compares the result with the source picture.
#pragma once

#include <QDockWidget>

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit CCompareDockWidget(QWidget* parent);
    // Whether the dock redrew its pictures.
    bool Refresh() { return false; }
    // The size it takes when it is next shown floating.
    void SetDefaultSizing(bool on) { m_bDefaultSizing = on; }
    bool m_bDefaultSizing = false;

signals:
    void SigClosed();
};
