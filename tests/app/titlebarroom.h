// What a window's title bar leaves for its title: in the style's own bar as
// wide as the window, and in openbox's default layout, which the tests
// cannot have for real (the title in bold beside an icon and three buttons,
// each a square as high as the title and its padding of three pixels, three
// pixels between each two of them and at either end).
#pragma once

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>

struct STitleBarRoom {
    QString title;
    int width = 0;        // the window's, with its frame
    int label = -1;       // what the style's bar leaves for its label
    int text = 0;         // the title in the title bar's font
    int managerNeeds = 0; // the width openbox's bar needs for the whole title

    static STitleBarRoom Of(const QWidget* w)
    {
        STitleBarRoom room;
        room.title = w->windowTitle();
        room.width = w->frameGeometry().width();
        // The label of a title bar as wide as the window, with the buttons a window has.
        QStyleOptionTitleBar bar;
        bar.initFrom(w);
        bar.text = room.title;
        bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                            Qt::WindowCloseButtonHint;
        bar.subControls = QStyle::SC_All;
        bar.rect = QRect(0, 0, room.width, w->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, w));
        room.label = w->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, w).width();
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        room.text = QFontMetrics(font).horizontalAdvance(room.title);
        font.setBold(true);
        const QFontMetrics bold(font);
        const int square = bold.height() + 6;
        room.managerNeeds = bold.horizontalAdvance(room.title) + 4 * square + 6 * 3;
        return room;
    }
    bool Whole() const { return label >= text && width >= managerNeeds; }
    QString Report() const
    {
        return QStringLiteral("\"%1\": label %2 px for %3 px; box %4 px, window manager's bar %5 px")
            .arg(title)
            .arg(label)
            .arg(text)
            .arg(width)
            .arg(managerNeeds);
    }
};
