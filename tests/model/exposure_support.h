// Helpers of the exposure loading, metadata and display tests: message
// texts, the test pictures and files written into a temporary folder.
#pragma once

#include "exposure.h"
#include "model_fixture.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <string>

// Texts of the recorded messages of one category and level.
QStringList messageTexts(const MessageRecorder& recorder, unsigned category, unsigned level);

// Path of a picture in tests/data.
QString testPicture(const char* rel);
// Decodes a file as the program's loader does; null when FreeImage cannot.
FIBITMAP* decodeFile(const QString& path);
// Writes bytes to a file in `dir`; returns its path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);
QByteArray readFile(const QString& path);
// The bytes of a bitmap saved in `format` with FreeImage flags `flags`.
QByteArray savedBytes(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, int flags = 0);

// Bounds the address space of this process to what it uses now plus `bytes`:
// for a death-test child that must stay small whatever a reader is asked for.
void limitAddressSpace(uint64_t bytes);

// Puts the load and preparation options to the plain ones for a test's lifetime.
class OptionsGuard
{
public:
    OptionsGuard();
    ~OptionsGuard();

private:
    SExposureLoadOptions m_Load;
    SExposurePrepareOptions m_Prepare;
};
