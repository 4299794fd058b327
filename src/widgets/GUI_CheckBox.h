// The panels' check box: reports each distinct check state once, can be set
// silently, and shows its indicator in the modified colour while it differs
// from its neutral state.
#pragma once

#include "GUI_ValueModel.h"

#include <QCheckBox>
#include <QString>

namespace GUI
{
class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CCheckBox(QWidget* pParent);

    bool GetValue() const;
    void SetValue(bool bValue, bool bSilent);
    // These three only store; the display follows at the next toggle or SetValue.
    void SetNeutralValueEnabled(bool bEnabled);
    void SetNeutralValue(bool bValue);
    void SetModifiedColor(QColor const& color);
    bool HasNeutralValue() const;
    QString GetModifiedStyle() const;
    void Update();
    void EmitSigValueChanged(bool bSilent);

signals:
    void SigValueChanged();

public slots:
    void Toggled(bool bState);

private:
    SValueModel<bool> m_Model;
};
} // namespace GUI
