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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Fișiere Office nesalvate</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Astăzi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>Ultimele 7 zile</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Ultimele 30 de zile</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizat</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Toate fișierele</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Data de sfârșit este înaintea datei de început.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Mai mici de 1 MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Mai mari de 1 GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizat</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Toate fișierele</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Dimensiunile nu pot fi negative.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>Dimensiunea minimă nu este un număr întreg.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Introduceți dimensiunea maximă.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>Dimensiunea maximă nu este un număr întreg.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>Dimensiunea maximă trebuie să fie mai mare decât 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Alegeți o unitate.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>Dimensiunea este prea mare.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>Dimensiunea maximă este mai mică decât cea minimă.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Fișiere șterse</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Fișiere existente</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Toate fișierele</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Resetare</translation>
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
        <translation>Șterge acest filtru</translation>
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
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Pregătirea recuperării</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Alegeți unde să salvați datele:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Alegeți dosarul de salvare</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Selectate:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>fișiere, dimensiune totală (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Spațiu liber pe discul de destinație</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>Dosarul ales nu are spațiu suficient. Alegeți un dosar de pe altă partiție.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Nu se poate salva în această cale. Alegeți din nou.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Păstrează structura dosarelor</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Recuperează</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Salvați pe un suport extern ca să nu deteriorați fișierele. Conectați o unitate USB sau externă.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>Fișierele nu pot fi salvate pe partiția de pe care provin. Alegeți altă locație.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Alegeți dosarul în care se salvează fișierele</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>Recovery completed</source>
        <translation>Recuperare finalizată</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Recuperate</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>fișiere, dimensiune totală (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Vezi fișierele</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Salvate în: </translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>Recover files</source>
        <translation>Recuperare fișiere</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Se recuperează:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Recuperate</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>fișiere, dimensiune totală (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, viteză</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Salvează în:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Confirmare închidere</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Recuperarea datelor este în curs. Închiderea programului va duce la pierderea fișierelor. Vă recomandăm să continuați recuperarea.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Oprește recuperarea</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Continuă recuperarea</translation>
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
        <translation>Tip fișier</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Data modificării</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>O scanare a discului este în curs. Închiderea programului va duce la pierderea progresului. Vă recomandăm să continuați scanarea.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Confirmare închidere</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Închide programul</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Continuă scanarea</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Scanare fișiere șterse</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Închideți programul? Datele nesalvate se pot pierde.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Se închide, așteptați...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Memento</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Se scanează desktopul</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Se scanează Coșul de reciclare</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Se scanează folderele alese</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Se scanează: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Se scanează: Desktop</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Se scanează: Coș de reciclare</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> fișiere</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(total</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, fișiere găsite </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>În timpul recuperării, dispozitivul de destinație a avut o problemă. Selectați din nou calea fișierelor recuperate.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Timp scurs:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Scanare extinsă</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Rezultatele căutării: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Scanare rapidă încheiată, fișiere găsite: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Eroare de recuperare</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Scanare încheiată: fișiere găsite </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Scanare întreruptă</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Scanare întreruptă temporar</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Se organizează folderele: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Discul nu este citit corect. Verificați dacă dispozitivul este conectat corect.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Sfat: scanarea în profunzime caută mai multe fișiere pentru dvs.</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Fișiere șterse</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Coș de reciclare</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Dosar necunoscut</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Recuperare profundă</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Coș de reciclare</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>imagine</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Nume</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Creat</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Modificat</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Recuperare date</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Înapoi din căutare</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Miniaturi</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Listă</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Locația fișierului</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selectează tot</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensiune:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Cale:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Modificat la:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>Scanarea profundă poate găsi mai multe fișiere</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Pornește scanarea profundă</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Viteză:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation>Selectate:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>fișiere, total</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Recuperează acum</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Șterge filtrele</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Scanare necunoscută</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Scanare profundă</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Scanare după formatare</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Scanare după semnături</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Scanarea partițiilor șterse</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Scanare după schimbarea sistemului de fișiere</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Scanarea partițiilor pierdute</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Deschide dosarul</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Previzualizează elementul</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Previzualizare în mod HEX</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Avertisment la revenire</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>Scanarea discului este în curs. Revenirea la pagina principală va pierde progresul scanării. Vă recomandăm să continuați recuperarea.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Înapoi la pagina principală</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>Scanarea discului s-a încheiat. Revenirea la pagina principală va pierde rezultatul scanării. Vă recomandăm să continuați recuperarea.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Continuă recuperarea</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Revenire la pagina principală, așteptați...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Avertisment la oprire</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>Scanarea discului este în curs. După oprire nu vor fi găsite toate datele pierdute. Sigur doriți să opriți?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Confirmă oprirea</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Scanarea se oprește, așteptați...</translation>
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
        <translation>Dimensiune</translation>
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
        <translation>Cale</translation>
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
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Fișiere șterse</translation>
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
    <message>
        <source>Risk Warning</source>
        <translation>Avertisment de risc</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Alege din nou</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Eroare de recuperare</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Discul nu este citit corect. Verificați dacă dispozitivul este conectat corect.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>În timpul recuperării, dispozitivul de destinație a avut o problemă. Selectați din nou calea fișierelor recuperate.</translation>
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
