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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Ikke-gemte Office-filer</translation>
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
        <translation>Seneste 7 dage</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Seneste 30 dage</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Tilpas</translation>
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
        <translation>Slutdatoen ligger før startdatoen.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Mindre end 1 MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Større end 1 GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Tilpas</translation>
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
        <translation>Den nedre størrelse er ikke et helt tal.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Angiv den øvre størrelse.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>Den øvre størrelse er ikke et helt tal.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>Den øvre størrelse skal være større end 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Vælg en enhed.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>Størrelsen er for stor.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>Den øvre størrelse er mindre end den nedre.</translation>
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
        <translation>Nulstil</translation>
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
        <translation>Ryd dette filter</translation>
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
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Forbered gendannelse</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Vælg, hvor dine data skal gemmes:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Vælg destinationsmappe</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Valgt:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>filer, samlet størrelse (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Ledig plads på destinationsdisken</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>Den valgte mappe har ikke nok plads. Vælg en mappe på en anden partition.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Der kan ikke gemmes i denne sti. Vælg igen.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Bevar mappestrukturen</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Gem på et eksternt lager, så filerne ikke bliver beskadiget. Tilslut et USB- eller eksternt drev.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>Filerne kan ikke gemmes på den partition, de kommer fra. Vælg en anden placering.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Vælg mappen, hvor filerne skal gemmes</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>Recovery completed</source>
        <translation>Gendannelsen er fuldført</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Gendannet</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>filer, samlet størrelse (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Vis filer</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Gemt i: </translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>Recover files</source>
        <translation>Gendan filer</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Gendanner:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Gendannet</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>filer, samlet størrelse (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, hastighed</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Gem i:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Bekræft lukning</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Gendannelsen er i gang. Hvis du lukker programmet, går filer tabt. Det anbefales at fortsætte gendannelsen.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Stop gendannelsen</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Fortsæt gendannelsen</translation>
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
        <translation>Filtype</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Ændringsdato</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>En diskscanning er i gang. Hvis du lukker programmet, går fremskridtet tabt. Vi anbefaler at fortsætte scanningen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Bekræft lukning</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Luk programmet</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Fortsæt scanningen</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Scanning efter slettede filer</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Afslut programmet? Data, der ikke er gemt, kan gå tabt.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Afslutter, vent venligst...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Venlig påmindelse</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Scanner skrivebordet</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Scanner papirkurven</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Scanner valgte mapper</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Scanner: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Scanner: Skrivebord</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Scanner: Papirkurv</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> filer</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(i alt</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, fundne filer </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Under gendannelsen opstod der en fejl på destinationsenheden. Vælg venligst stien til de gendannede filer igen.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Forløbet tid:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Udvidet scanning</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Søgeresultater: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Hurtig scanning fuldført, antal fundne filer: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Fejl under gendannelse</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Scanning fuldført: fundne filer </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Scanningen blev afbrudt</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Scanningen er sat på pause</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Ordner mapper: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Disken kan ikke læses korrekt. Kontroller, at enheden er tilsluttet korrekt.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Tip: Dybdescanningen leder efter flere filer til dig</translation>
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
        <translation>Ukendt mappe</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Dyb gendannelse</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Papirkurv</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>billedfil</translation>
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
        <translation>Oprettet</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Ændret</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sti</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Datagendannelse</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Tilbage fra søgning</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Miniaturer</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Filens placering</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Sti:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Ændret:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>En dyb scanning kan finde flere filer</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Start dyb scanning</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hastighed:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation>Valgt:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>filer, i alt</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Gendan nu</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Ryd filtre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Ukendt scanning</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Dyb scanning</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Scanning efter formatering</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Signaturscanning</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Scanning af slettede partitioner</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Scanning efter skift af filsystem</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Scanning af tabte partitioner</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Vis eksempel</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Vis eksempel i HEX-tilstand</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Påmindelse om at gå tilbage</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>Disken scannes stadig. Hvis du går tilbage til startsiden, går scanningens fremskridt tabt. Det anbefales at fortsætte gendannelsen.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Tilbage til startsiden</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>Scanningen af disken er fuldført. Hvis du går tilbage til startsiden, går scanningsresultatet tabt. Det anbefales at fortsætte gendannelsen.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Fortsæt gendannelsen</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Vender tilbage til startsiden, vent venligst...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Påmindelse om at stoppe</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>Disken scannes stadig. Efter stop bliver ikke alle tabte data fundet. Vil du virkelig stoppe?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Bekræft stop</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Scanningen stoppes, vent venligst...</translation>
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
        <translation>Sti</translation>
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
    <message>
        <source>Risk Warning</source>
        <translation>Risikoadvarsel</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Vælg igen</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Fejl under gendannelse</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Disken kan ikke læses korrekt. Kontroller, at enheden er tilsluttet korrekt.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Under gendannelsen opstod der en fejl på destinationsenheden. Vælg venligst stien til de gendannede filer igen.</translation>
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
