// The program started in one of its languages, the boxes it shows on the way
// walked and closed, and the lookups its language's catalogue leaves
// unanswered: the pieces of the tests that run the program in each language.
#pragma once

#include "options.h"
#include "windowtesthelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <functional>

// The interface language chosen as the program chooses it at its start: the
// stored choice, the options' init and their translators installed, the
// program's own and the toolkit's.
class CLanguageStart
{
public:
    explicit CLanguageStart(const QString& language)
    {
        QDir().mkpath(m_Home.UserFile(QString()));
        QSettings(m_Home.UserFile(QStringLiteral("language.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("locale"), language);
        COptions::getInstance()->init(Translations());
        COptions::getInstance()->InstallTranslators();
    }
    ~CLanguageStart()
    {
        COptions::getInstance()->RemoveTranslators();
        COptions::destroy();
    }
    // The bundle's translations folder, ending in "/".
    static QString Translations()
    {
        return QFileInfo(QString::fromLocal8Bit(ZO_PROGRAM)).absolutePath() + QStringLiteral("/../translations/");
    }
    // The bundle's compiled catalogue of `language`.
    static QString Catalogue(const QString& language)
    {
        return Translations() + COptions::TranslationFileName(language) + QStringLiteral(".qm");
    }
    // A project reset reads the translations beside the executable, which for
    // the tests is not the bundle: the program's state is brought back.
    static void KeepTranslation()
    {
        if (COptions::getInstance()->GetTranslator()->isEmpty())
            COptions::getInstance()->init(Translations());
    }
    const TemporaryHome& Home() const { return m_Home; }

private:
    TemporaryHome m_Home;
};

// Walks and closes every modal window that opens while it lives. A button
// whose text is one of `answers` is clicked first; else the box is left the
// way that changes least: escape, reject, close.
class CModalWalker
{
public:
    explicit CModalWalker(std::function<void(QWidget*)> walk, QStringList answers = {})
        : m_Walk(std::move(walk)), m_Answers(std::move(answers))
    {
        QObject::connect(&m_Poll, &QTimer::timeout, [this] { Poll(); });
        m_Poll.start(20);
    }

private:
    void Poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (!m_Seen.contains(w)) {
            m_Seen.insert(w);
            m_Walk(w);
        }
        Close(w);
    }
    void Close(QWidget* w) const
    {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            QAbstractButton* out = nullptr;
            for (QAbstractButton* b : box->buttons())
                if (!out && m_Answers.contains(b->text()))
                    out = b;
            if (!out)
                out = box->escapeButton();
            for (QAbstractButton* b : box->buttons()) {
                const auto role = box->buttonRole(b);
                if (!out && (role == QMessageBox::RejectRole || role == QMessageBox::NoRole))
                    out = b;
            }
            if (!out && !box->buttons().isEmpty())
                out = box->buttons().first();
            if (out) {
                out->click();
                return;
            }
        }
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
        else
            w->close();
    }

    std::function<void(QWidget*)> m_Walk;
    QStringList m_Answers;
    QTimer m_Poll;
    QSet<QWidget*> m_Seen;
};

// Notes every message the program looks up that a catalogue does not answer,
// as "context<kSeparator>source"; without a catalogue, every message it looks
// up. Installed last, it is asked first and answers as its catalogue does
// (nothing without one): given the language's own catalogue, the program reads
// what it would read without it, also while a project reset of the tests has
// emptied the program's translator (see CLanguageStart::KeepTranslation).
class CLookupRecorder : public QTranslator
{
public:
    static constexpr QChar kSeparator = QChar(0x1f);

    // `catalogue`: a compiled translation file; empty: none.
    explicit CLookupRecorder(const QString& catalogue = QString())
    {
        m_bCatalogue = !catalogue.isEmpty();
        m_bLoaded = m_bCatalogue && m_Catalogue.load(catalogue);
    }
    bool Loaded() const { return m_bLoaded; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        if (!context || !sourceText || !*sourceText)
            return QString();
        const QString answer = m_bCatalogue ? m_Catalogue.translate(context, sourceText, disambiguation, n) : QString();
        if (answer.isEmpty()) {
            QMutexLocker lock(&m_Mutex);
            m_Pairs.insert(QString::fromUtf8(context) + kSeparator + QString::fromUtf8(sourceText));
        }
        return answer;
    }
    bool isEmpty() const override { return false; }

    // The operator catalogues pass their groove gradients and blank units
    // through the lookup as well: no text, nothing for a translator.
    static bool NoText(const QString& source)
    {
        return source.trimmed().isEmpty() || source.startsWith(QLatin1String("stop:"));
    }

    QSet<QString> Pairs() const
    {
        QMutexLocker lock(&m_Mutex);
        return m_Pairs;
    }

    // "[context] source" of each noted lookup that is the program's, sorted:
    // Qt's own classes look up their texts under their own names, in Qt's
    // catalogue, and some passes hold no text.
    QStringList Unanswered() const
    {
        static const QSet<QString> qtContexts{
            QStringLiteral("QAbstractSpinBox"),
            QStringLiteral("QDialogButtonBox"),
            QStringLiteral("QDockWidget"),
            QStringLiteral("QFileDialog"),
            QStringLiteral("QGuiApplication"),
            QStringLiteral("QIODevice"),
            QStringLiteral("QImageReader"),
            QStringLiteral("QLineEdit"),
            QStringLiteral("QMessageBox"),
            QStringLiteral("QPlatformTheme"),
            QStringLiteral("QScrollBar"),
            QStringLiteral("QShortcut"),
            QStringLiteral("QTabBar"),
            QStringLiteral("QTextControl"),
            QStringLiteral("QWidgetTextControl"),
        };
        QStringList own;
        for (const QString& pair : Pairs()) {
            const QString context = pair.section(kSeparator, 0, 0), source = pair.section(kSeparator, 1);
            if (!qtContexts.contains(context) && !NoText(source))
                own << QStringLiteral("[%1] %2").arg(context, source);
        }
        own.sort();
        return own;
    }

private:
    QTranslator m_Catalogue;
    bool m_bCatalogue = false;
    bool m_bLoaded = false;
    mutable QMutex m_Mutex; // lookups come from the loader threads too
    mutable QSet<QString> m_Pairs;
};
