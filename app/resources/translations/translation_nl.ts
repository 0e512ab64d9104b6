<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Gegevensherstel</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Software van derden</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Gebruikersovereenkomst</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Crashtest van het programma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Nu laten crashen</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Type schijfkopie</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Locatie van de schijfkopie</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Opgeslagen op</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Grootte van de schijfkopie</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Schijfkopie</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Partitiekopie</translation>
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
        <translation>Klaar: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, totaal </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Opslaan in:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Tonen in map</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Klaar: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Schijfkopie maken</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">Bezig met kopie van </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">schijf </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">partitie </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, even geduld...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>Schijfkopie gemaakt</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>Schijfkopie mislukt</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>De schijfkopie is gemaakt</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>De schijfkopie kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Opgeslagen in: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>De schijfkopie is geannuleerd</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Foutcode</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Niet opgeslagen: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>Schijfkopie van schijf %1 wordt gemaakt, even geduld...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>Kopie van partitie %1 wordt gemaakt, even geduld...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>De image is gemaakt, maar delen van de schijf konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1 (%2 bytes) kon niet worden gelezen en is als nullen geschreven.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Image gemaakt met onleesbare delen</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Selecteer de bestandstypen die u wilt herstellen</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>Kenmerkherkenning is voltooid. Selecteer de bestandsformaten die u wilt herstellen</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Sla meer dan 10 bestanden van hetzelfde formaat maar met verschillende inhoud op in dezelfde map</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Selecteer een map...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Bestanden analyseren...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video&apos;s</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archieven</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Selecteer de bestandstypen die u wilt herstellen</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Apparaatgegevens</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Sluit uw USB-apparaat of SD-kaart aan om met het herstel te beginnen.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>De schijf wordt gelezen...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>De schijf reageert niet. Wat erop staat, verschijnt hier zodra hij weer reageert; u kunt dit venster intussen sluiten.</translation>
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
        <translation>Scannen</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Apparaatnaam: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Capaciteit: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Hele schijf scannen</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Capaciteit:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Schijflabel:</translation>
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
        <translation>Nu maken</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> schijf</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>USB-apparaat</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>reageert niet</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Sleep de bestanden of mappen die vernietigd moeten worden hierheen</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>vernieuwen</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Controleer de apparaten en</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>vernieuwen</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>Er zijn geen verloren partities gevonden</translation>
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
        <translation>Contact</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Scan de WeChat-code om contact op te nemen met support</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Technisch expert</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Openingstijden </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(behalve feestdagen)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Feedback en suggesties</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Suggesties om ons product te verbeteren zijn welkom.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Contactgegevens</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>QQ, telefoonnummer of WeChat-ID, zodat we snel contact met u kunnen opnemen om uw gegevens te herstellen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Schrijf uw feedback.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>Feedback mag hoogstens 200 tekens lang zijn.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Vul uw contactgegevens in.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Bedankt voor uw feedback, we nemen snel contact met u op!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>De QQ-ID is naar het klembord gekopieerd</translation>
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
        <translation>Bestanden vernietigen</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Bezig met vernietigen, even geduld...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Gewijzigd op</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Actie</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>Vernietigingsgeschiedenis</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Tijdstip</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>Vernietigde bestanden/mappen</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Geschiedenis wissen</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>Toegevoegde bestanden</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>Bestanden in de prullenbak</translation>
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
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video&apos;s</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>RAW-foto&apos;s</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archieven</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mails</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databases</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Zonder extensie</translation>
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
        <translation>Apparatenlijst vernieuwen</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Andere schijfkopie kiezen</translation>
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
        <translation>Apparaatnaam: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Capaciteit: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>vernieuwen</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Andere schijfkopie kiezen</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>Schijf</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partitie</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Nu maken</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Systeemtaal volgen</translation>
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
        <translation>Schijf back-uppen</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Kies de bestandsgrootte voor de back-up:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>Alle sectoren</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Alle clusters</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Clusterketens</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Bestandssysteem</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Startsector</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Zoekmethode</translation>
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
        <translation>Sector</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Zoektekst</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Nu zoeken</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Schijfnummer</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Product-ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>Productrevisie</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Partitietabel</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>Bestands-ID:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Bestandsgrootte:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>Header intact</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>Header beschadigd</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Voorbeeld geslaagd</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Voorbeeld mislukt</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>Bestandsstatus:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Apparaatnaam: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Apparaattype: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>schijf</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>partitie</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Apparaatgrootte: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>Bestandssysteem: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Sectorgrootte: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Clustergrootte: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Apparaatoffset: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>Offset eerste cluster: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Geen naam</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Partitie %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Eigenschap</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Totale capaciteit</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Bytes per sector</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Bytes per cluster</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Totaal aantal sectoren</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Kon niet van de schijf worden gelezen (een beschadigde plek): deze bytes zijn onbekend, geen nullen.</translation>
    </message>
</context>
<context>
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Niet-opgeslagen Office-bestanden</translation>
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
        <translation>Waarde</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>Van dit bestand is alleen de naam gevonden: de inhoud is verloren, dus het kan niet worden bekeken of hersteld.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>onvolledig</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>Waar een deel van dit bestand ligt, kon niet van de schijf worden gelezen: dat deel kan niet worden hersteld en wordt als nullen opgeslagen.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>niet gecontroleerd</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Dit bestand is na een formattering gevonden: waar de latere delen liggen is een aanname die niet te controleren is, dus de kopie kan delen van andere bestanden bevatten.</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>Afgelopen 7 dagen</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Afgelopen 30 dagen</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>De einddatum ligt vóór de begindatum.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Kleiner dan 1 MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Groter dan 1 GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Groottes kunnen niet negatief zijn.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>De ondergrens is geen geheel getal.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Voer de bovengrens in.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>De bovengrens is geen geheel getal.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>De bovengrens moet groter zijn dan 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Kies een eenheid.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>De grootte is te groot.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>De bovengrens ligt onder de ondergrens.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Verwijderde bestanden</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Bestaande bestanden</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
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
        <translation>Dit filter wissen</translation>
    </message>
</context>
<context>
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Zoeken</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>Andere stations doorzoeken</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Schijven tonen</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Diepe scan</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>De prullenbak kan niet op naam worden doorzocht</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>Deze map kan niet op naam worden doorzocht</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark kan niet bepalen op welk bestandssysteem de prullenbak van het bureaublad (%1) staat.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark kan niet bepalen op welk bestandssysteem „%1” (%2) staat.</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>De prullenbak van het bureaublad (%1) staat op een partitie met het bestandssysteem %2.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>„%1” (%2) staat op een partitie met het bestandssysteem %3.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark kan %1 niet op naam doorzoeken naar verwijderde bestanden.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>De schijf ervan kan zonder beheerdersrechten niet worden gelezen.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>De schijf ervan staat niet tussen de schijven die Fennmark toont.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>Een diepe scan van de partitie %1 zoekt verwijderde bestanden op hun inhoud. Hij vindt veel soorten bestanden, maar niet hun namen of mappen.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>Op de pagina „Diep herstel” kunt u een schijf kiezen om op inhoud te doorzoeken.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>De prullenbakken van de andere stations (%1) kunnen nog steeds worden doorzocht.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>‘%1’ (%2) staat op een netwerkshare (%3), niet op een schijf van deze computer.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>‘%1’ (%2) staat in het geheugen van de computer (%3), niet op een schijf.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark kan niet bepalen op welke schijf ‘%1’ (%2) staat.</translation>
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
        <translation>Deze bytes konden niet van de schijf worden gelezen (een beschadigde sector). Wat ze bevatten is onbekend: &quot;??&quot; staat voor elk ervan.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">HEX-weergave - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">De bytes van &apos;%1&apos; zoals ze op de schijf staan. Hier wordt niets op de schijf gewijzigd.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">De bytes van &apos;%1&apos; kunnen niet worden gelezen: het bestand is niet meer bekend.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Zonder beheerdersrechten kunnen uw schijven niet worden gelezen.&lt;/b&gt;&lt;br&gt;Fennmark leest schijven alleen en wijzigt ze nooit, maar het systeem laat alleen een beheerder schijven lezen. Om op een schijf naar verwijderde bestanden te zoeken, sluit u Fennmark, start u het opnieuw en voert u het beheerderswachtwoord in wanneer daarom wordt gevraagd. Vanuit een terminal kunt u het ook zo starten:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Tot die tijd kunt u schijfkopieën openen en zoeken in de mappen hieronder.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Apparaten</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Mappen</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">Over</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">Over Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark bestandsherstel
Versie %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Schijfkopie openen...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Schijfkopie openen</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">Geen schijven weergegeven: voor het lezen van schijven zijn beheerdersrechten nodig</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 schijfkopieën; voor het lezen van schijven zijn beheerdersrechten nodig</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 apparaten</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Bureaublad</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Documenten</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Downloads</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Scan aangevraagd: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Verwijderde bestanden herstellen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Zonder beheerdersrechten kunnen uw schijven niet worden gelezen.&lt;/b&gt;&lt;br&gt;Fennmark leest schijven alleen en wijzigt ze nooit, maar het systeem laat alleen een beheerder ze lezen. Om een schijf te doorzoeken op verwijderde bestanden, sluit u Fennmark, start u het opnieuw en voert u het beheerderswachtwoord in wanneer daarom wordt gevraagd. Vanuit een terminal kunt u het ook starten met:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Tot die tijd kunt u nog steeds schijfkopieën openen en uw eigen mappen doorzoeken.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Zonder beheerdersrechten kunnen uw schijven niet worden gelezen.&lt;/b&gt;&lt;br&gt;Fennmark leest schijven alleen en wijzigt ze nooit, maar het systeem laat alleen een beheerder ze lezen.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>Om een schijf te doorzoeken op verwijderde bestanden, sluit u Fennmark, start u het opnieuw en voert u het beheerderswachtwoord in wanneer daarom wordt gevraagd. Vanuit een terminal kunt u het ook starten met:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark kon niet om het beheerderswachtwoord vragen: op dit bureaublad draait geen wachtwoordvenster (polkit-authenticatieagent). Start Fennmark in plaats daarvan vanuit een terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark kon niet om het beheerderswachtwoord vragen: de polkit-dienst antwoordt niet. Start Fennmark in plaats daarvan vanuit een terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark kon niet om het beheerderswachtwoord vragen: pkexec (Debian-pakket pkexec) is niet geïnstalleerd. Start Fennmark in plaats daarvan vanuit een terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark kon niet om het beheerderswachtwoord vragen: de polkit-regel van Fennmark is niet geïnstalleerd (Fennmark opnieuw installeren zet hem terug). Start Fennmark in plaats daarvan vanuit een terminal:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>Tot die tijd kunt u nog steeds schijfkopieën openen.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>De lijst met schijven wordt gelezen. Uw keuze wordt geopend zodra die is gelezen.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Schijf verwijderd</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>De gekozen schijf of partitie is niet meer aangesloten en kan daarom niet worden gescand. Sluit deze opnieuw aan en kies deze nogmaals.</translation>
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
        <translation>Berichttekst.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Selecteer de bestanden of mappen die u wilt herstellen</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Klik op &quot;Nu herstellen&quot;</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Begrepen</translation>
    </message>
</context>
<context>
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>Afspelen vereist een andere bureaubladgebruiker dan root; het is hier uitgeschakeld.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>De speler kon niet worden gestart.</translation>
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
        <translation>Contact met een expert</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Nu herstellen</translation>
    </message>
    <message>
        <source>I see</source>
        <translation>Begrepen</translation>
    </message>
</context>
<context>
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Herstel voorbereiden</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Kies waar u uw gegevens wilt opslaan:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Opslagmap kiezen</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Geselecteerd:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>bestanden, totale grootte (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Vrije ruimte op de doelschijf</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>De gekozen map heeft niet genoeg ruimte. Kies een map op een andere partitie.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Op dit pad kan niet worden opgeslagen. Kies opnieuw.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Mapstructuur behouden</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Sla op naar externe opslag om schade aan bestanden te voorkomen. Sluit een USB- of externe schijf aan.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>De bestanden kunnen niet worden opgeslagen op de partitie waar ze vandaan komen. Kies een andere locatie.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Kies de map om de bestanden op te slaan</translation>
    </message>
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Niet vast te stellen of deze map op de schijf staat die wordt hersteld. Kies een andere schijf.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>bestand, totale grootte (</translation>
    </message>
    <message>
        <source>Recovery completed</source>
        <translation>Herstel voltooid</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Hersteld</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>bestanden, totale grootte (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Bestanden bekijken</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Opgeslagen in: </translation>
    </message>
    <message>
        <source>Recovery incomplete</source>
        <translation>Herstel onvolledig</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Niet hersteld: %1 bestanden</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>%1 van de gekozen bestanden zijn niet geschreven: alleen hun namen zijn gevonden, de inhoud is verloren.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>Er is geen bureaubladgebruiker aangemeld, dus de map kan hier niet worden geopend. De bestanden staan in het opslagpad hierboven.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>De map kon niet worden geopend. De bestanden staan in het opslagpad hierboven.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Niets te herstellen</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Onvoltooide bestanden van een eerder, onderbroken herstel verwijderd uit de opslagmap: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Niet volledig gelezen: %1 bestanden</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Sommige delen van deze bestanden konden niet van de schijf worden gelezen. Al het andere is opgeslagen, in bestanden die als onvolledig zijn gemarkeerd:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: %2 van %3 kon niet worden gelezen</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: waar de gegevens liggen kon na de eerste %2 niet worden gelezen; de overige %3 zijn als nullen opgeslagen</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Niet gecontroleerd: %1 bestanden</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>Na een formattering houdt de schijf niet meer bij waar de latere delen van deze bestanden liggen. Ze zijn opgeslagen alsof elk uit één stuk bestond, wat onjuist kan zijn: controleer ze voordat u erop vertrouwt. Ze zijn gemarkeerd als niet gecontroleerd:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>Inhoud past niet bij het bestandstype: %1 bestanden</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Deze bestanden zijn opgeslagen, maar beginnen niet zoals bestanden van hun type: ze kunnen leeg zijn of andere gegevens bevatten:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>bestand, totale grootte (</translation>
    </message>
    <message>
        <source>Recover files</source>
        <translation>Bestanden herstellen</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Bezig met herstellen:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Hersteld</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>bestanden, totale grootte (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, snelheid</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Opslaan in:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Sluiten bevestigen</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Het herstel is bezig. Als u het programma sluit, gaan bestanden verloren. Het wordt aangeraden het herstel voort te zetten.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Herstel stoppen</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Herstel voortzetten</translation>
    </message>
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (onvolledig)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (niet gecontroleerd)</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Schijven worden vernieuwd, even geduld</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Terug naar de startpagina, even geduld...</translation>
    </message>
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>De scan rondt de huidige stap af. Op een grote of trage schijf kan dat even duren.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>De schijf reageert niet meer, dus de scan kan pas eindigen als hij weer reageert.</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Bezig met scannen</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Verwijderde bestanden zoeken</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Diepe scan</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Geformatteerde partitie scannen</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Scannen op bestandskenmerken</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Verwijderde partitie scannen</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Partitie met gewijzigd bestandssysteem scannen</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Verloren partitie scannen</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Scannen: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>Bestandsstatus</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Bestandslabels</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Bestandstype</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation>Wijzigingsdatum</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>Er wordt een schijf gescand. Als u het programma sluit, gaat de voortgang verloren. We raden aan het scannen voort te zetten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Sluiten bevestigen</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Programma sluiten</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Doorgaan met scannen</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Verwijderde bestanden scannen</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Programma afsluiten? Niet-opgeslagen gegevens kunnen verloren gaan.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Bezig met afsluiten, even geduld...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Bureaublad scannen</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Prullenbak scannen</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Gekozen mappen scannen</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Scannen: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Scannen: Bureaublad</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Scannen: Prullenbak</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> bestanden</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(totaal</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, gevonden bestanden </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Tijdens het herstellen trad er een fout op bij het doelapparaat. Kies opnieuw de map voor de herstelde bestanden.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Verstreken tijd:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Uitgebreide scan</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Zoekresultaten: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Snelle scan voltooid, aantal gevonden bestanden: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Herstelfout</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Scan voltooid: gevonden bestanden </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Scan onderbroken</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Scan gepauzeerd</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Mappen ordenen: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>De schijf wordt niet goed gelezen. Controleer of het apparaat goed is aangesloten.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Tip: de diepe scan zoekt nog meer bestanden voor u</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Verwijderde bestanden</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Prullenbak</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Onbekende map</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Diep herstel</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Prullenbak</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>image</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Gemaakt</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Gegevensherstel</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Terug van zoeken</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Miniaturen</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Bestandslocatie</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Gewijzigd op:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>Een diepe scan kan meer bestanden vinden</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Diepe scan starten</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Snelheid:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation type="vanished">Geselecteerd:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>bestanden, totaal</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Nu herstellen</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Filters wissen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Sluiten</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Onbekende scan</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Diepe scan</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Scan na formatteren</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Scan op handtekening</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Scan van verwijderde partities</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Scan na wijziging van bestandssysteem</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Scan van verloren partities</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Voorbeeld van item</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Voorbeeld in HEX-modus</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Melding bij teruggaan</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>De schijf wordt nog gescand. Als u teruggaat naar het beginscherm, gaat de voortgang van de scan verloren. Het wordt aangeraden het herstel voort te zetten.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Terug naar beginpagina</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>De schijfscan is voltooid. Als u teruggaat naar het beginscherm, gaat het scanresultaat verloren. Het wordt aangeraden het herstel voort te zetten.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Herstel voortzetten</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Terug naar de startpagina, even geduld...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Melding bij stoppen</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>De schijf wordt nog gescand. Na het stoppen worden niet alle verloren gegevens gevonden. Weet u zeker dat u wilt stoppen?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Stoppen bevestigen</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>De scan wordt gestopt, even geduld...</translation>
    </message>
    <message>
        <source>Scan stopped: File found </source>
        <translation>Scan gestopt: gevonden bestanden </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Voorbeeld verbergen</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Voorbeeld tonen</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>zoekresultaten</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Geselecteerd (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Klik op een bestand om hier een voorbeeld ervan te zien.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>De schijf reageert niet meer, daarom is de scan gestopt. De tot nu toe gevonden bestanden staan in de lijst. Controleer de verbinding van de schijf voordat u opnieuw scant.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>Schijf reageert niet</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>Deze schijf reageerde niet bij het lezen. Een scan vindt mogelijk niets en stopt zodra de schijf niet meer reageert. Controleer de verbinding, of scan toch.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Toch scannen</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Scan achterlaten en afsluiten</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Scan achterlaten en naar beginpagina</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>De schijf kon niet worden gelezen</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>Een deel van de schijf kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Elke leespoging mislukte. Controleer hoe de schijf is aangesloten; is dat in orde, dan gaat de schijf mogelijk kapot.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Bestanden die daar staan, kunnen onvolledig zijn. Herstel de bestanden die u nodig hebt snel naar een andere schijf: een schijf die kapotgaat, kan verder achteruitgaan.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Scan onderbroken: gevonden bestanden </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>De schijf werd tijdens de scan losgekoppeld en is daarom niet tot het einde gescand.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Scan voltooid met leesfouten: gevonden bestanden </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>Er kon niets van de schijf worden gelezen.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>%1 van de schijf kon niet worden gelezen. Bestanden die daar staan, kunnen onvolledig zijn.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Scan achterlaten, gevonden bestanden houden</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>De vorige scan wacht nog op een schijf die niet meer reageert, dus een nieuwe scan kan nog niet starten. Dat kan zodra die schijf weer reageert of wordt losgekoppeld.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Schijf %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Schijf %1, vrije ruimte</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Prullenbak</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">Grootte</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Pad</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Bureaublad</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">Verwijderde bestanden</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>in gebruik (een actief programma gebruikt het)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>geen ruimte meer op het volume</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>het volume is alleen-lezen</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>I/O-fout op het apparaat</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>niet toegestaan (beveiligd tegen wijzigingen)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>de map bevat nog wat niet kon worden vernietigd</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>fout (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>het is verplaatst of vervangen tijdens het vernietigen</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">het heeft andere harde koppelingen: alleen deze naam is verwijderd, de gegevens blijven onder de andere namen bestaan</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>verwijderd voordat het volledig was overschreven</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>het item, of een map in het pad ervan, is gewijzigd nadat het is toegevoegd</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Geweigerd, er is niets aangeraakt: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Niet gevonden: het is verplaatst of verwijderd nadat het is toegevoegd; er is niets vernietigd</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>het is een koppelpunt</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>de locatie ervan is bij het toevoegen niet vastgelegd</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Geannuleerd: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>Niet vernietigd, nog aanwezig: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>een koppelpunt erin is ongemoeid gelaten</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Niet volledig vernietigd: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(en nog %n)</numerusform>
            <numerusform>(en nog %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>Geannuleerd: een deel ervan is nog aanwezig</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Geannuleerd: een bestand is verwijderd voordat het volledig was overschreven</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>de naam hoort nu bij een ander bestand</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>de gegevens zijn niet overschreven omdat andere namen (harde koppelingen) ze delen, en deze naam kon niet worden verwijderd: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>de gegevens zijn niet overschreven omdat andere namen (harde koppelingen) ze delen; deze naam is verwijderd</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>het is gegroeid tijdens het vernietigen</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>Niet vernietigd: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>het bestandssysteem geeft niet aan waar de gegevens staan, dus niets ervan kon worden overschreven</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>Alleen deze naam is verwijderd: de gegevens zijn niet overschreven omdat andere namen (harde koppelingen) ze delen</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Apparaten laden...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Gegevensherstel</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Bezig met laden, even geduld...</translation>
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
        <translation>Apparaatverbindingen controleren</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Wordt het externe opslagapparaat niet herkend, gebruik dan een andere kaartlezer of USB-poort en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De schijf wordt niet weergegeven. Misschien is het apparaat beschadigd of kan het systeem het niet lezen. Kijk in &lt;span style=&quot; color:#20b7f8;&quot;&gt;schijfbeheer&lt;/span&gt; of &lt;span style=&quot; color:#20b7f8;&quot;&gt;neem contact op met technische ondersteuning&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>Bij herstel van cameragegevens</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Zet eerst de camera uit, haal de SD-kaart eruit, plaats die in een kaartlezer en probeer de gegevens te herstellen.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>Als het USB-apparaat niet wordt herkend</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Sluit het USB-apparaat aan op een poort aan de achterkant van de computer en probeer de gegevens te herstellen.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Schijfbeheer</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Officiële website</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>Over ons</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Gegevensherstel</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Herstel met snelle scan</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>Herstel van USB-stick/geheugenkaart</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Herstel na legen van prullenbak</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Herstel na formatteren</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Diep herstel</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Herstel van eigen bestandsformaten</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Schijfkopie maken</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Herstellen uit schijfkopie</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>HEX-gegevens bekijken</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Bestanden vernietigen</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Scenariomodus</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertmodus</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Expertmodus</translation>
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
        <translation type="vanished">Dialoogvenster</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>berichttitel</translation>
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
        <translation>Onbekend</translation>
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
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Prullenbak</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Eigen pad</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Map openen</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>Een apparaat, pipe of socket kan niet worden vernietigd</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>De hoofdmap kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>Een belangrijke systeemmap kan niet worden verwijderd (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>De map met de mappen van alle gebruikers kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>De gebruikersmap kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>De beveiligde systeemmap ($Recycle.Bin) kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>De beveiligde systeemmap (System Volume Information) kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>De bureaubladmap van de huidige gebruiker kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>De map van het draaiende programma kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>Een map die dit programma bevat, kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>Het pad is gewijzigd tijdens het controleren</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>Een koppelpunt kan niet worden vernietigd</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Vorig bestand</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Volgend bestand</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Geselecteerd:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>bestanden, totaal</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Vóór herstel</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Beschadigd bestand, geen voorbeeld mogelijk</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Wordt hersteld</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Uploaden voor herstel</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Gewijzigd op:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>herstellen</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation> om het te bekijken.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>Het bestand is mogelijk leeggemaakt of overschreven. De gegevens zijn beschadigd. Voorbeeld en herstel zijn niet mogelijk.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Voorbeeld mislukt</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Van dit bestandsformaat is geen voorbeeld. U kunt het bekijken als u het op uw computer </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Van versleutelde bestanden is geen voorbeeld. U kunt het bekijken als u het op uw computer </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>Het bestand is te groot voor een voorbeeld.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>Het bestand is groter dan</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. Geen voorbeeld mogelijk. U kunt het </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>Na herstel</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>Geen voorbeeld voor versleutelde bestanden</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Bezig met laden...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Laden mislukt of niet ondersteund</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>Het bestand wordt gerepareerd.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>Het bestand is beschadigd en de reparatie is mislukt.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Reparatie voltooid. Sommige opmaak of inhoud kan verloren zijn. Controleer het na het herstel.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>Reparatie mislukt. Upload het bestand voor online reparatie.</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>De structuur en gegevens van het bestand worden online geanalyseerd en hersteld. Wacht tot de reparatie klaar is...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>Het document wordt online hersteld</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Herstel stoppen</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Herstel voortzetten</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>Cloudherstel gebruikt versleuteld uploaden en downloaden en bewaart geen bestanden, dus u hoeft zich geen zorgen te maken over uw privacy.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>Het voorbeeld duurde te lang. U kunt het bestand bekijken nadat u het hebt hersteld.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Voorbeelden zijn uitgeschakeld: er is geen bureaubladgebruiker om ze mee te maken en geen voorbeeldaccount.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Voorbeelden zijn uitgeschakeld: het voorbeeldprogramma kon niet worden gestart.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Dit product kan niet in de Wine-omgeving worden uitgevoerd.</translation>
    </message>
    <message>
        <source>Risk Warning</source>
        <translation>Risicowaarschuwing</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Opnieuw kiezen</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Herstelfout</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>De schijf wordt niet goed gelezen. Controleer of het apparaat goed is aangesloten.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Tijdens het herstellen trad er een fout op bij het doelapparaat. Kies opnieuw de map voor de herstelde bestanden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark is al actief, maar reageert op dit moment niet. Het is mogelijk bezig met een schijf die traag reageert. Wilt u wachten, of afsluiten en het later opnieuw proberen?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Sla geen gegevens op deze partitie op&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Als u hier blijft opslaan, kunnen de bestandsgegevens &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overschreven worden, voorgoed verloren gaan of beschadigd raken&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Sluit liever een extern opslagapparaat aan (zoals een USB-stick of externe harde schijf) en kies een andere opslaglocatie.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark kan niet vaststellen of deze map op de schijf staat die wordt hersteld&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Als dat zo is, zou opslaan daar &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;de bestanden overschrijven die u terug wilt&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Sluit een extern opslagapparaat aan (zoals een USB-stick of externe harde schijf) en kies daarop een map.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark is al geopend met beheerdersrechten. Voor uw veiligheid neemt het geen bestanden om te vernietigen aan van andere programma&apos;s. Het venster staat nu vooraan: kies daar de bestanden die u wilt vernietigen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>De zoekopdracht die hier loopt, stopt.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>De hier gevonden bestanden worden niet meer getoond: houd dit venster om er eerst enkele te herstellen.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>Wat dit venster nu doet, stopt.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark met beheerdersrechten</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark is opnieuw geopend met beheerdersrechten, zodat het uw schijven kan lezen. Het neemt de plaats van dit venster in.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Dit venster houden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark heeft ‘%1’ niet gescand: het programma dat erom vroeg, draait onder een account dat die map niet mag lezen.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark heeft ‘%1’ niet gescand: de map antwoordde niet. Mogelijk reageert de schijf of netwerkshare niet.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark heeft ‘%1’ niet gescand voor het programma dat erom vroeg: het staat voor een hele schijf. Kies een schijf hier in het Fennmark-venster om die te scannen.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark heeft ‘%1’ niet gescand: het is bezig. Probeer het opnieuw wanneer het werk in dit venster klaar is.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark heeft geen schijf zonder bestandssysteem (RAW) gevonden om te scannen. Kies hier in het Fennmark-venster een schijf.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark kan ‘%1’ niet scannen: die map bestaat niet.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>De herstelde bestanden zijn naar &quot;%1&quot; geschreven, maar die map werd tijdens het herstel losgekoppeld (het station werd ontkoppeld of verwijderd), dus ze zijn daar nu niet bereikbaar. Sluit het station opnieuw aan en kijk in die map, of herstel de bestanden opnieuw naar een andere map.</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Meer</translation>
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
        <translation>Contact</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>vrije ruimte</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Verborgen partitie</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>reageert niet</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 bestaat niet of is niet bereikbaar</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 is een map, geen schijfkopie</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 is een pipe, geen schijfkopie</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 is een socket, geen schijfkopie</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 is een apparaat, geen schijfkopie</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 is leeg</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 is korter dan één sector, te kort voor een schijfkopie</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 is geen schijfkopiebestand</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>onleesbaar</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">De hoofdmap kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">Een belangrijke systeemmap kan niet worden verwijderd (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">De gebruikersmap kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">De map van het draaiende programma kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">Een map die dit programma bevat, kan niet worden verwijderd</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Snelle scan</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">USB-sticks en geheugenkaarten</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Prullenbak</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Geformatteerde partitie</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Diep herstel</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Eigen bestandstypen</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Schijfkopie maken</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Herstellen uit schijfkopie</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Schijfviewer</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Bestanden vernietigen</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Geavanceerde hulpmiddelen</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Terug naar herstel</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Kies waar de bestanden verloren gingen en scan die plek</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Kies de USB-stick of geheugenkaart om te scannen</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Bestanden herstellen die uit de prullenbak zijn geleegd</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Bestanden herstellen van een geformatteerde partitie</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Een hele schijf sector voor sector doorzoeken</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Bestanden van uw eigen typen vinden</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Een schijf opslaan in een kopiebestand</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Bestanden herstellen uit een schijfkopie</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">De sectoren van een schijf bekijken</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Bestanden vernietigen zodat ze niet te herstellen zijn</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">Dit hulpmiddel komt in een latere versie van het programma.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Hele schijf scannen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Bureaublad</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Scannen</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Prullenbak</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>De schijfkopie kan niet worden opgeslagen op de schijf die wordt gekopieerd.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>De schijfkopie kan niet worden opgeslagen op de partitie die wordt gekopieerd.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Niet genoeg vrije ruimte</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 bevat bestanden van hoogstens 4 GB. Kies een andere plek of een NTFS-schijf.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>Een schijfkopie kan alleen als bestand in een map op een schijf worden opgeslagen.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Er bestaat al een bestand met deze naam. Kies een nieuwe naam.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Kies de partitie of schijf om naar een schijfkopie te kopiëren</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Partitielijst</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Schijvenlijst</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>Het apparaat bevat geen medium. Sluit het aan en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Kies waar het kopiebestand van de schijf moet worden opgeslagen!</translation>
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
        <translation>Lokale partities</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Selecteer een voorbeeldmap om kenmerken te extraheren en te herstellen</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Standaardformaten</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Aangepaste formaten</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Staat het gewenste bestandsformaat er niet bij, gebruik dan een aangepast bestandsformaat</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Selecteer de voorbeeldmap</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Selecteer de bestandstypen die u wilt herstellen</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Kies de schijf of partitie van de verloren bestanden voor een diepe scan</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>Dynamische schijven ondersteunen geen diep herstel. Schakel over naar </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Snelle scan</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> en kies een partitie om te herstellen.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Schijvenlijst</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>Voeg bestanden of mappen toe om te vernietigen</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Let op: vernietigde bestanden kunnen niet worden hersteld. Ga voorzichtig te werk.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Nu vernietigen</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>Vernietigingsgeschiedenis</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Map toevoegen</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Bestanden of mappen toevoegen om te vernietigen</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>Systeembestanden of -mappen kunnen niet worden vernietigd; daardoor kan het systeem niet meer goed werken.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Bestanden selecteren</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Bestanden vernietigen</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>De geselecteerde bestanden of mappen worden volledig verwijderd en kunnen niet worden hersteld. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>{0} items geselecteerd om te vernietigen, {1} vernietigd, {2} mislukt. Sluit het programma dat ze gebruikt of start de computer opnieuw op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>0 items geselecteerd om te vernietigen, 0 vernietigd</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>{0} items geselecteerd om te vernietigen, {1} vernietigd, {2} niet vernietigd.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>{0} items geselecteerd om te vernietigen, {1} vernietigd, {2} mislukt, {3} niet vernietigd. Sluit het programma dat ze gebruikt of start de computer opnieuw op en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Kies een partitie of schijf om de HEX-gegevens te bekijken</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Partitielijst</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>Gegevens bekijken</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Schijvenlijst</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>Kies de per ongeluk geformatteerde partitie om te scannen en te herstellen</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Lokale schijfpartitie</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>USB-partitie</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Opgegeven locatie</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Lokale schijfpartitie</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Kies de locatie van de verloren bestanden om te scannen en te herstellen</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Opgeslagen schijfkopieën</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Kies een opgeslagen schijfkopie om te scannen en te herstellen</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Kopiebestand openen</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Deze schijfkopie is al geladen.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>Dit is geen leesbare schijfkopie.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Opgegeven locatie</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Prullenbak</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Kies waar de bestanden stonden voordat ze in de prullenbak kwamen, om te scannen en te herstellen</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Lokale schijfpartitie</translation>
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
        <translation>Kies de schijf of partitie van de verloren bestanden om te scannen en te herstellen</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Extern apparaat</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>Geen USB-apparaat gevonden.</translation>
    </message>
</context>
</TS>
