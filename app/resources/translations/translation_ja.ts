<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>更新</translation>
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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>未保存の Office ファイル</translation>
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
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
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
        <translation>&lt;b&gt;管理者権限がないとディスクを読み取れません。&lt;/b&gt;&lt;br&gt;Fennmark はディスクを読み取るだけで変更することはありませんが、ディスクを読み取れるのは管理者だけです。削除したファイルをディスクから探すには、Fennmark を閉じてもう一度起動し、求められたら管理者のパスワードを入力してください。端末から次のように起動することもできます:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;それまでの間も、ディスクイメージを開いたり、下のフォルダーを検索したりできます。</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>Fennmark について</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark ファイル復元
バージョン %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>ディスクイメージを開く...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>ディスクイメージを開く</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>ディスクは表示されていません: ディスクの読み取りには管理者権限が必要です</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>ディスクイメージ %1 個。ディスクの読み取りには管理者権限が必要です</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>デバイス %1 台</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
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
        <source>Scan requested: %1</source>
        <translation>スキャンの要求: %1</translation>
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
</context>
<context>
    <name>MRecoveryFinishDlg</name>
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
</context>
<context>
    <name>MRecoveryProcessDlg</name>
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
        <translation type="vanished">ファイルサイズ</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">ファイルの状態</translation>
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
        <translation type="vanished">更新日時</translation>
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
        <translation>選択済み：</translation>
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
        <translation>閉じる</translation>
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
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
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
        <translation>パス</translation>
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
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>削除されたファイル</translation>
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
        <translation>デバイスを読み込んでいます...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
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
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>もっと見る</translation>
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
</context>
</TS>
