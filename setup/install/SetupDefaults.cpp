// The built-in defaults of setup's UI data: what setup uses when its
// "uidata.xml" resource is missing or unreadable. The texts are Simplified
// Chinese; the shipped document (uidata.xml) carries the current wording in
// every language.
#include "UiData.h"

#include <QMap>

namespace setup {

// "zh", "zh-CN" and "zh-TW" are separate entries, so codes have to be compared whole: a test on
// the first two letters would mix the three up.
const QStringList &UiLanguageCodes()
{
    static const QStringList codes = {"zh", "en", "ja", "de", "fr", "es", "it", "pt", "ru", "ko", "zh-CN", "zh-TW", "hi",
                                      "tr", "nl", "pl", "sv", "da", "fi", "no", "cs", "hu", "ro", "el", "th", "vi"};
    return codes;
}

namespace {
// Every string item with its built-in default; translated items are marked.
struct Builtin {
    // The lookup key. It is compared exactly, case included, so odd spellings such as
    // "Select_Instal_Path" must stay as they are unless every user of the key changes too. Keep
    // names unique: for a repeated one BuiltinUiString would return the first row, while
    // BuiltinUiData would keep the last.
    const char *name;
    // Read with fromUtf8, so the literals must reach the program as UTF-8.
    const char *text;
    // Decides which name list the row appears in: UiTranslatedItems when true, UiConfigItems when
    // false. The default values are handed out without regard to it.
    bool translated;
};

// Adding a row is enough to bring an item into its name list and the defaults. "Start_App" needs
// its leading slash because installFlow appends it directly to the folder: "/opt/fmdr" becomes
// "/opt/fmdr/Veskar", not "/opt/fmdrVeskar". The five "Law_Declares" texts read in order as one
// sentence, with brackets opened in one piece and closed in a later one. The product name is
// written out inside several texts, so changing "App_Name" does not change those. The path in
// "Folder_Unsafe_Text" contains an invisible word joiner, so it is for display and not for use as
// a path.
const Builtin kStrings[] = {
    {"Setup_Name", "setup", false},
    {"Uninst_App", "/uninstall", false},
    {"App_Data_Ini", "/AppData.ini", false},
    {"Download_Zip", "/app.7z", false},
    {"Start_App", "/Veskar", false},
    {"App_Logo", "/logo.png", false},
    {"FM_Live", "upwell", false},
    {"Install_Dir", "fmdr", false},
    {"REG_KEY", "Veskar", false},
    {"APP_URL_32", "https://download.fennmark.com/package/dr/dr_32.7z", false},
    {"APP_URL_64", "https://download.fennmark.com/package/dr/dr_64.7z", false},
    {"APP_SHA256_32", "", false},
    {"APP_SHA256_64", "", false},
    {"APP_SIZE_32", "", false},
    {"APP_SIZE_64", "", false},
    {"User_Agreement_Url", "https://www.fennmark.com/license/", false},
    {"Privacy_Url", "https://www.fennmark.com/privacy/", false},
    {"Report_Url", "https://collect.fennmark.com/c", false},
    {"Config_Url", "", false},
    {"App_Version", "1.1", false},
    {"Font_Family", "微软雅黑", false},
    {"Company_Name", "Orvelle", true},
    {"App_Name", "OrvelleFennmark", true},
    {"Soft_Name", "OrvelleFennmark", true},
    {"App_Desktop_Link", "OrvelleFennmark", true},
    {"Select_Path", "更改路径", true},
    {"Select_Note", "请选择安装路径", true},
    {"Install_Note", "请勿将软件安装到丢失数据的分区", true},
    {"Install_Text", "立即安装", true},
    {"User_Agreement_Text", "用户协议", true},
    {"Select_Install_Dir", "选择安装目录", true},
    {"Select_Instal_Path", "请选择安装路径！", true},
    {"Text_Ok", "好", true},
    {"Law_Declares_0", "阅读并同意《", true},
    {"Law_Declares_1", "软件许可及服务协议", true},
    {"Law_Declares_2", "》《", true},
    {"Law_Declares_3", "产品隐私说明", true},
    {"Law_Declares_4", "》", true},
    {"Usage_Permit", "使用许可", true},
    {"Consent_Text", "同意", true},
    {"Disagree_Text", "不同意", true},
    {"Kind_Tips", "温馨提示：", true},
    {"Overwrite_Note", "您已安装OrvelleFennmark,是否继续安装？", true},
    {"Overwrite_YES", "退出安装", true},
    {"Overwrite_NO", "覆盖安装", true},
    {"Install_Main_Text0", "三步轻松恢复数据", true},
    {"Install_Main_Text1", "支持硬盘、U盘、SD卡恢复", true},
    {"Install_Main_Text2", "支持恢复各种文件格式", true},
    {"Install_Sub_Text0", "扫描、预览、恢复", true},
    {"Install_Sub_Text1", "各种存储设备均可恢复", true},
    {"Install_Sub_Text2", "照片、文档、视频、音频等", true},
    {"Downloading_Text", "正在下载安装包...", true},
    {"Downloading_Text_short", "正在下载...", true},
    {"Installing_Text", "正在安装，请稍候...", true},
    {"Installing_Text_short", "正在安装...", true},
    {"Download_Finish_Text", "下载完成", true},
    {"Install_Finish_Text", "安装完成", true},
    {"Run_App_Text", "启动OrvelleFennmark", true},
    {"Text_Install_Fail", "安装失败", true},
    {"Text_Ok2", "确定", true},
    {"Install_Error", "安装失败，请重新安装试试。", true},
    {"Download_Install_Package_Fail_Text", "安装包下载失败", true},
    {"Unzip_Fail_Text_Code", "解压缩失败，错误码：", true},
    {"App_Running", "OrvelleFennmark正在运行，是否结束程序并继续？", true},
    {"Cancel", "取消", true},
    {"Termination", "结束", true},
    {"Run_Os_Too_Old_Text", "抱歉，您正在使用的操作系统版本过低，为确保软件能够正常运行，请在更新的系统上尝试。", true},
    {"Uninstall_Text", "卸载", true},
    {"Uninstalling_Text", "正在卸载...", true},
    {"Uninstalled_Text", "关闭", true},
    {"Uninstall_Error", "卸载失败，请稍后重试", true},
    {"Uninstall_Finished_Text", "感谢您的使用", true},
    {"Uninstall_Done_Text", "卸载完成", true},
    {"Text_UnInstall_Main", "确定要卸载OrvelleFennmark吗？", true},
    {"Text_UnInstall_Main1", "请告诉我们您卸载的原因", true},
    {"Text_UnInstall_Main2", "您的反馈将帮助我们改进产品", true},
    {"Text_UnInstall_Reason_0", "没有找到需要恢复的文件", true},
    {"Text_UnInstall_Reason_1", "恢复的文件无法打开", true},
    {"Text_UnInstall_Reason_2", "价格太高", true},
    {"Text_UnInstall_Reason_3", "已经恢复完成，不再使用", true},
    {"WTQ_Uninstallation", "继续卸载", true},
    {"WTQ_Quit", "退出", true},
    {"Install_Now", "立即安装", true},
    {"One_Click_Installation", "一键安装", true},
    {"Select_Installation_Dir", "选择安装目录", true},
    {"Return_Text", "返回", true},
    {"Browse_Text", "浏览", true},
    {"Installation_Location", "安装位置", true},
    {"Select_Path_Unavailable", "此处无法打开文件夹选择窗口。如需安装到其他文件夹，请运行：setup /s d=<文件夹>", true},
    {"Download_Unchecked_Text", "此安装程序无法校验安装包（缺少大小或校验值），因此没有安装任何内容。", true},
    {"Admin_Rights_Text", "安装或卸载需要管理员权限，但未获得该权限。请重新运行，并在询问时输入管理员密码。", true},
    {"Folder_Unsafe_Text", "无法使用此文件夹：管理员以外的账户可以更改其中的程序。请选择只有管理员才能更改的文件夹，例如 /\u2060opt。", true},
    {"Moved_Install_Note", "较早安装的程序位于其他账户可以更改的文件夹中，这不安全。将把它重新安装到只有管理员才能更改的文件夹中，并移除较早的副本：", true},
    {"Old_Copy_Left_Text", "较早副本中的部分文件无法删除。程序已不再使用它们，您可以自行删除此文件夹：", true},
    {"Setup_Running_Text", "程序正在安装或卸载中。请等待其完成后再试。", true},
    {"Programs_Left_Text", "以下程序未被关闭，仍在运行。它们会在被关闭或计算机重新启动时停止：", true},
    {"Left_Other_Account_Text", "它属于另一个用户账户", true},
    {"Left_Replaced_Text", "它的程序文件在运行期间被替换了", true},
    {"Left_Not_Own_Text", "它不属于本次安装", true},
    {"Left_Not_Ended_Text", "无法关闭它", true},
    {"Left_Through_Link_Text", "未关闭从此文件夹运行的任何程序，因为其路径中有一部分是其他账户可以更改的链接", true},
};

// Colours and font sizes keep readable values without a document, so a setup
// whose document is missing still shows its texts.
const std::pair<const char *, uint32_t> kColors[] = {
    {"Soft_Name_Font_Color", 0xFF111111}, {"Select_Path_Font_Color", 0xFF111111},
    {"Select_Note_Font_Color", 0xFF353535}, {"Install_Note_Font_Color", 0xFFF64848},
    {"Install_Text_Font_Color", 0xFFFFFFFF}, {"Install_Finish_Text_Font_Color", 0xFFFFFFFF},
    {"Uninstall_Text_Font_Color", 0xFFFFFFFF}, {"App_Running_Font_Color", 0xFF353535},
    {"Cancel_Font_Color", 0xFF00A971}, {"Termination_Font_Color", 0xFFFFFFFF},
};

// The font rows carry their size in the name as well as in the value, so a changed default leaves
// a name that no longer matches. The other rows start at 0.
const std::pair<const char *, int> kInts[] = {
    {"Font_Size_24", 24}, {"Font_Size_16", 16}, {"Font_Size_14", 14}, {"Font_Size_12", 12},
    {"Tid1", 0}, {"Tid2", 0}, {"TryNo", 0}, {"Silent_Install", 0},
};
} // namespace

namespace {
// Walks the whole table and keeps its order. Each row matches exactly one value of the flag, so
// the two lists built from this never overlap and together cover every string item.
QStringList stringNames(bool translated)
{
    QStringList l;
    for (const Builtin &b : kStrings)
        if (b.translated == translated)
            l << QString::fromUtf8(b.name);
    return l;
}
} // namespace

const QStringList &UiConfigItems()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The table consists of literals and needs no earlier setup.
    static const QStringList names = stringNames(false);
    return names;
}

const QStringList &UiTranslatedItems()
{
    static const QStringList names = stringNames(true);
    return names;
}

const QStringList &UiColorItems()
{
    // The lambda is called on the spot, which lets a const list be filled by a loop, once, on the
    // first call.
    static const QStringList names = [] {
        QStringList l;
        for (const auto &c : kColors)
            l << QString::fromUtf8(c.first);
        return l;
    }();
    return names;
}

const QStringList &UiIntItems()
{
    // Names only; the numbers that belong to them reach the UI data through BuiltinUiData.
    static const QStringList names = [] {
        QStringList l;
        for (const auto &i : kInts)
            l << QString::fromUtf8(i.first);
        return l;
    }();
    return names;
}

// Reads the table and not Ui(), so it still gives the built-in text after a document has replaced
// the current one. It knows string items only: "Font_Size_24" is in another table and gives a null
// string, as an unknown name does.
QString BuiltinUiString(const QString &name)
{
    for (const Builtin &b : kStrings)
        if (name == QLatin1String(b.name))
            return QString::fromUtf8(b.text);
    return {};
}

// Returns a new object on each call, so changing the result affects neither the tables nor later
// calls.
UiData BuiltinUiData()
{
    UiData ui;
    // Translated and untranslated rows go into the same map, which is why a name may not be used
    // in both groups.
    for (const Builtin &b : kStrings)
        ui.strings.insert(QString::fromUtf8(b.name), QString::fromUtf8(b.text));
    for (const auto &c : kColors)
        ui.colors.insert(QString::fromUtf8(c.first), c.second);
    for (const auto &i : kInts)
        ui.ints.insert(QString::fromUtf8(i.first), i.second);
    return ui;
}

// The one set of UI data the process shares. It can be written through the reference: main lets
// LoadUiData fill it and later replaces the two document addresses in it. Anything read before
// LoadUiData has run is the built-in default.
UiData &Ui()
{
    // Starts as a full copy of the defaults, so an item that nobody overwrites keeps its built-in
    // value. The language guards only this first construction against concurrent calls; later
    // changes to the data are not locked here.
    static UiData ui = BuiltinUiData();
    return ui;
}

} // namespace setup
