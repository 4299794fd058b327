// Windows without a title of their own (most message boxes) show the
// program's display name, as the Mac shows a bundle's display name for them;
// the window system would show the executable's file name instead.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

class CUntitledWindowName : public QObject
{
public:
    // Watches every window of the application while it lives. The name is
    // given to the window system only: the window's own title stays empty.
    explicit CUntitledWindowName(const QString& name, QObject* parent = nullptr);
    ~CUntitledWindowName() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply(QWidget* window) const;

    QString m_Name;
};
