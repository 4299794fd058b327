// The mask panel's stack of per-type control pages: page 0 is an empty
// placeholder, page t + 1 holds the controls of mask type t. It reports the
// mouse entering and leaving while the depth-map type is selected.
#pragma once

#include <QStackedWidget>
#include <QWidget>

class QGroupBox;

class CSePa_TypeControlStack : public QStackedWidget
{
    Q_OBJECT

public:
    class CNestedTypeControl : public QWidget
    {
    public:
        explicit CNestedTypeControl(QGroupBox* pGroupBox);
        // Continues the group box's vertical gradient over the stretch this page covers.
        void SetBackground();

    protected:
        void resizeEvent(QResizeEvent* e) override;
        void showEvent(QShowEvent* e) override;

    private:
        QGroupBox* m_pGroupBox; // not owned; null for the placeholder
    };

    explicit CSePa_TypeControlStack(QWidget* parent);

    // Remembers the type only; the page changes with the next ShowCurrentIndex.
    void SetCurrentIndex(int iTypeIdx) { m_iTypeIdx = iTypeIdx; }
    int GetTypeIndex() const { return m_iTypeIdx; }
    void ShowCurrentIndex(bool bShow);

signals:
    void SigEnter();
    void SigLeave();

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    int m_iTypeIdx = -1;
};
