// The window's save commands through Qt's real save dialog, answered as a
// user answers it: a project, the result picture and a fusion profile that
// lie under the name written, ending added, are replaced only after the
// dialog's question was answered "Yes"; "No" leaves them as they were.
#include "documents_helpers.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "savedialoguser.h"
#include "testregistry.h"

#include <FreeImage.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace DocumentsTest;

namespace
{
using Answers = QList<QMessageBox::StandardButton>;

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every entry under a folder with the content of its files.
QMap<QString, QByteArray> treeOf(const QString& root)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        tree.insert(path.mid(root.size()), QFileInfo(path).isDir() ? QByteArray("folder") : bytesOf(path));
    }
    return tree;
}
} // namespace

class MainWindowSaveDialogsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    std::unique_ptr<HDRMainWindow> m_window;
    QStringList m_bracket;

    HDRMainWindow& w() { return *m_window; }
    QString Path(const QString& name) const { return m_home.filePath(name); }
    void Remember(const QString& folder)
    {
        QSettings(Path(QStringLiteral("Zarn Orvella 2/lastsaveformat.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("lastDialogPath"), folder);
    }
    void LoadBracket()
    {
        BoxCloser boxes;
        w().loadExposureLatitude(m_bracket, true);
        QVERIFY(w().ExposureSeries());
        QVERIFY(w().GetProjectPath().isEmpty());
    }

private slots:
    void initTestCase()
    {
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        g_pOptionsWindow->m_pAutoFirstImageComboBox->setCurrentIndex(0);
        QVERIFY(QDir().mkpath(Path(QStringLiteral("pictures"))));
        m_bracket = Bracket(Path(QStringLiteral("pictures")));
        QCOMPARE(m_bracket.size(), 3);
        LoadBracket();
    }
    void cleanupTestCase()
    {
        m_window.reset();
        qputenv("HOME", m_oldHome);
    }

    // Load a bracket, save it under the proposed name; load it again, choose
    // another preset and save under the proposed name again: the first
    // project lies there and the user is asked. "No" goes back to the dialog
    // and leaves it whole; "Yes" replaces it, and so does a name typed
    // without the ending.
    void theProposedProjectNameOverTheFirstProjectAsks()
    {
        const QString folder = Path(QStringLiteral("Q"));
        QVERIFY(QDir().mkpath(folder));
        Remember(folder);
        QString first;
        {
            ProgressWatcher progress;
            CSaveDialogUser user({QString()});
            w().SaveProjectAct()->trigger();
            QVERIFY2(w().LastProjectSaveSucceeded(), qPrintable(progress.Log()));
            QCOMPARE(user.Questions, QStringList());
            QCOMPARE(user.Captions, QStringList{QStringLiteral("Projekt speichern")});
            first = w().GetProjectPath();
        }
        QCOMPARE(QFileInfo(first).path(), folder);
        QVERIFY(first.endsWith(QStringLiteral(".zarnProject")));
        const QMap<QString, QByteArray> saved = treeOf(folder);
        QVERIFY(saved.size() > 2);

        LoadBracket();
        GUI::CComboBox* presets = w().HDROperatorDock()->m_pPresetComboBox;
        QVERIFY(presets->count() > 2);
        presets->setCurrentIndex(presets->currentIndex() == 2 ? 1 : 2);
        {
            ProgressWatcher progress;
            CSaveDialogUser user({QString()}, {QMessageBox::No});
            w().SaveProjectAct()->trigger();
            QCOMPARE(user.Questions, QStringList{CSaveDialogUser::ReplaceQuestion(QFileInfo(first).fileName())});
            QCOMPARE(user.QuestionTitles, QStringList{QStringLiteral("Projekt speichern")});
            QCOMPARE(user.BackInDialog, 1);
            QCOMPARE(user.Captions.size(), 2);
        }
        QVERIFY(!w().LastProjectSaveSucceeded());
        QVERIFY(w().GetProjectPath().isEmpty());
        QCOMPARE(treeOf(folder), saved);

        // Typed without the ending, as the dialog lets one do; answered "Yes".
        {
            ProgressWatcher progress;
            CSaveDialogUser user({first.chopped(QStringLiteral(".zarnProject").size())}, {QMessageBox::Yes});
            w().GetSaveProjectAsAction()->trigger();
            QVERIFY2(w().LastProjectSaveSucceeded(), qPrintable(progress.Log()));
            QCOMPARE(user.Questions, QStringList{CSaveDialogUser::ReplaceQuestion(QFileInfo(first).fileName())});
        }
        QCOMPARE(w().GetProjectPath(), first);
        QVERIFY(treeOf(folder) != saved);
        QCOMPARE(QSettings(first, QSettings::IniFormat).value(QStringLiteral("OperatorDock/Preset")).toInt(),
                 presets->currentIndex());
    }

    // The user's photo under the name typed without its ending, JPEG chosen:
    // asked about, kept on "No", replaced by the result on "Yes".
    void theResultPictureOverAPhotoAsks()
    {
        const QString folder = Path(QStringLiteral("P"));
        QVERIFY(QDir().mkpath(folder));
        const QString photo = folder + QStringLiteral("/aube.jpg");
        QVERIFY(QFile::copy(QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_1.jpg"), photo));
        const QByteArray original = bytesOf(photo);
        const QString typed = folder + QStringLiteral("/aube");
        {
            ProgressWatcher progress;
            CSaveDialogUser user({typed}, {QMessageBox::No});
            QVERIFY(!w().saveResultImage());
            QCOMPARE(user.Filters.value(0), QStringLiteral("Jpeg 8-Bit (*.jpg)"));
            QCOMPARE(user.Questions, QStringList{CSaveDialogUser::ReplaceQuestion(QStringLiteral("aube.jpg"))});
            QCOMPARE(user.BackInDialog, 1);
        }
        QCOMPARE(bytesOf(photo), original);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("aube.jpg")});
        {
            ProgressWatcher progress;
            CSaveDialogUser user({typed}, {QMessageBox::Yes});
            QVERIFY2(w().saveResultImage(), qPrintable(progress.Log()));
            QCOMPARE(user.Questions.size(), 1);
        }
        QVERIFY(bytesOf(photo) != original);
        FIBITMAP* dib = FreeImage_Load(FIF_JPEG, photo.toLocal8Bit().constData(), 0);
        QVERIFY(dib);
        QCOMPARE(int(FreeImage_GetWidth(dib)), w().ExposureSeries()->m_iWidth);
        FreeImage_Unload(dib);
    }

    // A fusion profile exported under a name whose ".pfp" file exists.
    void theProfileExportOverAProfileAsks()
    {
        HDROperatorDockWidget* dock = w().HDROperatorDock();
        QVERIFY(QDir().mkpath(dock->ProfilesFolder()));
        dock->SaveProfile(dock->ProfilesFolder() + QStringLiteral("Nacht.pfp"));
        dock->FillFusionProfileComboBox();
        dock->m_pFusionProfileComboBox->setCurrentIndex(2);
        QCOMPARE(dock->m_pFusionProfileComboBox->currentText(), QStringLiteral("Nacht"));
        const QString folder = Path(QStringLiteral("E"));
        QVERIFY(QDir().mkpath(folder));
        const QString existing = folder + QStringLiteral("/Place St.Marc.pfp");
        {
            QFile f(existing);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write("kept"), 4);
        }
        {
            CSaveDialogUser user({folder + QStringLiteral("/Place St.Marc")}, {QMessageBox::No});
            dock->m_pFusionProfileExportButton->click();
            QCOMPARE(user.Questions,
                     QStringList{CSaveDialogUser::ReplaceQuestion(QStringLiteral("Place St.Marc.pfp"))});
            QCOMPARE(user.BackInDialog, 1);
        }
        QCOMPARE(bytesOf(existing), QByteArray("kept"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Place St.Marc.pfp")});
        {
            CSaveDialogUser user({folder + QStringLiteral("/Place St.Marc")}, {QMessageBox::Yes});
            dock->m_pFusionProfileExportButton->click();
            QCOMPARE(user.Questions.size(), 1);
        }
        QCOMPARE(dock->IsProfileCompatible(existing), 1);
    }
};

ZO_REGISTER_TEST(MainWindowSaveDialogsTest)
#include "mainwindow_savedialogs_test.moc"
