<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Recuperare date</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Versiune:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Software terț</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Politica de confidențialitate</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Acord de utilizare</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Test de blocare a programului</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Blochează acum</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Nume dispozitiv</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Tip imagine</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Locația imaginii</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Salvată la</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Dimensiunea imaginii</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scanează</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Imagine de disc</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Imagine de partiție</translation>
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
        <translation>Gata: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, total </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Viteză</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Salvează în:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Arată în dosar</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Scanează</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Gata: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Creează imagine</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">Se creează imaginea: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">disc </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">partiție </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, așteptați...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>Imagine creată</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>Imagine eșuată</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>Imaginea a fost creată</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>Imaginea nu a putut fi creată</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Salvată în: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>Crearea imaginii a fost anulată</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Cod de eroare</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Eroare necunoscută</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Nesalvată: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>Se creează imaginea discului %1, așteptați...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>Se creează imaginea partiției %1, așteptați...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>Imaginea a fost creată, dar unele părți ale discului nu au putut fi citite.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1 (%2 octeți) nu au putut fi citiți și au fost scriși ca zerouri.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Imagine creată cu părți care nu au putut fi citite</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Deschide folderul</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Selectați tipurile de fișiere de recuperat</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>Recunoașterea caracteristicilor s-a încheiat. Selectați formatele de fișiere de recuperat</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Salvați în același folder peste 10 fișiere de același format, dar cu conținut diferit</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Selectați un folder...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Selectare folder</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Selectează tot</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Se analizează fișierele...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>Imagini</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzică</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documente</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arhive</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizat</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altele</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Selectați tipurile de fișiere de recuperat</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Detalii dispozitiv</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Conectați dispozitivul USB sau cardul SD pentru a începe recuperarea.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>Se citește discul...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>Discul nu răspunde. Conținutul său va apărea aici imediat ce răspunde din nou; între timp puteți închide această fereastră.</translation>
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
        <translation>Scanează</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Nume dispozitiv: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Capacitate: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Scanează tot discul</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Capacitate:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Eticheta discului:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>Creează acum</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> disc</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>Dispozitiv USB</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>nu răspunde</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Trageți și plasați aici fișierele sau folderele de distrus</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>reîmprospătare</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Verificați dispozitivele și</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>reîmprospătare</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>Nu s-au găsit partiții pierdute</translation>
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
        <translation>Contactați-ne</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Scanați codul WeChat pentru a contacta asistența</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Expert tehnic</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Program de lucru </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(cu excepția sărbătorilor)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Feedback și sugestii</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Întrebări frecvente</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Sugestiile de îmbunătățire a produsului sunt binevenite.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Date de contact</translation>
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
        <translation>QQ, număr de telefon sau ID WeChat, ca să vă putem contacta rapid pentru recuperarea datelor.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Trimite</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Scrieți feedbackul.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>Feedbackul poate avea cel mult 200 de caractere.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Introduceți datele de contact.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Vă mulțumim pentru feedback, vă vom contacta curând!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>ID-ul QQ a fost copiat în clipboard</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>Notificare</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>Distrugere fișiere</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Distrugere în curs, așteptați...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>Nume fișier</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Modificat</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Acțiune</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>Istoric distrugeri</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Data și ora</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>Fișiere/foldere distruse</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Șterge istoricul</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>Fișiere adăugate</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>Fișiere din Coșul de reciclare</translation>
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
    <name>GroupNormalDiskList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>refresh device list</source>
        <translation>Reîmprospătează lista</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Alege altă imagine</translation>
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
        <translation>Nume dispozitiv: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Capacitate: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>reîmprospătare</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Alege altă imagine</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>Disc</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partiție</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Creează acum</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Limba sistemului</translation>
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
        <translation>Copie de rezervă a discului</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Alegeți dimensiunea fișierelor copiei:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>Toate sectoarele</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Toate clusterele</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Lanțuri de clustere</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Sistem de fișiere</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Sector de început</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Metodă de căutare</translation>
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
        <translation>Sector</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Text căutat</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Următor</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Caută acum</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Număr disc</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID produs</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>Revizie produs</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Magistrală</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Tabel de partiții</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ID fișier:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nume fișier:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dimensiune fișier:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>Antet intact</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>Antet deteriorat</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Previzualizare reușită</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Previzualizare eșuată</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>Stare fișier:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Nume dispozitiv: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Tip dispozitiv: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>disc</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>partiție</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Dimensiune dispozitiv: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>Sistem de fișiere: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Dimensiune sector: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Dimensiune cluster: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Decalaj dispozitiv: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>Decalajul primului cluster: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Fără nume</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Partiția %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Proprietate</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Capacitate totală</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Octeți pe sector</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Octeți pe cluster</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Total sectoare</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Nu s-a putut citi de pe disc (o zonă deteriorată): acești octeți sunt necunoscuți, nu zerouri.</translation>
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
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>A fost găsit doar numele acestui fișier: conținutul s-a pierdut, deci nu poate fi previzualizat sau recuperat.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incomplet</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>Nu s-a putut citi de pe disc unde se află o parte din acest fișier: acea parte nu poate fi recuperată și este salvată ca zerouri.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>neverificat</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Acest fișier a fost găsit după o formatare: locul părților sale următoare este o presupunere care nu poate fi verificată, deci copia poate conține părți din alte fișiere.</translation>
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
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Se caută</translation>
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
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>Caută pe alte unități</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Arată discurile</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Scanare profundă</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>În coșul de gunoi nu se poate căuta după nume</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>În acest dosar nu se poate căuta după nume</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark nu poate stabili pe ce sistem de fișiere se află coșul de gunoi al desktopului (%1).</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark nu poate stabili pe ce sistem de fișiere se află „%1” (%2).</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>Coșul de gunoi al desktopului (%1) se află pe o partiție cu sistemul de fișiere %2.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>„%1” (%2) se află pe o partiție cu sistemul de fișiere %3.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark nu poate căuta după nume fișiere șterse pe %1.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>Discul său nu poate fi citit fără drepturi de administrator.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>Discul său nu se numără printre discurile afișate de Fennmark.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>O scanare profundă a partiției sale %1 caută fișiere șterse după conținut. Găsește multe tipuri de fișiere, dar nu și numele sau dosarele lor.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>Pe pagina „Recuperare profundă” puteți alege un disc în care să căutați după conținut.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>În coșurile de reciclare ale celorlalte unități (%1) se poate căuta în continuare.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>„%1” (%2) se află pe o partajare de rețea (%3), nu pe un disc al acestui computer.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>„%1” (%2) este păstrat în memoria computerului (%3), nu pe un disc.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark nu poate stabili pe ce disc se află „%1” (%2).</translation>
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
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>Acești octeți nu au putut fi citiți de pe disc (un sector deteriorat). Conținutul lor este necunoscut: „??” ține locul fiecăruia dintre ei.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">Vizualizare HEX - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">Octeții fișierului „%1” așa cum se află pe disc. Aici nu se modifică nimic pe disc.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">Octeții fișierului „%1” nu pot fi citiți: fișierul nu mai este cunoscut.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Discurile nu pot fi citite fără drepturi de administrator.&lt;/b&gt;&lt;br&gt;Fennmark doar citește discurile și nu le modifică niciodată, dar sistemul permite citirea lor doar unui administrator. Pentru a căuta fișiere șterse pe un disc, închideți Fennmark, porniți-l din nou și introduceți parola de administrator când vi se cere. Dintr-un terminal îl puteți porni și cu:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Până atunci puteți deschide imagini de disc și căuta în folderele de mai jos.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Dispozitive</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Foldere</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">Despre</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">Despre Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark recuperare fișiere
Versiunea %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Deschide imagine de disc...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Deschide imagine de disc</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">Niciun disc afișat: citirea discurilor necesită drepturi de administrator</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 imagini de disc; citirea discurilor necesită drepturi de administrator</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 dispozitive</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Desktop</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Documente</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Descărcări</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Scanare solicitată: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Recuperează fișierele șterse</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Fără drepturi de administrator discurile nu pot fi citite.&lt;/b&gt;&lt;br&gt;Fennmark doar citește discurile și nu le modifică niciodată, dar sistemul permite citirea lor doar unui administrator. Pentru a căuta fișiere șterse pe un disc, închideți Fennmark, porniți-l din nou și introduceți parola de administrator când vi se cere. Dintr-un terminal îl puteți porni și cu:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Până atunci puteți deschide imagini de disc și căuta în propriile dosare.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Fără drepturi de administrator discurile nu pot fi citite.&lt;/b&gt;&lt;br&gt;Fennmark doar citește discurile și nu le modifică niciodată, dar sistemul permite citirea lor doar unui administrator.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>Pentru a căuta fișiere șterse pe un disc, închideți Fennmark, porniți-l din nou și introduceți parola de administrator când vi se cere. Dintr-un terminal îl puteți porni și cu:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark nu a putut cere parola de administrator: pe acest desktop nu rulează nicio fereastră de parolă (agent de autentificare polkit). Porniți Fennmark dintr-un terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark nu a putut cere parola de administrator: serviciul polkit nu răspunde. Porniți Fennmark dintr-un terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark nu a putut cere parola de administrator: pkexec (pachetul Debian pkexec) nu este instalat. Porniți Fennmark dintr-un terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark nu a putut cere parola de administrator: regula sa polkit nu este instalată (reinstalarea Fennmark o pune la loc). Porniți Fennmark dintr-un terminal:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>Până atunci puteți deschide imagini de disc.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>Lista discurilor se citește. Ce ați ales se va deschide imediat ce lista este citită.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Disc îndepărtat</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>Discul sau partiția aleasă nu mai este conectată, așa că nu poate fi scanată. Conectați-o din nou și alegeți-o încă o dată.</translation>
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
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>Redarea necesită un alt utilizator de desktop decât root; aici este dezactivată.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Playerul nu a putut fi pornit.</translation>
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
        <translation>Contactați un expert</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Recuperează acum</translation>
    </message>
    <message>
        <source>I see</source>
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
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Nu se știe dacă folderul e pe discul recuperat. Alegeți un folder pe alt disc.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>fișier, dimensiune totală (</translation>
    </message>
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
    <message>
        <source>Recovery incomplete</source>
        <translation>Recuperare incompletă</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Nerecuperate: %1 fișiere</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>și încă %1</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>%1 dintre fișierele alese nu au fost scrise: au fost găsite doar numele lor, conținutul s-a pierdut.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>Niciun utilizator de desktop nu este autentificat, deci dosarul nu poate fi deschis de aici. Fișierele se află în calea de salvare de mai sus.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>Dosarul nu a putut fi deschis. Fișierele se află în calea de salvare de mai sus.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Nimic de recuperat</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Fișiere neterminate ale unei recuperări anterioare întrerupte, eliminate din dosarul de salvare: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Necitite în întregime: %1 fișiere</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Unele părți ale acestor fișiere nu au putut fi citite de pe disc. Tot restul a fost salvat, în fișiere marcate ca incomplete:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: %2 din %3 nu au putut fi citiți</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: locul datelor nu a putut fi citit după primii %2; restul de %3 este salvat ca zerouri</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Neverificate: %1 fișiere</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>După o formatare, discul nu mai reține unde se află părțile următoare ale acestor fișiere. Au fost salvate ca și cum fiecare ar fi dintr-o bucată, ceea ce poate fi greșit: verificați-le înainte să vă bazați pe ele. Sunt marcate ca neverificate:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>Conținutul nu corespunde tipului de fișier: %1 fișiere</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Aceste fișiere au fost salvate, dar nu încep ca fișierele de tipul lor: pot fi goale sau pot conține alte date:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>fișier, dimensiune totală (</translation>
    </message>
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
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (incomplet)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (neverificat)</translation>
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
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>Scanarea finalizează pasul în curs. Pe un disc mare sau lent, acest lucru poate dura ceva timp.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>Discul nu mai răspunde, așa că scanarea nu se poate încheia până când nu răspunde din nou.</translation>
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
        <translation>Dimensiune fișier</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>Starea fișierului</translation>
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
        <translation>Data modificării</translation>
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
        <translation type="vanished">Selectate:</translation>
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
        <translation type="vanished">Închide</translation>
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
    <message>
        <source>Scan stopped: File found </source>
        <translation>Scanare oprită: fișiere găsite </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Ascunde previzualizarea</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Arată previzualizarea</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>rezultatele căutării</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Selectate (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Faceți clic pe un fișier pentru a-i vedea aici previzualizarea.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>Discul nu mai răspunde, așa că scanarea s-a încheiat. Sunt afișate fișierele găsite până acum. Verificați conexiunea discului înainte de a-l scana din nou.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>Discul nu răspunde</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>Acest disc nu a răspuns la citire. Este posibil ca o scanare să nu găsească nimic și să se oprească atunci când discul nu mai răspunde. Verificați conexiunea sau scanați oricum.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Scanează oricum</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Abandonează scanarea și ieși</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Abandonează scanarea, înapoi la început</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>Discul nu a putut fi citit</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>O parte a discului nu a putut fi citită: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Toate citirile au eșuat. Verificați cum este conectat; dacă conexiunea este în regulă, discul se poate defecta.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Fișierele stocate acolo pot fi incomplete. Recuperați curând fișierele de care aveți nevoie pe alt disc: un disc care se defectează se poate înrăutăți.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Scanare întreruptă: fișiere găsite </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>Discul a fost deconectat în timpul scanării, așa că nu a fost scanat până la capăt.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Scanare încheiată cu erori de citire: fișiere găsite </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>Nicio parte a discului nu a putut fi citită.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>%1 din disc nu au putut fi citiți. Fișierele stocate acolo pot fi incomplete.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Abandonează scanarea, păstrează fișierele</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>Ultima scanare încă așteaptă un disc care nu mai răspunde, așa că o scanare nouă nu poate porni încă. Va putea porni imediat ce discul răspunde din nou sau este deconectat.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Discul %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Discul %1, spațiu liber</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Coș de reciclare</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">Dimensiune</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Cale</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Desktop</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">Fișiere șterse</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>ocupat (un program care rulează îl folosește)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>nu mai există spațiu liber pe volum</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>volumul este doar în citire</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>eroare de I/O pe dispozitiv</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>nepermis (este protejat împotriva modificărilor)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>folderul conține încă ceea ce nu a putut fi distrus</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>eroare (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>a fost mutat sau înlocuit în timpul distrugerii</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">are alte legături fizice: doar acest nume a fost eliminat, datele rămân sub celelalte</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>șters înainte de a fi suprascris complet</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>elementul sau un folder de pe calea sa s-a schimbat după ce a fost adăugat</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Refuzat, nu s-a modificat nimic: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Negăsit: a fost mutat sau șters după ce a fost adăugat; nu s-a distrus nimic</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>este un punct de montare</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>locul său nu a fost înregistrat când a fost adăugat</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nu este un fișier obișnuit</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Anulat: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>Nedistrus, încă pe loc: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>un punct de montare din interior a fost lăsat neatins</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Nu a fost distrus complet: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(și încă %n)</numerusform>
            <numerusform>(și încă %n)</numerusform>
            <numerusform>(și încă %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>Anulat: o parte a rămas</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Anulat: un fișier a fost șters înainte de a fi suprascris complet</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>numele aparține acum altui fișier</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>datele sale nu au fost suprascrise deoarece alte nume (legături fizice) le partajează, iar acest nume nu a putut fi eliminat: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>datele sale nu au fost suprascrise deoarece alte nume (legături fizice) le partajează; acest nume a fost eliminat</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>a crescut în timpul distrugerii</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>Nedistrus: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>sistemul său de fișiere nu indică unde se află datele, așa că nimic nu a putut fi suprascris</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>A fost eliminat doar acest nume: datele nu au fost suprascrise, deoarece alte nume (legături fizice) le partajează</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Se încarcă dispozitivele...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Recuperare date</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Se încarcă, așteptați...</translation>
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
        <translation>Verificați conexiunile</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Dacă dispozitivul de stocare extern nu este recunoscut, schimbați cititorul de carduri sau portul USB și încercați din nou.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Discul nu apare. Dispozitivul poate fi deteriorat sau nu poate fi citit de sistem. Puteți verifica în &lt;span style=&quot; color:#20b7f8;&quot;&gt;gestionarea discurilor&lt;/span&gt; sau &lt;span style=&quot; color:#20b7f8;&quot;&gt;contacta asistența tehnică&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>La recuperarea datelor de pe o cameră foto</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Opriți mai întâi camera, scoateți cardul SD, introduceți-l într-un cititor de carduri și încercați să recuperați datele.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>Când dispozitivul USB nu este recunoscut</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Conectați dispozitivul USB la un port din spatele computerului și încercați să recuperați datele.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Gestionare discuri</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Ghid</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Site oficial</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Caută actualizări</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>Despre noi</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Recuperare date</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Recuperare prin scanare rapidă</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>Recuperare stick USB/card de memorie</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Recuperare după golirea coșului</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Recuperare după formatare</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Recuperare profundă</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Recuperare formate proprii de fișiere</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Creează imagine de disc</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Recuperează din imagine</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>Vezi datele HEX</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Distrugere fișiere</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Mod scenarii</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Mod expert</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Mod expert</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Mod scenarii</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialog</translation>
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
    <name>MirrorTrailer</name>
    <message>
        <source>unknow</source>
        <translation>Necunoscut</translation>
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
        <translation>Scanează</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Coș de reciclare</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Cale proprie</translation>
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
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Deschide dosarul</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>Un dispozitiv, un pipe sau un socket nu poate fi distrus</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>Directorul rădăcină nu poate fi șters</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>Un director esențial al sistemului nu poate fi șters (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>Directorul care conține directoarele tuturor utilizatorilor nu poate fi șters</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>Directorul utilizatorului nu poate fi șters</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>Directorul de sistem protejat ($Recycle.Bin) nu poate fi șters</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>Directorul de sistem protejat (System Volume Information) nu poate fi șters</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>Directorul desktopului utilizatorului curent nu poate fi șters</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>Directorul programului care rulează nu poate fi șters</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>Un director care conține acest program nu poate fi șters</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>Calea s-a schimbat în timpul verificării</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>Un punct de montare nu poate fi distrus</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Fișierul anterior</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Fișierul următor</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectează tot</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Selectate:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>fișiere, în total</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperează</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Înainte de reparare</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Fișier deteriorat, previzualizare imposibilă</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Se repară</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Încarcă pentru reparare</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensiune:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Modificat la:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>recuperați-l</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation> pentru a-l vedea.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>Fișierul poate fi golit sau suprascris. Date deteriorate. Previzualizarea și recuperarea nu sunt posibile.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Previzualizare eșuată</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Acest format de fișier nu are previzualizare. Pentru a-l vedea, </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation> pe computer.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Fișierele criptate nu au previzualizare. Pentru a-l vedea, </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation> pe computer.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>Fișierul este prea mare pentru previzualizare.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>Fișierul depășește</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. Previzualizare indisponibilă; </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>După reparare</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>Previzualizarea nu este disponibilă pentru fișierele criptate</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Se încarcă...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Încărcare eșuată sau format neacceptat</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>Fișierul se repară.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>Fișierul este deteriorat și repararea a eșuat.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Reparare finalizată. Unele formatări sau conținuturi se pot fi pierdut. Verificați după recuperare.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>Repararea a eșuat. Încărcați fișierul pentru reparare online.</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>Se analizează și se reconstruiesc online structura și datele fișierului, așteptați finalizarea reparării...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Atenție</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>Documentul este reparat online</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Oprește repararea</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Continuă repararea</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>Repararea în cloud folosește încărcare și descărcare criptate și nu păstrează fișierele, deci nu trebuie să vă faceți griji pentru confidențialitate.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>Previzualizarea a durat prea mult. Puteți vedea fișierul după ce îl recuperați.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Previzualizările sunt dezactivate: nu există un utilizator de desktop în numele căruia să fie create și nici un cont de previzualizare.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Previzualizările sunt dezactivate: programul de previzualizare nu a putut fi pornit.</translation>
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
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark rulează deja, dar nu răspunde în acest moment. Poate fi ocupat cu un disc care răspunde lent. Doriți să așteptați sau să ieșiți și să încercați din nou mai târziu?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Așteptați</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Nu salvați date pe această partiție&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Dacă salvați aici, datele fișierelor pot fi &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;suprascrise, pierdute definitiv sau deteriorate&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Vă recomandăm să conectați un dispozitiv de stocare extern (de exemplu, un stick USB sau un hard disk extern) și să alegeți alt loc de salvare.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark nu poate stabili dacă acest folder se află pe discul recuperat&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Dacă da, salvarea acolo &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;ar suprascrie fișierele pe care vreți să le recuperați&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Conectați un dispozitiv de stocare extern (de exemplu, un stick USB sau un hard disk extern) și alegeți un folder de pe el.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark este deja deschis cu drepturi de administrator. Pentru siguranța dvs., nu acceptă fișiere de distrus trimise de alte programe. Fereastra sa este acum în față: alegeți acolo fișierele de distrus.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>Căutarea care rulează aici se oprește.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>Fișierele găsite aici nu vor mai fi afișate: pentru a recupera mai întâi unele dintre ele, păstrați această fereastră.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>Ceea ce face această fereastră acum se oprește.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark cu drepturi de administrator</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark a fost deschis din nou cu drepturi de administrator, pentru a vă putea citi discurile. Ia locul acestei ferestre.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Păstrați această fereastră</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuați</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark nu a scanat „%1”: programul care a cerut acest lucru rulează sub un cont care nu poate citi acel dosar.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark nu a scanat „%1”: dosarul nu a răspuns. Este posibil ca discul sau partajarea de rețea să nu răspundă.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark nu a scanat „%1” pentru programul care a cerut: reprezintă o unitate întreagă. Pentru a scana o unitate, alegeți-o aici, în fereastra Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark nu a scanat „%1”: este ocupat. Încercați din nou după ce lucrul din această fereastră s-a încheiat.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark nu a găsit nicio unitate fără sistem de fișiere (RAW) de scanat. Alegeți un disc aici, în fereastra Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark nu poate scana „%1”: acest dosar nu există.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>Fișierele recuperate au fost scrise în „%1”, dar acel dosar a fost deconectat în timpul recuperării (unitatea sa a fost demontată sau scoasă), așa că acum nu pot fi accesate acolo. Conectați din nou unitatea și căutați în acel dosar sau recuperați din nou fișierele în alt dosar.</translation>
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
    <name>RightTitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contactați-ne</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meniu</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizare</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximizare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restabilire</translation>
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
    <message>
        <source>not responding</source>
        <translation>nu răspunde</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 nu există sau nu poate fi accesat</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 este un folder, nu o imagine de disc</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 este un pipe, nu o imagine de disc</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 este un socket, nu o imagine de disc</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 este un dispozitiv, nu o imagine de disc</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 este gol</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 este mai scurt decât un sector, prea scurt pentru o imagine de disc</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 nu este un fișier imagine de disc</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nu poate fi citit</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">Directorul rădăcină nu poate fi șters</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">Un director esențial al sistemului nu poate fi șters (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">Directorul utilizatorului nu poate fi șters</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">Directorul programului care rulează nu poate fi șters</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">Un director care conține acest program nu poate fi șters</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Scanare rapidă</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">Stickuri USB și carduri de memorie</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Coș de reciclare</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Partiție formatată</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Recuperare profundă</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Tipuri de fișiere proprii</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Creează imagine de disc</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Recuperează din imagine de disc</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Vizualizator de disc</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Distrugere fișiere</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Instrumente avansate</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Înapoi la recuperare</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Alegeți unde s-au pierdut fișierele, apoi scanați acel loc</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Alegeți stickul USB sau cardul de memorie de scanat</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Recuperați fișiere golite din coș</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Recuperați fișiere de pe o partiție formatată</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Parcurgeți un disc întreg sector cu sector</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Găsiți fișiere de tipurile dvs.</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Salvați un disc într-un fișier imagine</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Recuperați fișiere dintr-o imagine de disc</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Priviți sectoarele unui disc</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Distrugeți fișiere ca să nu mai poată fi recuperate</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">Acest instrument vine într-o versiune ulterioară a programului.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Scanează tot discul</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Desktop</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Scanează</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Coș de reciclare</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>Imaginea nu poate fi salvată pe discul pe care îl copiază.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>Imaginea nu poate fi salvată pe partiția pe care o copiază.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Spațiu liber insuficient</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 păstrează fișiere de cel mult 4 GB. Alegeți alt loc sau o unitate NTFS.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>O imagine poate fi salvată doar ca fișier într-un dosar de pe un disc.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Există deja un fișier cu acest nume. Alegeți alt nume.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Alegeți partiția sau discul de copiat într-o imagine</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Lista partițiilor</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Lista discurilor</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>Dispozitivul nu are mediu. Conectați-l și încercați din nou.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Alegeți unde se salvează fișierul imagine al discului!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>Sfat</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>Partiții locale</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Selectați un folder cu mostre pentru extragerea caracteristicilor și recuperare</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Formate implicite</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Formate personalizate</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Dacă formatul de fișier necesar nu există, folosiți un format de fișier personalizat</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Selectați folderul cu mostre</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Selectați tipurile de fișiere de recuperat</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Scanează</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Alegeți discul sau partiția fișierelor pierdute pentru scanarea profundă</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>Discurile dinamice nu acceptă recuperarea profundă. Treceți la </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Scanare rapidă</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> și alegeți o partiție de recuperat.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Lista discurilor</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>Adăugați fișiere sau foldere de distrus</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Notă: fișierele distruse nu mai pot fi recuperate, procedați cu atenție.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Distruge acum</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>Istoric distrugeri</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Adaugă fișier</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adaugă folder</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Adăugați fișiere sau foldere de distrus</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Memento</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>Fișierele sau folderele de sistem nu pot fi distruse; acest lucru poate duce la funcționarea anormală a sistemului.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Selectați fișiere</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selectați folderul</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Distrugere fișiere</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>Fișierele sau folderele selectate vor fi șterse complet și nu vor mai putea fi recuperate. Doriți să continuați?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Elemente selectate pentru distrugere: {0}, distruse cu succes: {1}, eșuate: {2}. Închideți programul care le folosește sau reporniți computerul și încercați din nou.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>Elemente selectate pentru distrugere: 0, distruse cu succes: 0</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>Elemente selectate pentru distrugere: {0}, distruse cu succes: {1}, nedistruse: {2}.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Elemente selectate pentru distrugere: {0}, distruse cu succes: {1}, eșuate: {2}, nedistruse: {3}. Închideți programul care le folosește sau reporniți computerul și încercați din nou.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Alegeți o partiție sau un disc pentru a vedea datele HEX</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Lista partițiilor</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>Vezi datele</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Lista discurilor</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>Alegeți partiția formatată din greșeală pentru scanare și recuperare</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partiție de disc local</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>Partiție USB</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Locație specificată</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partiție de disc local</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Alegeți locația fișierelor pierdute pentru scanare și recuperare</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Imagini de disc salvate</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Alegeți o imagine de disc salvată pentru scanare și recuperare</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Deschide fișier imagine</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Această imagine este deja încărcată.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>Aceasta nu este o imagine de disc lizibilă.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Locație specificată</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Coș de reciclare</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Alegeți unde se aflau fișierele înainte de coș, pentru scanare și recuperare</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partiție de disc local</translation>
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
        <translation>Alegeți discul sau partiția fișierelor pierdute pentru scanare și recuperare</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Dispozitiv extern</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>Nu s-a găsit niciun dispozitiv USB.</translation>
    </message>
</context>
</TS>
