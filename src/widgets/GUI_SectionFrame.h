// Frames that group the controls of the editor windows: the global frame
// holds a whole control panel, the local, bordered frame a group inside it.
#pragma once

#include <QFrame>

namespace GUI
{
class CGlobalSectionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CGlobalSectionFrame(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

class CLocalSectionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CLocalSectionFrame(QWidget* parent = nullptr);

protected:
    // Takes the border colour of the current scheme.
    void showEvent(QShowEvent* event) override;
};
} // namespace GUI
