#pragma once

#include "hdrdockwidget.h"

class QTextBrowser;

// The main window's information dock: an HTML text view of help for the
// panel in use. In title-screen mode it shows the start page centred, without
// title bar or scroll bars. GUI thread only.
class HDRInfoDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    // A stand-alone information dock; it becomes g_pInfoDockWidget.
    explicit HDRInfoDockWidget(QWidget* parent = nullptr);
    // A dock of the main window, which decides which of its docks is g_pInfoDockWidget.
    HDRInfoDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRInfoDockWidget() override;

    QSize sizeHint() const override { return QSize(1, 1); }
    void GetInfoText(QString&) override {}

    QTextBrowser* TextView() const { return m_pTextBrowser; }
    // Stores the text and shows it as HTML.
    void UpdateText(const QString& text);
    QString GetText() const { return m_strText; }
    // A tool window keeps the dock's text here while it shows its own.
    QString m_sSavedText;

    void SetIsTitleScreen(bool on) { m_bIsTitleScreen = on; }
    bool IsTitleScreen() const { return m_bIsTitleScreen; }
    // On: the dock keeps the width of the side docks, or a fixed height at the top or bottom.
    void EnableFixedSize(bool on);

signals:
    void closeClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Build();
    void ApplyFixedSize();
    // The start page sits in the middle, without scroll bars.
    void CentreScrollBars();

    QTextBrowser* m_pTextBrowser = nullptr;
    QString m_strText;
    bool m_bFixedSize = false;
    bool m_bIsTitleScreen = false;
};

extern HDRInfoDockWidget* g_pInfoDockWidget;
