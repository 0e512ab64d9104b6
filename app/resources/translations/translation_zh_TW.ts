<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark 資料復原</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>第三方軟體聲明</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>隱私權協議</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>使用者協議</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>程式當機測試</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>立即當機</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>備份類型</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>備份路徑</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>儲存日期</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>備份大小</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>磁碟備份</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>分割區備份</translation>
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
        <translation>儲存到：</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在資料夾中顯示</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>已完成：</translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>建立備份</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">正在建立</translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">磁碟</translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">分割區</translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">的映像檔，請稍候...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>備份成功</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>備份失敗</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>建立備份成功</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>建立備份失敗</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>儲存路徑：</translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>備份已取消</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>錯誤碼</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>未知錯誤</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>未儲存：</translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>正在建立磁碟 %1 的映像檔，請稍候...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>正在建立分割區 %1 的映像檔，請稍候...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>映像已建立，但磁碟的部分內容無法讀取。</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1（%2 位元組）無法讀取，已在映像中寫為零。</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>映像已建立，但有無法讀取的部分</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>選擇需要復原的檔案類型</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>特徵辨識已完成，請選擇需要復原的檔案格式</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>需要將10個以上格式相同但內容不同的檔案儲存到同一資料夾中</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>請選擇資料夾...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>正在解析檔案...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>壓縮檔</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>選擇需要復原的檔案類型</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>裝置詳細資料</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>請連接您的 USB 裝置或 SD 卡以開始復原。</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>正在讀取磁碟...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>磁碟沒有回應。磁碟恢復回應後，其內容會立即顯示在這裡；在此期間您可以關閉此視窗。</translation>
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
        <translation>掃描</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>裝置容量：</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>掃描整個磁碟</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>裝置容量：</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>磁碟標籤：</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>磁碟型號：</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>磁碟類型：</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>立即建立</translation>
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
        <translation>磁碟</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>USB 裝置</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>沒有回應</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>將需要粉碎的檔案或資料夾拖放到此處</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>重新整理</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>請檢查裝置，並</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>未識別到遺失的分割區</translation>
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
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>微信掃碼聯絡客服</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>技術專家</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ：%1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>服務時間 </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>（國定假日除外）</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>意見和建議</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>歡迎對我們的產品功能提出改進建議。</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>聯絡方式</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>手機</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>微信</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>QQ、手機號碼或微信號，方便我們及時聯絡您復原資料。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送出</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>回饋內容為空</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>回饋內容過長，最多允許 200 個字元</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>聯絡方式為空</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>感謝您的回饋，我們會及時與您聯絡！</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>QQ 號已複製到剪貼簿</translation>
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
        <translation>檔案粉碎</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>正在粉碎，請稍候...</translation>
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
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>修改時間</translation>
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
        <translation>粉碎記錄</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>操作時間</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>已粉碎的檔案/資料夾</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>清除記錄</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>我新增的檔案</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>資源回收筒檔案</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>辦公文件</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>RAW 相片</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>壓縮檔</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>資料庫</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>無副檔名</translation>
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
        <translation>重新整理裝置清單</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>選擇其他映像檔</translation>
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
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>裝置容量：</translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>選擇其他映像檔</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>分割區</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>立即建立</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>跟隨系統</translation>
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
        <translation>備份磁碟</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>請選擇備份檔案的大小：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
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
        <translation>所有磁區</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>所有叢集</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>叢集鏈</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>檔案系統</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>起始磁區</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>搜尋方式</translation>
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
        <translation>十六進位</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>磁區</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>叢集</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>尋找文字</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>立即尋找</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>磁碟編號</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>產品ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>產品版本</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>匯流排</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>分割表</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>檔案ID：</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>檔案名稱：</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>檔案大小：</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>檔頭正常</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>檔頭損毀</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>預覽成功</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>預覽失敗</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>檔案狀態：</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>裝置名稱： </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>裝置類型： </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>分割區</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>裝置大小： </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>檔案系統： </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>磁區大小： </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>叢集大小： </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>裝置偏移： </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>首叢集偏移： </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>無名稱</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>分割區 %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>屬性名稱</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>總容量</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>每磁區位元組數</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>每叢集位元組數</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>總磁區數</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>無法從磁碟讀取（損壞的位置）：這些位元組的內容未知，並不是零。</translation>
    </message>
</context>
<context>
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>未儲存的 Office 檔案</translation>
    </message>
</context>
<context>
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>編號</translation>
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
        <translation>僅找到此檔案的名稱：其內容已遺失，因此無法預覽或復原。</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>不完整</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>無法從磁碟讀取此檔案部分內容所在的位置：該部分無法復原，將以零儲存。</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>未核實</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>此檔案是在格式化之後找到的：其後續部分的位置是無法核實的推測，因此副本可能包含其他檔案的部分內容。</translation>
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
        <translation>自訂</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>全部檔案</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>結束日期早於開始日期。</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>小於 1MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>大於 1GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>全部檔案</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>大小不能為負數。</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>下限大小不是整數。</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>請輸入上限大小。</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>上限大小不是整數。</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>上限大小必須大於 0。</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>請選擇單位。</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>大小超出範圍。</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>上限大小小於下限大小。</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>已刪除檔案</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>現有檔案</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>全部檔案</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>MFilterWidget</name>
    <message>
        <source>Clear this filter</source>
        <translation>清除此篩選</translation>
    </message>
</context>
<context>
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>正在搜尋</translation>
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
        <translation>搜尋其他磁碟機</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>顯示磁碟</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>深度掃描</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>無法依名稱搜尋垃圾桶</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>無法依名稱搜尋此資料夾</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark 無法判斷桌面垃圾桶（%1）位於哪種檔案系統。</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark 無法判斷「%1」（%2）位於哪種檔案系統。</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>桌面垃圾桶（%1）位於 %2 檔案系統的分割區上。</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>「%1」（%2）位於 %3 檔案系統的分割區上。</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark 無法在 %1 上依名稱搜尋已刪除的檔案。</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>沒有系統管理員權限無法讀取它所在的磁碟。</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>它所在的磁碟不在 Fennmark 列出的磁碟中。</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>對其分割區 %1 進行深度掃描會依內容尋找已刪除的檔案。可以找到多種類型的檔案，但找不到它們的名稱和資料夾。</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>在「深度復原」頁面中，您可以選擇一個磁碟依內容搜尋。</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>其他磁碟機（%1）上的資源回收筒仍然可以搜尋。</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>「%1」(%2) 位於網路共用 (%3) 上，不在這部電腦的磁碟上。</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>「%1」(%2) 保存在電腦記憶體 (%3) 中，不在磁碟上。</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark 無法判斷「%1」(%2) 位於哪個磁碟。</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>位移</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>這些位元組無法從磁碟讀取（損壞的磁區）。其內容未知：每個位元組以「??」表示。</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">十六進位檢視 - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">「%1」在磁碟上的原始位元組。此處不會變更磁碟上的任何內容。</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">無法讀取「%1」的位元組：該檔案已不在掃描結果中。</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;沒有系統管理員權限，無法讀取您的磁碟。&lt;/b&gt;&lt;br&gt;Fennmark 只讀取磁碟，從不修改磁碟，但系統只允許系統管理員讀取磁碟。若要在磁碟上尋找已刪除的檔案，請關閉 Fennmark 並重新啟動，在系統詢問時輸入系統管理員密碼。也可以在終端機中這樣啟動：&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;在此之前，您仍可開啟磁碟映像並搜尋下方列出的資料夾。</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">裝置</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">資料夾</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">關於</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">關於 Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark 檔案復原
版本 %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">開啟磁碟映像...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">開啟磁碟映像</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">未列出磁碟：讀取磁碟需要系統管理員權限</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 個磁碟映像；讀取磁碟需要系統管理員權限</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 個裝置</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">桌面</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">文件</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">下載</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">已要求掃描：%1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>復原已刪除的檔案</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;沒有系統管理員權限無法讀取您的磁碟。&lt;/b&gt;&lt;br&gt;Fennmark 只讀取磁碟，從不變更磁碟，但系統只允許系統管理員讀取磁碟。要在磁碟上尋找已刪除的檔案，請關閉 Fennmark 後重新啟動，並在提示時輸入系統管理員密碼。也可以在終端機中這樣啟動：&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;在此之前，您仍可以開啟磁碟映像檔並搜尋自己的資料夾。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;沒有系統管理員權限無法讀取您的磁碟。&lt;/b&gt;&lt;br&gt;Fennmark 只讀取磁碟，從不變更磁碟，但系統只允許系統管理員讀取磁碟。</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>要在磁碟上尋找已刪除的檔案，請關閉 Fennmark 後重新啟動，並在提示時輸入系統管理員密碼。也可以在終端機中這樣啟動：</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark 無法詢問系統管理員密碼：此桌面上沒有執行密碼對話方塊（polkit 驗證代理程式）。請改為在終端機中啟動 Fennmark：</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark 無法詢問系統管理員密碼：polkit 服務沒有回應。請改為在終端機中啟動 Fennmark：</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark 無法詢問系統管理員密碼：未安裝 pkexec（Debian 套件 pkexec）。請改為在終端機中啟動 Fennmark：</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark 無法詢問系統管理員密碼：未安裝它的 polkit 規則（重新安裝 Fennmark 即可恢復）。請改為在終端機中啟動 Fennmark：</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>在此之前，您仍可以開啟磁碟映像檔。</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>正在讀取磁碟清單。讀取完成後將立即開啟您選擇的項目。</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>磁碟已移除</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>您選擇的磁碟或分割區已不再連接，因此無法掃描。請重新連接後再選擇一次。</translation>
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
        <translation>訊息內容。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>MNotSelectRecovDlg</name>
    <message>
        <source>Friendly reminder</source>
        <translation>溫馨提示</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. 選擇要復原的檔案或資料夾</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. 按一下「立即復原」</translation>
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
        <translation>播放需要 root 以外的桌面使用者；此處已關閉。</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>無法啟動播放器。</translation>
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
        <translation>聯絡專家</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>立即復原</translation>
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
        <translation>準備復原檔案</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>請選擇儲存資料的位置：</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>選擇儲存資料夾</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>已選擇：</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>個檔案，總大小（</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>目標磁碟剩餘空間</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>所選目錄空間不足，請選擇其他分割區的目錄</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>所選路徑無法儲存，請重新選擇</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>復原目錄結構</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>請儲存到外部儲存裝置，以免損壞檔案。請連接 USB/外接磁碟。</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>檔案不能儲存到來源檔案所在的分割區，請選擇新的儲存位置</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>請選擇檔案儲存目錄</translation>
    </message>
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>無法判斷此資料夾是否在正在復原的磁碟上，請選擇其他磁碟</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>個檔案，總大小（</translation>
    </message>
    <message>
        <source>Recovery completed</source>
        <translation>復原完成</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>已復原</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>個檔案，總大小（</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>檢視檔案</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>儲存路徑： </translation>
    </message>
    <message>
        <source>Recovery incomplete</source>
        <translation>復原未全部完成</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>未復原：%1 個檔案</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>以及另外 %1 個</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>所選檔案中有 %1 個未寫入：僅找到其名稱，內容已遺失。</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>沒有已登入的桌面使用者，因此無法從這裡開啟資料夾。檔案位於上方的儲存路徑中。</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>無法開啟資料夾。檔案位於上方的儲存路徑中。</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>沒有可復原的內容</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>已從儲存資料夾中刪除先前中斷的復原所留下的未完成檔案：%1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>未能完整讀取：%1 個檔案</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>這些檔案的部分內容無法從磁碟讀取。其餘內容都已儲存到標記為不完整的檔案中：</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1：%3 中有 %2 無法讀取</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1：無法讀取前 %2 之後資料所在的位置；其餘 %3 以零儲存</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>未核實：%1 個檔案</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>格式化後，磁碟不再記錄這些檔案後續部分的位置。它們按每個檔案連續存放的方式儲存，這可能不正確：在依賴它們之前請先檢查。它們已標記為未核實：</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>內容與檔案類型不符：%1 個檔案</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>這些檔案已儲存，但其開頭與該類型的檔案不同：它們可能是空的或包含其他資料：</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>個檔案，總大小（</translation>
    </message>
    <message>
        <source>Recover files</source>
        <translation>復原檔案</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>正在復原：</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>已復原</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>個檔案，總大小（</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>，速度</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>儲存到：</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>關閉提示</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>資料正在復原中，關閉軟體將導致檔案遺失，建議繼續復原。</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>停止復原</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>繼續復原</translation>
    </message>
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1（不完整）</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1（未核實）</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>正在重新整理磁碟，請稍候</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>正在返回首頁，請稍候...</translation>
    </message>
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>掃描正在完成目前的步驟。磁碟較大或較慢時可能需要一些時間。</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>磁碟已停止回應，在其重新回應之前掃描無法結束。</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>正在掃描</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>正在掃描已刪除檔案</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>正在深度掃描</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>正在掃描格式化磁碟分割</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>正在依檔案特徵掃描</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>正在掃描已刪除的磁碟分割</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>正在掃描檔案系統已變更的磁碟分割</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>正在掃描遺失的磁碟分割</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>正在掃描：</translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>檔案狀態</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">檔案標籤</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>檔案類型</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>磁碟掃描正在進行中。關閉軟體將遺失掃描進度，建議繼續掃描。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>關閉提示</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>關閉軟體</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>繼續掃描</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>已刪除檔案掃描</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>要結束程式嗎？未儲存的資料可能會遺失。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>正在結束，請稍候...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>溫馨提示</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>正在掃描桌面</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>正在掃描資源回收筒</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>正在掃描指定資料夾</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>正在掃描：</translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>正在掃描：桌面</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>正在掃描：資源回收筒</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> 個檔案</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>（共</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>，已找到檔案 </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>復原過程中目標裝置發生異常，請重新選擇復原檔案的儲存路徑。</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>已用時間：</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>延伸掃描</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>搜尋結果：</translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>快速掃描已完成，找到的檔案數：</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>復原錯誤提示</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>掃描完成：找到檔案 </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>掃描中斷提示</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>掃描已暫停</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>正在整理目錄：</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>磁碟讀取錯誤，請檢查裝置連線是否正常。</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>提示：深度掃描正在努力為您找到更多檔案</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>已刪除檔案</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>資源回收筒</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>未知資料夾</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>深度復原</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>資源回收筒</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>映像檔</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>建立日期</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark 資料復原</translation>
    </message>
    <message>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>離開搜尋</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>縮圖</translation>
    </message>
    <message>
        <source>list</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>檔案位置</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路徑：</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>修改時間：</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>深度掃描可以找到更多檔案</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>開始深度掃描</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation type="vanished">已選擇：</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>個檔案，共</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>立即復原</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>清除篩選</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">關閉</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>未知掃描</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>深度掃描</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>格式化掃描</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>特徵掃描</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>已刪除分割區掃描</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>檔案系統變更掃描</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>遺失分割區掃描</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>預覽此項</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>以十六進位模式預覽</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>返回提示</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>磁碟正在掃描中，返回主畫面將遺失掃描進度，建議繼續復原。</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>返回首頁</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>磁碟掃描已完成，返回主畫面將遺失掃描結果，建議繼續復原。</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>繼續復原</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>正在返回首頁，請稍候...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>停止提示</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>磁碟正在掃描中，停止後將無法找到全部遺失的資料，確定要停止嗎？</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>確認停止</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>正在停止掃描，請稍候...</translation>
    </message>
    <message>
        <source>Scan stopped: File found </source>
        <translation>掃描已停止：找到檔案 </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>隱藏預覽</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>顯示預覽</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>搜尋結果</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>已選擇（%1）：</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>按一下檔案即可在此預覽。</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>磁碟已停止回應，掃描已結束。已列出目前找到的檔案。再次掃描前，請檢查磁碟的連接。</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>磁碟沒有回應</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>讀取此磁碟時沒有回應。掃描可能找不到任何檔案，並會在磁碟停止回應時中止。請檢查連接，或仍要掃描。</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>仍要掃描</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>放棄掃描並結束</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>放棄掃描並返回首頁</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>無法讀取此磁碟</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>磁碟的部分區域無法讀取：%1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>每次讀取都失敗了。請檢查磁碟的連接；如果連接正常，磁碟可能正在損壞。</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>存放在這些位置的檔案可能不完整。請盡快把需要的檔案復原到另一個磁碟：正在損壞的磁碟可能會越來越糟。</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>掃描中斷：找到檔案 </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>掃描期間磁碟已中斷連接，因此未能掃描到最後。</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>掃描完成，但有讀取錯誤：找到檔案 </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>磁碟的任何部分都無法讀取。</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>磁碟有 %1 無法讀取。存放在這些位置的檔案可能不完整。</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>放棄掃描並保留已找到的檔案</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>上一次掃描仍在等待一個已停止回應的磁碟，因此暫時無法開始新的掃描。該磁碟恢復回應或被拔除後即可開始。</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁碟 %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>磁碟 %1 未配置空間</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>資源回收筒</translation>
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
        <translation type="vanished">路徑</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">桌面</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">已刪除檔案</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>正被佔用（有執行中的程式正在使用）</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>磁碟區已無剩餘空間</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>磁碟區為唯讀</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>裝置 I/O 錯誤</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>不允許（受保護，無法變更）</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>資料夾中仍有無法粉碎的內容</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>錯誤（%1）</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>粉碎期間被移動或取代</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">它還有其他硬式連結：只移除了此名稱，資料仍保留在其他名稱下</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>在完全覆寫之前被刪除</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>加入後，它或其路徑上的某個資料夾已變更</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>已拒絕，未做任何變更：%1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>找不到：加入後已被移動或刪除；未粉碎任何內容</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>它是掛載點</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>加入時未記錄其位置</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>已取消：%1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>未粉碎，仍在原處：%1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>其中的掛載點未做處理</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>未完全粉碎：%1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>（另有 %n 項）</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>已取消：部分內容仍在</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>已取消：有檔案在完全覆寫之前被刪除</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>該名稱現在屬於另一個檔案</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>其資料未被覆寫，因為其他名稱（硬式連結）共用這些資料，且無法移除此名稱：%1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>其資料未被覆寫，因為其他名稱（硬式連結）共用這些資料；此名稱已移除</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>粉碎期間檔案變大了</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>未粉碎：%1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>其檔案系統未說明資料所在位置，因此無法覆寫任何資料</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>僅移除了此名稱：其他名稱（硬式連結）共用其資料，因此資料未被覆寫</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">正在載入裝置...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark 資料復原</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>正在載入，請稍候...</translation>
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
        <translation>檢查裝置連線</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* 如果無法識別外部儲存裝置，請更換讀卡機或 USB 連接埠後重試。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;磁碟未顯示。可能是裝置意外損壞或系統無法讀取。您可以查看&lt;span style=&quot; color:#20b7f8;&quot;&gt;磁碟管理&lt;/span&gt;或&lt;span style=&quot; color:#20b7f8;&quot;&gt;聯絡技術支援&lt;/span&gt;取得協助。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>復原相機資料時</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>請先關閉相機電源，取出 SD 卡，插入讀卡機後再嘗試復原資料。</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>無法識別 USB 裝置時</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>請將 USB 裝置連接到電腦主機背面的連接埠，再嘗試復原資料。</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>磁碟管理</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>使用指南</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>官方網站</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>檢查新版本</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>關於我們</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark 資料復原</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>快速掃描復原</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>隨身碟/記憶卡復原</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>清空資源回收筒復原</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>格式化磁碟復原</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>深度復原</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>自訂檔案格式復原</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>建立磁碟映像檔</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>從映像檔復原</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>檢視十六進位資料</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>檔案粉碎</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>場景復原模式</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>專家模式</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>專家模式</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>場景模式</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">對話方塊</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>訊息標題</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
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
        <translation>掃描</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>資源回收筒</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>自訂路徑</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Wechat</source>
        <translation>微信</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>開啟目錄</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>不能粉碎裝置、管道或通訊端</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>不能刪除根目錄</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>不能刪除系統關鍵目錄（%1）</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>不能刪除存放所有使用者目錄的目錄</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>不能刪除使用者目錄</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>不能刪除受保護的系統目錄（$Recycle.Bin）</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>不能刪除受保護的系統目錄（System Volume Information）</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>不能刪除目前使用者的桌面目錄</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>不能刪除目前處理程序目錄</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>不能刪除包含本程式的目錄</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>檢查期間路徑已變更</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>不能粉碎掛載點</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>上一個檔案</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>下一個檔案</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>已選擇</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>個檔案，共</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>修復前</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>檔案已損毀，無法預覽</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>修復中</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>上傳修復</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>修改時間：</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>復原</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation>後檢視。</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>檔案可能已被清空或覆寫，資料已損壞，無法預覽和復原。</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>預覽失敗</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>此檔案格式不支援預覽，您可以在</translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation>到電腦後檢視。</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>加密檔案不支援預覽，請在</translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation>到電腦後檢視。</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>檔案過大，無法預覽。</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>檔案超過</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>，無法預覽。請</translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>修復後</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>加密檔案不支援預覽</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>載入失敗或不支援</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>檔案正在修復中。</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>檔案已損壞，修復失敗。</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>修復完成。部分格式或內容可能遺失，請在復原後檢查。</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>修復失敗，請上傳檔案進行線上修復</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>正在線上分析並重建檔案結構和資料，請耐心等待修復完成...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>溫馨提示</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>文件正在雲端修復中</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>停止修復</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>繼續修復</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>雲端修復採用加密上傳與下載，且不保存檔案，無需擔心隱私洩露。</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>預覽耗時過長。復原檔案後即可查看。</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>預覽已關閉：沒有可用來產生預覽的桌面使用者，也沒有預覽帳戶。</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>預覽已關閉：無法啟動預覽程式。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>本產品不支援在 Wine 環境中執行。</translation>
    </message>
    <message>
        <source>Risk Warning</source>
        <translation>風險提示</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>重新選擇</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>復原錯誤提示</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>磁碟讀取錯誤，請檢查裝置連線是否正常。</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>復原過程中目標裝置發生異常，請重新選擇復原檔案的儲存路徑。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark 已在執行，但現在沒有回應。它可能正忙於處理一個回應緩慢的磁碟。要等待它，還是結束並稍後再試？</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;請勿將資料儲存到此磁碟分割區&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;繼續儲存會導致檔案資料被&lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;覆寫、永久遺失或損毀&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;。建議連接外接儲存裝置（例如 USB 隨身碟或外接硬碟），再選擇其他位置儲存。&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark 無法判斷此資料夾是否位於正在復原的磁碟上&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;如果是，儲存到那裡會&lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;覆寫您想找回的檔案&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;。請連接外接儲存裝置（例如 USB 隨身碟或外接硬碟），並選擇其中的資料夾。&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark 已以系統管理員權限開啟。為了您的安全，它不接受其他程式交給它粉碎的檔案。它的視窗現已在最前面：請在那裡選擇要粉碎的檔案。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>此處正在進行的搜尋將停止。</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>此處找到的檔案將不再列出：如需先復原其中一些檔案，請保留此視窗。</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>此視窗目前正在進行的作業將停止。</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>具有系統管理員權限的 Fennmark</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark 已以系統管理員權限再次開啟，以便讀取您的磁碟。它將取代此視窗。</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>保留此視窗</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark 未掃描「%1」：發出要求的程式所用的帳戶無權讀取該資料夾。</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark 未掃描「%1」：該資料夾沒有回應。它所在的磁碟或網路共用可能沒有回應。</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark 未替發出要求的程式掃描「%1」：它代表整個磁碟機。如需掃描磁碟機，請在此 Fennmark 視窗中選取它。</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark 未掃描「%1」：它正在忙碌。請在此視窗中的工作完成後再試一次。</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark 沒有找到可掃描的無檔案系統 (RAW) 磁碟機。請在此 Fennmark 視窗中選取一個磁碟。</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark 無法掃描「%1」：該資料夾不存在。</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>復原的檔案已寫入「%1」，但該資料夾在復原過程中被中斷連線（其磁碟機已被卸載或移除），因此現在無法在那裡存取這些檔案。請重新連接該磁碟機並查看該資料夾，或將檔案重新復原到另一個資料夾。</translation>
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
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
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
        <translation>關閉</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>可用空間</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>隱藏磁碟分割</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>沒有回應</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 不存在或無法存取</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 是資料夾，不是磁碟映像檔</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 是管道，不是磁碟映像檔</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 是通訊端，不是磁碟映像檔</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 是裝置，不是磁碟映像檔</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 是空的</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 不到一個磁區，太短，不可能是磁碟映像檔</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 不是磁碟映像檔</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>無法讀取</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">不能刪除根目錄</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">不能刪除系統關鍵目錄（%1）</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">不能刪除使用者目錄</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">不能刪除目前處理程序目錄</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">不能刪除包含本程式的目錄</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">快速掃描</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">隨身碟和記憶卡</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">資源回收筒</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">格式化分割區</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">深度復原</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">自訂檔案類型</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">建立磁碟映像檔</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">從磁碟映像檔復原</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">磁碟檢視器</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">檔案粉碎</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">進階工具</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">返回復原</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">選擇檔案遺失的位置，然後掃描</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">選擇要掃描的隨身碟或記憶卡</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">復原從資源回收筒清空的檔案</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">從格式化分割區復原檔案</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">逐磁區搜尋整個磁碟</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">尋找自訂類型的檔案</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">將磁碟儲存為映像檔</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">從磁碟映像檔復原檔案</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">檢視磁碟磁區</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">粉碎檔案使其無法復原</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">此工具將在程式的後續版本中提供。</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">掃描整個磁碟</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">桌面</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">掃描</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">資源回收筒</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>不能儲存到被備份的同一磁碟</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>不能儲存到被備份的同一分割區</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>空間不足</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 單一檔案最大 4G，請重新選擇或格式化為 NTFS</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>映像檔只能作為檔案儲存在磁碟上的資料夾中。</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>已存在同名檔案，請換一個名稱。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>選擇要備份的分割區或磁碟，建立映像檔</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>分割區清單</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>磁碟清單</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>裝置中沒有媒體，請連接後重試。</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>請選擇磁碟映像檔的儲存路徑！</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>溫馨提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>本機分割區</translation>
    </message>
    <message>
        <source>next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>選擇樣本資料夾，進行特徵擷取並復原</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>預設格式</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>自訂格式</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>如果找不到需要復原的檔案格式，請使用自訂檔案格式</translation>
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
        <translation>請選擇要復原的樣本資料夾</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>請選擇要復原的檔案類型</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>選擇遺失檔案所在的磁碟/分割區進行深度掃描和復原</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>動態磁碟不支援深度復原，請切換到</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>快速掃描</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation>，選擇分割區進行復原。</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>磁碟清單</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>新增需要粉碎的檔案或資料夾</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>注意：檔案粉碎後將無法復原，請謹慎操作。</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>一鍵粉碎</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>粉碎記錄</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>新增要粉碎的檔案或資料夾</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>溫馨提示</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>不能粉碎系統檔案或資料夾，否則可能導致系統運作異常。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>檔案粉碎</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>所選檔案或資料夾將被徹底刪除且無法復原，是否繼續？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>共選擇 {0} 個粉碎目標，成功粉碎 {1} 個，失敗 {2} 個。請結束佔用這些檔案的程式或重新啟動電腦後再試。</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>共選擇 0 個粉碎目標，成功粉碎 0 個</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>共選擇 {0} 個粉碎目標，成功粉碎 {1} 個，未粉碎 {2} 個。</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>共選擇 {0} 個粉碎目標，成功粉碎 {1} 個，失敗 {2} 個，未粉碎 {3} 個。請結束佔用這些檔案的程式或重新啟動電腦後再試。</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>選擇分割區或磁碟檢視十六進位資料</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>分割區清單</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>檢視資料</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>磁碟清單</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>選擇誤格式化的分割區進行掃描和復原</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>本機磁碟分割區</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>隨身碟分割區</translation>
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
        <translation>本機磁碟分割區</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>選擇遺失檔案的位置進行掃描和復原</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>本機備份映像檔</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>選擇已備份的磁碟映像檔，繼續掃描和復原</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>開啟映像檔</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>映像檔已載入</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>映像檔格式錯誤</translation>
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
        <translation>資源回收筒</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>選擇檔案進入資源回收筒前所在的位置進行掃描和復原</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>本機磁碟分割區</translation>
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
        <translation>選擇遺失檔案所在的磁碟/分割區進行掃描和復原</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>外部裝置</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>找不到 USB 裝置。</translation>
    </message>
</context>
</TS>
