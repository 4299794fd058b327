// The crop dialog as far as it exists yet: the working record and the handle
// size that its preview label reads, the modal entry point the picture saver
// calls, and the caption entry point of the picture writer.
#pragma once

#include "GUI_Dialog.h"
#include "HDRCropData.h"

#include <functional>

class QPainter;

class CCropWindow : public GUI::CDialog
{
    Q_OBJECT
public:
    enum EMode { eMODE_IMAGE = 0, eMODE_EXPOSURE_SERIES = 1 };

    // Help-line fractions: the golden section (3 - sqrt 5) / 2 and the thirds.
    static constexpr float fGOLDEN_RATIO = 0.381966011250105f;
    static constexpr float fRULE_OF_THIRDS = 1.0f / 3.0f;

    explicit CCropWindow(QWidget* parent = nullptr, int iHandleSize = 3);

    // Base size h of the crop handles; never below 3.
    int HandleSize() const { return m_iHandleSize; }
    void SetHandleSize(int iHandleSize);
    EMode Mode() const { return m_eMode; }
    void SetMode(EMode eMode) { m_eMode = eMode; }
    SCropData& GetCropData() { return m_sCropData; }
    SCropData const& GetCropData() const { return m_sCropData; }

    // Runs the crop dialog modally. Until the dialog exists the hook answers,
    // and without a hook the picture is taken as it is (accepted, no crop).
    static SCropResult Show(EMode mode);
    static std::function<SCropResult(EMode)>& ShowHook();

    // Draws the caption of `crop` over the painter's whole device by the
    // preview's caption rule, without the background box.
    static void DrawText(QPainter& painter, const SCropData& crop);

private:
    int m_iHandleSize;
    EMode m_eMode;
    SCropData m_sCropData;
};
