// Small preset folders for the presets dock's tests.
#pragma once

#include "hdrpresetsdockwidget.h"

#include <QDir>
#include <QFile>
#include <QString>

// A preset file with a header only: name, category key and search tag.
inline bool WritePreset(const QString& path, const QString& name, const QString& category = QString(),
                        const QString& tag = QString())
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString text = QStringLiteral("[General]\nTimeStamp=0\nDisplayName=\"%1\"\nCategory=%2\nSearchTag=\"%3\"\n")
                             .arg(name, category, tag);
    return file.write(text.toUtf8()) > 0;
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The dock's hooks while it lives: system presets from `folder`, the previous hooks back afterwards.
class PresetFolderHooks
{
public:
    explicit PresetFolderHooks(const QString& folder) : m_old(HDRPresetsDockWidget::Hooks())
    {
        SPresetsDockHooks hooks = m_old;
        hooks.systemFolder = folder + QStringLiteral("/");
        HDRPresetsDockWidget::SetHooks(hooks);
    }
    ~PresetFolderHooks() { HDRPresetsDockWidget::SetHooks(m_old); }

private:
    SPresetsDockHooks m_old;
};
