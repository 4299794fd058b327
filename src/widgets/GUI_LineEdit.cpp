/*
 * Builds a text field whose icon and clear button are child widgets laid over the field, with
 * style-sheet padding keeping the text clear of them. Key presses and focus changes both feed one
 * outgoing signal, SigEditingFinished. Qt's editingFinished also fires when the focus goes, so
 * m_bFocusLost filters that case out, and event() adds the report for Tab itself. Showing and
 * resizing both lead to UpdateMetric, which derives icon, button and padding from the current
 * height.
 */
#include "GUI_LineEdit.h"
#include "logcategories.h"

#include "GUI_ValueModel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include <iostream>

// The toolkit's own theme icons live in a resource of this static library;
// registered here because nothing else references it.
static void RegisterToolkitIcons()
{
    // The static makes the registration run once, however many line edits are built. The function
    // stands outside namespace GUI because Q_INIT_RESOURCE cannot be used inside a namespace.
    static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace GUI
{
CLineEdit::CLineEdit(EFlags flags, QString const& iconName, QWidget* pParent)
    : QLineEdit(pParent), m_Flags(flags), m_sIconName(iconName)
{
    RegisterToolkitIcons();
    ConstructElements();
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished, Qt::DirectConnection);
}

void CLineEdit::ConstructElements()
{
    const bool clear = (m_Flags & eCLEAR_BUTTON) != 0;
    // With neither element there is no layout, both pointers stay null and UpdateMetric leaves the
    // style sheet alone.
    if (m_sIconName.isEmpty() && !clear)
        return;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!m_sIconName.isEmpty()) {
        layout->addSpacing(4);
        m_pIconLabel = new QLabel(this);
        m_pIconLabel->setPixmap(QIcon::fromTheme(m_sIconName, QIcon()).pixmap(20, 20));
        layout->addWidget(m_pIconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (clear) {
        m_pClearButton = new QToolButton(this);
        SetStyleSheetIfChanged(m_pClearButton, QStringLiteral("QToolButton { border: none; }"));
        m_pClearButton->setIcon(QIcon::fromTheme(QStringLiteral("LineeditClear")));
        // Without its own cursor the button would inherit the field's text cursor.
        m_pClearButton->setCursor(Qt::ArrowCursor);
        m_pClearButton->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip LineEdit Clear Button") +
                                   QStringLiteral("</p></H3><p></p>"));
        m_pClearButton->setEnabled(false);
        m_pClearButton->hide();
        layout->addWidget(m_pClearButton, 0, Qt::AlignRight | Qt::AlignVCenter);
        connect(m_pClearButton, &QToolButton::clicked, this, &CLineEdit::OnClearBtn);
        connect(this, &QLineEdit::textChanged, this, &CLineEdit::OnUpdateClearBtn, Qt::DirectConnection);
        layout->addSpacing(2);
    }
}

bool CLineEdit::event(QEvent* e)
{
    const bool result = QLineEdit::event(e);
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Tab)
            emit SigEditingFinished(); // the editingFinished of the focus change is suppressed
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            e->accept(); // keeps a surrounding dialog's default button from firing
    }
    return result;
}

void CLineEdit::focusInEvent(QFocusEvent* e)
{
    m_bFocusLost = false;
    QLineEdit::focusInEvent(e);
}

void CLineEdit::focusOutEvent(QFocusEvent* e)
{
    // Set before the base call, because that call emits editingFinished and OnEditingFinished must
    // already see the flag.
    m_bFocusLost = true;
    QLineEdit::focusOutEvent(e);
}

void CLineEdit::OnEditingFinished()
{
    if (!m_bFocusLost)
        emit SigEditingFinished();
}

void CLineEdit::OnClearBtn()
{
    zoInfo(lcWidgets).noquote().nospace() << "GUI::CLineEdit::OnClearBtn()";
    // The resulting textChanged hides the button through OnUpdateClearBtn; clearing does not count
    // as the end of an edit.
    clear();
}

void CLineEdit::OnUpdateClearBtn(QString const& rStr)
{
    if (!m_pClearButton)
        return;
    m_pClearButton->setEnabled(!rStr.isEmpty());
    m_pClearButton->setVisible(!rStr.isEmpty());
}

void CLineEdit::showEvent(QShowEvent* e)
{
    zoInfo(lcWidgets).noquote().nospace() << "GUI::CLineEdit::showEvent()";
    UpdateMetric();
    QLineEdit::showEvent(e);
}

void CLineEdit::resizeEvent(QResizeEvent* e)
{
    zoInfo(lcWidgets).noquote().nospace() << "GUI::CLineEdit::resizeEvent()";
    UpdateMetric();
    QLineEdit::resizeEvent(e);
}

void CLineEdit::UpdateMetric()
{
    // A height of 24 gives squares of 22, a left padding of 30 and a right padding of 26, which
    // covers the layout's outer spacing of 4 or 2 pixels and leaves a small gap before the text.
    const int side = height() - 2;
    const QSize square(side, side);
    QString left, right;
    if (!m_sIconName.isEmpty() && m_pIconLabel) {
        left = QStringLiteral("padding-left: %1px;").arg(side + 8);
        if (m_pIconLabel->size() != square)
            m_pIconLabel->setFixedSize(square);
    }
    if ((m_Flags & eCLEAR_BUTTON) && m_pClearButton) {
        right = QStringLiteral("padding-right: %1px;").arg(side + 4);
        if (m_pClearButton->size() != square)
            m_pClearButton->setFixedSize(square);
    }
    if (!left.isEmpty() || !right.isEmpty())
        SetStyleSheetIfChanged(this, QStringLiteral("QLineEdit {") + left + right + QStringLiteral("}"));
}
} // namespace GUI
