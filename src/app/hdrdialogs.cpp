/*
 * Gives the program its message, input, information and file dialogs as layers over the Qt
 * classes. The message box widens itself after Qt has laid it out, so that a long title fits, and
 * does so again after later layout requests. The information dialog is a base class with a content
 * row for its subclasses and an optional info area on the right. The on/off state of that area is
 * taken from the main window on showing and handed back in done().
 */
#include "hdrdialogs.h"

#include "hdrinfodockwidget.h"
#include "hdrmainwindow.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QVBoxLayout>

#include <algorithm>

// ---------------------------------------------------------------- HDRMessageBox

HDRMessageBox::HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, QString const& title, QString const& text,
                             QString const& yesText, QString const& noText)
    : QMessageBox(parent)
{
    Init(icon, title, text);
    if (!yesText.isEmpty())
        m_pYesButton = addButton(yesText, QMessageBox::YesRole);
    // A box shows only the buttons it names: no blank one for an empty text.
    if (!noText.isEmpty() || !m_pYesButton)
        m_pNoButton = addButton(noText, QMessageBox::NoRole);
    // No is the default where it exists, so Enter does not confirm until SetYesIsStandardButton is
    // called. One of the two is present here, because a box without a Yes button gets a No button
    // even for an empty text.
    setDefaultButton(m_pNoButton ? m_pNoButton : m_pYesButton);
}

HDRMessageBox::HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, QString const& title, QString const& text,
                             QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
    : QMessageBox(parent)
{
    Init(icon, title, text);
    // These buttons are not kept in m_pYesButton, so the answer comes from the box's result and
    // not from YesClicked.
    setStandardButtons(buttons);
    setDefaultButton(defaultButton);
}

void HDRMessageBox::Init(QMessageBox::Icon icon, QString const& title, QString const& text)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
}

bool HDRMessageBox::YesClicked() const
{
    // Without the null check, a box that has no Yes button and no answer yet would compare null
    // with null and report Yes.
    return m_pYesButton != nullptr && clickedButton() == static_cast<QAbstractButton*>(m_pYesButton);
}

void HDRMessageBox::SetYesIsStandardButton()
{
    if (m_pYesButton)
        setDefaultButton(m_pYesButton);
}

int HDRMessageBox::TitleBarWidth(QWidget const* w, QString const& title)
{
    // The window manager draws the title bar with its own font, icon and
    // buttons, none of which the toolkit is told. The box reckons with the
    // title in bold, as most draw it (a bold face is never narrower), in the
    // font the platform names for title bars, and beside it with an icon and
    // three buttons, each as wide as the bar is high: the style's bar or the
    // window manager's frame, once it has framed the box.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    QStyleOptionTitleBar bar;
    bar.initFrom(w);
    bar.text = title;
    bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                        Qt::WindowCloseButtonHint;
    bar.subControls = QStyle::SC_All;
    const int barHeight = std::max({w->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, w), metrics.height(),
                                    w->geometry().top() - w->frameGeometry().top()});
    // What the style's own bar leaves beside its label, should it need more.
    constexpr int kProbe = 4000;
    // Set after initFrom, which fills in the widget's own rectangle. What the label leaves of the
    // 4000 goes to icon and buttons: a label of 3900 leaves 100, and with a bar 30 high the larger
    // 4 * 30 = 120 is used.
    bar.rect = QRect(0, 0, kProbe, barHeight);
    const QRect label = w->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, w);
    const int decorations = std::max(4 * barHeight, kProbe - label.width());
    // A margin of two letters beside the text, as title bars keep one.
    return metrics.horizontalAdvance(title) + 2 * metrics.averageCharWidth() + decorations;
}

void HDRMessageBox::showEvent(QShowEvent* event)
{
    // The message box sizes itself as it is shown and at every layout request.
    QMessageBox::showEvent(event);
    WidenForTitle();
}

bool HDRMessageBox::event(QEvent* event)
{
    // The base class comes first, because it sets its own size on a layout request and would undo
    // an earlier widening.
    const bool done = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest)
        WidenForTitle();
    return done;
}

void HDRMessageBox::WidenForTitle()
{
    if (!isVisible())
        return;
    int needed = TitleBarWidth(this, windowTitle());
    if (const QScreen* s = screen())
        needed = std::min(needed, s->availableGeometry().width());
    // The box is widened but not narrowed: at 400 wide with a need of 336 it stays as it is.
    if (width() >= needed)
        return;
    QLayout* grid = layout();
    // Wrapped text may need fewer lines in a wider box, so the height is worked out again for the
    // new width.
    const int height =
        grid && grid->hasHeightForWidth() ? std::max(grid->totalHeightForWidth(needed), 1) : this->height();
    setFixedSize(needed, height);
    // The box's own size request would shrink it again.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

// ---------------------------------------------------------------- HDRInputDialog

HDRInputDialog::HDRInputDialog(QWidget* parent, QString const& title, QString const& label, QString const& text,
                               QString const& okText, QString const& cancelText)
    : QInputDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setInputMode(QInputDialog::TextInput);
    // The trailing blanks widen the dialog so longer names fit.
    setLabelText(label + QString(50, QLatin1Char(' ')));
    setWindowTitle(title);
    setTextValue(text);
    // Both button texts come from the caller, so they do not depend on a translation of Qt's own.
    setOkButtonText(okText);
    setCancelButtonText(cancelText);
}

// ---------------------------------------------------------------- HDRInfoDialog

HDRInfoDialog::HDRInfoDialog(QWidget* parent) : QDialog(parent)
{
    // CustomizeWindowHint turns off the default title bar hints, which leaves the title and the
    // close button named here.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setWindowOpacity(1.0);
    m_pContentRow = new QHBoxLayout(this);
    m_pContentRow->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Ties the dialog to the size its layout asks for: the user cannot resize it, and it follows
    // when the info text is shown or hidden.
    m_pContentRow->setSizeConstraint(QLayout::SetFixedSize);
}

void HDRInfoDialog::CreateInfoArea()
{
    // The browser marks the area as built, so a second call adds nothing. The area is appended to
    // the row, so content added before the call stands to its left.
    if (m_pInfoBrowser)
        return;
    auto* separator = new QWidget(this);
    separator->setFixedWidth(2);
    separator->setStyleSheet(QStringLiteral("border: 2px solid black;"));
    m_pContentRow->addWidget(separator);

    m_pInfoColumn = new QVBoxLayout();
    m_pInfoColumn->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pContentRow->addLayout(m_pInfoColumn);

    m_pInfoButton = new QPushButton(this);
    m_pInfoButton->setIcon(QIcon::fromTheme(QStringLiteral("help")));
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip(QStringLiteral("<H3><p>") + tr("Informationen") + QStringLiteral("</p></H3><p></p>"));
    connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);
    // Though hidden here, the button still carries the state: showEvent sets its check mark and
    // done() reads it.
    m_pInfoButton->hide();
    m_pInfoColumn->addWidget(m_pInfoButton);

    m_pInfoBrowser = new _QTextBrowser(this);
    m_pInfoBrowser->setFixedWidth(300);
    m_pInfoBrowser->setOpenExternalLinks(true);
    m_pInfoBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pInfoColumn->addWidget(m_pInfoBrowser);

    if (auto* mainWindow = qobject_cast<HDRMainWindow*>(parentWidget()))
        connect(this, &HDRInfoDialog::showInfo, mainWindow, &HDRMainWindow::showInfoClickedExternal);
}

static bool ShowInfoChecked()
{
    return g_pHDRMainWindow && g_pHDRMainWindow->ShowInfoAction() && g_pHDRMainWindow->ShowInfoAction()->isChecked();
}

void HDRInfoDialog::showEvent(QShowEvent* event)
{
    if (m_pInfoButton) {
        // Takes over the state of the main window's action and the dock's text, then hides the
        // dock, so the text is not on screen twice. The browser's visibility has to be settled
        // before Resize, which measures the layout.
        const bool checked = ShowInfoChecked();
        m_pInfoButton->setChecked(checked);
        if (g_pInfoDockWidget && g_pInfoDockWidget->TextView())
            m_pInfoBrowser->setHtml(g_pInfoDockWidget->TextView()->document()->toHtml());
        m_pInfoBrowser->setVisible(checked);
        if (g_pInfoDockWidget)
            g_pInfoDockWidget->setVisible(false);
        Resize(true);
    }
    QDialog::showEvent(event);
}

void HDRInfoDialog::infoButtonClicked()
{
    if (!m_pInfoButton)
        return;
    const bool checked = m_pInfoButton->isChecked();
    m_pInfoBrowser->setVisible(checked);
    emit showInfo(checked);
    Resize(false);
}

void HDRInfoDialog::done(int r)
{
    // Hands the state back before closing, so that the main window's action matches the choice
    // made here.
    if (m_pInfoButton && g_pHDRMainWindow)
        g_pHDRMainWindow->SetShowInfoActChecked(m_pInfoButton->isChecked());
    QDialog::done(r);
}

void HDRInfoDialog::Resize(bool center)
{
    adjustSize();
    if (!center)
        return;
    adjustSize();
    // Centres the outer frame, title bar included, because move() positions the frame too. With a
    // main window from 100 to 1099 the middle is 599, and a frame 400 wide starts at 399. Without
    // a main window the position is kept.
    QRect frame = frameGeometry();
    if (g_pHDRMainWindow) {
        const QRect main = g_pHDRMainWindow->geometry();
        const QPoint mid((main.left() + main.right()) / 2, (main.top() + main.bottom()) / 2);
        frame.moveTopLeft(QPoint(mid.x() - frame.width() / 2, mid.y() - frame.height() / 2));
    }
    move(frame.topLeft());
}

// ---------------------------------------------------------------- HDRFileDialog

HDRFileDialog::HDRFileDialog(QWidget* parent, QString const&, QString const&, QString const&, QFileDialog::FileMode,
                             QFileDialog::Option)
    : QFileDialog(parent, Qt::Dialog)
{
}
