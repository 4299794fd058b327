// One log category per folder of the GUI, so a developer can switch on the
// diagnostics of one part (QT_LOGGING_RULES="zo.batch.debug=true") without the
// rest. Debug lines are off by default; info lines (the console lines the
// program has always printed, such as the start-up report) and warnings are on.
//
// The lines are written with zoInfo, zoWarning and zoDebug, in the two forms
// of Qt's own macros, and each form goes where its namesake always wrote:
// - zoInfo(lcApp).noquote().nospace() << "text " << n writes like std::cout:
//   to the program's output stream, which start-up sends into "startup.log";
// - zoInfo(lcApp, "%d pictures", n) writes like printf: to the process's
//   standard output, past the start-up log (picture loading, timings).
// A line whose category is switched on is written as its plain text with a
// line end, one write and a flush a line. It is written here rather than by a
// Qt message handler: a test framework, or any library, that installs its own
// handler would otherwise take the console away from the program.
// QT_MESSAGE_PATTERN, when set, formats the lines (e.g. "%{category} %{message}").
#pragma once

#include <QDebug>
#include <QLoggingCategory>
#include <QString>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcAddons)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcBatch)
Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)
Q_DECLARE_LOGGING_CATEGORY(lcMerge)
Q_DECLARE_LOGGING_CATEGORY(lcModel)
Q_DECLARE_LOGGING_CATEGORY(lcPainting)
Q_DECLARE_LOGGING_CATEGORY(lcPostProcessing)
Q_DECLARE_LOGGING_CATEGORY(lcPresets)
Q_DECLARE_LOGGING_CATEGORY(lcRaw)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
Q_DECLARE_LOGGING_CATEGORY(lcViews)
Q_DECLARE_LOGGING_CATEGORY(lcWidgets)

// One line of a category, written to the console when the line ends.
class CLogLine
{
public:
    CLogLine(const QLoggingCategory& category, QtMsgType type, const char* file, int line, const char* function)
        : m_Category(category), m_Type(type), m_pFile(file), m_iLine(line), m_pFunction(function)
    {
    }
    ~CLogLine();
    CLogLine(const CLogLine&) = delete;
    CLogLine& operator=(const CLogLine&) = delete;

    // The streamed form; like qDebug() a space follows each item unless nospace() is asked for.
    QDebug& Write();
    void Write(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);

private:
    const QLoggingCategory& m_Category;
    const QtMsgType m_Type;
    bool m_bProcessOutput = false;
    const char* const m_pFile;
    const int m_iLine;
    const char* const m_pFunction;
    QString m_strText;
    std::optional<QDebug> m_Stream;
};

// Where a line goes: the program's output stream (std::cout) or the process's standard output.
enum class ELogOutput { Stream, Process };

// Writes one finished line of a category to the console; the macros below end here.
void WriteLogLine(const QLoggingCategory& category, QtMsgType type, const QString& text,
                  ELogOutput output = ELogOutput::Stream, const char* file = nullptr, int line = 0,
                  const char* function = nullptr);

#define ZO_LOG_LINE(category, type, enabled, ...)                                                                      \
    for (bool zoLogEnabled = category().enabled(); zoLogEnabled; zoLogEnabled = false)                                 \
    CLogLine(category(), type, __FILE__, __LINE__, Q_FUNC_INFO).Write(__VA_ARGS__)

#define zoDebug(category, ...) ZO_LOG_LINE(category, QtDebugMsg, isDebugEnabled __VA_OPT__(, ) __VA_ARGS__)
#define zoInfo(category, ...) ZO_LOG_LINE(category, QtInfoMsg, isInfoEnabled __VA_OPT__(, ) __VA_ARGS__)
#define zoWarning(category, ...) ZO_LOG_LINE(category, QtWarningMsg, isWarningEnabled __VA_OPT__(, ) __VA_ARGS__)
