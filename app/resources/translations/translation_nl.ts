<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>vernieuwen</translation>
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
        <translation>&lt;b&gt;Zonder beheerdersrechten kunnen uw schijven niet worden gelezen.&lt;/b&gt;&lt;br&gt;Fennmark leest schijven alleen en wijzigt ze nooit, maar het systeem laat alleen een beheerder schijven lezen. Om op een schijf naar verwijderde bestanden te zoeken, sluit u Fennmark, start u het opnieuw en voert u het beheerderswachtwoord in wanneer daarom wordt gevraagd. Vanuit een terminal kunt u het ook zo starten:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Tot die tijd kunt u schijfkopieën openen en zoeken in de mappen hieronder.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>Over Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark bestandsherstel
Versie %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Schijfkopie openen...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Schijfkopie openen</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>Geen schijven weergegeven: voor het lezen van schijven zijn beheerdersrechten nodig</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 schijfkopieën; voor het lezen van schijven zijn beheerdersrechten nodig</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 apparaten</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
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
        <source>Scan requested: %1</source>
        <translation>Scan aangevraagd: %1</translation>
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
        <translation type="vanished">Bestandsgrootte</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">Bestandsstatus</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Bestandslabels</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="vanished">Bestandstype</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Wijzigingsdatum</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">Er wordt een schijf gescand. Als u het programma sluit, gaat de voortgang verloren. We raden aan het scannen voort te zetten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuleren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Sluiten bevestigen</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Programma sluiten</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Doorgaan met scannen</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Verwijderde bestanden scannen</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Programma afsluiten? Niet-opgeslagen gegevens kunnen verloren gaan.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Afsluiten</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Bezig met afsluiten, even geduld...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Herinnering</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Bureaublad scannen</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Prullenbak scannen</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Gekozen mappen scannen</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Scannen: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Scannen: Bureaublad</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Scannen: Prullenbak</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> bestanden</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(totaal</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, gevonden bestanden </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">Tijdens het herstellen trad er een fout op bij het doelapparaat. Kies opnieuw de map voor de herstelde bestanden.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Verstreken tijd:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Uitgebreide scan</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Zoekresultaten: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Snelle scan voltooid, aantal gevonden bestanden: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Herstelfout</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Scan voltooid: gevonden bestanden </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Scan onderbroken</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Scan gepauzeerd</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Mappen ordenen: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">De schijf wordt niet goed gelezen. Controleer of het apparaat goed is aangesloten.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Tip: de diepe scan zoekt nog meer bestanden voor u</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation>Apparaten laden...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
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
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Dit product kan niet in de Wine-omgeving worden uitgevoerd.</translation>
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
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>vrije ruimte</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Verborgen partitie</translation>
    </message>
</context>
</TS>
