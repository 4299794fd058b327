// The editor's central area: one of three pages, the painting canvas, the
// texture selector or the colour wheel, with Escape returning to the canvas.
#pragma once

#include "GUI_SectionFrame.h"

#include <QColor>

class CSelectivePainter;
class CSePa_ColorWheel;
class CSePa_Image;
class CSePa_Selector;
class CShortcutHelper;
class QShortcut;
class QStackedWidget;

class CSePa_CentralControls : public GUI::CLocalSectionFrame
{
    Q_OBJECT

public:
    // Values double as page indexes in m_pAreaStack, so they must follow the order in which the
    // constructor adds the pages; eCOLORWHEEL = 2 is the third page added.
    enum EArea : int { eIMAGE = 0, eSELECTOR = 1, eCOLORWHEEL = 2 };

    explicit CSePa_CentralControls(CSelectivePainter* pSelectivePainter);

    void Init();
    void Exit();
    void Update(quint32 uiFlags);
    void CreateShortcuts(CShortcutHelper* pHelper);
    bool IsImageActive() const;
    // Page switches in this class go through here, which keeps the Escape shortcut in step with
    // the visible page.
    void ShowArea(EArea area);

    // The getters hand out pointers that stay owned by the Qt parent chain, so callers must not
    // delete them.
    CSePa_Image* GetImage() const { return m_pImage; }
    CSePa_Selector* GetSelector() const { return m_pSelector; }
    CSePa_ColorWheel* GetColorWheel() const { return m_pColorWheel; }
    QShortcut* CloseShortcut() const { return m_pCloseShortcut; }

signals:
    void SigStopPainting();
    void SigUpdate(quint32 uiFlags);
    void SigZoomMin();

public slots:
    void OnOpenSelector(int iSelectedTextureIdx);
    void OnResetSelector();
    void OnOpenColorWheel(int iColorId, QColor colCurrent);
    void OnCloseCentralControls();

private:
    void CreateImageArea();
    void CreateSelectorArea();
    void CreateColorWheelAera();

    CSelectivePainter* m_pSelectivePainter; // not owned
    QStackedWidget* m_pAreaStack = nullptr;
    // Wrapper page at index 0; its layout holds m_pImage and makes it a child of this widget.
    QWidget* m_pImageArea = nullptr;
    CSePa_Selector* m_pSelector = nullptr;
    CSePa_ColorWheel* m_pColorWheel = nullptr;
    CSePa_Image* m_pImage = nullptr;
    QShortcut* m_pCloseShortcut = nullptr;
};
