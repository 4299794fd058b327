// Browses pictures of variants (such as one operator rendered with every
// blend mode) and lets the user pick one.
#pragma once

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <vector>

class CShortcutHelper;
class QListWidget;

class HDRAlgorithmBrowser : public QDialog
{
    Q_OBJECT
public:
    // The program closed the browser (as when a project is reset).
    static constexpr int kClosedByProgram = -2;
    // The user closed it without choosing.
    static constexpr int kNoChoice = -1;
    // Variants the browser takes at most.
    static constexpr int kMaxVariants = 512;

    explicit HDRAlgorithmBrowser(QWidget* parent);
    // Registers the window's key bindings under its own category.
    void CreateShortcuts(CShortcutHelper* helper);

    // Registers variant k; a null picture stands for one that could not be made.
    // The picture's pixels must outlive the next run.
    void SetVariant(int k, QImage const& picture);
    void SetCurrentVariant(int k) { m_iCurrent = k; }
    void SetVariantCount(int count, QStringList const& captions);
    // Shows the variants modally; the chosen variant, kNoChoice or kClosedByProgram.
    int Run();
    // Ends a run as the program does.
    void CloseByProgram();
    // Chooses variant k and ends the run as the user does.
    void Choose(int k);
    int Result() const { return m_iResult; }
    QListWidget* List() const { return m_pList; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<QImage> m_vecVariants;
    QStringList m_slCaptions;
    QListWidget* m_pList = nullptr;
    int m_iCount = 0;
    int m_iCurrent = -1;
    int m_iResult = kNoChoice;
};
