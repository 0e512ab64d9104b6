<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>reîmprospătare</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documente</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videoclipuri</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagini</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>Fotografii RAW</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arhive</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mailuri</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Baze de date</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altele</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Fără extensie</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Decalaj</translation>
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
        <translation>&lt;b&gt;Discurile nu pot fi citite fără drepturi de administrator.&lt;/b&gt;&lt;br&gt;Fennmark doar citește discurile și nu le modifică niciodată, dar sistemul permite citirea lor doar unui administrator. Pentru a căuta fișiere șterse pe un disc, închideți Fennmark, porniți-l din nou și introduceți parola de administrator când vi se cere. Dintr-un terminal îl puteți porni și cu:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Până atunci puteți deschide imagini de disc și căuta în folderele de mai jos.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispozitive</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldere</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>Despre Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark recuperare fișiere
Versiunea %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Deschide imagine de disc...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Deschide imagine de disc</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>Niciun disc afișat: citirea discurilor necesită drepturi de administrator</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 imagini de disc; citirea discurilor necesită drepturi de administrator</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 dispozitive</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documente</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descărcări</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation>Scanare solicitată: %1</translation>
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
        <translation>Textul mesajului.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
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
        <translation>Memento</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Selectați fișierele sau folderele pe care doriți să le restaurați</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Faceți clic pe „Restaurează acum”</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Am înțeles</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Se reîmprospătează discurile, așteptați</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Revenire la pagina principală, așteptați...</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Se scanează</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Se caută fișierele șterse</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Scanare în profunzime</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Se scanează partiția formatată</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Scanare după semnăturile fișierelor</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Se scanează partiția ștearsă</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Se scanează partiția cu sistemul de fișiere schimbat</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Se scanează partiția pierdută</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Se scanează: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation type="vanished">Dimensiune fișier</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">Starea fișierului</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Etichete fișier</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="vanished">Tip fișier</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Data modificării</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">O scanare a discului este în curs. Închiderea programului va duce la pierderea progresului. Vă recomandăm să continuați scanarea.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Anulează</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Confirmare închidere</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Închide programul</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Continuă scanarea</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Scanare fișiere șterse</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Închideți programul? Datele nesalvate se pot pierde.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Ieșire</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Se închide, așteptați...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Memento</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Se scanează desktopul</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Se scanează Coșul de reciclare</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Se scanează folderele alese</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Se scanează: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Se scanează: Desktop</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Se scanează: Coș de reciclare</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> fișiere</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(total</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, fișiere găsite </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">În timpul recuperării, dispozitivul de destinație a avut o problemă. Selectați din nou calea fișierelor recuperate.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Timp scurs:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Scanare extinsă</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Rezultatele căutării: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Scanare rapidă încheiată, fișiere găsite: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Eroare de recuperare</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Scanare încheiată: fișiere găsite </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Scanare întreruptă</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Scanare întreruptă temporar</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Se organizează folderele: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">Discul nu este citit corect. Verificați dacă dispozitivul este conectat corect.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Sfat: scanarea în profunzime caută mai multe fișiere pentru dvs.</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation>Se încarcă dispozitivele...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>titlul mesajului</translation>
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
        <translation>Eroare</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Acest produs nu poate rula în mediul Wine.</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Mai mult</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>spațiu liber</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Partiție ascunsă</translation>
    </message>
</context>
</TS>
