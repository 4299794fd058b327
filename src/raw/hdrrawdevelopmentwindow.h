// The RAW development and load options window.
#pragma once

#include <QDialog>

class QCheckBox;

class HDRRAWDevelopmentWindow : public QDialog
{
public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent);
    ~HDRRAWDevelopmentWindow() override;
    // "Fenster immer anzeigen"
    QCheckBox* m_pShowAlwaysCheckBox;
    bool m_bAccepted = false;

    // The checkable groups (colour space, white balance, denoise, optimisation,
    // alignment, de-ghosting) switch the preparation steps the loaders run;
    // their states are those of the exposures' prepare options. Pictures
    // handed over from outside may load with all of them off and get the
    // user's states back afterwards.
    void rememberGroupboxStates();
    void disableAllGroupboxStates();
    void recoverGroupboxStates();

private:
    bool m_bColorspaceRemembered = false;
    bool m_bRAWOptionsRemembered = false; // the RAW options group is not checkable
    bool m_bWhiteBalanceRemembered = false;
    bool m_bDenoiseRemembered = false;
    bool m_bOptimizeRemembered = false;
    bool m_bAlignmentRemembered = false;
    bool m_bDeGhostRemembered = false;
};
