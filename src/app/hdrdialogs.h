// The program's common dialogs: message box, one-line input and the base of
// the tool windows with their information area.
#pragma once

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTextBrowser>

class QHBoxLayout;
class QVBoxLayout;
class QPushButton;

// The program's message box. It is at least as wide as a title bar needs to
// show its whole title beside the window's icon and buttons (the toolkit
// leaves too little room where the title is longer than the text), in the
// style's bar and in a window manager's, which draws its own.
class HDRMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, QString const& title, QString const& text,
                  QString const& yesText, QString const& noText);
    // A box with the toolkit's standard buttons, in its words; exec() returns the one clicked.
    HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, QString const& title, QString const& text,
                  QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);

    bool YesClicked() const;
    void SetYesIsStandardButton();

    QPushButton* YesButton() const { return m_pYesButton; }
    QPushButton* NoButton() const { return m_pNoButton; }

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    QPushButton* m_pYesButton = nullptr;
    QPushButton* m_pNoButton = nullptr;

    void Init(QMessageBox::Icon icon, QString const& title, QString const& text);

    // The width of a window whose title bar shows `title` whole: by `w`'s
    // style, and by what window managers commonly draw.
    static int TitleBarWidth(QWidget const* w, QString const& title);
    void WidenForTitle();
};

class HDRInputDialog : public QInputDialog
{
    Q_OBJECT
public:
    HDRInputDialog(QWidget* parent, QString const& title, QString const& label, QString const& text,
                   QString const& okText, QString const& cancelText);
};

// Text browser of the information area; it offers no context menu.
class _QTextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;

protected:
    void contextMenuEvent(QContextMenuEvent*) override {}
};

// Base of the tool windows: a fixed-size, window-modal dialog whose content
// row derived windows fill; CreateInfoArea adds a mirror of the information dock.
class HDRInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HDRInfoDialog(QWidget* parent);

    void CreateInfoArea();
    void Resize(bool center);

    QHBoxLayout* ContentRow() const { return m_pContentRow; }
    QPushButton* InfoButton() const { return m_pInfoButton; }
    _QTextBrowser* InfoBrowser() const { return m_pInfoBrowser; }
    // The information column; null until CreateInfoArea.
    QVBoxLayout* InfoColumn() const { return m_pInfoColumn; }

signals:
    void showInfo(bool bShow);

public slots:
    void done(int r) override;
    void infoButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QHBoxLayout* m_pContentRow = nullptr;
    QVBoxLayout* m_pInfoColumn = nullptr;
    QPushButton* m_pInfoButton = nullptr;
    _QTextBrowser* m_pInfoBrowser = nullptr;
};

// Declared for file dialogs; the program uses the toolkit's file dialogs directly.
class HDRFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    HDRFileDialog(QWidget* parent, QString const& caption, QString const& directory, QString const& filter,
                  QFileDialog::FileMode mode, QFileDialog::Option option);
};
