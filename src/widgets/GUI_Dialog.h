// Base of the modal editor windows: Show() tells how a run ended, and the
// program can end a run itself (for example on a project reset).
#pragma once

#include <QDialog>

namespace GUI
{
class CDialog : public QDialog
{
    Q_OBJECT
public:
    enum EShowResult {
        eACCEPTED = 0,
        eREJECTED = 1,
        // Closed through CloseControlled(), or ended with any other result code.
        eCONTROLLED_CLOSED = 2,
    };

    explicit CDialog(QWidget* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog modally.
    EShowResult Show();
    // Ends a visible dialog from the program through reject(); nothing while hidden.
    void CloseControlled();

private:
    bool m_bControlledClose;
};
} // namespace GUI
