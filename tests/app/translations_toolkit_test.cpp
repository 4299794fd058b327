// The toolkit's own texts in the interface language: the file, print and
// message dialogs, the edit fields' context menus and the key names come from
// Qt's catalogue of the language in the bundle's translations folder, loaded
// and replaced together with the program's own; and the category of the
// user's presets reads in the language as well.
#include "hdrshortcutwindow.h"
#include "languagestart.h"
#include "options.h"
#include "postprocessing.h"
#include "testregistry.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace
{
QString CanonicalPath(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

// Qt's texts of the file dialog's folder field, its overwrite question, the
// print dialog's button and the Return key, as Qt's sources spell them.
const char* const kLookIn = "Look in:";
const char* const kReplace = "%1 already exists.\nDo you want to replace it?";
const char* const kPrint = "Print";
const char* const kReturn = "Return";
} // namespace

class TranslationsToolkitTest : public QObject
{
    Q_OBJECT

private slots:
    void toolkitTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("catalogue"); // empty: the toolkit's English sources
        QTest::addColumn<QStringList>("texts"); // look in, replace, print, Return
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("undo");
        QTest::newRow("German") << "de_DE"
                                << "qtbase_de"
                                << QStringList{QStringLiteral("Suchen in:"),
                                               QStringLiteral("Die Datei %1 existiert bereits.\n"
                                                              "Soll sie überschrieben werden?"),
                                               QStringLiteral("Drucken"), QStringLiteral("Return")}
                                << "&Ja"
                                << "&Rückgängig";
        QTest::newRow("French") << "fr_FR"
                                << "qtbase_fr"
                                << QStringList{QStringLiteral("Voir dans :"),
                                               QStringLiteral("Le fichier %1 existe déjà\nVoulez-vous l'écraser ?"),
                                               QStringLiteral("Imprimer"), QStringLiteral("Retour")}
                                << "&Oui"
                                << "&Annuler";
        for (const char* english : {"en_GB", "en_US"})
            QTest::newRow(english) << english << QString()
                                   << QStringList{QLatin1String(kLookIn), QLatin1String(kReplace),
                                                  QLatin1String(kPrint), QLatin1String(kReturn)}
                                   << "&Yes"
                                   << "&Undo";
    }
    void toolkitTextsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, catalogue);
        QFETCH(QStringList, texts);
        QFETCH(QString, yes);
        QFETCH(QString, undo);
        const CLanguageStart start(language);
        QCOMPARE(COptions::getInstance()->GetLocale(), language);
        QCOMPARE(COptions::ToolkitTranslationFileName(language), catalogue);
        const QTranslator* toolkit = COptions::getInstance()->GetToolkitTranslator();
        if (catalogue.isEmpty()) {
            QVERIFY(toolkit->isEmpty());
        } else {
            // The bundle's copy, not the system's.
            QVERIFY(!toolkit->isEmpty());
            QCOMPARE(CanonicalPath(toolkit->filePath()),
                     CanonicalPath(CLanguageStart::Translations() + catalogue + QStringLiteral(".qm")));
        }

        QCOMPARE(QCoreApplication::translate("QFileDialog", kLookIn), texts[0]);
        QCOMPARE(QCoreApplication::translate("QFileDialog", kReplace), texts[1]);
        QCOMPARE(QCoreApplication::translate("QPrintDialog", kPrint), texts[2]);
        QCOMPARE(QCoreApplication::translate("QShortcut", kReturn), texts[3]);
        // The program's own texts still come first from its own catalogue.
        QCOMPARE(QCoreApplication::translate("Program", "VERSION_NAME BROVA"), QStringLiteral("Zarn Orvella 2"));

        // As the widgets show them.
        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(files.labelText(QFileDialog::LookIn), texts[0]);
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QVERIFY(!menu->actions().isEmpty());
        QCOMPARE(menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0), undo);
        // The file dialog's type column, which the toolkit's catalogues leave English.
        const QString folderType = QFileIconProvider().type(QFileInfo(QDir::tempPath()));
        QCOMPARE(folderType, language.startsWith(QLatin1String("de"))   ? QStringLiteral("Ordner")
                             : language.startsWith(QLatin1String("fr")) ? QStringLiteral("Dossier")
                                                                        : QStringLiteral("Folder"));
        // The shortcut page: the program's key names and the toolkit's side by side.
        QCOMPARE(HDRShortcutWindow::KeyText(QKeySequence(Qt::Key_Return)), texts[3]);
        QCOMPARE(HDRShortcutWindow::KeyText(QKeySequence(Qt::CTRL | Qt::Key_Return)),
                 QCoreApplication::translate("HDRShortcutWindow", "KEY_Ctrl") + QLatin1Char(' ') + texts[3]);
    }

    // The language chosen in the options takes effect at the next init, as at
    // a project reset: both catalogues are replaced in the translators the
    // application has installed, English dropping the toolkit's.
    void bothCataloguesAreReplacedTogether()
    {
        const CLanguageStart start(QStringLiteral("fr_FR"));
        COptions* options = COptions::getInstance();
        const struct {
            const char* language;
            const char* lookIn;
            const char* user; // a text of the program's own catalogue
        } steps[] = {
            {"de_DE", "Suchen in:", "Benutzer"},
            {"en_GB", kLookIn, "User"},
            {"fr_FR", "Voir dans :", "Utilisateur"},
        };
        for (const auto& step : steps) {
            options->SetLocale(QLatin1String(step.language));
            options->init(CLanguageStart::Translations());
            QCOMPARE(options->GetLocale(), QLatin1String(step.language));
            QCOMPARE(QCoreApplication::translate("QFileDialog", kLookIn), QString::fromUtf8(step.lookIn));
            QCOMPARE(QCoreApplication::translate("HDRPresetsDockWidget", "Benutzer"), QLatin1String(step.user));
        }
    }

    // An imported or saved preset of the user is captioned with its category
    // in the language, as the presets dock names that category.
    void userPresetCategoryIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("German") << "de_DE"
                                << "Benutzer Klar und frisch";
        QTest::newRow("en_GB") << "en_GB"
                               << "User Clear and fresh";
        QTest::newRow("en_US") << "en_US"
                               << "User Clear and fresh";
        QTest::newRow("French") << "fr_FR"
                                << "Utilisateur Clair et frais";
    }
    void userPresetCategoryIsTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        const CLanguageStart start(language);
        CPostProcessing preset;
        preset.SetDisplayName(QStringLiteral("Klar und frisch"));
        preset.SetCategory(QStringLiteral("user"));
        QCOMPARE(preset.GetDisplayNameWithCategory(), caption);
        // The dock's category button says the same.
        QCOMPARE(QCoreApplication::translate("PPPresetCategory", "user"),
                 QCoreApplication::translate("HDRPresetsDockWidget", "Benutzer"));
    }
};

ZO_REGISTER_TEST(TranslationsToolkitTest)
#include "translations_toolkit_test.moc"
