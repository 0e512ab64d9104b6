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
        <translation type="vanished">Dateityp</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Änderungsdatum</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">Ein Datenträger wird gerade gescannt. Wenn Sie das Programm schließen, geht der Fortschritt verloren. Wir empfehlen, den Scan fortzusetzen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Schließen bestätigen</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Programm schließen</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Scan fortsetzen</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Suche nach gelöschten Dateien</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Programm beenden? Nicht gespeicherte Daten können verloren gehen.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Beenden</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Wird beendet, bitte warten...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Hinweis</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Desktop wird gescannt</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Papierkorb wird gescannt</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Ausgewählte Ordner werden gescannt</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Wird gescannt: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Wird gescannt: Desktop</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Wird gescannt: Papierkorb</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> Dateien</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(insgesamt</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, gefundene Dateien </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">Während der Wiederherstellung ist am Zielgerät ein Fehler aufgetreten. Bitte wählen Sie den Speicherort für die wiederhergestellten Dateien erneut.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Verstrichene Zeit:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Erweiterter Scan</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Suchergebnisse: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Schnellscan abgeschlossen, Anzahl gefundener Dateien: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Fehler bei der Wiederherstellung</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Scan abgeschlossen: gefundene Dateien </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Scan unterbrochen</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Scan angehalten</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Ordner werden sortiert: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">Der Datenträger kann nicht richtig gelesen werden. Bitte prüfen Sie die Verbindung des Geräts.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Tipp: Der Tiefenscan sucht nach weiteren Dateien für Sie</translation>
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
