<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>frissítés</translation>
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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Nem mentett Office-fájlok</translation>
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
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Eltolás</translation>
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
        <translation>&lt;b&gt;Rendszergazdai jog nélkül a lemezei nem olvashatók.&lt;/b&gt;&lt;br&gt;A Fennmark csak olvassa a lemezeket, és soha nem módosítja őket, de a rendszer csak rendszergazdának engedi az olvasásukat. Ha törölt fájlokat szeretne keresni egy lemezen, zárja be a Fennmarkot, indítsa el újra, és kérésre adja meg a rendszergazdai jelszót. Terminálból így is elindíthatja:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Addig is megnyithat lemezképeket, és kereshet az alább felsorolt mappákban.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappák</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>A Fennmark névjegye</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark fájl-helyreállítás
Verzió: %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Lemezkép megnyitása...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Lemezkép megnyitása</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>Nincsenek lemezek: a lemezek olvasásához rendszergazdai jog kell</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 lemezkép; a lemezek olvasásához rendszergazdai jog kell</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 eszköz</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Asztal</translation>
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
        <source>Scan requested: %1</source>
        <translation>Kért vizsgálat: %1</translation>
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
</context>
<context>
    <name>MRecoveryFinishDlg</name>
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
</context>
<context>
    <name>MRecoveryProcessDlg</name>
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
        <translation type="vanished">Fájlméret</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">Fájl állapota</translation>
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
        <translation type="vanished">Módosítás dátuma</translation>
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
        <translation>Kijelölve:</translation>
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
        <translation>Bezárás</translation>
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
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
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
        <translation>Útvonal</translation>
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
        <translation>Asztal</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Törölt fájlok</translation>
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
        <translation>Eszközök betöltése...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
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
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Továbbiak</translation>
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
</context>
</TS>
