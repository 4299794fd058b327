// The docks and bars the main window's interface consists of, in the order
// full screen hides them. Full screen, hiding everything a loaded series
// needs and the check states of "window.ini" iterate this one list; a new
// dock adds its line to it.
#pragma once

#include <span>

class HDRMainWindow;
class QAction;
class QWidget;

struct SInterfaceElement {
    QWidget* (*widget)(const HDRMainWindow&);
    // The command that shows the element and the key under which "window.ini"
    // keeps its check state; null for the stage docks and the bars.
    QAction* HDRMainWindow::*command;
    const char* checkedKey;
    // Hidden while no series is loaded.
    bool hiddenWithoutSeries;
};

std::span<const SInterfaceElement> InterfaceElements();
