/*
 * Builds a header row above a vertical content layout and switches whatever is registered with it
 * between open and closed. A press on the header travels through clicked() and collapseClicked()
 * to Collapse(), which applies the new state to the listed widgets and layouts, updates the arrow
 * and margins, and emits collapse(). m_bOpened holds the state, while m_bCollapseEnabled can block
 * changes to it. A change reaches only what has been registered by then.
 */
#include "hdrcollapsible.h"

#include "GUI_ValueModel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

// The arrow pictures are resources of the zarnui library and must be registered by name.
static void RegisterArrowIcons() { Q_INIT_RESOURCE(icons); }

namespace
{
// Applies while a click can toggle the group; the frozen style below differs only in its hover
// colour code.
const char* const kTitleStyle = "QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } QLabel:hover { "
                                "color: #STYLE_TEXTCOLOR-4; }";
const char* const kFrozenTitleStyle = "QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } "
                                      "QLabel:hover { color: #STYLE_TEXTCOLOR-1; }";
} // namespace

HDRCollapsibleHeader::HDRCollapsibleHeader(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void HDRCollapsibleHeader::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    emit clicked();
}

HDRCollapsible::HDRCollapsible(QWidget* parent, Qt::WindowFlags)
    : QGroupBox(parent), m_bOpened(true), m_bModified(false), m_bCollapseEnabled(true), m_bOpenedBeforeDisable(true)
{
    // A static local runs the registration once, in the first group built, before UpdateArrow()
    // below looks up an icon.
    static const bool registered = (RegisterArrowIcons(), true);
    Q_UNUSED(registered);

    m_pContentLayout = new QVBoxLayout(this);
    m_pContentLayout->setAlignment(Qt::AlignTop);
    m_pContentLayout->setSpacing(3);
    UpdateMargins();

    m_pHeader = new HDRCollapsibleHeader(this);
    m_pContentLayout->addWidget(m_pHeader);
    auto* headerLayout = new QHBoxLayout(m_pHeader);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    headerLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

    m_pArrow = new QLabel(m_pHeader);
    m_pArrow->setFixedSize(22, 22);
    m_pArrow->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(m_pArrow);
    UpdateArrow();

    // The title takes the whole header beside the arrow, and a title longer
    // than that (a translation, a large font) wraps: the counts some callers
    // put at its end are never cut off.
    m_pTitle = new QLabel(QString(), m_pHeader);
    m_pTitle->setMinimumWidth(200);
    m_pTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pTitle->setWordWrap(true);
    m_pTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    headerLayout->addWidget(m_pTitle, 1);
    UpdateTitleStyle();
}

HDRCollapsible::~HDRCollapsible() = default;

void HDRCollapsible::SetHeader(const QString& text) { m_pTitle->setText(text); }

void HDRCollapsible::TransferTooltipToTitle()
{
    m_pTitle->setToolTip(toolTip());
    setToolTip(QString());
}

// The two flags are independent: a widget placed elsewhere by the caller can still be hidden with
// the group. The list holds plain pointers and drops none, so a listed widget must stay alive as
// long as Collapse() can run.
void HDRCollapsible::AddWidget(QWidget* widget, bool addToLayout, bool hideWithGroup)
{
    if (addToLayout)
        m_pContentLayout->addWidget(widget);
    if (hideWithGroup)
        m_HideList.append(widget);
}

void HDRCollapsible::AddWidgetToHideList(QWidget* widget) { m_HideList.append(widget); }

void HDRCollapsible::AddVSpacer(int height, bool addToLayout, bool hideWithGroup)
{
    auto* spacer = new QWidget(this);
    spacer->setFixedHeight(height);
    spacer->setStyleSheet(GUI::ReplaceStyleCodes(QStringLiteral("background: transparent;")));
    AddWidget(spacer, addToLayout, hideWithGroup);
}

void HDRCollapsible::InsertLayout(QLayout* layout, bool rememberMargins)
{
    m_pContentLayout->addLayout(layout);
    if (rememberMargins) {
        // Both lists grow together, so one index finds a layout and its margins. Margins the
        // caller changes later are overwritten at the next opening.
        m_Layouts.append(layout);
        m_Margins.append(layout->contentsMargins());
    }
}

void HDRCollapsible::Collapse(bool open)
{
    if (!m_bCollapseEnabled)
        return;
    for (QWidget* w : m_HideList)
        w->setVisible(open);
    for (qsizetype i = 0; i < m_Layouts.size(); ++i)
        m_Layouts[i]->setContentsMargins(open ? m_Margins[i] : QMargins(0, 0, 0, 0));
    m_bOpened = open;
    UpdateArrow();
    UpdateMargins();
    // Emitted after opening as well as closing, even when the state was already the requested one.
    emit collapse();
}

void HDRCollapsible::EnableCollapse(bool enable)
{
    // A repeated disable must stop here, or it would save the forced open state over the
    // remembered one.
    if (enable == m_bCollapseEnabled)
        return;
    // Collapse() returns at once while the flag is false, so the flag is set before the call here
    // and cleared after it in the other branch. A closed group thus stores false, opens, and
    // closes again when collapsing is enabled.
    if (enable) {
        m_bCollapseEnabled = true;
        Collapse(m_bOpenedBeforeDisable);
    } else {
        m_bOpenedBeforeDisable = m_bOpened;
        Collapse(true);
        m_bCollapseEnabled = false;
    }
    m_pArrow->setVisible(m_bCollapseEnabled);
    UpdateTitleStyle();
}

void HDRCollapsible::SetModified(bool modified)
{
    if (modified == m_bModified)
        return;
    m_bModified = modified;
    UpdateArrow();
}

void HDRCollapsible::collapseClicked()
{
    if (m_bCollapseEnabled)
        Collapse(!m_bOpened);
}

void HDRCollapsible::UpdateArrow()
{
    QString name = m_bOpened ? QStringLiteral("CollapsableArrowUp") : QStringLiteral("CollapsableArrowDown");
    if (m_bModified)
        name += QStringLiteral("_Changed");
    // A missing icon gives a null pixmap and leaves the arrow empty.
    m_pArrow->setPixmap(QIcon::fromTheme(name).pixmap(16, 16, QIcon::Normal, QIcon::Off));
}

void HDRCollapsible::UpdateMargins() { m_pContentLayout->setContentsMargins(11, 2, 11, m_bOpened ? 11 : 2); }

void HDRCollapsible::UpdateTitleStyle()
{
    GUI::SetStyleSheetIfChanged(m_pTitle, QLatin1String(m_bCollapseEnabled ? kTitleStyle : kFrozenTitleStyle));
}
