#pragma once

#include <QDockWidget>

class QTextBrowser;

// The main window's information dock: an HTML text view of help for the current control.
class HDRInfoDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit HDRInfoDockWidget(QWidget* parent = nullptr);
    ~HDRInfoDockWidget() override;

    QTextBrowser* TextView() const { return m_pTextView; }

private:
    QTextBrowser* m_pTextView;
};

extern HDRInfoDockWidget* g_pInfoDockWidget;
