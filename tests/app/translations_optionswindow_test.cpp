// The options window in each language: every text its tabs show is whole,
// neither cut by the width its control is given nor by the edge of its panel.
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "languagestart.h"
#include "testregistry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace
{
// The width a control needs to show its text whole, 0 for one that shows no text.
int RequiredWidth(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().trimmed().isEmpty() || label->wordWrap())
            return 0;
        return label->sizeHint().width();
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        const auto* button = static_cast<const QAbstractButton*>(w);
        return button->text().trimmed().isEmpty() ? 0 : button->sizeHint().width();
    }
    return 0;
}

// "[tab] text: why" for each text of `page` that is not shown whole.
QStringList CutTexts(const QString& tab, QWidget* page)
{
    QStringList cut;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page))
            continue;
        const auto* label = qobject_cast<const QLabel*>(w);
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        const QString text = label ? label->text() : button ? button->text() : QString();
        if (text.trimmed().isEmpty())
            continue;
        const QString name = QStringLiteral("[%1] \"%2\"").arg(tab, text);
        if (const int need = RequiredWidth(w); need > w->width())
            cut << QStringLiteral("%1: %2 px wide, needs %3").arg(name).arg(w->width()).arg(need);
        if (label && label->wordWrap() && label->heightForWidth(label->width()) > label->height())
            cut << QStringLiteral("%1: %2 px high, needs %3")
                       .arg(name)
                       .arg(label->height())
                       .arg(label->heightForWidth(label->width()));
        // The panel it stands in: its group box, else the page.
        QWidget* panel = page;
        for (QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
            if (qobject_cast<QGroupBox*>(p)) {
                panel = p;
                break;
            }
        if (panel == page)
            for (QGroupBox* group : page->findChildren<QGroupBox*>())
                if (group->isVisibleTo(page) &&
                    group->geometry().intersects(QRect(w->mapTo(page, QPoint()), w->size())))
                    panel = group;
        const QRect inPanel(w->mapTo(panel, QPoint()), w->size());
        if (!panel->rect().contains(inPanel))
            cut << QStringLiteral("%1: at %2..%3, its panel ends at %4")
                       .arg(name)
                       .arg(inPanel.left())
                       .arg(inPanel.right())
                       .arg(panel->rect().right());
    }
    return cut;
}
} // namespace

class TranslationsOptionsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void textsAreWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de_DE", "en_GB", "en_US", "fr_FR"})
            QTest::newRow(language) << language;
    }
    void textsAreWhole()
    {
        QFETCH(QString, language);
        const CLanguageStart start(language);
        HDRMainWindow main;
        HDROptionsWindow& w = *main.OptionsWindow();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList cut;
        for (int i = 0; i < w.m_pTabWidget->count(); ++i) {
            w.m_pTabWidget->setCurrentIndex(i);
            w.adjustSize();
            QCoreApplication::processEvents();
            cut += CutTexts(w.m_pTabWidget->tabText(i), w.m_pTabWidget->widget(i));
            // Under Xvfb with ZO_SCREENSHOT_DIR set: each tab as the language shows it.
            if (const QString folder = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !folder.isEmpty())
                QVERIFY(
                    w.grab().save(QDir(folder).filePath(QStringLiteral("options-%1-tab%2.png").arg(language).arg(i))));
        }
        w.reject();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

ZO_REGISTER_TEST(TranslationsOptionsWindowTest)
#include "translations_optionswindow_test.moc"
