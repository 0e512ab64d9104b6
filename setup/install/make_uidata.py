#!/usr/bin/env python3
"""Writes uidata.xml, setup's UI data: names, folders, addresses, colours,
font sizes and the texts of every setup window in every language code.
English and Simplified Chinese are written here, the other languages in
uidata_texts.py; a text missing there stops the script. Run after changing a
text: python3 make_uidata.py

The shipped data names no payload download: the installers are offline
installers (`setup -p`) that carry their payload. A release that offers a
download installer fills its addresses, sizes and SHA-256 digests from the
payloads it publishes:
    python3 make_uidata.py --payload 64 https://.../dr_64.7z dr_64.7z [--payload 32 ...] [--out FILE]
setup refuses to unpack a download whose size or digest is not given."""
import argparse
import hashlib
import os
import sys
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from uidata_texts import T as TRANSLATED  # noqa: E402

CODES = ["zh", "en", "ja", "de", "fr", "es", "it", "pt", "ru", "ko", "zh-CN", "zh-TW", "hi",
         "tr", "nl", "pl", "sv", "da", "fi", "no", "cs", "hu", "ro", "el", "th", "vi"]
CHINESE = {"zh", "zh-CN"}
NBSP = "\u00a0"

CONFIG = [
    ("Setup_Name", "setup"), ("Uninst_App", "/uninstall"), ("App_Data_Ini", "/AppData.ini"),
    ("Download_Zip", "/app.7z"), ("Start_App", "/Veskar"), ("App_Logo", "/logo.png"), ("FM_Live", "upwell"),
    ("Install_Dir", "fmdr"), ("REG_KEY", "Veskar"),
    # The payload download of each bitness: its https address, SHA-256 in
    # lower-case hex and size in bytes (--payload); empty: no download.
    ("APP_URL_32", ""), ("APP_URL_64", ""),
    ("APP_SHA256_32", ""), ("APP_SHA256_64", ""), ("APP_SIZE_32", ""), ("APP_SIZE_64", ""),
    ("User_Agreement_Url", "https://www.fennmark.com/license/"),
    ("Privacy_Url", "https://www.fennmark.com/privacy/"),
    ("Report_Url", "https://collect.fennmark.com/c"),
    # The remote configuration service (https, path "/abtesting/config/get");
    # empty: setup asks for no configuration.
    ("Config_Url", ""),
    ("App_Version", "1.1"), ("Font_Family", "Noto Sans CJK SC"),
]

# name: (English, Simplified Chinese)
TEXTS = [
    ("Company_Name", "Orvelle", "Orvelle"),
    ("App_Name", "Fennmark", "Fennmark"),
    ("Soft_Name", "Fennmark Data Recovery", "Fennmark 数据恢复"),
    ("App_Desktop_Link", "Fennmark Data Recovery", "Fennmark 数据恢复"),
    ("Select_Path", "Choose", "更改路径"),
    ("Select_Note", "Please select the installation path", "请选择安装路径"),
    ("Install_Note", "Do not install software to the partition where you lost data",
     "请勿将软件安装到丢失数据的分区"),
    ("Install_Text", "Install Now", "立即安装"),
    ("User_Agreement_Text", "User Agreement", "用户协议"),
    ("Select_Install_Dir", "Choose the installation folder", "选择安装目录"),
    ("Select_Instal_Path", "Please select the installation path!", "请选择安装路径！"),
    ("Text_Ok", "Ok", "好"),
    ("Law_Declares_0", "Read and agree to the" + NBSP, "阅读并同意《"),
    ("Law_Declares_1", "Software License and Service Agreement", "软件许可及服务协议"),
    ("Law_Declares_2", NBSP + "and" + NBSP, "》《"),
    ("Law_Declares_3", "Product Privacy Statement", "产品隐私说明"),
    ("Law_Declares_4", "", "》"),
    ("Usage_Permit", "License", "使用许可"),
    ("Consent_Text", "Agree", "同意"),
    ("Disagree_Text", "Disagree", "不同意"),
    ("Kind_Tips", "Tips:", "温馨提示："),
    ("Overwrite_Note", "Fennmark Data Recovery is already installed. Install it again over the existing copy?",
     "您已安装 Fennmark 数据恢复，是否覆盖安装？"),
    ("Overwrite_YES", "Cancel", "退出安装"),
    ("Overwrite_NO", "Continue", "覆盖安装"),
    ("Install_Main_Text0", "3 Simple Steps to Recover Data", "三步轻松恢复数据"),
    ("Install_Main_Text1", "Recover from HDD, USB, SD Card", "支持硬盘、U盘、SD卡恢复"),
    ("Install_Main_Text2", "Supports All File Formats Recovery", "支持恢复各种文件格式"),
    ("Install_Sub_Text0", "Scan, preview, recover", "扫描、预览、恢复"),
    ("Install_Sub_Text1", "Any storage device", "各种存储设备均可恢复"),
    ("Install_Sub_Text2", "Photos, documents, videos, audio and more", "照片、文档、视频、音频等"),
    ("Downloading_Text", "Downloading the installation package...", "正在下载安装包..."),
    ("Downloading_Text_short", "Downloading...", "正在下载..."),
    ("Installing_Text", "Installing, please wait...", "正在安装，请稍候..."),
    ("Installing_Text_short", "Installing...", "正在安装..."),
    ("Download_Finish_Text", "Download complete", "下载完成"),
    ("Install_Finish_Text", "The installation is complete", "安装完成"),
    ("Run_App_Text", "Start Fennmark Data Recovery", "启动 Fennmark 数据恢复"),
    ("Text_Install_Fail", "Installation failed", "安装失败"),
    ("Text_Ok2", "Ok", "确定"),
    ("Install_Error", "Installation failed. Please run setup again.", "安装失败，请重新安装试试。"),
    ("Download_Install_Package_Fail_Text", "Download installation package failed", "安装包下载失败"),
    ("Unzip_Fail_Text_Code", "Unzip failed, error code:", "解压缩失败，错误码："),
    ("App_Running", "Fennmark Data Recovery is running. End it and continue?",
     "Fennmark 数据恢复正在运行，是否结束程序并继续？"),
    ("Cancel", "Cancel", "取消"),
    ("Termination", "End program", "结束"),
    ("Run_Os_Too_Old_Text", "Sorry, this system is too old for Fennmark Data Recovery. Please use a newer system.",
     "抱歉，您正在使用的操作系统版本过低，请在更新的系统上尝试。"),
    ("Uninstall_Text", "Uninstall", "卸载"),
    ("Uninstalling_Text", "Uninstalling...", "正在卸载..."),
    ("Uninstalled_Text", "Close", "关闭"),
    ("Uninstall_Error", "Uninstall failed. Please try again later.", "卸载失败，请稍后重试"),
    ("Uninstall_Finished_Text", "Thank you for using Fennmark Data Recovery", "感谢您使用 Fennmark 数据恢复"),
    ("Uninstall_Done_Text", "Fennmark Data Recovery has been removed", "Fennmark 数据恢复已卸载"),
    ("Text_UnInstall_Main", "Are you sure you want to uninstall Fennmark Data Recovery?",
     "确定要卸载 Fennmark 数据恢复吗？"),
    ("Text_UnInstall_Main1", "Please tell us why you are leaving", "请告诉我们您卸载的原因"),
    ("Text_UnInstall_Main2", "Your answer helps us make the product better", "您的反馈将帮助我们改进产品"),
    ("Text_UnInstall_Reason_0", "The files I need were not found", "没有找到需要恢复的文件"),
    ("Text_UnInstall_Reason_1", "Recovered files do not open", "恢复的文件无法打开"),
    ("Text_UnInstall_Reason_2", "The price is too high", "价格太高"),
    ("Text_UnInstall_Reason_3", "My files are recovered, I no longer need it", "已经恢复完成，不再使用"),
    ("WTQ_Uninstallation", "Uninstall", "继续卸载"),
    ("WTQ_Quit", "Quit", "退出"),
    ("Install_Now", "Install Now", "立即安装"),
    ("One_Click_Installation", "One-Click Install", "一键安装"),
    ("Select_Installation_Dir", "Choose the installation folder", "选择安装目录"),
    ("Return_Text", "Back", "返回"),
    ("Browse_Text", "Browse", "浏览"),
    ("Installation_Location", "Installation location", "安装位置"),
    ("Select_Path_Unavailable",
     "No folder chooser can be opened here. To install into another folder, run: setup /s d=<folder>",
     "此处无法打开文件夹选择窗口。如需安装到其他文件夹，请运行：setup /s d=<文件夹>"),
    ("Download_Unchecked_Text",
     "This installer cannot check the installation package (its size or checksum is missing), "
     "so nothing was installed.",
     "此安装程序无法校验安装包（缺少大小或校验值），因此没有安装任何内容。"),
    ("Admin_Rights_Text",
     "Installing or removing Fennmark Data Recovery needs administrator rights, which were not given. "
     "Please run it again and enter the administrator password when asked.",
     "安装或卸载 Fennmark 数据恢复需要管理员权限，但未获得该权限。请重新运行，并在询问时输入管理员密码。"),
    # A word joiner keeps "/opt" on one line.
    ("Folder_Unsafe_Text",
     "This folder cannot be used: accounts other than the administrator could change the programs in it. "
     "Please choose a folder that only the administrator can change, such as /\u2060opt.",
     "无法使用此文件夹：管理员以外的账户可以更改其中的程序。请选择只有管理员才能更改的文件夹，例如 /\u2060opt。"),
    # Both are followed by a line with the folder.
    ("Moved_Install_Note",
     "An earlier copy of Fennmark Data Recovery is in a folder that other accounts can change. That is not safe: "
     "it will be installed again in a folder only the administrator can change, and the earlier copy removed:",
     "较早安装的 Fennmark 数据恢复位于其他账户可以更改的文件夹中，这不安全。将把它重新安装到只有管理员才能更改的文件夹中，并移除较早的副本："),
    ("Old_Copy_Left_Text",
     "Some files of the earlier copy could not be removed. Fennmark Data Recovery no longer uses them; "
     "you can delete this folder yourself:",
     "较早副本中的部分文件无法删除。Fennmark 数据恢复已不再使用它们，您可以自行删除此文件夹："),
    # setup found another setup or uninstaller running.
    ("Setup_Running_Text",
     "Fennmark Data Recovery is already being installed or removed. Please wait until that has finished, then try again.",
     "Fennmark 数据恢复正在安装或卸载中。请等待其完成后再试。"),
    # Followed by a line per program: its path, ": " and one of the reasons below.
    ("Programs_Left_Text",
     "These programs were not closed and are still running. They stop when they are closed or when the computer restarts:",
     "以下程序未被关闭，仍在运行。它们会在被关闭或计算机重新启动时停止："),
    ("Left_Other_Account_Text",
     "it belongs to another user account",
     "它属于另一个用户账户"),
    ("Left_Replaced_Text",
     "its program file was replaced while it was running",
     "它的程序文件在运行期间被替换了"),
    ("Left_Not_Own_Text",
     "it is not part of this installation",
     "它不属于本次安装"),
    ("Left_Not_Ended_Text",
     "it could not be closed",
     "无法关闭它"),
    # For a folder rather than a program.
    ("Left_Through_Link_Text",
     "nothing running from this folder was closed, because part of its path is a link that another account can change",
     "未关闭从此文件夹运行的任何程序，因为其路径中有一部分是其他账户可以更改的链接"),
]

# Names are the same in every language.
NAMES = {"Company_Name", "App_Name"}

COLORS = [
    ("Soft_Name_Font_Color", 0xFF111111), ("Select_Path_Font_Color", 0xFF111111),
    ("Select_Note_Font_Color", 0xFF353535), ("Install_Note_Font_Color", 0xFFF64848),
    ("Install_Text_Font_Color", 0xFFFFFFFF), ("Install_Finish_Text_Font_Color", 0xFFFFFFFF),
    ("Uninstall_Text_Font_Color", 0xFFFFFFFF), ("App_Running_Font_Color", 0xFF353535),
    ("Cancel_Font_Color", 0xFF00A971), ("Termination_Font_Color", 0xFFFFFFFF),
]

INTS = [("Font_Size_24", 24), ("Font_Size_16", 16), ("Font_Size_14", 14), ("Font_Size_12", 12),
        ("Tid1", 16), ("Tid2", 1), ("TryNo", 1026), ("Silent_Install", 0)]


def text_of(name, code, en, zh):
    if code == "en" or name in NAMES:
        return en
    if code in CHINESE:
        return zh
    table = TRANSLATED.get(code, {})
    if name not in table:
        sys.exit("make_uidata.py: no %s text for %s in uidata_texts.py" % (code, name))
    return table[name]


def payload_items(payloads):
    """APP_URL/SIZE/SHA256 of each --payload BITS URL FILE."""
    items = {}
    for bits, url, path in payloads:
        if bits not in ("32", "64") or not url.startswith("https://"):
            sys.exit("make_uidata.py: --payload takes 32 or 64, an https address and the payload file")
        with open(path, "rb") as f:
            data = f.read()
        items["APP_URL_" + bits] = url
        items["APP_SIZE_" + bits] = str(len(data))
        items["APP_SHA256_" + bits] = hashlib.sha256(data).hexdigest()
    return items


def main():
    parser = argparse.ArgumentParser(description="Writes setup's uidata.xml.")
    parser.add_argument("--payload", nargs=3, action="append", default=[], metavar=("BITS", "URL", "FILE"))
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "uidata.xml"))
    args = parser.parse_args()
    release = payload_items(args.payload)
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<uidata>", "  <color>"]
    for name, v in COLORS:
        out.append('    <item name="%s" a="%d" r="%d" g="%d" b="%d"/>'
                   % (name, v >> 24 & 255, v >> 16 & 255, v >> 8 & 255, v & 255))
    out += ["  </color>", "  <string>"]
    for name, value in CONFIG:
        out.append('    <item name="%s">%s</item>' % (name, escape(release.get(name, value))))
    for name, en, zh in TEXTS:
        out.append('    <item name="%s">' % name)
        for code in CODES:
            out.append("      <%s>%s</%s>" % (code, escape(text_of(name, code, en, zh)), code))
        out.append("    </item>")
    out += ["  </string>", "  <int>"]
    for name, v in INTS:
        out.append('    <item name="%s" v="%d"/>' % (name, v))
    out += ["  </int>", "</uidata>", ""]
    with open(args.out, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
