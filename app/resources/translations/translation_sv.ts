<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Dataräddning</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Programvara från tredje part</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Användaravtal</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Krasch-test av programmet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Krascha nu</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Typ av avbild</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Avbildens plats</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Sparad</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Avbildens storlek</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Sök igenom</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Diskavbild</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Partitionsavbild</translation>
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
        <translation>Klart: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, totalt </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Spara i:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Visa i mapp</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Sök igenom</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Klart: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Skapa avbild</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">Skapar avbild av </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">disken </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">partitionen </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, vänta...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>Avbilden skapades</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>Avbilden misslyckades</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>Avbilden har skapats</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>Avbilden kunde inte skapas</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Sparad i: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>Avbilden avbröts</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Felkod</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Inte sparad: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>Skapar avbild av disken %1, vänta...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>Skapar avbild av partitionen %1, vänta...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>Avbilden skapades, men delar av disken kunde inte läsas.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1 (%2 byte) kunde inte läsas och skrevs som nollor.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Avbild skapad med oläsbara delar</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Välj de filtyper som ska återställas</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>Igenkänningen av kännetecken är klar. Välj de filformat som ska återställas</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Spara fler än 10 filer i samma format men med olika innehåll i samma mapp</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Välj en mapp...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Analyserar filer...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassat</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Välj de filtyper som ska återställas</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Enhetsinformation</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Anslut din USB-enhet eller ditt SD-kort för att börja återställningen.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>Läser disken...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>Disken svarar inte. Dess innehåll visas här så snart den svarar igen; du kan stänga det här fönstret så länge.</translation>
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
        <translation>Sök igenom</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Enhetsnamn: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Kapacitet: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Sök igenom hela disken</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Kapacitet:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Diskens etikett:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>Skapa nu</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> disk</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>USB-enhet</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>svarar inte</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Dra och släpp filerna eller mapparna som ska förstöras hit</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>uppdatera</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Kontrollera enheterna och</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>uppdatera</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>Inga förlorade partitioner hittades</translation>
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
        <translation>Kontakta oss</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Skanna WeChat-koden för att kontakta supporten</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Teknisk expert</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Öppettider </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(utom helgdagar)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Feedback och förslag</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Vanliga frågor</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Vi tar gärna emot förslag på förbättringar av vår produkt.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Kontaktuppgifter</translation>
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
        <translation>QQ, telefonnummer eller WeChat-ID, så att vi snabbt kan kontakta dig och rädda dina data.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Skriv din feedback.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>Feedback får vara högst 200 tecken lång.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Ange dina kontaktuppgifter.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Tack för din feedback, vi hör av oss snart!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>QQ-ID:t har kopierats till urklipp</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>Meddelande</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>Filförstöring</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Förstöring pågår, vänta...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Åtgärd</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>Förstöringshistorik</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Tidpunkt</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>Förstörda filer/mappar</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Rensa historik</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>Tillagda filer</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>Filer i papperskorgen</translation>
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
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>RAW-foton</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databaser</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Utan filändelse</translation>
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
        <translation>Uppdatera enhetslistan</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Välj en annan avbild</translation>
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
        <translation>Enhetsnamn: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Kapacitet: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>uppdatera</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Välj en annan avbild</translation>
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
        <translation>Partition</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Skapa nu</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Följ systemet</translation>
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
        <translation>Säkerhetskopiera disken</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Välj filstorlek för säkerhetskopian:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>Alla sektorer</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Alla kluster</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Klusterkedjor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Filsystem</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Startsektor</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Sökmetod</translation>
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
        <translation>Hex</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Kluster</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Söktext</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Sök nu</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Disknummer</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>Produktrevision</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Buss</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Partitionstabell</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>Fil-ID:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Filstorlek:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>Huvud intakt</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>Huvud skadat</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Förhandsvisning lyckades</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Förhandsvisning misslyckades</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>Filstatus:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Enhetsnamn: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Enhetstyp: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>disk</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>partition</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Enhetsstorlek: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>Filsystem: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Sektorstorlek: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Klusterstorlek: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Enhetsförskjutning: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>Förskjutning för första klustret: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Inget namn</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Partition %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Egenskap</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Total kapacitet</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Byte per sektor</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Byte per kluster</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Totalt antal sektorer</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Kunde inte läsas från disken (ett skadat ställe): dessa byte är okända, inte nollor.</translation>
    </message>
</context>
<context>
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Osparade Office-filer</translation>
    </message>
</context>
<context>
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>Bara namnet på den här filen hittades: innehållet är borta, så den kan varken förhandsgranskas eller återställas.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>ofullständig</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>Var en del av den här filen ligger kunde inte läsas från disken: den delen kan inte återställas och sparas som nollor.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>okontrollerad</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Den här filen hittades efter en formatering: var dess senare delar ligger är en gissning som inte kan kontrolleras, så kopian kan innehålla delar av andra filer.</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Idag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Igår</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>Senaste 7 dagarna</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Senaste 30 dagarna</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alla filer</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Slutdatumet ligger före startdatumet.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Mindre än 1 MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Större än 1 GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alla filer</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Storlekar kan inte vara negativa.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>Den nedre storleken är inte ett heltal.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Ange den övre storleken.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>Den övre storleken är inte ett heltal.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>Den övre storleken måste vara större än 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Välj en enhet.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>Storleken är för stor.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>Den övre storleken är mindre än den nedre.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Raderade filer</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Befintliga filer</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alla filer</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Nollställ</translation>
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
        <translation>Rensa detta filter</translation>
    </message>
</context>
<context>
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Söker</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>Sök på andra enheter</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Visa diskar</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Djupsökning</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>Papperskorgen kan inte sökas igenom efter namn</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>Den här mappen kan inte sökas igenom efter namn</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark kan inte avgöra vilket filsystem skrivbordets papperskorg (%1) ligger på.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark kan inte avgöra vilket filsystem ”%1” (%2) ligger på.</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>Skrivbordets papperskorg (%1) ligger på en partition med filsystemet %2.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>”%1” (%2) ligger på en partition med filsystemet %3.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark kan inte söka efter raderade filer efter namn på %1.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>Dess disk kan inte läsas utan administratörsbehörighet.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>Dess disk finns inte bland diskarna som Fennmark visar.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>En djupsökning av dess partition %1 letar efter raderade filer utifrån innehållet. Den hittar många sorters filer, men inte deras namn eller mappar.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>På sidan ”Djup återställning” kan du välja en disk att söka igenom efter innehåll.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>Papperskorgarna på de andra enheterna (%1) kan fortfarande sökas igenom.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>”%1” (%2) ligger på en nätverksresurs (%3), inte på en disk i den här datorn.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>”%1” (%2) finns i datorns minne (%3), inte på en disk.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark kan inte avgöra vilken disk som innehåller ”%1” (%2).</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>Dessa byte kunde inte läsas från disken (en skadad sektor). Deras innehåll är okänt: &quot;??&quot; står för var och en av dem.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">HEX-vy - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">Byten i ”%1” så som de ligger på disken. Här ändras ingenting på disken.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">Byten i ”%1” kan inte läsas: filen är inte längre känd.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Dina diskar kan inte läsas utan administratörsbehörighet.&lt;/b&gt;&lt;br&gt;Fennmark läser bara diskar och ändrar dem aldrig, men systemet låter bara en administratör läsa dem. För att söka efter borttagna filer på en disk stänger du Fennmark, startar det igen och anger administratörslösenordet när du blir ombedd. Från en terminal kan du också starta det med:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Till dess kan du fortfarande öppna diskavbilder och söka i mapparna nedan.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Enheter</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Mappar</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">Om</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">Om Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark filåterställning
Version %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Öppna diskavbild...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Öppna diskavbild</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">Inga diskar visas: att läsa diskar kräver administratörsbehörighet</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 diskavbilder; att läsa diskar kräver administratörsbehörighet</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 enheter</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Skrivbord</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Dokument</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Hämtade filer</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Skanning begärd: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Återställ raderade filer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Dina diskar kan inte läsas utan administratörsbehörighet.&lt;/b&gt;&lt;br&gt;Fennmark läser bara diskar och ändrar dem aldrig, men systemet låter bara en administratör läsa dem. För att söka efter raderade filer på en disk stänger du Fennmark, startar det igen och anger administratörslösenordet när du blir ombedd. Från en terminal kan du också starta det med:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Till dess kan du fortfarande öppna diskavbilder och söka i dina egna mappar.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Dina diskar kan inte läsas utan administratörsbehörighet.&lt;/b&gt;&lt;br&gt;Fennmark läser bara diskar och ändrar dem aldrig, men systemet låter bara en administratör läsa dem.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>För att söka efter raderade filer på en disk stänger du Fennmark, startar det igen och anger administratörslösenordet när du blir ombedd. Från en terminal kan du också starta det med:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark kunde inte be om administratörslösenordet: ingen lösenordsdialog (polkit-autentiseringsagent) körs på det här skrivbordet. Starta Fennmark från en terminal i stället:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark kunde inte be om administratörslösenordet: polkit-tjänsten svarar inte. Starta Fennmark från en terminal i stället:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark kunde inte be om administratörslösenordet: pkexec (Debianpaketet pkexec) är inte installerat. Starta Fennmark från en terminal i stället:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark kunde inte be om administratörslösenordet: dess polkit-regel är inte installerad (en ny installation av Fennmark lägger den på plats). Starta Fennmark från en terminal i stället:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>Till dess kan du fortfarande öppna diskavbilder.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>Disklistan läses in. Det du valde öppnas så snart den har lästs in.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Disken har tagits bort</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>Disken eller partitionen du valde är inte längre ansluten och kan därför inte genomsökas. Anslut den igen och välj den en gång till.</translation>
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
        <translation>Meddelandetext.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Påminnelse</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Markera filerna eller mapparna du vill återställa</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Klicka på ”Återställ nu”</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Jag förstår</translation>
    </message>
</context>
<context>
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>Uppspelning kräver en annan skrivbordsanvändare än root; den är avstängd här.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Spelaren kunde inte startas.</translation>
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
        <translation>Kontakta en expert</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Återställ nu</translation>
    </message>
    <message>
        <source>I see</source>
        <translation>Jag förstår</translation>
    </message>
</context>
<context>
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Förbered återställning</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Välj var dina data ska sparas:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Välj målmapp</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Valda:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>filer, total storlek (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Ledigt utrymme på måldisken</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>Den valda mappen har inte tillräckligt med utrymme. Välj en mapp på en annan partition.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Det går inte att spara i den här sökvägen. Välj igen.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Behåll mappstrukturen</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Spara på en extern lagringsenhet så att filerna inte skadas. Anslut en USB- eller extern enhet.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>Filerna kan inte sparas på partitionen de kommer från. Välj en annan plats.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Välj mappen där filerna ska sparas</translation>
    </message>
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Oklart om mappen ligger på disken som återställs. Välj en annan disk.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>fil, total storlek (</translation>
    </message>
    <message>
        <source>Recovery completed</source>
        <translation>Återställningen är klar</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Återställda</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>filer, total storlek (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Visa filer</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Sparade i: </translation>
    </message>
    <message>
        <source>Recovery incomplete</source>
        <translation>Återställningen är ofullständig</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Inte återställda: %1 filer</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>och %1 till</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>%1 av de valda filerna skrevs inte: bara deras namn hittades, innehållet är borta.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>Ingen skrivbordsanvändare är inloggad, så mappen kan inte öppnas härifrån. Filerna finns i sparsökvägen ovan.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>Mappen kunde inte öppnas. Filerna finns i sparsökvägen ovan.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Inget att återställa</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Ofärdiga filer från en tidigare, avbruten återställning borttagna ur lagringsmappen: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Inte lästa i sin helhet: %1 filer</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Vissa delar av de här filerna kunde inte läsas från disken. Allt annat sparades, i filer som är märkta som ofullständiga:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: %2 av %3 kunde inte läsas</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: var dess data ligger kunde inte läsas efter de första %2; återstående %3 sparas som nollor</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Inte kontrollerade: %1 filer</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>Efter en formatering anger disken inte längre var de senare delarna av dessa filer ligger. De sparades som om var och en låg i ett stycke, vilket kan vara fel: kontrollera dem innan du litar på dem. De är märkta som okontrollerade:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>Innehållet stämmer inte med filtypen: %1 filer</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Dessa filer sparades, men de börjar inte som filer av deras typ: de kan vara tomma eller innehålla andra data:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>fil, total storlek (</translation>
    </message>
    <message>
        <source>Recover files</source>
        <translation>Återställ filer</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Återställer:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Återställda</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>filer, total storlek (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, hastighet</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Spara i:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Bekräfta stängning</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Återställningen pågår. Om du stänger programmet går filer förlorade. Vi rekommenderar att du fortsätter återställningen.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Stoppa återställningen</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Fortsätt återställningen</translation>
    </message>
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (ofullständig)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (okontrollerad)</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Uppdaterar diskar, vänta</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Återgår till startsidan, vänta...</translation>
    </message>
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>Skanningen slutför steget den håller på med. På en stor eller långsam disk kan det ta en stund.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>Disken har slutat svara, så skanningen kan inte avslutas förrän den svarar igen.</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Skannar</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Söker efter borttagna filer</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Djupsökning</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Skannar formaterad partition</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Söker efter filsignaturer</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Skannar borttagen partition</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Skannar partition med ändrat filsystem</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Skannar förlorad partition</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Skannar: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>Filstatus</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Filtaggar</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Filtyp</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation>Ändringsdatum</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>En diskskanning pågår. Om du stänger programmet går förloppet förlorat. Vi rekommenderar att du fortsätter skanningen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Bekräfta stängning</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Stäng programmet</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Fortsätt skanningen</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Sökning efter borttagna filer</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Avsluta programmet? Osparade data kan gå förlorade.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Avslutar, vänta...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Påminnelse</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Skannar skrivbordet</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Skannar papperskorgen</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Skannar valda mappar</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Skannar: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Skannar: Skrivbord</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Skannar: Papperskorg</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> filer</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(totalt</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, hittade filer </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Under återställningen uppstod ett fel på målenheten. Välj sökvägen för de återställda filerna igen.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Förfluten tid:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Utökad skanning</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Sökresultat: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Snabbskanning klar, antal hittade filer: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Återställningsfel</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Skanning klar: hittade filer </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Skanningen avbröts</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Skanningen är pausad</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Ordnar mappar: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Disken kan inte läsas korrekt. Kontrollera att enheten är ordentligt ansluten.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Tips: Djupsökningen letar efter fler filer åt dig</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Raderade filer</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Papperskorgen</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Okänd mapp</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Djup återställning</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Papperskorgen</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>avbild</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Dataräddning</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Tillbaka från sökningen</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Miniatyrer</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Filens plats</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Storlek:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Sökväg:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Ändrad:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>En djupsökning kan hitta fler filer</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Starta djupsökning</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hastighet:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation type="vanished">Valda:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>filer, totalt</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Återställ nu</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Rensa filter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Stäng</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Okänd sökning</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Djupsökning</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Sökning efter formatering</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Signatursökning</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Sökning efter raderade partitioner</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Sökning efter byte av filsystem</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Sökning efter förlorade partitioner</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Förhandsgranska objekt</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Förhandsgranska i HEX-läge</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Påminnelse om att gå tillbaka</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>Disken genomsöks just nu. Om du går tillbaka till startsidan förloras sökningens förlopp. Vi rekommenderar att du fortsätter återställningen.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Tillbaka till startsidan</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>Genomsökningen av disken är klar. Om du går tillbaka till startsidan förloras sökresultatet. Vi rekommenderar att du fortsätter återställningen.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Fortsätt återställningen</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Återgår till startsidan, vänta...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Påminnelse om att stoppa</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>Disken genomsöks just nu. Efter stopp hittas inte alla förlorade data. Vill du verkligen stoppa?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Bekräfta stopp</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Sökningen stoppas, vänta...</translation>
    </message>
    <message>
        <source>Scan stopped: File found </source>
        <translation>Skanning stoppad: hittade filer </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Dölj förhandsvisningen</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Visa förhandsvisningen</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>sökresultat</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Valda (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Klicka på en fil för att se en förhandsvisning av den här.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>Disken slutade svara, så skanningen har avslutats. De filer som hittats hittills visas. Kontrollera diskens anslutning innan du skannar den igen.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>Disken svarar inte</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>Disken svarade inte när den lästes. En skanning kanske inte hittar något och avbryts när disken slutar svara. Kontrollera anslutningen eller skanna ändå.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Gå tillbaka</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Skanna ändå</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Lämna skanningen och avsluta</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Lämna skanningen och gå till startsidan</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>Disken kunde inte läsas</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>En del av disken kunde inte läsas: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Varje läsning misslyckades. Kontrollera hur disken är ansluten; om anslutningen är i ordning kan disken vara på väg att gå sönder.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Filer som ligger där kan vara ofullständiga. Återställ filerna du behöver till en annan disk snart: en disk som håller på att gå sönder kan bli sämre.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Skanning avbruten: hittade filer </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>Disken kopplades från under skanningen, så den skannades inte till slutet.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Skanning klar med läsfel: hittade filer </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>Ingenting av disken kunde läsas.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>%1 av disken kunde inte läsas. Filer som ligger där kan vara ofullständiga.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Lämna skanningen och behåll hittade filer</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>Den senaste skanningen väntar fortfarande på en disk som har slutat svara, så en ny skanning kan inte starta ännu. Den kan starta så snart disken svarar igen eller kopplas från.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Disk %1, ledigt utrymme</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Papperskorgen</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">Storlek</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Sökväg</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Skrivbord</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">Raderade filer</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>upptagen (ett program som körs använder den)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>inget ledigt utrymme kvar på volymen</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>volymen är skrivskyddad</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>I/O-fel på enheten</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>inte tillåtet (skyddad mot ändringar)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>mappen innehåller fortfarande det som inte kunde förstöras</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>fel (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>den flyttades eller ersattes medan den förstördes</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">den har andra hårda länkar: bara det här namnet togs bort, data finns kvar under de andra</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>raderad innan den var helt överskriven</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>objektet, eller en mapp i sökvägen, ändrades efter att det lades till</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Nekades, ingenting rördes: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Hittades inte: det flyttades eller raderades efter att det lades till; ingenting förstördes</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>det är en monteringspunkt</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>platsen registrerades inte när det lades till</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>inte en vanlig fil</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Avbrutet: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>Inte förstört, finns kvar: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>en monteringspunkt inuti lämnades orörd</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Inte helt förstört: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(och %n till)</numerusform>
            <numerusform>(och %n till)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>Avbrutet: en del av det finns kvar</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Avbrutet: en fil raderades innan den var helt överskriven</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>namnet tillhör nu en annan fil</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>dess data skrevs inte över eftersom andra namn (hårda länkar) delar dem, och det här namnet kunde inte tas bort: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>dess data skrevs inte över eftersom andra namn (hårda länkar) delar dem; det här namnet togs bort</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>den växte medan den förstördes</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>Inte förstört: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>filsystemet anger inte var dess data ligger, så inget av det kunde skrivas över</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>Endast detta namn togs bort: dess data skrevs inte över eftersom andra namn (hårda länkar) delar dem</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Läser in enheter...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Dataräddning</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Läser in, vänta...</translation>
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
        <translation>Kontrollera anslutningarna</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Om den externa lagringsenheten inte känns igen, byt kortläsare eller USB-port och försök igen.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Disken visas inte. Enheten kan vara skadad eller så kan systemet inte läsa den. Du kan titta i &lt;span style=&quot; color:#20b7f8;&quot;&gt;diskhanteringen&lt;/span&gt; eller &lt;span style=&quot; color:#20b7f8;&quot;&gt;kontakta teknisk support&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>Vid återställning av kameradata</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Stäng först av kameran, ta ut SD-kortet, sätt in det i en kortläsare och försök återställa data.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>Om USB-enheten inte känns igen</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Anslut USB-enheten till en port på datorns baksida och försök återställa data.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Diskhantering</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Officiell webbplats</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>Om oss</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Dataräddning</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Återställning med snabbsökning</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>Återställning av USB-minne/minneskort</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Återställning efter tömd papperskorg</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Återställning efter formatering</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Djup återställning</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Återställning av egna filformat</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Skapa diskavbild</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Återställ från avbild</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>Visa HEX-data</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Filförstöring</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Scenarioläge</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertläge</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Expertläge</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Scenarioläge</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialogruta</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>meddelanderubrik</translation>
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
        <translation>Okänd</translation>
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
        <translation>Sök igenom</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Papperskorgen</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Egen sökväg</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Hämtade filer</translation>
    </message>
    <message>
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Öppna mapp</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>En enhet, pipe eller socket kan inte förstöras</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>Rotkatalogen kan inte raderas</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>En viktig systemkatalog kan inte raderas (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>Katalogen med alla användarkataloger kan inte raderas</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>Användarkatalogen kan inte raderas</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>Den skyddade systemkatalogen ($Recycle.Bin) kan inte raderas</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>Den skyddade systemkatalogen (System Volume Information) kan inte raderas</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>Den aktuella användarens skrivbordskatalog kan inte raderas</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>Katalogen för det körande programmet kan inte raderas</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>En katalog som innehåller det här programmet kan inte raderas</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>Sökvägen ändrades medan den kontrollerades</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>En monteringspunkt kan inte förstöras</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Föregående fil</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Nästa fil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Valda:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>filer, totalt</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Före reparation</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Skadad fil, kan inte förhandsgranskas</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Repareras</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Ladda upp för reparation</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Storlek:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Ändrad:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>återställ</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation> den för att visa den.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>Filen kan ha tömts eller skrivits över. Data är skadade. Förhandsgranskning och återställning är inte möjliga.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Förhandsgranskningen misslyckades</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Det här filformatet kan inte förhandsgranskas. För att visa den, </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation> den till datorn.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Krypterade filer kan inte förhandsgranskas. För att visa den, </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation> den till datorn.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>Filen är för stor för förhandsgranskning.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>Filen är större än</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. Ingen förhandsgranskning; </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>Efter reparation</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>Förhandsgranskning är inte tillgänglig för krypterade filer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Inläsningen misslyckades eller stöds inte</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>Filen repareras.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>Filen är skadad och reparationen misslyckades.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Reparationen är klar. En del formatering eller innehåll kan ha gått förlorat. Kontrollera efter återställningen.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>Reparationen misslyckades. Ladda upp filen för reparation online.</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>Filens struktur och data analyseras och återskapas online, vänta tills reparationen är klar...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>Dokumentet repareras online</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Stoppa reparationen</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Fortsätt reparationen</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>Molnreparationen använder krypterad uppladdning och nedladdning och sparar inga filer, så du behöver inte oroa dig för din integritet.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>Förhandsgranskningen tog för lång tid. Du kan visa filen när du har återställt den.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Förhandsvisningar är avstängda: det finns ingen skrivbordsanvändare att skapa dem som och inget förhandsvisningskonto.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Förhandsvisningar är avstängda: förhandsvisningsprogrammet kunde inte startas.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Den här produkten kan inte köras i Wine.</translation>
    </message>
    <message>
        <source>Risk Warning</source>
        <translation>Riskvarning</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Välj igen</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Återställningsfel</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Disken kan inte läsas korrekt. Kontrollera att enheten är ordentligt ansluten.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Under återställningen uppstod ett fel på målenheten. Välj sökvägen för de återställda filerna igen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark körs redan, men svarar inte just nu. Det kan vara upptaget med en disk som svarar långsamt. Vill du vänta, eller avsluta och försöka igen senare?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Vänta</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Spara inte data på den här partitionen&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Om du sparar här kan fildata &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;skrivas över, gå förlorad för alltid eller skadas&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Anslut hellre en extern lagringsenhet (till exempel ett USB-minne eller en extern hårddisk) och välj en annan plats att spara på.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark kan inte avgöra om mappen ligger på disken som återställs&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;I så fall skulle du, genom att spara där, &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;skriva över filerna du vill få tillbaka&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Anslut en extern lagringsenhet (till exempel ett USB-minne eller en extern hårddisk) och välj en mapp på den.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark är redan öppet med administratörsbehörighet. För din säkerhet tar det inte emot filer att förstöra från andra program. Dess fönster ligger nu överst: välj filerna som ska förstöras där.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>Sökningen som pågår här stoppas.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>Filerna som hittats här visas inte längre: behåll det här fönstret för att först återställa några av dem.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>Det som det här fönstret gör nu stoppas.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark med administratörsbehörighet</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark har öppnats igen med administratörsbehörighet så att det kan läsa dina diskar. Det ersätter det här fönstret.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Behåll det här fönstret</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark sökte inte igenom ”%1”: programmet som bad om det körs under ett konto som inte får läsa mappen.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark sökte inte igenom ”%1”: mappen svarade inte. Dess disk eller nätverksresurs kanske inte svarar.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark sökte inte igenom ”%1” åt programmet som bad om det: det motsvarar en hel enhet. Välj enheten här i Fennmark-fönstret för att söka igenom den.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark sökte inte igenom ”%1”: det är upptaget. Försök igen när arbetet i det här fönstret är klart.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark hittade ingen enhet utan filsystem (RAW) att söka igenom. Välj en disk här i Fennmark-fönstret.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark kan inte söka igenom ”%1”: mappen finns inte.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>De återställda filerna skrevs till &quot;%1&quot;, men mappen kopplades bort under återställningen (dess enhet avmonterades eller togs bort), så de kan inte nås där nu. Anslut enheten igen och titta i mappen, eller återställ filerna igen till en annan mapp.</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Mer</translation>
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
        <translation>Kontakta oss</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ storlek</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>ledigt utrymme</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Dold partition</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>svarar inte</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 finns inte eller går inte att nå</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 är en mapp, inte en diskavbild</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 är en pipe, inte en diskavbild</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 är en socket, inte en diskavbild</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 är en enhet, inte en diskavbild</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 är tom</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 är kortare än en sektor, för kort för att vara en diskavbild</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 är ingen diskavbildsfil</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan inte läsas</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">Rotkatalogen kan inte raderas</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">En viktig systemkatalog kan inte raderas (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">Användarkatalogen kan inte raderas</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">Katalogen för det körande programmet kan inte raderas</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">En katalog som innehåller det här programmet kan inte raderas</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Snabbsökning</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">USB-minnen och minneskort</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Papperskorgen</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Formaterad partition</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Djup återställning</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Egna filtyper</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Skapa diskavbild</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Återställ från diskavbild</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Diskvisare</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Filförstöring</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Avancerade verktyg</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Tillbaka till återställning</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Välj var filerna förlorades och sök igenom platsen</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Välj USB-minnet eller minneskortet att söka igenom</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Återställ filer som tömts ur papperskorgen</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Återställ filer från en formaterad partition</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Sök igenom en hel disk sektor för sektor</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Hitta filer av egna typer</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Spara en disk i en avbildsfil</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Återställ filer från en diskavbild</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Titta på en disks sektorer</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Förstör filer så att de inte kan återställas</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">Det här verktyget kommer i en senare version av programmet.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Sök igenom hela disken</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Skrivbord</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Sök igenom</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Papperskorgen</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>Avbilden kan inte sparas på disken den kopierar.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>Avbilden kan inte sparas på partitionen den kopierar.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Inte tillräckligt med ledigt utrymme</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 rymmer filer på högst 4 GB. Välj en annan plats eller en NTFS-enhet.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>En avbild kan bara sparas som en fil i en mapp på en disk.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Det finns redan en fil med det namnet. Välj ett nytt namn.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Välj partitionen eller disken som ska kopieras till en avbild</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Partitionslista</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Disklista</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>Enheten har inget medium. Anslut det och försök igen.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Välj var diskavbildsfilen ska sparas!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>Lokala partitioner</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Välj en exempelmapp för att extrahera kännetecken och återställa</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Standardformat</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Anpassade format</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Om filformatet du behöver inte finns, använd ett anpassat filformat</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Välj exempelmappen</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Välj de filtyper som ska återställas</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Sök igenom</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Välj disk eller partition med de förlorade filerna för djupsökning</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>Dynamiska diskar stöder inte djup återställning. Byt till </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Snabbsökning</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> och välj en partition att återställa.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Disklista</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>Lägg till filer eller mappar som ska förstöras</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Obs! Förstörda filer kan inte återställas, så var försiktig.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Förstör nu</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>Förstöringshistorik</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Lägg till fil</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Lägg till mapp</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Lägg till filer eller mappar att förstöra</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Påminnelse</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>Systemfiler och systemmappar kan inte förstöras; det kan göra att systemet slutar fungera normalt.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Filförstöring</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>De valda filerna eller mapparna raderas helt och kan inte återställas. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>{0} objekt valda för förstöring, {1} förstördes, {2} misslyckades. Stäng programmet som använder dem eller starta om datorn och försök igen.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>0 objekt valda för förstöring, 0 förstördes</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>{0} objekt valda för förstöring, {1} förstördes, {2} förstördes inte.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>{0} objekt valda för förstöring, {1} förstördes, {2} misslyckades, {3} förstördes inte. Stäng programmet som använder dem eller starta om datorn och försök igen.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Välj en partition eller disk och visa HEX-data</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Partitionslista</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>Visa data</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Disklista</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>Välj den av misstag formaterade partitionen för sökning och återställning</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Lokal diskpartition</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>USB-partition</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Angiven plats</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Lokal diskpartition</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Välj platsen för de förlorade filerna för sökning och återställning</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Sparade diskavbilder</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Välj en sparad diskavbild att söka igenom och återställa från</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Öppna avbildsfil</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Den här avbilden är redan inläst.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>Det här är ingen läsbar diskavbild.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Angiven plats</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Papperskorgen</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Välj var filerna låg innan de hamnade i papperskorgen för sökning och återställning</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Lokal diskpartition</translation>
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
        <translation>Välj disk eller partition med de förlorade filerna för sökning och återställning</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Extern enhet</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>Ingen USB-enhet hittades.</translation>
    </message>
</context>
</TS>
