<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Datagendannelse</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Tredjepartssoftware</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Privatlivspolitik</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Brugeraftale</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Nedbrudstest af programmet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Gå ned nu</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Aftrykstype</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Aftrykkets placering</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Gemt den</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Aftrykkets størrelse</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Diskaftryk</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Partitionsaftryk</translation>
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
        <translation>Færdig: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, i alt </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighed</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Gem i:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Vis i mappe</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Færdig: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Opret aftryk</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">Opretter aftryk af </translation>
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
        <translation type="vanished">, vent venligst...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>Aftrykket er oprettet</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>Aftrykket mislykkedes</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>Aftrykket blev oprettet</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>Aftrykket kunne ikke oprettes</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Gemt i: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>Aftrykket blev annulleret</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Fejlkode</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Ukendt fejl</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Ikke gemt: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>Opretter aftryk af disken %1, vent venligst...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>Opretter aftryk af partitionen %1, vent venligst...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>Aftrykket blev oprettet, men dele af disken kunne ikke læses.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1 (%2 byte) kunne ikke læses og blev skrevet som nuller.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Aftryk oprettet med ulæselige dele</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Vælg de filtyper, der skal gendannes</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>Genkendelsen af kendetegn er fuldført. Vælg de filformater, der skal gendannes</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Gem mere end 10 filer i samme format, men med forskelligt indhold, i den samme mappe</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Vælg en mappe...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Analyserer filer...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>Billeder</translation>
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
        <translation>Dokumenter</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arkiver</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Brugerdefineret</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Vælg de filtyper, der skal gendannes</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Enhedsdetaljer</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Tilslut din USB-enhed eller dit SD-kort for at begynde gendannelsen.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>Læser disken...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>Disken svarer ikke. Dens indhold vises her, så snart den svarer igen; du kan lukke dette vindue imens.</translation>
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
        <translation>Scan</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Enhedsnavn: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Kapacitet: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Scan hele disken</translation>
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
        <translation>Diskens navn:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>Opret nu</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> disk</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>USB-enhed</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>svarer ikke</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Træk og slip de filer eller mapper, der skal makuleres, hertil</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>opdater</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Kontrollér enhederne, og</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>opdater</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>Der blev ikke fundet tabte partitioner</translation>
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
        <translation>Kontakt os</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Scan WeChat-koden for at kontakte support</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Teknisk ekspert</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Åbningstider </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(undtagen helligdage)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Feedback og forslag</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Ofte stillede spørgsmål</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Vi modtager gerne forslag til forbedring af vores produkt.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Kontaktoplysninger</translation>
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
        <translation>QQ, telefonnummer eller WeChat-id, så vi hurtigt kan kontakte dig og redde dine data.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Skriv din feedback.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>Feedback må højst være 200 tegn lang.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Angiv dine kontaktoplysninger.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Tak for din feedback, vi kontakter dig snart!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>QQ-id&apos;et er kopieret til udklipsholderen</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>Meddelelse</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>Makulering af filer</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Makulering i gang, vent venligst...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>Filnavn</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sti</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Ændret</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Handling</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>Makuleringshistorik</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Tidspunkt</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>Makulerede filer/mapper</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Ryd historik</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>Tilføjede filer</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>Filer i papirkurven</translation>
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
        <translation>Dokumenter</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>RAW-fotos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arkiver</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mails</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databaser</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Uden filtypenavn</translation>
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
        <translation>Opdater enhedslisten</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Vælg et andet aftryk</translation>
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
        <translation>Enhedsnavn: </translation>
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
        <translation>opdater</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Vælg et andet aftryk</translation>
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
        <translation>Opret nu</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Følg systemet</translation>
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
        <translation>Sikkerhedskopiér disken</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Vælg filstørrelse for sikkerhedskopien:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>Alle sektorer</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Alle klynger</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Klyngekæder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Filsystem</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Startsektor</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Søgemetode</translation>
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
        <translation>Klynge</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Søgetekst</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Søg nu</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Disknummer</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-id</translation>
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
        <translation>Bus</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Partitionstabel</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>Fil-id:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Filnavn:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Filstørrelse:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>Header intakt</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>Header beskadiget</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Forhåndsvisning lykkedes</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Forhåndsvisning mislykkedes</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>Filstatus:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Enhedsnavn: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Enhedstype: </translation>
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
        <translation>Enhedsstørrelse: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>Filsystem: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Sektorstørrelse: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Klyngestørrelse: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Enhedsforskydning: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>Forskydning for første klynge: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Intet navn</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Partition %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Egenskab</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Samlet kapacitet</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Byte pr. sektor</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Byte pr. klynge</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Sektorer i alt</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Kunne ikke læses fra disken (et beskadiget sted): disse bytes er ukendte, ikke nuller.</translation>
    </message>
</context>
<context>
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Ikke-gemte Office-filer</translation>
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
        <translation>Værdi</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>Kun navnet på denne fil blev fundet: indholdet er væk, så den kan hverken vises eller gendannes.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>ufuldstændig</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>Hvor en del af denne fil ligger, kunne ikke læses fra disken: den del kan ikke gendannes og gemmes som nuller.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>ikke kontrolleret</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Denne fil blev fundet efter en formatering: hvor dens senere dele ligger, er et gæt, der ikke kan kontrolleres, så kopien kan indeholde dele af andre filer.</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>Seneste 7 dage</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Seneste 30 dage</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Tilpas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle filer</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Slutdatoen ligger før startdatoen.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Mindre end 1 MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Større end 1 GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Tilpas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle filer</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Størrelser kan ikke være negative.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>Den nedre størrelse er ikke et helt tal.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Angiv den øvre størrelse.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>Den øvre størrelse er ikke et helt tal.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>Den øvre størrelse skal være større end 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Vælg en enhed.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>Størrelsen er for stor.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>Den øvre størrelse er mindre end den nedre.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Slettede filer</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Eksisterende filer</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle filer</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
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
        <translation>Ryd dette filter</translation>
    </message>
</context>
<context>
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Søger</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>Søg på andre drev</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Vis diske</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Dyb scanning</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>Papirkurven kan ikke gennemsøges efter navn</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>Denne mappe kan ikke gennemsøges efter navn</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark kan ikke se, hvilket filsystem skrivebordets papirkurv (%1) ligger på.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark kan ikke se, hvilket filsystem &quot;%1&quot; (%2) ligger på.</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>Skrivebordets papirkurv (%1) ligger på en partition med filsystemet %2.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>&quot;%1&quot; (%2) ligger på en partition med filsystemet %3.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark kan ikke søge efter slettede filer ud fra navn på %1.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>Dens disk kan ikke læses uden administratorrettigheder.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>Dens disk er ikke blandt de diske, Fennmark viser.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>En dyb scanning af dens partition %1 leder efter slettede filer ud fra indholdet. Den finder mange slags filer, men ikke deres navne eller mapper.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>På siden &quot;Dyb gendannelse&quot; kan du vælge en disk, der skal gennemsøges ud fra indhold.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>Papirkurvene på de andre drev (%1) kan stadig gennemsøges.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>“%1” (%2) ligger på et netværksdrev (%3), ikke på en disk i denne computer.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>“%1” (%2) ligger i computerens hukommelse (%3), ikke på en disk.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark kan ikke afgøre, hvilken disk der indeholder “%1” (%2).</translation>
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
        <translation>Disse bytes kunne ikke læses fra disken (en beskadiget sektor). Deres indhold er ukendt: &quot;??&quot; står for hver af dem.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">HEX-visning - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">Bytes i &quot;%1&quot;, som de ligger på disken. Intet ændres her på disken.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">Bytes i &quot;%1&quot; kan ikke læses: filen er ikke længere kendt.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Dine diske kan ikke læses uden administratorrettigheder.&lt;/b&gt;&lt;br&gt;Fennmark læser kun diske og ændrer dem aldrig, men systemet lader kun en administrator læse dem. Hvis du vil søge efter slettede filer på en disk, skal du lukke Fennmark, starte programmet igen og indtaste administratoradgangskoden, når du bliver bedt om den. Fra en terminal kan du også starte det med:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Indtil da kan du stadig åbne diskaftryk og søge i mapperne nedenfor.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Enheder</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Mapper</translation>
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
        <translation type="vanished">Fennmark filgendannelse
Version %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Åbn diskaftryk...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Åbn diskaftryk</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">Ingen diske vist: læsning af diske kræver administratorrettigheder</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 diskaftryk; læsning af diske kræver administratorrettigheder</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 enheder</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Skrivebord</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Dokumenter</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Overførsler</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Scanning anmodet: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Gendan slettede filer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Dine diske kan ikke læses uden administratorrettigheder.&lt;/b&gt;&lt;br&gt;Fennmark læser kun diske og ændrer dem aldrig, men systemet lader kun en administrator læse dem. For at søge efter slettede filer på en disk skal du lukke Fennmark, starte det igen og indtaste administratoradgangskoden, når du bliver bedt om det. Fra en terminal kan du også starte det med:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Indtil da kan du stadig åbne diskaftryk og søge i dine egne mapper.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Dine diske kan ikke læses uden administratorrettigheder.&lt;/b&gt;&lt;br&gt;Fennmark læser kun diske og ændrer dem aldrig, men systemet lader kun en administrator læse dem.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>For at søge efter slettede filer på en disk skal du lukke Fennmark, starte det igen og indtaste administratoradgangskoden, når du bliver bedt om det. Fra en terminal kan du også starte det med:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark kunne ikke bede om administratoradgangskoden: der kører ingen adgangskodedialog (polkit-godkendelsesagent) på dette skrivebord. Start i stedet Fennmark fra en terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark kunne ikke bede om administratoradgangskoden: polkit-tjenesten svarer ikke. Start i stedet Fennmark fra en terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark kunne ikke bede om administratoradgangskoden: pkexec (Debian-pakken pkexec) er ikke installeret. Start i stedet Fennmark fra en terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark kunne ikke bede om administratoradgangskoden: dens polkit-regel er ikke installeret (en ny installation af Fennmark lægger den på plads). Start i stedet Fennmark fra en terminal:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>Indtil da kan du stadig åbne diskaftryk.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>Disklisten indlæses. Det, du valgte, åbnes, så snart den er indlæst.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Disken er fjernet</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>Den disk eller partition, du valgte, er ikke længere tilsluttet og kan derfor ikke scannes. Tilslut den igen, og vælg den en gang til.</translation>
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
        <translation>Beskedtekst.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Venlig påmindelse</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Vælg de filer eller mapper, du vil gendanne</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Klik på &quot;Gendan nu&quot;</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Forstået</translation>
    </message>
</context>
<context>
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>Afspilning kræver en anden skrivebordsbruger end root; den er slået fra her.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Afspilleren kunne ikke startes.</translation>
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
        <translation>Kontakt en ekspert</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Gendan nu</translation>
    </message>
    <message>
        <source>I see</source>
        <translation>Forstået</translation>
    </message>
</context>
<context>
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Forbered gendannelse</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Vælg, hvor dine data skal gemmes:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Vælg destinationsmappe</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Valgt:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>filer, samlet størrelse (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Ledig plads på destinationsdisken</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>Den valgte mappe har ikke nok plads. Vælg en mappe på en anden partition.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Der kan ikke gemmes i denne sti. Vælg igen.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Bevar mappestrukturen</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Gem på et eksternt lager, så filerne ikke bliver beskadiget. Tilslut et USB- eller eksternt drev.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>Filerne kan ikke gemmes på den partition, de kommer fra. Vælg en anden placering.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Vælg mappen, hvor filerne skal gemmes</translation>
    </message>
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Kan ikke afgøre, om mappen er på disken, der gendannes. Vælg en anden disk.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>fil, samlet størrelse (</translation>
    </message>
    <message>
        <source>Recovery completed</source>
        <translation>Gendannelsen er fuldført</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Gendannet</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>filer, samlet størrelse (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Vis filer</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Gemt i: </translation>
    </message>
    <message>
        <source>Recovery incomplete</source>
        <translation>Gendannelsen er ufuldstændig</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Ikke gendannet: %1 filer</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>og %1 mere</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>%1 af de valgte filer blev ikke skrevet: kun deres navne blev fundet, indholdet er væk.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>Ingen skrivebordsbruger er logget ind, så mappen kan ikke åbnes herfra. Filerne ligger i gemmestien ovenfor.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>Mappen kunne ikke åbnes. Filerne ligger i gemmestien ovenfor.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Intet at gendanne</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Ufærdige filer fra en tidligere, afbrudt gendannelse fjernet fra gemmemappen: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Ikke læst helt: %1 filer</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Nogle dele af disse filer kunne ikke læses fra disken. Alt andet blev gemt i filer, der er mærket som ufuldstændige:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: %2 af %3 kunne ikke læses</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: hvor dens data ligger, kunne ikke læses efter de første %2; de resterende %3 er gemt som nuller</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Ikke kontrolleret: %1 filer</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>Efter en formatering registrerer disken ikke længere, hvor de senere dele af disse filer ligger. De blev gemt, som om hver lå i ét stykke, hvilket kan være forkert: kontrollér dem, før du stoler på dem. De er markeret som ikke kontrolleret:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>Indholdet passer ikke til filtypen: %1 filer</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Disse filer blev gemt, men de begynder ikke som filer af deres type: de kan være tomme eller indeholde andre data:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>fil, samlet størrelse (</translation>
    </message>
    <message>
        <source>Recover files</source>
        <translation>Gendan filer</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Gendanner:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Gendannet</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>filer, samlet størrelse (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, hastighed</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Gem i:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Bekræft lukning</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Gendannelsen er i gang. Hvis du lukker programmet, går filer tabt. Det anbefales at fortsætte gendannelsen.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Stop gendannelsen</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Fortsæt gendannelsen</translation>
    </message>
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (ufuldstændig)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (ikke kontrolleret)</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Opdaterer diske, vent venligst</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Vender tilbage til startsiden, vent venligst...</translation>
    </message>
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>Scanningen gør det igangværende trin færdigt. På en stor eller langsom disk kan det tage et stykke tid.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>Disken er holdt op med at svare, så scanningen kan ikke afsluttes, før den svarer igen.</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Søger efter slettede filer</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Dybdescanning</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Scanner formateret partition</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Scanner efter filsignaturer</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Scanner slettet partition</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Scanner partition med ændret filsystem</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Scanner mistet partition</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Scanner: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation>Filstørrelse</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>Filstatus</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Filmærker</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Filtype</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation>Ændringsdato</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>En diskscanning er i gang. Hvis du lukker programmet, går fremskridtet tabt. Vi anbefaler at fortsætte scanningen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Bekræft lukning</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Luk programmet</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Fortsæt scanningen</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Scanning efter slettede filer</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Afslut programmet? Data, der ikke er gemt, kan gå tabt.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Afslutter, vent venligst...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Venlig påmindelse</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Scanner skrivebordet</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Scanner papirkurven</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Scanner valgte mapper</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Scanner: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Scanner: Skrivebord</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Scanner: Papirkurv</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> filer</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(i alt</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, fundne filer </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Under gendannelsen opstod der en fejl på destinationsenheden. Vælg venligst stien til de gendannede filer igen.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Forløbet tid:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Udvidet scanning</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Søgeresultater: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Hurtig scanning fuldført, antal fundne filer: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Fejl under gendannelse</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Scanning fuldført: fundne filer </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Scanningen blev afbrudt</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Scanningen er sat på pause</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Ordner mapper: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Disken kan ikke læses korrekt. Kontroller, at enheden er tilsluttet korrekt.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Tip: Dybdescanningen leder efter flere filer til dig</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Slettede filer</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Papirkurv</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Ukendt mappe</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Dyb gendannelse</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Papirkurv</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>billedfil</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Navn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Oprettet</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Ændret</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sti</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Datagendannelse</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Tilbage fra søgning</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Miniaturer</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Filens placering</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Sti:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Ændret:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>En dyb scanning kan finde flere filer</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Start dyb scanning</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hastighed:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation type="vanished">Valgt:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>filer, i alt</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Gendan nu</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Ryd filtre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Luk</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Ukendt scanning</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Dyb scanning</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Scanning efter formatering</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Signaturscanning</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Scanning af slettede partitioner</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Scanning efter skift af filsystem</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Scanning af tabte partitioner</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Vis eksempel</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Vis eksempel i HEX-tilstand</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Påmindelse om at gå tilbage</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>Disken scannes stadig. Hvis du går tilbage til startsiden, går scanningens fremskridt tabt. Det anbefales at fortsætte gendannelsen.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Tilbage til startsiden</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>Scanningen af disken er fuldført. Hvis du går tilbage til startsiden, går scanningsresultatet tabt. Det anbefales at fortsætte gendannelsen.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Fortsæt gendannelsen</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Vender tilbage til startsiden, vent venligst...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Påmindelse om at stoppe</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>Disken scannes stadig. Efter stop bliver ikke alle tabte data fundet. Vil du virkelig stoppe?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Bekræft stop</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Scanningen stoppes, vent venligst...</translation>
    </message>
    <message>
        <source>Scan stopped: File found </source>
        <translation>Scanning stoppet: fundne filer </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Skjul eksempel</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Vis eksempel</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>søgeresultater</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Valgt (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Klik på en fil for at se en forhåndsvisning af den her.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>Disken holdt op med at svare, så scanningen er afsluttet. De filer, der er fundet indtil nu, vises. Tjek diskens forbindelse, før du scanner den igen.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>Disken svarer ikke</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>Disken svarede ikke, da den blev læst. En scanning finder måske intet og stopper, når disken holder op med at svare. Tjek forbindelsen, eller scan alligevel.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Gå tilbage</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Scan alligevel</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Forlad scanningen og afslut</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Forlad scanningen og gå til startsiden</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>Disken kunne ikke læses</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>En del af disken kunne ikke læses: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Alle forsøg på at læse den mislykkedes. Kontrollér, hvordan den er tilsluttet; er det i orden, kan disken være ved at gå i stykker.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Filer, der ligger der, kan være ufuldstændige. Gendan de filer, du har brug for, til en anden disk snart: en disk, der svigter, kan blive værre.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Scanning afbrudt: fundne filer </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>Disken blev frakoblet under scanningen, så den blev ikke scannet færdig.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Scanning fuldført med læsefejl: fundne filer </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>Intet af disken kunne læses.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>%1 af disken kunne ikke læses. Filer, der ligger der, kan være ufuldstændige.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Forlad scanningen og behold de fundne filer</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>Den seneste scanning venter stadig på en disk, der er holdt op med at svare, så en ny scanning kan ikke starte endnu. Den kan starte, så snart disken svarer igen eller tages ud.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Disk %1, ledig plads</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Papirkurv</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">Størrelse</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Sti</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Skrivebord</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">Slettede filer</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>optaget (et kørende program bruger den)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>ikke mere plads på diskenheden</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>diskenheden er skrivebeskyttet</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>I/O-fejl på enheden</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>ikke tilladt (beskyttet mod ændringer)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>mappen indeholder stadig det, der ikke kunne makuleres</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>fejl (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>den blev flyttet eller erstattet under makuleringen</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">den har andre hårde links: kun dette navn blev fjernet, dataene findes stadig under de andre</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>slettet, før den var helt overskrevet</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>elementet, eller en mappe på stien, blev ændret, efter det blev tilføjet</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Afvist, intet blev rørt: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Ikke fundet: det blev flyttet eller slettet, efter det blev tilføjet; intet blev makuleret</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>det er et monteringspunkt</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>placeringen blev ikke registreret, da det blev tilføjet</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ikke en almindelig fil</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Annulleret: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>Ikke makuleret, findes stadig: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>et monteringspunkt inde i den blev ladt urørt</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Ikke fuldstændig makuleret: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(og %n til)</numerusform>
            <numerusform>(og %n til)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>Annulleret: en del af det findes stadig</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Annulleret: en fil blev slettet, før den var helt overskrevet</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>navnet tilhører nu en anden fil</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>dens data blev ikke overskrevet, fordi andre navne (hårde links) deler dem, og dette navn kunne ikke fjernes: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>dens data blev ikke overskrevet, fordi andre navne (hårde links) deler dem; dette navn blev fjernet</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>den voksede under makuleringen</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>Ikke makuleret: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>filsystemet oplyser ikke, hvor dataene ligger, så intet af dem kunne overskrives</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>Kun dette navn blev fjernet: dataene blev ikke overskrevet, fordi andre navne (hårde links) deler dem</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Indlæser enheder...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Datagendannelse</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Indlæser, vent venligst...</translation>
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
        <translation>Kontrollér forbindelserne</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Hvis den eksterne lagerenhed ikke genkendes, så skift kortlæser eller USB-port, og prøv igen.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Disken vises ikke. Enheden kan være beskadiget eller kan ikke læses af systemet. Du kan se i &lt;span style=&quot; color:#20b7f8;&quot;&gt;diskhåndtering&lt;/span&gt; eller &lt;span style=&quot; color:#20b7f8;&quot;&gt;kontakte teknisk support&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>Ved gendannelse af kameradata</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Sluk først kameraet, tag SD-kortet ud, sæt det i en kortlæser, og prøv at gendanne data.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>Når USB-enheden ikke genkendes</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Tilslut USB-enheden til en port bag på computeren, og prøv at gendanne data.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Diskhåndtering</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Vejledning</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Officielt websted</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>Om os</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Datagendannelse</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Gendannelse med hurtig scanning</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>Gendannelse af USB-nøgle/hukommelseskort</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Gendannelse efter tømt papirkurv</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Gendannelse efter formatering</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Dyb gendannelse</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Gendannelse af egne filformater</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Opret diskaftryk</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Gendan fra aftryk</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>Vis HEX-data</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Makulering af filer</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Scenarietilstand</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Eksperttilstand</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Eksperttilstand</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Scenarietilstand</translation>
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
        <translation>beskedtitel</translation>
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
        <translation>Ukendt</translation>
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
        <translation>Scan</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Papirkurv</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Egen sti</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenter</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Overførsler</translation>
    </message>
    <message>
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Åbn mappe</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>En enhed, pipe eller socket kan ikke makuleres</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>Rodmappen kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>En vigtig systemmappe kan ikke slettes (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>Mappen med alle brugermapperne kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>Brugermappen kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>Den beskyttede systemmappe ($Recycle.Bin) kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>Den beskyttede systemmappe (System Volume Information) kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>Den aktuelle brugers skrivebordsmappe kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>Mappen for det kørende program kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>En mappe, der indeholder dette program, kan ikke slettes</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>Stien blev ændret, mens den blev kontrolleret</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>Et monteringspunkt kan ikke makuleres</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Forrige fil</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Næste fil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Valgt:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>filer, i alt</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Før reparation</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Beskadiget fil, kan ikke vises</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Repareres</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Upload til reparation</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Ændret:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>gendan</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation> den for at se den.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>Filen kan være tømt eller overskrevet. Data er beskadiget. Eksempelvisning og gendannelse er ikke mulig.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Eksempelvisning mislykkedes</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Dette filformat kan ikke vises som eksempel. For at se den, </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation> den til computeren.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Krypterede filer kan ikke vises som eksempel. For at se den, </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation> den til computeren.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>Filen er for stor til eksempelvisning.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>Filen er større end</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. Ingen eksempelvisning; </translation>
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
        <translation>Eksempelvisning er ikke mulig for krypterede filer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Indlæser...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Indlæsning mislykkedes eller understøttes ikke</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>Filen repareres.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>Filen er beskadiget, og reparationen mislykkedes.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Reparationen er fuldført. Noget formatering eller indhold kan være gået tabt. Kontrollér efter gendannelsen.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>Reparationen mislykkedes. Upload filen til reparation online.</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>Filens struktur og data analyseres og genopbygges online, vent venligst til reparationen er færdig...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Bemærk</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>Dokumentet repareres online</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Stop reparation</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Fortsæt reparation</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>Cloud-reparation bruger krypteret upload og download og gemmer ikke filer, så du behøver ikke at bekymre dig om dit privatliv.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>Forhåndsvisningen tog for lang tid. Du kan se filen, når du har gendannet den.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Eksempler er slået fra: der er ingen skrivebordsbruger at lave dem som og ingen eksempelkonto.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Eksempler er slået fra: eksempelprogrammet kunne ikke startes.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Dette produkt kan ikke køre i Wine.</translation>
    </message>
    <message>
        <source>Risk Warning</source>
        <translation>Risikoadvarsel</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Vælg igen</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Fejl under gendannelse</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Disken kan ikke læses korrekt. Kontroller, at enheden er tilsluttet korrekt.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Under gendannelsen opstod der en fejl på destinationsenheden. Vælg venligst stien til de gendannede filer igen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark kører allerede, men svarer ikke lige nu. Det er måske optaget af en disk, der svarer langsomt. Vil du vente, eller afslutte og prøve igen senere?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Gem ikke data på denne partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Hvis du gemmer her, kan fildata blive &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overskrevet, gå tabt for altid eller blive beskadiget&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Tilslut hellere en ekstern lagerenhed (f.eks. et USB-stik eller en ekstern harddisk), og vælg et andet sted at gemme.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark kan ikke afgøre, om mappen ligger på disken, der gendannes&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;I så fald vil du ved at gemme der &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overskrive de filer, du vil have tilbage&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Tilslut en ekstern lagerenhed (f.eks. et USB-stik eller en ekstern harddisk), og vælg en mappe på den.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark er allerede åben med administratorrettigheder. Af hensyn til din sikkerhed tager den ikke imod filer til makulering fra andre programmer. Dens vindue er nu forrest: vælg filerne, der skal makuleres, der.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>Søgningen, der kører her, stopper.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>Filerne, der er fundet her, vises ikke længere: behold dette vindue for først at gendanne nogle af dem.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>Det, dette vindue gør nu, stopper.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark med administratorrettigheder</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark er åbnet igen med administratorrettigheder, så det kan læse dine diske. Det træder i stedet for dette vindue.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Behold dette vindue</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark scannede ikke “%1”: programmet, der bad om det, kører under en konto, der ikke må læse mappen.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark scannede ikke “%1”: mappen svarede ikke. Dens disk eller netværksdrev svarer måske ikke.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark scannede ikke “%1” for programmet, der bad om det: det svarer til et helt drev. Vælg drevet her i Fennmark-vinduet for at scanne det.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark scannede ikke “%1”: det er optaget. Prøv igen, når arbejdet i dette vindue er færdigt.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark fandt intet drev uden filsystem (RAW) at scanne. Vælg en disk her i Fennmark-vinduet.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark kan ikke scanne “%1”: mappen findes ikke.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>De gendannede filer blev skrevet til &quot;%1&quot;, men mappen blev afbrudt under gendannelsen (dens drev blev afmonteret eller fjernet), så de kan ikke nås der nu. Tilslut drevet igen, og se i mappen, eller gendan filerne igen til en anden mappe.</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Mere</translation>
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
        <translation>Kontakt os</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimer</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maksimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan størrelse</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>ledig plads</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Skjult partition</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>svarer ikke</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 findes ikke eller kan ikke nås</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 er en mappe, ikke et diskaftryk</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 er en pipe, ikke et diskaftryk</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 er en socket, ikke et diskaftryk</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 er en enhed, ikke et diskaftryk</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 er tom</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 er kortere end én sektor, for kort til at være et diskaftryk</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 er ikke en diskaftryksfil</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan ikke læses</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">Rodmappen kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">En vigtig systemmappe kan ikke slettes (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">Brugermappen kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">Mappen for det kørende program kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">En mappe, der indeholder dette program, kan ikke slettes</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Hurtig scanning</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">USB-nøgler og hukommelseskort</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Papirkurv</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Formateret partition</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Dyb gendannelse</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Egne filtyper</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Opret diskaftryk</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Gendan fra diskaftryk</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Diskviser</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Makulering af filer</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Avancerede værktøjer</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Tilbage til gendannelse</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Vælg, hvor filerne gik tabt, og scan stedet</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Vælg USB-nøglen eller hukommelseskortet, der skal scannes</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Gendan filer, der er tømt fra papirkurven</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Gendan filer fra en formateret partition</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Gennemsøg en hel disk sektor for sektor</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Find filer af dine egne typer</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Gem en disk i en aftryksfil</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Gendan filer fra et diskaftryk</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Se en disks sektorer</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Makulér filer, så de ikke kan gendannes</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">Dette værktøj kommer i en senere version af programmet.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Scan hele disken</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Skrivebord</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Scan</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Papirkurv</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>Aftrykket kan ikke gemmes på den disk, det kopierer.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>Aftrykket kan ikke gemmes på den partition, det kopierer.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Ikke nok ledig plads</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 rummer filer på højst 4 GB. Vælg et andet sted eller et NTFS-drev.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>Et aftryk kan kun gemmes som en fil i en mappe på en disk.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Der findes allerede en fil med dette navn. Vælg et nyt navn.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Vælg den partition eller disk, der skal kopieres til et aftryk</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Partitionsliste</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Diskliste</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>Enheden har intet medie. Tilslut det, og prøv igen.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Vælg, hvor diskaftryksfilen skal gemmes!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>Lokale partitioner</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Vælg en eksempelmappe for at udtrække kendetegn og gendanne</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Standardformater</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Brugerdefinerede formater</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Hvis det ønskede filformat ikke findes, så brug et brugerdefineret filformat</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Vælg eksempelmappen</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Vælg de filtyper, der skal gendannes</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Vælg disk eller partition med de mistede filer til dyb scanning</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>Dynamiske diske understøtter ikke dyb gendannelse. Skift til </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Hurtig scanning</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation>, og vælg en partition at gendanne.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Diskliste</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>Tilføj filer eller mapper, der skal makuleres</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Bemærk: Makulerede filer kan ikke gendannes, så vær forsigtig.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Makulér nu</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>Makuleringshistorik</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Tilføj fil</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Tilføj mappe</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Tilføj filer eller mapper til makulering</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Venlig påmindelse</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>Systemfiler og -mapper kan ikke makuleres; det kan få systemet til at fungere forkert.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Vælg filer</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Makulering af filer</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>De valgte filer eller mapper bliver slettet fuldstændigt og kan ikke gendannes. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>{0} elementer valgt til makulering, {1} makuleret, {2} mislykkedes. Luk det program, der bruger dem, eller genstart computeren, og prøv igen.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>0 elementer valgt til makulering, 0 makuleret</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>{0} elementer valgt til makulering, {1} makuleret, {2} ikke makuleret.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>{0} elementer valgt til makulering, {1} makuleret, {2} mislykkedes, {3} ikke makuleret. Luk det program, der bruger dem, eller genstart computeren, og prøv igen.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Vælg en partition eller disk, og vis HEX-data</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Partitionsliste</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>Vis data</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Diskliste</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>Vælg den ved en fejl formaterede partition til scanning og gendannelse</translation>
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
        <translation>Angivet placering</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Lokal diskpartition</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Vælg placeringen af de mistede filer til scanning og gendannelse</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Gemte diskaftryk</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Vælg et gemt diskaftryk at scanne og gendanne fra</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Åbn aftryksfil</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Dette aftryk er allerede indlæst.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>Dette er ikke et læsbart diskaftryk.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Angivet placering</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Papirkurv</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Vælg, hvor filerne lå, før de kom i papirkurven, til scanning og gendannelse</translation>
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
        <translation>Vælg disk eller partition med de mistede filer til scanning og gendannelse</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Ekstern enhed</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>Ingen USB-enhed fundet.</translation>
    </message>
</context>
</TS>
