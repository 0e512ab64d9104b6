<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Datenrettung</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Hinweise zu Drittanbieter-Software</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Absturztest des Programms</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Sofort abstürzen</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Abbildtyp</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Speicherort des Abbilds</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Gespeichert am</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Größe des Abbilds</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Datenträgerabbild</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Partitionsabbild</translation>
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
        <translation>Fertig: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, insgesamt </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Speichern in:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Fertig: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Abbild erstellen</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">Abbild wird erstellt von </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">Datenträger </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">Partition </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, bitte warten...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>Abbild erstellt</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>Abbild fehlgeschlagen</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>Das Abbild wurde erstellt</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>Das Abbild konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Gespeichert in: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>Das Abbild wurde abgebrochen</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Nicht gespeichert: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>Abbild des Datenträgers %1 wird erstellt, bitte warten...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>Abbild der Partition %1 wird erstellt, bitte warten...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>Das Abbild wurde erstellt, aber Teile des Datenträgers konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1 (%2 Bytes) konnten nicht gelesen werden und wurden als Nullen geschrieben.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Abbild mit unlesbaren Teilen erstellt</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Wählen Sie die wiederherzustellenden Dateitypen</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>Die Merkmalserkennung ist abgeschlossen. Bitte wählen Sie die wiederherzustellenden Dateiformate</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Legen Sie mehr als 10 Dateien desselben Formats mit unterschiedlichem Inhalt in denselben Ordner</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Bitte wählen Sie einen Ordner...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Dateien werden analysiert...</translation>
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
        <translation>Videos</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Wählen Sie die wiederherzustellenden Dateitypen</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Gerätedetails</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Bitte schließen Sie Ihr USB-Gerät oder Ihre SD-Karte an, um mit der Wiederherstellung zu beginnen.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>Datenträger wird gelesen...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>Der Datenträger antwortet nicht. Sein Inhalt erscheint hier, sobald er wieder antwortet; Sie können dieses Fenster so lange schließen.</translation>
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
        <translation>Gerätename: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Kapazität: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Gesamten Datenträger scannen</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Kapazität:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Datenträgername:</translation>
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
        <translation>Jetzt erstellen</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> Datenträger</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>USB-Gerät</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>reagiert nicht</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Ziehen Sie die zu schreddernden Dateien oder Ordner hierher</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>aktualisieren</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Bitte prüfen Sie die Geräte und</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>aktualisieren</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>Es wurden keine verlorenen Partitionen gefunden</translation>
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
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Scannen Sie den WeChat-Code, um den Support zu erreichen</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Technischer Experte</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Servicezeiten </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(außer an Feiertagen)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Feedback und Vorschläge</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Wir freuen uns über Vorschläge zur Verbesserung unseres Produkts.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Kontaktdaten</translation>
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
        <translation>QQ, Telefonnummer oder WeChat-ID, damit wir Sie schnell zur Rettung Ihrer Daten kontaktieren können.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Bitte schreiben Sie Ihr Feedback.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>Das Feedback darf höchstens 200 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Bitte geben Sie Ihre Kontaktdaten ein.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Danke für Ihr Feedback, wir melden uns bald bei Ihnen!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>Die QQ-ID wurde in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>Dateien schreddern</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Schreddern läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Geändert am</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Aktion</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>Schredder-Verlauf</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>Geschredderte Dateien/Ordner</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Verlauf löschen</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>Hinzugefügte Dateien</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>Dateien im Papierkorb</translation>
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
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>RAW-Fotos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mails</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbanken</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Ohne Endung</translation>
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
        <translation>Geräteliste aktualisieren</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Anderes Abbild wählen</translation>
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
        <translation>Gerätename: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Kapazität: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>aktualisieren</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Anderes Abbild wählen</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Jetzt erstellen</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Systemsprache verwenden</translation>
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
        <translation>Datenträger sichern</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Bitte wählen Sie die Dateigröße für die Sicherung:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>Alle Sektoren</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Alle Cluster</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Clusterketten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Dateisystem</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Startsektor</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Suchmethode</translation>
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
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Datenträgernummer</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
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
        <translation>Partitionstabelle</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>Datei-ID:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>Header intakt</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>Header beschädigt</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Vorschau erfolgreich</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Vorschau fehlgeschlagen</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>Dateistatus:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Gerätename: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Gerätetyp: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Gerätegröße: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>Dateisystem: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Sektorgröße: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Clustergröße: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Geräte-Offset: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>Offset des ersten Clusters: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Ohne Namen</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Partition %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Gesamtkapazität</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Bytes pro Sektor</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Bytes pro Cluster</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Sektoren gesamt</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Konnte nicht vom Datenträger gelesen werden (eine beschädigte Stelle): Diese Bytes sind unbekannt, nicht Nullen.</translation>
    </message>
</context>
<context>
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Nicht gespeicherte Office-Dateien</translation>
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
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>Von dieser Datei wurde nur der Name gefunden: Ihr Inhalt ist verloren, sie kann weder angezeigt noch wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>unvollständig</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>Wo ein Teil dieser Datei liegt, konnte nicht vom Datenträger gelesen werden: Dieser Teil kann nicht wiederhergestellt werden und wird als Nullen gespeichert.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>ungeprüft</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Diese Datei wurde nach einer Formatierung gefunden: Wo ihre späteren Teile liegen, ist eine Annahme, die sich nicht prüfen lässt. Ihre Kopie kann daher Teile anderer Dateien enthalten.</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Das Enddatum liegt vor dem Startdatum.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Kleiner als 1 MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Größer als 1 GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Größen dürfen nicht negativ sein.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>Die Untergrenze ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Geben Sie die Obergrenze ein.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>Die Obergrenze ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>Die Obergrenze muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Wählen Sie eine Einheit.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>Die Größe ist zu groß.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>Die Obergrenze liegt unter der Untergrenze.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Gelöschte Dateien</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Vorhandene Dateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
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
        <translation>Diesen Filter entfernen</translation>
    </message>
</context>
<context>
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Suche läuft</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>Andere Laufwerke durchsuchen</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Datenträger zeigen</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Tiefenscan</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>Der Papierkorb kann nicht nach Namen durchsucht werden</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>Dieser Ordner kann nicht nach Namen durchsucht werden</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark kann nicht feststellen, auf welchem Dateisystem der Papierkorb des Desktops (%1) liegt.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark kann nicht feststellen, auf welchem Dateisystem „%1“ (%2) liegt.</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>Der Papierkorb des Desktops (%1) liegt auf einer Partition mit dem Dateisystem %2.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>„%1“ (%2) liegt auf einer Partition mit dem Dateisystem %3.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark kann %1 nicht nach Namen gelöschter Dateien durchsuchen.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>Sein Datenträger kann ohne Administratorrechte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>Sein Datenträger gehört nicht zu den Datenträgern, die Fennmark anzeigt.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>Ein Tiefenscan seiner Partition %1 sucht gelöschte Dateien anhand ihres Inhalts. Er findet viele Arten von Dateien, aber nicht ihre Namen oder Ordner.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>Auf der Seite „Tiefenwiederherstellung“ können Sie einen Datenträger wählen, der nach Inhalten durchsucht wird.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>Die Papierkörbe der anderen Laufwerke (%1) können weiterhin durchsucht werden.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>„%1“ (%2) liegt auf einer Netzwerkfreigabe (%3), nicht auf einem Datenträger dieses Computers.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>„%1“ (%2) liegt im Arbeitsspeicher des Computers (%3), nicht auf einem Datenträger.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark kann nicht feststellen, auf welchem Datenträger „%1“ (%2) liegt.</translation>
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
        <translation>Diese Bytes konnten nicht vom Datenträger gelesen werden (ein beschädigter Sektor). Ihr Inhalt ist unbekannt: „??“ steht für jedes von ihnen.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">HEX-Ansicht - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">Die Bytes von „%1“, wie sie auf dem Datenträger stehen. Hier wird nichts auf dem Datenträger geändert.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">Die Bytes von „%1“ können nicht gelesen werden: Die Datei ist nicht mehr bekannt.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Ohne Administratorrechte können Ihre Datenträger nicht gelesen werden.&lt;/b&gt;&lt;br&gt;Fennmark liest Datenträger nur und verändert sie nie, doch das System erlaubt das Lesen nur Administratoren. Um auf einem Datenträger nach gelöschten Dateien zu suchen, schließen Sie Fennmark, starten Sie es neu und geben Sie das Administratorkennwort ein, wenn Sie danach gefragt werden. Im Terminal können Sie es auch so starten:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Bis dahin können Sie Datenträgerabbilder öffnen und die unten aufgeführten Ordner durchsuchen.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Geräte</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Ordner</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">Über</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">Über Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark Dateiwiederherstellung
Version %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Datenträgerabbild öffnen...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Datenträgerabbild öffnen</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">Keine Datenträger aufgeführt: Zum Lesen von Datenträgern sind Administratorrechte nötig</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 Datenträgerabbilder; zum Lesen von Datenträgern sind Administratorrechte nötig</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 Geräte</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Schreibtisch</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Dokumente</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Downloads</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Scan angefordert: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Gelöschte Dateien wiederherstellen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Ohne Administratorrechte können Ihre Datenträger nicht gelesen werden.&lt;/b&gt;&lt;br&gt;Fennmark liest Datenträger nur und ändert sie nie, aber das System erlaubt das Lesen nur einem Administrator. Um einen Datenträger nach gelöschten Dateien zu durchsuchen, schließen Sie Fennmark, starten Sie es erneut und geben Sie das Administratorpasswort ein, wenn Sie danach gefragt werden. In einem Terminal können Sie es auch so starten:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Bis dahin können Sie weiterhin Datenträgerabbilder öffnen und Ihre eigenen Ordner durchsuchen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Ohne Administratorrechte können Ihre Datenträger nicht gelesen werden.&lt;/b&gt;&lt;br&gt;Fennmark liest Datenträger nur und ändert sie nie, aber das System erlaubt das Lesen nur einem Administrator.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>Um einen Datenträger nach gelöschten Dateien zu durchsuchen, schließen Sie Fennmark, starten Sie es erneut und geben Sie das Administratorpasswort ein, wenn Sie danach gefragt werden. In einem Terminal können Sie es auch so starten:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark konnte nicht nach dem Administratorpasswort fragen: Auf diesem Desktop läuft kein Passwortdialog (polkit-Authentifizierungsagent). Starten Sie Fennmark stattdessen in einem Terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark konnte nicht nach dem Administratorpasswort fragen: Der polkit-Dienst antwortet nicht. Starten Sie Fennmark stattdessen in einem Terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark konnte nicht nach dem Administratorpasswort fragen: pkexec (Debian-Paket pkexec) ist nicht installiert. Starten Sie Fennmark stattdessen in einem Terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark konnte nicht nach dem Administratorpasswort fragen: Seine polkit-Regel ist nicht installiert (eine erneute Installation von Fennmark richtet sie ein). Starten Sie Fennmark stattdessen in einem Terminal:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>Bis dahin können Sie weiterhin Datenträgerabbilder öffnen.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>Die Liste der Datenträger wird gelesen. Ihre Auswahl wird geöffnet, sobald sie gelesen ist.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Datenträger entfernt</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>Der gewählte Datenträger oder die gewählte Partition ist nicht mehr angeschlossen und kann daher nicht gescannt werden. Schließen Sie ihn wieder an und wählen Sie ihn erneut aus.</translation>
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
        <translation>Nachrichtentext.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Wählen Sie die Dateien oder Ordner aus, die Sie wiederherstellen möchten</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Klicken Sie auf „Jetzt wiederherstellen“</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Verstanden</translation>
    </message>
</context>
<context>
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>Zum Abspielen wird ein anderer Desktop-Benutzer als root benötigt; hier ist es ausgeschaltet.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Der Player konnte nicht gestartet werden.</translation>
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
        <translation>Experten kontaktieren</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Jetzt wiederherstellen</translation>
    </message>
    <message>
        <source>I see</source>
        <translation>Verstanden</translation>
    </message>
</context>
<context>
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Wiederherstellung vorbereiten</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Bitte wählen Sie einen Speicherort für Ihre Daten:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Speicherordner wählen</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Ausgewählt:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>Dateien, Gesamtgröße (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Freier Speicher auf dem Zieldatenträger</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>Im gewählten Ordner ist nicht genug Platz. Bitte wählen Sie einen Ordner auf einer anderen Partition.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>In diesem Pfad kann nicht gespeichert werden. Bitte wählen Sie erneut.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Ordnerstruktur wiederherstellen</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Speichern Sie auf einem externen Speicher, damit keine Dateien beschädigt werden. Schließen Sie ein USB- oder externes Laufwerk an.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>Die Dateien können nicht auf der Partition gespeichert werden, auf der sie liegen. Wählen Sie einen anderen Speicherort.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Bitte wählen Sie den Speicherordner</translation>
    </message>
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Nicht erkennbar, ob der Ordner auf dem Quelldatenträger liegt. Wählen Sie einen anderen Datenträger.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>Datei, Gesamtgröße (</translation>
    </message>
    <message>
        <source>Recovery completed</source>
        <translation>Wiederherstellung abgeschlossen</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>Dateien, Gesamtgröße (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Dateien anzeigen</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Speicherort: </translation>
    </message>
    <message>
        <source>Recovery incomplete</source>
        <translation>Wiederherstellung unvollständig</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Nicht wiederhergestellt: %1 Dateien</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>%1 der gewählten Dateien wurden nicht geschrieben: Nur ihre Namen wurden gefunden, ihr Inhalt ist verloren.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>Kein Desktop-Benutzer ist angemeldet, daher kann der Ordner von hier nicht geöffnet werden. Die Dateien liegen im oben genannten Speicherpfad.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>Der Ordner konnte nicht geöffnet werden. Die Dateien liegen im oben genannten Speicherpfad.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Nichts wiederherzustellen</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Unfertige Dateien einer früheren, abgebrochenen Wiederherstellung aus dem Speicherordner entfernt: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Nicht vollständig gelesen: %1 Dateien</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Einige Teile dieser Dateien konnten nicht vom Datenträger gelesen werden. Alles andere wurde gespeichert, in Dateien, die als unvollständig gekennzeichnet sind:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: %2 von %3 konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: Wo die Daten liegen, konnte nach den ersten %2 nicht gelesen werden; die restlichen %3 sind als Nullen gespeichert</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Nicht geprüft: %1 Dateien</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>Nach einer Formatierung verzeichnet der Datenträger nicht mehr, wo die späteren Teile dieser Dateien liegen. Sie wurden gespeichert, als läge jede an einem Stück, was falsch sein kann: Prüfen Sie sie, bevor Sie sich auf sie verlassen. Sie sind als ungeprüft gekennzeichnet:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>Inhalt passt nicht zum Dateityp: %1 Dateien</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Diese Dateien wurden gespeichert, beginnen aber nicht so wie Dateien ihres Typs: Sie können leer sein oder andere Daten enthalten:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>Datei, Gesamtgröße (</translation>
    </message>
    <message>
        <source>Recover files</source>
        <translation>Dateien wiederherstellen</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Wird wiederhergestellt:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>Dateien, Gesamtgröße (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, Geschwindigkeit</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Speichern in:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Schließen bestätigen</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Die Wiederherstellung läuft noch. Wenn Sie das Programm schließen, gehen Dateien verloren. Es wird empfohlen, die Wiederherstellung fortzusetzen.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Wiederherstellung beenden</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Wiederherstellung fortsetzen</translation>
    </message>
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (unvollständig)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (ungeprüft)</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Laufwerke werden aktualisiert, bitte warten</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Zurück zur Startseite, bitte warten...</translation>
    </message>
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>Der Scan schließt den begonnenen Schritt ab. Auf einem großen oder langsamen Datenträger kann das eine Weile dauern.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>Der Datenträger antwortet nicht mehr, daher kann der Scan erst enden, wenn er wieder antwortet.</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Wird gescannt</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Gelöschte Dateien werden gesucht</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Tiefenscan läuft</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Formatierte Partition wird gescannt</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Suche nach Dateisignaturen</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Gelöschte Partition wird gescannt</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Partition mit geändertem Dateisystem wird gescannt</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Verlorene Partition wird gescannt</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Wird gescannt: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>Dateistatus</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Dateimarkierungen</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>Ein Datenträger wird gerade gescannt. Wenn Sie das Programm schließen, geht der Fortschritt verloren. Wir empfehlen, den Scan fortzusetzen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Schließen bestätigen</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Programm schließen</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Scan fortsetzen</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Suche nach gelöschten Dateien</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Programm beenden? Nicht gespeicherte Daten können verloren gehen.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Wird beendet, bitte warten...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Desktop wird gescannt</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Papierkorb wird gescannt</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Ausgewählte Ordner werden gescannt</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Wird gescannt: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Wird gescannt: Desktop</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Wird gescannt: Papierkorb</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> Dateien</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(insgesamt</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, gefundene Dateien </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Während der Wiederherstellung ist am Zielgerät ein Fehler aufgetreten. Bitte wählen Sie den Speicherort für die wiederhergestellten Dateien erneut.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Verstrichene Zeit:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Erweiterter Scan</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Suchergebnisse: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Schnellscan abgeschlossen, Anzahl gefundener Dateien: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Fehler bei der Wiederherstellung</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Scan abgeschlossen: gefundene Dateien </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Scan unterbrochen</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Scan angehalten</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Ordner werden sortiert: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Der Datenträger kann nicht richtig gelesen werden. Bitte prüfen Sie die Verbindung des Geräts.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Tipp: Der Tiefenscan sucht nach weiteren Dateien für Sie</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Gelöschte Dateien</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Unbekannter Ordner</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Tiefenwiederherstellung</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>Abbild</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Datenrettung</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Zurück von der Suche</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Vorschaubilder</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Geändert am:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>Ein Tiefenscan kann weitere Dateien finden</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Tiefenscan starten</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation type="vanished">Ausgewählt:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>Dateien, insgesamt</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Jetzt wiederherstellen</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Filter entfernen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Schließen</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Unbekannter Scan</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Tiefenscan</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Formatierungsscan</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Signaturscan</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Scan gelöschter Partitionen</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Scan nach Dateisystemwechsel</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Scan verlorener Partitionen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Vorschau anzeigen</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Vorschau im HEX-Modus</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Hinweis zum Zurückkehren</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>Der Datenträger wird noch durchsucht. Wenn Sie zur Startseite zurückkehren, geht der Scanfortschritt verloren. Es wird empfohlen, die Wiederherstellung fortzusetzen.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Zur Startseite</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>Der Scan ist abgeschlossen. Wenn Sie zur Startseite zurückkehren, geht das Scanergebnis verloren. Es wird empfohlen, die Wiederherstellung fortzusetzen.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Wiederherstellung fortsetzen</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Zurück zur Startseite, bitte warten...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Hinweis zum Beenden</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>Der Datenträger wird noch durchsucht. Nach dem Beenden werden nicht alle verlorenen Daten gefunden. Möchten Sie den Scan wirklich beenden?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Beenden bestätigen</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Der Scan wird beendet, bitte warten...</translation>
    </message>
    <message>
        <source>Scan stopped: File found </source>
        <translation>Scan gestoppt: gefundene Dateien </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Vorschau ausblenden</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Vorschau einblenden</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Ausgewählt (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Klicken Sie auf eine Datei, um hier ihre Vorschau zu sehen.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>Der Datenträger antwortet nicht mehr, daher wurde der Scan beendet. Die bisher gefundenen Dateien werden angezeigt. Prüfen Sie die Verbindung des Datenträgers, bevor Sie ihn erneut scannen.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>Datenträger antwortet nicht</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>Dieser Datenträger hat beim Lesen nicht geantwortet. Ein Scan findet möglicherweise nichts und bricht ab, sobald der Datenträger nicht mehr antwortet. Prüfen Sie die Verbindung oder scannen Sie trotzdem.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Trotzdem scannen</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Scan zurücklassen und beenden</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Scan zurücklassen und zur Startseite</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>Der Datenträger konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>Ein Teil des Datenträgers konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Jeder Leseversuch ist fehlgeschlagen. Prüfen Sie den Anschluss; ist er in Ordnung, kann der Datenträger defekt sein.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Dort gespeicherte Dateien können unvollständig sein. Stellen Sie die benötigten Dateien bald auf einem anderen Datenträger wieder her: Ein defekter Datenträger kann schlechter werden.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Scan unterbrochen: gefundene Dateien </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>Der Datenträger wurde während des Scans getrennt und daher nicht bis zum Ende durchsucht.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Scan mit Lesefehlern: gefundene Dateien </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>Vom Datenträger konnte nichts gelesen werden.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>%1 des Datenträgers waren nicht lesbar. Dort gespeicherte Dateien können unvollständig sein.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Scan zurücklassen, gefundene Dateien behalten</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>Der letzte Scan wartet noch auf einen Datenträger, der nicht mehr antwortet, daher kann noch kein neuer Scan starten. Er kann starten, sobald der Datenträger wieder antwortet oder abgezogen wird.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Datenträger %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Datenträger %1, freier Speicher</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Papierkorb</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">Größe</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Pfad</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Schreibtisch</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">Gelöschte Dateien</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>in Verwendung (ein laufendes Programm greift darauf zu)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>kein freier Speicherplatz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>E/A-Fehler auf dem Gerät</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>nicht erlaubt (gegen Änderungen geschützt)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>der Ordner enthält noch, was nicht geschreddert werden konnte</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>Fehler (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>wurde während des Schredderns verschoben oder ersetzt</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">weitere feste Verknüpfungen (Hardlinks) vorhanden: nur dieser Name wurde entfernt, die Daten bleiben unter den anderen Namen erhalten</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>gelöscht, bevor alles überschrieben war</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>das Element oder ein Ordner auf seinem Pfad wurde nach dem Hinzufügen geändert</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Abgelehnt, nichts wurde verändert: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Nicht gefunden: Es wurde nach dem Hinzufügen verschoben oder gelöscht; nichts wurde geschreddert</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>ist ein Einhängepunkt</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>der Speicherort wurde beim Hinzufügen nicht erfasst</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>Nicht geschreddert, noch vorhanden: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>ein darin liegender Einhängepunkt wurde nicht angetastet</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Nicht vollständig geschreddert: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(und %n weiteres)</numerusform>
            <numerusform>(und %n weitere)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>Abgebrochen: Ein Teil davon ist noch vorhanden</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Abgebrochen: Eine Datei wurde gelöscht, bevor sie vollständig überschrieben war</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>der Name gehört jetzt zu einer anderen Datei</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>die Daten wurden nicht überschrieben, weil andere Namen (Hardlinks) sie teilen, und dieser Name konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>die Daten wurden nicht überschrieben, weil andere Namen (Hardlinks) sie teilen; dieser Name wurde entfernt</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>sie ist während des Schredderns gewachsen</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>Nicht geschreddert: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>das Dateisystem gibt nicht an, wo die Daten liegen, daher konnte nichts davon überschrieben werden</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>Nur dieser Name wurde entfernt: die Daten wurden nicht überschrieben, weil andere Namen (Hardlinks) sie teilen</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Geräte werden geladen...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Datenrettung</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Wird geladen, bitte warten...</translation>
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
        <translation>Geräteverbindungen prüfen</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Wenn das externe Speichergerät nicht erkannt wird, verwenden Sie einen anderen Kartenleser oder USB-Anschluss und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Der Datenträger wird nicht angezeigt. Möglicherweise ist das Gerät beschädigt oder kann vom System nicht gelesen werden. Sehen Sie in der &lt;span style=&quot; color:#20b7f8;&quot;&gt;Datenträgerverwaltung&lt;/span&gt; nach oder &lt;span style=&quot; color:#20b7f8;&quot;&gt;wenden Sie sich an den technischen Support&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>Wenn Sie Kameradaten wiederherstellen</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Schalten Sie zuerst die Kamera aus, nehmen Sie die SD-Karte heraus, stecken Sie sie in einen Kartenleser und versuchen Sie dann die Wiederherstellung.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>Wenn das USB-Gerät nicht erkannt wird</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Schließen Sie das USB-Gerät an einen Anschluss auf der Rückseite des Computers an und versuchen Sie die Wiederherstellung erneut.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Datenträgerverwaltung</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Offizielle Website</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>Über uns</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Datenrettung</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Schnellscan-Wiederherstellung</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>USB-Stick/Speicherkarte wiederherstellen</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Geleerten Papierkorb wiederherstellen</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Formatierten Datenträger wiederherstellen</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Tiefenwiederherstellung</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Eigene Dateiformate wiederherstellen</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Datenträgerabbild erstellen</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Aus Abbild wiederherstellen</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>HEX-Daten ansehen</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Dateien schreddern</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Szenenmodus</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Szenenmodus</translation>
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
        <translation>Nachrichtentitel</translation>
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
        <translation>Unbekannt</translation>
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
        <translation>Desktop</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Eigener Pfad</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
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
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>Geräte, Pipes und Sockets können nicht geschreddert werden</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>Das Stammverzeichnis kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>Ein wichtiges Systemverzeichnis kann nicht gelöscht werden (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>Das Verzeichnis mit allen Benutzerverzeichnissen kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>Das Benutzerverzeichnis kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>Das geschützte Systemverzeichnis ($Recycle.Bin) kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>Das geschützte Systemverzeichnis (System Volume Information) kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>Das Desktop-Verzeichnis des aktuellen Benutzers kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>Das Verzeichnis des laufenden Programms kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>Ein Verzeichnis, das dieses Programm enthält, kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>Der Pfad hat sich während der Prüfung geändert</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>Ein Einhängepunkt kann nicht geschreddert werden</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Vorherige Datei</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Nächste Datei</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Ausgewählt:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>Dateien, insgesamt</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Vor der Reparatur</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Beschädigte Datei, keine Vorschau möglich</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Wird repariert</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Zur Reparatur hochladen</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Geändert am:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>retten</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation>, um sie anzusehen.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>Die Datei wurde möglicherweise geleert oder überschrieben. Die Daten sind beschädigt. Vorschau und Wiederherstellung sind nicht möglich.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Vorschau fehlgeschlagen</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Für dieses Dateiformat gibt es keine Vorschau. Sie können die Datei ansehen, wenn Sie sie auf Ihrem Computer </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Für verschlüsselte Dateien gibt es keine Vorschau. Sie können die Datei ansehen, wenn Sie sie auf Ihrem Computer </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>Die Datei ist zu groß für eine Vorschau.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>Die Datei ist größer als</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. Keine Vorschau möglich. Sie können sie </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>Nach der Reparatur</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>Für verschlüsselte Dateien gibt es keine Vorschau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Laden fehlgeschlagen oder nicht unterstützt</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>Die Datei wird repariert.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>Die Datei ist beschädigt und die Reparatur ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Reparatur abgeschlossen. Einige Formatierungen oder Inhalte können verloren sein. Prüfen Sie die Datei nach der Wiederherstellung.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>Reparatur fehlgeschlagen. Bitte laden Sie die Datei zur Online-Reparatur hoch.</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>Dateistruktur und Daten werden online analysiert und wiederhergestellt. Bitte warten Sie, bis die Reparatur abgeschlossen ist...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>Das Dokument wird gerade online repariert</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Reparatur abbrechen</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Reparatur fortsetzen</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>Die Online-Reparatur lädt verschlüsselt hoch und herunter und speichert keine Dateien, Ihre Privatsphäre bleibt also geschützt.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>Die Vorschau hat zu lange gedauert. Sie können die Datei nach der Wiederherstellung ansehen.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Vorschauen sind ausgeschaltet: Es gibt keinen Desktop-Benutzer, unter dem sie erstellt werden können, und kein Vorschaukonto.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Vorschauen sind ausgeschaltet: Das Vorschauprogramm konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Dieses Produkt kann nicht unter Wine ausgeführt werden.</translation>
    </message>
    <message>
        <source>Risk Warning</source>
        <translation>Risikohinweis</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Neu wählen</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Fehler bei der Wiederherstellung</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Der Datenträger kann nicht richtig gelesen werden. Bitte prüfen Sie die Verbindung des Geräts.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Während der Wiederherstellung ist am Zielgerät ein Fehler aufgetreten. Bitte wählen Sie den Speicherort für die wiederhergestellten Dateien erneut.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark läuft bereits, reagiert aber gerade nicht. Möglicherweise ist es mit einem Datenträger beschäftigt, der langsam antwortet. Möchten Sie warten oder beenden und es später erneut versuchen?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Speichern Sie keine Daten auf dieser Partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Speichern auf dieser Partition kann die Daten Ihrer Dateien &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;überschreiben, für immer löschen oder beschädigen&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Schließen Sie am besten ein externes Speichergerät an (z. B. einen USB-Stick oder eine externe Festplatte) und wählen Sie dort einen anderen Speicherort.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark kann nicht erkennen, ob dieser Ordner auf dem wiederherzustellenden Datenträger liegt&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Falls ja, würden Sie beim Speichern dort &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;die Dateien überschreiben, die Sie zurückhaben möchten&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Schließen Sie ein externes Speichergerät an (z. B. einen USB-Stick oder eine externe Festplatte) und wählen Sie dort einen Ordner.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark ist bereits mit Administratorrechten geöffnet. Zu Ihrer Sicherheit nimmt es keine Dateien zum Schreddern von anderen Programmen an. Sein Fenster ist jetzt im Vordergrund: Wählen Sie die zu schreddernden Dateien dort aus.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>Die Suche, die hier läuft, wird beendet.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>Die hier gefundenen Dateien werden nicht mehr angezeigt: Um zuerst einige davon wiederherzustellen, behalten Sie dieses Fenster.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>Was dieses Fenster gerade tut, wird beendet.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark mit Administratorrechten</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark wurde erneut mit Administratorrechten geöffnet, damit es Ihre Datenträger lesen kann. Es tritt an die Stelle dieses Fensters.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Dieses Fenster behalten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark hat „%1“ nicht durchsucht: Das Programm, das darum gebeten hat, läuft unter einem Konto, das diesen Ordner nicht lesen darf.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark hat „%1“ nicht durchsucht: Der Ordner hat nicht geantwortet. Sein Datenträger oder seine Netzwerkfreigabe reagiert vielleicht nicht.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark hat „%1“ für das anfragende Programm nicht durchsucht: Er steht für ein ganzes Laufwerk. Um ein Laufwerk zu durchsuchen, wählen Sie es hier im Fennmark-Fenster.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark hat „%1“ nicht durchsucht: Es ist beschäftigt. Versuchen Sie es erneut, wenn die Arbeit in diesem Fenster abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark hat kein Laufwerk ohne Dateisystem (RAW) zum Durchsuchen gefunden. Wählen Sie hier im Fennmark-Fenster einen Datenträger.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark kann „%1“ nicht durchsuchen: Diesen Ordner gibt es nicht.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>Die wiederhergestellten Dateien wurden nach „%1“ geschrieben, aber dieser Ordner wurde während der Wiederherstellung getrennt (sein Laufwerk wurde ausgehängt oder entfernt), daher sind sie dort jetzt nicht erreichbar. Schließen Sie das Laufwerk wieder an und sehen Sie in diesem Ordner nach, oder stellen Sie die Dateien erneut in einem anderen Ordner wieder her.</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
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
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>freier Speicher</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Versteckte Partition</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>reagiert nicht</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 existiert nicht oder ist nicht erreichbar</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 ist ein Ordner, kein Datenträgerabbild</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 ist eine Pipe, kein Datenträgerabbild</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 ist ein Socket, kein Datenträgerabbild</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 ist ein Gerät, kein Datenträgerabbild</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 ist kürzer als ein Sektor und damit zu kurz für ein Datenträgerabbild</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 ist keine Abbilddatei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">Das Stammverzeichnis kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">Ein wichtiges Systemverzeichnis kann nicht gelöscht werden (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">Das Benutzerverzeichnis kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">Das Verzeichnis des laufenden Programms kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">Ein Verzeichnis, das dieses Programm enthält, kann nicht gelöscht werden</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Schnellscan</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">USB-Sticks und Speicherkarten</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Papierkorb</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Formatierte Partition</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Tiefenwiederherstellung</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Eigene Dateitypen</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Datenträgerabbild erstellen</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Aus Datenträgerabbild wiederherstellen</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Datenträgeransicht</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Dateien schreddern</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Erweiterte Werkzeuge</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Zurück zur Wiederherstellung</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Wählen Sie, wo die Dateien verloren gingen, und scannen Sie dort</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Wählen Sie den USB-Stick oder die Speicherkarte zum Scannen</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Aus dem Papierkorb gelöschte Dateien wiederherstellen</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Dateien von einer formatierten Partition wiederherstellen</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Einen ganzen Datenträger Sektor für Sektor durchsuchen</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Dateien Ihrer eigenen Typen finden</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Einen Datenträger in eine Abbilddatei speichern</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Dateien aus einem Datenträgerabbild wiederherstellen</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Die Sektoren eines Datenträgers ansehen</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Dateien schreddern, damit sie nicht wiederhergestellt werden können</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">Dieses Werkzeug kommt mit einer späteren Version des Programms.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Gesamten Datenträger scannen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Desktop</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Scannen</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Papierkorb</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>Das Abbild kann nicht auf dem Datenträger gespeichert werden, den es kopiert.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>Das Abbild kann nicht auf der Partition gespeichert werden, die es kopiert.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Nicht genug freier Speicher</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 fasst Dateien von höchstens 4 GB. Wählen Sie einen anderen Ort oder ein NTFS-Laufwerk.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>Ein Abbild kann nur als Datei in einem Ordner auf einem Datenträger gespeichert werden.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Eine Datei mit diesem Namen gibt es bereits. Bitte wählen Sie einen neuen Namen.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Wählen Sie die Partition oder den Datenträger für das Abbild</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Partitionsliste</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Datenträgerliste</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>Das Gerät enthält kein Medium. Bitte schließen Sie es an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Bitte wählen Sie den Speicherort der Abbilddatei!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>Lokale Partitionen</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Beispielordner wählen, Merkmale erkennen und wiederherstellen</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Standardformate</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Eigene Formate</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Ist das gewünschte Dateiformat nicht dabei, verwenden Sie ein eigenes Dateiformat</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Bitte wählen Sie den Beispielordner</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Bitte wählen Sie die wiederherzustellenden Dateitypen</translation>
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
        <translation>Wählen Sie Datenträger/Partition der verlorenen Dateien für den Tiefenscan</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>Dynamische Datenträger unterstützen keine Tiefenwiederherstellung. Wechseln Sie zu </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Schnellscan</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> und wählen Sie eine Partition zur Wiederherstellung.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Datenträgerliste</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>Dateien oder Ordner zum Schreddern hinzufügen</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Hinweis: Geschredderte Dateien lassen sich nicht wiederherstellen. Bitte gehen Sie vorsichtig vor.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Jetzt schreddern</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>Schredder-Verlauf</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Dateien oder Ordner zum Schreddern hinzufügen</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>Systemdateien und -ordner können nicht geschreddert werden, da das System sonst nicht mehr richtig funktionieren könnte.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Dateien schreddern</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>Die ausgewählten Dateien oder Ordner werden vollständig gelöscht und können nicht wiederhergestellt werden. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>{0} Elemente zum Schreddern ausgewählt, {1} erfolgreich geschreddert, {2} fehlgeschlagen. Bitte beenden Sie das Programm, das sie verwendet, oder starten Sie den Computer neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>0 Elemente zum Schreddern ausgewählt, 0 erfolgreich geschreddert</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>{0} Elemente zum Schreddern ausgewählt, {1} erfolgreich geschreddert, {2} nicht geschreddert.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>{0} Elemente zum Schreddern ausgewählt, {1} erfolgreich geschreddert, {2} fehlgeschlagen, {3} nicht geschreddert. Bitte beenden Sie das Programm, das sie verwendet, oder starten Sie den Computer neu und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Partition oder Datenträger wählen und HEX-Daten ansehen</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Partitionsliste</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>Daten ansehen</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Datenträgerliste</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>Wählen Sie die versehentlich formatierte Partition zum Scannen und Wiederherstellen</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Lokale Partition</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>USB-Partition</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Bestimmter Ort</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Lokale Partition</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Wählen Sie den Ort der verlorenen Dateien zum Scannen und Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Gespeicherte Datenträgerabbilder</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Wählen Sie ein gespeichertes Abbild zum Scannen und Wiederherstellen</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Abbilddatei öffnen</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Dieses Abbild ist bereits geladen.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>Dies ist kein lesbares Datenträgerabbild.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Bestimmter Ort</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Wählen Sie den Ort, an dem die Dateien vor dem Papierkorb lagen, zum Scannen und Wiederherstellen</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Lokale Partition</translation>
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
        <translation>Wählen Sie Datenträger/Partition der verlorenen Dateien zum Scannen und Wiederherstellen</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Externes Gerät</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>Kein USB-Gerät gefunden.</translation>
    </message>
</context>
</TS>
