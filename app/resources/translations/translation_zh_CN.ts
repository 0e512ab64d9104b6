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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>未保存的 Office 文件</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>最近 30 天</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>全部文件</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>结束日期早于开始日期。</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>小于 1MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>大于 1GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>全部文件</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>大小不能为负数。</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>下限大小不是整数。</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>请输入上限大小。</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>上限大小不是整数。</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>上限大小必须大于 0。</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>请选择单位。</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>大小超出范围。</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>上限大小小于下限大小。</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>已删除文件</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>现有文件</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>全部文件</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>MFilterWidget</name>
    <message>
        <source>Clear this filter</source>
        <translation>清除此筛选</translation>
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
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>准备恢复文件</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>请选择保存数据的位置：</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>选择保存文件夹</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>已选择：</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>个文件，总大小（</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>目标磁盘剩余空间</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>所选目录空间不足，请选择其他分区的目录</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>所选路径无法保存，请重新选择</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>恢复目录结构</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>请保存到外部存储，以免损坏文件。请连接 USB/外部驱动器。</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>文件不能保存到源文件所在的分区，请选择新的保存位置</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>请选择文件保存目录</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>Recovery completed</source>
        <translation>恢复完成</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>已恢复</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>个文件，总大小（</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>查看文件</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>保存路径： </translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>Recover files</source>
        <translation>恢复文件</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>正在恢复：</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>已恢复</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>个文件，总大小（</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>，速度</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>保存到：</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>关闭提示</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>数据正在恢复中，关闭软件将导致文件丢失，建议继续恢复。</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>停止恢复</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>继续恢复</translation>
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
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">修改日期</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>磁盘扫描正在进行中。关闭软件将丢失扫描进度，建议继续扫描。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>关闭提示</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>关闭软件</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>继续扫描</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>已删除文件扫描</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>要退出程序吗？未保存的数据可能会丢失。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>正在退出，请稍候...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>温馨提示</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>正在扫描桌面</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>正在扫描回收站</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>正在扫描指定文件夹</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>正在扫描：</translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>正在扫描：桌面</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>正在扫描：回收站</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> 个文件</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>（共</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>，已找到文件 </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>恢复过程中目标设备出现异常，请重新选择恢复文件的保存路径。</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>已用时间：</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>扩展扫描</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>搜索结果：</translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>快速扫描已完成，找到的文件数：</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>恢复错误提示</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>扫描完成：找到文件 </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>扫描中断提示</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>扫描已暂停</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>正在整理目录：</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>磁盘读取出错，请检查设备连接是否正常。</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>提示：深度扫描正在努力为您找到更多文件</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>已删除文件</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>未知文件夹</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>深度恢复</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark 数据恢复</translation>
    </message>
    <message>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>退出搜索</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>list</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>文件位置</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>修改时间：</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>深度扫描可以找到更多文件</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>开始深度扫描</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation>已选择：</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>个文件，共</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>立即恢复</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>清除筛选</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>未知扫描</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>深度扫描</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>格式化扫描</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>特征扫描</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>已删除分区扫描</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>文件系统变更扫描</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>丢失分区扫描</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>预览此项</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>以十六进制模式预览</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>返回提示</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>磁盘正在扫描中，返回主界面将丢失扫描进度，建议继续恢复。</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>返回首页</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>磁盘扫描已完成，返回主界面将丢失扫描结果，建议继续恢复。</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>继续恢复</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>正在返回首页，请稍候...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>停止提示</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>磁盘正在扫描中，停止后将无法找到全部丢失的数据，确定要停止吗？</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>确认停止</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>正在停止扫描，请稍候...</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Lost folder files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More lost files (deep scan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Office files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>已删除文件</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>Risk Warning</source>
        <translation>风险提示</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>重新选择</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>恢复错误提示</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>磁盘读取出错，请检查设备连接是否正常。</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>恢复过程中目标设备出现异常，请重新选择恢复文件的保存路径。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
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
