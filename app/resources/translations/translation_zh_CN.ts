<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark 数据恢复</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>第三方软件声明</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>隐私协议</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>用户协议</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>程序崩溃测试</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>立即崩溃</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>备份类型</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>备份路径</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>保存日期</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>备份大小</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>磁盘备份</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>分区备份</translation>
    </message>
</context>
<context>
    <name>CreateMirrorDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialog</translation>
    </message>
    <message>
        <source>had finished</source>
        <translation>已完成 </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>，共 </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/S</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>保存到：</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>已完成：</translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>创建备份</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">正在创建</translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">磁盘</translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">分区</translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">的镜像，请稍候...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>备份成功</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>备份失败</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>创建备份成功</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>创建备份失败</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>备份已取消</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>错误码</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>未保存：</translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>正在创建磁盘 %1 的镜像，请稍候...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>正在创建分区 %1 的镜像，请稍候...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>镜像已创建，但磁盘的部分内容无法读取。</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1（%2 字节）无法读取，已在镜像中写为零。</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>映像已创建，但有无法读取的部分</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>选择需要恢复的文件类型</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>特征识别已完成，请选择需要恢复的文件格式</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>需要将10个以上格式相同但内容不同的文件保存到同一文件夹中</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>请选择文件夹...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>正在解析文件...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>选择需要恢复的文件类型</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>设备详情</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>请连接您的 USB 设备或 SD 卡以开始恢复。</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>正在读取磁盘...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>磁盘没有响应。磁盘恢复响应后，其内容会立即显示在这里；在此期间您可以关闭此窗口。</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Scan it</source>
        <translation>扫描</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>设备容量：</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>扫描整个磁盘</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>设备容量：</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>磁盘卷标：</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>磁盘型号：</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>磁盘类型：</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>立即创建</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>USB 设备</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>无响应</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>将需要粉碎的文件或文件夹拖放到此处</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>请检查设备，并</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>未识别到丢失的分区</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>微信扫码联系客服</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>技术专家</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ：%1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>服务时间 </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>（法定节假日除外）</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>意见和建议</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>欢迎对我们的产品功能提出改进建议。</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>微信</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>QQ、手机号或微信号，方便我们及时联系您恢复数据。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>反馈内容为空</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>反馈内容过长，最多允许 200 个字符</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>联系方式为空</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>感谢您的反馈，我们会及时与您联系！</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>QQ 号已复制到剪贴板</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>文件粉碎</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>正在粉碎，请稍候...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>粉碎记录</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>操作时间</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>已粉碎的文件/文件夹</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>清空记录</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>我添加的文件</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>回收站文件</translation>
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
    <name>GroupNormalDiskList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>refresh device list</source>
        <translation>刷新设备列表</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>选择其他镜像</translation>
    </message>
</context>
<context>
    <name>GroupUsbDisk</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Device name: </source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>设备容量：</translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>选择其他镜像</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>立即创建</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>跟随系统</translation>
    </message>
</context>
<context>
    <name>MBackupSizeDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialog</translation>
    </message>
    <message>
        <source>Back up the disk</source>
        <translation>备份磁盘</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>请选择备份文件的大小：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>所有扇区</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>所有簇</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>簇链</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>文件系统</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>起始扇区</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>搜索方式</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>扇区</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>簇</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>查找文本</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>立即查找</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>磁盘编号</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>产品ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>产品版本</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>总线</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>分区表</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>文件ID：</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>文件大小：</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>文件头正常</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>文件头损坏</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>预览成功</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>预览失败</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>文件状态：</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>设备名称： </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>设备类型： </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>设备大小： </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>文件系统： </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>扇区大小： </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>簇大小： </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>设备偏移： </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>首簇偏移： </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>无名称</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>分区 %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>属性名</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>总容量</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>每扇区字节数</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>每簇字节数</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>总扇区数</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>无法从磁盘读取（损坏的位置）：这些字节的内容未知，并不是零。</translation>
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
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>仅找到此文件的名称：其内容已丢失，因此无法预览或恢复。</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>不完整</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>无法从磁盘读取此文件部分内容所在的位置：该部分无法恢复，将以零保存。</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>未核实</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>此文件是在格式化之后找到的：其后续部分的位置是无法核实的推测，因此副本可能包含其他文件的部分内容。</translation>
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
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>正在搜索</translation>
    </message>
</context>
<context>
    <name>MFolderNotice</name>
    <message>
        <source>Fennmark</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>搜索其他驱动器</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>显示磁盘</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>深度扫描</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>无法按名称搜索回收站</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>无法按名称搜索此文件夹</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark 无法确定桌面回收站（%1）位于哪种文件系统。</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark 无法确定“%1”（%2）位于哪种文件系统。</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>桌面回收站（%1）位于 %2 文件系统的分区上。</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>“%1”（%2）位于 %3 文件系统的分区上。</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark 无法在 %1 上按名称搜索已删除的文件。</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>没有管理员权限无法读取它所在的磁盘。</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>它所在的磁盘不在 Fennmark 列出的磁盘中。</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>对其分区 %1 进行深度扫描会按内容查找已删除的文件。可以找到多种类型的文件，但找不到它们的名称和文件夹。</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>在“深度恢复”页面中，您可以选择一个磁盘按内容搜索。</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>其他驱动器（%1）上的回收站仍然可以搜索。</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>“%1”(%2) 位于网络共享 (%3) 上，不在本计算机的磁盘上。</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>“%1”(%2) 保存在计算机内存 (%3) 中，不在磁盘上。</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark 无法确定“%1”(%2) 位于哪个磁盘。</translation>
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
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>这些字节无法从磁盘读取（损坏的扇区）。其内容未知：每个字节以“??”表示。</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">十六进制查看 - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">“%1”在磁盘上的原始字节。此处不会更改磁盘上的任何内容。</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">无法读取“%1”的字节：该文件已不存在于扫描结果中。</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;没有管理员权限，无法读取您的磁盘。&lt;/b&gt;&lt;br&gt;Fennmark 只读取磁盘，从不修改磁盘，但系统只允许管理员读取磁盘。要在磁盘上查找已删除的文件，请关闭 Fennmark 并重新启动，在系统询问时输入管理员密码。也可以在终端中这样启动：&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;在此之前，您仍可以打开磁盘映像并搜索下面列出的文件夹。</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">设备</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">文件夹</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">关于</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">关于 Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark 文件恢复
版本 %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">打开磁盘映像...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">打开磁盘映像</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">未列出磁盘：读取磁盘需要管理员权限</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 个磁盘映像；读取磁盘需要管理员权限</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 个设备</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">桌面</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">文档</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">下载</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">已请求扫描：%1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>恢复已删除的文件</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;没有管理员权限无法读取您的磁盘。&lt;/b&gt;&lt;br&gt;Fennmark 只读取磁盘，从不更改磁盘，但系统只允许管理员读取磁盘。要在磁盘上查找已删除的文件，请关闭 Fennmark 后重新启动，并在提示时输入管理员密码。也可以在终端中这样启动：&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;在此之前，您仍可以打开磁盘镜像并搜索自己的文件夹。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;没有管理员权限无法读取您的磁盘。&lt;/b&gt;&lt;br&gt;Fennmark 只读取磁盘，从不更改磁盘，但系统只允许管理员读取磁盘。</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>要在磁盘上查找已删除的文件，请关闭 Fennmark 后重新启动，并在提示时输入管理员密码。也可以在终端中这样启动：</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark 无法询问管理员密码：此桌面上没有运行密码对话框（polkit 身份验证代理）。请改为在终端中启动 Fennmark：</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark 无法询问管理员密码：polkit 服务没有响应。请改为在终端中启动 Fennmark：</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark 无法询问管理员密码：未安装 pkexec（Debian 软件包 pkexec）。请改为在终端中启动 Fennmark：</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark 无法询问管理员密码：未安装它的 polkit 规则（重新安装 Fennmark 即可恢复）。请改为在终端中启动 Fennmark：</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>在此之前，您仍可以打开磁盘镜像。</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>正在读取磁盘列表。读取完成后将立即打开您选择的项目。</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>磁盘已移除</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>您选择的磁盘或分区已不再连接，因此无法扫描。请重新连接后再选择一次。</translation>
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
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>播放需要 root 以外的桌面用户；此处已关闭。</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>无法启动播放器。</translation>
    </message>
</context>
<context>
    <name>MRawInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>Contact an expert</source>
        <translation>联系专家</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>立即恢复</translation>
    </message>
    <message>
        <source>I see</source>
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
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>无法判断该文件夹是否在正在恢复的磁盘上，请选择其他磁盘</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>个文件，总大小（</translation>
    </message>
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
    <message>
        <source>Recovery incomplete</source>
        <translation>恢复未全部完成</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>未恢复：%1 个文件</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>以及另外 %1 个</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>所选文件中有 %1 个未写入：仅找到其名称，内容已丢失。</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>没有已登录的桌面用户，因此无法从这里打开文件夹。文件位于上方的保存路径中。</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>无法打开文件夹。文件位于上方的保存路径中。</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>没有可恢复的内容</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>已从保存文件夹中删除先前中断的恢复留下的未完成文件：%1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>未能完整读取：%1 个文件</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>这些文件的部分内容无法从磁盘读取。其余内容都已保存到标记为不完整的文件中：</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1：%3 中有 %2 无法读取</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1：无法读取前 %2 之后数据所在的位置；其余 %3 以零保存</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>未核实：%1 个文件</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>格式化后，磁盘不再记录这些文件后续部分的位置。它们按每个文件连续存放的方式保存，这可能不正确：在依赖它们之前请先检查。它们已标记为未核实：</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>内容与文件类型不符：%1 个文件</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>这些文件已保存，但其开头与该类型的文件不同：它们可能是空的或包含其他数据：</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>个文件，总大小（</translation>
    </message>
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
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1（不完整）</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1（未核实）</translation>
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
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>扫描正在完成当前步骤。磁盘较大或较慢时可能需要一些时间。</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>磁盘已停止响应，在其重新响应之前扫描无法结束。</translation>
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
        <translation>文件大小</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>文件状态</translation>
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
        <translation>修改日期</translation>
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
        <translation type="vanished">已选择：</translation>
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
        <translation type="vanished">关闭</translation>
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
    <message>
        <source>Scan stopped: File found </source>
        <translation>扫描已停止：找到文件 </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>隐藏预览</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>显示预览</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>已选择（%1）：</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>单击文件即可在此处预览。</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>磁盘已停止响应，扫描已结束。已列出目前找到的文件。再次扫描前，请检查磁盘的连接。</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>磁盘无响应</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>读取此磁盘时没有响应。扫描可能什么也找不到，并会在磁盘停止响应时中止。请检查其连接，或仍然扫描。</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>仍然扫描</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>放弃扫描并退出</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>放弃扫描并返回首页</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>无法读取此磁盘</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>磁盘的部分区域无法读取：%1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>每次读取都失败了。请检查磁盘的连接；如果连接正常，磁盘可能正在损坏。</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>存放在这些位置的文件可能不完整。请尽快把需要的文件恢复到另一个磁盘：正在损坏的磁盘可能会越来越糟。</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>扫描中断：找到文件 </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>扫描期间磁盘已断开连接，因此未能扫描到最后。</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>扫描完成，但有读取错误：找到文件 </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>磁盘的任何部分都无法读取。</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>磁盘有 %1 无法读取。存放在这些位置的文件可能不完整。</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>放弃扫描并保留已找到的文件</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>上一次扫描仍在等待一个已停止响应的磁盘，因此暂时无法开始新的扫描。该磁盘恢复响应或被拔出后即可开始。</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁盘 %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>磁盘 %1 未分配空间</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>回收站</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">大小</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">路径</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">桌面</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">已删除文件</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>正被占用（有正在运行的程序在使用它）</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>卷上没有剩余空间</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>卷为只读</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>设备 I/O 错误</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>不允许（它受保护，不能更改）</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>文件夹中仍有未能粉碎的内容</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>错误（%1）</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>粉碎期间被移动或替换</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">它还有其他硬链接：只删除了此名称，数据仍保留在其他名称下</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>在完全覆盖之前被删除</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>添加后，它或其路径上的某个文件夹发生了变化</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>已拒绝，未做任何改动：%1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>未找到：添加后已被移动或删除；未粉碎任何内容</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>它是挂载点</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>添加时未记录其位置</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是常规文件</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>已取消：%1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>未粉碎，仍在原处：%1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>其中的挂载点未作处理</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>未完全粉碎：%1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>（另有 %n 项）</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>已取消：部分内容仍在</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>已取消：一个文件在完全覆盖之前被删除</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>该名称现在属于另一个文件</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>其数据未被覆盖，因为其他名称（硬链接）共享这些数据，并且无法删除此名称：%1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>其数据未被覆盖，因为其他名称（硬链接）共享这些数据；此名称已删除</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>粉碎期间文件变大了</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>未粉碎：%1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>其文件系统未说明数据所在位置，因此无法覆盖任何数据</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>仅删除了此名称：其他名称（硬链接）共享其数据，因此数据未被覆盖</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">正在加载设备...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark 数据恢复</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>正在加载，请稍候...</translation>
    </message>
</context>
<context>
    <name>MUSBRemind</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>Check device connections</source>
        <translation>检查设备连接</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* 如果无法识别外部存储设备，请更换读卡器或 USB 接口后重试。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;磁盘未显示。可能是设备意外损坏或系统无法读取。您可以查看&lt;span style=&quot; color:#20b7f8;&quot;&gt;磁盘管理&lt;/span&gt;或&lt;span style=&quot; color:#20b7f8;&quot;&gt;联系技术支持&lt;/span&gt;获取帮助。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>恢复相机数据时</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>请先关闭相机电源，取出 SD 卡，插入读卡器后再尝试恢复数据。</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>无法识别 USB 设备时</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>请将 USB 设备连接到电脑主机后面的接口，再尝试恢复数据。</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>磁盘管理</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>使用指南</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>官方网站</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>检查新版本</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark 数据恢复</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>快速扫描恢复</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>U 盘/存储卡恢复</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>清空回收站恢复</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>格式化磁盘恢复</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>深度恢复</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>自定义文件格式恢复</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>创建磁盘镜像</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>从镜像恢复</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>查看十六进制数据</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>文件粉碎</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>场景恢复模式</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>专家模式</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>专家模式</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>场景模式</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">对话框</translation>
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
    <name>MirrorTrailer</name>
    <message>
        <source>unknow</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>PathItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Scan it</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>自定义路径</translation>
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
        <source>Wechat</source>
        <translation>微信</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>不能粉碎设备、管道或套接字</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>不能删除根目录</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>不能删除系统关键目录（%1）</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>不能删除存放所有用户目录的目录</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>不能删除用户目录</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>不能删除受保护的系统目录（$Recycle.Bin）</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>不能删除受保护的系统目录（System Volume Information）</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>不能删除当前用户的桌面目录</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>不能删除当前进程目录</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>不能删除包含本程序的目录</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>检查期间路径发生了变化</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>不能粉碎挂载点</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>上一个文件</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>下一个文件</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>个文件，共</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>修复前</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>文件已损坏，无法预览</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>修复中</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>上传修复</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>修改时间：</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation>后查看。</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>文件可能已被清空或覆盖，数据已损坏，无法预览和恢复。</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>预览失败</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>此文件格式不支持预览，您可以在</translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation>到电脑后查看。</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>加密文件不支持预览，请在</translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation>到电脑后查看。</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>文件过大，无法预览。</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>文件超过</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>，无法预览。请</translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>修复后</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>加密文件不支持预览</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>加载失败或不支持</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>文件正在修复中。</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>文件已损坏，修复失败。</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>修复完成。部分格式或内容可能丢失，请在恢复后检查。</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>修复失败，请上传文件进行在线修复</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>正在在线分析并重建文件结构和数据，请耐心等待修复完成...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>温馨提示</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>文档正在云端修复中</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>停止修复</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>继续修复</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>云端修复采用加密上传和下载，且不保存文件，无需担心隐私泄露。</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>预览耗时过长。恢复文件后即可查看。</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>预览已关闭：没有可用于生成预览的桌面用户，也没有预览帐户。</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>预览已关闭：无法启动预览程序。</translation>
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
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark 已在运行，但现在没有响应。它可能正忙于处理一个响应缓慢的磁盘。要等待它，还是退出并稍后再试？</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;请勿将数据保存到此磁盘分区&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;继续保存会导致文件数据被&lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;覆盖、永久丢失或损坏&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;。建议连接外部存储设备（如 U 盘或移动硬盘），然后选择其他位置保存。&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark 无法判断此文件夹是否位于正在恢复的磁盘上&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;如果是，保存到那里会&lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;覆盖您想找回的文件&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;。请连接外部存储设备（如 U 盘或移动硬盘），并选择其中的文件夹。&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark 已以管理员权限打开。为了您的安全，它不接受其他程序交给它粉碎的文件。它的窗口现已在最前面：请在那里选择要粉碎的文件。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>此处正在进行的搜索将停止。</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>此处找到的文件将不再列出：如需先恢复其中一些文件，请保留此窗口。</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>此窗口当前正在进行的操作将停止。</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>具有管理员权限的 Fennmark</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark 已以管理员权限再次打开，以便读取您的磁盘。它将取代此窗口。</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>保留此窗口</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark 未扫描“%1”：发出请求的程序所用的帐户无权读取该文件夹。</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark 未扫描“%1”：该文件夹没有响应。它所在的磁盘或网络共享可能没有响应。</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark 未替发出请求的程序扫描“%1”：它代表整个驱动器。如需扫描驱动器，请在此 Fennmark 窗口中选择它。</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark 未扫描“%1”：它正忙。请在此窗口中的工作完成后重试。</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark 没有找到可扫描的无文件系统 (RAW) 驱动器。请在此 Fennmark 窗口中选择一个磁盘。</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark 无法扫描“%1”：该文件夹不存在。</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>恢复的文件已写入“%1”，但该文件夹在恢复过程中被断开（其驱动器已被卸载或移除），因此现在无法在那里访问这些文件。请重新连接该驱动器并查看该文件夹，或将文件重新恢复到另一个文件夹。</translation>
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
    <name>RightTitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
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
    <message>
        <source>not responding</source>
        <translation>无响应</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 不存在或无法访问</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 是文件夹，不是磁盘镜像</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 是管道，不是磁盘镜像</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 是套接字，不是磁盘镜像</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 是设备，不是磁盘镜像</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 是空的</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 不足一个扇区，太短，不可能是磁盘镜像</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 不是磁盘镜像文件</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">不能删除根目录</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">不能删除系统关键目录（%1）</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">不能删除用户目录</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">不能删除当前进程目录</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">不能删除包含本程序的目录</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">快速扫描</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">U 盘和存储卡</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">回收站</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">格式化分区</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">深度恢复</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">自定义文件类型</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">创建磁盘镜像</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">从磁盘镜像恢复</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">磁盘查看器</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">文件粉碎</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">高级工具</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">返回恢复</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">选择文件丢失的位置，然后扫描</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">选择要扫描的 U 盘或存储卡</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">恢复从回收站清空的文件</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">从格式化分区恢复文件</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">逐扇区搜索整个磁盘</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">查找自定义类型的文件</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">将磁盘保存为镜像文件</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">从磁盘镜像恢复文件</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">查看磁盘扇区</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">粉碎文件使其无法恢复</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">此工具将在程序的后续版本中提供。</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">扫描整个磁盘</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">桌面</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">扫描</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">回收站</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>不能保存到被备份的同一磁盘</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>不能保存到被备份的同一分区</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>空间不足</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 单个文件最大 4G，请重新选择或格式化为 NTFS</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>镜像只能作为文件保存在磁盘上的文件夹中。</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>已存在同名文件，请换一个名称。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>选择要备份的分区或磁盘，创建镜像</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>分区列表</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>磁盘列表</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>设备中没有介质，请连接后重试。</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>请选择磁盘镜像文件的存储路径！</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>温馨提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>本地分区</translation>
    </message>
    <message>
        <source>next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>选择样本文件夹，进行特征提取并恢复</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>默认格式</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>自定义格式</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>如果找不到需要恢复的文件格式，请使用自定义文件格式</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>last</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>请选择要恢复的样本文件夹</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>请选择要恢复的文件类型</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>选择丢失文件所在的磁盘/分区进行深度扫描和恢复</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>动态磁盘不支持深度恢复，请切换到</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>快速扫描</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation>，选择分区进行恢复。</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>磁盘列表</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>添加需要粉碎的文件或文件夹</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>注意：文件粉碎后将无法恢复，请谨慎操作。</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>一键粉碎</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>粉碎记录</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>添加要粉碎的文件或文件夹</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>温馨提示</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>不能粉碎系统文件或文件夹，否则可能导致系统运行异常。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>文件粉碎</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>所选文件或文件夹将被彻底删除且无法恢复，是否继续？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>共选择 {0} 个粉碎对象，成功粉碎 {1} 个，失败 {2} 个。请退出占用这些文件的程序或重启电脑后重试。</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>共选择 0 个粉碎对象，成功粉碎 0 个</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>共选择 {0} 个粉碎对象，成功粉碎 {1} 个，未粉碎 {2} 个。</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>共选择 {0} 个粉碎对象，成功粉碎 {1} 个，失败 {2} 个，未粉碎 {3} 个。请退出占用这些文件的程序或重启电脑后重试。</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>选择分区或磁盘查看十六进制数据</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>分区列表</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>查看数据</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>磁盘列表</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>选择误格式化的分区进行扫描和恢复</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>本地磁盘分区</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>U 盘分区</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>指定位置</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>本地磁盘分区</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>选择丢失文件的位置进行扫描和恢复</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>本地备份镜像</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>选择已备份的磁盘镜像，继续扫描和恢复</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>打开镜像文件</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>镜像已加载</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>镜像格式错误</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>指定位置</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>选择文件进入回收站前所在的位置进行扫描和恢复</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>本地磁盘分区</translation>
    </message>
</context>
<context>
    <name>TabPageTemplate</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>TabPageUSBScan</name>
    <message>
        <source>Select disk/partition of lost files for scan/recovery</source>
        <translation>选择丢失文件所在的磁盘/分区进行扫描和恢复</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>外部设备</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>未找到 USB 设备。</translation>
    </message>
</context>
</TS>
