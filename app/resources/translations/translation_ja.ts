<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark データ復元</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>バージョン：</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>サードパーティソフトウェアに関する声明</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>プログラムのクラッシュテスト</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>今すぐクラッシュ</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>バックアップの種類</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>バックアップの保存先</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>保存日</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>バックアップのサイズ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>ディスクのバックアップ</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>パーティションのバックアップ</translation>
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
        <translation>完了 </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>、合計 </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/秒</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>保存先：</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>完了：</translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>バックアップを作成</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">作成中：</translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">ディスク </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">パーティション </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished"> のイメージ。お待ちください...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>バックアップ成功</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>バックアップ失敗</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>バックアップを作成しました</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>バックアップを作成できませんでした</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>保存先：</translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>バックアップはキャンセルされました</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>エラーコード</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>未保存：</translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>ディスク %1 のイメージを作成しています。お待ちください...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>パーティション %1 のイメージを作成しています。お待ちください...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>イメージは作成されましたが、ディスクの一部を読み取れませんでした。</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1（%2 バイト）を読み取れなかったため、ゼロとして書き込みました。</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>読み取れない部分を含むイメージを作成しました</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>復元するファイルの種類を選択してください</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>特徴の認識が完了しました。復元するファイル形式を選択してください</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>同じ形式で内容の異なるファイルを10個以上、同じフォルダーに保存してください</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>フォルダーを選択してください...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>ファイルを解析中...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>復元するファイルの種類を選択してください</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>デバイスの詳細</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>復元を始めるには USB デバイスまたは SD カードを接続してください。</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>ディスクを読み取っています...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>ディスクが応答しません。ディスクが再び応答すると、その内容がここに表示されます。その間、このウィンドウを閉じてもかまいません。</translation>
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
        <translation>スキャン</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>デバイス名：</translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>デバイス容量：</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>ディスク全体をスキャン</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>容量：</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>ディスクラベル：</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>モデル：</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>種類：</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>今すぐ作成</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>不明</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>USB デバイス</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>応答なし</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>完全削除するファイルやフォルダーをここにドラッグ＆ドロップ</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>デバイスを確認して</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>失われたパーティションは見つかりませんでした</translation>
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
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>WeChat でコードを読み取ってサポートに連絡</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>技術エキスパート</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ：%1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>受付時間 </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>（祝日を除く）</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>ご意見・ご要望</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>製品機能の改善についてのご提案をお待ちしています。</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>データ復元のためにすぐにご連絡できるよう、QQ、電話番号、または WeChat ID をご記入ください。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>フィードバックが入力されていません</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>フィードバックが長すぎます。最大 200 文字までです</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>連絡先が入力されていません</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>フィードバックありがとうございます。追ってご連絡いたします！</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>QQ ID をクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>ファイル完全削除</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>完全削除しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>更新日時</translation>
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
        <translation>除外</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>完全削除の履歴</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>実行日時</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>完全削除したファイル/フォルダー</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>件数</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>履歴を消去</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>追加したファイル</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>ごみ箱のファイル</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>オフィス</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>RAW 写真</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>拡張子なし</translation>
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
        <translation>デバイス一覧を更新</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>別のイメージを選択</translation>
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
        <translation>デバイス名：</translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>デバイス容量：</translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>別のイメージを選択</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>パーティション</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>今すぐ作成</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>システムに従う</translation>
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
        <translation>ディスクをバックアップ</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>バックアップのファイルサイズを選択してください：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>全セクター</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>全クラスター</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>クラスターチェーン</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>ファイルシステム</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>開始セクター</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>検索方法</translation>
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
        <translation>16進数</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>セクター</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>クラスター</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>検索テキスト</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>今すぐ検索</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>ディスク番号</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>製品ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>製品リビジョン</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>バス</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>パーティションテーブル</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ファイルID:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>ファイルサイズ:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>ヘッダー正常</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>ヘッダー破損</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>プレビュー成功</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>プレビュー失敗</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>ファイルの状態:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>デバイス名: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>デバイスの種類: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>パーティション</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>デバイスサイズ: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>ファイルシステム: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>セクターサイズ: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>クラスターサイズ: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>デバイスオフセット: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>先頭クラスターのオフセット: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>名前なし</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>パーティション %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>プロパティ名</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>総容量</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>セクターあたりのバイト数</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>クラスターあたりのバイト数</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>総セクター数</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>ディスクから読み取れませんでした（損傷した箇所）：これらのバイトの内容は不明で、ゼロではありません。</translation>
    </message>
</context>
<context>
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>未保存の Office ファイル</translation>
    </message>
</context>
<context>
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>このファイルは名前だけが見つかりました。内容は失われているため、プレビューも復元もできません。</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>不完全</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>このファイルの一部がディスク上のどこにあるかを読み取れませんでした。その部分は復元できず、ゼロとして保存されます。</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>このファイルはフォーマット後に見つかりました。後半部分の位置は確認できない推測のため、コピーに他のファイルの一部が含まれている可能性があります。</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>過去 7 日間</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>過去 30 日間</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>終了日が開始日より前です。</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>1MB 未満</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>1GB 超</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>サイズに負の値は指定できません。</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>下限サイズが整数ではありません。</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>上限サイズを入力してください。</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>上限サイズが整数ではありません。</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>上限サイズは 0 より大きくしてください。</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>単位を選択してください。</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>サイズが大きすぎます。</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>上限サイズが下限サイズより小さいです。</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>削除されたファイル</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>既存のファイル</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MFilterWidget</name>
    <message>
        <source>Clear this filter</source>
        <translation>このフィルターを解除</translation>
    </message>
</context>
<context>
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>検索中</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>他のドライブを検索</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>ディスクを表示</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>ディープスキャン</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>ごみ箱は名前で検索できません</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>このフォルダーは名前で検索できません</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>デスクトップのごみ箱 (%1) がどのファイルシステムにあるか Fennmark には判別できません。</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>「%1」(%2) がどのファイルシステムにあるか Fennmark には判別できません。</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>デスクトップのごみ箱 (%1) は %2 ファイルシステムのパーティションにあります。</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>「%1」(%2) は %3 ファイルシステムのパーティションにあります。</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark は %1 で削除されたファイルを名前で検索できません。</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>そのディスクは管理者権限がないと読み取れません。</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>そのディスクは Fennmark が表示するディスクに含まれていません。</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>パーティション %1 のディープスキャンでは、削除されたファイルを内容から探します。多くの種類のファイルが見つかりますが、名前やフォルダーは分かりません。</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>「ディープ復元」ページで、内容で検索するディスクを選べます。</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>他のドライブ (%1) のごみ箱は引き続き検索できます。</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>「%1」(%2) はネットワーク共有 (%3) 上にあり、このコンピューターのディスク上にはありません。</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>「%1」(%2) はコンピューターのメモリ (%3) 上にあり、ディスク上にはありません。</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark は「%1」(%2) がどのディスク上にあるか判別できません。</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>これらのバイトはディスクから読み取れませんでした（損傷したセクター）。内容は不明です。各バイトは「??」で表示されます。</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">HEX 表示 - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">ディスク上にある「%1」のバイトです。ここでディスクが変更されることはありません。</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">「%1」のバイトを読み取れません：ファイルがもう見つかりません。</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;管理者権限がないとディスクを読み取れません。&lt;/b&gt;&lt;br&gt;Fennmark はディスクを読み取るだけで変更することはありませんが、ディスクを読み取れるのは管理者だけです。削除したファイルをディスクから探すには、Fennmark を閉じてもう一度起動し、求められたら管理者のパスワードを入力してください。端末から次のように起動することもできます:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;それまでの間も、ディスクイメージを開いたり、下のフォルダーを検索したりできます。</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">デバイス</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">フォルダー</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">バージョン情報</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">Fennmark について</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark ファイル復元
バージョン %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">ディスクイメージを開く...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">ディスクイメージを開く</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">ディスクは表示されていません: ディスクの読み取りには管理者権限が必要です</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">ディスクイメージ %1 個。ディスクの読み取りには管理者権限が必要です</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">デバイス %1 台</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">デスクトップ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">ドキュメント</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">ダウンロード</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">スキャンの要求: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>削除したファイルを復元</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;管理者権限がないとディスクを読み取れません。&lt;/b&gt;&lt;br&gt;Fennmark はディスクを読み取るだけで、変更することはありませんが、システムはディスクの読み取りを管理者にのみ許可しています。ディスクから削除したファイルを探すには、Fennmark を閉じて再起動し、求められたら管理者パスワードを入力してください。端末から次のように起動することもできます：&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;それまでの間も、ディスクイメージを開いたり自分のフォルダーを検索したりできます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;管理者権限がないとディスクを読み取れません。&lt;/b&gt;&lt;br&gt;Fennmark はディスクを読み取るだけで、変更することはありませんが、システムはディスクの読み取りを管理者にのみ許可しています。</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>ディスクから削除したファイルを探すには、Fennmark を閉じて再起動し、求められたら管理者パスワードを入力してください。端末から次のように起動することもできます：</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark は管理者パスワードを尋ねることができませんでした。このデスクトップではパスワード入力画面 (polkit 認証エージェント) が動作していません。代わりに端末から Fennmark を起動してください：</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark は管理者パスワードを尋ねることができませんでした。polkit サービスが応答しません。代わりに端末から Fennmark を起動してください：</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark は管理者パスワードを尋ねることができませんでした。pkexec (Debian パッケージ pkexec) がインストールされていません。代わりに端末から Fennmark を起動してください：</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark は管理者パスワードを尋ねることができませんでした。Fennmark の polkit ルールがインストールされていません (Fennmark を再インストールすると設定されます)。代わりに端末から Fennmark を起動してください：</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>それまでの間も、ディスクイメージを開くことはできます。</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>ディスクの一覧を読み込んでいます。読み込みが終わりしだい、選択した項目を開きます。</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>ディスクが取り外されました</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>選択したディスクまたはパーティションは接続されていないため、スキャンできません。もう一度接続してから、選択し直してください。</translation>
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
        <translation>メッセージの内容。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MNotSelectRecovDlg</name>
    <message>
        <source>Friendly reminder</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. 復元したいファイルまたはフォルダーを選択します</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. 「今すぐ復元」をクリックします</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>わかりました</translation>
    </message>
</context>
<context>
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>再生には root 以外のデスクトップユーザーが必要です。ここでは無効になっています。</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>プレーヤーを起動できませんでした。</translation>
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
        <translation>専門家に相談</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>今すぐ復元</translation>
    </message>
    <message>
        <source>I see</source>
        <translation>了解</translation>
    </message>
</context>
<context>
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>ファイル復元の準備</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>データの保存先を選択してください：</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>保存フォルダーを選択</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>選択済み：</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>ファイル、合計サイズ（</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>保存先ディスクの空き容量</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>選択したフォルダーの空き容量が足りません。別のパーティションのフォルダーを選択してください</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>選択したパスには保存できません。選択し直してください</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>フォルダー構造を復元する</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>ファイルの破損を防ぐため、外部ストレージに保存してください。USB/外付けドライブを接続してください。</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>元のファイルがあるパーティションには保存できません。別の保存先を選択してください</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>ファイルの保存フォルダーを選択してください</translation>
    </message>
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>復元元のディスク上のフォルダーか判別できません。別のディスクを選んでください</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>ファイル、合計サイズ（</translation>
    </message>
    <message>
        <source>Recovery completed</source>
        <translation>復元が完了しました</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>復元済み</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>ファイル、合計サイズ（</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>ファイルを表示</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>保存先： </translation>
    </message>
    <message>
        <source>Recovery incomplete</source>
        <translation>復元が完了していません</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>復元されなかったファイル: %1 件</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>選択したファイルのうち %1 件は書き込まれませんでした。名前だけが見つかり、内容は失われています。</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>デスクトップユーザーがサインインしていないため、ここからフォルダーを開けません。ファイルは上の保存先パスにあります。</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>フォルダーを開けませんでした。ファイルは上の保存先パスにあります。</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>復元するものがありません</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>以前に中断された復元の未完了ファイルを保存先フォルダーから削除しました: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>全体を読み取れなかったファイル: %1 件</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>これらのファイルの一部をディスクから読み取れませんでした。それ以外はすべて、不完全と記したファイルに保存しました:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: %3 のうち %2 を読み取れませんでした</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: 最初の %2 より先のデータの位置を読み取れませんでした。残りの %3 はゼロとして保存されています</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>未確認: %1 件</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>フォーマット後のディスクには、これらのファイルの後半部分がどこにあるかの記録が残っていません。それぞれが一続きであるものとして保存しましたが、正しくない可能性があります。使う前に確認してください。未確認として示されています:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>内容がファイルの種類と一致しません: %1 件</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>これらのファイルは保存されましたが、その種類のファイルの始まり方をしていません。空であるか、別のデータが入っている可能性があります:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>ファイル、合計サイズ（</translation>
    </message>
    <message>
        <source>Recover files</source>
        <translation>ファイルを復元</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>復元中：</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>復元済み</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>ファイル、合計サイズ（</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>、速度</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>保存先：</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>終了の確認</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>データを復元中です。ソフトウェアを閉じるとファイルが失われます。復元を続けることをお勧めします。</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>復元を停止</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>復元を続ける</translation>
    </message>
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (不完全)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (未確認)</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>ディスクを更新しています。お待ちください</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>ホーム画面に戻っています。お待ちください...</translation>
    </message>
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>スキャンは実行中の処理を完了しています。大きいディスクや低速なディスクでは時間がかかることがあります。</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>ディスクが応答しなくなったため、再び応答するまでスキャンを終了できません。</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>スキャン中</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>削除されたファイルをスキャン中</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>ディープスキャン中</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>フォーマットされたパーティションをスキャン中</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>ファイルの特徴でスキャン中</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>削除されたパーティションをスキャン中</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>ファイルシステムが変更されたパーティションをスキャン中</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>失われたパーティションをスキャン中</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>スキャン中: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>ファイルの状態</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">ファイルタグ</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>ディスクのスキャン中です。ソフトウェアを閉じると進行状況が失われます。スキャンを続けることをお勧めします。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>終了の確認</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>終了する</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>スキャンを続ける</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>削除ファイルのスキャン</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>プログラムを終了しますか？保存されていないデータは失われる可能性があります。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>終了しています。お待ちください...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>デスクトップをスキャン中</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>ごみ箱をスキャン中</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>指定したフォルダーをスキャン中</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>スキャン中: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>スキャン中: デスクトップ</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>スキャン中: ごみ箱</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> 個のファイル</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>（合計</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>、見つかったファイル </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>復元中に保存先のデバイスで異常が発生しました。復元したファイルの保存先を選び直してください。</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>経過時間:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>拡張スキャン</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>検索結果: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>クイックスキャンが完了しました。見つかったファイル数: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>復元エラー</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>スキャン完了: 見つかったファイル </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>スキャン中断のお知らせ</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>スキャンを一時停止しました</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>フォルダーを整理中: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>ディスクを正しく読み取れません。デバイスの接続を確認してください。</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>ヒント: ディープスキャンがさらに多くのファイルを探しています</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>削除されたファイル</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>ごみ箱</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>不明なフォルダー</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>ディープ復元</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>ごみ箱</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>イメージ</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>更新日</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark データ復元</translation>
    </message>
    <message>
        <source>back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>検索から戻る</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>list</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>ファイルの場所</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>パス：</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>更新日時：</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>ディープスキャンでさらに多くのファイルが見つかる可能性があります</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>ディープスキャンを開始</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation type="vanished">選択済み：</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>ファイル、合計</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>今すぐ復元</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>フィルターを解除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">閉じる</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>不明なスキャン</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>ディープスキャン</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>フォーマットスキャン</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>シグネチャスキャン</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>削除パーティションのスキャン</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>ファイルシステム変更のスキャン</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>消失パーティションのスキャン</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>項目をプレビュー</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>HEX モードでプレビュー</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>戻る前の確認</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>ディスクをスキャン中です。メイン画面に戻るとスキャンの進行状況が失われます。復元を続けることをお勧めします。</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>ホームページに戻る</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>ディスクのスキャンが完了しました。メイン画面に戻るとスキャン結果が失われます。復元を続けることをお勧めします。</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>復元を続ける</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>ホーム画面に戻っています。お待ちください...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>停止の確認</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>ディスクをスキャン中です。停止すると、失われたデータをすべて見つけることはできません。停止しますか？</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>停止する</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>スキャンを停止しています。お待ちください...</translation>
    </message>
    <message>
        <source>Scan stopped: File found </source>
        <translation>スキャン停止: 見つかったファイル </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>プレビューを隠す</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>プレビューを表示</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>選択済み（%1）：</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>ファイルをクリックすると、ここにプレビューが表示されます。</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>ディスクが応答しなくなったため、スキャンを終了しました。これまでに見つかったファイルを表示しています。もう一度スキャンする前に、ディスクの接続を確認してください。</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>ディスクが応答しません</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>このディスクは読み取り時に応答しませんでした。スキャンしても何も見つからず、ディスクが応答しなくなった時点で停止する可能性があります。接続を確認するか、このままスキャンしてください。</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>このままスキャン</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>スキャンを残して終了する</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>スキャンを残してホームページに戻る</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>ディスクを読み取れませんでした</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>ディスクの一部を読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>すべての読み取りに失敗しました。接続を確認してください。接続に問題がない場合、ディスクが故障しかけている可能性があります。</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>そこに保存されていたファイルは不完全な可能性があります。必要なファイルは早めに別のディスクに復元してください。故障しかけたディスクはさらに悪化することがあります。</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>スキャン中断: 見つかったファイル </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>スキャン中にディスクの接続が切れたため、最後までスキャンできませんでした。</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>スキャン終了 (読み取りエラーあり): 見つかったファイル </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>ディスクのどの部分も読み取れませんでした。</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>ディスクの %1 を読み取れませんでした。そこに保存されていたファイルは不完全な可能性があります。</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>スキャンを残して見つかったファイルを保持する</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>前回のスキャンが応答しなくなったディスクをまだ待っているため、新しいスキャンはまだ開始できません。そのディスクが再び応答するか取り外されると開始できます。</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ディスク %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>ディスク %1 の空き領域</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>ごみ箱</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">サイズ</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">パス</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">デスクトップ</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">削除されたファイル</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>使用中 (実行中のプログラムが使用しています)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>ボリュームに空き容量がありません</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>ボリュームが読み取り専用です</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>デバイスの I/O エラー</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>許可されていません (変更できないよう保護されています)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>完全削除できなかったものがフォルダーに残っています</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>エラー (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>完全削除中に移動または置き換えられました</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">ほかのハードリンクがあります：この名前だけを削除しました。データはほかの名前で残っています</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>完全に上書きされる前に削除されました</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>追加後に、この項目またはパス上のフォルダーが変更されました</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>拒否しました。何も変更していません：%1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>見つかりません：追加後に移動または削除されました。何も完全削除していません</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>マウントポイントです</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>追加時に場所が記録されていません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>キャンセルしました：%1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>完全削除されず、元の場所に残っています：%1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>内部のマウントポイントには手を付けていません</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>完全には削除されていません：%1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(ほか %n 件)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>キャンセルしました：一部が残っています</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>キャンセルしました：完全に上書きされる前にファイルが削除されました</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>この名前は現在ほかのファイルのものです</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>ほかの名前（ハードリンク）と共有されているため、データは上書きされていません。また、この名前を削除できませんでした：%1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>ほかの名前（ハードリンク）と共有されているため、データは上書きされていません。この名前は削除しました</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>完全削除中にサイズが増えました</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>完全削除されていません：%1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>ファイルシステムがデータの場所を示さないため、何も上書きできませんでした</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>この名前だけを削除しました: 他の名前 (ハードリンク) がデータを共有しているため、データは上書きされていません</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">デバイスを読み込んでいます...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark データ復元</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>読み込み中です。お待ちください...</translation>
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
        <translation>デバイスの接続を確認</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* 外部ストレージが認識されない場合は、カードリーダーまたは USB ポートを変えて再試行してください。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ディスクが表示されません。デバイスが破損しているか、システムが読み取れない可能性があります。&lt;span style=&quot; color:#20b7f8;&quot;&gt;ディスクの管理&lt;/span&gt;を確認するか、&lt;span style=&quot; color:#20b7f8;&quot;&gt;テクニカルサポートに連絡&lt;/span&gt;してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>カメラのデータを復元するとき</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>まずカメラの電源を切り、SD カードを取り出してカードリーダーに差し込んでから、データの復元をお試しください。</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>USB デバイスが認識されないとき</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>USB デバイスをパソコン本体の背面のポートに接続してから、データの復元をお試しください。</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>ディスクの管理</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>公式サイト</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>会社情報</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark データ復元</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>クイックスキャン復元</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>USB メモリ/メモリカード復元</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>ごみ箱を空にした後の復元</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>フォーマット後の復元</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>ディープ復元</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>カスタムファイル形式の復元</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>ディスクイメージを作成</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>イメージから復元</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>HEX データを表示</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>ファイル完全削除</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>シーン復元モード</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>エキスパートモード</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>エキスパートモード</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>シーンモード</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">ダイアログ</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>メッセージのタイトル</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MirrorTrailer</name>
    <message>
        <source>unknow</source>
        <translation>不明</translation>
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
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>ごみ箱</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>カスタムパス</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>デバイス、パイプ、ソケットは完全削除できません</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>ルートディレクトリは削除できません</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>システムの重要なディレクトリは削除できません（%1）</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>すべてのユーザーディレクトリを含むディレクトリは削除できません</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>ユーザーディレクトリは削除できません</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>保護されたシステムディレクトリ（$Recycle.Bin）は削除できません</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>保護されたシステムディレクトリ（System Volume Information）は削除できません</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>現在のユーザーのデスクトップディレクトリは削除できません</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>実行中のプログラムのディレクトリは削除できません</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>このプログラムを含むディレクトリは削除できません</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>確認中にパスが変更されました</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>マウントポイントは完全削除できません</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>前のファイル</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>次のファイル</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>ファイル、合計</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>修復前</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>ファイルが破損しているため、プレビューできません</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>修復中</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>アップロードして修復</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ：</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>更新日時：</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation>してから表示してください。</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>ファイルが空にされたか上書きされた可能性があります。データが破損しているため、プレビューも復元もできません。</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>プレビューに失敗しました</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>このファイル形式はプレビューできません。コンピューターに</translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation>してから表示してください。</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>暗号化されたファイルはプレビューできません。コンピューターに</translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation>してから表示してください。</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>ファイルが大きすぎるためプレビューできません。</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>ファイルサイズが</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>を超えているためプレビューできません。</translation>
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
        <translation>暗号化されたファイルはプレビューできません</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>読み込みに失敗したか、対応していません</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>ファイルを修復しています。</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>ファイルが破損しており、修復に失敗しました。</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>修復が完了しました。一部の書式や内容が失われている可能性があります。復元後に確認してください。</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>修復に失敗しました。オンライン修復のためにファイルをアップロードしてください</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>オンラインでファイルの構造とデータを解析・再構築しています。修復が完了するまでお待ちください...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>ご注意</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>ドキュメントをオンラインで修復中です</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>修復を中止</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>修復を続ける</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>クラウド修復は暗号化されたアップロードとダウンロードを使用し、ファイルを保存しないため、プライバシーの漏えいを心配する必要はありません。</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>プレビューに時間がかかりすぎました。復元後にファイルを確認できます。</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>プレビューは無効です：プレビューを作成するデスクトップユーザーも、プレビュー用アカウントもありません。</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>プレビューは無効です：プレビュープログラムを起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>この製品は Wine 環境での実行に対応していません。</translation>
    </message>
    <message>
        <source>Risk Warning</source>
        <translation>リスクの警告</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>選択し直す</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>復元エラー</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>ディスクを正しく読み取れません。デバイスの接続を確認してください。</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>復元中に保存先のデバイスで異常が発生しました。復元したファイルの保存先を選び直してください。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark はすでに起動していますが、現在応答していません。応答の遅いディスクの処理中の可能性があります。待ちますか、それとも終了して後でもう一度お試しになりますか？</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>待つ</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;このパーティションにデータを保存しないでください&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;保存を続けると、ファイルのデータが&lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;上書きされ、完全に失われたり破損したりする&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;おそれがあります。USB メモリーや外付けハードディスクなどの外部ストレージを接続し、別の保存先を選んでください。&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;このフォルダーが復元中のディスク上にあるかどうか、Fennmark では判別できません&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;もしそうなら、そこに保存すると&lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;取り戻したいファイルが上書きされてしまいます&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;。USB メモリーや外付けハードディスクなどの外部ストレージを接続し、その中のフォルダーを選んでください。&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark はすでに管理者権限で開いています。安全のため、他のプログラムから渡された完全削除するファイルは受け付けません。そのウィンドウが前面に表示されたので、完全削除するファイルはそこで選んでください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>ここで実行中の検索は停止します。</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>ここで見つかったファイルは表示されなくなります。先に一部を復元するには、このウィンドウを残してください。</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>このウィンドウで現在行っている処理は停止します。</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>管理者権限の Fennmark</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>ディスクを読み取れるように、Fennmark が管理者権限で再び開かれました。このウィンドウと置き換わります。</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>このウィンドウを残す</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark は「%1」をスキャンしませんでした。要求したプログラムは、このフォルダーを読み取れないアカウントで実行されています。</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark は「%1」をスキャンしませんでした。フォルダーが応答しませんでした。ディスクまたはネットワーク共有が応答していない可能性があります。</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark は要求したプログラムのために「%1」をスキャンしませんでした。これはドライブ全体を表します。ドライブをスキャンするには、この Fennmark のウィンドウで選択してください。</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark は「%1」をスキャンしませんでした。処理中です。このウィンドウの作業が終わってから再度お試しください。</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark はスキャンできるファイルシステムのないドライブ (RAW) を見つけられませんでした。この Fennmark のウィンドウでディスクを選択してください。</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark は「%1」をスキャンできません。そのようなフォルダーはありません。</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>復元したファイルは「%1」に書き込まれましたが、復元中にそのフォルダーが切断されたため（ドライブがアンマウントまたは取り外されました）、現在そこからファイルにアクセスできません。ドライブを再度接続してそのフォルダーを確認するか、別のフォルダーにファイルをもう一度復元してください。</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>もっと見る</translation>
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
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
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
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元のサイズに戻す</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>空き領域</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>非表示のパーティション</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>応答なし</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 は存在しないか、アクセスできません</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 はフォルダーです。ディスクイメージではありません</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 はパイプです。ディスクイメージではありません</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 はソケットです。ディスクイメージではありません</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 はデバイスです。ディスクイメージではありません</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 は空です</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 は 1 セクターに満たず、ディスクイメージとしては短すぎます</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 はディスクイメージファイルではありません</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み取れません</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">ルートディレクトリは削除できません</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">システムの重要なディレクトリは削除できません（%1）</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">ユーザーディレクトリは削除できません</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">実行中のプログラムのディレクトリは削除できません</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">このプログラムを含むディレクトリは削除できません</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">クイックスキャン</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">USB メモリとメモリカード</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">ごみ箱</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">フォーマットしたパーティション</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">ディープ復元</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">カスタムファイル形式</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">ディスクイメージを作成</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">ディスクイメージから復元</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">ディスクビューアー</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">ファイル完全削除</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">高度なツール</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">復元に戻る</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">ファイルを失った場所を選んでスキャン</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">スキャンする USB メモリまたはメモリカードを選択</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">ごみ箱から消したファイルを復元</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">フォーマットしたパーティションからファイルを復元</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">ディスク全体をセクターごとに検索</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">独自の形式のファイルを検索</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">ディスクをイメージファイルに保存</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">ディスクイメージからファイルを復元</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">ディスクのセクターを表示</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">復元できないようにファイルを完全削除</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">このツールはプログラムの今後のバージョンで提供されます。</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">ディスク全体をスキャン</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">デスクトップ</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">スキャン</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">ごみ箱</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>バックアップ元と同じディスクには保存できません</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>バックアップ元と同じパーティションには保存できません</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>空き容量が足りません</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 では 1 ファイル 4GB までです。別の場所を選ぶか NTFS でフォーマットしてください</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>イメージはディスク上のフォルダーにファイルとしてのみ保存できます。</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>同じ名前のファイルがすでにあります。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>バックアップするパーティションまたはディスクを選んでイメージを作成</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>パーティション一覧</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>ディスク一覧</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>デバイスにメディアがありません。接続してから再試行してください。</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>ディスクイメージファイルの保存先を選択してください！</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>ローカルパーティション</translation>
    </message>
    <message>
        <source>next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>サンプルフォルダーを選択して特徴を抽出し、復元します</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>既定の形式</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>カスタム形式</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>復元したいファイル形式が見つからない場合は、カスタムファイル形式を使用してください</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>last</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>復元するサンプルフォルダーを選択してください</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>復元するファイルの種類を選択してください</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>失われたファイルのディスク/パーティションを選んでディープスキャン・復元</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>ダイナミックディスクはディープ復元に対応していません。</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>クイックスキャン</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation>に切り替えて、復元するパーティションを選んでください。</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>ディスク一覧</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>完全削除するファイルやフォルダーを追加</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>注意：完全削除したファイルは復元できません。慎重に操作してください。</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>今すぐ完全削除</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>完全削除の履歴</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>完全削除するファイルやフォルダーの追加</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>システムのファイルやフォルダーは完全削除できません。システムが正常に動作しなくなるおそれがあります。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>ファイル完全削除</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>選択したファイルやフォルダーは完全に削除され、復元できなくなります。続行しますか？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>完全削除の対象 {0} 件のうち、{1} 件が成功し、{2} 件が失敗しました。使用中のプログラムを終了するか、コンピューターを再起動してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>完全削除の対象 0 件のうち、0 件が成功しました</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>完全削除の対象 {0} 件のうち、{1} 件が成功し、{2} 件は完全削除されませんでした。</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>完全削除の対象 {0} 件のうち、{1} 件が成功し、{2} 件が失敗し、{3} 件は完全削除されませんでした。使用中のプログラムを終了するか、コンピューターを再起動してからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>パーティションまたはディスクを選んで HEX データを表示</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>パーティション一覧</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>データを表示</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>ディスク一覧</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>誤ってフォーマットしたパーティションを選んでスキャン・復元</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>ローカルディスクのパーティション</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>USB ディスクのパーティション</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>指定した場所</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>ローカルディスクのパーティション</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>失われたファイルの場所を選んでスキャン・復元</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>ローカルのバックアップイメージ</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>バックアップしたディスクイメージを選んでスキャン・復元を続行</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>イメージファイルを開く</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>このイメージはすでに読み込まれています</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>イメージの形式が正しくありません</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>指定した場所</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>ごみ箱</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>ごみ箱に入れる前のファイルの場所を選んでスキャン・復元</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>ローカルディスクのパーティション</translation>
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
        <translation>失われたファイルのディスク/パーティションを選んでスキャン・復元</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>外部デバイス</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>USB デバイスが見つかりません。</translation>
    </message>
</context>
</TS>
