// Construction of the merge dock and the reading of its operator catalogue.
#include "hdroperatordockwidget.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "hdrmainwindow.h"
#include "hdrslider.h"

#include "io/VX_boundedread.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdio>

// The constructor sets this near its end, after ResetAllValues, so code that runs while the dock
// is being built does not find the new dock here yet.
HDROperatorDockWidget* g_pHDROperatorDockWidget = nullptr;
// A leading colon marks a Qt resource, which ReadCatalogue opens directly; any other path goes
// through the bounded file read. The constructor reads the catalogue, so a dock uses the path that
// was set before it was created.
QString HDROperatorDockWidget::sm_strCatalogPath = QStringLiteral(":/operators/HDROperators_hdr_2normal.xml");
QString HDROperatorDockWidget::sm_strUserFolder;

// Column 0 is a row of the operator list, and -1 marks the custom entry that belongs to no row.
// The last column is what sets apart the three rows of one operator. Row k belongs to
// kPresetTexts[k], so both tables must change together. Column 0 must not decrease from row to
// row, because FillPresetComboBox leaves out rows by it and relies on the gaps falling at the end.
const float HDROperatorDockWidget::HDRpresets[PresetCount][6] = {
    {-1, 0, 0, 0, 0, 0},
    {0, 0.01f, 0, 0, 0, 0},
    {1, 0.261f, 0.495f, 0, 0.5f, 0},
    {1, 0.261f, 0.495f, 0, 0.5f, 0.1f},
    {1, 0.261f, 0.495f, 0, 0.5f, 0.25f},
    {2, 0.261f, 0.495f, 0, 0.5f, 0},
    {2, 0.261f, 0.495f, 0, 0.5f, 0.1f},
    {2, 0.261f, 0.495f, 0, 0.5f, 0.25f},
    {3, 0.261f, 0.495f, 0, 0.5f, 0},
    {3, 0.261f, 0.495f, 0, 0.5f, 0.1f},
    {3, 0.261f, 0.495f, 0, 0.5f, 0.25f},
    {4, 0.261f, 0.495f, 0, 0.5f, 0},
    {4, 0.261f, 0.495f, 0, 0.5f, 0.1f},
    {4, 0.261f, 0.495f, 0, 0.5f, 0.25f},
    {5, 0.261f, 0.495f, 0, 0.5f, 0},
    {5, 0.261f, 0.495f, 0, 0.5f, 0.1f},
    {5, 0.261f, 0.495f, 0, 0.5f, 0.25f},
    {6, 0.261f, 0.495f, 0, 0.5f, 0},
    {6, 0.261f, 0.495f, 0, 0.5f, 0.1f},
    {6, 0.261f, 0.495f, 0, 0.5f, 0.25f},
    {7, 0.261f, 0.495f, 0, 0.5f, 0.1f},
    {7, 0.261f, 0.495f, 0, 0.5f, 0.25f},
    {7, 0.261f, 0.495f, 0, 0.5f, 0.5f},
    {8, 0.261f, 0.495f, 0, 0.5f, 0.1f},
    {8, 0.261f, 0.495f, 0, 0.5f, 0.25f},
    {8, 0.261f, 0.495f, 0, 0.5f, 0.5f},
    {9, 0.261f, 0.495f, 0, 0.5f, 0.1f},
    {9, 0.261f, 0.495f, 0, 0.5f, 0.25f},
    {9, 0.261f, 0.495f, 0, 0.5f, 0.5f},
    {10, 0.261f, 0.495f, 0, 0.5f, 0.1f},
    {10, 0.261f, 0.495f, 0, 0.5f, 0.25f},
    {10, 0.261f, 0.495f, 0, 0.5f, 0.5f},
};

// Outside the namespace: the resource macro declares a global function.
static void RegisterCatalogue() { Q_INIT_RESOURCE(hdroperators); }

namespace
{
// Translation keys of the preset combo box, one per preset row.
const char* const kPresetTexts[HDROperatorDockWidget::PresetCount] = {
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset custom"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemove Durchschintt"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMultiMedian scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMultiMedian normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMultiMedian weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveRGBMedian scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveRGBMedian normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveRGBMedian weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveLumBubble scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveLumBubble normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveLumBubble weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveSimpleMedian scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveSimpleMedian normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveSimpleMedian weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveSigma scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveSigma normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveSigma weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealDark scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealDark normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealDark weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealBright scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealBright normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealBright weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealSatMax scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealSatMax normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealSatMax weich"),
};

// Bounds for a catalogue: the built-in one is a few kilobytes.
constexpr qint64 kMaxCatalogueBytes = 4 * 1024 * 1024;
// Counts operators as they are read, whether they will be listed or not. Going over it fails the
// whole catalogue.
constexpr int kMaxCatalogueOperators = 1024;
// Limits what is collected while parsing and is separate from ParameterGroups. An operator with
// more parameters than ParameterGroups but no more than 256 is dropped alone after parsing; a
// 257th parameter fails the whole catalogue.
constexpr int kMaxParametersRead = 256;
// Checked before DeclaredDefaults runs its regular expressions, so their work is bounded to 65536
// characters.
constexpr qsizetype kMaxDtdChars = 64 * 1024;
// Slider ranges beyond this are not a slider any more.
constexpr int kMaxSliderMagnitude = 1000000;

// The catalogue text itself is the translation key, looked up in the context "HDROperators.xml".
// Without a matching translation Qt hands back the source text, so untranslated names still appear
// and a style string passes through unchanged.
QString TrCatalogue(QString const& text)
{
    return QCoreApplication::translate("HDROperators.xml", text.toUtf8().constData());
}

// Defaults the document type definition declares: element -> attribute -> text.
QHash<QString, QHash<QString, QString>> DeclaredDefaults(QString const& dtd)
{
    // Group 1 is the element name, group 2 the rest up to the closing bracket, which may hold
    // several attribute definitions.
    static const QRegularExpression attlist(QStringLiteral(R"re(<!ATTLIST\s+([^\s>]+)([^>]*)>)re"));
    // Matches one attribute: its name, its type (a list in parentheses or an upper-case keyword)
    // and its default. For example, visible (0|1) "1" gives the name visible and the text 1 in
    // group 2, a default in single quotes lands in group 3, and name CDATA #REQUIRED matches with
    // neither group set.
    static const QRegularExpression definition(QStringLiteral(
        R"re(([^\s()"']+)\s+(?:\([^)]*\)|[A-Z]+(?:\s*\([^)]*\))?)\s+(?:#FIXED\s+)?(?:"([^"]*)"|'([^']*)'|#REQUIRED|#IMPLIED))re"));
    QHash<QString, QHash<QString, QString>> defaults;
    for (auto it = attlist.globalMatch(dtd); it.hasNext();) {
        const QRegularExpressionMatch list = it.next();
        // The entry is created on first use, so several ATTLIST declarations for the same element
        // add to one set of defaults.
        QHash<QString, QString>& element = defaults[list.captured(1)];
        for (auto def = definition.globalMatch(list.captured(2)); def.hasNext();) {
            const QRegularExpressionMatch m = def.next();
            // The start of a group that took no part in the match is -1. Testing the start instead
            // of the text keeps a declared empty default ("") apart from #REQUIRED and #IMPLIED,
            // which add no entry.
            if (m.capturedStart(2) >= 0)
                element.insert(m.captured(1), m.captured(2));
            else if (m.capturedStart(3) >= 0)
                element.insert(m.captured(1), m.captured(3));
        }
    }
    return defaults;
}

// Starts from the declared defaults and lets the attributes written on the element replace them.
// With a default of visible=1, an element that says visible="0" ends up with 0, and one that does
// not mention it keeps 1. Keys are local names, without a namespace prefix.
QHash<QString, QString> ReadAttributes(QXmlStreamReader const& xml, QHash<QString, QString> const& defaults)
{
    QHash<QString, QString> attributes = defaults;
    for (const QXmlStreamAttribute& a : xml.attributes())
        attributes.insert(a.name().toString(), a.value().toString());
    return attributes;
}

// Decides which operators get a list row. ListOperators and BuildOperatorPages must both filter
// with it, because list row, stacked page and slider table row are matched by number alone: with A
// listed, B hidden and C listed, C is row 1 in all three. The visible text must be exactly "1",
// while a missing or unreadable version counts as 0 and passes.
bool IsListed(SHDRCatalogueOperator const& op)
{
    return op.attributes.value(QStringLiteral("visible")) == QLatin1String("1") &&
           op.attributes.value(QStringLiteral("version")).toInt() <= 200;
}

// A fraction from a catalogue or settings text; anything that is no finite number counts as 0.
float FiniteFraction(float f) { return std::isfinite(f) ? f : 0.0f; }

// The empty fallback icon means that a theme without this name gives a button with no picture. The
// parent owns the button.
QPushButton* IconButton(QWidget* parent, const char* icon)
{
    auto* b = new QPushButton(parent);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    return b;
}
} // namespace

// Parses into a local list and hands it over only after the whole document was read without error,
// so on failure the caller gets an empty list and a message, not half a catalogue. The device must
// already be open for reading. A true result can still mean fewer operators than the document
// holds, as those with too many parameters are left out with a warning.
bool ReadHDROperatorCatalogue(QIODevice& device, QList<SHDRCatalogueOperator>& operators, QString& error)
{
    operators.clear();
    // Asks for one byte more than allowed, so an oversized input shows itself without being read
    // to its end: 4194304 bytes pass, and a 4194305th one trips the check below.
    const QByteArray data = device.read(kMaxCatalogueBytes + 1);
    if (data.size() > kMaxCatalogueBytes) {
        error = QStringLiteral("the catalogue is larger than %1 bytes").arg(kMaxCatalogueBytes);
        return false;
    }
    QXmlStreamReader xml(data);
    // Filled when the DTD token arrives. XML places the document type declaration before the
    // document element, so the defaults are ready for the first operator; without a declaration
    // this stays empty and the attributes come from the elements alone.
    QHash<QString, QHash<QString, QString>> defaults;
    QList<SHDRCatalogueOperator> result;
    // Nesting level of the element being read: 1 is the document element, 2 an operator, 3 a
    // parameter. Together with inOperator it makes the parser skip elements of the same names at
    // other levels, and parameters inside some other level 2 element.
    int depth = 0;
    bool inOperator = false;
    // raiseError puts the reader into its error state, which makes atEnd() true. The cases below
    // therefore need no error flag of their own: they raise, leave the switch, and the loop stops.
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // The catalogue declares elements and attributes only; entities could
            // blow up or pull in outside text, so a document that declares any is refused.
            if (!xml.entityDeclarations().isEmpty() || !xml.notationDeclarations().isEmpty())
                xml.raiseError(QStringLiteral("entity declarations are not accepted"));
            else if (xml.text().size() > kMaxDtdChars)
                xml.raiseError(QStringLiteral("document type definition too large"));
            else
                defaults = DeclaredDefaults(xml.text().toString());
            break;
        case QXmlStreamReader::EntityReference:
            // The reader reports this token for a reference it could not resolve. The predefined
            // ones, such as &amp;, are resolved into ordinary text and do not arrive here.
            xml.raiseError(QStringLiteral("entity references are not accepted"));
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1) {
                if (xml.name() != QLatin1String("operators"))
                    xml.raiseError(QStringLiteral("the document element is not <operators>"));
            } else if (depth == 2 && xml.name() == QLatin1String("operator")) {
                // Tested before the append, so 1024 operators are accepted and the 1025th raises
                // the error.
                if (result.size() >= kMaxCatalogueOperators) {
                    xml.raiseError(QStringLiteral("more than %1 operators").arg(kMaxCatalogueOperators));
                    break;
                }
                result.append({ReadAttributes(xml, defaults.value(QStringLiteral("operator"))), {}});
                // From here until the operator's end tag result.last() is this operator, which is
                // what the parameter branch relies on when it appends.
                inOperator = true;
            } else if (depth == 3 && inOperator && xml.name() == QLatin1String("parameter")) {
                if (result.last().parameters.size() >= kMaxParametersRead) {
                    xml.raiseError(QStringLiteral("more than %1 parameters in one operator").arg(kMaxParametersRead));
                    break;
                }
                result.last().parameters.append(ReadAttributes(xml, defaults.value(QStringLiteral("parameter"))));
            }
            break;
        case QXmlStreamReader::EndElement:
            // Tested before the decrement, while depth still names the element that is closing.
            // The end of a parameter arrives at depth 3 and leaves inOperator set; the operator's
            // own end arrives at depth 2 and clears it.
            if (depth == 2)
                inOperator = false;
            --depth;
            break;
        default:
            break;
        }
    }
    // Covers malformed XML as well as the errors raised above. The position is where the reader
    // stopped, so for a raised error it lies at or just after the token that caused it.
    if (xml.hasError()) {
        error = QStringLiteral("%1 at line %2 column %3")
                    .arg(xml.errorString())
                    .arg(xml.lineNumber())
                    .arg(xml.columnNumber());
        return false;
    }
    for (SHDRCatalogueOperator& op : result) {
        // Each parameter fills one group of the merge's parameter block; more do not fit.
        if (op.parameters.size() > HDROperatorDockWidget::ParameterGroups) {
            // Costs only this operator; the rest of the catalogue stays usable. BuildOperatorPages
            // depends on this limit, since it indexes a table row of ParameterGroups slots by
            // parameter position without checking again.
            zoWarning(lcMerge, "HDROperators.xml: operator \"%s\" has %d parameters, at most %d fit - not listed",
                      op.attributes.value(QStringLiteral("name")).toUtf8().constData(), int(op.parameters.size()),
                      HDROperatorDockWidget::ParameterGroups);
            std::fflush(stdout);
            continue;
        }
        operators.append(std::move(op));
    }
    return true;
}

// ---------------------------------------------------------------- algorithm list

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget* parent)
    : QListWidget(parent), m_pResetAction(new QAction(this))
{
    // One action, owned by the list, serves each context menu that is opened, so it is connected
    // once here and not per menu.
    m_pResetAction->setIcon(QIcon::fromTheme(QStringLiteral("KontextMenuToDefault"), QIcon()));
    m_pResetAction->setText(QCoreApplication::translate("_QListWidgetWithContextMenu", "zurücksetzen"));
    connect(m_pResetAction, &QAction::triggered, this, &_QListWidgetWithContextMenu::contextClick);
}

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent* event)
{
    // Must be stored before the menu opens: exec() blocks until the menu closes, and contextClick
    // runs during that time and passes this pointer on. A click beside the rows gives null and
    // opens no menu.
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pResetAction);
        menu.exec(event->globalPos());
    }
    QListWidget::contextMenuEvent(event);
}

void _QListWidgetWithContextMenu::contextClick()
{
    // sender() is null when the method is called directly and not through a signal, so only the
    // reset action leads to the emit.
    if (sender() == m_pResetAction)
        emit itemContextResetClicked(m_pContextItem);
}

// ---------------------------------------------------------------- construction

HDROperatorDockWidget::HDROperatorDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // ListOperators counts up from here, and both the allocation and the release of the slider
    // table depend on that count.
    m_uiOperatorCount = 0;
    // Comes first because the operator list, the preset entries and the pages are all derived from
    // m_lstCatalogue. If reading fails, the dock is still built, with an empty operator list.
    ReadCatalogue();

    // Keeps the widget that carries this layout at the layout's size hint, so it shrinks and grows
    // as the sections are hidden and shown.
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pLayout->setSpacing(14);
    m_pLayout->setContentsMargins(9, 11, 7, 11);

    InitializeExportArea();
    m_pLayout->addSpacing(12);
    BuildFusionProfileSection();
    BuildHDRMethodSection();
    BuildFusionSumSection();

    // Created and filled ahead of BuildPresetSection, which puts the list into the layout and asks
    // it for its row count to decide which presets to offer.
    m_pOperatorListWidget = new _QListWidgetWithContextMenu(this);
    m_pOperatorListWidget->setFixedWidth(m_pContent->width() - 20);
    ListOperators();

    BuildPresetSection();
    m_pLayout->addSpacing(-5);
    m_pLayout->addSpacing(10);
    BuildSmoothingSection();
    m_pLayout->addSpacing(7);
    BuildOperatorSection();

    // Without mouse tracking Qt emits itemEntered only while a mouse button is held, and
    // listItemEntered would miss plain hovering.
    m_pOperatorListWidget->setMouseTracking(true);
    // Connected after ListOperators has selected the first row, so that selection calls none of
    // these slots. The stack needs no call for it, because QStackedWidget makes the first page
    // added the current one, which is page 0 for row 0.
    connect(m_pOperatorListWidget, &QListWidget::currentRowChanged, m_pOperatorStackedWidget,
            &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorListWidget, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
    connect(m_pOperatorListWidget, &QListWidget::itemDoubleClicked, this, &HDROperatorDockWidget::itemDoubleClicked);
    // The reset entry of the context menu goes to the same slot as a double click, so both act on
    // an item in the same way.
    connect(m_pOperatorListWidget, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    connect(m_pOperatorListWidget, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);

    // Needs the stacked widget from BuildOperatorSection and the slider table that ListOperators
    // allocated.
    BuildOperatorPages();
    SetOperatorStackedWidgetStylesheet();
    m_pLayout->addSpacing(7);
    BuildBWSection();
    BuildDeGhostSection();
    BuildDepthmapSection();
    m_pLayout->addSpacing(7);
    BuildSigmoidSection();
    // Has to follow BuildSigmoidSection, which creates the slider and the label.
    UpdateHDRSigmoidLabel();
    m_pContrastLabel->hide();

    // With a parent of another type the dock still works, but its update signals are not connected
    // here.
    if (auto* window = qobject_cast<HDRMainWindow*>(parent)) {
        connect(this, &HDROperatorDockWidget::operatorUpdated, window, &HDRMainWindow::operatorUpdated);
        connect(this, &HDROperatorDockWidget::operatorUpdatedForced, window, &HDRMainWindow::operatorUpdatedForced);
    }

    m_pSmoothingGroupBox->hide();
    m_pPresetGroupBox->hide();
    {
        // Holds back the dock's own signals, so the main window, connected just above, hears no
        // operatorUpdated or operatorUpdatedForced from this reset. The child controls are not
        // blocked, so the dock's slots still run when a slider or combo box changes.
        const QSignalBlocker block(this);
        ResetAllValues();
    }
    g_pHDROperatorDockWidget = this;
    // Runs after the sections have been hidden, so the size reflects what is left visible.
    m_pContent->adjustSize();
}

HDROperatorDockWidget::~HDROperatorDockWidget()
{
    // If another dock has been created since, the pointer belongs to that one and must stay.
    if (g_pHDROperatorDockWidget == this)
        g_pHDROperatorDockWidget = nullptr;
    // Frees just the pointer arrays. The sliders are children of their pages and are deleted by Qt
    // with them. The loop bound matches the one ListOperators allocated rows with; table slots
    // beyond it are null.
    if (m_pppParameterSliders) {
        for (uint32_t r = 0; r < m_uiOperatorCount; ++r)
            delete[] m_pppParameterSliders[r];
        delete[] m_pppParameterSliders;
    }
}

QString HDROperatorDockWidget::ToolTip(QString const& text) { return GUI::RichToolTip(text); }

void HDROperatorDockWidget::GetInfoText(QString& text) { text = tr("HDROperatorDockWidget brova"); }

void HDROperatorDockWidget::ReadCatalogue()
{
    // Q_INIT_RESOURCE makes sure the resource data is registered even when it is linked in from a
    // static library, so it has to run before a path starting with a colon is opened.
    RegisterCatalogue();
    // The program's own catalogue lies in its resources; one on disk (an add-on's
    // operator description) is read only as a regular file of a description's length.
    QByteArray contents;
    if (sm_strCatalogPath.startsWith(QLatin1Char(':'))) {
        QFile file(sm_strCatalogPath);
        if (!file.open(QIODevice::ReadOnly))
            return;
        contents = file.readAll();
    } else {
        EReadCheck check = EReadCheck::Fits;
        if (!VX_ReadWholeFile(sm_strCatalogPath, EReadKind::AddOn, &contents, &check)) {
            // A path with no file behind it is passed over silently; other refusals are logged
            // with the bound that applied. Either way the method returns without touching
            // m_lstCatalogue.
            if (check != EReadCheck::Missing)
                zoWarning(lcMerge, "%s",
                          qPrintable(VX_ReadRefusalText(sm_strCatalogPath, check, VX_ReadBound(EReadKind::AddOn))));
            std::fflush(stdout);
            return;
        }
    }
    // Gives both sources the same QIODevice interface for the parser. QBuffer works on the byte
    // array itself and does not copy it, so contents has to outlive it, which the order of
    // declaration ensures.
    QBuffer file(&contents);
    file.open(QIODevice::ReadOnly);
    QString error;
    if (!ReadHDROperatorCatalogue(file, m_lstCatalogue, error)) {
        zoWarning(lcMerge, "ERROR in HDROperators.xml: %s", error.toUtf8().constData());
        std::fflush(stdout);
        m_lstCatalogue.clear();
    }
}

void HDROperatorDockWidget::ListOperators()
{
    for (SHDRCatalogueOperator const& op : m_lstCatalogue) {
        if (!IsListed(op))
            continue;
        // After the loop this equals the number of list rows. Inside it, the current operator's
        // row is the count minus 1.
        ++m_uiOperatorCount;
        auto* item = new QListWidgetItem(TrCatalogue(op.attributes.value(QStringLiteral("name"))));
        // The kernel attribute travels with the item untranslated, while the visible name changes
        // with the language.
        item->setData(Qt::UserRole, op.attributes.value(QStringLiteral("kernel")));
        // Keeps the alpha value in the range QColor accepts: 300 becomes 255 and -5 becomes 0. A
        // missing or unreadable attribute parses as 0 and gives a fully transparent background.
        const int alpha = std::clamp(op.attributes.value(QStringLiteral("whiteopacity")).toInt(), 0, 255);
        item->setBackground(QColor(255, 255, 255, alpha));
        m_pOperatorListWidget->addItem(item);
        if (m_uiOperatorCount == 1)
            m_pOperatorListWidget->setCurrentItem(item);
    }
    // sizeHintForRow returns -1 when the list is empty, and the minimum of 8 then keeps the height
    // positive. One extra row is added as spare room: 10 operators at 18 pixels give 18 * 11 =
    // 198, and an empty list gives 8.
    const int rowHeight = std::max(8, m_pOperatorListWidget->sizeHintForRow(0));
    m_pOperatorListWidget->setFixedHeight(rowHeight * int(m_uiOperatorCount + 1));

    m_uiTableRows = uint32_t(m_lstCatalogue.size());
    // Sized by the whole catalogue, not by the listed operators, and the trailing parentheses set
    // the slots to null. Three entries with two listed give three slots, the third of them null.
    // An empty catalogue still gets one null slot.
    m_pppParameterSliders = new HDRSlider**[std::max<uint32_t>(m_uiTableRows, 1)]();
    // Rows are allocated for listed operators alone. Their slots start as null and stay so for a
    // parameter that gets no slider, so code that walks a row must test each pointer.
    for (uint32_t r = 0; r < m_uiOperatorCount; ++r)
        m_pppParameterSliders[r] = new HDRSlider*[ParameterGroups]();
}

void HDROperatorDockWidget::BuildOperatorPages()
{
    // Counts listed operators, in step with the rows ListOperators made. It must not advance for a
    // skipped entry, or the sliders would land in another operator's row.
    int row = 0;
    for (SHDRCatalogueOperator const& op : m_lstCatalogue) {
        if (!IsListed(op))
            continue;
        // A listed operator gets a page even if it has no sliders, because leaving it out would
        // shift the pages after it against the list rows.
        auto* page = new QWidget(this);
        m_pOperatorStackedWidget->addWidget(page);
        auto* layout = new QVBoxLayout(page);
        layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        const int count = int(op.parameters.size());
        // Places the parameters by their order attribute by searching once for each position.
        // Orders 2, 0, 1 put parameter 1 on top, then 2, then 0. Equal orders keep their catalogue
        // sequence, a missing order counts as 0, and a negative one or one not below count gets no
        // slider.
        for (int order = 0; order < count; ++order) {
            for (int j = 0; j < count; ++j) {
                QHash<QString, QString> const& p = op.parameters[j];
                if (p.value(QStringLiteral("visible")) != QLatin1String("1") ||
                    p.value(QStringLiteral("order")).toInt() != order)
                    continue;
                if (p.value(QStringLiteral("type")) != QLatin1String("slider"))
                    continue;
                // toInt yields 0 for text that is missing, unreadable or too large for an int, so
                // the clamp deals with numbers that fit an int but are beyond one million either
                // way.
                int minimum =
                    std::clamp(p.value(QStringLiteral("min")).toInt(), -kMaxSliderMagnitude, kMaxSliderMagnitude);
                int maximum =
                    std::clamp(p.value(QStringLiteral("max")).toInt(), -kMaxSliderMagnitude, kMaxSliderMagnitude);
                // Keeps a reversed range valid: min 10 and max 5 become 10 to 10.
                maximum = std::max(minimum, maximum);
                // toFloat accepts the words "nan" and "inf" as numbers, so parsing alone would let
                // them reach the slider.
                const float fraction = FiniteFraction(p.value(QStringLiteral("default")).toFloat());
                auto* slider = new HDRSlider(
                    page, TrCatalogue(p.value(QStringLiteral("name"))), TrCatalogue(p.value(QStringLiteral("low"))),
                    TrCatalogue(p.value(QStringLiteral("high"))), p.value(QStringLiteral("unit")), minimum, maximum, 5,
                    p.value(QStringLiteral("grating")).toUInt(), false, TrCatalogue(p.value(QStringLiteral("style"))),
                    false);
                // Stored by the parameter's position in the catalogue, not by where it is shown,
                // so column j stays the group that parameter fills in the merge's parameter block.
                // The index fits because the reader drops operators with more than ParameterGroups
                // parameters.
                m_pppParameterSliders[row][j] = slider;
                layout->addWidget(slider);
                slider->setToolTip(ToolTip(TrCatalogue(p.value(QStringLiteral("tooltip")))));
                // The start value is set before the connection below, so filling the page does not
                // call parameterSliderValueChanged.
                slider->SetValueF(fraction);
                slider->SetCenterValueF(fraction);
                connect(slider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::parameterSliderValueChanged);
            }
        }
        ++row;
    }
}

void HDROperatorDockWidget::FillPresetComboBox()
{
    m_pPresetComboBox->addItem(tr(kPresetTexts[0]));
    // Offers a preset if its operator row exists in the list. As the row numbers in HDRpresets do
    // not decrease, the presets left out are the last ones and combo index k still means preset
    // row k. With 7 listed operators, rows 0 to 6, the entries 0 to 19 are added and 20 to 31 are
    // left out.
    for (int k = 1; k < PresetCount; ++k)
        if (int(HDRpresets[k][0]) < m_pOperatorListWidget->count())
            m_pPresetComboBox->addItem(tr(kPresetTexts[k]));
    m_pPresetComboBox->setMaxVisibleItems(41);
}

void HDROperatorDockWidget::BuildFusionProfileSection()
{
    m_pFusionProfileGroupBox = new QGroupBox(tr("Bewegungs-Fusions Profile"), this);
    auto* layout = new QVBoxLayout(m_pFusionProfileGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* row1 = new QHBoxLayout;
    auto* row2 = new QHBoxLayout;
    layout->addLayout(row1);
    layout->addLayout(row2);

    m_pFusionProfileComboBox = new GUI::CComboBox(m_pFusionProfileGroupBox, false);
    m_pFusionProfileComboBox->setFixedSize(188, 26);
    m_pFusionProfileComboBox->setMaxVisibleItems(30);
    m_pFusionProfileComboBox->setToolTip(ToolTip(tr("tooltip Fusion Profile Combobox")));
    // Filled before the connection below, because the first entry added to an empty combo box
    // makes it current and would emit currentIndexChanged.
    FillFusionProfileComboBox();
    connect(m_pFusionProfileComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionProfileComboBoxIndexChanged);

    m_pFusionProfileSaveButton = IconButton(m_pFusionProfileGroupBox, "HDRProfileSave");
    m_pFusionProfileSaveButton->setFixedSize(26, 26);
    m_pFusionProfileSaveButton->setToolTip(ToolTip(tr("tooltip Fusion Profile Save Button")));
    connect(m_pFusionProfileSaveButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::fusionProfileSaveButtonClicked);
    m_pFusionProfileDeleteButton = IconButton(m_pFusionProfileGroupBox, "HDRProfileDelete");
    m_pFusionProfileDeleteButton->setFixedSize(26, 26);
    m_pFusionProfileDeleteButton->setToolTip(ToolTip(tr("tooltip Fusion Profile Delete Button")));
    connect(m_pFusionProfileDeleteButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::fusionProfileDeleteButtonClicked);
    row1->addWidget(m_pFusionProfileComboBox);
    row1->addWidget(m_pFusionProfileSaveButton);
    row1->addWidget(m_pFusionProfileDeleteButton);

    m_pFusionProfileImportButton = new QPushButton(tr("Profil importieren"), m_pFusionProfileGroupBox);
    m_pFusionProfileImportButton->setFixedHeight(26);
    m_pFusionProfileImportButton->setToolTip(ToolTip(tr("tooltip Fusion Profile Import Button")));
    connect(m_pFusionProfileImportButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::importFusionProfileClicked);
    m_pFusionProfileExportButton = new QPushButton(tr("Profil exportieren"), m_pFusionProfileGroupBox);
    m_pFusionProfileExportButton->setFixedHeight(26);
    m_pFusionProfileExportButton->setToolTip(ToolTip(tr("tooltip Fusion Profile Export Button")));
    connect(m_pFusionProfileExportButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::exportFusionProfileClicked);
    row2->addWidget(m_pFusionProfileImportButton);
    row2->addWidget(m_pFusionProfileExportButton);
    m_pLayout->addWidget(m_pFusionProfileGroupBox);
}

void HDROperatorDockWidget::BuildHDRMethodSection()
{
    m_pHDRFusionGroupBox = new QGroupBox(tr("HDR Methode"), this);
    m_pHDRFusionGroupBox->setToolTip(ToolTip(tr("tooltip HDRFusion Groupbox")));
    auto* layout = new QVBoxLayout(m_pHDRFusionGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* row1 = new QHBoxLayout;
    auto* row2 = new QHBoxLayout;
    layout->addLayout(row1);
    layout->addLayout(row2);

    m_pHDRFusionButton = IconButton(m_pHDRFusionGroupBox, "HDRMode1");
    m_pHDRFusionButton->setFixedSize(125, 32);
    m_pHDRFusionButton->setCheckable(true);
    m_pHDRFusionButton->setChecked(false);
    m_pHDRFusionButton->setToolTip(ToolTip(tr("tooltip 32-Bit HDR")));
    // Both buttons report to one slot, and no button group is set up here to make them exclusive.
    // The clicked signal comes from the user and not from setChecked, so code can set the buttons
    // without calling the slot.
    connect(m_pHDRFusionButton, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    m_pUltraHDRFusionButton = IconButton(m_pHDRFusionGroupBox, "HDRMode2");
    m_pUltraHDRFusionButton->setFixedSize(125, 32);
    m_pUltraHDRFusionButton->setCheckable(true);
    m_pUltraHDRFusionButton->setChecked(true);
    m_pUltraHDRFusionButton->setToolTip(ToolTip(tr("tooltip 64-Bit ultra HDR")));
    connect(m_pUltraHDRFusionButton, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    row1->addWidget(m_pHDRFusionButton);
    row1->addWidget(m_pUltraHDRFusionButton);

    m_pFusionMetricLabel = new _QLabel(tr("Szenario"), m_pHDRFusionGroupBox);
    m_pFusionMetricLabel->setFixedWidth(80);
    m_pFusionMetricComboBox = new GUI::CComboBox(m_pHDRFusionGroupBox, false);
    // QT_TR_NOOP just marks the texts for translation, and tr() looks them up when the box is
    // filled. The position in this list is the index that the slot and ShowFusionMetric work with,
    // so inserting an entry in the middle changes the meaning of those after it.
    for (const char* text :
         {QT_TR_NOOP("Metrik: Tageslicht"), QT_TR_NOOP("Metrik: Landschaft"), QT_TR_NOOP("Metrik: blaue Stunde"),
          QT_TR_NOOP("Metrik: Architektur"), QT_TR_NOOP("Metrik: Innenraum"), QT_TR_NOOP("Metrik: Nachtaufnahme"),
          QT_TR_NOOP("Metrik: Innen & Außen")})
        m_pFusionMetricComboBox->addItem(tr(text));
    m_pFusionMetricComboBox->setMaxVisibleItems(20);
    m_pFusionMetricComboBox->setCurrentIndex(0);
    m_pFusionMetricComboBox->setToolTip(ToolTip(tr("tooltip HDRFusion Metric Combobox")));
    connect(m_pFusionMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionMetricComboBoxIndexChanged);
    row2->addWidget(m_pFusionMetricLabel);
    row2->addWidget(m_pFusionMetricComboBox);

    m_pFusionComboBox = new GUI::CComboBox(m_pHDRFusionGroupBox, false);
    m_pFusionComboBox->addItem(tr("Diskrete Fusion (standard)"));
    m_pFusionComboBox->addItem(tr("Integrale Fusion (Ultra HDR)"));
    m_pFusionComboBox->setFixedWidth(262);
    m_pFusionComboBox->setMaxVisibleItems(10);
    m_pFusionComboBox->setCurrentIndex(0);
    m_pFusionComboBox->setToolTip(ToolTip(tr("tooltip HDRFusion Combobox")));
    connect(m_pFusionComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionComboBoxIndexChanged);
    layout->addWidget(m_pFusionComboBox);
    m_pLayout->addWidget(m_pHDRFusionGroupBox);

    // The combo boxes and the label are hidden one by one as well as with their group, so showing
    // the group box alone brings up just the two mode buttons.
    m_pFusionComboBox->hide();
    m_pFusionMetricLabel->hide();
    m_pFusionMetricComboBox->hide();
    m_pHDRFusionGroupBox->hide();
}

void HDROperatorDockWidget::BuildFusionSumSection()
{
    m_pFusionSumGroupBox = new QGroupBox(tr("Fusion Sums Groupbox"), this);
    m_pFusionSumGroupBox->setToolTip(ToolTip(tr("tooltip Fusion Sums Groupbox")));
    auto* layout = new QVBoxLayout(m_pFusionSumGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    // Describes one button, with the address of the member that is to receive it. This lets the
    // loop below create a button and store it in the right member; the tip is marked for
    // translation here and translated in the loop.
    struct SButton {
        QPushButton** member;
        const char* icon;
        int width;
        const char* tip;
    };
    const SButton buttons[] = {
        {&m_pFusionSum1Button, "FusionSum", 61, QT_TR_NOOP("tooltip Fusion Sums Focus Squared")},
        {&m_pFusionSum2Button, "FusionSum2", 61, QT_TR_NOOP("tooltip Fusion Sums Focus Cubed")},
        {&m_pFusionSum3Button, "FusionSum3", 61, QT_TR_NOOP("tooltip Fusion Sums Focus Infinity")},
        {&m_pFusionSharpenButton, "FusionSharp", 36, QT_TR_NOOP("tooltip Fusion Razor Sharp")},
    };
    for (SButton const& b : buttons) {
        QPushButton* button = IconButton(m_pFusionSumGroupBox, b.icon);
        button->setFixedSize(b.width, 36);
        button->setCheckable(true);
        button->setToolTip(ToolTip(tr(b.tip)));
        connect(button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionSumButtonClicked);
        // Compares member addresses, not buttons, since the member is assigned only at the end of
        // the pass. It sets the sharpen button apart from the three sum buttons.
        if (b.member == &m_pFusionSharpenButton)
            row->addSpacing(20);
        row->addWidget(button);
        *b.member = button;
    }
    m_pLayout->addWidget(m_pFusionSumGroupBox);
    m_pFusionSumGroupBox->hide();
}

void HDROperatorDockWidget::BuildPresetSection()
{
    m_pPresetGroupBox = new QGroupBox(tr("HDR Presets"), this);
    m_pPresetGroupBox->setFixedHeight(50);
    m_pPresetGroupBox->setToolTip(ToolTip(tr("tooltip HDRPreset Groupbox")));
    auto* layout = new QVBoxLayout(m_pPresetGroupBox);
    layout->setContentsMargins(4, 1, 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(m_pPresetGroupBox, false);
    m_pPresetComboBox->setFixedWidth(282);
    layout->addWidget(m_pPresetComboBox);
    m_pLayout->addWidget(m_pPresetGroupBox);
    // The list joins the layout here, directly below the preset box. The constructor hides that
    // box later, but the list is not inside it and stays visible.
    m_pLayout->addWidget(m_pOperatorListWidget);
    FillPresetComboBox();
    // Runs after the entries exist and before the connection below, so the first selection does
    // not reach comboBoxIndexChanged.
    ResetPreset();
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::comboBoxIndexChanged);
}

void HDROperatorDockWidget::BuildSmoothingSection()
{
    m_pSmoothingGroupBox = new QGroupBox(QString(), this);
    m_pSmoothingGroupBox->setFixedHeight(50);
    m_pSmoothingGroupBox->setToolTip(ToolTip(tr("tooltip HDRSmoothing Groupbox")));
    auto* layout = new QVBoxLayout(m_pSmoothingGroupBox);
    layout->setContentsMargins(4, 1, 4, 5);
    // Gets no entries in this method, and the constructor hides the whole box once the sections
    // are built.
    m_pSmoothingComboBox = new GUI::CComboBox(m_pSmoothingGroupBox, false);
    layout->addWidget(m_pSmoothingComboBox);
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::smoothingSelected);
    m_pLayout->addWidget(m_pSmoothingGroupBox);
}

void HDROperatorDockWidget::BuildOperatorSection()
{
    m_pOperatorGroupBox = new QGroupBox(QString(), this);
    auto* layout = new QVBoxLayout(m_pOperatorGroupBox);
    layout->setContentsMargins(0, 0, 0, 0);
    // Left empty here. The constructor connects the list to this stack before BuildOperatorPages
    // adds one page per listed operator.
    m_pOperatorStackedWidget = new QStackedWidget(m_pOperatorGroupBox);
    layout->addWidget(m_pOperatorStackedWidget);
    m_pLayout->addWidget(m_pOperatorGroupBox);
}

void HDROperatorDockWidget::BuildBWSection()
{
    m_pBWGroupBox = new QGroupBox(tr("Schwarz-Weißpunkt Methode"), this);
    m_pBWGroupBox->setToolTip(ToolTip(tr("Tooltip HDR BW Groupbox")));
    auto* layout = new QVBoxLayout(m_pBWGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pBWCheckBox = new QCheckBox(tr("gewogener Schwarz-Weißpunkt"), m_pBWGroupBox);
    m_pBWCheckBox->setToolTip(ToolTip(tr("Tooltip HDR BW Checkbox")));
    m_pBWCheckBox->setChecked(true);
    // Uses clicked, so setChecked calls from code, like the one above, do not reach the slot.
    connect(m_pBWCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::bwCheckBoxChanged);
    layout->addWidget(m_pBWCheckBox);
    m_pLayout->addWidget(m_pBWGroupBox);
}

void HDROperatorDockWidget::BuildDeGhostSection()
{
    m_pDeGhostGroupBox = new QGroupBox(tr("Geisterbildkorrektur"), this);
    // A checkable group box disables its children while it is unchecked, so its check mark
    // switches the controls below as one unit.
    m_pDeGhostGroupBox->setCheckable(true);
    m_pDeGhostGroupBox->setChecked(true);
    m_pDeGhostGroupBox->setToolTip(ToolTip(tr("RAW DeGhost Groupbox")));
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDROperatorDockWidget::deGhostGroupBoxClicked);
    auto* layout = new QVBoxLayout(m_pDeGhostGroupBox);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);

    m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), m_pDeGhostGroupBox);
    m_pDeGhostLocalCheckBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setToolTip(ToolTip(tr("tooltip use local MTB")));
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::deGhostLocalCheckBoxClicked);
    m_pDeGhostLocalComboBox = new GUI::CComboBox(m_pDeGhostGroupBox, false);
    for (const char* text : {QT_TR_NOOP("Landschaft/Himmel"), QT_TR_NOOP("Straßen/Gebäude"),
                             QT_TR_NOOP("Menschen/Tiere"), QT_TR_NOOP("Sportwagen/Feuer")})
        m_pDeGhostLocalComboBox->addItem(tr(text));
    m_pDeGhostLocalComboBox->setFixedSize(130, 24);
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    // Matches the check box beside it, which starts unchecked. Code that ticks that box through
    // setChecked has to enable this one itself, because the slot hangs on clicked.
    m_pDeGhostLocalComboBox->setEnabled(false);
    m_pDeGhostLocalComboBox->setToolTip(ToolTip(tr("LocalMTB Method")));
    connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged);
    row->addWidget(m_pDeGhostLocalCheckBox);
    row->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);

    // Created with the dock as parent; adding it to the layout further down moves it into the
    // group box, and from then on the box's check mark and visibility apply to it too.
    m_pDeGhostBlendSlider = new HDRSlider(this, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0,
                                          200, 5, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pDeGhostBlendSlider->SetCenterValueF(0.5f);
    m_pDeGhostBlendSlider->setToolTip(ToolTip(tr("RAW DeGhost Slider Intensität")));
    connect(m_pDeGhostBlendSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostBlendSliderValueChanged);
    m_pDeGhostSlider = new HDRSlider(
        this, tr("Schärfe"), tr("weich"), tr("scharf"), QStringLiteral("%"), 1, 100, 5, 1, false,
        QStringLiteral("stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, stop:0.55 #3f3f3f, "
                       "stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, stop:0.89 #3f3f3f, stop:0.95 "
                       "#ffffff, stop:1.00 #3f3f3f"),
        false);
    m_pDeGhostSlider->SetCenterValueF(0.5f);
    m_pDeGhostSlider->setToolTip(ToolTip(tr("RAW DeGhost Slider Schärfe")));
    connect(m_pDeGhostSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostSliderValueChanged);
    m_pDeGhostPanoramaCheckBox = new QCheckBox(tr("panorama checkbox"), m_pDeGhostGroupBox);
    m_pDeGhostPanoramaCheckBox->setChecked(false);
    m_pDeGhostPanoramaCheckBox->setToolTip(ToolTip(tr("tooltip panorama checkbox")));
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked);
    layout->addWidget(m_pDeGhostBlendSlider);
    layout->addWidget(m_pDeGhostSlider);
    layout->addWidget(m_pDeGhostPanoramaCheckBox);
    m_pLayout->addWidget(m_pDeGhostGroupBox);

    // The controls are hidden singly as well as with the box, so whoever shows the box must also
    // show the ones that apply.
    m_pDeGhostGroupBox->hide();
    m_pDeGhostLocalCheckBox->hide();
    m_pDeGhostLocalComboBox->hide();
    m_pDeGhostBlendSlider->hide();
    m_pDeGhostSlider->hide();
    m_pDeGhostPanoramaCheckBox->hide();
}

void HDROperatorDockWidget::BuildDepthmapSection()
{
    m_pDepthmapGroupBox = new QGroupBox(tr("Tiefenkarte"), this);
    auto* layout = new QVBoxLayout(m_pDepthmapGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_pDepthmapInvertButton = IconButton(m_pDepthmapGroupBox, "ExposureSeriesInvertOrder");
    m_pDepthmapInvertButton->setText(QStringLiteral("  ") + tr("Tiefenkarte invertieren"));
    m_pDepthmapInvertButton->setFixedHeight(28);
    m_pDepthmapInvertButton->setCheckable(true);
    m_pDepthmapInvertButton->setChecked(false);
    m_pDepthmapInvertButton->setToolTip(ToolTip(tr("tooltip Tiefenkarte invertieren checkbox")));
    connect(m_pDepthmapInvertButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapInvertButtonClicked);

    m_pDepthmapSmoothSlider = new HDRSlider(this, tr("Depthmap Glättung"), tr("-"), tr("+"), QStringLiteral("%"), 0,
                                            100, 10, 1, false, QStringLiteral(" "), false);
    // Supplies the track gradient, for which the constructor call above passed a single blank.
    m_pDepthmapSmoothSlider->SetStyleSheet(
        QStringLiteral("stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
                       "stop:0.35 #afafaf, stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, stop:0.82 "
                       "#8f8f8f, stop:1 #6f6f6f"));
    // Value and centre are set before valueUpdated is connected, so the start values do not look
    // like a user's change. The erode slider below follows the same order, but rests at 0 where
    // this one rests at 0.5.
    m_pDepthmapSmoothSlider->SetValueF(0.5f);
    m_pDepthmapSmoothSlider->SetCenterValueF(0.5f);
    m_pDepthmapSmoothSlider->setToolTip(ToolTip(tr("Tooltip Depthmap Smooth Slider")));
    connect(m_pDepthmapSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapSmoothSliderValueChanged);
    m_pDepthmapErodeSlider = new HDRSlider(this, tr("Depthmap Erode"), tr("-"), tr("+"), QStringLiteral("%"), 0, 100,
                                           10, 1, false, QStringLiteral(" "), false);
    m_pDepthmapErodeSlider->SetStyleSheet(
        QStringLiteral("stop:0 #5f5f5f, stop:0.18 #9f9f9f, stop:0.32 #5f5f5f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, "
                       "stop:0.65 #9f9f9f, stop:0.74 #5f5f5f, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 "
                       "#9f9f9f, stop:1 #5f5f5f"));
    m_pDepthmapErodeSlider->SetValueF(0.0f);
    m_pDepthmapErodeSlider->SetCenterValueF(0.0f);
    m_pDepthmapErodeSlider->setToolTip(ToolTip(tr("Tooltip Depthmap Erode Slider")));
    connect(m_pDepthmapErodeSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapErodeSliderValueChanged);

    m_pDepthmapSaveButton = IconButton(m_pDepthmapGroupBox, "TiefenkarteSpeichern");
    m_pDepthmapSaveButton->setText(tr("Tiefenkarte speichern"));
    m_pDepthmapSaveButton->setFixedHeight(30);
    m_pDepthmapSaveButton->setToolTip(ToolTip(tr("tooltip Tiefenkarte speichern button")));
    connect(m_pDepthmapSaveButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapSaveButtonClicked);

    layout->addWidget(m_pDepthmapInvertButton);
    layout->addWidget(m_pDepthmapSmoothSlider);
    layout->addWidget(m_pDepthmapErodeSlider);
    layout->addWidget(m_pDepthmapSaveButton);
    m_pLayout->addWidget(m_pDepthmapGroupBox);
    // Hides the box alone; its children carry no hide() of their own, so showing it brings up the
    // whole section.
    m_pDepthmapGroupBox->hide();
}

void HDROperatorDockWidget::BuildSigmoidSection()
{
    m_pSigmoidGroupBox = new QGroupBox(tr("HDR-Dynamik"), this);
    auto* layout = new QVBoxLayout(m_pSigmoidGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_pSigmoidSlider = new HDRSlider(this, tr("Kompression"), tr("-"), tr("+"), QStringLiteral("%"), -100, 100, 10, 1,
                                     false, QStringLiteral(" "), false);
    // Set ahead of the connection below, as the slot must not run while the labels further down do
    // not exist yet. The constructor brings the sigmoid label up to date once this section is
    // complete.
    m_pSigmoidSlider->SetValueF(0.5f);
    m_pSigmoidSlider->SetCenterValueF(0.5f);
    m_pSigmoidSlider->setToolTip(ToolTip(tr("HDR Dynamik Slider Tooltip")));
    connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::sigmoidSliderValueChanged);
    layout->addWidget(m_pSigmoidSlider);

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pSigmoidDarkButton = new QPushButton(tr("Hochkontrast"), m_pSigmoidGroupBox);
    m_pSigmoidDarkButton->setFixedSize(83, 20);
    m_pSigmoidDarkButton->setToolTip(ToolTip(tr("Tooltip Sigmoid Hochkontrast Button")));
    connect(m_pSigmoidDarkButton, &QPushButton::clicked, this, &HDROperatorDockWidget::sigmoidDarkButtonClicked);
    m_pSigmoidOptimalButton = new QPushButton(tr("Optimal"), m_pSigmoidGroupBox);
    m_pSigmoidOptimalButton->setFixedSize(75, 20);
    m_pSigmoidOptimalButton->setToolTip(ToolTip(tr("Tooltip Sigmoid Optimal Button")));
    connect(m_pSigmoidOptimalButton, &QPushButton::clicked, this, &HDROperatorDockWidget::sigmoidOptimalButtonClicked);
    m_pSigmoidBrightButton = new QPushButton(tr("Komprimiert"), m_pSigmoidGroupBox);
    m_pSigmoidBrightButton->setFixedSize(83, 20);
    m_pSigmoidBrightButton->setToolTip(ToolTip(tr("Tooltip Sigmoid Komprimiert Button")));
    connect(m_pSigmoidBrightButton, &QPushButton::clicked, this, &HDROperatorDockWidget::sigmoidBrightButtonClicked);
    row->addWidget(m_pSigmoidDarkButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pSigmoidOptimalButton, 0, Qt::AlignCenter);
    row->addWidget(m_pSigmoidBrightButton, 0, Qt::AlignRight | Qt::AlignVCenter);

    m_pSigmoidLabel = new _QLabel(m_pSigmoidGroupBox);
    m_pSigmoidLabel->setFixedSize(255, 150);
    m_pSigmoidLabel->setToolTip(ToolTip(tr("tooltip HDR Dynamik Label Tooltip")));
    // Laid out under the sigmoid label, but the constructor hides it right after the first update.
    m_pContrastLabel = new QLabel(m_pSigmoidGroupBox);
    m_pContrastLabel->setFixedSize(255, 20);
    m_pContrastLabel->setToolTip(ToolTip(tr("tooltip HDR Dynamik anzeige")));
    layout->addWidget(m_pSigmoidLabel);
    layout->addWidget(m_pContrastLabel);
    m_pLayout->addWidget(m_pSigmoidGroupBox);
}

void HDROperatorDockWidget::ShowFusionMetric(int index)
{
    // Lets callers pass a metric in before BuildHDRMethodSection has created the box; the value is
    // then dropped.
    if (!m_pFusionMetricComboBox)
        return;
    // Shows an index that was decided elsewhere. Blocking the box's signals keeps
    // fusionMetricComboBoxIndexChanged from treating it as a user's choice, and the block ends
    // with the method. An index of -1 leaves the box without a selection.
    const QSignalBlocker block(m_pFusionMetricComboBox);
    m_pFusionMetricComboBox->setCurrentIndex(index);
}
