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
        <translation type="vanished">檔案類型</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">修改日期</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">磁碟掃描正在進行中。關閉軟體將遺失掃描進度，建議繼續掃描。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">確定</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">關閉提示</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">關閉軟體</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">繼續掃描</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">已刪除檔案掃描</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">要結束程式嗎？未儲存的資料可能會遺失。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">結束</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">正在結束，請稍候...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">溫馨提示</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">正在掃描桌面</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">正在掃描資源回收筒</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">正在掃描指定資料夾</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">正在掃描：</translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">正在掃描：桌面</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">正在掃描：資源回收筒</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> 個檔案</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">（共</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">，已找到檔案 </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">復原過程中目標裝置發生異常，請重新選擇復原檔案的儲存路徑。</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">已用時間：</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">延伸掃描</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">搜尋結果：</translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">快速掃描已完成，找到的檔案數：</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">復原錯誤提示</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">掃描完成：找到檔案 </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">掃描中斷提示</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">掃描已暫停</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">正在整理目錄：</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">磁碟讀取錯誤，請檢查裝置連線是否正常。</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">提示：深度掃描正在努力為您找到更多檔案</translation>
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
