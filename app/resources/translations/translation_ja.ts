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
        <translation type="vanished">ファイルの種類</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">更新日時</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">ディスクのスキャン中です。ソフトウェアを閉じると進行状況が失われます。スキャンを続けることをお勧めします。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">キャンセル</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">終了の確認</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">終了する</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">スキャンを続ける</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">削除ファイルのスキャン</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">プログラムを終了しますか？保存されていないデータは失われる可能性があります。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">終了</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">終了しています。お待ちください...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">お知らせ</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">デスクトップをスキャン中</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">ごみ箱をスキャン中</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">指定したフォルダーをスキャン中</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">スキャン中: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">スキャン中: デスクトップ</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">スキャン中: ごみ箱</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> 個のファイル</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">（合計</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">、見つかったファイル </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">復元中に保存先のデバイスで異常が発生しました。復元したファイルの保存先を選び直してください。</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">経過時間:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">拡張スキャン</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">検索結果: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">クイックスキャンが完了しました。見つかったファイル数: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">復元エラー</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">スキャン完了: 見つかったファイル </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">スキャン中断のお知らせ</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">スキャンを一時停止しました</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">フォルダーを整理中: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">ディスクを正しく読み取れません。デバイスの接続を確認してください。</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">ヒント: ディープスキャンがさらに多くのファイルを探しています</translation>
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
