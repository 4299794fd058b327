// A small deterministic mutation fuzzer for the readers of files a user may
// be handed: each target links this driver and supplies the four functions
// below. The driver takes libFuzzer's spelling of its options, so the script
// and a reader of its output need to know only one form.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace fuzz
{
// Called once, after the QApplication exists.
void Init();
// Writes valid inputs, made by the program's own writers, into `folder`.
void WriteSeeds(QString const& folder);
// Runs one input through the reading code. The result is a small signature of
// what the reader made of it (records kept, dropped, refused); an input that
// gives a signature not seen before joins the corpus.
uint64_t RunOne(QByteArray const& input);
// Tokens a mutation may insert: key names, numbers, header magics.
QStringList Dictionary();

// Inputs of more than one file: parts joined by this separator.
extern const QByteArray kPartSeparator;
std::vector<QByteArray> SplitParts(QByteArray const& input, size_t parts);
QByteArray JoinParts(std::vector<QByteArray> const& parts);
} // namespace fuzz
