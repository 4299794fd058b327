// A group box whose header line (arrow and bold title) opens and closes it.
// Closed, the hide-listed widgets disappear and remembered layouts lose their margins.
#pragma once

#include <QGroupBox>
#include <QMargins>
#include <QVarLengthArray>

class QLabel;
class QLayout;
class QMouseEvent;
class QVBoxLayout;

class HDRCollapsibleHeader : public QWidget
{
    Q_OBJECT
public:
    explicit HDRCollapsibleHeader(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class HDRCollapsible : public QGroupBox
{
    Q_OBJECT
public:
    // The flags are not used.
    explicit HDRCollapsible(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRCollapsible() override;

    bool IsOpened() const { return m_bOpened; }
    bool IsModified() const { return m_bModified; }
    void SetHeader(const QString& text);
    QLabel* Title() const { return m_pTitle; }
    // The tip shows only over the title, not over the whole group.
    void TransferTooltipToTitle();

    void AddWidget(QWidget* widget, bool addToLayout = true, bool hideWithGroup = true);
    void AddWidgetToHideList(QWidget* widget);
    void AddVSpacer(int height, bool addToLayout = true, bool hideWithGroup = true);
    // With rememberMargins the layout's current margins come back each time the group opens.
    void InsertLayout(QLayout* layout, bool rememberMargins = true);

    // Nothing while collapsing is switched off.
    void Collapse(bool open);
    // Off: the group opens and stays open without arrow; on again: the state from before returns.
    void EnableCollapse(bool enable);
    void SetModified(bool modified);

signals:
    void collapse();

public slots:
    void collapseClicked();

private:
    void UpdateArrow();
    void UpdateMargins();
    void UpdateTitleStyle();

    QVBoxLayout* m_pContentLayout;
    HDRCollapsibleHeader* m_pHeader;
    QLabel* m_pTitle;
    QLabel* m_pArrow;
    bool m_bOpened;
    bool m_bModified;
    bool m_bCollapseEnabled;
    bool m_bOpenedBeforeDisable;
    QVarLengthArray<QWidget*, 256> m_HideList;
    QVarLengthArray<QLayout*, 256> m_Layouts;
    QVarLengthArray<QMargins, 256> m_Margins;
};
