// The list of camera models whose RAW files the program supports, by maker,
// with a maker filter and a button that opens the list as a web page.
#pragma once

#include "hdrdialogs.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;
class QTextBrowser;
class QUrl;
namespace GUI
{
class CComboBox;
}

class HDRRawformatWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRRawformatWindow(QWidget* parent);
    ~HDRRawformatWindow() override;

    // Fills m_slModels and m_slProducers from the built-in table.
    void CreateData();
    // Rebuilds m_strText for the chosen maker and shows it.
    void CreateText();
    // Ends a modal run (rejected).
    void CloseControlled();

    // The text view's size for a screen: 0.7 of its width, half as high,
    // made smaller in steps until it is lower than the screen.
    static QSize TextViewSize(QSize screen);
    // The screen the view is sized for; the primary screen unless replaced.
    static std::function<QSize()> sm_ScreenSize;
    // Hands the written page to the desktop; replaceable for tests.
    static std::function<bool(QUrl const&)> sm_OpenUrl;
    // "rawformat.html" in the user folder.
    static QString PagePath();

    QLabel* m_pProducerLabel = nullptr;
    GUI::CComboBox* m_pProducerComboBox = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QString m_strText;
    int m_iTextWidth = 0;
    int m_iTextHeight = 0;
    QStringList m_slModels;
    QStringList m_slProducers;

public slots:
    void browserClicked();
    void confirmClicked();
    void producerSelected(int index);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;
};
