/*
 * Builds a dialog that lists camera models grouped by maker as one HTML string, m_strText, and
 * shows it in a text browser. The constructor sizes the view, loads the tables and builds the
 * widgets, but leaves the text empty. CreateText() fills it on every show event and whenever the
 * maker filter changes, reading the filter straight from the combo box. The browser button writes
 * the same string to a page in the user folder and hands it to the desktop, so the page carries
 * whatever filter was last shown.
 */
#include "hdrrawformatwindow.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "bundleinfo.h"
#include "hdrmainwindow.h"
#include "programversion.h"

#include "io/VX_safefile.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

#include <iostream>

namespace
{

// Without a primary screen a size of 1920 x 1080 is assumed, so the view still gets a usable size
// of 1344 x 672.
QSize primaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1920, 1080);
}

} // namespace

// Only the function is stored during static initialisation. It first runs in a constructor, when
// the application object that knows the screens exists.
std::function<QSize()> HDRRawformatWindow::sm_ScreenSize = primaryScreenSize;
std::function<bool(QUrl const&)> HDRRawformatWindow::sm_OpenUrl = [](QUrl const& url) {
    return QDesktopServices::openUrl(url);
};

// The height is half the width, so only screens nearly three times as wide as high need more than
// one attempt. For 1920 x 1080 the first attempt gives 1344 x 672 and fits. For 3840 x 1080 the
// heights at 0.7, 0.65 and 0.6 are all above 1080, and the fourth attempt returns 2111 x 1055.
// Exact decimals would have given 2112 x 1056.
QSize HDRRawformatWindow::TextViewSize(QSize screen)
{
    // Single precision throughout: the steps of 0.05 land just below the
    // decimal values, and the sizes follow from that.
    float f = 0.7f;
    int width = 0, height = 0;
    // Thirteen attempts take the factor from 0.7 down to about 0.1, so it stays positive. If no
    // attempt is lower than the screen, the size of the last one is returned.
    for (int attempt = 0; attempt < 13; ++attempt) {
        const float p = f * float(screen.width());
        width = int(p);
        height = int(p * 0.5f);
        if (height < screen.height())
            break;
        f = f - 0.05f;
    }
    return QSize(width, height);
}

HDRRawformatWindow::HDRRawformatWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Rawformat Window Title"));
    // Calling an empty std::function throws, so a cleared hook falls back to the primary screen.
    const QSize view = TextViewSize(sm_ScreenSize ? sm_ScreenSize() : primaryScreenSize());
    m_iTextWidth = view.width();
    m_iTextHeight = view.height();
    // Must come before the combo box is filled below, which copies the makers from m_slProducers.
    CreateData();

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    ContentRow()->addLayout(column);

    auto* producerRow = new QHBoxLayout();
    producerRow->setAlignment(Qt::AlignCenter);
    m_pProducerLabel = new QLabel(tr("Hersteller:"), this);
    producerRow->addWidget(m_pProducerLabel);
    m_pProducerComboBox = new GUI::CComboBox(nullptr, false);
    m_pProducerComboBox->setFixedWidth(200);
    m_pProducerComboBox->setToolTip(GUI::RichToolTip(tr("Tooltip Hersteller wählen")));
    producerRow->addWidget(m_pProducerComboBox);
    column->addLayout(producerRow);

    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iTextWidth, m_iTextHeight);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // Scroll bars bring a context menu of their own, so the policy set on the browser is repeated
    // for both.
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    column->addWidget(m_pTextBrowser);

    auto* buttonRow = new QHBoxLayout();
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    m_pBrowserButton->setFixedSize(156, 34);
    m_pBrowserButton->setToolTip(GUI::RichToolTip(tr("Tooltip Rawformat im Browser öffnen")));
    buttonRow->addWidget(m_pBrowserButton, 0, Qt::AlignBottom | Qt::AlignLeft);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(156, 34);
    m_pCloseButton->setToolTip(GUI::RichToolTip(tr("Rawformat Window verlassen")));
    buttonRow->addWidget(m_pCloseButton, 0, Qt::AlignBottom | Qt::AlignRight);
    column->addLayout(buttonRow);

    m_pProducerComboBox->addItem(tr("alle Hersteller"));
    // The separator takes up index 1, so the maker at list position k has combo index k + 2.
    // CreateText() relies on this offset; another fixed entry here would have to change it there
    // too.
    m_pProducerComboBox->insertSeparator(1);
    m_pProducerComboBox->addItems(m_slProducers);
    m_pProducerComboBox->setMaxVisibleItems(30);
    // Connected only now, so that filling the box builds no text.
    connect(m_pProducerComboBox, &QComboBox::currentIndexChanged, this, &HDRRawformatWindow::producerSelected);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRRawformatWindow::browserClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRRawformatWindow::confirmClicked);
}

HDRRawformatWindow::~HDRRawformatWindow() = default;

void HDRRawformatWindow::CreateText()
{
    // 0 stands for all makers, 2 and above for a single one.
    const int chosen = m_pProducerComboBox->currentIndex();
    // The text is rebuilt from scratch, since everything below appends. The total in the title
    // counts all models, even when a filter is set.
    m_strText.clear();
    m_strText += QStringLiteral("<center><p><font size=6><b>") + tr("Rawformat Title") + QStringLiteral(" (") +
                 QString::number(m_slModels.size()) + QStringLiteral(")") + QStringLiteral("</b></font></p></center>");
    m_strText += QStringLiteral("<center><p><font size=5>") +
                 QCoreApplication::translate("Program", "VERSION_NAME BROVA") + QLatin1Char(' ') +
                 QCoreApplication::translate("Program", "BROVA VERSION_NORMAL") + QStringLiteral(" - ") +
                 QLatin1String(ProgramVersion::kText) + QStringLiteral("</font></p></center>");
    if (chosen != 0)
        m_strText += QStringLiteral("<br><center><p><font size=6><i>") + tr("Suchfilter") + QStringLiteral(": ") +
                     m_slProducers.value(chosen - 2) + QStringLiteral("</i></font></p></center>");

    for (int k = 0; k < m_slProducers.size(); ++k) {
        if (chosen != 0 && chosen != k + 2)
            continue;
        const QString& maker = m_slProducers[k];
        // The heading comes before the models but shows their number, so a placeholder holds its
        // place until they are counted.
        const QString placeholder = QString::asprintf("KEY_MODEL_%d", k);
        m_strText += QStringLiteral("<br><center><p><font size=6><u>") + maker + QStringLiteral(" (") + placeholder +
                     QStringLiteral(")") + QStringLiteral("</u></font></p></center>");
        m_strText += QStringLiteral("<center><font size=5>");
        const qsizetype blank = maker.indexOf(QLatin1Char(' '));
        // Models are matched by the first word of the maker only: a maker "Alpha Beta" collects
        // the entries that start with "Alpha", case included.
        const QString prefix = blank < 0 ? maker : maker.left(blank);
        int count = 0;
        for (const QString& entry : m_slModels) {
            if (!entry.startsWith(prefix, Qt::CaseSensitive))
                continue;
            QString shown = entry;
            const qsizetype first = entry.indexOf(QLatin1Char(' '), 0, Qt::CaseInsensitive);
            // The heading already names the maker, so the first word and its blank are dropped:
            // "Alpha X100 Pro" is shown as "X100 Pro". An entry without a blank is shown whole.
            if (first >= 0)
                shown.remove(entry.left(first + 1), Qt::CaseInsensitive);
            m_strText += QStringLiteral("<p>") + shown + QStringLiteral("</p>");
            ++count;
        }
        // Has to happen within the same pass. If the replacements waited until after the loop,
        // KEY_MODEL_1 would also match the start of KEY_MODEL_10 and spoil that count.
        m_strText.replace(placeholder, QString::number(count), Qt::CaseInsensitive);
        m_strText += QStringLiteral("</font></center>");
    }
    m_pTextBrowser->setHtml(m_strText);
}

void HDRRawformatWindow::showEvent(QShowEvent* event)
{
    // The constructor builds no text, so this is what fills the view for the first time. It runs
    // before the base handler.
    CreateText();
    QDialog::showEvent(event);
}

// Calls QDialog directly, as showEvent() does, so nothing that HDRInfoDialog might do in its own
// version is run.
void HDRRawformatWindow::done(int r) { QDialog::done(r); }

// The index is ignored because CreateText() asks the combo box itself; that way showEvent() can
// share the same path.
void HDRRawformatWindow::producerSelected(int) { CreateText(); }

QString HDRRawformatWindow::PagePath()
{
    const QString folder = g_pHDRMainWindow ? g_pHDRMainWindow->GetUserFolder() : BundleInfo::UserFolder();
    // The name is appended without a separator, so the folder has to end with one.
    return folder + QStringLiteral("rawformat.html");
}

void HDRRawformatWindow::browserClicked()
{
    const QString path = PagePath();
    // The save file does not create folders, so a missing user folder is made first. A failure
    // here shows up when the file is opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A save file renames over its target: never over a FIFO or device.
    if (!VX_IsRegularFileOrMissing(path)) {
        zoWarning(lcRaw).noquote().nospace()
            << "HDRRawformatWindow::browserClicked() -> " << path << " is not a regular file, not written";
        return;
    }
    // The page goes to a temporary name and replaces the old one only when
    // complete, so a failed write keeps the page of the last click.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        zoWarning(lcRaw).noquote().nospace()
            << "HDRRawformatWindow::browserClicked() -> cannot write " << path << ": " << file.errorString();
        return;
    }
    {
        QTextStream stream(&file);
        stream << "<font face=Arial,Verdana>" << m_strText << Qt::endl;
        stream.flush();
        // A cancelled save file makes commit() return false, so a failed write ends in the same
        // warning as a failed rename and the desktop is not called.
        if (stream.status() != QTextStream::Ok)
            file.cancelWriting();
    }
    if (!file.commit()) {
        zoWarning(lcRaw).noquote().nospace()
            << "HDRRawformatWindow::browserClicked() -> " << path << " not written: " << file.errorString();
        return;
    }
    // Reached only when the new page is in place. The opener's result is not used, and with an
    // empty hook the page is written but not opened.
    if (sm_OpenUrl)
        sm_OpenUrl(QUrl::fromLocalFile(path));
}

void HDRRawformatWindow::confirmClicked() { close(); }

void HDRRawformatWindow::CloseControlled() { reject(); }
