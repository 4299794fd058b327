// A line edit with an optional icon at its left (search fields) and an
// optional clear button at its right, the text padded around both. It reports
// the end of an edit on Return, Enter or Tab, but not when the focus is lost
// otherwise.
#pragma once

#include <QLineEdit>
#include <QString>

class QLabel;
class QToolButton;

namespace GUI
{
class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    enum EFlags {
        eNONE = 0,
        eCLEAR_BUTTON = 1,
    };

    // iconName: a theme icon for the left side, empty for none.
    CLineEdit(EFlags flags, QString const& iconName, QWidget* pParent);

    void UpdateMetric();

signals:
    void SigEditingFinished();

public slots:
    void OnEditingFinished();
    void OnClearBtn();
    void OnUpdateClearBtn(QString const& rStr);

protected:
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void ConstructElements();

    bool m_bFocusLost = false;
    EFlags m_Flags;
    QString m_sIconName;
    QToolButton* m_pClearButton = nullptr;
    QLabel* m_pIconLabel = nullptr;
};
} // namespace GUI
