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
        <translation>&lt;b&gt;Yönetici hakları olmadan diskleriniz okunamaz.&lt;/b&gt;&lt;br&gt;Fennmark diskleri yalnızca okur ve asla değiştirmez, ancak sistem diskleri yalnızca yöneticinin okumasına izin verir. Bir diskte silinen dosyaları aramak için Fennmark&apos;ı kapatıp yeniden başlatın ve sorulduğunda yönetici parolasını girin. Uçbirimden şu şekilde de başlatabilirsiniz:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;O zamana kadar disk görüntülerini açabilir ve aşağıdaki klasörlerde arama yapabilirsiniz.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Aygıtlar</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Klasörler</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>Fennmark hakkında</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark dosya kurtarma
Sürüm %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Disk görüntüsü aç...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Disk görüntüsü aç</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>Disk listelenmedi: diskleri okumak için yönetici hakları gerekir</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 disk görüntüsü; diskleri okumak için yönetici hakları gerekir</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 aygıt</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>İndirilenler</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation>Tarama istendi: %1</translation>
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
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation type="vanished">Dosya boyutu</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">Dosya durumu</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Dosya etiketleri</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="vanished">Dosya türü</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Değiştirilme tarihi</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">Bir disk taraması sürüyor. Programı kapatırsanız ilerleme kaybolur. Taramaya devam etmeniz önerilir.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">İptal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">Tamam</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Kapatmayı onayla</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Programı kapat</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Taramaya devam et</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Silinen dosya taraması</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Programdan çıkılsın mı? Kaydedilmemiş veriler kaybolabilir.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Çıkış</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Çıkılıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Hatırlatma</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Masaüstü taranıyor</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Geri Dönüşüm Kutusu taranıyor</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Seçilen klasörler taranıyor</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Taranıyor: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Taranıyor: Masaüstü</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Taranıyor: Geri Dönüşüm Kutusu</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> dosya</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(toplam</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, bulunan dosya </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">Kurtarma sırasında hedef aygıtta bir sorun oluştu. Lütfen kurtarılan dosyaların yolunu yeniden seçin.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Geçen süre:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Genişletilmiş tarama</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Arama sonuçları: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Hızlı tarama tamamlandı, bulunan dosya sayısı: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Kurtarma hatası</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Tarama tamamlandı: bulunan dosya </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Tarama kesildi</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Tarama duraklatıldı</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Klasörler düzenleniyor: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">Disk doğru okunamıyor. Lütfen aygıt bağlantısını kontrol edin.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">İpucu: Derin tarama sizin için daha fazla dosya arıyor</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation>Aygıtlar yükleniyor...</translation>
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
        <translation>Hata</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Bu ürün Wine ortamında çalıştırılamaz.</translation>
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
