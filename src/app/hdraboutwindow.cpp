/*
 * Builds the about dialog in its constructor: three titled text boxes made by addBox, stacked
 * above an OK button. The version box's text passes through BundleInfo::WithHomepage and then
 * VersionText before it is shown.
 */
#include "hdraboutwindow.h"

#include "bundleinfo.h"
#include "hdrmainwindow.h"
#include "programversion.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace
{
// The group box becomes a child of the window and the browser a child of the box, so Qt's parent
// ownership frees them; the returned pointer is not the caller's to delete.
QTextBrowser* addBox(QWidget* window, QVBoxLayout* column, const QString& title, int height, const QString& text)
{
    auto* box = new QGroupBox(title, window);
    box->setFixedWidth(620);
    auto* layout = new QVBoxLayout(box);
    auto* browser = new QTextBrowser(box);
    browser->setFixedHeight(height);
    browser->setReadOnly(true);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    // Without this the browser would try to load a clicked web address as its own document.
    browser->setOpenExternalLinks(true);
    browser->setText(text);
    layout->addWidget(browser, 0);
    column->addWidget(box);
    return browser;
}
} // namespace

QString HDRAboutWindow::VersionText(const QString& aboutText, const QString& homepage)
{
    // Places 3 and 5 are filled with empty strings, so the header reads name, edition, "- version
    // - ". Passing all values in one call keeps a "%1" inside a translated name from being filled
    // in as well.
    QString text = QStringLiteral("<H4>%1 %2 -%3 %4%5 - ")
                       .arg(QCoreApplication::translate("Program", "VERSION_NAME BROVA"),
                            QCoreApplication::translate("Program", "BROVA VERSION_NORMAL"), QString(),
                            QString::fromLatin1(ProgramVersion::kText), QString());
    text += aboutText;
    static const QRegularExpression token(QStringLiteral("CODE_HOMEPAGEURL"),
                                          QRegularExpression::CaseInsensitiveOption);
    text.replace(token, homepage);
    return text;
}

HDRAboutWindow::HDRAboutWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("About"), QIcon()));
    setWindowTitle(tr("Über Brova Orvella"));
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    ContentRow()->addLayout(column, 0);

    // The dialog also opens without a main window; the address is then empty.
    const QString homepage = g_pHDRMainWindow ? g_pHDRMainWindow->Homepage() : QString();
    // WithHomepage has to run first: VersionText replaces every token, after which the paragraphs
    // to leave out offline could no longer be recognised. For this call VersionText therefore
    // finds no token left in the about text.
    addBox(this, column, tr("About Groupbox Version"), 80,
           VersionText(BundleInfo::WithHomepage(tr("BROVA About copyright text & links"), homepage), homepage));
    addBox(this, column, tr("About Groupbox Credits"), 160, tr("About credits Liste"));
    addBox(this, column, tr("About Groupbox License"), 90, tr("About License Liste"));

    auto* row = new QHBoxLayout();
    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pOkButton->setFixedSize(106, 34);
    m_pOkButton->setToolTip(QStringLiteral("<H3><p>") + tr("About verlassen") + QStringLiteral("</p></H3><p></p>"));
    connect(m_pOkButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
    row->addWidget(m_pOkButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(row);
}

// Calls QDialog directly, so an override of showEvent in HDRInfoDialog would be bypassed; done()
// below does the same.
void HDRAboutWindow::showEvent(QShowEvent* event) { QDialog::showEvent(event); }

void HDRAboutWindow::done(int r) { QDialog::done(r); }

void HDRAboutWindow::confirmClicked() { close(); }

void HDRAboutWindow::CloseControlled() { reject(); }
