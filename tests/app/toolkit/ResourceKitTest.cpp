// The resource kit as the code uses it: every picture, style sheet, table and
// translation path written in Veskar's sources (and every picture a style
// sheet points to) loads from the compiled-in resources; pictures have the
// sizes the windows lay out by; every registered translation loads, says a
// sample sentence of the toolkit windows in its own language, and the .ts
// sources hold every text of those windows' code, translated.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include "FmResources.h"
#include "MFun.h"
#include "MLanguage.h"
#include "QtHelper.h"
#include "AppGlobals.h"

namespace {

const QString kAppDir = QStringLiteral(FM_SOURCE_DIR "/app");
const QString kTsDir = QStringLiteral(FM_SOURCE_DIR "/app/resources/translations");

// The windows whose texts every language must carry. A window joins the list
// once its texts are translated (scripts/update-translations.sh gathers them).
const QSet<QString> kTranslatedContexts{
    "FileTypeMgr",        "MMessageDlg",    "MessageDialog", "MNotSelectRecovDlg", "MRefeshDevicesDlg",
    "MReturnHomepageDlg", "MScanAnimation", "SdkWrapper",    "MDelScanFinishDlg",  "MPathFrame",
    "MMainDialog",        "MStartDialog",
    // The scan window, its result views and filters, and the recovery dialogs.
    "MScanDialog",        "MDirTreeAdapter", "MFilterDate",   "MFilterSize",        "MFilterState",
    "MFilterType",        "MFilterWidget",  "MHex",          "MRecoveryDlg",       "MRecoveryFinishDlg",
    "MRecoveryProcessDlg", "MFileListAdapter",
    // The main window's pages, their pickers, the sidebar and the RAW guide.
    "MainSidebar",        "TabPageTemplate", "TabPageQuickScan", "TabPageUSBScan",   "TabPageRecycleBin",
    "TabPageFormat",      "TabPageDeepRecoveryLite", "TabPageDiskHexViewer", "PathItem",
    "DiskItem",           "DiskItemHorizBar", "DiskItemHorizBar2", "DiskWithPartition", "EmptyTabPage",
    "GroupNormalDiskList", "GroupUsbDisk",   "MRawInfo",
    // The shredding page, its list, progress and history windows and the path check.
    "TabPageDestroyFile", "DropAreaForFileDestroy", "FileDestroyDialog", "FileDestroyListHeader",
    "FileDestroyListItem", "FileDestroyRecordDialog", "FileListAdapter", "PathSafeDetect", "MShredFile",
    // The custom-format recovery page and its format lists, the sector viewer and its search.
    "TabPageCustomFmtReco", "CustomRecoDefaultFmt", "CustomRecoCustomFmt", "MDeviceView", "MFileDataAdapter",
    "MFindHex",
    // The main window's title bar, menus, boxes and reminders, the disk-image pages and the preview window.
    "AboutDialog",        "Feedback",       "LanguageMenu",  "RightTitleBar",      "MUSBRemind",
    "QuestAndAnswer",     "EmptyPagePlaceholder", "MScanResultPane", "TabPageCreateDiskBackup",
    "TabPageRecovFromMirror", "CreateMirrorDialog", "MBackupSizeDlg", "BackupListItem", "ImageGroup",
    "ImageSourceRow",     "MirrorTrailer",  "DetailWidget",  "PreviewDialog",      "PreviewItem",
    "PreviewFailItem",    "PreviewManager", "MPlayerHost",
    // The notice of a folder that cannot be searched by name.
    "MFolderNotice",
};

// ":/x" and "://x" name the same resource.
QString Canonical(QString path)
{
    if (path.startsWith("://"))
        path.remove(1, 1);
    return path;
}

// Resource paths written as whole literals in the code and as url(...) in the sheets.
QSet<QString> NamedResources()
{
    QSet<QString> paths;
    const QString path = QStringLiteral("(:/{1,2}(?:images|qss|config|txt|ml)/[A-Za-z0-9_@./-]*[A-Za-z0-9_])");
    const QRegularExpression literal("\"" + path + "\"");
    const QRegularExpression url("url\\(" + path + "\\)");
    QDirIterator it(kAppDir, {"*.cpp", "*.h", "*.qss"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (const QRegularExpression &re : {literal, url}) {
            auto m = re.globalMatch(text);
            while (m.hasNext()) {
                const QString p = Canonical(m.next().captured(1));
                if (!p.endsWith('/')) // a folder the code appends names to
                    paths.insert(p);
            }
        }
    }
    return paths;
}

TEST(ResourceKit, EveryPathTheCodeNamesLoads)
{
    FmInitResources();
    const QSet<QString> paths = NamedResources();
    ASSERT_TRUE(paths.contains(":/qss/path.qss")) << "the scan found the code";
    QStringList broken;
    for (const QString &p : paths) {
        const QString suffix = QFileInfo(p).suffix().toLower();
        bool ok = false;
        if (suffix == "png" || suffix == "jpg" || suffix == "svg")
            ok = !QPixmap(p).isNull();
        else if (suffix == "qss")
            ok = !MFun::ReadFileAsString(p).trimmed().isEmpty();
        else if (suffix == "qm")
            ok = QTranslator().load(p);
        else
            ok = QFile(p).size() > 0;
        if (!ok)
            broken << p;
    }
    broken.sort();
    EXPECT_TRUE(broken.isEmpty()) << broken.join(", ").toStdString();
}

TEST(ResourceKit, PicturesHaveTheSizesTheWindowsLayOutBy)
{
    FmInitResources();
    struct Case {
        const char *path;
        QSize size;
    };
    const Case cases[] = {
        {":/images/white_bk.png", {376, 376}},
        {":/images/list_item_shadow_n.png", {65, 65}},
        {":/images/list_item_shadow_h.png", {65, 65}},
        {":/images/shred_loading@2x.png", {64, 65}},
        {":/images/left_double_arrow_hover.png", {16, 16}},
        {":/images/folder_20.png", {20, 20}},
        {":/images/list_disk_20.png", {20, 20}},
        {":/images/chevron_down_normal.png", {16, 16}},
        {":/images/path_icon/document_20.png", {20, 20}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QPixmap(c.path).size(), c.size) << c.path;
}

// The application font's Windows families are not installed on a Linux
// desktop: the program folder's fontconfig rules map them to an installed
// family, and the 14-pixel application font applies.
TEST(AppFont, WindowsFamiliesMapToAnInstalledFamilyAt14Pixels)
{
    SetAppPaths(QStringLiteral(FM_PROGRAM_DIR));
    ASSERT_TRUE(QFile::exists(FM_PROGRAM_DIR "/fonts.conf"));
    const QStringList installed = QFontDatabase().families();
    ASSERT_FALSE(installed.contains("Microsoft YaHei UI")) << "the test is about a machine without it";
    QtHelper::SetAppFont();
    const QFont font = QApplication::font();
    EXPECT_EQ(font.pixelSize(), 14);
    EXPECT_TRUE(installed.contains(font.family())) << font.family().toStdString();
    // With the CJK fonts of the build packages, the rules' first choice.
    if (installed.contains("Noto Sans CJK SC")) {
        EXPECT_EQ(font.family(), "Noto Sans CJK SC");
    }
    EXPECT_EQ(QFontInfo(font).family(), font.family()) << "the family is drawn as it is named";
}

TEST(Translations, EveryRegisteredLanguageLoadsAndSpeaksItsOwnLanguage)
{
    FmInitResources();
    const auto table = MLanguage::builtInTranslations();
    ASSERT_EQ(table.size(), 25);
    struct Sample {
        const char *context;
        const char *text;
    };
    const Sample samples[] = {
        {"MReturnHomepageDlg", "Returning to the homepage, please wait..."},
        {"MScanAnimation", "Deep scanning"},
        {"MNotSelectRecovDlg", "1. Select the files or folders you want to restore"},
        {"MMessageDlg", "Cancel"},
        {"MScanDialog", "Start Deep Scan"},
        {"MFilterState", "Deleted files"},
        {"MRecoveryDlg", "Restore the directory structure"},
        {"MRecoveryProcessDlg", "Continue recovery"},
        {"TabPageDestroyFile", "One-Click Shred"},
        {"FileDestroyRecordDialog", "Shred History"},
        {"PathSafeDetect", "Cannot shred a device, pipe or socket"},
        {"CustomRecoDefaultFmt", "Document"},
        {"MDeviceView", "Cluster chains"},
        {"MFindHex", "Searching"},
    };
    for (const auto &entry : table) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(entry.second)) << entry.second.toStdString();
        EXPECT_FALSE(translator.isEmpty()) << entry.second.toStdString();
        const bool english = entry.first.language() == QLocale::English;
        for (const Sample &s : samples) {
            const QString said = translator.translate(s.context, s.text);
            EXPECT_FALSE(said.isEmpty()) << entry.second.toStdString() << ": " << s.text;
            if (english)
                EXPECT_EQ(said, QString::fromUtf8(s.text));
            else
                EXPECT_NE(said, QString::fromUtf8(s.text)) << entry.second.toStdString() << ": " << s.text;
        }
    }
}

// English users read English, never a source key: the shipped English texts
// of the main window's pages, wait, about box and the lists.
TEST(Translations, EnglishSaysTheTextsNotTheKeys)
{
    FmInitResources();
    QString english;
    for (const auto &entry : MLanguage::builtInTranslations())
        if (entry.first.language() == QLocale::English)
            english = entry.second;
    QTranslator translator;
    ASSERT_TRUE(translator.load(english)) << english.toStdString();
    struct Case {
        const char *context;
        const char *key;
        const char *text;
    } cases[] = {
        {"TabPageQuickScan", "specified location", "Quick Access"},
        {"TabPageQuickScan", "Local disk partition", "Local Drives"},
        {"TabPageQuickScan", "Select location of lost files for scan & recovery", "Select a location to start recovery"},
        {"TabPageUSBScan", "no usb device found.", "Please connect your SD Card or USB Storage Device."},
        {"TabPageUSBScan", "External device", "External Device"},
        {"TabPageRecycleBin", "Specified location", "Quick Access"},
        {"TabPageRecycleBin", "Local disk partition", "Local Disk Partitions"},
        {"TabPageFormat", "USB disk partition", "USB Disk Partitions"},
        {"TabPageDeepRecoveryLite", "scan", "Scan"},
        {"TabPageDeepRecoveryLite", "disk list", "Disk List"},
        {"TabPageDiskHexViewer", "partition list", "Partition List"},
        {"TabPageDiskHexViewer", "view data", "View"},
        {"MRefeshDevicesDlg", "refresh disk, waitting", "Loading disk..."},
        {"MMainDialog", "recovery deleted files", "Recover Deleted Files"},
        {"AboutDialog", "version:", "Version:"},
        {"AboutDialog", "privacy contract", "Privacy Policy"},
        {"AboutDialog", "user contract", "User Agreement"},
        {"MirrorTrailer", "unknow", "Unknown"},
        {"DiskWithPartition", "unknow", "Unknown"},
        // The sidebar's captions and the main menu's rows, and the texts that name them.
        {"MainSidebar", "Quick scan recovery", "Quick Recovery"},
        {"MainSidebar", "U disk/memory card recovery", "SD Card Recovery"},
        {"MainSidebar", "Recovery for emptying the recycle bin", "RecycleBin Recovery"},
        {"MainSidebar", "Recovery for formatting the disk", "Format Recovery"},
        {"MainSidebar", "Deep recovery", "Deep Scan Recovery"},
        {"MainSidebar", "Recovery for custom file format", "RAW File Recovery"},
        {"MainSidebar", "Create disk backup", "Create Image"},
        {"MainSidebar", "Recover from backup image", "Image Recovery"},
        {"MainSidebar", "View HEX data", "HEX viewer"},
        {"MainSidebar", "File Shredding", "File Shredding"},
        {"MainMenu", "Disk Manager", "Disk Manager"},
        {"MainMenu", "Feedback_ML", "Guidelines"},
        {"MainMenu", "OfficeWebsite_ML", "Homepage"},
        {"MainMenu", "CheckNewVersion_ML", "Check for Updates"},
        {"MainMenu", "AboutUs_ML", "About Us"},
        {"MFolderNotice", "On the Deep Recovery page you can choose a disk to search by contents.",
         "On the Deep Scan Recovery page you can choose a disk to search by contents."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(translator.translate(c.context, c.key), QString::fromUtf8(c.text)) << c.context << "/" << c.key;
}

// The task bar names the program, in every language: the windows' "Dialog"
// title is the product's name.
TEST(Translations, WindowTitlesNameTheProductInEveryLanguage)
{
    FmInitResources();
    const auto table = MLanguage::builtInTranslations();
    ASSERT_EQ(table.size(), 25);
    for (const auto &entry : table) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(entry.second));
        for (const char *context : {"MMainDialog", "AboutDialog", "Feedback", "MUSBRemind", "MRawInfo"})
            EXPECT_EQ(translator.translate(context, "Dialog"), "Fennmark") << entry.second.toStdString() << " "
                                                                            << context;
    }
}

// (context, source) -> translated, for the live (not obsolete) messages of a .ts file.
QHash<QPair<QString, QString>, bool> ReadTs(const QString &path)
{
    QHash<QPair<QString, QString>, bool> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            if (type == "obsolete" || type == "vanished")
                continue;
            // A numerus message keeps its text in <numerusform> children:
            // it is done only when every form is filled.
            QStringList forms;
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText();
                else if (xml.isCharacters())
                    text += xml.text();
            }
            const bool filled = forms.isEmpty() ? !text.isEmpty() : !forms.contains(QString());
            out.insert({context, source}, type.isEmpty() && filled);
        }
    }
    return out;
}

TEST(Translations, TheSourcesHoldEveryTextOfTheToolkitWindowsTranslated)
{
    // What the code asks to translate today, gathered by the same tool the
    // update script runs.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString probe = tmp.path() + "/probe.ts";
    QProcess lupdate;
    lupdate.start("lupdate", {"-silent", "-locations", "none", "-recursive", kAppDir, "-ts", probe});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    QList<QPair<QString, QString>> wanted;
    const auto inCode = ReadTs(probe);
    for (auto it = inCode.begin(); it != inCode.end(); ++it)
        if (kTranslatedContexts.contains(it.key().first))
            wanted << it.key();
    ASSERT_GT(wanted.size(), 20);
    QDirIterator files(kTsDir, {"translation_*.ts"}, QDir::Files);
    int languages = 0;
    while (files.hasNext()) {
        const QString ts = files.next();
        ++languages;
        const auto have = ReadTs(ts);
        QStringList missing;
        for (const auto &key : wanted)
            if (!have.value(key, false))
                missing << key.first + "/" + key.second;
        EXPECT_TRUE(missing.isEmpty()) << ts.toStdString() << " lacks (run scripts/update-translations.sh and "
                                       << "translate them): " << missing.join(" | ").toStdString();
    }
    EXPECT_EQ(languages, 25);
}

TEST(Translations, EnglishIsComplete)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QProcess lrelease;
    lrelease.start("lrelease", {kTsDir + "/translation_en.ts", "-qm", tmp.path() + "/en.qm"});
    ASSERT_TRUE(lrelease.waitForFinished(60000));
    const QString report = QString::fromUtf8(lrelease.readAllStandardOutput());
    EXPECT_EQ(lrelease.exitCode(), 0);
    EXPECT_TRUE(report.contains(" 0 unfinished")) << report.toStdString();
    EXPECT_FALSE(report.contains("untranslated")) << report.toStdString();
}

} // namespace
