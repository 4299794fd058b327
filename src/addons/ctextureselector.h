// The grid of texture thumbnails a texture slider opens: one thumbnail per
// value of the slider's range, the current value framed; a click on one
// closes the dialog and returns its value.
#pragma once

#include "GUI_Buffer.h"

#include <QDialog>
#include <QRect>
#include <QSize>

class HDRSlider;
class QButtonGroup;
class QPushButton;
class QVBoxLayout;

class CTextureSelector : public QDialog
{
    Q_OBJECT
public:
    // One grid layout: columns x rows of square thumbnails of edge pixels, each
    // with a border around it.
    struct SGridData {
        void Reset() { *this = SGridData(); }
        void Set(int columns, int rows, int border, const QSize& area);
        int GetNumX() const { return m_iNumX; }
        int GetNumY() const { return m_iNumY; }
        int MaxThumbnails() const { return m_iNumX * m_iNumY; }
        QSize GetThumbnailSize() const { return QSize(m_iEdge, m_iEdge); }
        QSize GetFrameSize() const { return QSize(m_iEdge + 2 * m_iBorder, m_iEdge + 2 * m_iBorder); }

        int m_iNumX = 0;
        int m_iNumY = 0;
        int m_iEdge = 0;
        int m_iBorder = 0;
    };

    static constexpr int kGrids = 17;
    static constexpr int kRows = 5;
    static constexpr int kColumns = 10;

    explicit CTextureSelector(QWidget* parent);

    // Runs the dialog for the slider's range; the chosen value, or the
    // slider's own when nothing was chosen or the dialog could not open.
    int Show(const HDRSlider* slider);
    // Steps of Show before the dialog runs, for a given screen; true when it may open.
    bool Prepare(const HDRSlider* slider, const QRect& screen);

    void SetupGrids();
    unsigned GetGridIdx(int count) const;
    const SGridData& GetGridData() const;
    bool ParameterValid() const;
    void CreateGrid(QVBoxLayout* layout);
    void RemoveThumbnails();
    void SetThumbnails();

    int ChosenValue() const { return m_iChosen; }
    unsigned GridNumber() const { return m_uiGrid; }
    QPushButton* Button(int row, int column) const { return m_pButtons[row][column]; }

public slots:
    void OnTextureSelected(int id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    unsigned m_uiGrid = 0;
    int m_iAvailWidth = 0;
    int m_iAvailHeight = 0;
    int m_iChosen = -1;
    int m_iMinimum = -1;
    int m_iMaximum = -1;
    int m_iCount = 0;
    Helper::CGrowingBuffer<unsigned int> m_Pixels;
    SGridData m_Grids[kGrids];
    QPushButton* m_pButtons[kRows][kColumns];
    QButtonGroup* m_pGroup = nullptr;
    // The screen Show works on, for centring.
    QRect m_Screen;
};
