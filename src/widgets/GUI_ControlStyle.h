// Shared rules of the value controls: style texts pass the main window's
// token replacement and are set only on a real change (every set makes Qt
// re-polish the widget); the wheel reaches a control only while it holds
// the keyboard focus, so panels in scroll areas keep scrolling.
#pragma once

#include <QString>

class QColor;
class QWheelEvent;
class QWidget;

namespace GUI
{
// The text with the style tokens of the current colour scheme replaced;
// unchanged while there is no main window.
QString ReplaceStyleCodes(QString const& text);

// Sets the replaced text as w's style sheet when it differs from the current one.
void SetStyleSheetIfChanged(QWidget* w, QString const& text);

// Every occurrence of tag (case-sensitive) replaced by the colour's "#rrggbb" name.
QString ReplaceColorTag(QString text, QString const& tag, QColor const& colour);

// True when w holds the keyboard focus and may take the wheel; otherwise the
// event is ignored and goes on to the parent.
bool AcceptWheel(QWidget const* w, QWheelEvent* e);

// Focus policy while focused (the wheel keeps the focus) and while not (the
// wheel never hands out the focus).
void FocusPolicyOnFocusIn(QWidget* w);
void FocusPolicyOnFocusOut(QWidget* w);
} // namespace GUI
