// The operator stack list of the post-processing dock: a list whose rows carry
// check boxes (the operators' active flags), with a context menu of twelve
// actions and a record of every reorder for the dock to follow.
#pragma once

#include <QListWidget>
#include <QVarLengthArray>

class QAction;
class QMenu;

class _QListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidget(QWidget* parent);

    // After a reorder: entry i is the row the item now at row i held before.
    // Read by the dock's direct handler of orderChanged(), before any later reorder.
    static QVarLengthArray<unsigned int, 256> OldIndexList;

    // Fills `menu` as the context menu over `item` (null: empty space) shows it.
    void FillContextMenu(QMenu& menu, QListWidgetItem* item);

    QAction* m_pActivateAct = nullptr;
    QAction* m_pDeactivateAct = nullptr;
    QAction* m_pFilterAllActivateAct = nullptr;
    QAction* m_pFilterAllToggleAct = nullptr;
    QAction* m_pFilterAllSingleAct = nullptr;
    QAction* m_pFilterAllDeactivateAct = nullptr;
    QAction* m_pCopyAct = nullptr;
    QAction* m_pResetAct = nullptr;
    QAction* m_pTopAct = nullptr;
    QAction* m_pBottomAct = nullptr;
    QAction* m_pRemoveAct = nullptr;
    QAction* m_pRemoveAllAct = nullptr;
    QListWidgetItem* m_pContextItem = nullptr; // not owned

signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextCopyClicked(QListWidgetItem* pListWidgetItem);
    void itemContextResetClicked(QListWidgetItem* pListWidgetItem);
    void itemContextRemoveClicked(QListWidgetItem* pListWidgetItem);
    void itemContextRemoveAllClicked();

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QList<QListWidgetItem*> RowItems() const;
    // Rebuilds OldIndexList against the rows as they were; true when any row changed.
    bool RecordReorder(QList<QListWidgetItem*> const& before);
    void MoveContextItem(bool toTop);
};
