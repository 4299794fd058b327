#pragma once

#include <QMainWindow>

class QAction;

// The program's one main window.
class HDRMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit HDRMainWindow(QWidget* parent = nullptr);
    ~HDRMainWindow() override;

    // Turns a style-sheet template into the style sheet of the current colour scheme.
    QString ReplaceStyleSheetCodes(QString text, int groups);

    // Sets the show-information action without its signals and shows the
    // information dock exactly when the action is enabled and checked.
    void SetShowInfoActChecked(bool checked);
    QAction* ShowInfoAction() const { return m_pShowInfoAct; }

    // Show delay that the main window's operations pass to their progress.
    unsigned int getProgressThreadDelay() const { return 0; }

public slots:
    void showInfoClickedExternal(bool checked);

private:
    QAction* m_pShowInfoAct = nullptr;
};

extern HDRMainWindow* g_pHDRMainWindow;
