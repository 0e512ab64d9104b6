<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>opdater</translation>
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
        <translation>&lt;b&gt;Dine diske kan ikke læses uden administratorrettigheder.&lt;/b&gt;&lt;br&gt;Fennmark læser kun diske og ændrer dem aldrig, men systemet lader kun en administrator læse dem. Hvis du vil søge efter slettede filer på en disk, skal du lukke Fennmark, starte programmet igen og indtaste administratoradgangskoden, når du bliver bedt om den. Fra en terminal kan du også starte det med:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Indtil da kan du stadig åbne diskaftryk og søge i mapperne nedenfor.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheder</translation>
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
        <translation>Fennmark filgendannelse
Version %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Åbn diskaftryk...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Åbn diskaftryk</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>Ingen diske vist: læsning af diske kræver administratorrettigheder</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 diskaftryk; læsning af diske kræver administratorrettigheder</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 enheder</translation>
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
        <translation>Overførsler</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation>Scanning anmodet: %1</translation>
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
        <translation type="vanished">Filstørrelse</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">Filstatus</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Filmærker</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="vanished">Filtype</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Ændringsdato</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">En diskscanning er i gang. Hvis du lukker programmet, går fremskridtet tabt. Vi anbefaler at fortsætte scanningen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuller</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Bekræft lukning</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Luk programmet</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Fortsæt scanningen</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Scanning efter slettede filer</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Afslut programmet? Data, der ikke er gemt, kan gå tabt.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Afslut</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Afslutter, vent venligst...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Venlig påmindelse</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Scanner skrivebordet</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Scanner papirkurven</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Scanner valgte mapper</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Scanner: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Scanner: Skrivebord</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Scanner: Papirkurv</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> filer</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(i alt</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, fundne filer </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">Under gendannelsen opstod der en fejl på destinationsenheden. Vælg venligst stien til de gendannede filer igen.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Forløbet tid:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Udvidet scanning</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Søgeresultater: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Hurtig scanning fuldført, antal fundne filer: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Fejl under gendannelse</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Scanning fuldført: fundne filer </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Scanningen blev afbrudt</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Scanningen er sat på pause</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Ordner mapper: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">Disken kan ikke læses korrekt. Kontroller, at enheden er tilsluttet korrekt.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Tip: Dybdescanningen leder efter flere filer til dig</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation>Indlæser enheder...</translation>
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
        <translation>beskedtitel</translation>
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
        <translation>Fejl</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Dette produkt kan ikke køre i Wine.</translation>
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
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>ledig plads</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Skjult partition</translation>
    </message>
</context>
</TS>
