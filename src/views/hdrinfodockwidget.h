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
    // Stores the text and shows it as HTML.
    void UpdateText(const QString& text);
    QString GetText() const { return m_sText; }

private:
    QTextBrowser* m_pTextView;
    QString m_sText;
};

extern HDRInfoDockWidget* g_pInfoDockWidget;
