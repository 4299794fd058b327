// The docks and bars the main window's interface consists of, in the order
// full screen hides them. The window builds its docks from this list, docks
// them in the default arrangement, switches the processing stages with it,
// and full screen, hiding everything a loaded series needs and the check
// states of "window.ini" iterate it; a new dock is its own file pair and one
// line here.
#pragma once

#include <Qt>

#include <span>

class HDRMainWindow;
class QAction;
class QDockWidget;
class QString;
class QWidget;

struct SInterfaceElement {
    QWidget* (*widget)(const HDRMainWindow&);
    // The command that shows the element and the key under which "window.ini"
    // keeps its check state; null for the stage docks and the bars.
    QAction* (*command)(const HDRMainWindow&);
    const char* checkedKey;
    // Hidden while no series is loaded.
    bool hiddenWithoutSeries;

    // Docks only; the bars are made by the window's tool bar code.
    const char* objectName = nullptr;
    // Translated in the main window's context.
    const char* title = nullptr;
    // Makes the dock, sets the window's member and returns it.
    QDockWidget* (*create)(HDRMainWindow&, const QString& title) = nullptr;
    // The startup log's name for the construction step.
    const char* createdStep = nullptr;
    // Place in the construction; the hundreds are the constructor's step.
    // Docks without one are made after all others.
    int createOrder = 0;
    Qt::DockWidgetArea area = Qt::NoDockWidgetArea;
    bool floating = false;
    // The numbered step of the default arrangement that docks it; docks
    // without one are docked after the numbered steps.
    int defaultStep = 0;
    // The processing stage the dock belongs to (HDRMainWindow::EDockWidget), 0 for none.
    int stage = 0;
};

std::span<const SInterfaceElement> InterfaceElements();
// A dock defined outside the window's own list joins it (or leaves it by its
// object name) before a window is made.
void AddInterfaceElement(const SInterfaceElement& element);
void RemoveInterfaceElement(const char* objectName);
