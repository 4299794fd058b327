// A RAW adjustment dialog shown off screen, with the series size, the screen
// and the answer to the group-reset question under the test's control.
#pragma once

#include "crawmodule.h"
#include "rawmodulecontent.h"
#include "rawmodulecontrols.h"
#include "rawmoduleimage.h"
#include "rawmoduleoptions.h"
#include "rawmodulerotatepicker.h"

#include "capturelog.h"

#include <QRect>
#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <string>

class RawModulePanel : public ::testing::Test
{
protected:
    using G = CRawModuleGroupData;
    using D = SRawModuleData;
    using M = CRawModuleContentManagement;

    void SetUp() override
    {
        ClearSets();
        CRawModuleControls::sm_fnSeriesSize = [this](int& w, int& h) {
            w = m_iWidth;
            h = m_iHeight;
            return m_bSeries;
        };
        CRawModuleControls::sm_fnQuery = [this](QWidget*, const QString& title, const QString& text, const QString& yes,
                                                const QString& no) {
            ++m_iQuestions;
            m_strQuestion = title + "|" + text + "|" + yes + "|" + no;
            return m_bAnswer;
        };
        CRawModuleRotatePicker::sm_fnScreenGeometry = [this] { return m_Screen; };
        // 90 % of it: a 900 x 700 dialog; for a screenshot the real screen.
        if (!qEnvironmentVariableIsSet("ZO_RAW_SCREENSHOT_MS"))
            CRawModule::sm_fnScreenGeometry = [] { return QRect(0, 0, 1000, 778); };
        CaptureLog quiet;
        m_pDialog = std::make_unique<CRawModule>(nullptr);
        // As each opening does: preview-size pictures, smooth scaling.
        m_pDialog->GetOptions()->Init();
        m_pDialog->show();
        m_pPanel = m_pDialog->GetControls();
        // As the dialog's full reset: defaults in the record, which are also the reset values.
        Record().CopySettings(m_pPanel->GetDefaultData());
        m_pPanel->SetResetValues();
    }

    void TearDown() override
    {
        {
            CaptureLog quiet;
            m_pDialog.reset();
        }
        CRawModuleControls::sm_fnSeriesSize = nullptr;
        CRawModuleControls::sm_fnQuery = nullptr;
        CRawModuleRotatePicker::sm_fnScreenGeometry = nullptr;
        CRawModule::sm_fnScreenGeometry = nullptr;
        ClearSets();
    }

    static void ClearSets()
    {
        M::vAVAILABLE_ITEMS.clear();
        M::vAVAILABLE_FLOAT_VALUES.clear();
        M::vAVAILABLE_BOOL_VALUES.clear();
        M::vAVAILABLE_GROUPS.clear();
        M::sDeactivateContent();
    }

    // A series of that size is loaded and the dialog shown again; returns the log.
    std::string Load(int width, int height)
    {
        m_bSeries = true;
        m_iWidth = width;
        m_iHeight = height;
        CaptureLog log;
        m_pPanel->Init();
        m_pPanel->Update(true);
        return log.Text();
    }

    // What the dialog does for an update with the controls bit.
    void Refresh()
    {
        CaptureLog quiet;
        m_pPanel->Update(true);
    }

    D& Record() { return m_pDialog->GetData(); }
    CRawModuleImage* Image() { return m_pDialog->GetImage(); }
    CRawModuleSlider* Slider(G::EItem item) { return m_pPanel->FindSlider(item); }
    CRawModuleSpinBox* SpinBox(G::EItem item) { return m_pPanel->FindSpinBox(item); }
    template <typename T> T* Custom(G::EItem item)
    {
        return qobject_cast<T*>(static_cast<CRawModuleCustomControl*>(FindCustom(item)));
    }
    CRawModuleCustomControl* FindCustom(G::EItem item)
    {
        for (CRawModuleCustomControl* c : m_pPanel->GetCustomControls())
            if (c->GetDesc().eItem == item)
                return c;
        return nullptr;
    }

    std::unique_ptr<CRawModule> m_pDialog;
    CRawModuleControls* m_pPanel = nullptr;
    bool m_bSeries = false;
    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bAnswer = false;
    int m_iQuestions = 0;
    QString m_strQuestion;
    QRect m_Screen{0, 0, 1920, 1080};
};
