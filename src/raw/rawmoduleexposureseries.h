// The exposure strip of the RAW adjustment dialog: one entry per usable
// exposure of the series with its name, a thumbnail developed with the
// current settings and the master remark. Thumbnails are calculated one at a
// time, and only while they can be seen.
#pragma once

#include "GUI_ScrollArea.h"
#include "rawmodulelabel.h"

#include <QGroupBox>
#include <QVarLengthArray>

class CRawModuleExposure;
class QLabel;
class QSignalMapper;
class QVBoxLayout;

// Paints and updates one thumbnail; source index and selection are read from the entry it belongs
// to, so it keeps no copy of either.
class CRawModuleExposureLabel : public CRawModuleLabel
{
    Q_OBJECT
public:
    explicit CRawModuleExposureLabel(CRawModuleExposure* pExposure);

    void Init();
    void Exit();
    void Update(bool bForce, SRawModuleData const& settings);
    void DrawSelectedFrame(QPainter& painter);

    // One buffer for all thumbnails through GetCalcBuffer, so two of them must not be calculated
    // at the same time.
    static Helper::CGrowingBuffer<unsigned short> g_usImageBuffer;

protected:
    Helper::CGrowingBuffer<unsigned short>& GetCalcBuffer() override { return g_usImageBuffer; }
    void SpecialUpdate(SRawModuleImageParam const&) override {}
    void paintEvent(QPaintEvent* pEvent) override;

private:
    CRawModuleExposure* m_pExposure;
};

class CRawModuleExposureSeries;

// One group box in the strip. Init resets index, master and selection, so the strip sets them only
// after construction.
class CRawModuleExposure : public QGroupBox
{
    Q_OBJECT
public:
    explicit CRawModuleExposure(CRawModuleExposureSeries* pSeries);

    void Init();
    void Exit();
    // Only stores the flag; the caller must also update the label, or the frame stays as last
    // painted.
    void Select(bool bSelect) { m_bSelected = bSelect; }
    bool IsSelected() const { return m_bSelected; }
    void SetMaster(bool bMaster) { m_bMaster = bMaster; }
    bool IsMaster() const { return m_bMaster; }
    void SetSourceIdx(unsigned int uiIdx) { m_iSourceIdx = int(uiIdx); }
    int GetSourceIdx() const { return m_iSourceIdx; }
    bool NeedsCalc() const;
    void Update(bool bForce, SRawModuleData const& settings);
    void UpdateTitle();
    CRawModuleExposureLabel* GetLabel() const { return m_pLabel; }
    QLabel* GetMasterLabel() const { return m_pMasterLabel; }

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    CRawModuleExposureSeries* m_pSeries;
    bool m_bSelected = false;
    bool m_bMaster = false;
    // Index into the series' m_vecExposures, not a position in the strip; -1 until SetSourceIdx is
    // called.
    int m_iSourceIdx = -1;
    CRawModuleExposureLabel* m_pLabel = nullptr;
    QLabel* m_pMasterLabel = nullptr;
};

// Owns the entries: Exit deletes them, and Init calls it first, so pointers from GetExposure do
// not survive a new Init.
class CRawModuleExposureSeries : public GUI::CScrollArea
{
    Q_OBJECT
public:
    explicit CRawModuleExposureSeries(QWidget* pParent);
    ~CRawModuleExposureSeries() override;

    void Init();
    void Exit();
    void Update(bool bForce, SRawModuleData const& settings);

    // Takes a strip position; one outside the list changes nothing and keeps the current
    // selection.
    void SelectExposure(int iIdx);
    void DeselectAll();
    int GetSelectedExposureIdx() const;
    // Gives -1 when no entry is selected.
    int GetSelectedExposureSourceIdx() const;
    int GetNumExposures() const { return int(m_vExposures.size()); }
    int GetNumNeedsCalc() const;
    void AdjustScrollAera();
    CRawModuleExposure* GetExposure(int iIdx) const
    {
        return iIdx >= 0 && iIdx < m_vExposures.size() ? m_vExposures[iIdx] : nullptr;
    }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnExposureClicked(int iIdx);
    void OnSliderValueChanged(int iValue);

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    QVBoxLayout* m_pLayout = nullptr;
    QSignalMapper* m_pMapper = nullptr;
    // Entries in strip order; the position is also the number mapped to the entry's click.
    QVarLengthArray<CRawModuleExposure*, 256> m_vExposures;
};
