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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="unfinished"></translation>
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
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation type="unfinished"></translation>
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
