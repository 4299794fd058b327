// The operator catalogue of the post-processing dock: reading the built-in and
// the add-on catalogue documents and taking their operators.
#include "hdrpostprocessingdockwidget.h"
#include "logcategories.h"

#include "VX_system.h"
#include "hdrmainwindow.h"
#include "hdrpositionpicker.h"
#include "hdrslider.h"
#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStackedWidget>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdio>

// Outside the namespace: the resource macro declares a global function.
static void RegisterOperatorCatalogues() { Q_INIT_RESOURCE(hdroperators); }

namespace
{
// The built-in catalogue is some 30 kilobytes; an add-on's is of the same kind.
constexpr qint64 kMaxCatalogueBytes = 4 * 1024 * 1024;
// Number of add-on slots LoadCatalogues asks for a name. Empty slots are skipped, so the used ones
// may have gaps between them.
constexpr int kAddonSlots = 128;

// A path into the Qt resources; LoadCatalogues registers them before opening it, which resources
// linked in from a static library need.
const QString kBuiltInCatalogue = QStringLiteral(":/operators/PPOperators.xml");

// The position in this table is the type number, which also picks the row in s_PPOperatorColors,
// so the order must match both. "geometry", for example, is 2.
const char* const kTypeTexts[8] = {"tonemapping", "enhance", "geometry", "exposure",
                                   "color",       "smooth",  "artwork",  "mask"};

// The match is case-sensitive. Other elements inside an operator are passed over without an error.
bool IsParameterTag(QStringView tag)
{
    for (const char* t : {"combo", "geometry", "slider", "line", "position", "spline", "color"})
        if (tag == QLatin1String(t))
            return true;
    return false;
}

// Copies names and values into strings of their own, because the reader's views do not outlast its
// next step. An attribute that is absent later reads as an empty string, hence as 0 or false.
QHash<QString, QString> Attributes(QXmlStreamReader const& xml)
{
    QHash<QString, QString> attributes;
    for (const QXmlStreamAttribute& a : xml.attributes())
        attributes.insert(a.name().toString(), a.value().toString());
    return attributes;
}

// A type text the catalogue does not know is filed with the masks: its colour
// and its type number then stay within the table.
int TypeNumber(QString const& type)
{
    // The comparison is exact: "color" gives 4, while "Color" falls through to the masks.
    for (int i = 0; i < 8; ++i)
        if (type == QLatin1String(kTypeTexts[i]))
            return i;
    return SOperator::eMASK;
}

void PrintParseError(QString const& path, QString const& error, qint64 line, qint64 column)
{
    zoWarning(lcPostProcessing, "ERROR in %s: %s at line %lld column %lld", path.toUtf8().constData(),
              error.toUtf8().constData(), static_cast<long long>(line), static_cast<long long>(column));
    std::fflush(stdout);
}

// Add-on file names are plain names inside the add-on folder.
bool IsPlainFileName(QString const& name)
{
    // Both separators are refused on every platform, and two dots anywhere in the name, so
    // "my..file.xml" is turned down as well.
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String(".."));
}
} // namespace

// Flattens the document into a list of operators, each with its attributes and the parameter
// elements found at any depth below it, in document order. error, line and column are written only
// on failure. After a parse error the operators read so far remain in doc, and LoadCatalogues
// still takes them.
bool HDRPostProcessingDockWidget::ReadCatalogueDocument(QIODevice& device, SPPCatalogueDocument& doc, QString& error,
                                                        qint64& line, qint64& column)
{
    doc.operators.clear();
    // One byte more than allowed is requested, so excess length shows without reading the rest:
    // 4194304 bytes pass, 4194305 are refused.
    const QByteArray data = device.read(kMaxCatalogueBytes + 1);
    if (data.size() > kMaxCatalogueBytes) {
        error = QStringLiteral("the catalogue is larger than %1 bytes").arg(kMaxCatalogueBytes);
        line = column = 0;
        return false;
    }
    QXmlStreamReader xml(data);
    int depth = 0;
    int operatorDepth = 0; // depth of the open operator element, 0 outside one
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // Declared entities could blow up or pull in outside text.
            if (!xml.entityDeclarations().isEmpty() || !xml.notationDeclarations().isEmpty())
                xml.raiseError(QStringLiteral("entity declarations are not accepted"));
            break;
        case QXmlStreamReader::EntityReference:
            // The five predefined XML entities arrive as plain text and not here. Raising an error
            // makes atEnd() true, which ends the loop and leads to the failure return below.
            xml.raiseError(QStringLiteral("entity references are not accepted"));
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            // Depth 1 is the root element, whose name is not checked; operators count only below
            // it.
            if (depth < 2)
                break;
            // An operator nested in an open one starts no new record, and its parameter elements
            // go to the outer one.
            if (operatorDepth == 0 && xml.name() == QLatin1String("operator")) {
                doc.operators.append({Attributes(xml), {}});
                operatorDepth = depth;
            } else if (operatorDepth > 0 && IsParameterTag(xml.name())) {
                // last() is the open operator: operatorDepth is above 0 only after one has been
                // appended.
                doc.operators.last().elements.append({xml.name().toString(), Attributes(xml)});
            }
            break;
        case QXmlStreamReader::EndElement:
            // Compared before depth is lowered, so an end tag sees the depth its start tag had.
            // With root, operator and slider at 1, 2 and 3, the slider's end leaves the operator
            // open and the end at 2 closes it.
            if (depth == operatorDepth)
                operatorDepth = 0;
            --depth;
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        error = xml.errorString();
        line = xml.lineNumber();
        column = xml.columnNumber();
        return false;
    }
    return true;
}

// Loads the built-in catalogue first, then the add-ons in slot order. Kernels already known are
// skipped on taking, so a built-in operator wins over an add-on's with the same kernel, and an
// earlier slot over a later one.
void HDRPostProcessingDockWidget::LoadCatalogues()
{
    RegisterOperatorCatalogues();
    double start = VX_UI_GetActualTime();
    {
        SPPCatalogueDocument doc;
        QFile file(kBuiltInCatalogue);
        if (file.open(QIODevice::ReadOnly)) {
            QString error;
            qint64 line = 0, column = 0;
            if (!ReadCatalogueDocument(file, doc, error, line, column))
                PrintParseError(QStringLiteral("PPOperators.xml"), error, line, column);
        }
        // Runs even if opening or parsing failed; doc then holds what was read before the error,
        // possibly nothing.
        AddToStackedWidgetFromDoc(std::move(doc));
    }
    zoInfo(lcPostProcessing, " %d ms - AddEffectsToStackedWidget", int(VX_UI_CalcTimeDifference(start)));
    std::fflush(stdout);

    start = VX_UI_GetActualTime();
    QString folder = m_strInitialUserPath;
    if (g_pHDRMainWindow && !folder.isEmpty()) {
        // With or without a closing slash, the user path leads to the same Addons/xml folder.
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        for (int i = 0; i < kAddonSlots; ++i) {
            const QString name = g_pHDRMainWindow->AddonGetXmlName(i);
            if (name.isEmpty())
                continue;
            if (!IsPlainFileName(name)) {
                zoWarning(lcPostProcessing, "Addon XML %s skipped: not a plain file name", name.toUtf8().constData());
                std::fflush(stdout);
                continue;
            }
            const QString path = folder + QStringLiteral("Addons/xml/") + name;
            // Only a regular file of an operator description's length: a FIFO of that
            // name would block the start for ever, a huge file would be read to its end.
            if (const EReadCheck check = VX_CheckReadable(path, EReadKind::AddOn);
                check == EReadCheck::NotRegular || check == EReadCheck::TooLong) {
                zoWarning(lcPostProcessing).noquote().nospace()
                    << "Addon XML skipped: " << VX_ReadRefusalText(path, check, VX_ReadBound(EReadKind::AddOn));
                std::fflush(stdout);
                continue;
            }
            QFile file(path);
            // The opened file is tested again, because the path may have come to name something
            // else since the check above. This also passes over a file that cannot be opened.
            if (!VX_OpenRegularFile(file) || file.size() > VX_ReadBound(EReadKind::AddOn))
                continue;
            SPPCatalogueDocument doc;
            QString error;
            qint64 line = 0, column = 0;
            if (ReadCatalogueDocument(file, doc, error, line, column)) {
                zoInfo(lcPostProcessing, "Addon XML %s successful", path.toUtf8().constData());
                std::fflush(stdout);
            } else {
                PrintParseError(path, error, line, column);
            }
            AddToStackedWidgetFromDoc(std::move(doc));
        }
    }
    zoInfo(lcPostProcessing, " %d ms - Addons AddEffectsToStackedWidget", int(VX_UI_CalcTimeDifference(start)));
    std::fflush(stdout);
}

// Takes the operators that pass the checks. Each adds one entry to the kernel names, the list
// items, its type's items and the catalogue records, so these keep a common order; its parameter
// page follows last.
void HDRPostProcessingDockWidget::AddToStackedWidgetFromDoc(SPPCatalogueDocument doc)
{
    // Summed times and counts: init, base, then the seven element kinds.
    double timing[9] = {};
    // Slot 0 counts the operators looked at, 1 those taken, and 2 to 8 the element kinds, which
    // AddParameterPage counts through counts + 2.
    int counts[9] = {};
    for (SPPCatalogueOperator const& op : doc.operators) {
        double t0 = VX_UI_GetActualTime();
        // A missing version reads as 0 and is accepted, as are 1 and 2; 3 is not. A missing
        // visible attribute hides the operator.
        const bool taken = op.attributes.value(QStringLiteral("visible")) == QLatin1String("1") &&
                           op.attributes.value(QStringLiteral("version")).toInt() <= 2;
        timing[0] += VX_UI_CalcTimeDifference(t0);
        ++counts[0];
        if (!taken)
            continue;

        t0 = VX_UI_GetActualTime();
        // The source text is looked up as written (UTF-8), so that names
        // without a translation keep their umlauts.
        const QString name = QCoreApplication::translate(
            "PPOperators.xml", op.attributes.value(QStringLiteral("name")).toUtf8().constData());
        const QString kernel = op.attributes.value(QStringLiteral("kernel"));
        if (IsKernelInWidgetList(kernel))
            continue;
        // The pipeline hands a kernel at most this many parameter rows.
        if (op.elements.size() > kMaxParameterElements) {
            zoWarning(lcPostProcessing,
                      "PPOperators: operator %s has %d parameter elements, at most %d fit - not taken",
                      kernel.toUtf8().constData(), int(op.elements.size()), kMaxParameterElements);
            std::fflush(stdout);
            continue;
        }
        // Nothing is registered before this point, so a refused operator leaves no trace and a
        // later one with the same kernel can still be taken.
        m_slKernelNames.append(kernel);
        const uint32_t hash = KernelHash(kernel);
        const QString typeText = op.attributes.value(QStringLiteral("type"));
        const int type = TypeNumber(typeText);

        // Created without a list widget, so no widget owns the item yet.
        auto* item = new QListWidgetItem(nullptr, 0);
        m_OperatorListItems.append(item);
        // Groups go by the type text as written, in order of first appearance. An unknown text
        // therefore gets a group of its own, though it has the masks' number and colour.
        if (!m_mapOperatorTypeItems.contains(typeText)) {
            m_slOperatorTypes.append(typeText);
            m_mapOperatorTypeItems.insert(typeText, {});
        }
        m_mapOperatorTypeItems[typeText].append(item);
        item->setText(name);
        // The record below carries the same hash, which leads from a list item back to its
        // catalogue entry through FindOperatorListItemIdx.
        item->setData(Qt::UserRole, hash);
        const int* c = s_PPOperatorColors[type];
        item->setBackground(QColor(c[0], c[1], c[2], c[3]));

        SOperator record;
        record.strKernel = kernel;
        record.uiKernelHash = hash;
        record.strName = name;
        record.eType = type;
        record.bActive = true;
        record.iprecalcSmooth = op.attributes.value(QStringLiteral("precalcSmooth")).toInt();
        record.bReadBWPoint = op.attributes.value(QStringLiteral("readBWpoint")) == QLatin1String("1");
        record.bCalcBW = op.attributes.value(QStringLiteral("calcBW")) == QLatin1String("1");
        record.bCalcGradation = op.attributes.value(QStringLiteral("calcGradation")) == QLatin1String("1");
        record.bPano = op.attributes.value(QStringLiteral("pano")) == QLatin1String("1");
        m_CatalogueOperators.push_back(std::move(record));
        timing[1] += VX_UI_CalcTimeDifference(t0);
        ++counts[1];

        AddParameterPage(op, name, counts + 2);
    }

    const char* const labels[9] = {" init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ",
                                   " eSPLINE ", " eLINE   ", " ePOS    ", " eCOLOR  "};
    double total = 0.0;
    for (int i = 0; i < 9; ++i) {
        zoInfo(lcPostProcessing, "%s%d ms (%d)", labels[i], int(timing[i]), counts[i]);
        // Summed before rounding down, so the total can exceed the printed lines: 0.6 and 0.6
        // print as 0 and 0, but as 1 in total.
        total += timing[i];
    }
    zoInfo(lcPostProcessing, " total   %d ms", int(total));
    std::fflush(stdout);
}

bool HDRPostProcessingDockWidget::IsKernelInWidgetList(QString const& kernel) const
{
    // Case is ignored, so two spellings of one kernel name count as the same operator and the
    // first one stays.
    return m_slKernelNames.contains(kernel, Qt::CaseInsensitive);
}

int HDRPostProcessingDockWidget::FindOperatorListItemIdx(uint32_t hash) const
{
    for (size_t i = 0; i < m_CatalogueOperators.size(); ++i)
        if (m_CatalogueOperators[i].uiKernelHash == hash)
            return int(i);
    // An unknown hash gives the same result as the first operator, so a caller that must tell them
    // apart has to compare the hash at that index.
    return 0;
}

// Returns a copy of the catalogue record with one parameter for each control on its page.
// Parameters are grouped by kind in the order of the loops below, not in catalogue order: a combo
// followed by a slider becomes slider at 0, combo at 1.
SOperator HDRPostProcessingDockWidget::CreateOperatorFromCatalogue(int idx)
{
    // The negative test comes first, because -1 converted to size_t would be a huge number. A bad
    // index yields a default operator.
    if (idx < 0 || size_t(idx) >= m_CatalogueOperators.size())
        return {};
    SParameterSet const& set = ParameterPage(idx);
    SOperator op = m_CatalogueOperators[size_t(idx)];
    // The returned pointer should be used at once and not kept: the next call may make the vector
    // move its elements.
    const auto add = [&op](int kind) -> float* {
        op.vecParameters.emplace_back();
        op.vecParameters.back().eType = kind;
        return op.vecParameters.back().pfValues;
    };
    for (HDRSlider* s : set.vecSlider)
        add(SParameter::eSLIDER)[0] = s->GetCenterValueF();
    for (HDRPositionPicker* p : set.vecPositionPicker)
        p->GetDefaultValues(add(SParameter::ePOS));
    for (HDRPositionPicker* p : set.vecLinePicker)
        p->GetDefaultValues(add(SParameter::eLINE));
    for (HDRPositionPicker* p : set.vecSplinePicker)
        p->GetDefaultValues(add(SParameter::eSPLINE));
    for (HDRPositionPicker* p : set.vecColorPicker)
        p->GetDefaultValues(add(SParameter::eCOLOR));
    // The combo boxes are only counted, not asked for a default; every combo parameter starts with
    // the same two values.
    for (qsizetype i = 0; i < set.vecComboBox.size(); ++i) {
        float* v = add(SParameter::eCOMBO);
        v[0] = 0.0f;
        v[1] = 100.0f;
    }
    for (HDRPositionPicker* p : set.vecGeometryPicker)
        p->GetDefaultValues(add(SParameter::eGEO));
    return op;
}
