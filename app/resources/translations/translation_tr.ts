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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Kaydedilmemiş Office dosyaları</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>Son 7 gün</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Son 30 gün</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Özelleştir</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tüm dosyalar</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Bitiş tarihi başlangıç tarihinden önce.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>1 MB&apos;tan küçük</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>1 GB&apos;tan büyük</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Özelleştir</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tüm dosyalar</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Boyutlar negatif olamaz.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>Alt boyut bir tam sayı değil.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Üst boyutu girin.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>Üst boyut bir tam sayı değil.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>Üst boyut 0&apos;dan büyük olmalıdır.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Bir birim seçin.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>Boyut çok büyük.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>Üst boyut alt boyuttan küçük.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Silinen dosyalar</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Mevcut dosyalar</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tüm dosyalar</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>MFilterWidget</name>
    <message>
        <source>Clear this filter</source>
        <translation>Bu filtreyi temizle</translation>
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
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Kurtarmaya hazırlanılıyor</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Verilerinizin kaydedileceği yeri seçin:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Kayıt klasörünü seçin</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Seçilen:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>dosya, toplam boyut (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Hedef diskte kalan alan</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>Seçilen klasörde yeterli alan yok. Lütfen başka bir bölümdeki bir klasörü seçin.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Bu yola kaydedilemiyor. Lütfen yeniden seçin.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Klasör yapısını koru</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Kurtar</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Dosyaların zarar görmemesi için harici bir depolamaya kaydedin. Bir USB veya harici sürücü bağlayın.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>Dosyalar geldikleri bölüme kaydedilemez. Başka bir konum seçin.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Lütfen dosyaların kaydedileceği klasörü seçin</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>Recovery completed</source>
        <translation>Kurtarma tamamlandı</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Kurtarılan</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>dosya, toplam boyut (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Dosyaları göster</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Kayıt yolu: </translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>Recover files</source>
        <translation>Dosyaları kurtar</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Kurtarılıyor:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Kurtarılan</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>dosya, toplam boyut (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, hız</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Kaydedilecek yer:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Kapatmayı onayla</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Veri kurtarma sürüyor. Programı kapatmak dosyaların kaybolmasına yol açar. Kurtarmaya devam etmeniz önerilir.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Kurtarmayı durdur</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Kurtarmaya devam et</translation>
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
        <translation>Dosya türü</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Değiştirilme tarihi</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>Bir disk taraması sürüyor. Programı kapatırsanız ilerleme kaybolur. Taramaya devam etmeniz önerilir.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Kapatmayı onayla</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Programı kapat</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Taramaya devam et</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Silinen dosya taraması</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Programdan çıkılsın mı? Kaydedilmemiş veriler kaybolabilir.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Çıkılıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Hatırlatma</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Masaüstü taranıyor</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Geri Dönüşüm Kutusu taranıyor</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Seçilen klasörler taranıyor</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Taranıyor: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Taranıyor: Masaüstü</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Taranıyor: Geri Dönüşüm Kutusu</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> dosya</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(toplam</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, bulunan dosya </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Kurtarma sırasında hedef aygıtta bir sorun oluştu. Lütfen kurtarılan dosyaların yolunu yeniden seçin.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Geçen süre:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Genişletilmiş tarama</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Arama sonuçları: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Hızlı tarama tamamlandı, bulunan dosya sayısı: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Kurtarma hatası</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Tarama tamamlandı: bulunan dosya </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Tarama kesildi</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Tarama duraklatıldı</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Klasörler düzenleniyor: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Disk doğru okunamıyor. Lütfen aygıt bağlantısını kontrol edin.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>İpucu: Derin tarama sizin için daha fazla dosya arıyor</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Silinen dosyalar</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Geri Dönüşüm Kutusu</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Bilinmeyen klasör</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Derin kurtarma</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Geri Dönüşüm Kutusu</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>imaj</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Oluşturulma</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Değiştirilme</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Veri Kurtarma</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Aramadan geri dön</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Küçük resimler</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Dosya konumu</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Boyut:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Yol:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Değiştirilme zamanı:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>Derin tarama daha fazla dosya bulabilir</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Derin taramayı başlat</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hız:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation>Seçilen:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>dosya, toplam</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Şimdi kurtar</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Filtreleri temizle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Bilinmeyen tarama</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Derin tarama</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Biçimlendirme sonrası tarama</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>İmza taraması</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Silinmiş bölüm taraması</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Dosya sistemi değişikliği taraması</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Kayıp bölüm taraması</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Öğeyi önizle</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>HEX modunda önizle</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Geri dönüş uyarısı</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>Disk taraması sürüyor. Ana ekrana dönmek tarama ilerlemesinin kaybolmasına yol açar. Kurtarmaya devam etmeniz önerilir.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Ana sayfaya dön</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>Disk taraması tamamlandı. Ana ekrana dönmek tarama sonucunun kaybolmasına yol açar. Kurtarmaya devam etmeniz önerilir.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Kurtarmaya devam et</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Ana sayfaya dönülüyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Durdurma uyarısı</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>Disk taraması sürüyor. Durdurulduktan sonra kayıp verilerin tümü bulunamayacak. Durdurmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Durdurmayı onayla</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Tarama durduruluyor, lütfen bekleyin...</translation>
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
        <translation>Boyut</translation>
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
        <translation>Yol</translation>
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
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Silinen dosyalar</translation>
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
    <message>
        <source>Risk Warning</source>
        <translation>Risk uyarısı</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Yeniden seç</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Kurtarma hatası</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Disk doğru okunamıyor. Lütfen aygıt bağlantısını kontrol edin.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Kurtarma sırasında hedef aygıtta bir sorun oluştu. Lütfen kurtarılan dosyaların yolunu yeniden seçin.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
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
