/*
 * Builds the pages in a stacked widget and switches between them through ShowArea, which also arms
 * or disarms the Escape shortcut. An open slot fills its page first, then shows it, and then emits
 * SigStopPainting and SigUpdate. Escape and the close signals of the selector and wheel pages meet
 * in one slot that returns to the canvas. Exit, Update and CreateShortcuts act on the canvas
 * widget alone, while Init also selects its page.
 */
#include "SePa_CentralControls.h"
#include "logcategories.h"

#include "SePa_ColorWheel.h"
#include "SePa_Image.h"
#include "SePa_Selector.h"
#include "cselectivepainter.h"

#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <iostream>

CSePa_CentralControls::CSePa_CentralControls(CSelectivePainter* pSelectivePainter)
    : GUI::CLocalSectionFrame(pSelectivePainter), m_pSelectivePainter(pSelectivePainter)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    m_pAreaStack = new QStackedWidget(this);
    layout->addWidget(m_pAreaStack);
    // The call order fixes the page indexes: ShowArea casts EArea straight to an index, so the
    // canvas must be added first, the selector second and the wheel third.
    CreateImageArea();
    CreateSelectorArea();
    CreateColorWheelAera();
    m_pCloseShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Window context lets Escape work wherever the keyboard focus is inside the window, not just
    // on this widget.
    m_pCloseShortcut->setContext(Qt::WindowShortcut);
    m_pCloseShortcut->setEnabled(false);
    connect(m_pCloseShortcut, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseCentralControls);
}

void CSePa_CentralControls::CreateImageArea()
{
    m_pImageArea = new QWidget(m_pAreaStack);
    m_pImageArea->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(m_pImageArea);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pImage = new CSePa_Image(m_pSelectivePainter);
    layout->addWidget(m_pImage);
    m_pAreaStack->addWidget(m_pImageArea);
}

void CSePa_CentralControls::CreateSelectorArea()
{
    m_pSelector = new CSePa_Selector(m_pAreaStack);
    connect(m_pSelector, &CSePa_Selector::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
    m_pAreaStack->addWidget(m_pSelector);
}

void CSePa_CentralControls::CreateColorWheelAera()
{
    m_pColorWheel = new CSePa_ColorWheel(m_pAreaStack);
    connect(m_pColorWheel, &CSePa_ColorWheel::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
    m_pAreaStack->addWidget(m_pColorWheel);
}

void CSePa_CentralControls::Init()
{
    ShowArea(eIMAGE);
    m_pImage->Init();
}

void CSePa_CentralControls::Exit() { m_pImage->Exit(); }

void CSePa_CentralControls::Update(quint32 uiFlags) { m_pImage->Update(uiFlags); }

void CSePa_CentralControls::CreateShortcuts(CShortcutHelper* pHelper)
{
    if (pHelper)
        m_pImage->CreateShortcuts(pHelper);
}

bool CSePa_CentralControls::IsImageActive() const { return m_pAreaStack->currentIndex() == eIMAGE; }

void CSePa_CentralControls::ShowArea(EArea area)
{
    // Disabled on the canvas page, so Escape is left there for other handlers.
    m_pCloseShortcut->setEnabled(area == eSELECTOR || area == eCOLORWHEEL);
    m_pAreaStack->setCurrentIndex(int(area));
}

void CSePa_CentralControls::OnOpenSelector(int iSelectedTextureIdx)
{
    m_pSelector->Init(iSelectedTextureIdx);
    ShowArea(eSELECTOR);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnOpenColorWheel(int iColorId, QColor colCurrent)
{
    // A hidden wheel page just stores the values here; the show event that ShowArea triggers then
    // places the marker.
    m_pColorWheel->Init(iColorId, colCurrent);
    ShowArea(eCOLORWHEEL);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnCloseCentralControls()
{
    ShowArea(eIMAGE);
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnResetSelector()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_CentralControls::OnResetSelector()";
    m_pSelector->Reset();
}
