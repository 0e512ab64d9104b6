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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Neuložené soubory Office</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Včera</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>Posledních 7 dní</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Posledních 30 dní</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Koncové datum je před počátečním datem.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Méně než 1 MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Více než 1 GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Velikost nemůže být záporná.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>Dolní velikost není celé číslo.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Zadejte horní velikost.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>Horní velikost není celé číslo.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>Horní velikost musí být větší než 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Vyberte jednotku.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>Velikost je příliš velká.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>Horní velikost je menší než dolní.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Smazané soubory</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Existující soubory</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Obnovit výchozí</translation>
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
        <translation>Zrušit tento filtr</translation>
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
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Příprava obnovy souborů</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Vyberte, kam uložit data:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Vybrat složku pro uložení</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Vybráno:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>souborů, celková velikost (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Volné místo na cílovém disku</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>Ve vybrané složce není dost místa. Vyberte složku na jiném oddílu.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Do této cesty nelze ukládat. Vyberte ji znovu.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Zachovat strukturu složek</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Ukládejte na externí úložiště, aby se soubory nepoškodily. Připojte USB nebo externí disk.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>Soubory nelze uložit na oddíl, ze kterého pocházejí. Vyberte jiné umístění.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Vyberte složku pro uložení souborů</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>Recovery completed</source>
        <translation>Obnova dokončena</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Obnoveno</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>souborů, celková velikost (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Zobrazit soubory</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Uloženo do: </translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>Recover files</source>
        <translation>Obnova souborů</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Obnovuje se:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Obnoveno</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>souborů, celková velikost (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, rychlost</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Uložit do:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Upozornění před zavřením</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Probíhá obnova dat. Zavřením programu dojde ke ztrátě souborů. Doporučujeme v obnově pokračovat.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Zastavit obnovu</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Pokračovat v obnově</translation>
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
        <translation>Typ souboru</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Datum změny</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>Právě probíhá skenování disku. Zavřením programu se průběh ztratí. Doporučujeme ve skenování pokračovat.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Upozornění před zavřením</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Zavřít program</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Pokračovat ve skenování</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Hledání smazaných souborů</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Ukončit program? Neuložená data mohou být ztracena.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Ukončování, čekejte prosím...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Skenování plochy</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Skenování koše</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Skenování vybraných složek</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Skenuje se: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Skenuje se: Plocha</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Skenuje se: Koš</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> souborů</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(celkem</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, nalezeno souborů </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Během obnovy došlo k chybě cílového zařízení. Vyberte prosím znovu cestu pro obnovené soubory.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Uplynulý čas:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Rozšířené skenování</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Výsledky hledání: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Rychlé skenování dokončeno, počet nalezených souborů: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Chyba obnovy</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Skenování dokončeno: nalezeno souborů </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Skenování bylo přerušeno</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Skenování je pozastaveno</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Třídění složek: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Disk nelze správně číst. Zkontrolujte prosím připojení zařízení.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Tip: Hloubkové skenování pro vás hledá další soubory</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Smazané soubory</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Koš</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Neznámá složka</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Hloubková obnova</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Koš</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>obraz</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Název</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Vytvořeno</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Obnova dat</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Zpět z hledání</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Náhledy</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Seznam</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Umístění souboru</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Cesta:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Změněno:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>Hloubková kontrola může najít další soubory</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Spustit hloubkovou kontrolu</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Rychlost:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation>Vybráno:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>souborů, celkem</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Obnovit nyní</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Zrušit filtry</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Neznámá kontrola</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Hloubková kontrola</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Kontrola po formátování</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Kontrola podle signatur</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Kontrola smazaných oddílů</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Kontrola po změně souborového systému</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Kontrola ztracených oddílů</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Náhled položky</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Náhled v režimu HEX</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Upozornění při návratu</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>Probíhá kontrola disku. Návratem na hlavní obrazovku se ztratí průběh kontroly. Doporučujeme v obnově pokračovat.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Zpět na domovskou stránku</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>Kontrola disku je dokončena. Návratem na hlavní obrazovku se ztratí výsledek kontroly. Doporučujeme v obnově pokračovat.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Pokračovat v obnově</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Návrat na úvodní stránku, čekejte prosím...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Upozornění při zastavení</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>Probíhá kontrola disku. Po zastavení nebudou nalezena všechna ztracená data. Opravdu chcete kontrolu zastavit?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Potvrdit zastavení</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Kontrola se zastavuje, čekejte prosím...</translation>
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
        <translation>Velikost</translation>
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
        <translation>Cesta</translation>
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
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Smazané soubory</translation>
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
    <message>
        <source>Risk Warning</source>
        <translation>Upozornění na riziko</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Vybrat znovu</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Chyba obnovy</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Disk nelze správně číst. Zkontrolujte prosím připojení zařízení.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Během obnovy došlo k chybě cílového zařízení. Vyberte prosím znovu cestu pro obnovené soubory.</translation>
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
