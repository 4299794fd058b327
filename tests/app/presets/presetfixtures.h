// Small preset folders for the presets dock's tests.
#pragma once

#include "hdrpresetsdockwidget.h"
#include "postprocessing.h"
#include "windowtesthelpers.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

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

// A complete preset file: header, this program's version keys and one
// operator per kernel name (each with one parameter set).
inline bool WritePresetWithKernels(const QString& path, const QString& name, const QString& category,
                                   const QStringList& kernels, qint64 stamp = 0)
{
    QString text = QStringLiteral("[General]\nTimeStamp=%1\nDisplayName=\"%2\"\nCategory=%3\nSearchTag=\"\"\n"
                                  "VersionMajor=2\nVersionMinor=24\nVersionBuild=2872\nVersionFamily=10\n")
                       .arg(stamp)
                       .arg(name, category);
    for (int i = 0; i < kernels.size(); ++i)
        text += QStringLiteral("\n[Operator_%1]\nKernel=%2\neType=0\nbActive=true\n\n[Operator_%1/Parameter_0]\n"
                               "eType=0\npfValues\\size=1\npfValues\\1\\uiValue=%3\n")
                    .arg(i, 6, 10, QLatin1Char('0'))
                    .arg(kernels[i])
                    .arg(100 * (i + 1));
    return WriteBytes(path, text.toUtf8());
}

// The kernel names of a preset's stack, in order.
inline QStringList Kernels(const CPostProcessing& preset)
{
    QStringList list;
    for (const SOperator& op : preset.m_vecOperators)
        list << op.strKernel;
    return list;
}

// A temporary home with its user folder, and a system preset folder that
// docks built while this lives scan.
class PresetFolders
{
public:
    PresetFolders() : m_hooks(m_system.path()) { QDir().mkpath(User()); }
    QString User(const QString& name = QString()) const { return m_home.UserFile(name); }
    QString System(const QString& name) const { return m_system.filePath(name); }

private:
    TemporaryHome m_home;
    QTemporaryDir m_system;
    PresetFolderHooks m_hooks;
};

inline std::unique_ptr<HDRPresetsDockWidget> NewPresetsDock()
{
    return std::make_unique<HDRPresetsDockWidget>(QStringLiteral("Voreinstellungen"), nullptr);
}
