<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>yenile</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>Ofis</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videolar</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>RAW fotoğraflar</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arşivler</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-postalar</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Veritabanları</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Uzantısız</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Konum</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="unfinished"></translation>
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
        <translation>İleti metni.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>MNotSelectRecovDlg</name>
    <message>
        <source>Friendly reminder</source>
        <translation>Hatırlatma</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Geri yüklemek istediğiniz dosyaları veya klasörleri seçin</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. &quot;Şimdi geri yükle&quot; düğmesine tıklayın</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Anladım</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Diskler yenileniyor, lütfen bekleyin</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Ana sayfaya dönülüyor, lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Taranıyor</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Silinen dosyalar taranıyor</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Derin tarama</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Biçimlendirilmiş bölüm taranıyor</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Dosya imzalarına göre taranıyor</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Silinmiş bölüm taranıyor</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Dosya sistemi değişen bölüm taranıyor</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Kayıp bölüm taranıyor</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Taranıyor: </translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>ileti başlığı</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>boş alan</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Gizli bölüm</translation>
    </message>
</context>
</TS>
