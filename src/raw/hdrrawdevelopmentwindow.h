// The RAW development and load options window.
#pragma once

#include "exposureprepare.h"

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
    // "Fenster immer anzeigen": the window opens before every series is loaded.
    bool ShowAlways() const;

    // The window's values: how pictures are loaded and how a series is
    // prepared. The loaders keep them in the exposures' options, which this
    // window owns; until its controls exist they hold their defaults.
    SExposureLoadOptions LoadOptions() const;
    SExposurePrepareOptions PrepareOptions() const;
    // The picture type chosen ("Motiv"): 0 none, 1 to 9.
    int ImageTypeIndex() const { return 0; }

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
