// Every picture the sources ask for exists: each ":/" path they name (in
// C++ and in the style sheet) and each icon name they look up in the
// program's icon theme. The sources are read as text, so a lookup added
// without its picture fails here instead of showing a blank button.
#include "testregistry.h"

#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <map>

// The resources are linked from static libraries and must be registered by name.
static void RegisterAllResources()
{
    Q_INIT_RESOURCE(icons);
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(styles);
    Q_INIT_RESOURCE(cursors);
    Q_INIT_RESOURCE(hdroperators);
    Q_INIT_RESOURCE(benchmark);
}

namespace
{
const QString kSources = QStringLiteral(ZO_TESTDATA_DIR "/../../src");
const QStringList kResourceFiles = {QStringLiteral("icons"),        QStringLiteral("images"),
                                    QStringLiteral("styles"),       QStringLiteral("cursors"),
                                    QStringLiteral("hdroperators"), QStringLiteral("benchmark")};

struct SSource {
    QString file; // relative to src/
    QString text;
};

QList<SSource> ReadSources(QStringList const& filters)
{
    QList<SSource> sources;
    QDirIterator it(kSources, filters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        sources.append({path.mid(kSources.size() + 1), QString::fromUtf8(file.readAll())});
    }
    return sources;
}

// A string literal alone in an argument or initializer slot.
QString Literal(QString slot)
{
    static const QRegularExpression literal(
        QStringLiteral("^\\s*(?:QStringLiteral\\(|QLatin1String\\()?\"([^\"]+)\"\\)?\\s*$"));
    const QRegularExpressionMatch m = literal.match(slot);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Splits "a, f(b, c), "d, e"" at its top-level commas.
QStringList SplitArguments(QStringView text)
{
    QStringList parts;
    QString current;
    int depth = 0;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            current += c;
            if (c == u'\\' && i + 1 < text.size())
                current += text[++i];
            else if (c == u'\"')
                quoted = false;
            continue;
        }
        if (c == u'\"')
            quoted = true;
        else if (c == u'(' || c == u'{' || c == u'[')
            ++depth;
        else if (c == u')' || c == u'}' || c == u']')
            --depth;
        else if (c == u',' && depth == 0) {
            parts << current;
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        parts << current;
    return parts;
}

// The text between the bracket at `open` and its partner.
QStringView Enclosed(QString const& text, qsizetype open)
{
    const QChar opening = text[open];
    const QChar closing = opening == u'(' ? u')' : opening == u'{' ? u'}' : u']';
    int depth = 0;
    bool quoted = false;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'\\')
                ++i;
            else if (c == u'\"')
                quoted = false;
        } else if (c == u'\"') {
            quoted = true;
        } else if (c == opening) {
            ++depth;
        } else if (c == closing && --depth == 0) {
            return QStringView(text).mid(open + 1, i - open - 1);
        }
    }
    return {};
}

// Icon names the sources look up, with the file of each. The code names an
// icon in one of three ways: as the argument of QIcon::fromTheme, as the
// argument of a helper whose parameter is the icon (`icon`, `iconName`, or a
// helper called `icon`), or as the `icon` field of a table of buttons.
std::map<QString, QString> IconNamesInSources(QList<SSource> const& sources)
{
    std::map<QString, QString> names;
    static const QRegularExpression fromTheme(QStringLiteral("QIcon::fromTheme\\("));
    // A lambda "name = [...](params)" or a function "name(params)" with an icon parameter.
    static const QRegularExpression helper(QStringLiteral(
        "(\\w+)\\s*=\\s*\\[[^\\]]*\\]\\s*\\(([^)]*)\\)|\\b(\\w+)\\s*\\(([^()]*\\bicon(?:Name)?\\s*(?=[,)])[^()]*)\\)"));
    static const QRegularExpression table(
        QStringLiteral("\\bstruct\\s*\\w*\\s*\\{([^{}]*)\\}\\s*(?:const\\s+)?(\\w+)?"));
    static const QRegularExpression iconParameter(
        QStringLiteral("^(?:const\\s+)?(?:char|QString|QByteArray)(?:\\s+const)?\\s*[*&]?\\s*icon(?:Name)?$"));
    for (SSource const& source : sources) {
        QString const& text = source.text;
        auto take = [&](QString const& name) {
            if (!name.isEmpty() && !name.contains(u'%'))
                names.emplace(name, source.file);
        };
        for (auto it = fromTheme.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QStringList args = SplitArguments(Enclosed(text, m.capturedEnd() - 1));
            if (!args.isEmpty())
                take(Literal(args.front()));
        }
        for (auto it = helper.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const bool lambda = !m.captured(1).isEmpty();
            const QString function = lambda ? m.captured(1) : m.captured(3);
            const QStringList params = (lambda ? m.captured(2) : m.captured(4)).split(u',');
            qsizetype index = -1;
            for (qsizetype i = 0; i < params.size() && index < 0; ++i) {
                if (iconParameter.match(params[i].trimmed()).hasMatch())
                    index = i;
            }
            if (index < 0 && function == QLatin1String("icon") && params.size() == 1)
                index = 0;
            if (index < 0 || function == QLatin1String("fromTheme"))
                continue;
            const QRegularExpression call(QStringLiteral("\\b%1\\s*\\(").arg(function));
            for (auto c = call.globalMatch(text); c.hasNext();) {
                const QStringList args = SplitArguments(Enclosed(text, c.next().capturedEnd() - 1));
                if (index < args.size())
                    take(Literal(args[index]));
            }
        }
        for (auto it = table.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QStringList fields = m.captured(1).split(u';');
            qsizetype index = -1;
            qsizetype position = 0;
            for (QString const& field : fields) {
                if (field.trimmed().isEmpty())
                    continue;
                if (iconParameter.match(field.trimmed()).hasMatch())
                    index = position;
                ++position;
            }
            if (index < 0)
                continue;
            // The rows follow the struct's definition: "name[] = { {...}, {...} };".
            const qsizetype start = text.indexOf(u'{', text.indexOf(u'=', m.capturedEnd()));
            if (start < 0)
                continue;
            const QStringView body = Enclosed(text, start);
            for (QString const& row : SplitArguments(body)) {
                const QString trimmed = row.trimmed();
                if (!trimmed.startsWith(u'{'))
                    continue;
                const QStringList values = SplitArguments(Enclosed(trimmed, 0));
                if (index < values.size())
                    take(Literal(values[index]));
            }
        }
    }
    return names;
}

// Names the code builds at run time from a stem and a number.
QStringList BuiltIconNames()
{
    QStringList names;
    for (int i = 1; i <= 7; ++i) // colour schemes
        names << QStringLiteral("StyleSheet%1").arg(i);
    for (int i = 1; i <= 3; ++i) // font sizes
        names << QStringLiteral("FontSize%1").arg(i);
    for (int i = 1; i <= 10; ++i) // undo points
        names << QString::asprintf("UndoLaden%02d", i);
    names << QStringLiteral("UndoLaden10p");
    for (const char* arrow : {"CollapsableArrowUp", "CollapsableArrowDown"}) // group boxes
        names << QLatin1String(arrow) << QLatin1String(arrow) + QStringLiteral("_Changed");
    return names;
}

// True when the picture has at least one pixel that is not transparent.
bool Painted(QImage const& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) > 0)
                return true;
        }
    }
    return false;
}
} // namespace

class ResourcesTest : public QObject
{
    Q_OBJECT

    QString m_sTheme;

private slots:
    void initTestCase()
    {
        RegisterAllResources();
        m_sTheme = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("silk"));
        QVERIFY2(QImageReader::supportedImageFormats().contains("svg"), "Qt Svg's image plugin is missing");
    }

    void cleanupTestCase() { QIcon::setThemeName(m_sTheme); }

    // Each resource collection of src/resources is registered above, so the
    // walks below see every resource the program has.
    void everyResourceFileIsRegistered()
    {
        QDirIterator it(kSources + QStringLiteral("/resources"), {QStringLiteral("*.qrc")}, QDir::Files);
        int count = 0;
        while (it.hasNext()) {
            const QString name = QFileInfo(it.next()).completeBaseName();
            QVERIFY2(kResourceFiles.contains(name), qPrintable(name + QStringLiteral(".qrc is not registered here")));
            ++count;
        }
        QCOMPARE(count, kResourceFiles.size());
    }

    // Every ":/…" path in the C++ sources and every url(:/…) of the style
    // sheet is a resource; pictures load and are not empty.
    void resourcePathsResolve()
    {
        static const QRegularExpression code(QStringLiteral("\"(:/[^\"%]+)\""));
        static const QRegularExpression sheet(QStringLiteral("url\\((:/[^)]+)\\)"));
        QSet<QString> paths;
        QStringList missing;
        for (SSource const& s : ReadSources({QStringLiteral("*.cpp"), QStringLiteral("*.h")})) {
            for (auto it = code.globalMatch(s.text); it.hasNext();)
                paths.insert(it.next().captured(1));
        }
        QSet<QString> sheetPaths;
        for (SSource const& s : ReadSources({QStringLiteral("*.css")})) {
            for (auto it = sheet.globalMatch(s.text); it.hasNext();)
                sheetPaths.insert(it.next().captured(1));
        }
        QVERIFY(paths.contains(QStringLiteral(":/images/Filmstreifen.png")));
        QVERIFY(sheetPaths.contains(QStringLiteral(":/checkbox_checked.png")));
        QVERIFY(sheetPaths.contains(QStringLiteral(":/combobox_downarrow_on_disabled.png")));
        paths += sheetPaths;
        for (QString const& path : paths) {
            if (path.startsWith(QLatin1String(":/kernels/")))
                continue; // the engine's device program, checked by the engine tests
            if (!QFile::exists(path)) {
                missing << path;
                continue;
            }
            if (path.endsWith(QLatin1String(".png"))) {
                const QImage image(path);
                QVERIFY2(!image.isNull() && Painted(image), qPrintable(path + QStringLiteral(" is no picture")));
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the resources: ") + missing.join(u' ')));

        // The style sheet's pictures come at twice the size for high-density screens.
        for (QString const& path : sheetPaths) {
            const QString twice = path.chopped(4) + QStringLiteral("@2x.png");
            QVERIFY2(QFile::exists(twice), qPrintable(twice));
            QCOMPARE(QImage(twice).size(), QImage(path).size() * 2);
        }
    }

    // The scan sees each way the code names an icon; without this a broken
    // scan would find nothing and pass.
    void scanFindsEachFormOfLookup()
    {
        const auto names = IconNamesInSources(ReadSources({QStringLiteral("*.cpp"), QStringLiteral("*.h")}));
        for (const char* expected : {"KontextMenuToDefault", // fromTheme(QStringLiteral("…"))
                                     "ProgressContinue",     // helper with an icon parameter
                                     "menuProject",          // helper called icon
                                     "TimelineLoad",         // lambda with an icon parameter
                                     "FusionSum",            // named table
                                     "PluginCancel",         // table of an unnamed struct
                                     "BrushTypeCircle", "newProject", "PaintStamp"})
            QVERIFY2(names.count(QLatin1String(expected)), expected);
        QVERIFY(names.size() > 100);
    }

    // Each icon name the sources look up is an icon of the theme that draws
    // something at the sizes the tool bars and buttons use.
    void iconNamesResolve()
    {
        auto names = IconNamesInSources(ReadSources({QStringLiteral("*.cpp"), QStringLiteral("*.h")}));
        for (QString const& name : BuiltIconNames())
            names.emplace(name, QStringLiteral("(built at run time)"));
        QStringList missing;
        for (auto const& [name, file] : names) {
            const bool ownFile = QFile::exists(QStringLiteral(":/icons/silk/scalable/%1.svg").arg(name));
            const QIcon icon = QIcon::fromTheme(name);
            if (!ownFile || icon.isNull()) {
                missing << name + QStringLiteral(" (") + file + u')';
                continue;
            }
            for (int size : {16, 22, 38, 76})
                QVERIFY2(Painted(icon.pixmap(size).toImage()), qPrintable(name));
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("icons without picture: ") + missing.join(u' ')));
    }

    // Icons are drawn sharp: the 2x picture has twice the pixels, not a
    // blown-up 1x picture.
    void iconsScaleForHighDensityScreens()
    {
        const QIcon icon = QIcon::fromTheme(QStringLiteral("ImageCrop"));
        const QPixmap twice = icon.pixmap(QSize(22, 22), 2.0);
        QCOMPARE(twice.size(), QSize(44, 44));
        QCOMPARE(twice.devicePixelRatio(), 2.0);
    }
};

ZO_REGISTER_TEST(ResourcesTest)
#include "resources_test.moc"
