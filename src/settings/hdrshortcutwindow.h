// Lists the keyboard shortcuts bound at start-up as one page, which can also be
// written to "shortcuts.html" in the user folder and opened in the browser.
#pragma once

#include "hdrdialogs.h"

#include <QString>

class CShortcutHelper;
class QKeySequence;
class QPushButton;
class QScreen;
class QTextBrowser;

class HDRShortcutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // The text browser's size comes from `screen`, the primary screen when null.
    explicit HDRShortcutWindow(QWidget* parent, QScreen* screen = nullptr);

    void CloseControlled();
    // Rebuilds the page from the registry; a null registry empties it.
    void CreateText(CShortcutHelper* helper);
    // Appends the action's keys when the registry holds any for it.
    void AddShortcutEntryToText(QString category, QString key, QString description, CShortcutHelper* helper);

    // The key names of one sequence as the page shows them.
    static QString KeyText(const QKeySequence& sequence);
    // Width and height of the text browser for a screen of this size.
    static QSize TextSize(const QSize& screen);
    // Where the browser page is written.
    static QString HtmlFilePath();

    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    QString m_strText;
    int m_iTextWidth = 0;
    int m_iTextHeight = 0;

public slots:
    void browserClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;
};
