// Helpers of the main window tests: captured standard output and a
// temporary home folder holding the user folder.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <iostream>
#include <sstream>

// Standard output while it lives.
class CaptureCout
{
public:
    CaptureCout() : m_old(std::cout.rdbuf(m_text.rdbuf())) {}
    ~CaptureCout() { std::cout.rdbuf(m_old); }
    QString Text() const { return QString::fromStdString(m_text.str()); }

private:
    std::ostringstream m_text;
    std::streambuf* m_old;
};

// HOME for one test: the user folder lies in a temporary directory.
class TemporaryHome
{
public:
    TemporaryHome() : m_old(qgetenv("HOME")) { qputenv("HOME", m_home.path().toLocal8Bit()); }
    ~TemporaryHome() { qputenv("HOME", m_old); }
    QString UserFile(const QString& name) const { return m_home.filePath(QStringLiteral("Zarn Orvella 2/") + name); }
    QString Path() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
    QByteArray m_old;
};

// One of the program's translations, as the build puts it beside the tests,
// installed while this lives; nothing when it is not built.
class InstalledTranslation
{
public:
    explicit InstalledTranslation(const QString& language)
    {
        m_installed =
            m_translator.load(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/bundle/translations/hdrorvella_") + language + QStringLiteral(".qm")) &&
            QCoreApplication::installTranslator(&m_translator);
    }
    ~InstalledTranslation()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
    }
    bool Installed() const { return m_installed; }

private:
    QTranslator m_translator;
    bool m_installed = false;
};

// A chooser window as it shows with the program's icons, saved to file;
// false when it never showed or the file could not be written.
template <class Window> bool saveShownWindow(const QString& file)
{
    Q_INIT_RESOURCE(icons);
    QIcon::setThemeName(QStringLiteral("silk"));
    Window w(nullptr);
    w.show();
    const bool saved = QTest::qWaitForWindowExposed(&w) && w.grab().save(file);
    w.close();
    return saved;
}
