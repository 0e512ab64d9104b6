<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>重新整理</translation>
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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>未儲存的 Office 檔案</translation>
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
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>位移</translation>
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
        <translation>&lt;b&gt;沒有系統管理員權限，無法讀取您的磁碟。&lt;/b&gt;&lt;br&gt;Fennmark 只讀取磁碟，從不修改磁碟，但系統只允許系統管理員讀取磁碟。若要在磁碟上尋找已刪除的檔案，請關閉 Fennmark 並重新啟動，在系統詢問時輸入系統管理員密碼。也可以在終端機中這樣啟動：&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;在此之前，您仍可開啟磁碟映像並搜尋下方列出的資料夾。</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>關於 Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark 檔案復原
版本 %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>開啟磁碟映像...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>開啟磁碟映像</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>未列出磁碟：讀取磁碟需要系統管理員權限</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 個磁碟映像；讀取磁碟需要系統管理員權限</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 個裝置</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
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
        <source>Scan requested: %1</source>
        <translation>已要求掃描：%1</translation>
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
</context>
<context>
    <name>MRecoveryFinishDlg</name>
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
</context>
<context>
    <name>MRecoveryProcessDlg</name>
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
        <translation type="vanished">檔案大小</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">檔案狀態</translation>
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
        <translation type="vanished">修改日期</translation>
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
        <translation>已選擇：</translation>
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
        <translation>關閉</translation>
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
        <translation>路徑</translation>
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
        <translation>已刪除檔案</translation>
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
        <translation>正在載入裝置...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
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
        <translation>可用空間</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>隱藏磁碟分割</translation>
    </message>
</context>
</TS>
