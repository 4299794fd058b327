// Panels fade controls that do not apply at the moment instead of hiding or
// disabling them: COpacityBase adds an opacity to a Qt widget class, and each
// derived widget paints itself through a painter with that opacity.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QString>

namespace GUI
{
template <typename T> class COpacityBase : public T
{
public:
    explicit COpacityBase(QWidget* pParent) : T(pParent) {}

    // Repaints at once, and only when the value really changes (NaN counts as a change).
    void SetOpacity(float fOpacity)
    {
        if (fOpacity == m_fOpacity)
            return;
        m_fOpacity = fOpacity;
        this->repaint();
    }
    float GetOpacity() const { return m_fOpacity; }

protected:
    float m_fOpacity = 1.0f;
};

class COpacityLabel : public COpacityBase<QLabel>
{
    Q_OBJECT
public:
    COpacityLabel(QString const& text, QWidget* pParent);

    // Kept until the next show; labels are styled when they appear.
    void SetStyleSheet(QString const& style);

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_sStyleSheet;
};

class COpacityGroupBox : public COpacityBase<QGroupBox>
{
    Q_OBJECT
public:
    explicit COpacityGroupBox(QWidget* pParent);

protected:
    void paintEvent(QPaintEvent* e) override;
};
} // namespace GUI
