// Helpers of the exposure loading, metadata and display tests: a GUI
// application for pixmaps and progress, a log of the progress messages, the
// test pictures and files written into a temporary folder.
#pragma once

#include "exposure.h"
#include "hdrprogresswindow.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <string>

// The one GUI application of the test program (offscreen), made on first use.
void ensureGuiApplication();

// Collects the progress messages posted while it exists (categories 1 and 2 open).
class MessageLog
{
public:
    MessageLog();
    ~MessageLog();
    QStringList Texts(unsigned category, unsigned level) const;

private:
    std::unique_ptr<HDRProgressThread> m_pProgress;
    QList<SMessage> m_Messages;
};

// Path of a picture in tests/data.
QString testPicture(const char* rel);
// Decodes a file as the program's loader does; null when FreeImage cannot.
FIBITMAP* decodeFile(const QString& path);
// Writes bytes to a file in `dir`; returns its path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// Puts the load and preparation options back to their defaults for a test's lifetime.
class OptionsGuard
{
public:
    OptionsGuard();
    ~OptionsGuard();

private:
    SExposureLoadOptions m_Load;
    SExposurePrepareOptions m_Prepare;
};
