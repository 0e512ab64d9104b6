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
        <translation type="vanished">Filtype</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Endringsdato</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">En diskskanning pågår. Hvis du lukker programmet, går fremdriften tapt. Vi anbefaler å fortsette skanningen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Avbryt</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Bekreft lukking</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Lukk programmet</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Fortsett skanningen</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Skanning etter slettede filer</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Avslutte programmet? Data som ikke er lagret, kan gå tapt.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Avslutt</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Avslutter, vent litt...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Påminnelse</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Skanner skrivebordet</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Skanner papirkurven</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Skanner valgte mapper</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Skanner: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Skanner: Skrivebord</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Skanner: Papirkurv</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> filer</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(totalt</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, funnet filer </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">Under gjenopprettingen oppstod det en feil på målenheten. Velg mappen for de gjenopprettede filene på nytt.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Medgått tid:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Utvidet skanning</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Søkeresultater: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Hurtigskanning fullført, antall funne filer: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Feil ved gjenoppretting</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Skanning fullført: funnet filer </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Skanningen ble avbrutt</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Skanningen er satt på pause</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Ordner mapper: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">Disken kan ikke leses riktig. Kontroller at enheten er riktig tilkoblet.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Tips: Dypskanningen leter etter flere filer for deg</translation>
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
