<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>uppdatera</translation>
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
        <translation>Dokument</translation>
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
        <translation>RAW-foton</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arkiv</translation>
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
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Utan filändelse</translation>
    </message>
</context>
<context>
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Osparade Office-filer</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Idag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Igår</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>Senaste 7 dagarna</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Senaste 30 dagarna</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alla filer</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Slutdatumet ligger före startdatumet.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Mindre än 1 MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Större än 1 GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alla filer</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Storlekar kan inte vara negativa.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>Den nedre storleken är inte ett heltal.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Ange den övre storleken.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>Den övre storleken är inte ett heltal.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>Den övre storleken måste vara större än 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Välj en enhet.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>Storleken är för stor.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>Den övre storleken är mindre än den nedre.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Raderade filer</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Befintliga filer</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alla filer</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Nollställ</translation>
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
        <translation>Rensa detta filter</translation>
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
        <translation>&lt;b&gt;Dina diskar kan inte läsas utan administratörsbehörighet.&lt;/b&gt;&lt;br&gt;Fennmark läser bara diskar och ändrar dem aldrig, men systemet låter bara en administratör läsa dem. För att söka efter borttagna filer på en disk stänger du Fennmark, startar det igen och anger administratörslösenordet när du blir ombedd. Från en terminal kan du också starta det med:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Till dess kan du fortfarande öppna diskavbilder och söka i mapparna nedan.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappar</translation>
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
        <translation>Fennmark filåterställning
Version %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Öppna diskavbild...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Öppna diskavbild</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>Inga diskar visas: att läsa diskar kräver administratörsbehörighet</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 diskavbilder; att läsa diskar kräver administratörsbehörighet</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 enheter</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Hämtade filer</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation>Skanning begärd: %1</translation>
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
        <translation>Meddelandetext.</translation>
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
        <translation>1. Markera filerna eller mapparna du vill återställa</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Klicka på ”Återställ nu”</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Jag förstår</translation>
    </message>
</context>
<context>
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Förbered återställning</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Välj var dina data ska sparas:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Välj målmapp</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Valda:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>filer, total storlek (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Ledigt utrymme på måldisken</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>Den valda mappen har inte tillräckligt med utrymme. Välj en mapp på en annan partition.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Det går inte att spara i den här sökvägen. Välj igen.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Behåll mappstrukturen</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Spara på en extern lagringsenhet så att filerna inte skadas. Anslut en USB- eller extern enhet.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>Filerna kan inte sparas på partitionen de kommer från. Välj en annan plats.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Välj mappen där filerna ska sparas</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>Recovery completed</source>
        <translation>Återställningen är klar</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Återställda</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>filer, total storlek (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Visa filer</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Sparade i: </translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>Recover files</source>
        <translation>Återställ filer</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Återställer:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Återställda</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>filer, total storlek (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, hastighet</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Spara i:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Bekräfta stängning</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Återställningen pågår. Om du stänger programmet går filer förlorade. Vi rekommenderar att du fortsätter återställningen.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Stoppa återställningen</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Fortsätt återställningen</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Uppdaterar diskar, vänta</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Återgår till startsidan, vänta...</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Skannar</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Söker efter borttagna filer</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Djupsökning</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Skannar formaterad partition</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Söker efter filsignaturer</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Skannar borttagen partition</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Skannar partition med ändrat filsystem</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Skannar förlorad partition</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Skannar: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation type="vanished">Filstorlek</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">Filstatus</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Filtaggar</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Filtyp</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Ändringsdatum</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>En diskskanning pågår. Om du stänger programmet går förloppet förlorat. Vi rekommenderar att du fortsätter skanningen.</translation>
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
        <translation>Bekräfta stängning</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Stäng programmet</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Fortsätt skanningen</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Sökning efter borttagna filer</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Avsluta programmet? Osparade data kan gå förlorade.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Avslutar, vänta...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Påminnelse</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Skannar skrivbordet</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Skannar papperskorgen</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Skannar valda mappar</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Skannar: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Skannar: Skrivbord</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Skannar: Papperskorg</translation>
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
        <translation>, hittade filer </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Under återställningen uppstod ett fel på målenheten. Välj sökvägen för de återställda filerna igen.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Förfluten tid:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Utökad skanning</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Sökresultat: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Snabbskanning klar, antal hittade filer: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Återställningsfel</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Skanning klar: hittade filer </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Skanningen avbröts</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Skanningen är pausad</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Ordnar mappar: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Disken kan inte läsas korrekt. Kontrollera att enheten är ordentligt ansluten.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Tips: Djupsökningen letar efter fler filer åt dig</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Raderade filer</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Papperskorgen</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Okänd mapp</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Djup återställning</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Papperskorgen</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>avbild</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Dataräddning</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Tillbaka från sökningen</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Miniatyrer</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Filens plats</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Storlek:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Sökväg:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Ändrad:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>En djupsökning kan hitta fler filer</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Starta djupsökning</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hastighet:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation>Valda:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>filer, totalt</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Återställ nu</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Rensa filter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Okänd sökning</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Djupsökning</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Sökning efter formatering</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Signatursökning</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Sökning efter raderade partitioner</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Sökning efter byte av filsystem</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Sökning efter förlorade partitioner</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Förhandsgranska objekt</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Förhandsgranska i HEX-läge</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Påminnelse om att gå tillbaka</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>Disken genomsöks just nu. Om du går tillbaka till startsidan förloras sökningens förlopp. Vi rekommenderar att du fortsätter återställningen.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Tillbaka till startsidan</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>Genomsökningen av disken är klar. Om du går tillbaka till startsidan förloras sökresultatet. Vi rekommenderar att du fortsätter återställningen.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Fortsätt återställningen</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Återgår till startsidan, vänta...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Påminnelse om att stoppa</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>Disken genomsöks just nu. Efter stopp hittas inte alla förlorade data. Vill du verkligen stoppa?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Bekräfta stopp</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Sökningen stoppas, vänta...</translation>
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
        <translation>Storlek</translation>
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
        <translation>Sökväg</translation>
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
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Raderade filer</translation>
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
        <translation>Läser in enheter...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>meddelanderubrik</translation>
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
        <translation>Fel</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Den här produkten kan inte köras i Wine.</translation>
    </message>
    <message>
        <source>Risk Warning</source>
        <translation>Riskvarning</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Välj igen</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Återställningsfel</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Disken kan inte läsas korrekt. Kontrollera att enheten är ordentligt ansluten.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Under återställningen uppstod ett fel på målenheten. Välj sökvägen för de återställda filerna igen.</translation>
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
        <translation>ledigt utrymme</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Dold partition</translation>
    </message>
</context>
</TS>
