<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Veri Kurtarma</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Sürüm:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Üçüncü taraf yazılımlar</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Gizlilik politikası</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Kullanıcı sözleşmesi</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Program çökme testi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Hemen çök</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Aygıt adı</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>İmaj türü</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>İmaj konumu</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Kayıt tarihi</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>İmaj boyutu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Disk imajı</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Bölüm imajı</translation>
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
        <translation>Tamamlanan: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, toplam </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/sn</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Kaydedilecek yer:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Tamamlanan: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>İmaj oluştur</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">İmajı oluşturuluyor: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">disk </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">bölüm </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>İmaj oluşturuldu</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>İmaj başarısız</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>İmaj oluşturuldu</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>İmaj oluşturulamadı</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Kaydedildiği yer: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>İmaj iptal edildi</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Hata kodu</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Kaydedilmedi: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>%1 diskinin imajı oluşturuluyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>%1 bölümünün imajı oluşturuluyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>Kalıp oluşturuldu, ancak diskin bazı bölümleri okunamadı.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1 (%2 bayt) okunamadı ve sıfır olarak yazıldı.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Görüntü okunamayan bölümlerle oluşturuldu</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Klasörü Aç</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Kurtarılacak dosya türlerini seçin</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>Özellik tanıma tamamlandı. Lütfen kurtarılacak dosya biçimlerini seçin</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Aynı biçimde ancak farklı içerikte 10&apos;dan fazla dosyayı aynı klasöre kaydedin</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Lütfen bir klasör seçin...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Klasör seç</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Dosyalar çözümleniyor...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Müzik</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Belge</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arşiv</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Kurtarılacak dosya türlerini seçin</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Aygıt ayrıntıları</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Kurtarmaya başlamak için USB aygıtınızı veya SD kartınızı bağlayın.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>Disk okunuyor...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>Disk yanıt vermiyor. Disk yeniden yanıt verir vermez içeriği burada görünür; bu arada bu pencereyi kapatabilirsiniz.</translation>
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
        <translation>Tara</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Aygıt adı: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Kapasite: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Tüm diski tara</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Kapasite:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Disk etiketi:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>Şimdi oluştur</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> disk</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>USB aygıtı</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>yanıt vermiyor</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>İmha edilecek dosya veya klasörleri buraya sürükleyip bırakın</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>yenile</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Aygıtları denetleyin ve</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>yenile</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>Kayıp bölüm bulunamadı</translation>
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
        <translation>Bize ulaşın</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Destek ekibine ulaşmak için WeChat kodunu tarayın</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Teknik uzman</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Hizmet saatleri </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(resmi tatiller hariç)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Geri bildirim ve öneriler</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Sık sorulan sorular</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Ürünümüzü geliştirmek için önerilerinizi bekliyoruz.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>İletişim bilgileri</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>Verilerinizi kurtarmak için size hemen ulaşabilmemiz amacıyla QQ, telefon numarası veya WeChat kimliği.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Lütfen geri bildiriminizi yazın.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>Geri bildirim en fazla 200 karakter olabilir.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Lütfen iletişim bilgilerinizi girin.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Geri bildiriminiz için teşekkürler, en kısa sürede size ulaşacağız!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>QQ kimliği panoya kopyalandı</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>Bildirim</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>Dosya imha</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>İmha ediliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Değiştirilme</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>İşlem</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>İmha geçmişi</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>İşlem zamanı</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>İmha edilen dosyalar/klasörler</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Geçmişi temizle</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>Eklediğim dosyalar</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>Geri Dönüşüm Kutusu dosyaları</translation>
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
    <name>GroupNormalDiskList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>refresh device list</source>
        <translation>Aygıt listesini yenile</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Başka bir imaj seç</translation>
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
        <translation>Aygıt adı: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Kapasite: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>yenile</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Başka bir imaj seç</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Bölüm</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Şimdi oluştur</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Sistemi izle</translation>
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
        <translation>Diski yedekle</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Yedeğin dosya boyutunu seçin:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>Tüm sektörler</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Tüm kümeler</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Küme zincirleri</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Dosya Sistemi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Başlangıç Sektörü</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Arama yöntemi</translation>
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
        <translation>HEX</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektör</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Küme</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Aranacak metin</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Şimdi Bul</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Disk Numarası</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Ürün Kimliği</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri Numarası</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>Ürün Revizyonu</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Veri Yolu</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Bölüm Tablosu</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>Dosya Kimliği:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dosya Adı:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dosya Boyutu:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>Başlık sağlam</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>Başlık bozuk</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Önizleme başarılı</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Önizleme başarısız</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>Dosya Durumu:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Aygıt Adı: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Aygıt Türü: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>disk</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>bölüm</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Aygıt Boyutu: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>Dosya Sistemi: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Sektör Boyutu: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Küme Boyutu: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Aygıt Konumu: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>İlk Küme Konumu: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Bölüm %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Özellik adı</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Toplam Kapasite</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Sektör başına bayt</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Küme başına bayt</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Toplam sektör</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Diskten okunamadı (hasarlı bir yer): bu baytların içeriği bilinmiyor, sıfır değiller.</translation>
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
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>Bu dosyanın yalnızca adı bulundu: içeriği kaybolmuş, bu yüzden önizlenemez ve kurtarılamaz.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>eksik</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>Bu dosyanın bir bölümünün nerede olduğu diskten okunamadı: o bölüm kurtarılamaz ve sıfır olarak kaydedilir.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>doğrulanmadı</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Bu dosya bir biçimlendirmeden sonra bulundu: sonraki bölümlerinin yeri doğrulanamayan bir tahmindir, bu yüzden kopyası başka dosyaların parçalarını içerebilir.</translation>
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
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Aranıyor</translation>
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
        <translation>İptal</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>Diğer sürücülerde ara</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Diskleri göster</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Derin tarama</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>Çöp kutusunda ada göre arama yapılamaz</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>Bu klasörde ada göre arama yapılamaz</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark, masaüstü çöp kutusunun (%1) hangi dosya sisteminde olduğunu belirleyemiyor.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark, “%1” (%2) klasörünün hangi dosya sisteminde olduğunu belirleyemiyor.</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>Masaüstü çöp kutusu (%1), %2 dosya sistemli bir bölümde.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>“%1” (%2), %3 dosya sistemli bir bölümde.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark, %1 üzerinde silinen dosyaları ada göre arayamaz.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>Diski, yönetici hakları olmadan okunamaz.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>Diski, Fennmark&apos;ın listelediği diskler arasında değil.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>%1 bölümünde derin tarama, silinen dosyaları içeriklerine göre arar. Birçok dosya türünü bulur, ancak adlarını ve klasörlerini bulamaz.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>“Derin kurtarma” sayfasında içeriğe göre aranacak bir disk seçebilirsiniz.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>Diğer sürücülerdeki (%1) geri dönüşüm kutularında hâlâ arama yapılabilir.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>“%1” (%2) bir ağ paylaşımında (%3), bu bilgisayarın bir diskinde değil.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>“%1” (%2) bilgisayarın belleğinde (%3) tutuluyor, bir diskte değil.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark, “%1” (%2) klasörünün hangi diskte olduğunu belirleyemiyor.</translation>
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
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>Bu baytlar diskten okunamadı (hasarlı bir sektör). İçerikleri bilinmiyor: her biri için &quot;??&quot; gösteriliyor.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">HEX görünümü - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">&quot;%1&quot; dosyasının diskteki haliyle baytları. Burada diskte hiçbir şey değiştirilmez.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">&quot;%1&quot; dosyasının baytları okunamıyor: dosya artık bilinmiyor.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Yönetici hakları olmadan diskleriniz okunamaz.&lt;/b&gt;&lt;br&gt;Fennmark diskleri yalnızca okur ve asla değiştirmez, ancak sistem diskleri yalnızca yöneticinin okumasına izin verir. Bir diskte silinen dosyaları aramak için Fennmark&apos;ı kapatıp yeniden başlatın ve sorulduğunda yönetici parolasını girin. Uçbirimden şu şekilde de başlatabilirsiniz:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;O zamana kadar disk görüntülerini açabilir ve aşağıdaki klasörlerde arama yapabilirsiniz.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Aygıtlar</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Klasörler</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">Hakkında</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">Fennmark hakkında</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark dosya kurtarma
Sürüm %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Disk görüntüsü aç...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Disk görüntüsü aç</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">Disk listelenmedi: diskleri okumak için yönetici hakları gerekir</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 disk görüntüsü; diskleri okumak için yönetici hakları gerekir</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 aygıt</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Masaüstü</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Belgeler</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">İndirilenler</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Tarama istendi: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Silinen dosyaları kurtar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Yönetici hakları olmadan diskleriniz okunamaz.&lt;/b&gt;&lt;br&gt;Fennmark diskleri yalnızca okur ve asla değiştirmez, ancak sistem bunları yalnızca bir yöneticinin okumasına izin verir. Bir diskte silinen dosyaları aramak için Fennmark&apos;ı kapatıp yeniden başlatın ve istendiğinde yönetici parolasını girin. Bir terminalden şu komutla da başlatabilirsiniz:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;O zamana kadar disk imajlarını açabilir ve kendi klasörlerinizde arama yapabilirsiniz.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Yönetici hakları olmadan diskleriniz okunamaz.&lt;/b&gt;&lt;br&gt;Fennmark diskleri yalnızca okur ve asla değiştirmez, ancak sistem bunları yalnızca bir yöneticinin okumasına izin verir.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>Bir diskte silinen dosyaları aramak için Fennmark&apos;ı kapatıp yeniden başlatın ve istendiğinde yönetici parolasını girin. Bir terminalden şu komutla da başlatabilirsiniz:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark yönetici parolasını soramadı: bu masaüstünde parola penceresi (polkit kimlik doğrulama aracısı) çalışmıyor. Bunun yerine Fennmark&apos;ı bir terminalden başlatın:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark yönetici parolasını soramadı: polkit hizmeti yanıt vermiyor. Bunun yerine Fennmark&apos;ı bir terminalden başlatın:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark yönetici parolasını soramadı: pkexec (Debian paketi pkexec) kurulu değil. Bunun yerine Fennmark&apos;ı bir terminalden başlatın:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark yönetici parolasını soramadı: polkit kuralı kurulu değil (Fennmark&apos;ı yeniden kurmak onu yerine koyar). Bunun yerine Fennmark&apos;ı bir terminalden başlatın:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>O zamana kadar disk imajlarını açabilirsiniz.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>Disk listesi okunuyor. Seçtiğiniz öğe liste okunur okunmaz açılacak.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Disk çıkarıldı</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>Seçtiğiniz disk veya bölüm artık bağlı değil, bu nedenle taranamıyor. Yeniden bağlayın ve bir kez daha seçin.</translation>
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
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>Oynatma için root dışında bir masaüstü kullanıcısı gerekir; burada kapalı.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Oynatıcı başlatılamadı.</translation>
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
        <translation>Bir uzmana ulaşın</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Şimdi kurtar</translation>
    </message>
    <message>
        <source>I see</source>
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
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Klasörün kurtarılan diskte olup olmadığı bilinmiyor. Başka disk seçin.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>dosya, toplam boyut (</translation>
    </message>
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
    <message>
        <source>Recovery incomplete</source>
        <translation>Kurtarma eksik kaldı</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Kurtarılamayan: %1 dosya</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ve %1 tane daha</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>Seçilen dosyalardan %1 tanesi yazılmadı: yalnızca adları bulundu, içerikleri kaybolmuş.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>Oturum açmış bir masaüstü kullanıcısı yok, bu yüzden klasör buradan açılamıyor. Dosyalar yukarıdaki kayıt yolunda.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>Klasör açılamadı. Dosyalar yukarıdaki kayıt yolunda.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Kurtarılacak bir şey yok</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Daha önce yarıda kalan bir kurtarmanın tamamlanmamış dosyaları kayıt klasöründen kaldırıldı: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Tamamı okunamayan: %1 dosya</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Bu dosyaların bazı kısımları diskten okunamadı. Geri kalan her şey, eksik olarak işaretlenen dosyalara kaydedildi:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: %3 içinden %2 okunamadı</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: verilerin yeri ilk %2 sonrasında okunamadı; kalan %3 sıfır olarak kaydedildi</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Doğrulanmadı: %1 dosya</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>Biçimlendirmeden sonra disk, bu dosyaların sonraki bölümlerinin nerede olduğunu artık kaydetmiyor. Her biri tek parçaymış gibi kaydedildi, bu yanlış olabilir: güvenmeden önce bunları kontrol edin. Doğrulanmadı olarak işaretlendiler:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>İçerik dosya türüyle eşleşmiyor: %1 dosya</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Bu dosyalar kaydedildi, ancak kendi türlerindeki dosyalar gibi başlamıyorlar: boş olabilir veya başka veriler içerebilirler:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>dosya, toplam boyut (</translation>
    </message>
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
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (eksik)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (doğrulanmadı)</translation>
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
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>Tarama devam eden adımı tamamlıyor. Büyük veya yavaş bir diskte bu biraz zaman alabilir.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>Disk yanıt vermeyi bıraktı; bu yüzden tarama, disk yeniden yanıt verene kadar bitemez.</translation>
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
        <translation>Dosya boyutu</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>Dosya durumu</translation>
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
        <translation>Değiştirilme tarihi</translation>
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
        <translation type="vanished">Seçilen:</translation>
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
        <translation type="vanished">Kapat</translation>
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
    <message>
        <source>Scan stopped: File found </source>
        <translation>Tarama durduruldu: bulunan dosya </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Önizlemeyi gizle</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Önizlemeyi göster</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>arama sonuçları</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Seçilen (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Önizlemesini burada görmek için bir dosyaya tıklayın.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>Disk yanıt vermeyi bıraktı, bu yüzden tarama sona erdi. Şimdiye kadar bulunan dosyalar listelendi. Yeniden taramadan önce diskin bağlantısını kontrol edin.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>Disk yanıt vermiyor</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>Bu disk okunurken yanıt vermedi. Tarama hiçbir şey bulamayabilir ve disk yanıt vermeyi bıraktığında durabilir. Bağlantısını kontrol edin ya da yine de tarayın.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Geri dön</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Yine de tara</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Taramayı bırak ve çık</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Taramayı bırak ve ana sayfaya dön</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>Disk okunamadı</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>Diskin bir kısmı okunamadı: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Her okuma başarısız oldu. Bağlantısını kontrol edin; bağlantı sağlamsa disk arızalanıyor olabilir.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Orada saklanan dosyalar eksik olabilir. İhtiyacınız olan dosyaları kısa sürede başka bir diske kurtarın: arızalanan bir disk daha da kötüleşebilir.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Tarama yarıda kesildi: bulunan dosya </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>Disk tarama sırasında bağlantıdan çıkarıldı, bu yüzden sonuna kadar taranamadı.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Tarama okuma hatalarıyla bitti: bulunan dosya </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>Diskin hiçbir kısmı okunamadı.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>Diskin %1 kadarı okunamadı. Orada saklanan dosyalar eksik olabilir.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Taramayı bırak, bulunan dosyaları tut</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>Son tarama, yanıt vermeyi bırakan bir diski hâlâ bekliyor; bu yüzden yeni bir tarama henüz başlayamaz. O disk yeniden yanıt verdiğinde veya çıkarıldığında başlayabilir.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Disk %1 boş alan</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Geri Dönüşüm Kutusu</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">Boyut</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Yol</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Masaüstü</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">Silinen dosyalar</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>meşgul (çalışan bir program kullanıyor)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>birimde boş alan kalmadı</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>birim salt okunur</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>aygıtta G/Ç hatası</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>izin verilmiyor (değişikliklere karşı korumalı)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>klasörde hâlâ imha edilemeyenler var</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>hata (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>imha edilirken taşındı veya değiştirildi</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">başka sabit bağlantıları var: yalnızca bu ad kaldırıldı, veriler diğer adlar altında duruyor</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>üzerine tamamen yazılmadan önce silindi</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>öğe veya yolundaki bir klasör, eklendikten sonra değişti</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Reddedildi, hiçbir şeye dokunulmadı: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Bulunamadı: eklendikten sonra taşındı veya silindi; hiçbir şey imha edilmedi</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>bir bağlama noktası</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>eklendiğinde konumu kaydedilmedi</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>İptal edildi: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>İmha edilmedi, hâlâ yerinde: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>içindeki bir bağlama noktasına dokunulmadı</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Tamamen imha edilmedi: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(ve %n tane daha)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>İptal edildi: bir kısmı hâlâ duruyor</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>İptal edildi: bir dosya, üzerine tamamen yazılmadan önce silindi</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>ad artık başka bir dosyaya ait</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>verileri üzerine yazılmadı çünkü başka adlar (sabit bağlantılar) bunları paylaşıyor ve bu ad kaldırılamadı: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>verileri üzerine yazılmadı çünkü başka adlar (sabit bağlantılar) bunları paylaşıyor; bu ad kaldırıldı</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>imha edilirken büyüdü</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>İmha edilmedi: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>dosya sistemi verilerinin nerede olduğunu bildirmiyor, bu yüzden hiçbir kısmının üzerine yazılamadı</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>Yalnızca bu ad kaldırıldı: verilerinin üzerine yazılmadı, çünkü başka adlar (sabit bağlantılar) onları paylaşıyor</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Aygıtlar yükleniyor...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Veri Kurtarma</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Yükleniyor, lütfen bekleyin...</translation>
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
        <translation>Aygıt bağlantılarını denetleyin</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Harici depolama aygıtı tanınmazsa kart okuyucuyu veya USB bağlantı noktasını değiştirip yeniden deneyin.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Disk görünmüyor. Aygıt zarar görmüş olabilir veya sistem tarafından okunamıyor olabilir. &lt;span style=&quot; color:#20b7f8;&quot;&gt;Disk yönetimine&lt;/span&gt; bakabilir veya &lt;span style=&quot; color:#20b7f8;&quot;&gt;teknik destekle iletişime geçebilirsiniz&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>Kamera verilerini kurtarırken</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Önce kamerayı kapatın, SD kartı çıkarın, bir kart okuyucuya takın ve verileri kurtarmayı deneyin.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>USB aygıtı tanınmadığında</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>USB aygıtını bilgisayarın arkasındaki bir bağlantı noktasına takın ve verileri kurtarmayı deneyin.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Disk Yönetimi</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Kılavuz</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Resmi web sitesi</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>Hakkımızda</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Veri Kurtarma</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Hızlı tarama ile kurtarma</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>USB bellek/hafıza kartı kurtarma</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Boşaltılan Geri Dönüşüm Kutusu&apos;ndan kurtarma</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Biçimlendirme sonrası kurtarma</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Derin kurtarma</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Özel dosya biçimlerini kurtarma</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Disk imajı oluştur</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>İmajdan kurtar</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>HEX verilerini görüntüle</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Dosya imha</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Senaryo modu</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Uzman modu</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Uzman modu</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Senaryo modu</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">İletişim kutusu</translation>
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
    <name>MirrorTrailer</name>
    <message>
        <source>unknow</source>
        <translation>Bilinmiyor</translation>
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
        <translation>Tara</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Geri Dönüşüm Kutusu</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Özel yol</translation>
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
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Klasörü aç</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>Aygıt, kanal veya soket imha edilemez</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>Kök dizin silinemez</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>Önemli bir sistem dizini silinemez (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>Tüm kullanıcı dizinlerini içeren dizin silinemez</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>Kullanıcı dizini silinemez</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>Korumalı sistem dizini ($Recycle.Bin) silinemez</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>Korumalı sistem dizini (System Volume Information) silinemez</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>Geçerli kullanıcının masaüstü dizini silinemez</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>Çalışan programın dizini silinemez</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>Bu programı içeren dizin silinemez</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>Yol, denetlenirken değişti</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>Bağlama noktası imha edilemez</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Önceki dosya</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Sonraki dosya</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Seçilen:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>dosya, toplam</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Kurtar</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Onarımdan önce</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Dosya bozuk, önizleme yapılamıyor</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Onarılıyor</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Onarım için yükle</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Boyut:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Değiştirildi:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>kurtarın</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation>, ardından görüntüleyin.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>Dosya boşaltılmış veya üzerine yazılmış olabilir. Veriler bozuk. Önizleme ve kurtarma yapılamaz.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Önizleme başarısız</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Bu dosya biçimi önizlenemez. Görüntülemek için dosyayı bilgisayarınıza </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Şifreli dosyalar önizlenemez. Görüntülemek için dosyayı bilgisayarınıza </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>Dosya önizleme için çok büyük.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>Dosya şu boyutu aşıyor:</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. Önizleme yapılamaz. Dosyayı </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>Onarımdan sonra</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>Şifreli dosyalar için önizleme yapılamaz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Yüklenemedi veya desteklenmiyor</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>Dosya onarılıyor.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>Dosya bozuk ve onarım başarısız oldu.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Onarım tamamlandı. Bazı biçimler veya içerikler kaybolmuş olabilir. Kurtarmadan sonra kontrol edin.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>Onarım başarısız oldu. Lütfen dosyayı çevrimiçi onarım için yükleyin.</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>Dosya yapısı ve verileri çevrimiçi olarak inceleniyor ve yeniden oluşturuluyor, lütfen onarım bitene kadar bekleyin...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>Belge çevrimiçi onarılıyor</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Onarımı durdur</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Onarıma devam et</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>Bulutta onarım şifreli yükleme ve indirme kullanır ve dosyaları saklamaz; gizliliğiniz konusunda endişelenmenize gerek yoktur.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>Önizleme çok uzun sürdü. Dosyayı kurtardıktan sonra görüntüleyebilirsiniz.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Önizlemeler kapalı: bunları oluşturacak bir masaüstü kullanıcısı da önizleme hesabı da yok.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Önizlemeler kapalı: önizleme programı başlatılamadı.</translation>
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
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark zaten çalışıyor, ancak şu anda yanıt vermiyor. Yavaş yanıt veren bir diskle meşgul olabilir. Beklemek mi, yoksa çıkıp daha sonra yeniden denemek mi istersiniz?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Bekle</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Bu disk bölümüne veri kaydetmeyin&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Buraya kaydetmeye devam ederseniz dosya verilerinin &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;üzerine yazılabilir; veriler kalıcı olarak kaybolabilir veya bozulabilir&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Harici bir depolama aygıtı (USB bellek veya harici sabit disk gibi) bağlayıp başka bir kayıt konumu seçmeniz önerilir.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark bu klasörün kurtarılan diskte olup olmadığını anlayamıyor&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Öyleyse oraya kaydetmek &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;geri almak istediğiniz dosyaların üzerine yazar&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Harici bir depolama aygıtı (USB bellek veya harici sabit disk gibi) bağlayın ve üzerinde bir klasör seçin.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark zaten yönetici haklarıyla açık. Güvenliğiniz için başka programların gönderdiği imha edilecek dosyaları kabul etmez. Penceresi şimdi önde: imha edilecek dosyaları orada seçin.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>Burada çalışan arama durur.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>Burada bulunan dosyalar artık listelenmez: önce bazılarını kurtarmak için bu pencereyi tutun.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>Bu pencerenin şu anda yaptığı iş durur.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Yönetici haklarıyla Fennmark</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark, disklerinizi okuyabilmesi için yönetici haklarıyla yeniden açıldı. Bu pencerenin yerini alır.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Bu pencereyi tut</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark “%1” öğesini taramadı: bunu isteyen program, bu klasörü okuyamayan bir hesapla çalışıyor.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark “%1” öğesini taramadı: klasör yanıt vermedi. Diski veya ağ paylaşımı yanıt vermiyor olabilir.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark “%1” öğesini isteyen program için taramadı: bu, bir sürücünün tamamı demektir. Bir sürücüyü taramak için onu burada, Fennmark penceresinde seçin.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark “%1” öğesini taramadı: meşgul. Bu penceredeki iş bittiğinde yeniden deneyin.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark taranacak dosya sistemi olmayan (RAW) bir sürücü bulamadı. Burada, Fennmark penceresinde bir disk seçin.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark “%1” öğesini tarayamıyor: böyle bir klasör yok.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>Kurtarılan dosyalar &quot;%1&quot; klasörüne yazıldı, ancak bu klasörün bağlantısı kurtarma sırasında kesildi (sürücüsü ayrıldı veya çıkarıldı), bu nedenle şu anda oradan erişilemiyor. Sürücüyü yeniden bağlayıp o klasöre bakın veya dosyaları başka bir klasöre yeniden kurtarın.</translation>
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
    <name>RightTitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Bize ulaşın</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Ekranı kapla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Önceki boyut</translation>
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
    <message>
        <source>not responding</source>
        <translation>yanıt vermiyor</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 yok veya erişilemiyor</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 bir klasör, disk imajı değil</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 bir kanal (pipe), disk imajı değil</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 bir soket, disk imajı değil</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 bir aygıt, disk imajı değil</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 boş</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 bir sektörden kısa; disk imajı olamayacak kadar kısa</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 bir disk imajı dosyası değil</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>okunamıyor</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">Kök dizin silinemez</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">Önemli bir sistem dizini silinemez (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">Kullanıcı dizini silinemez</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">Çalışan programın dizini silinemez</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">Bu programı içeren dizin silinemez</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Hızlı Tarama</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">USB bellekler ve hafıza kartları</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Geri Dönüşüm Kutusu</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Biçimlendirilmiş bölüm</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Derin kurtarma</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Özel dosya türleri</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Disk imajı oluştur</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Disk imajından kurtar</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Disk görüntüleyici</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Dosya imha</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Gelişmiş araçlar</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Kurtarmaya dön</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Dosyaların kaybolduğu yeri seçin ve orayı tarayın</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Taranacak USB belleği veya hafıza kartını seçin</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Geri Dönüşüm Kutusu&apos;ndan boşaltılan dosyaları kurtarın</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Biçimlendirilmiş bir bölümden dosya kurtarın</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Tüm bir diski sektör sektör tarayın</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Kendi türlerinizdeki dosyaları bulun</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Bir diski imaj dosyasına kaydedin</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Bir disk imajından dosya kurtarın</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Bir diskin sektörlerine bakın</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Dosyaları kurtarılamayacak biçimde imha edin</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">Bu araç programın sonraki bir sürümünde gelecek.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Tüm diski tara</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Masaüstü</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Tara</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Geri Dönüşüm Kutusu</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>İmaj, kopyaladığı diske kaydedilemez.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>İmaj, kopyaladığı bölüme kaydedilemez.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Yeterli boş alan yok</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 en fazla 4 GB&apos;lık dosyaları tutar. Başka bir yer veya NTFS sürücü seçin.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>İmaj yalnızca bir diskteki klasöre dosya olarak kaydedilebilir.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Bu adla bir dosya zaten var. Lütfen yeni bir ad seçin.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>İmaja kopyalanacak bölümü veya diski seçin</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Bölüm listesi</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Disk listesi</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>Aygıtta ortam yok. Lütfen bağlayıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Lütfen disk imaj dosyasının kaydedileceği yeri seçin!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>Yerel bölümler</translation>
    </message>
    <message>
        <source>next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Örnek klasörü seçin, özellikleri çıkarın ve kurtarın</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Varsayılan biçimler</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Özel biçimler</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Gereken dosya biçimi bulunamazsa özel dosya biçimini kullanın</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Lütfen örnek klasörü seçin</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Lütfen kurtarılacak dosya türlerini seçin</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Derin tarama için kayıp dosyaların diskini veya bölümünü seçin</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>Dinamik diskler derin kurtarmayı desteklemez. Şuna geçin: </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Hızlı Tarama</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> ve kurtarılacak bir bölüm seçin.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Disk listesi</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>İmha edilecek dosya veya klasörleri ekleyin</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Not: İmha edilen dosyalar kurtarılamaz, lütfen dikkatli olun.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Şimdi imha et</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>İmha geçmişi</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Dosya ekle</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Klasör ekle</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>İmha edilecek dosya veya klasör ekleyin</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Hatırlatma</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>Sistem dosyaları veya klasörleri imha edilemez; bu, sistemin düzgün çalışmamasına yol açabilir.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Dosyaları seçin</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Klasör seçin</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Dosya imha</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>Seçilen dosyalar veya klasörler tamamen silinecek ve kurtarılamayacak. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>İmha için seçilen: {0}, başarıyla imha edilen: {1}, başarısız: {2}. Lütfen bunları kullanan programı kapatın veya bilgisayarı yeniden başlatıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>İmha için seçilen: 0, başarıyla imha edilen: 0</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>İmha için seçilen: {0}, başarıyla imha edilen: {1}, imha edilmeyen: {2}.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>İmha için seçilen: {0}, başarıyla imha edilen: {1}, başarısız: {2}, imha edilmeyen: {3}. Lütfen bunları kullanan programı kapatın veya bilgisayarı yeniden başlatıp tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Bir bölüm veya disk seçip HEX verilerini görüntüleyin</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Bölüm listesi</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>Verileri görüntüle</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Disk listesi</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>Taramak ve kurtarmak için yanlışlıkla biçimlendirilen bölümü seçin</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Yerel disk bölümü</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>USB disk bölümü</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Belirtilen konum</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Yerel disk bölümü</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Taramak ve kurtarmak için kayıp dosyaların konumunu seçin</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Kayıtlı disk imajları</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Taramak ve kurtarmak için kayıtlı bir disk imajı seçin</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>İmaj dosyası aç</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Bu imaj zaten yüklü.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>Bu okunabilir bir disk imajı değil.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Belirtilen konum</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Geri Dönüşüm Kutusu</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Taramak ve kurtarmak için dosyaların Geri Dönüşüm Kutusu&apos;ndan önceki konumunu seçin</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Yerel disk bölümü</translation>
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
        <translation>Taramak ve kurtarmak için kayıp dosyaların diskini veya bölümünü seçin</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Harici aygıt</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>USB aygıtı bulunamadı.</translation>
    </message>
</context>
</TS>
