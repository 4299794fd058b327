// A browser list of catalogue operators: its context menu over an entry offers
// to add that operator to the stack.
#pragma once

#include <QListWidget>

class QAction;
class QMenu;

class HDRTonemappingListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit HDRTonemappingListWidget(QWidget* parent);

    // Fills `menu` as the context menu over `item` shows it; false when none opens.
    virtual bool FillContextMenu(QMenu& menu, QListWidgetItem* item);

    QAction* m_pAddAct = nullptr;
    QListWidgetItem* m_pContextItem = nullptr; // not owned

signals:
    void contextItemAdd(QListWidgetItem* pListWidgetItem);

public slots:
    virtual void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
