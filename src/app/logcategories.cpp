/*
 * Defines the log categories and turns each log statement into one console line. The macros create
 * a temporary CLogLine, one of its two Write forms supplies the text, and the destructor passes it
 * to WriteLogLine when the statement ends. The form used decides the output: streamed text goes to
 * std::cout, printf-style text to stdout.
 */
#include "logcategories.h"

#include <QByteArray>

#include <cstdarg>
#include <cstdio>
#include <iostream>

Q_LOGGING_CATEGORY(lcAddons, "zo.addons", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "zo.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBatch, "zo.batch", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMainWindow, "zo.mainwindow", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMerge, "zo.merge", QtInfoMsg)
Q_LOGGING_CATEGORY(lcModel, "zo.model", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPainting, "zo.painting", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPostProcessing, "zo.postprocessing", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPresets, "zo.presets", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRaw, "zo.raw", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSettings, "zo.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcViews, "zo.views", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWidgets, "zo.widgets", QtInfoMsg)

void WriteLogLine(const QLoggingCategory& category, QtMsgType type, const QString& text, ELogOutput output,
                  const char* file, int line, const char* function)
{
    // Looked up once per process, so setting the variable after the first line has no effect.
    static const bool patterned = qEnvironmentVariableIsSet("QT_MESSAGE_PATTERN");
    QByteArray bytes;
    if (patterned) {
        const QMessageLogContext context(file, line, function, category.categoryName());
        bytes = qFormatLogMessage(type, context, text).toUtf8();
    } else {
        bytes = text.toUtf8();
    }
    bytes.append('\n');
    // One write per line, so lines of different threads do not interleave.
    if (output == ELogOutput::Process) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fflush(stdout);
    } else {
        std::cout.write(bytes.constData(), std::streamsize(bytes.size()));
        std::cout.flush();
    }
}

CLogLine::~CLogLine()
{
    if (m_Stream) {
        // Like Qt's own message lines: the space after the last item is not part of the line.
        const bool spaced = m_Stream->autoInsertSpaces();
        // The spacing flag lives in the stream and is read before this destroys it. With spacing
        // on, "a" << 5 leaves "a 5 " and is written as "a 5"; after nospace() a trailing blank
        // stays.
        m_Stream.reset();
        if (spaced && m_strText.endsWith(QLatin1Char(' ')))
            m_strText.chop(1);
    }
    WriteLogLine(m_Category, m_Type, m_strText, m_bProcessOutput ? ELogOutput::Process : ELogOutput::Stream, m_pFile,
                 m_iLine, m_pFunction);
}

QDebug& CLogLine::Write()
{
    // The stream writes into m_strText, and the returned reference is valid only as long as this
    // object, that is, until the log statement ends.
    m_Stream.emplace(&m_strText);
    return *m_Stream;
}

void CLogLine::Write(const char* format, ...)
{
    m_bProcessOutput = true;
    va_list arguments;
    va_start(arguments, format);
    m_strText = QString::vasprintf(format, arguments);
    va_end(arguments);
}
