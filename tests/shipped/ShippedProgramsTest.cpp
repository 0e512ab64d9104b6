// The shipped programs take no test setting from their environment (several
// run as root), so they do not even hold a test setting's name: not the
// settings of the platform layer's test builds (TestSettings.cpp), nor those
// the test hosts of Veskar, setup and upwell read themselves (each lists its
// own in its opening comment). Every file of the program folder is read, as
// a payload made of that folder would carry it, in both encodings a name can
// have in a program (8-bit and UTF-16).
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include "TestSettingNames.h"

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray utf16Le(const QString &text)
{
    QByteArray out;
    for (QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

bool holds(const QByteArray &file, const QString &name)
{
    return file.contains(name.toLatin1()) || file.contains(utf16Le(name));
}

// Our own names only: Qt's variable that a test build also answers
// (QT_QPA_PLATFORM) is one the shipped programs pass on to what they start.
QStringList testSettingNames()
{
    QStringList names;
    for (int i = 0; i < int(fmplat::TestSetting::Count); ++i) {
        const QString name = QString::fromLatin1(fmtest::TestSettingName(fmplat::TestSetting(i)));
        if (name.startsWith(QLatin1String("FM_")))
            names << name;
    }
    const QRegularExpression listed(QStringLiteral("^//   (FM_[A-Z0-9_]+)"), QRegularExpression::MultilineOption);
    for (const QString &source : QString::fromUtf8(FM_TEST_HOST_SOURCES).split('|')) {
        const QString text = QString::fromUtf8(readFile(source));
        for (auto it = listed.globalMatch(text); it.hasNext();)
            names << it.next().captured(1);
    }
    names.removeDuplicates();
    return names;
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    files.sort();
    return files;
}

} // namespace

TEST(ShippedPrograms, NameNoTestSetting)
{
    const QStringList names = testSettingNames();
    // The list is the one the test builds read: each name is in a test host
    // (or this check would look for the wrong thing).
    QList<QByteArray> hosts;
    for (const QString &host : QString::fromUtf8(FM_TEST_HOSTS).split('|'))
        hosts << readFile(host);
    for (const QString &name : names) {
        bool read = false;
        for (const QByteArray &host : hosts)
            read = read || holds(host, name);
        EXPECT_TRUE(read) << name.toStdString() << " is read by no test build";
    }
    for (const char *expected : {"FM_PHYSICAL_DRIVES", "FM_REGISTRY_ROOT", "FM_WINUI_MESSAGEBOX_ANSWER",
                                 "FM_SETUP_CA_FILE", "FM_PKEXEC", "FM_SHRED_VOLUMES", "FM_UPWELL_QUERY_URL",
                                 "FM_SETUP_TEST_WORKER", "FM_TEST_MESSAGE_ANSWER", "FM_TEST_SCAN_DISK"})
        EXPECT_TRUE(names.contains(QLatin1String(expected))) << expected << " is not listed as a test setting";

    QStringList files = filesBelow(QStringLiteral(FM_PROGRAM_DIR)) + filesBelow(QStringLiteral(FM_PROGRAM_DIR32));
    for (const char *shipped : {"/Veskar", "/libKrinto.so", "/Tessivo", "/dovrant_kit/Dovrant", "/libNembra64.so",
                                "/nembra-launch", "/upwell", "/setup", "/regtool", "/fmreg", "/fmdevcall"})
        ASSERT_TRUE(files.contains(QStringLiteral(FM_PROGRAM_DIR) + QLatin1String(shipped))) << shipped;
    for (const QString &path : files) {
        const QByteArray file = readFile(path);
        for (const QString &name : names)
            EXPECT_FALSE(holds(file, name)) << path.toStdString() << " holds " << name.toStdString();
    }
}
