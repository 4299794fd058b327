// With ZO_SCREENSHOT_DIR set (a folder), writes the start page's tool bars
// and the whole merge dock there, in the program's style, so that the icons
// and check indicators can be looked at; tests/app/screenshots/ keeps the
// last ones taken (with the README there). Without it the test does nothing.
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "testregistry.h"

#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

class IconScreenshotsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    QString m_sFolder;

private slots:
    void initTestCase()
    {
        // A skip here would leak into the test classes that run after this one.
        m_sFolder = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
        if (m_sFolder.isEmpty())
            return;
        QVERIFY(QDir().mkpath(m_sFolder));
        QVERIFY(m_home.isValid());
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
    }
    void cleanupTestCase()
    {
        if (!m_sFolder.isEmpty())
            qputenv("HOME", m_oldHome);
    }

    void screenshots()
    {
        if (m_sFolder.isEmpty())
            QSKIP("ZO_SCREENSHOT_DIR names no folder");
        auto window = std::make_unique<HDRMainWindow>();
        window->resize(1400, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(200);
        const QDir folder(m_sFolder);

        // The tool bars of the top row, side by side.
        int bottom = 0;
        for (QToolBar* bar : window->findChildren<QToolBar*>()) {
            if (bar->isVisible())
                bottom = std::max(bottom, bar->geometry().bottom() + 1);
        }
        QVERIFY(bottom > 0);
        QVERIFY(window->grab(QRect(0, 0, window->width(), bottom)).save(folder.filePath("startpage_toolbars.png")));

        // The merge dock at its full height: its scrolling content, laid out in place.
        HDROperatorDockWidget* dock = window->HDROperatorDock();
        dock->show();
        QTest::qWait(100);
        auto* scroll = dock->findChild<QScrollArea*>();
        QVERIFY(scroll);
        QWidget* content = scroll->widget();
        QVERIFY(content);
        content->resize(content->width(), content->sizeHint().height());
        QVERIFY(content->grab().save(folder.filePath("merge_dock.png")));
    }

    // Every icon of the theme at 16 and 38 pixels with its name, on the dark background.
    void iconSheet()
    {
        if (m_sFolder.isEmpty())
            QSKIP("ZO_SCREENSHOT_DIR names no folder");
        const QDir icons(QStringLiteral(":/icons/silk/scalable"));
        const QStringList files = icons.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        const int columns = 8;
        const QSize cell(170, 64);
        QImage sheet(columns * cell.width(), int((files.size() + columns - 1) / columns) * cell.height(),
                     QImage::Format_RGB32);
        sheet.fill(QColor(0x31, 0x36, 0x3b));
        QPainter p(&sheet);
        QFont font = p.font();
        font.setPixelSize(10);
        p.setFont(font);
        p.setPen(QColor(0xef, 0xf0, 0xf1));
        for (int i = 0; i < files.size(); ++i) {
            const QString name = files[i].chopped(4);
            const QIcon icon = QIcon::fromTheme(name);
            const QPoint at((i % columns) * cell.width(), (i / columns) * cell.height());
            p.drawPixmap(at + QPoint(4, 4), icon.pixmap(16));
            p.drawPixmap(at + QPoint(26, 4), icon.pixmap(38));
            p.drawText(QRect(at + QPoint(4, 46), QSize(cell.width() - 8, 16)), Qt::AlignLeft, name);
        }
        p.end();
        QVERIFY(sheet.save(QDir(m_sFolder).filePath("icons.png")));
    }
};

ZO_REGISTER_TEST(IconScreenshotsTest)
#include "icon_screenshots_test.moc"
