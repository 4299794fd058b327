// The crop dialog's caption bar: one line of text for the saved picture, its
// background box, its size and whether it sits at the top or the bottom. The
// dialog's working record is the state; the bar copies it in and out.
#pragma once

#include <QWidget>

class CCropWindow;
class QButtonGroup;
class QHBoxLayout;
class QPushButton;
struct SCropData;

namespace GUI
{
class CLineEdit;
class CPushButton;
} // namespace GUI

class CCropSubtitleControls : public QWidget
{
    Q_OBJECT
public:
    static constexpr int iMAX_TEXT_LENGTH = 1000;

    explicit CCropSubtitleControls(CCropWindow* pCropWindow);

    void CreateControls(QHBoxLayout* pLayout);
    // Shows a record without telling anyone.
    void SyncData(SCropData const& sData);
    // An empty line and the controls of the dialog's freshly reset record.
    void Reset();
    void SetVisible(bool bVisible) { setVisible(bVisible); }

    GUI::CLineEdit* TextEdit() const { return m_pTextEdit; }
    GUI::CPushButton* BackgroundButton() const { return m_pBackgroundButton; }
    QPushButton* PositionButton(int iIdx) const { return m_apPositionButton[iIdx & 1]; }
    QPushButton* SizeButton(int iIdx) const { return m_apSizeButton[iIdx < 0 || iIdx > 2 ? 0 : iIdx]; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

private slots:
    void OnSubTitleChanged(QString const& strSubTitle);
    void OnBackgroundChanged(bool bState);
    void OnSizeChanged(int iButtonId);
    void OnPositionChanged(int iButtonId);

private:
    CCropWindow* m_pCropWindow;
    GUI::CLineEdit* m_pTextEdit = nullptr;
    GUI::CPushButton* m_pBackgroundButton = nullptr;
    QPushButton* m_apPositionButton[2] = {nullptr, nullptr};
    QPushButton* m_apSizeButton[3] = {nullptr, nullptr, nullptr};
};
