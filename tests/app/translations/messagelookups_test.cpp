// Every message the main window looks up while it is built is one that lupdate
// finds in the sources: a text that reaches tr() or translate() only at run
// time has to be marked for lupdate, or gathered by the message extractor.
#include "hdrmainwindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "languagestart.h"
#include "postprocessing/dockfixture.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

namespace
{
// Joins a context and its source text into one string, so that lupdate's pairs and the recorder's
// compare as plain set entries. It has to be the recorder's own separator, or no pair would match.
constexpr QChar kSep = CLookupRecorder::kSeparator;

QString SourceFolder() { return QDir(QStringLiteral(ZO_TESTDATA_DIR "/../../src")).absolutePath(); }

// The pairs lupdate finds under src/, or an error text.
QSet<QString> SourcePairs(QString& error)
{
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("scan_fr_FR.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(ZO_LUPDATE), {QStringLiteral("-silent"), QStringLiteral("-locations"),
                                               QStringLiteral("none"), SourceFolder(), QStringLiteral("-ts"), ts});
    // A false return covers a failed start as well as the 180 seconds running out. The error text
    // is non-empty even when lupdate wrote nothing, so the caller still sees the failure.
    if (!lupdate.waitForFinished(180000) || lupdate.exitCode() != 0) {
        error = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAllStandardError());
        return {};
    }
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("no lupdate output");
        return {};
    }
    QSet<QString> pairs;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // A TS file names a context before its messages, so the last name read applies to each
        // source up to the next name. Malformed XML ends the loop too, with the pairs found so
        // far.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            pairs.insert(context + kSep + xml.readElementText());
    }
    return pairs;
}

// Qt's own classes look up their texts too ("QDialogButtonBox", ...).
bool QtsOwn(const QString& pair)
{
    const QString context = pair.section(kSep, 0, 0);
    // "QDialogButtonBox" passes and "Quality" does not; the size check keeps a lone "Q" from being
    // indexed past its end. QObject is excluded because program code can call QObject::tr()
    // itself, so its texts stay checked.
    return context.size() > 1 && context[0] == QLatin1Char('Q') && context[1].isUpper() &&
           context != QLatin1String("QObject");
}
} // namespace

class MessageLookupsTest : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowLooksUpOnlyMessagesOfTheSources()
    {
        QString error;
        const QSet<QString> known = SourcePairs(error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(known.size() > 1000);

        TemporaryHome home;
        HDRPostProcessingDockWidget::sm_strFilmTypeCatalogue =
            SourceFolder() + QStringLiteral("/resources/bundle/settings/filmtypes_brova.xml");
        auto resetCatalogue = qScopeGuard([] { HDRPostProcessingDockWidget::sm_strFilmTypeCatalogue.clear(); });
        CLookupRecorder recorder;
        QVERIFY(QCoreApplication::installTranslator(&recorder));
        // A failing QVERIFY returns at once, so the removal sits in a guard. Declared after the
        // recorder, the guard runs while the recorder still exists.
        auto removeRecorder = qScopeGuard([&] { QCoreApplication::removeTranslator(&recorder); });
        {
            // Declared before the window and therefore destroyed after it, so the capture spans
            // the window's whole life.
            StdoutCapture quiet;
            auto window = std::make_unique<HDRMainWindow>();
            window->show();
            QCoreApplication::processEvents();
        }
        const QSet<QString> looked = recorder.Pairs();
        // The film-type list goes through its fixed context.
        QVERIFY(looked.contains(QStringLiteral("FilmTypes") + kSep + QStringLiteral("kein Filmtyp")));

        QStringList unknown;
        for (const QString& pair : looked) {
            const QString source = pair.section(kSep, 1);
            if (CLookupRecorder::NoText(source))
                continue;
            if (!known.contains(pair) && !QtsOwn(pair))
                unknown << QStringLiteral("[%1] %2").arg(pair.section(kSep, 0, 0), source);
        }
        // QSet has no fixed order; sorting keeps the failure text the same from run to run.
        unknown.sort();
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("%1 messages unknown to lupdate:\n").arg(unknown.size()) +
                                               unknown.join(QLatin1Char('\n'))));
    }
};

ZO_REGISTER_TEST(MessageLookupsTest)
#include "messagelookups_test.moc"
