// Base of the program's dock panels: fixed width, scrolling content, a title
// decorated while the dock is highlighted and a text for the information dock.
#pragma once

#include <QDockWidget>
#include <QString>

class QScrollArea;
class QVBoxLayout;

class HDRDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit HDRDockWidget(const QString& title, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRDockWidget() override;

    // Highlighted, the title reads ">> title <<" and the information dock shows GetInfoText.
    void SetHighlighted(bool highlighted);
    // The text the information dock shows while this dock is highlighted.
    virtual void GetInfoText(QString& text) = 0;

protected:
    QString m_sTitle;
    QWidget* m_pContent;
    QScrollArea* m_pScrollArea;
    // Subclasses fill the content through this layout.
    QVBoxLayout* m_pLayout;
    // Left to subclasses to place; the base attaches it nowhere.
    QVBoxLayout* m_pExtraLayout;
};
