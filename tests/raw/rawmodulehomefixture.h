// The RAW adjustment dialog over the bracket series in a temporary home, with
// every question, name input, information box and the hand-over of an
// accepted record answered or recorded by the test.
#pragma once

#include "rawmodulepreviewfixture.h"

#include "GUI_ComboBox.h"
#include "rawmodulelowercontrols.h"
#include "rawmoduleoptions.h"
#include "rawmoduleprofile.h"
#include "rawmoduleprofilecontrols.h"
#include "rawmoduleselector.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <vector>

class RawModuleHome : public RawModulePreview
{
protected:
    using PC = CRawModuleProfileControls;

    void SetUp() override
    {
        ASSERT_TRUE(m_Home.isValid());
        m_OldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_Home.path()));
        RawModulePreview::SetUp();
        const auto ask = [this](const QString& title, const QString& text) {
            m_Questions << title + "|" + text;
            return m_bYes;
        };
        CRawModule::sm_fnQuery = ask;
        PC::sm_fnQuery = ask;
        PC::sm_fnInput = [this](const QString& title, const QString& preset, QString& result) {
            m_Inputs << title + "|" + preset;
            result = m_strInput;
            return m_bInputAccepted;
        };
        PC::sm_fnInformation = [this](const QString& text) { m_Informations << text; };
        CRawModule::sm_fnApply = [this](VX_RAWADJUST_DATA data) { m_Applied.push_back(data); };
    }

    void TearDown() override
    {
        CRawModule::sm_fnQuery = nullptr;
        CRawModule::sm_fnApply = nullptr;
        PC::sm_fnQuery = nullptr;
        PC::sm_fnInput = nullptr;
        PC::sm_fnInformation = nullptr;
        PC::sm_fnMenu = nullptr;
        RawModulePreview::TearDown();
        qputenv("HOME", m_OldHome);
    }

    PC* Profiles() { return m_pDialog->GetProfileControls(); }
    static QString UserDir() { return CRawModuleProfile::sUserDirName(); }
    static QString CameraDir() { return CRawModuleProfile::sDirName(); }

    // A profile file as the panel writes it; the exposure value marks its contents.
    static void WriteProfile(const QString& file, int type, const QString& name, float fEV = 0.5f)
    {
        CRawModuleProfile profile;
        profile.SetFilename(file);
        profile.Data().strName = name;
        profile.Data().strHash = PC::HashFilename(profile.GetFullFilename());
        profile.Data().iType = type;
        profile.Data().SetValue(SRawModuleData::eEXPOSE_EV, fEV);
        ASSERT_TRUE(profile.Store()) << file.toStdString();
    }

    // The record a profile file holds, read as the panel reads it.
    SRawModuleData ReadProfile(const QString& path)
    {
        const QSettings settings(path, QSettings::IniFormat);
        SRawModuleData data;
        data.Restore(settings, m_pPanel->GetDefaultData());
        return data;
    }

    // The texts of the list, "-" for the separator.
    QStringList ListTexts()
    {
        QStringList texts;
        for (int i = 0; i < Profiles()->GetList()->count(); ++i) {
            const QString text = Profiles()->GetList()->itemText(i);
            texts << (Profiles()->GetList()->itemData(i).isValid() ? text : QStringLiteral("-"));
        }
        return texts;
    }

    int EntryOf(const QString& text) { return Profiles()->GetList()->findText(text); }

    // Opens the dialog with Show(); `whileOpen` runs once it is shown and no
    // worker is left; a dialog still open afterwards is ended unapplied.
    void RunShown(const std::function<void()>& whileOpen)
    {
        QTimer poll;
        poll.setInterval(20);
        bool ran = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!m_pDialog->isVisible() || CRawModuleLabel::g_pCalcThread || m_pDialog->AreControlsDisabled())
                return;
            poll.stop();
            ran = true;
            // With ZO_RAW_SCREENSHOT_MS set (under Xvfb) the opened dialog stays that long on screen.
            const int ms = qEnvironmentVariableIntValue("ZO_RAW_SCREENSHOT_MS");
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < ms)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            whileOpen();
            if (m_pDialog->isVisible()) {
                m_pDialog->EnableControls();
                m_pDialog->done(QDialog::Rejected);
            }
        });
        // The fixture shows the dialog for the panel tests; Show() opens it itself.
        m_pDialog->hide();
        poll.start();
        CaptureLog quiet;
        m_pDialog->Show();
        poll.stop();
        EXPECT_TRUE(ran || !m_bSeries) << "the dialog never became idle";
    }

    QTemporaryDir m_Home;
    QByteArray m_OldHome;
    bool m_bYes = false;
    bool m_bInputAccepted = true;
    QString m_strInput = QStringLiteral("Mein Profil");
    QStringList m_Questions;
    QStringList m_Inputs;
    QStringList m_Informations;
    std::vector<VX_RAWADJUST_DATA> m_Applied;
};
