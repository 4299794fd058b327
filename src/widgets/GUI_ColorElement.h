// One colour shown and edited in three number fields, either as red, green and
// blue or as hue, saturation and lightness, with an optional small field
// painted in the colour.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <QPixmap>

class QHBoxLayout;
class QLabel;

namespace GUI
{
class CSpinBoxExt;

class CColorElement : public QWidget
{
    Q_OBJECT
public:
    enum EMode {
        eRGB = 0,
        eHSL = 1,
    };

    // The colour field exists only while the main window does.
    CColorElement(EMode mode, bool bColorField, QWidget* pParent);

    // Shows the colour without reporting it.
    void Set(QColor const& color, bool);
    QColor Get() const { return m_Color; }
    void SetColorField(QColor const& color, bool bForce);
    void SetReadOnly(bool bReadOnly);
    void SetEnabled(bool bEnabled);

signals:
    void SigValueChanged();

public slots:
    void OnComponentChanged();

protected:
    void changeEvent(QEvent* e) override;

    void CreateRGBElements(QHBoxLayout* pLayout);
    void CreateHSLElements(QHBoxLayout* pLayout);
    void CreateElements(QHBoxLayout* pLayout, int const* maxima, QString const& style, QString const* styles);
    CSpinBoxExt* CreateElement(int iMax, QString const& style, QString const& extra);
    void CreateColorField(QHBoxLayout* pLayout);

private:
    EMode m_Mode;
    QColor m_Color = QColor(Qt::black);
    QColor m_FieldColor = QColor(Qt::black);
    CSpinBoxExt* m_pFields[3] = {nullptr, nullptr, nullptr};
    QLabel* m_pColorField = nullptr;
    QPixmap m_FieldPixmap; // 4 x 4 while there is a colour field
};
} // namespace GUI
