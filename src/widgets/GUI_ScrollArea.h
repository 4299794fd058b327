// A scroll area that can carry a one-pixel border in the scheme's border colour.
#pragma once

#include <QScrollArea>

namespace GUI
{
class CScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit CScrollArea(QWidget* parent = nullptr, bool bordered = false);
};
} // namespace GUI
