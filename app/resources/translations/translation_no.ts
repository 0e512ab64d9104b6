<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>oppdater</translation>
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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Ulagrede Office-filer</translation>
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
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Forskyvning</translation>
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
        <translation>&lt;b&gt;Diskene dine kan ikke leses uten administratorrettigheter.&lt;/b&gt;&lt;br&gt;Fennmark leser bare disker og endrer dem aldri, men systemet lar bare en administrator lese dem. For å søke etter slettede filer på en disk må du lukke Fennmark, starte det på nytt og skrive inn administratorpassordet når du blir bedt om det. Fra en terminal kan du også starte det med:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Inntil da kan du fortsatt åpne diskavbildninger og søke i mappene nedenfor.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mapper</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>Om Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark filgjenoppretting
Versjon %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Åpne diskavbildning...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Åpne diskavbildning</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>Ingen disker vist: lesing av disker krever administratorrettigheter</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 diskavbildninger; lesing av disker krever administratorrettigheter</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 enheter</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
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
        <source>Scan requested: %1</source>
        <translation>Skanning forespurt: %1</translation>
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
</context>
<context>
    <name>MRecoveryFinishDlg</name>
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
</context>
<context>
    <name>MRecoveryProcessDlg</name>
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
        <translation type="vanished">Filstørrelse</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">Filstatus</translation>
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
        <translation type="vanished">Endringsdato</translation>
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
        <translation>Valgt:</translation>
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
        <translation>Lukk</translation>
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
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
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
        <translation>Bane</translation>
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
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Slettede filer</translation>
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
        <translation>Laster inn enheter...</translation>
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
        <translation>meldingstittel</translation>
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
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Mer</translation>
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
</context>
</TS>
