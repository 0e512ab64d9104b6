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
        <translation type="vanished">Filtyp</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Ändringsdatum</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">En diskskanning pågår. Om du stänger programmet går förloppet förlorat. Vi rekommenderar att du fortsätter skanningen.</translation>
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
        <translation type="vanished">Bekräfta stängning</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Stäng programmet</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Fortsätt skanningen</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Sökning efter borttagna filer</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Avsluta programmet? Osparade data kan gå förlorade.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Avsluta</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Avslutar, vänta...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Påminnelse</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Skannar skrivbordet</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Skannar papperskorgen</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Skannar valda mappar</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Skannar: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Skannar: Skrivbord</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Skannar: Papperskorg</translation>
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
        <translation type="vanished">, hittade filer </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">Under återställningen uppstod ett fel på målenheten. Välj sökvägen för de återställda filerna igen.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Förfluten tid:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Utökad skanning</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Sökresultat: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Snabbskanning klar, antal hittade filer: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Återställningsfel</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Skanning klar: hittade filer </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Skanningen avbröts</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Skanningen är pausad</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Ordnar mappar: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">Disken kan inte läsas korrekt. Kontrollera att enheten är ordentligt ansluten.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Tips: Djupsökningen letar efter fler filer åt dig</translation>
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
