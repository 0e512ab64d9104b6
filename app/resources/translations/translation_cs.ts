<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>obnovit</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>Kancelářské</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videa</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>Fotografie RAW</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivy</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-maily</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databáze</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Bez přípony</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Posun</translation>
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
        <translation>&lt;b&gt;Bez práv správce nelze vaše disky číst.&lt;/b&gt;&lt;br&gt;Fennmark disky pouze čte a nikdy je nemění, systém však čtení disků povoluje jen správci. Chcete-li na disku hledat smazané soubory, zavřete Fennmark, spusťte jej znovu a po vyzvání zadejte heslo správce. Z terminálu jej můžete spustit také příkazem:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Do té doby můžete otevírat obrazy disků a prohledávat složky uvedené níže.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Složky</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>O programu Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark – obnova souborů
Verze %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Otevřít obraz disku...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Otevřít obraz disku</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>Žádné disky: čtení disků vyžaduje práva správce</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>Obrazy disků: %1; čtení disků vyžaduje práva správce</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>Zařízení: %1</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Stažené soubory</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation>Požadované skenování: %1</translation>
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
        <translation>Text zprávy.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Vyberte soubory nebo složky, které chcete obnovit</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Klikněte na „Obnovit nyní“</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Rozumím</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Obnovování disků, čekejte prosím</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Návrat na úvodní stránku, čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Probíhá skenování</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Hledání smazaných souborů</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Hloubkové skenování</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Skenování naformátovaného oddílu</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Skenování podle vzorů souborů</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Skenování smazaného oddílu</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Skenování oddílu se změněným souborovým systémem</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Skenování ztraceného oddílu</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Skenuje se: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation type="vanished">Velikost souboru</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">Stav souboru</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Štítky souboru</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="vanished">Typ souboru</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Datum změny</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">Právě probíhá skenování disku. Zavřením programu se průběh ztratí. Doporučujeme ve skenování pokračovat.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Zrušit</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Upozornění před zavřením</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Zavřít program</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Pokračovat ve skenování</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Hledání smazaných souborů</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Ukončit program? Neuložená data mohou být ztracena.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Ukončit</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Ukončování, čekejte prosím...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Upozornění</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Skenování plochy</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Skenování koše</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Skenování vybraných složek</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Skenuje se: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Skenuje se: Plocha</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Skenuje se: Koš</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> souborů</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(celkem</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, nalezeno souborů </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">Během obnovy došlo k chybě cílového zařízení. Vyberte prosím znovu cestu pro obnovené soubory.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Uplynulý čas:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Rozšířené skenování</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Výsledky hledání: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Rychlé skenování dokončeno, počet nalezených souborů: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Chyba obnovy</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Skenování dokončeno: nalezeno souborů </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Skenování bylo přerušeno</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Skenování je pozastaveno</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Třídění složek: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">Disk nelze správně číst. Zkontrolujte prosím připojení zařízení.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Tip: Hloubkové skenování pro vás hledá další soubory</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation>Načítání zařízení...</translation>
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
        <translation>název zprávy</translation>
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
        <translation>Chyba</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Tento produkt nelze spustit v prostředí Wine.</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Více</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>volné místo</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Skrytý oddíl</translation>
    </message>
</context>
</TS>
