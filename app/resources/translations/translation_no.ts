<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Datagjenoppretting</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Versjon:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Programvare fra tredjeparter</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Personvernerklæring</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Brukeravtale</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Krasjtest av programmet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Krasj nå</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Enhetsnavn</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Type diskbilde</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Plassering av diskbildet</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Lagret</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Størrelse på diskbildet</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skann</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Diskbilde</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Partisjonsbilde</translation>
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
        <translation>Ferdig: </translation>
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
        <translation>Lagre i:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Vis i mappe</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Skann</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Ferdig: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Lag diskbilde</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">Lager diskbilde av </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">disken </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">partisjonen </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, vent litt...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>Diskbildet er laget</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>Diskbildet mislyktes</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>Diskbildet ble laget</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>Diskbildet kunne ikke lages</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Lagret i: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>Diskbildet ble avbrutt</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Feilkode</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Ukjent feil</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Ikke lagret: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>Lager diskbilde av disken %1, vent litt...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>Lager diskbilde av partisjonen %1, vent litt...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>Avbildningen ble opprettet, men deler av disken kunne ikke leses.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1 (%2 byte) kunne ikke leses og ble skrevet som nuller.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Bilde opprettet med uleselige deler</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Velg filtypene som skal gjenopprettes</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>Gjenkjenningen av kjennetegn er fullført. Velg filformatene som skal gjenopprettes</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Lagre mer enn 10 filer i samme format, men med ulikt innhold, i samme mappe</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Velg en mappe...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Velg mappe</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Velg alle</translation>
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
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musikk</translation>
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
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Velg filtypene som skal gjenopprettes</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Enhetsdetaljer</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Koble til USB-enheten eller SD-kortet for å starte gjenopprettingen.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>Leser disken...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>Disken svarer ikke. Innholdet vises her så snart den svarer igjen; du kan lukke dette vinduet i mellomtiden.</translation>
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
        <translation>Skann</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Enhetsnavn: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Kapasitet: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Skann hele disken</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Kapasitet:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Disketikett:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>Lag nå</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Ukjent</translation>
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
        <translation>svarer ikke</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Dra og slipp filene eller mappene som skal makuleres, hit</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>oppdater</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Kontroller enhetene og</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>oppdater</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>Fant ingen tapte partisjoner</translation>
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
        <translation>Kontakt oss</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Skann WeChat-koden for å kontakte kundestøtte</translation>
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
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Åpningstider </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(unntatt helligdager)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Tilbakemelding og forslag</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Vanlige spørsmål</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Vi tar gjerne imot forslag til forbedringer av produktet.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Kontaktinformasjon</translation>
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
        <translation>QQ, telefonnummer eller WeChat-ID, så vi raskt kan kontakte deg og redde dataene dine.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Skriv tilbakemeldingen din.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>Tilbakemeldingen kan være på høyst 200 tegn.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Oppgi kontaktinformasjonen din.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Takk for tilbakemeldingen, vi tar snart kontakt!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>QQ-ID-en er kopiert til utklippstavlen</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>Melding</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>Makulering av filer</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Makulering pågår, vent litt...</translation>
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
        <translation>Filnavn</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Bane</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Endret</translation>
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
        <translation>Makuleringslogg</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Tidspunkt</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>Makulerte filer/mapper</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antall</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Tøm loggen</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>Filer du har lagt til</translation>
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
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>RAW-bilder</translation>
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
        <translation>E-post</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databaser</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Uten filendelse</translation>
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
        <translation>Oppdater enhetslisten</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Velg et annet diskbilde</translation>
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
        <translation>Enhetsnavn: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Kapasitet: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>oppdater</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Velg et annet diskbilde</translation>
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
        <translation>Partisjon</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Lag nå</translation>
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
        <translation>Sikkerhetskopier disken</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Velg filstørrelse for sikkerhetskopien:</translation>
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
        <translation>Alle sektorer</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Alle klynger</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Klyngekjeder</translation>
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
        <translation>Søkemetode</translation>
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
        <translation>Søketekst</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Søk nå</translation>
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
        <translation>Produktrevisjon</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Buss</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Partisjonstabell</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>Fil-ID:</translation>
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
        <translation>Header skadet</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Forhåndsvisning vellykket</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Forhåndsvisning mislyktes</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>Filstatus:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Enhetsnavn: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Enhetstype: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>disk</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>partisjon</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Enhetsstørrelse: </translation>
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
        <translation>Enhetsforskyvning: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>Forskyvning for første klynge: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Uten navn</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Partisjon %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Egenskap</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Total kapasitet</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Byte per sektor</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Byte per klynge</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Sektorer totalt</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Kunne ikke leses fra disken (et skadet sted): disse bytene er ukjente, ikke nuller.</translation>
    </message>
</context>
<context>
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Ulagrede Office-filer</translation>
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
        <translation>Verdi</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>Bare navnet på denne filen ble funnet: innholdet er borte, så den kan verken forhåndsvises eller gjenopprettes.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>ufullstendig</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>Hvor en del av denne filen ligger, kunne ikke leses fra disken: den delen kan ikke gjenopprettes og lagres som nuller.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>ikke kontrollert</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Denne filen ble funnet etter en formatering: hvor de senere delene ligger, er en gjetning som ikke kan kontrolleres, så kopien kan inneholde deler av andre filer.</translation>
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
        <translation>Siste 7 dager</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Siste 30 dager</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Tilpass</translation>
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
        <translation>Sluttdatoen er før startdatoen.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Mindre enn 1 MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Større enn 1 GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Tilpass</translation>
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
        <translation>Den nedre størrelsen er ikke et heltall.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Angi den øvre størrelsen.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>Den øvre størrelsen er ikke et heltall.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>Den øvre størrelsen må være større enn 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Velg en enhet.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>Størrelsen er for stor.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>Den øvre størrelsen er mindre enn den nedre.</translation>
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
        <translation>Tilbakestill</translation>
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
        <translation>Fjern dette filteret</translation>
    </message>
</context>
<context>
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Søker</translation>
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
        <translation>Søk på andre stasjoner</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Vis disker</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Dyp skanning</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>Papirkurven kan ikke søkes gjennom etter navn</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>Denne mappen kan ikke søkes gjennom etter navn</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark kan ikke se hvilket filsystem skrivebordets papirkurv (%1) ligger på.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark kan ikke se hvilket filsystem «%1» (%2) ligger på.</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>Skrivebordets papirkurv (%1) ligger på en partisjon med filsystemet %2.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>«%1» (%2) ligger på en partisjon med filsystemet %3.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark kan ikke søke etter slettede filer etter navn på %1.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>Disken kan ikke leses uten administratorrettigheter.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>Disken er ikke blant diskene Fennmark viser.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>En dyp skanning av partisjonen %1 leter etter slettede filer ut fra innholdet. Den finner mange slags filer, men ikke navnene eller mappene deres.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>På siden «Dyp gjenoppretting» kan du velge en disk som skal søkes gjennom etter innhold.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>Papirkurvene på de andre stasjonene (%1) kan fortsatt søkes gjennom.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>«%1» (%2) ligger på en nettverksressurs (%3), ikke på en disk i denne datamaskinen.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>«%1» (%2) ligger i datamaskinens minne (%3), ikke på en disk.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark kan ikke avgjøre hvilken disk som inneholder «%1» (%2).</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Forskyvning</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>Disse bytene kunne ikke leses fra disken (en skadet sektor). Innholdet er ukjent: «??» står for hver av dem.</translation>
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
        <translation type="vanished">Bytene i «%1» slik de ligger på disken. Ingenting endres her på disken.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">Bytene i «%1» kan ikke leses: filen er ikke lenger kjent.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Diskene dine kan ikke leses uten administratorrettigheter.&lt;/b&gt;&lt;br&gt;Fennmark leser bare disker og endrer dem aldri, men systemet lar bare en administrator lese dem. For å søke etter slettede filer på en disk må du lukke Fennmark, starte det på nytt og skrive inn administratorpassordet når du blir bedt om det. Fra en terminal kan du også starte det med:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Inntil da kan du fortsatt åpne diskavbildninger og søke i mappene nedenfor.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Enheter</translation>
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
        <translation type="vanished">Fennmark filgjenoppretting
Versjon %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Åpne diskavbildning...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Åpne diskavbildning</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">Ingen disker vist: lesing av disker krever administratorrettigheter</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 diskavbildninger; lesing av disker krever administratorrettigheter</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 enheter</translation>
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
        <translation type="vanished">Nedlastinger</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Skanning forespurt: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Gjenopprett slettede filer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Diskene dine kan ikke leses uten administratorrettigheter.&lt;/b&gt;&lt;br&gt;Fennmark leser bare disker og endrer dem aldri, men systemet lar bare en administrator lese dem. For å søke etter slettede filer på en disk lukker du Fennmark, starter det på nytt og skriver inn administratorpassordet når du blir bedt om det. Fra en terminal kan du også starte det med:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Inntil da kan du fortsatt åpne diskbilder og søke i dine egne mapper.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Diskene dine kan ikke leses uten administratorrettigheter.&lt;/b&gt;&lt;br&gt;Fennmark leser bare disker og endrer dem aldri, men systemet lar bare en administrator lese dem.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>For å søke etter slettede filer på en disk lukker du Fennmark, starter det på nytt og skriver inn administratorpassordet når du blir bedt om det. Fra en terminal kan du også starte det med:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark kunne ikke be om administratorpassordet: ingen passorddialog (polkit-autentiseringsagent) kjører på dette skrivebordet. Start Fennmark fra en terminal i stedet:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark kunne ikke be om administratorpassordet: polkit-tjenesten svarer ikke. Start Fennmark fra en terminal i stedet:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark kunne ikke be om administratorpassordet: pkexec (Debian-pakken pkexec) er ikke installert. Start Fennmark fra en terminal i stedet:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark kunne ikke be om administratorpassordet: polkit-regelen er ikke installert (en ny installasjon av Fennmark legger den på plass). Start Fennmark fra en terminal i stedet:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>Inntil da kan du fortsatt åpne diskbilder.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>Disklisten leses. Det du valgte, åpnes så snart den er lest.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Disken er fjernet</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>Disken eller partisjonen du valgte, er ikke lenger tilkoblet og kan derfor ikke skannes. Koble den til igjen, og velg den på nytt.</translation>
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
        <translation>Meldingstekst.</translation>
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
        <translation>1. Velg filene eller mappene du vil gjenopprette</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Klikk på «Gjenopprett nå»</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Forstått</translation>
    </message>
</context>
<context>
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>Avspilling krever en annen skrivebordsbruker enn root; den er slått av her.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Avspilleren kunne ikke startes.</translation>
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
        <translation>Gjenopprett nå</translation>
    </message>
    <message>
        <source>I see</source>
        <translation>Jeg forstår</translation>
    </message>
</context>
<context>
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Forbered gjenoppretting</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Velg hvor dataene skal lagres:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Velg målmappe</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Valgt:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>filer, total størrelse (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Ledig plass på måldisken</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>Den valgte mappen har ikke nok plass. Velg en mappe på en annen partisjon.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Kan ikke lagre i denne banen. Velg på nytt.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Behold mappestrukturen</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Lagre på en ekstern lagringsenhet så filene ikke blir skadet. Koble til en USB- eller ekstern stasjon.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>Filene kan ikke lagres på partisjonen de kommer fra. Velg et annet sted.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Velg mappen der filene skal lagres</translation>
    </message>
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Uvisst om mappen er på disken som gjenopprettes. Velg en annen disk.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>fil, total størrelse (</translation>
    </message>
    <message>
        <source>Recovery completed</source>
        <translation>Gjenopprettingen er fullført</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Gjenopprettet</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>filer, total størrelse (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Vis filer</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Lagret i: </translation>
    </message>
    <message>
        <source>Recovery incomplete</source>
        <translation>Gjenopprettingen er ufullstendig</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Ikke gjenopprettet: %1 filer</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>og %1 til</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>%1 av de valgte filene ble ikke skrevet: bare navnene ble funnet, innholdet er borte.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>Ingen skrivebordsbruker er logget inn, så mappen kan ikke åpnes herfra. Filene ligger i lagringsbanen ovenfor.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>Mappen kunne ikke åpnes. Filene ligger i lagringsbanen ovenfor.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Ingenting å gjenopprette</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Uferdige filer fra en tidligere, avbrutt gjenoppretting fjernet fra lagringsmappen: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Ikke lest i sin helhet: %1 filer</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Noen deler av disse filene kunne ikke leses fra disken. Alt annet ble lagret, i filer som er merket som ufullstendige:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: %2 av %3 kunne ikke leses</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: hvor dataene ligger, kunne ikke leses etter de første %2; de resterende %3 er lagret som nuller</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Ikke kontrollert: %1 filer</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>Etter en formatering registrerer ikke disken lenger hvor de senere delene av disse filene ligger. De ble lagret som om hver lå i ett stykke, noe som kan være feil: kontroller dem før du stoler på dem. De er merket som ikke kontrollert:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>Innholdet passer ikke til filtypen: %1 filer</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Disse filene ble lagret, men de begynner ikke slik filer av sin type gjør: de kan være tomme eller inneholde andre data:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>fil, total størrelse (</translation>
    </message>
    <message>
        <source>Recover files</source>
        <translation>Gjenopprett filer</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Gjenoppretter:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Gjenopprettet</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>filer, total størrelse (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, hastighet</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Lagre i:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Bekreft lukking</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Gjenopprettingen pågår. Hvis du lukker programmet, går filer tapt. Det anbefales å fortsette gjenopprettingen.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Stopp gjenopprettingen</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Fortsett gjenopprettingen</translation>
    </message>
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (ufullstendig)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (ikke kontrollert)</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Oppdaterer disker, vent litt</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Går tilbake til startsiden, vent litt...</translation>
    </message>
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>Skanningen gjør ferdig trinnet den er i gang med. På en stor eller treg disk kan det ta litt tid.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>Disken har sluttet å svare, så skanningen kan ikke avsluttes før den svarer igjen.</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Skanner</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Søker etter slettede filer</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Dypskanning</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Skanner formatert partisjon</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Skanner etter filsignaturer</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Skanner slettet partisjon</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Skanner partisjon med endret filsystem</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Skanner tapt partisjon</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Skanner: </translation>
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
        <translation type="vanished">Filmerker</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Filtype</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation>Endringsdato</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>En diskskanning pågår. Hvis du lukker programmet, går fremdriften tapt. Vi anbefaler å fortsette skanningen.</translation>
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
        <translation>Bekreft lukking</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Lukk programmet</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Fortsett skanningen</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Skanning etter slettede filer</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Avslutte programmet? Data som ikke er lagret, kan gå tapt.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Avslutter, vent litt...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Påminnelse</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Skanner skrivebordet</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Skanner papirkurven</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Skanner valgte mapper</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Skanner: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Skanner: Skrivebord</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Skanner: Papirkurv</translation>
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
        <translation>, funnet filer </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Under gjenopprettingen oppstod det en feil på målenheten. Velg mappen for de gjenopprettede filene på nytt.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Medgått tid:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Utvidet skanning</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Søkeresultater: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Hurtigskanning fullført, antall funne filer: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Feil ved gjenoppretting</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Skanning fullført: funnet filer </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Skanningen ble avbrutt</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Skanningen er satt på pause</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Ordner mapper: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Disken kan ikke leses riktig. Kontroller at enheten er riktig tilkoblet.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Tips: Dypskanningen leter etter flere filer for deg</translation>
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
        <translation>Ukjent mappe</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Dyp gjenoppretting</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Papirkurv</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>bildefil</translation>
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
        <translation>Opprettet</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Endret</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Bane</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Datagjenoppretting</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Tilbake fra søk</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Miniatyrbilder</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Filens plassering</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Velg alle</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvis</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Bane:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Endret:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>En dyp skanning kan finne flere filer</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Start dyp skanning</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hastighet:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation type="vanished">Valgt:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>filer, totalt</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Gjenopprett nå</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Fjern filtre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Lukk</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Ukjent skanning</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Dyp skanning</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Skanning etter formatering</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Signaturskanning</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Skanning av slettede partisjoner</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Skanning etter bytte av filsystem</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Skanning av tapte partisjoner</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Forhåndsvis element</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Forhåndsvis i HEX-modus</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Påminnelse om å gå tilbake</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>Disken skannes fortsatt. Hvis du går tilbake til startsiden, går skannefremdriften tapt. Det anbefales å fortsette gjenopprettingen.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Tilbake til startsiden</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>Skanningen av disken er fullført. Hvis du går tilbake til startsiden, går skanneresultatet tapt. Det anbefales å fortsette gjenopprettingen.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Fortsett gjenopprettingen</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Går tilbake til startsiden, vent litt...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Påminnelse om å stoppe</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>Disken skannes fortsatt. Etter stopp blir ikke alle tapte data funnet. Vil du virkelig stoppe?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Bekreft stopp</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Skanningen stoppes, vent litt...</translation>
    </message>
    <message>
        <source>Scan stopped: File found </source>
        <translation>Skanning stoppet: funnet filer </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Skjul forhåndsvisning</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Vis forhåndsvisning</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>søkeresultater</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Valgt (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Klikk på en fil for å se en forhåndsvisning av den her.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>Disken sluttet å svare, så skanningen er avsluttet. Filene som er funnet så langt, vises. Sjekk diskens tilkobling før du skanner den på nytt.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>Disken svarer ikke</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>Disken svarte ikke da den ble lest. En skanning finner kanskje ingenting og stopper når disken slutter å svare. Sjekk tilkoblingen, eller skann likevel.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Gå tilbake</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Skann likevel</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Forlat skanningen og avslutt</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Forlat skanningen og gå til startsiden</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>Disken kunne ikke leses</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>En del av disken kunne ikke leses: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Alle forsøk på å lese den mislyktes. Kontroller hvordan den er koblet til; er det i orden, kan disken være i ferd med å svikte.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Filer som ligger der, kan være ufullstendige. Gjenopprett filene du trenger, til en annen disk snart: en disk som svikter, kan bli verre.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Skanning avbrutt: funnet filer </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>Disken ble koblet fra under skanningen, så den ble ikke skannet ferdig.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Skanning fullført med lesefeil: funnet filer </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>Ingenting på disken kunne leses.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>%1 av disken kunne ikke leses. Filer som ligger der, kan være ufullstendige.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Forlat skanningen og behold filene som ble funnet</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>Den siste skanningen venter fortsatt på en disk som har sluttet å svare, så en ny skanning kan ikke starte ennå. Den kan starte så snart disken svarer igjen eller kobles fra.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Disk %1, ledig plass</translation>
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
        <translation type="vanished">Bane</translation>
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
        <translation>opptatt (et kjørende program bruker den)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>ikke mer ledig plass på volumet</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>volumet er skrivebeskyttet</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>I/U-feil på enheten</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>ikke tillatt (beskyttet mot endringer)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>mappen inneholder fortsatt det som ikke kunne makuleres</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>feil (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>den ble flyttet eller erstattet under makuleringen</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">den har andre harde lenker: bare dette navnet ble fjernet, dataene finnes fortsatt under de andre</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>slettet før den var fullstendig overskrevet</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>elementet, eller en mappe i banen, ble endret etter at det ble lagt til</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Avvist, ingenting ble rørt: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Ikke funnet: det ble flyttet eller slettet etter at det ble lagt til; ingenting ble makulert</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>det er et monteringspunkt</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>plasseringen ble ikke registrert da det ble lagt til</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ikke en vanlig fil</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Avbrutt: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>Ikke makulert, finnes fortsatt: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>et monteringspunkt inne i den ble latt være i fred</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Ikke fullstendig makulert: %1</translation>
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
        <translation>Avbrutt: en del av det finnes fortsatt</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Avbrutt: en fil ble slettet før den var fullstendig overskrevet</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>navnet tilhører nå en annen fil</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>dataene ble ikke overskrevet fordi andre navn (harde lenker) deler dem, og dette navnet kunne ikke fjernes: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>dataene ble ikke overskrevet fordi andre navn (harde lenker) deler dem; dette navnet ble fjernet</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>den vokste under makuleringen</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>Ikke makulert: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>filsystemet oppgir ikke hvor dataene ligger, så ingenting av dem kunne overskrives</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>Bare dette navnet ble fjernet: dataene ble ikke overskrevet fordi andre navn (harde lenker) deler dem</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Laster inn enheter...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Datagjenoppretting</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Laster inn, vent litt...</translation>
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
        <translation>Kontroller tilkoblingene</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Hvis den eksterne lagringsenheten ikke gjenkjennes, bytt kortleser eller USB-port og prøv igjen.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Disken vises ikke. Enheten kan være skadet eller ikke lesbar for systemet. Du kan se i &lt;span style=&quot; color:#20b7f8;&quot;&gt;diskbehandling&lt;/span&gt; eller &lt;span style=&quot; color:#20b7f8;&quot;&gt;kontakte teknisk støtte&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>Ved gjenoppretting av kameradata</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Slå først av kameraet, ta ut SD-kortet, sett det i en kortleser og prøv å gjenopprette dataene.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>Når USB-enheten ikke gjenkjennes</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Koble USB-enheten til en port bak på datamaskinen og prøv å gjenopprette dataene.</translation>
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
        <translation>Diskbehandling</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Veiledning</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Offisielt nettsted</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>Om oss</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Datagjenoppretting</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Gjenoppretting med hurtigskanning</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>Gjenoppretting av minnepinne/minnekort</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Gjenoppretting etter tømt papirkurv</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Gjenoppretting etter formatering</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Dyp gjenoppretting</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Gjenoppretting av egne filformater</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Lag diskbilde</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Gjenopprett fra diskbilde</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>Vis HEX-data</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Makulering av filer</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Scenariomodus</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Ekspertmodus</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Ekspertmodus</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Scenariomodus</translation>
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
        <translation>meldingstittel</translation>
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
        <translation>Ukjent</translation>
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
        <translation>Skann</translation>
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
        <translation>Egen bane</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenter</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Nedlastinger</translation>
    </message>
    <message>
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Åpne mappe</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>En enhet, pipe eller socket kan ikke makuleres</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>Rotkatalogen kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>En viktig systemkatalog kan ikke slettes (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>Katalogen med alle brukerkatalogene kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>Brukerkatalogen kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>Den beskyttede systemkatalogen ($Recycle.Bin) kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>Den beskyttede systemkatalogen (System Volume Information) kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>Skrivebordskatalogen til gjeldende bruker kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>Katalogen til programmet som kjører, kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>En katalog som inneholder dette programmet, kan ikke slettes</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>Banen ble endret mens den ble kontrollert</translation>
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
        <translation>Forhåndsvis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Forrige fil</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Neste fil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Velg alle</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Valgt:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>filer, totalt</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Før reparasjon</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Skadet fil, kan ikke forhåndsvises</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Repareres</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Last opp for reparasjon</translation>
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
        <translation>Endret:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>gjenopprett</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation> den for å se den.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>Filen kan være tømt eller overskrevet. Dataene er skadet. Forhåndsvisning og gjenoppretting er ikke mulig.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Forhåndsvisning mislyktes</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Dette filformatet kan ikke forhåndsvises. For å se den, </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation> den til datamaskinen.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Krypterte filer kan ikke forhåndsvises. For å se den, </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation> den til datamaskinen.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>Filen er for stor til forhåndsvisning.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>Filen er større enn</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. Ingen forhåndsvisning; </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>Etter reparasjon</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>Forhåndsvisning er ikke tilgjengelig for krypterte filer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvis</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Laster inn...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Innlasting mislyktes eller støttes ikke</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>Filen repareres.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>Filen er skadet, og reparasjonen mislyktes.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Reparasjonen er fullført. Noe formatering eller innhold kan ha gått tapt. Kontroller etter gjenopprettingen.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>Reparasjonen mislyktes. Last opp filen for reparasjon på nett.</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>Filens struktur og data analyseres og gjenoppbygges på nett, vent til reparasjonen er ferdig...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Merk</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>Dokumentet repareres på nett</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Stopp reparasjon</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Fortsett reparasjon</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>Skyreparasjon bruker kryptert opplasting og nedlasting og lagrer ikke filer, så du trenger ikke å bekymre deg for personvernet.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>Forhåndsvisningen tok for lang tid. Du kan se filen etter at du har gjenopprettet den.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Forhåndsvisninger er slått av: det finnes ingen skrivebordsbruker å lage dem som, og ingen forhåndsvisningskonto.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Forhåndsvisninger er slått av: forhåndsvisningsprogrammet kunne ikke startes.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Dette produktet kan ikke kjøres i Wine.</translation>
    </message>
    <message>
        <source>Risk Warning</source>
        <translation>Risikovarsel</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Velg på nytt</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Feil ved gjenoppretting</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Disken kan ikke leses riktig. Kontroller at enheten er riktig tilkoblet.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Under gjenopprettingen oppstod det en feil på målenheten. Velg mappen for de gjenopprettede filene på nytt.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark kjører allerede, men svarer ikke akkurat nå. Det kan være opptatt med en disk som svarer sakte. Vil du vente, eller avslutte og prøve igjen senere?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Ikke lagre data på denne partisjonen&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Hvis du lagrer her, kan fildata bli &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overskrevet, gå tapt for godt eller bli skadet&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Koble heller til en ekstern lagringsenhet (for eksempel en minnepinne eller en ekstern harddisk) og velg et annet sted å lagre.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark kan ikke avgjøre om mappen ligger på disken som gjenopprettes&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;I så fall vil lagring der &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overskrive filene du vil ha tilbake&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Koble til en ekstern lagringsenhet (for eksempel en minnepinne eller en ekstern harddisk) og velg en mappe på den.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark er allerede åpen med administratorrettigheter. Av hensyn til sikkerheten din tar den ikke imot filer som skal makuleres fra andre programmer. Vinduet er nå fremst: velg filene som skal makuleres der.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>Søket som kjører her, stopper.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>Filene som er funnet her, vises ikke lenger: behold dette vinduet for å gjenopprette noen av dem først.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>Det dette vinduet gjør nå, stopper.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark med administratorrettigheter</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark er åpnet på nytt med administratorrettigheter slik at det kan lese diskene dine. Det erstatter dette vinduet.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Behold dette vinduet</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark skannet ikke «%1»: programmet som ba om det, kjører under en konto som ikke får lese mappen.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark skannet ikke «%1»: mappen svarte ikke. Disken eller nettverksressursen svarer kanskje ikke.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark skannet ikke «%1» for programmet som ba om det: det tilsvarer en hel stasjon. Velg stasjonen her i Fennmark-vinduet for å skanne den.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark skannet ikke «%1»: det er opptatt. Prøv igjen når arbeidet i dette vinduet er ferdig.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark fant ingen stasjon uten filsystem (RAW) å skanne. Velg en disk her i Fennmark-vinduet.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark kan ikke skanne «%1»: mappen finnes ikke.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>De gjenopprettede filene ble skrevet til «%1», men mappen ble koblet fra under gjenopprettingen (stasjonen ble avmontert eller fjernet), så de kan ikke nås der nå. Koble til stasjonen igjen og se i mappen, eller gjenopprett filene på nytt til en annen mappe.</translation>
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
        <translation>Kontakt oss</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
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
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett størrelse</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>ledig plass</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Skjult partisjon</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>svarer ikke</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 finnes ikke eller kan ikke nås</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 er en mappe, ikke et diskbilde</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 er en pipe, ikke et diskbilde</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 er en socket, ikke et diskbilde</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 er en enhet, ikke et diskbilde</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 er tom</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 er kortere enn én sektor, for kort til å være et diskbilde</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 er ikke en diskbildefil</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan ikke leses</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">Rotkatalogen kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">En viktig systemkatalog kan ikke slettes (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">Brukerkatalogen kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">Katalogen til programmet som kjører, kan ikke slettes</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">En katalog som inneholder dette programmet, kan ikke slettes</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Hurtigskanning</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">Minnepinner og minnekort</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Papirkurv</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Formatert partisjon</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Dyp gjenoppretting</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Egne filtyper</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Lag diskbilde</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Gjenopprett fra diskbilde</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Diskviser</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Makulering av filer</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Avanserte verktøy</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Tilbake til gjenoppretting</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Velg hvor filene gikk tapt, og skann stedet</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Velg minnepinnen eller minnekortet som skal skannes</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Gjenopprett filer tømt fra papirkurven</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Gjenopprett filer fra en formatert partisjon</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Gå gjennom en hel disk sektor for sektor</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Finn filer av egne typer</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Lagre en disk i en diskbildefil</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Gjenopprett filer fra et diskbilde</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Se på sektorene til en disk</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Makuler filer så de ikke kan gjenopprettes</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">Dette verktøyet kommer i en senere versjon av programmet.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Skann hele disken</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Skrivebord</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Skann</translation>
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
        <translation>Diskbildet kan ikke lagres på disken det kopierer.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>Diskbildet kan ikke lagres på partisjonen det kopierer.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Ikke nok ledig plass</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 rommer filer på høyst 4 GB. Velg et annet sted eller en NTFS-stasjon.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>Et diskbilde kan bare lagres som en fil i en mappe på en disk.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Det finnes allerede en fil med dette navnet. Velg et nytt navn.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Velg partisjonen eller disken som skal kopieres til et diskbilde</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Partisjonsliste</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Diskliste</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>Enheten har ikke noe medium. Koble det til og prøv igjen.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Velg hvor diskbildefilen skal lagres!</translation>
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
        <translation>Lokale partisjoner</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Velg en eksempelmappe for å hente ut kjennetegn og gjenopprette</translation>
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
        <translation>Egendefinerte formater</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Hvis filformatet du trenger ikke finnes, bruker du et egendefinert filformat</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Velg eksempelmappen</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Velg filtypene som skal gjenopprettes</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Skann</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Velg disk eller partisjon med de tapte filene for dyp skanning</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>Dynamiske disker støtter ikke dyp gjenoppretting. Bytt til </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Hurtigskanning</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> og velg en partisjon å gjenopprette.</translation>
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
        <translation>Legg til filer eller mapper som skal makuleres</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Merk: Makulerte filer kan ikke gjenopprettes, så vær forsiktig.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Makuler nå</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>Makuleringslogg</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Legg til fil</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Legg til mappe</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Legg til filer eller mapper for makulering</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Påminnelse</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>Systemfiler og -mapper kan ikke makuleres; det kan føre til at systemet ikke fungerer som det skal.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Velg filer</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Velg mappe</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Makulering av filer</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>De valgte filene eller mappene blir slettet fullstendig og kan ikke gjenopprettes. Vil du fortsette?</translation>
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
        <translation>{0} elementer valgt for makulering, {1} makulert, {2} mislyktes. Lukk programmet som bruker dem, eller start datamaskinen på nytt, og prøv igjen.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>0 elementer valgt for makulering, 0 makulert</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>{0} elementer valgt for makulering, {1} makulert, {2} ikke makulert.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>{0} elementer valgt for makulering, {1} makulert, {2} mislyktes, {3} ikke makulert. Lukk programmet som bruker dem, eller start datamaskinen på nytt, og prøv igjen.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Velg en partisjon eller disk og vis HEX-data</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Partisjonsliste</translation>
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
        <translation>Velg partisjonen som ble formatert ved en feil, for skanning og gjenoppretting</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Lokal diskpartisjon</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>USB-partisjon</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Angitt plassering</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Lokal diskpartisjon</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Velg plasseringen til de tapte filene for skanning og gjenoppretting</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Lagrede diskbilder</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Velg et lagret diskbilde å skanne og gjenopprette fra</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Åpne diskbildefil</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Dette diskbildet er allerede lastet inn.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>Dette er ikke et lesbart diskbilde.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Angitt plassering</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Papirkurv</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Velg hvor filene lå før de havnet i papirkurven, for skanning og gjenoppretting</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Lokal diskpartisjon</translation>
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
        <translation>Velg disk eller partisjon med de tapte filene for skanning og gjenoppretting</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Ekstern enhet</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>Fant ingen USB-enhet.</translation>
    </message>
</context>
</TS>
