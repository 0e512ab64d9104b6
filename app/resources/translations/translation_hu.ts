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
        <translation type="vanished">Fájltípus</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Módosítás dátuma</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">Lemezvizsgálat van folyamatban. A program bezárásakor az eddigi eredmény elvész. Javasoljuk, hogy folytassa a vizsgálatot.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Mégse</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Bezárás megerősítése</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Program bezárása</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Vizsgálat folytatása</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Törölt fájlok keresése</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Kilép a programból? A nem mentett adatok elveszhetnek.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Kilépés</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Kilépés, kérem, várjon...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Emlékeztető</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Asztal vizsgálata</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Lomtár vizsgálata</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Kiválasztott mappák vizsgálata</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Vizsgálat: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Vizsgálat: Asztal</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Vizsgálat: Lomtár</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> fájl</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(összesen</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, talált fájlok </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">A helyreállítás közben hiba történt a céleszközön. Kérjük, válassza ki újra a helyreállított fájlok helyét.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Eltelt idő:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Bővített vizsgálat</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Keresési eredmények: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">A gyorsvizsgálat befejeződött, talált fájlok száma: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Helyreállítási hiba</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Vizsgálat kész: talált fájlok </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">A vizsgálat megszakadt</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">A vizsgálat szünetel</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Mappák rendezése: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">A lemez nem olvasható megfelelően. Ellenőrizze, hogy az eszköz megfelelően csatlakozik-e.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Tipp: A mélyvizsgálat további fájlokat keres Önnek</translation>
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
