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
