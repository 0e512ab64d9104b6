<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>办公文档</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>RAW 照片</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>无扩展名</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation>&lt;b&gt;没有管理员权限，无法读取您的磁盘。&lt;/b&gt;&lt;br&gt;Fennmark 只读取磁盘，从不修改磁盘，但系统只允许管理员读取磁盘。要在磁盘上查找已删除的文件，请关闭 Fennmark 并重新启动，在系统询问时输入管理员密码。也可以在终端中这样启动：&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;在此之前，您仍可以打开磁盘映像并搜索下面列出的文件夹。</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>关于 Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark 文件恢复
版本 %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>打开磁盘映像...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>打开磁盘映像</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>未列出磁盘：读取磁盘需要管理员权限</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 个磁盘映像；读取磁盘需要管理员权限</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 个设备</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation>已请求扫描：%1</translation>
    </message>
</context>
<context>
    <name>MMessageDlg</name>
    <message>
        <source>Fennmark</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>Message Text.</source>
        <translation>消息内容。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>MNotSelectRecovDlg</name>
    <message>
        <source>Friendly reminder</source>
        <translation>温馨提示</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. 选择要恢复的文件或文件夹</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. 点击“立即恢复”</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>我知道了</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>正在刷新磁盘，请稍候</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>正在返回首页，请稍候...</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>正在扫描</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>正在扫描已删除文件</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>正在深度扫描</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>正在扫描格式化分区</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>正在按文件特征扫描</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>正在扫描已删除的分区</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>正在扫描文件系统已更改的分区</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>正在扫描丢失的分区</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>正在扫描：</translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation type="vanished">文件大小</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">文件状态</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">文件标签</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="vanished">文件类型</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">修改日期</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">磁盘扫描正在进行中。关闭软件将丢失扫描进度，建议继续扫描。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">确定</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">关闭提示</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">关闭软件</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">继续扫描</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">已删除文件扫描</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">要退出程序吗？未保存的数据可能会丢失。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">退出</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">正在退出，请稍候...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">温馨提示</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">正在扫描桌面</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">正在扫描回收站</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">正在扫描指定文件夹</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">正在扫描：</translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">正在扫描：桌面</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">正在扫描：回收站</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> 个文件</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">（共</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">，已找到文件 </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">恢复过程中目标设备出现异常，请重新选择恢复文件的保存路径。</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">已用时间：</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">扩展扫描</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">搜索结果：</translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">快速扫描已完成，找到的文件数：</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">恢复错误提示</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">扫描完成：找到文件 </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">扫描中断提示</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">扫描已暂停</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">正在整理目录：</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">磁盘读取出错，请检查设备连接是否正常。</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">提示：深度扫描正在努力为您找到更多文件</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation>正在加载设备...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>消息标题</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>本产品不支持在 Wine 环境中运行。</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>可用空间</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>隐藏分区</translation>
    </message>
</context>
</TS>
