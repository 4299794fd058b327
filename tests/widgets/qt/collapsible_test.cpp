// The collapsible group box: header clicks, hide list, remembered layout
// margins, switching collapsing off and on, and the arrow pictures.
#include "hdrcollapsible.h"
#include "testregistry.h"

#include <QIcon>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace
{
// The arrow has no name to search for, so it is recognised by its fixed size of 22 x 22 among the
// header's labels. Changing that size in the header makes this return null, which ArrowShows()
// does not check.
QLabel* ArrowOf(HDRCollapsible& g)
{
    for (QLabel* l : g.findChild<HDRCollapsibleHeader*>()->findChildren<QLabel*>())
        if (l->minimumSize() == QSize(22, 22) && l->maximumSize() == QSize(22, 22))
            return l;
    return nullptr;
}

// The title is the first header label that is not the arrow, so it is found whatever its text is,
// even before SetHeader() was called.
QLabel* TitleOf(HDRCollapsible& g)
{
    for (QLabel* l : g.findChild<HDRCollapsibleHeader*>()->findChildren<QLabel*>())
        if (l != ArrowOf(g))
            return l;
    return nullptr;
}

// Compares pixels, since a label does not tell which icon its pixmap came from. The null check
// matters: a missing icon and an arrow label without a picture would both give null images, which
// compare equal.
bool ArrowShows(HDRCollapsible& g, const char* iconName)
{
    const QImage expected = QIcon::fromTheme(QLatin1String(iconName)).pixmap(16, 16).toImage();
    return !expected.isNull() && ArrowOf(g)->pixmap().toImage() == expected;
}

// The click goes to the header widget, not to the group; with no position given, QTest clicks its
// centre.
void ClickHeader(HDRCollapsible& g) { QTest::mouseClick(g.findChild<HDRCollapsibleHeader*>(), Qt::LeftButton); }
} // namespace

class CollapsibleTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this slot before the others, and the theme name set here stays in force for them.
    void initTestCase()
    {
        // Icon lookup by name goes through the current theme, so this has to come before the
        // fromTheme() calls.
        QIcon::setThemeName(QStringLiteral("silk"));
        // Only its construction matters, and it has to come before the icons are looked up below.
        HDRCollapsible registersTheIcons;
        // Each state has its own picture, so the arrow tells the state apart.
        QList<QImage> pictures;
        // Up stands for open and Down for closed, each with a second picture for a modified group.
        // If two of them were alike, ArrowShows() could not tell those states apart.
        for (const char* name : {"CollapsableArrowUp", "CollapsableArrowDown", "CollapsableArrowUp_Changed",
                                 "CollapsableArrowDown_Changed"}) {
            const QPixmap p = QIcon::fromTheme(QLatin1String(name)).pixmap(16, 16);
            QVERIFY2(!p.isNull(), name);
            QCOMPARE(p.size(), QSize(16, 16));
            QVERIFY2(!pictures.contains(p.toImage()), name);
            pictures.append(p.toImage());
        }
    }

    void newGroupIsOpen()
    {
        HDRCollapsible g;
        g.SetHeader(QStringLiteral("Farbe"));
        QVERIFY(g.IsOpened());
        // The bottom margin of 11 is the part that depends on the state; a closed group has 2
        // there.
        QCOMPARE(g.layout()->contentsMargins(), QMargins(11, 2, 11, 11));
        QCOMPARE(g.layout()->spacing(), 3);
        QVERIFY(ArrowShows(g, "CollapsableArrowUp"));
        QCOMPARE(TitleOf(g)->text(), QStringLiteral("Farbe"));
        QCOMPARE(TitleOf(g)->minimumWidth(), 200);
        QVERIFY(TitleOf(g)->styleSheet().contains(QLatin1String("STYLE_TEXTCOLOR-4")));
    }

    // The title has the header beside the arrow, not only 200 px of it; one
    // longer than that wraps within it, its end (the counts some headers
    // carry) drawn with the rest.
    void titleTakesTheHeaderAndWrapsWithinIt_data()
    {
        // QTest calls this function first and then runs the test of the same name once for each
        // row, with the columns fetched by name.
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("short") << "Farbe (3/4)" << false;
        QTest::newRow("wider than 200 px") << "Filtres de post-traitement et de retouche (41/41)" << false;
        QTest::newRow("wider than the header")
            << "Filtres de post-traitement, de retouche et de correction des couleurs (41/41)" << true;
    }
    void titleTakesTheHeaderAndWrapsWithinIt()
    {
        QFETCH(QString, title);
        QFETCH(bool, wraps);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* g = new HDRCollapsible(&window);
        // Fixes the space the titles compete for: the second row's title has to fit on one line
        // here, the third row's has to be too long for it.
        g->setFixedWidth(400);
        layout->addWidget(g);
        g->SetHeader(title);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QLabel* label = TitleOf(*g);
        const auto* header = g->findChild<HDRCollapsibleHeader*>();
        // The title gets everything the arrow leaves, with no gap between the two labels.
        QCOMPARE(label->width(), header->width() - ArrowOf(*g)->width());
        const QFontMetrics fm = label->fontMetrics();
        // True for the two long titles only, as "Farbe (3/4)" has 11 characters. It makes sure
        // that they really exceed 200 px in the font in use; otherwise those rows would prove
        // nothing.
        if (title.size() > 20)
            QVERIFY(fm.horizontalAdvance(title) > 200);
        const QRect place = label->contentsRect();
        // Measures with the label's own alignment and wrapping, so that the computed rectangle
        // matches what the label draws.
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect drawn = fm.boundingRect(place, flags, title);
        QVERIFY2(place.contains(drawn), qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                                                       .arg(drawn.width())
                                                       .arg(drawn.height())
                                                       .arg(place.width())
                                                       .arg(place.height())));
        // More than one line's height means that the text was wrapped, which only the last row
        // expects.
        QCOMPARE(drawn.height() > fm.height(), wraps);
    }

    void headerClicksHideOnlyTheHideList()
    {
        HDRCollapsible g;
        auto* hidden = new QLabel(QStringLiteral("hidden"));
        auto* kept = new QLabel(QStringLiteral("kept"));
        // A child of the group that is in its hide list but not in its layout, to show that the
        // two are independent.
        auto* listedOnly = new QLabel(QStringLiteral("listed only"), &g);
        // The last argument decides about the hide list; it is the only difference between this
        // widget and the next.
        g.AddWidget(hidden, true, true);
        g.AddWidget(kept, true, false);
        g.AddWidgetToHideList(listedOnly);
        // AddVSpacer() is called without using a returned widget, so the spacer is found as the
        // one direct child that is not in this list.
        const QList<QWidget*> before = g.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        g.AddVSpacer(7, true, true);
        QWidget* spacer = nullptr;
        for (QWidget* w : g.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!before.contains(w))
                spacer = w;
        QVERIFY(spacer);
        QCOMPARE(spacer->height(), 7);
        QCOMPARE(spacer->styleSheet(), QStringLiteral("background: transparent;"));
        // Only the widgets asked for went into the layout: header, hidden, kept, spacer.
        QCOMPARE(g.layout()->count(), 4);
        // isVisible() is true only when the parents are shown too, so the group has to be on
        // screen before the checks.
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QSignalSpy spy(&g, &HDRCollapsible::collapse);

        ClickHeader(g);
        QVERIFY(!g.IsOpened());
        QCOMPARE(spy.count(), 1);
        // isHidden() asks for the widget's own hidden state, so it would not be true merely
        // because a parent is hidden.
        QVERIFY(hidden->isHidden() && listedOnly->isHidden() && spacer->isHidden());
        QVERIFY(kept->isVisible());
        // Only the bottom margin shrinks, from 11 to 2; the other three stay as in the open group.
        QCOMPARE(g.layout()->contentsMargins(), QMargins(11, 2, 11, 2));
        QVERIFY(ArrowShows(g, "CollapsableArrowDown"));

        ClickHeader(g);
        QVERIFY(g.IsOpened());
        QCOMPARE(spy.count(), 2);
        QVERIFY(hidden->isVisible() && listedOnly->isVisible() && spacer->isVisible() && kept->isVisible());
        QCOMPARE(g.layout()->contentsMargins(), QMargins(11, 2, 11, 11));
        QVERIFY(ArrowShows(g, "CollapsableArrowUp"));

        // Collapsing to the state the group already has reports again.
        g.Collapse(true);
        QCOMPARE(spy.count(), 3);
    }

    void rememberedMarginsReturnOnEveryOpening()
    {
        HDRCollapsible g;
        auto* remembered = new QVBoxLayout;
        remembered->setContentsMargins(6, 6, 6, 6);
        auto* plain = new QVBoxLayout;
        plain->setContentsMargins(5, 4, 3, 2);
        // With true the group takes note of the margins at this moment, here 6 on each side. With
        // false it leaves the layout's margins alone in both states.
        g.InsertLayout(remembered, true);
        g.InsertLayout(plain, false);
        // A later change of the margins is not what comes back.
        remembered->setContentsMargins(9, 9, 9, 9);
        // Several rounds, because margins saved anew at each closing would go wrong: the first
        // opening would bring back 9 instead of 6.
        for (int round = 0; round < 3; ++round) {
            g.Collapse(false);
            QCOMPARE(remembered->contentsMargins(), QMargins(0, 0, 0, 0));
            QCOMPARE(plain->contentsMargins(), QMargins(5, 4, 3, 2));
            g.Collapse(true);
            QCOMPARE(remembered->contentsMargins(), QMargins(6, 6, 6, 6));
            QCOMPARE(plain->contentsMargins(), QMargins(5, 4, 3, 2));
        }
    }

    void switchingCollapseOffFreezesTheGroupOpen()
    {
        HDRCollapsible g;
        auto* content = new QLabel(QStringLiteral("content"));
        g.AddWidget(content, true, true);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QSignalSpy spy(&g, &HDRCollapsible::collapse);
        // The group is closed first, so that switching collapsing off has something to open.
        g.Collapse(false);
        QCOMPARE(spy.count(), 1);

        // Opening through the switch is reported like a click, hence the second signal.
        g.EnableCollapse(false);
        QVERIFY(g.IsOpened());
        QCOMPARE(spy.count(), 2);
        QVERIFY(content->isVisible());
        // A group that cannot be collapsed shows no arrow, and its title changes to another text
        // colour token.
        QVERIFY(ArrowOf(g)->isHidden());
        QVERIFY(TitleOf(g)->styleSheet().contains(QLatin1String("STYLE_TEXTCOLOR-1")));
        g.EnableCollapse(false); // the same switch again changes nothing
        ClickHeader(g);
        g.Collapse(false);
        QVERIFY(g.IsOpened());
        QCOMPARE(spy.count(), 2);

        // The group was closed before the switch-off and closes again now, which is reported as
        // the third signal. The arrow and the earlier title colour return with it.
        g.EnableCollapse(true);
        QVERIFY(!g.IsOpened());
        QCOMPARE(spy.count(), 3);
        QVERIFY(content->isHidden());
        QVERIFY(ArrowOf(g)->isVisible());
        QVERIFY(TitleOf(g)->styleSheet().contains(QLatin1String("STYLE_TEXTCOLOR-4")));
        ClickHeader(g);
        QVERIFY(g.IsOpened());
    }

    void modifiedArrow()
    {
        HDRCollapsible g;
        // The modified mark and the open state are independent: the mark changes the arrow at
        // once, survives the opening below, and its removal leaves the group open.
        g.Collapse(false);
        g.SetModified(true);
        QVERIFY(ArrowShows(g, "CollapsableArrowDown_Changed"));
        g.Collapse(true);
        QVERIFY(ArrowShows(g, "CollapsableArrowUp_Changed"));
        g.SetModified(false);
        QVERIFY(ArrowShows(g, "CollapsableArrowUp"));
    }

    void tooltipMovesToTheTitle()
    {
        HDRCollapsible g;
        g.setToolTip(QStringLiteral("Tipp"));
        // The tooltip is moved, not copied: afterwards the group itself has none.
        g.TransferTooltipToTitle();
        QCOMPARE(TitleOf(g)->toolTip(), QStringLiteral("Tipp"));
        QVERIFY(g.toolTip().isEmpty());
    }
};

ZO_REGISTER_TEST(CollapsibleTest)
#include "collapsible_test.moc"
