<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Adatmentés</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Verzió:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Külső szoftverek</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Adatvédelmi irányelvek</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Felhasználási feltételek</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Programösszeomlás teszt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Összeomlás most</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Eszköz neve</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Lemezkép típusa</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Lemezkép helye</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Mentés dátuma</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Lemezkép mérete</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Lemez képe</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Partíció képe</translation>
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
        <translation>Kész: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, összesen </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Mentés ide:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Megjelenítés mappában</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Kész: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Lemezkép készítése</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">Lemezkép készül: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">lemez </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">partíció </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, kérjük, várjon...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>A lemezkép elkészült</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>A lemezkép sikertelen</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>A lemezkép elkészült</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>A lemezképet nem sikerült elkészíteni</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Mentve ide: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>A lemezkép készítése megszakítva</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Hibakód</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Ismeretlen hiba</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Nincs mentve: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>A(z) %1 lemez képe készül, kérjük, várjon...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>A(z) %1 partíció képe készül, kérjük, várjon...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>A képfájl elkészült, de a lemez egyes részeit nem sikerült beolvasni.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1 (%2 bájt) nem volt olvasható, ezek nullákként lettek kiírva.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>A lemezkép olvashatatlan részekkel készült el</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Mappa megnyitása</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Válassza ki a helyreállítandó fájltípusokat</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>A jellemzők felismerése befejeződött. Válassza ki a helyreállítandó fájlformátumokat</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Mentsen egy mappába több mint 10 azonos formátumú, de eltérő tartalmú fájlt</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Válasszon mappát...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Mappa kiválasztása</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Fájlok elemzése...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>Képek</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videók</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Zene</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumentumok</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archívumok</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Válassza ki a helyreállítandó fájltípusokat</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Eszköz adatai</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Csatlakoztassa az USB-eszközt vagy SD-kártyát a helyreállítás megkezdéséhez.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>A lemez olvasása...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>A lemez nem válaszol. A tartalma itt jelenik meg, amint újra válaszol; addig bezárhatja ezt az ablakot.</translation>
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
        <translation>Keresés</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Eszköz neve: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Kapacitás: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Teljes lemez keresése</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Kapacitás:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Lemezcímke:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>Típus:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>Készítés most</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> lemez</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>USB-eszköz</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>nem válaszol</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Húzza ide a megsemmisítendő fájlokat vagy mappákat</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>frissítés</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Ellenőrizze az eszközöket, és</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>frissítés</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>Nem található elveszett partíció</translation>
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
        <translation>Kapcsolat</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Olvassa be a WeChat-kódot a támogatás eléréséhez</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Műszaki szakértő</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Ügyfélszolgálati idő </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(munkaszüneti napok kivételével)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Visszajelzés és javaslatok</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Gyakori kérdések</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Szívesen fogadjuk a termékünk fejlesztésére vonatkozó javaslatokat.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Elérhetőség</translation>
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
        <translation>QQ, telefonszám vagy WeChat-azonosító, hogy gyorsan felvehessük Önnel a kapcsolatot az adatai mentéséhez.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Kérjük, írja meg visszajelzését.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>A visszajelzés legfeljebb 200 karakter lehet.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Kérjük, adja meg elérhetőségét.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Köszönjük visszajelzését, hamarosan jelentkezünk!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>A QQ-azonosító a vágólapra került</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>Értesítés</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>Fájlok megsemmisítése</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Megsemmisítés folyamatban, kérjük, várjon...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Útvonal</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Módosítva</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Művelet</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>Megsemmisítési előzmények</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Időpont</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>Megsemmisített fájlok/mappák</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Darab</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Előzmények törlése</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>Hozzáadott fájlok</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>Lomtárban lévő fájlok</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>Irodai</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumentumok</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videók</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Képek</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>RAW fotók</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archívumok</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mailek</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Adatbázisok</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Kiterjesztés nélkül</translation>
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
        <translation>Eszközlista frissítése</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Másik lemezkép választása</translation>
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
        <translation>Eszköz neve: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Kapacitás: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>frissítés</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Másik lemezkép választása</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>Lemez</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partíció</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Készítés most</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Rendszer szerint</translation>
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
        <translation>Lemez biztonsági mentése</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Válassza ki a mentés fájlméretét:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>Összes szektor</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Összes klaszter</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Klaszterláncok</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Fájlrendszer</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Kezdő szektor</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Keresési mód</translation>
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
        <translation>Szektor</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Klaszter</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Keresett szöveg</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Lemezszám</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Termékazonosító</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>Termékváltozat</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Busz</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Partíciós tábla</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>Fájlazonosító:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Fájlnév:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Fájlméret:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>Fejléc ép</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>Fejléc sérült</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Előnézet sikeres</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Előnézet sikertelen</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>Fájl állapota:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Eszköz neve: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Eszköz típusa: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>lemez</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>partíció</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Eszköz mérete: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>Fájlrendszer: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Szektorméret: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Klaszterméret: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Eszköz eltolása: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>Első klaszter eltolása: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Névtelen</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>%1. partíció</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Tulajdonság</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Teljes kapacitás</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Bájt szektoronként</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Bájt klaszterenként</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Összes szektor</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Nem olvasható a lemezről (sérült hely): ezeknek a bájtoknak a tartalma ismeretlen, nem nullák.</translation>
    </message>
</context>
<context>
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Nem mentett Office-fájlok</translation>
    </message>
</context>
<context>
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>Sorszám</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>Ennek a fájlnak csak a neve került elő: a tartalma elveszett, ezért nem tekinthető meg és nem állítható helyre.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>hiányos</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>A lemezről nem sikerült beolvasni, hol van a fájl egy része: az a rész nem állítható helyre, és nullákként lesz mentve.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>ellenőrizetlen</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Ez a fájl formázás után került elő: későbbi részeinek helye feltételezés, amely nem ellenőrizhető, így a másolat más fájlok részeit is tartalmazhatja.</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Tegnap</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>Elmúlt 7 nap</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Elmúlt 30 nap</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Minden fájl</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>A záró dátum korábbi a kezdő dátumnál.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>1 MB-nál kisebb</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>1 GB-nál nagyobb</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Minden fájl</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>A méret nem lehet negatív.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>Az alsó méret nem egész szám.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Adja meg a felső méretet.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>A felső méret nem egész szám.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>A felső méretnek nagyobbnak kell lennie 0-nál.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Válasszon mértékegységet.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>A méret túl nagy.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>A felső méret kisebb az alsónál.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Törölt fájlok</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Meglévő fájlok</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Minden fájl</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Alaphelyzet</translation>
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
        <translation>Szűrő törlése</translation>
    </message>
</context>
<context>
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Keresés folyamatban</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>Keresés más meghajtókon</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Lemezek mutatása</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Mélykeresés</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>A kukában nem lehet név szerint keresni</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>Ebben a mappában nem lehet név szerint keresni</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>A Fennmark nem tudja megállapítani, milyen fájlrendszeren van az asztal kukája (%1).</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>A Fennmark nem tudja megállapítani, milyen fájlrendszeren van a(z) „%1” (%2).</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>Az asztal kukája (%1) egy %2 fájlrendszerű partíción van.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>A(z) „%1” (%2) egy %3 fájlrendszerű partíción van.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>A Fennmark nem tud név szerint törölt fájlokat keresni a(z) %1 fájlrendszeren.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>A lemeze rendszergazdai jogok nélkül nem olvasható.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>A lemeze nincs a Fennmark által mutatott lemezek között.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>A(z) %1 partíció mélykeresése a törölt fájlokat a tartalmuk alapján keresi. Sokféle fájlt megtalál, de a nevüket és a mappáikat nem.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>A „Mély helyreállítás” oldalon kiválaszthat egy lemezt, amelyen tartalom alapján keres.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>A többi meghajtó lomtárában (%1) továbbra is lehet keresni.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>„%1” (%2) hálózati megosztáson van (%3), nem a számítógép egyik lemezén.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>„%1” (%2) a számítógép memóriájában van (%3), nem lemezen.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>A Fennmark nem tudja megállapítani, melyik lemezen van „%1” (%2).</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Eltolás</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>Ezeket a bájtokat nem lehetett beolvasni a lemezről (sérült szektor). Tartalmuk ismeretlen: mindegyiket „??” jelöli.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">HEX nézet - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">A(z) „%1” bájtjai úgy, ahogy a lemezen vannak. Itt semmi sem változik a lemezen.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">A(z) „%1” bájtjai nem olvashatók: a fájl már nem ismert.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Rendszergazdai jog nélkül a lemezei nem olvashatók.&lt;/b&gt;&lt;br&gt;A Fennmark csak olvassa a lemezeket, és soha nem módosítja őket, de a rendszer csak rendszergazdának engedi az olvasásukat. Ha törölt fájlokat szeretne keresni egy lemezen, zárja be a Fennmarkot, indítsa el újra, és kérésre adja meg a rendszergazdai jelszót. Terminálból így is elindíthatja:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Addig is megnyithat lemezképeket, és kereshet az alább felsorolt mappákban.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Eszközök</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Mappák</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">Névjegy</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">A Fennmark névjegye</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark fájl-helyreállítás
Verzió: %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Lemezkép megnyitása...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Lemezkép megnyitása</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">Nincsenek lemezek: a lemezek olvasásához rendszergazdai jog kell</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 lemezkép; a lemezek olvasásához rendszergazdai jog kell</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 eszköz</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Asztal</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Dokumentumok</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Letöltések</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Kért vizsgálat: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Törölt fájlok helyreállítása</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Rendszergazdai jogok nélkül a lemezek nem olvashatók.&lt;/b&gt;&lt;br&gt;A Fennmark csak olvassa a lemezeket, soha nem módosítja őket, de a rendszer csak rendszergazdának engedi az olvasásukat. Ha törölt fájlokat szeretne keresni egy lemezen, zárja be a Fennmarkot, indítsa el újra, és kérésre adja meg a rendszergazdai jelszót. Terminálból így is elindíthatja:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Addig is megnyithat lemezképeket, és kereshet a saját mappáiban.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Rendszergazdai jogok nélkül a lemezek nem olvashatók.&lt;/b&gt;&lt;br&gt;A Fennmark csak olvassa a lemezeket, soha nem módosítja őket, de a rendszer csak rendszergazdának engedi az olvasásukat.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>Ha törölt fájlokat szeretne keresni egy lemezen, zárja be a Fennmarkot, indítsa el újra, és kérésre adja meg a rendszergazdai jelszót. Terminálból így is elindíthatja:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>A Fennmark nem tudta elkérni a rendszergazdai jelszót: ezen az asztalon nem fut jelszóablak (polkit hitelesítési ügynök). Indítsa el inkább terminálból a Fennmarkot:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>A Fennmark nem tudta elkérni a rendszergazdai jelszót: a polkit szolgáltatás nem válaszol. Indítsa el inkább terminálból a Fennmarkot:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>A Fennmark nem tudta elkérni a rendszergazdai jelszót: a pkexec (pkexec Debian-csomag) nincs telepítve. Indítsa el inkább terminálból a Fennmarkot:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>A Fennmark nem tudta elkérni a rendszergazdai jelszót: a polkit-szabálya nincs telepítve (a Fennmark újratelepítése helyreállítja). Indítsa el inkább terminálból a Fennmarkot:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>Addig is megnyithat lemezképeket.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>A lemezek listájának beolvasása folyamatban. A választása megnyílik, amint a lista elkészül.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Lemez eltávolítva</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>A kiválasztott lemez vagy partíció már nincs csatlakoztatva, ezért nem vizsgálható. Csatlakoztassa újra, és válassza ki még egyszer.</translation>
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
        <translation>Üzenet szövege.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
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
        <translation>Emlékeztető</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Jelölje ki a visszaállítandó fájlokat vagy mappákat</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Kattintson a „Visszaállítás most” gombra</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Értem</translation>
    </message>
</context>
<context>
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>A lejátszáshoz a roottól eltérő asztali felhasználó szükséges; itt ki van kapcsolva.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>A lejátszót nem sikerült elindítani.</translation>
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
        <translation>Szakértő elérése</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Helyreállítás most</translation>
    </message>
    <message>
        <source>I see</source>
        <translation>Értem</translation>
    </message>
</context>
<context>
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Helyreállítás előkészítése</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Válassza ki, hová mentse az adatokat:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Mentési mappa kiválasztása</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Kijelölve:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>fájl, teljes méret (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Szabad hely a céllemezen</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>A kiválasztott mappában nincs elég hely. Válasszon mappát egy másik partíción.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Erre az útvonalra nem lehet menteni. Válassza ki újra.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Mappaszerkezet megtartása</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Helyreállítás</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Mentsen külső tárolóra, hogy a fájlok ne sérüljenek. Csatlakoztasson USB- vagy külső meghajtót.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>A fájlok nem menthetők arra a partícióra, ahonnan származnak. Válasszon másik helyet.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Válassza ki a fájlok mentési mappáját</translation>
    </message>
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Nem dönthető el, hogy a mappa a helyreállított lemezen van-e. Válasszon másik lemezt.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>fájl, teljes méret (</translation>
    </message>
    <message>
        <source>Recovery completed</source>
        <translation>A helyreállítás befejeződött</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Helyreállítva</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>fájl, teljes méret (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Fájlok megtekintése</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Mentés helye: </translation>
    </message>
    <message>
        <source>Recovery incomplete</source>
        <translation>A helyreállítás hiányos</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Nem lett helyreállítva: %1 fájl</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>és még %1</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>A kiválasztott fájlok közül %1 nem lett kiírva: csak a nevük került elő, a tartalmuk elveszett.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>Nincs bejelentkezett asztali felhasználó, ezért a mappa innen nem nyitható meg. A fájlok a fenti mentési útvonalon vannak.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>A mappát nem sikerült megnyitni. A fájlok a fenti mentési útvonalon vannak.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Nincs mit helyreállítani</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Egy korábbi, megszakadt helyreállítás befejezetlen fájljai eltávolítva a mentési mappából: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Nem teljesen beolvasva: %1 fájl</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Ezeknek a fájloknak egyes részeit nem sikerült beolvasni a lemezről. Minden más mentésre került, hiányosként megjelölt fájlokba:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: %3-ből %2 nem volt beolvasható</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: az adatok helyét nem sikerült beolvasni az első %2 után; a fennmaradó %3 nullákként lett mentve</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Nem ellenőrzött: %1 fájl</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>Formázás után a lemez már nem tartja nyilván, hol vannak e fájlok későbbi részei. Úgy lettek mentve, mintha mindegyik egy darabban lenne, ami téves lehet: ellenőrizze őket, mielőtt megbízna bennük. Ellenőrizetlenként vannak megjelölve:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>A tartalom nem felel meg a fájltípusnak: %1 fájl</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Ezek a fájlok mentve lettek, de nem úgy kezdődnek, mint a típusuk fájljai: lehetnek üresek, vagy más adatot tartalmazhatnak:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>fájl, teljes méret (</translation>
    </message>
    <message>
        <source>Recover files</source>
        <translation>Fájlok helyreállítása</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Helyreállítás folyamatban:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Helyreállítva</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>fájl, teljes méret (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, sebesség</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Mentés ide:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Bezárás megerősítése</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Az adatok helyreállítása folyamatban van. A program bezárása fájlvesztéssel jár. Javasoljuk, hogy folytassa a helyreállítást.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Helyreállítás leállítása</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Helyreállítás folytatása</translation>
    </message>
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (hiányos)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (ellenőrizetlen)</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Lemezek frissítése, kérem, várjon</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Visszatérés a kezdőlapra, kérem, várjon...</translation>
    </message>
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>A vizsgálat befejezi az éppen futó lépést. Nagy vagy lassú lemezen ez eltarthat egy ideig.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>A lemez nem válaszol, ezért a vizsgálat csak akkor fejeződhet be, ha újra válaszol.</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Vizsgálat folyamatban</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Törölt fájlok keresése</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Mélyvizsgálat folyamatban</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Formázott partíció vizsgálata</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Vizsgálat fájlminták alapján</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Törölt partíció vizsgálata</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Megváltozott fájlrendszerű partíció vizsgálata</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Elveszett partíció vizsgálata</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Vizsgálat: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation>Fájlméret</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>Fájl állapota</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Fájlcímkék</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Fájltípus</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation>Módosítás dátuma</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>Lemezvizsgálat van folyamatban. A program bezárásakor az eddigi eredmény elvész. Javasoljuk, hogy folytassa a vizsgálatot.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Bezárás megerősítése</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Program bezárása</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Vizsgálat folytatása</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Törölt fájlok keresése</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Kilép a programból? A nem mentett adatok elveszhetnek.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Kilépés, kérem, várjon...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Emlékeztető</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Asztal vizsgálata</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Lomtár vizsgálata</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Kiválasztott mappák vizsgálata</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Vizsgálat: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Vizsgálat: Asztal</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Vizsgálat: Lomtár</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> fájl</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(összesen</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, talált fájlok </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>A helyreállítás közben hiba történt a céleszközön. Kérjük, válassza ki újra a helyreállított fájlok helyét.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Eltelt idő:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Bővített vizsgálat</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Keresési eredmények: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>A gyorsvizsgálat befejeződött, talált fájlok száma: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Helyreállítási hiba</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Vizsgálat kész: talált fájlok </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>A vizsgálat megszakadt</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>A vizsgálat szünetel</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Mappák rendezése: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>A lemez nem olvasható megfelelően. Ellenőrizze, hogy az eszköz megfelelően csatlakozik-e.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Tipp: A mélyvizsgálat további fájlokat keres Önnek</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Törölt fájlok</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Lomtár</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Ismeretlen mappa</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Mély helyreállítás</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Lomtár</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>lemezkép</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Név</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Létrehozva</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Módosítva</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Útvonal</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Adatmentés</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Vissza a keresésből</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Miniatűrök</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Fájl helye</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Méret:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Útvonal:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Módosítva:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>A mélykeresés több fájlt találhat</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Mélykeresés indítása</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Sebesség:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation type="vanished">Kijelölve:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>fájl, összesen</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Helyreállítás most</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Szűrők törlése</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Bezárás</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Ismeretlen keresés</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Mélykeresés</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Formázás utáni keresés</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Aláírás szerinti keresés</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Törölt partíciók keresése</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Fájlrendszer-váltás utáni keresés</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Elveszett partíciók keresése</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Mappa megnyitása</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Elem előnézete</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Előnézet HEX módban</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Figyelmeztetés visszalépéskor</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>A lemez keresése folyamatban van. A kezdőképernyőre visszatérve a keresés előrehaladása elvész. Javasoljuk, hogy folytassa a helyreállítást.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Vissza a kezdőlapra</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>A lemez keresése befejeződött. A kezdőképernyőre visszatérve a keresés eredménye elvész. Javasoljuk, hogy folytassa a helyreállítást.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Helyreállítás folytatása</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Visszatérés a kezdőlapra, kérem, várjon...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Figyelmeztetés leállításkor</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>A lemez keresése folyamatban van. Leállítás után nem minden elveszett adat kerül elő. Biztosan leállítja?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Leállítás megerősítése</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>A keresés leáll, kérjük, várjon...</translation>
    </message>
    <message>
        <source>Scan stopped: File found </source>
        <translation>Vizsgálat leállítva: talált fájlok </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Előnézet elrejtése</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Előnézet megjelenítése</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>keresési eredmények</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Kijelölve (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Kattintson egy fájlra, és itt megjelenik az előnézete.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>A lemez nem válaszol, ezért a vizsgálat leállt. Az eddig talált fájlok láthatók a listában. Mielőtt újra átvizsgálná, ellenőrizze a lemez csatlakozását.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>A lemez nem válaszol</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>A lemez nem válaszolt olvasáskor. Előfordulhat, hogy a vizsgálat semmit sem talál, és leáll, amikor a lemez nem válaszol. Ellenőrizze a csatlakozást, vagy vizsgálja át mégis.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Átvizsgálás mégis</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Vizsgálat elhagyása és kilépés</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Vizsgálat elhagyása, vissza a kezdőlapra</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>A lemezt nem sikerült beolvasni</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>A lemez egy részét nem sikerült beolvasni: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Minden olvasás sikertelen volt. Ellenőrizze a csatlakozást; ha az rendben van, a lemez meghibásodhat.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Az ott tárolt fájlok hiányosak lehetnek. Mielőbb állítsa helyre a szükséges fájlokat egy másik lemezre: a meghibásodó lemez állapota romolhat.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Vizsgálat megszakadt: talált fájlok </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>A lemezt a vizsgálat közben leválasztották, ezért nem lett végig átvizsgálva.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Vizsgálat kész, olvasási hibákkal: talált fájlok </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>A lemez egyetlen részét sem sikerült beolvasni.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>A lemezből %1 nem volt beolvasható. Az ott tárolt fájlok hiányosak lehetnek.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Vizsgálat elhagyása, a talált fájlok megtartása</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>Az előző vizsgálat még mindig egy olyan lemezre vár, amely nem válaszol, ezért új vizsgálat még nem indulhat. Akkor indulhat, amikor a lemez ismét válaszol, vagy kihúzzák.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>%1. lemez</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>%1. lemez, szabad terület</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Lomtár</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">Méret</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Útvonal</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Asztal</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">Törölt fájlok</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>foglalt (egy futó program használja)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>nincs több szabad hely a köteten</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>a kötet írásvédett</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>I/O-hiba az eszközön</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>nem engedélyezett (védett a módosítások ellen)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>a mappa még tartalmazza azt, amit nem sikerült megsemmisíteni</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>hiba (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>a megsemmisítés közben áthelyezték vagy lecserélték</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">más merev hivatkozásai is vannak: csak ez a név lett eltávolítva, az adatok a többi név alatt megmaradnak</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>törölve, mielőtt teljesen felülíródott volna</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>az elem vagy egy mappa az útvonalán megváltozott a hozzáadás után</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Elutasítva, semmi sem módosult: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Nem található: a hozzáadás után áthelyezték vagy törölték; semmi sem lett megsemmisítve</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>csatolási pont</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>a helye nem lett rögzítve a hozzáadáskor</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nem normál fájl</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Megszakítva: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>Nincs megsemmisítve, még a helyén van: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>a benne lévő csatolási pont érintetlen maradt</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Nem teljesen megsemmisítve: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(és még %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>Megszakítva: egy része megmaradt</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Megszakítva: egy fájl törölve lett, mielőtt teljesen felülíródott volna</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>a név most egy másik fájlhoz tartozik</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>az adatai nem lettek felülírva, mert más nevek (merev hivatkozások) is osztoznak rajtuk, és ezt a nevet nem sikerült eltávolítani: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>az adatai nem lettek felülírva, mert más nevek (merev hivatkozások) is osztoznak rajtuk; ez a név el lett távolítva</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>a megsemmisítés közben megnőtt</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>Nincs megsemmisítve: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>a fájlrendszere nem adja meg, hol vannak az adatai, így semmit sem lehetett felülírni belőlük</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>Csak ez a név lett eltávolítva: az adatai nem lettek felülírva, mert más nevek (hard linkek) is osztoznak rajtuk</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Eszközök betöltése...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Adatmentés</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Betöltés, kérjük, várjon...</translation>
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
        <translation>Ellenőrizze a csatlakozásokat</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Ha a külső tárolót nem ismeri fel a gép, cseréljen kártyaolvasót vagy USB-portot, és próbálja újra.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A lemez nem jelenik meg. Lehet, hogy az eszköz sérült, vagy a rendszer nem tudja olvasni. Nézze meg a &lt;span style=&quot; color:#20b7f8;&quot;&gt;lemezkezelőben&lt;/span&gt;, vagy &lt;span style=&quot; color:#20b7f8;&quot;&gt;forduljon a műszaki támogatáshoz&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>Fényképezőgép adatainak helyreállításakor</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Először kapcsolja ki a fényképezőgépet, vegye ki az SD-kártyát, helyezze kártyaolvasóba, és próbálja helyreállítani az adatokat.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>Ha az USB-eszközt nem ismeri fel a gép</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Csatlakoztassa az USB-eszközt a számítógép hátoldali portjához, és próbálja helyreállítani az adatokat.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Lemezkezelés</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Útmutató</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Hivatalos weboldal</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Adatmentés</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Helyreállítás gyorskereséssel</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>Pendrive/memóriakártya helyreállítása</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Helyreállítás a lomtár ürítése után</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Helyreállítás formázás után</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Mély helyreállítás</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Egyéni fájlformátumok helyreállítása</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Lemezkép készítése</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Helyreállítás lemezképből</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>HEX adatok megtekintése</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Fájlok megsemmisítése</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Helyzet mód</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Szakértői mód</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Szakértői mód</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Helyzet mód</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Párbeszédablak</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>üzenet címe</translation>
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
        <translation>Ismeretlen</translation>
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
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Asztal</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Lomtár</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Egyéni útvonal</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumentumok</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Letöltések</translation>
    </message>
    <message>
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Mappa megnyitása</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>Eszköz, csővezeték vagy socket nem semmisíthető meg</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>A gyökérkönyvtár nem törölhető</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>Fontos rendszerkönyvtár nem törölhető (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>Az összes felhasználói könyvtárat tartalmazó könyvtár nem törölhető</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>A felhasználói könyvtár nem törölhető</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>A védett rendszerkönyvtár ($Recycle.Bin) nem törölhető</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>A védett rendszerkönyvtár (System Volume Information) nem törölhető</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>Az aktuális felhasználó asztalkönyvtára nem törölhető</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>A futó program könyvtára nem törölhető</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>A programot tartalmazó könyvtár nem törölhető</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>Az útvonal megváltozott az ellenőrzés közben</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>Csatolási pont nem semmisíthető meg</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Előző fájl</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Következő fájl</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Kijelölve:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>fájl, összesen</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Helyreállítás</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Javítás előtt</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Sérült fájl, nem jeleníthető meg előnézet</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Javítás folyamatban</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Feltöltés javításra</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Méret:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Módosítva:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>állítsa helyre</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation>, hogy megtekinthesse.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>Lehet, hogy a fájlt kiürítették vagy felülírták. Az adatok sérültek. Előnézet és helyreállítás nem lehetséges.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Sikertelen előnézet</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Ehhez a fájlformátumhoz nincs előnézet. A megtekintéshez </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation> a számítógépére.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Titkosított fájlokhoz nincs előnézet. A megtekintéshez </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation> a számítógépére.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>A fájl túl nagy az előnézethez.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>A fájl nagyobb, mint</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. Előnézet nem lehetséges; </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>Javítás után</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>Titkosított fájlokhoz nincs előnézet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Betöltés...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>A betöltés sikertelen vagy nem támogatott</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>A fájl javítása folyamatban.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>A fájl sérült, a javítás nem sikerült.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>A javítás kész. A formázás vagy a tartalom egy része elveszhetett. Ellenőrizze a helyreállítás után.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>A javítás nem sikerült. Töltse fel a fájlt online javításra.</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>A fájl szerkezetének és adatainak online elemzése és helyreállítása folyik, várjon a javítás végéig...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Figyelem</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>A dokumentum online javítása folyamatban van</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Javítás leállítása</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Javítás folytatása</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>A felhőalapú javítás titkosított feltöltést és letöltést használ, és nem tárolja a fájlokat, így nem kell aggódnia a személyes adatai miatt.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>Az előnézet túl sokáig tartott. A fájlt a helyreállítása után tekintheti meg.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Az előnézetek ki vannak kapcsolva: nincs asztali felhasználó, akinek a nevében készülhetnének, és nincs előnézeti fiók.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Az előnézetek ki vannak kapcsolva: az előnézeti programot nem sikerült elindítani.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Ez a termék nem futtatható Wine környezetben.</translation>
    </message>
    <message>
        <source>Risk Warning</source>
        <translation>Kockázati figyelmeztetés</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Újra kiválasztás</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Helyreállítási hiba</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>A lemez nem olvasható megfelelően. Ellenőrizze, hogy az eszköz megfelelően csatlakozik-e.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>A helyreállítás közben hiba történt a céleszközön. Kérjük, válassza ki újra a helyreállított fájlok helyét.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>A Fennmark már fut, de most nem válaszol. Lehet, hogy egy lassan válaszoló lemezzel van elfoglalva. Szeretne várni, vagy kilép, és később újra próbálkozik?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Várakozás</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Ne mentsen adatot erre a partícióra&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Ha ide ment, a fájlok adatai &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;felülíródhatnak, végleg elveszhetnek vagy megsérülhetnek&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Csatlakoztasson inkább egy külső tárolóeszközt (például USB-kulcsot vagy külső merevlemezt), és válasszon másik mentési helyet.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;A Fennmark nem tudja megállapítani, hogy ez a mappa a helyreállított lemezen van-e&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Ha igen, az oda mentés &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;felülírná a visszaszerezni kívánt fájlokat&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Csatlakoztasson egy külső tárolóeszközt (például USB-kulcsot vagy külső merevlemezt), és válasszon rajta egy mappát.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>A Fennmark már meg van nyitva rendszergazdai jogokkal. Az Ön biztonsága érdekében nem fogad el más programoktól megsemmisítendő fájlokat. Az ablaka most elöl van: ott válassza ki a megsemmisítendő fájlokat.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>Az itt futó keresés leáll.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>Az itt talált fájlok többé nem jelennek meg: ha előbb néhányat vissza szeretne állítani közülük, tartsa meg ezt az ablakot.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>Amit ez az ablak most végez, leáll.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark rendszergazdai jogokkal</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>A Fennmark újra megnyílt rendszergazdai jogokkal, hogy olvasni tudja a lemezeit. Ennek az ablaknak a helyébe lép.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Ablak megtartása</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>A Fennmark nem vizsgálta át ezt: „%1”. A kérő program olyan fiókkal fut, amely nem olvashatja a mappát.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>A Fennmark nem vizsgálta át ezt: „%1”. A mappa nem válaszolt. Lehet, hogy a lemeze vagy a hálózati megosztása nem válaszol.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>A Fennmark nem vizsgálta át ezt a kérő programnak: „%1”. Egy teljes meghajtót jelent. Meghajtó átvizsgálásához válassza ki itt, a Fennmark ablakában.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>A Fennmark nem vizsgálta át ezt: „%1”. Foglalt. Próbálja újra, ha az ablakban folyó munka befejeződött.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>A Fennmark nem talált átvizsgálható, fájlrendszer nélküli (RAW) meghajtót. Válasszon lemezt itt, a Fennmark ablakában.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>A Fennmark nem tudja átvizsgálni ezt: „%1”. Nincs ilyen mappa.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>A visszaállított fájlok a(z) „%1” mappába kerültek, de a mappa a visszaállítás közben leválasztódott (a meghajtóját leválasztották vagy eltávolították), ezért most ott nem érhetők el. Csatlakoztassa újra a meghajtót, és nézze meg a mappát, vagy állítsa vissza a fájlokat újra egy másik mappába.</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Továbbiak</translation>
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
        <translation>Kapcsolat</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Kis méret</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Teljes méret</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Előző méret</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>szabad terület</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Rejtett partíció</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>nem válaszol</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 nem létezik vagy nem érhető el</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 egy mappa, nem lemezkép</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 egy cső (pipe), nem lemezkép</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 egy socket, nem lemezkép</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 egy eszköz, nem lemezkép</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 üres</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 rövidebb egy szektornál, túl rövid ahhoz, hogy lemezkép legyen</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 nem lemezképfájl</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nem olvasható</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">A gyökérkönyvtár nem törölhető</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">Fontos rendszerkönyvtár nem törölhető (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">A felhasználói könyvtár nem törölhető</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">A futó program könyvtára nem törölhető</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">A programot tartalmazó könyvtár nem törölhető</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Gyorskeresés</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">Pendrive-ok és memóriakártyák</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Lomtár</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Formázott partíció</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Mély helyreállítás</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Egyéni fájltípusok</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Lemezkép készítése</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Helyreállítás lemezképből</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Lemeznéző</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Fájlok megsemmisítése</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Speciális eszközök</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Vissza a helyreállításhoz</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Válassza ki, hol vesztek el a fájlok, és keresse át azt a helyet</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Válassza ki az átkeresendő pendrive-ot vagy memóriakártyát</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">A lomtárból kiürített fájlok helyreállítása</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Fájlok helyreállítása formázott partícióról</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Teljes lemez átkeresése szektorról szektorra</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Saját típusú fájlok keresése</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Lemez mentése lemezképfájlba</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Fájlok helyreállítása lemezképből</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Lemez szektorainak megtekintése</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Fájlok megsemmisítése, hogy ne lehessen helyreállítani őket</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">Ez az eszköz a program egy későbbi verziójában érkezik.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Teljes lemez keresése</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Asztal</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Keresés</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Lomtár</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>A lemezkép nem menthető arra a lemezre, amelyről készül.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>A lemezkép nem menthető arra a partícióra, amelyről készül.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Nincs elég szabad hely</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>A FAT32 legfeljebb 4 GB-os fájlokat tárol. Válasszon másik helyet vagy NTFS-meghajtót.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>Lemezkép csak fájlként menthető egy lemez mappájába.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Már létezik ilyen nevű fájl. Válasszon új nevet.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Válassza ki a lemezképbe másolandó partíciót vagy lemezt</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Partíciólista</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Lemezlista</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>Az eszközben nincs adathordozó. Csatlakoztassa, és próbálja újra.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Válassza ki a lemezképfájl mentési helyét!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>Helyi partíciók</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Válasszon mintamappát a jellemzők kinyeréséhez és a helyreállításhoz</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Alapértelmezett formátumok</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Egyéni formátumok</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Ha a szükséges fájlformátum nem található, használjon egyéni fájlformátumot</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Válassza ki a mintamappát</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Válassza ki a helyreállítandó fájltípusokat</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Válassza ki az elveszett fájlok lemezét vagy partícióját a mélykereséshez</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>A dinamikus lemezek nem támogatják a mély helyreállítást. Váltson ide: </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Gyorskeresés</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation>, és válasszon partíciót a helyreállításhoz.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Lemezlista</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>Adjon hozzá megsemmisítendő fájlokat vagy mappákat</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Megjegyzés: A megsemmisített fájlok nem állíthatók helyre, ezért járjon el körültekintően.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Megsemmisítés most</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>Megsemmisítési előzmények</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Fájl hozzáadása</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Mappa hozzáadása</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Megsemmisítendő fájlok vagy mappák hozzáadása</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Emlékeztető</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>Rendszerfájlok és -mappák nem semmisíthetők meg, mert ez a rendszer hibás működését okozhatja.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Fájlok kiválasztása</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Mappa kiválasztása</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Fájlok megsemmisítése</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>A kijelölt fájlok vagy mappák véglegesen törlődnek, és nem állíthatók helyre. Folytatja?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Megsemmisítésre kijelölve: {0}, sikeresen megsemmisítve: {1}, sikertelen: {2}. Zárja be az őket használó programot, vagy indítsa újra a számítógépet, majd próbálja újra.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>Megsemmisítésre kijelölve: 0, sikeresen megsemmisítve: 0</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>Megsemmisítésre kijelölve: {0}, sikeresen megsemmisítve: {1}, nincs megsemmisítve: {2}.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Megsemmisítésre kijelölve: {0}, sikeresen megsemmisítve: {1}, sikertelen: {2}, nincs megsemmisítve: {3}. Zárja be az őket használó programot, vagy indítsa újra a számítógépet, majd próbálja újra.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Válasszon partíciót vagy lemezt a HEX adatok megtekintéséhez</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Partíciólista</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>Adatok megtekintése</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Lemezlista</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>Válassza ki a véletlenül formázott partíciót a kereséshez és helyreállításhoz</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Helyi lemezpartíció</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>USB-partíció</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Megadott hely</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Helyi lemezpartíció</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Válassza ki az elveszett fájlok helyét a kereséshez és helyreállításhoz</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Mentett lemezképek</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Válasszon mentett lemezképet az átkereséshez és helyreállításhoz</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Lemezképfájl megnyitása</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Ez a lemezkép már be van töltve.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>Ez nem olvasható lemezkép.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Megadott hely</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Lomtár</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Válassza ki, hol voltak a fájlok a lomtárba helyezés előtt, a kereséshez és helyreállításhoz</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Helyi lemezpartíció</translation>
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
        <translation>Válassza ki az elveszett fájlok lemezét vagy partícióját a kereséshez és helyreállításhoz</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Külső eszköz</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>Nem található USB-eszköz.</translation>
    </message>
</context>
</TS>
