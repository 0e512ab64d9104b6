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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Niet-opgeslagen Office-bestanden</translation>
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
</context>
<context>
    <name>MRecoveryFinishDlg</name>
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
</context>
<context>
    <name>MRecoveryProcessDlg</name>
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
        <translation>Bestandstype</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Wijzigingsdatum</translation>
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
        <translation>Geselecteerd:</translation>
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
        <translation>Sluiten</translation>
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
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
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
        <translation>Pad</translation>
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
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Verwijderde bestanden</translation>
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
