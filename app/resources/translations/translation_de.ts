<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>aktualisieren</translation>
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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Nicht gespeicherte Office-Dateien</translation>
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
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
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
        <translation>&lt;b&gt;Ohne Administratorrechte können Ihre Datenträger nicht gelesen werden.&lt;/b&gt;&lt;br&gt;Fennmark liest Datenträger nur und verändert sie nie, doch das System erlaubt das Lesen nur Administratoren. Um auf einem Datenträger nach gelöschten Dateien zu suchen, schließen Sie Fennmark, starten Sie es neu und geben Sie das Administratorkennwort ein, wenn Sie danach gefragt werden. Im Terminal können Sie es auch so starten:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Bis dahin können Sie Datenträgerabbilder öffnen und die unten aufgeführten Ordner durchsuchen.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>Über Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark Dateiwiederherstellung
Version %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Datenträgerabbild öffnen...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Datenträgerabbild öffnen</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>Keine Datenträger aufgeführt: Zum Lesen von Datenträgern sind Administratorrechte nötig</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 Datenträgerabbilder; zum Lesen von Datenträgern sind Administratorrechte nötig</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 Geräte</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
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
        <source>Scan requested: %1</source>
        <translation>Scan angefordert: %1</translation>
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
</context>
<context>
    <name>MRecoveryFinishDlg</name>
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
</context>
<context>
    <name>MRecoveryProcessDlg</name>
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
        <translation type="vanished">Dateigröße</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">Dateistatus</translation>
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
        <translation type="vanished">Änderungsdatum</translation>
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
        <translation>Ausgewählt:</translation>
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
        <translation>Schließen</translation>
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
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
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
        <translation>Pfad</translation>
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
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Gelöschte Dateien</translation>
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
        <translation>Geräte werden geladen...</translation>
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
        <translation>Nachrichtentitel</translation>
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
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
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
</context>
</TS>
