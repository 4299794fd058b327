#pragma once

#include <QDockWidget>

class QTextBrowser;

// The main window's information dock: an HTML text view of help for the current control.
class HDRInfoDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    // A stand-alone information dock; it becomes g_pInfoDockWidget.
    explicit HDRInfoDockWidget(QWidget* parent = nullptr);
    // A dock of the main window, which decides which of its docks is g_pInfoDockWidget.
    HDRInfoDockWidget(QString const& title, QWidget* parent);
    ~HDRInfoDockWidget() override;

    QTextBrowser* TextView() const { return m_pTextView; }
    // Stores the text and shows it as HTML.
    void UpdateText(const QString& text);
    QString GetText() const { return m_sText; }
    // A tool window keeps the dock's text here while it shows its own.
    QString m_sSavedText;

    // The start page's dock shows the welcome text and has no title of its own.
    void SetIsTitleScreen(bool on) { m_bTitleScreen = on; }
    bool IsTitleScreen() const { return m_bTitleScreen; }
    // With fixed sizing the dock keeps the width of the docks beside it.
    void EnableFixedSize(bool on);

signals:
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTextBrowser* m_pTextView;
    QString m_sText;
    bool m_bTitleScreen = false;
};

extern HDRInfoDockWidget* g_pInfoDockWidget;
