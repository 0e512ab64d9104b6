// "Show in folder" over a private session bus: a stand-in file manager on
// its own thread answers org.freedesktop.FileManager1.ShowItems and records
// the file URIs it was asked to show.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <mutex>

#include "FileManagerReveal.h"
#include "FmTestSupport.h"

namespace {

class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown()
    {
        std::lock_guard lock(m_mutex);
        return m_shown;
    }
public slots:
    void ShowItems(const QStringList &uris, const QString &)
    {
        std::lock_guard lock(m_mutex);
        m_shown << uris;
    }

private:
    std::mutex m_mutex;
    QStringList m_shown;
};

} // namespace

TEST(ShowInFolder, AsksTheFileManagerOverTheSessionBus)
{
    FM_REQUIRE_TOOL("dbus-daemon");
    QProcess daemon;
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    const QString address = QString::fromUtf8(fmtest::ReadyLine(&daemon));
    ASSERT_FALSE(address.isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());

    FakeFileManager manager;
    QThread serving;
    manager.moveToThread(&serving);
    serving.start();
    bool registered = false;
    QMetaObject::invokeMethod(
        &manager,
        [&] {
            QDBusConnection bus = QDBusConnection::connectToBus(address, "file-manager");
            registered = bus.registerService("org.freedesktop.FileManager1") &&
                         bus.registerObject("/org/freedesktop/FileManager1", &manager, QDBusConnection::ExportAllSlots);
        },
        Qt::BlockingQueuedConnection);
    ASSERT_TRUE(registered);

    QTemporaryDir dir;
    const QString image = dir.filePath("new image #1.img");
    EXPECT_TRUE(ShowInFileManager(image));
    EXPECT_EQ(manager.shown(), QStringList{QUrl::fromLocalFile(image).toString()});

    // Without a file manager on the bus the call reports that it was not taken
    // (the folder fallback opens nothing in a program without a GUI).
    QMetaObject::invokeMethod(
        &manager, [] { QDBusConnection("file-manager").unregisterService("org.freedesktop.FileManager1"); },
        Qt::BlockingQueuedConnection);
    EXPECT_FALSE(ShowInFileManager(image));
    EXPECT_EQ(manager.shown().size(), 1);

    serving.quit();
    serving.wait();
    daemon.kill();
    daemon.waitForFinished();
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "FileManagerRevealTest.moc"
