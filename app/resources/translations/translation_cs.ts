<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Obnova dat</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Verze:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Software třetích stran</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Zásady ochrany soukromí</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Uživatelská smlouva</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Test pádu programu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Spadnout hned</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Název zařízení</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Typ obrazu</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Umístění obrazu</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Uloženo dne</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Velikost obrazu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Zkontrolovat</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Obraz disku</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Obraz oddílu</translation>
    </message>
</context>
<context>
    <name>CreateMirrorDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialog</translation>
    </message>
    <message>
        <source>had finished</source>
        <translation>Hotovo: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, celkem </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Uložit do:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Zobrazit ve složce</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Zkontrolovat</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Hotovo: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Vytvořit obraz</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">Vytváří se obraz: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">disk </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">oddíl </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, čekejte prosím...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>Obraz vytvořen</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>Obraz selhal</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>Obraz byl vytvořen</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>Obraz se nepodařilo vytvořit</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Uloženo do: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>Vytváření obrazu bylo zrušeno</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Kód chyby</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Neuloženo: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>Vytváří se obraz disku %1, čekejte prosím...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>Vytváří se obraz oddílu %1, čekejte prosím...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>Obraz byl vytvořen, ale části disku nebylo možné přečíst.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1 (%2 bajtů) nebylo možné přečíst a byly zapsány jako nuly.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Obraz vytvořen s nečitelnými částmi</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Vyberte typy souborů k obnovení</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>Rozpoznávání charakteristik bylo dokončeno. Vyberte formáty souborů k obnovení</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Uložte do jedné složky více než 10 souborů stejného formátu, ale s různým obsahem</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Vyberte složku...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Analýza souborů...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Hudba</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivy</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Vyberte typy souborů k obnovení</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Podrobnosti o zařízení</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Připojte zařízení USB nebo kartu SD a začněte s obnovou.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>Čte se disk...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>Disk neodpovídá. Jeho obsah se zde zobrazí, jakmile znovu odpoví; toto okno mezitím můžete zavřít.</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Scan it</source>
        <translation>Zkontrolovat</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Název zařízení: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Kapacita: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Zkontrolovat celý disk</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Kapacita:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Jmenovka disku:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>Vytvořit nyní</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> disk</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>Zařízení USB</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>neodpovídá</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Přetáhněte sem soubory nebo složky ke skartaci</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>obnovit</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Zkontrolujte zařízení a</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>obnovit</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>Nebyly nalezeny žádné ztracené oddíly</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Naskenujte kód WeChat a kontaktujte podporu</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Technický odborník</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Provozní doba </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(kromě svátků)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Zpětná vazba a návrhy</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Časté otázky</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Uvítáme návrhy na vylepšení našeho produktu.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Kontaktní údaje</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>QQ, telefonní číslo nebo ID WeChat, abychom vás mohli rychle kontaktovat a obnovit vaše data.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Napište prosím svou zpětnou vazbu.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>Zpětná vazba může mít nejvýše 200 znaků.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Zadejte prosím kontaktní údaje.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Děkujeme za zpětnou vazbu, brzy se vám ozveme!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>ID QQ bylo zkopírováno do schránky</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>Upozornění</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>Skartace souborů</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Probíhá skartace, čekejte prosím...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Datum změny</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Akce</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>Historie skartace</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Čas operace</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>Skartované soubory/složky</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Vymazat historii</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>Přidané soubory</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>Soubory v koši</translation>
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
    <name>GroupNormalDiskList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>refresh device list</source>
        <translation>Obnovit seznam zařízení</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Vybrat jiný obraz</translation>
    </message>
</context>
<context>
    <name>GroupUsbDisk</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Device name: </source>
        <translation>Název zařízení: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Kapacita: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>obnovit</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Vybrat jiný obraz</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Oddíl</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Vytvořit nyní</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Podle systému</translation>
    </message>
</context>
<context>
    <name>MBackupSizeDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialog</translation>
    </message>
    <message>
        <source>Back up the disk</source>
        <translation>Zálohovat disk</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Vyberte velikost souborů zálohy:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>Všechny sektory</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Všechny clustery</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Řetězce clusterů</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Souborový systém</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Počáteční sektor</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Způsob hledání</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Hledaný text</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Najít</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Číslo disku</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID produktu</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>Revize produktu</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Sběrnice</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Tabulka oddílů</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ID souboru:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Velikost souboru:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>Hlavička v pořádku</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>Hlavička poškozena</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Náhled úspěšný</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Náhled selhal</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>Stav souboru:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Název zařízení: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Typ zařízení: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>disk</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>oddíl</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Velikost zařízení: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>Souborový systém: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Velikost sektoru: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Velikost clusteru: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Posun zařízení: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>Posun prvního clusteru: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Oddíl %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Vlastnost</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Celková kapacita</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Bajtů na sektor</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Bajtů na cluster</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Celkem sektorů</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Nelze přečíst z disku (poškozené místo): obsah těchto bajtů není znám, nejsou to nuly.</translation>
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
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>Byl nalezen pouze název tohoto souboru: jeho obsah je ztracen, proto jej nelze zobrazit ani obnovit.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>neúplný</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>Z disku se nepodařilo přečíst, kde leží část tohoto souboru: tuto část nelze obnovit a uloží se jako nuly.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>neověřený</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Tento soubor byl nalezen po formátování: umístění jeho dalších částí je odhad, který nelze ověřit, takže kopie může obsahovat části jiných souborů.</translation>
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
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Hledání</translation>
    </message>
</context>
<context>
    <name>MFolderNotice</name>
    <message>
        <source>Fennmark</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>Prohledat jiné jednotky</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Zobrazit disky</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Hloubková kontrola</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>Koš nelze prohledat podle názvů</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>Tuto složku nelze prohledat podle názvů</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark nedokáže zjistit, na kterém souborovém systému leží koš plochy (%1).</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark nedokáže zjistit, na kterém souborovém systému leží „%1“ (%2).</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>Koš plochy (%1) leží na oddílu se souborovým systémem %2.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>„%1“ (%2) leží na oddílu se souborovým systémem %3.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark nedokáže na %1 hledat smazané soubory podle názvů.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>Jeho disk nelze bez oprávnění správce číst.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>Jeho disk není mezi disky, které Fennmark zobrazuje.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>Hloubková kontrola jeho oddílu %1 hledá smazané soubory podle obsahu. Najde mnoho druhů souborů, ale ne jejich názvy ani složky.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>Na stránce „Hloubková obnova“ můžete zvolit disk, který se prohledá podle obsahu.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>Koše na ostatních jednotkách (%1) lze stále prohledat.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>„%1“ (%2) je ve sdílené složce v síti (%3), ne na disku tohoto počítače.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>„%1“ (%2) je uložena v paměti počítače (%3), ne na disku.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark nedokáže určit, na kterém disku je „%1“ (%2).</translation>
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
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>Tyto bajty nebylo možné přečíst z disku (poškozený sektor). Jejich obsah není znám: každý z nich zastupuje „??“.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">Zobrazení HEX - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">Bajty souboru „%1“ tak, jak jsou na disku. Na disku se zde nic nemění.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">Bajty souboru „%1“ nelze přečíst: soubor již není znám.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Bez práv správce nelze vaše disky číst.&lt;/b&gt;&lt;br&gt;Fennmark disky pouze čte a nikdy je nemění, systém však čtení disků povoluje jen správci. Chcete-li na disku hledat smazané soubory, zavřete Fennmark, spusťte jej znovu a po vyzvání zadejte heslo správce. Z terminálu jej můžete spustit také příkazem:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Do té doby můžete otevírat obrazy disků a prohledávat složky uvedené níže.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Zařízení</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Složky</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">O programu</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">O programu Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark – obnova souborů
Verze %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Otevřít obraz disku...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Otevřít obraz disku</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">Žádné disky: čtení disků vyžaduje práva správce</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">Obrazy disků: %1; čtení disků vyžaduje práva správce</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">Zařízení: %1</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Plocha</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Dokumenty</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Stažené soubory</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Požadované skenování: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Obnovit smazané soubory</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Bez oprávnění správce nelze disky číst.&lt;/b&gt;&lt;br&gt;Fennmark disky pouze čte a nikdy je nemění, ale systém dovoluje číst je jen správci. Chcete-li na disku hledat smazané soubory, zavřete Fennmark, spusťte jej znovu a na vyzvání zadejte heslo správce. Z terminálu jej můžete spustit také příkazem:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Do té doby můžete dál otevírat obrazy disků a prohledávat vlastní složky.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Bez oprávnění správce nelze disky číst.&lt;/b&gt;&lt;br&gt;Fennmark disky pouze čte a nikdy je nemění, ale systém dovoluje číst je jen správci.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>Chcete-li na disku hledat smazané soubory, zavřete Fennmark, spusťte jej znovu a na vyzvání zadejte heslo správce. Z terminálu jej můžete spustit také příkazem:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark nemohl požádat o heslo správce: na této ploše neběží žádné okno pro heslo (ověřovací agent polkit). Spusťte Fennmark místo toho z terminálu:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark nemohl požádat o heslo správce: služba polkit neodpovídá. Spusťte Fennmark místo toho z terminálu:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark nemohl požádat o heslo správce: pkexec (balíček Debianu pkexec) není nainstalován. Spusťte Fennmark místo toho z terminálu:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark nemohl požádat o heslo správce: jeho pravidlo polkit není nainstalováno (nová instalace Fennmarku ho obnoví). Spusťte Fennmark místo toho z terminálu:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>Do té doby můžete dál otevírat obrazy disků.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>Načítá se seznam disků. Vaše volba se otevře, jakmile bude načten.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Disk byl odpojen</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>Vybraný disk nebo oddíl už není připojen, proto jej nelze prohledat. Připojte jej znovu a vyberte jej ještě jednou.</translation>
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
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>Přehrávání vyžaduje jiného uživatele plochy než root; zde je vypnuto.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Přehrávač se nepodařilo spustit.</translation>
    </message>
</context>
<context>
    <name>MRawInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>Contact an expert</source>
        <translation>Kontaktovat odborníka</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Obnovit nyní</translation>
    </message>
    <message>
        <source>I see</source>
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
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Nelze zjistit, zda složka není na obnovovaném disku. Vyberte jiný disk.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>soubor, celková velikost (</translation>
    </message>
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
    <message>
        <source>Recovery incomplete</source>
        <translation>Obnova neúplná</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Neobnoveno: %1 souborů</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>a dalších %1</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>%1 z vybraných souborů nebylo zapsáno: byly nalezeny pouze jejich názvy, obsah je ztracen.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>Není přihlášen žádný uživatel plochy, proto složku odsud nelze otevřít. Soubory jsou v cestě pro uložení uvedené výše.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>Složku se nepodařilo otevřít. Soubory jsou v cestě pro uložení uvedené výše.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Není co obnovit</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Nedokončené soubory z dřívější, přerušené obnovy odstraněné z cílové složky: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Nepřečteno celé: %1 souborů</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Některé části těchto souborů nešlo z disku přečíst. Vše ostatní bylo uloženo do souborů označených jako neúplné:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: nelze přečíst %2 z %3</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: kde leží data, se nepodařilo přečíst za prvními %2; zbývajících %3 je uloženo jako nuly</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Neověřeno: %1 souborů</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>Po formátování disk již nezaznamenává, kde leží další části těchto souborů. Byly uloženy, jako by každý ležel v jednom kuse, což může být chybné: než se na ně spolehnete, zkontrolujte je. Jsou označeny jako neověřené:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>Obsah neodpovídá typu souboru: %1 souborů</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Tyto soubory byly uloženy, ale nezačínají jako soubory svého typu: mohou být prázdné nebo obsahovat jiná data:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>soubor, celková velikost (</translation>
    </message>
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
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (neúplný)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (neověřený)</translation>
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
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>Skenování dokončuje právě prováděný krok. Na velkém nebo pomalém disku to může chvíli trvat.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>Disk přestal odpovídat, takže skenování nemůže skončit, dokud znovu neodpoví.</translation>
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
        <translation>Velikost souboru</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>Stav souboru</translation>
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
        <translation>Datum změny</translation>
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
        <translation type="vanished">Vybráno:</translation>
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
        <translation type="vanished">Zavřít</translation>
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
    <message>
        <source>Scan stopped: File found </source>
        <translation>Skenování zastaveno: nalezeno souborů </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Skrýt náhled</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Zobrazit náhled</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>výsledky hledání</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Vybráno (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Klepněte na soubor a jeho náhled se zobrazí zde.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>Disk přestal odpovídat, a proto skenování skončilo. Zobrazují se dosud nalezené soubory. Než disk znovu naskenujete, zkontrolujte jeho připojení.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>Disk neodpovídá</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>Tento disk při čtení neodpověděl. Skenování nemusí nic najít a skončí, jakmile disk přestane odpovídat. Zkontrolujte připojení, nebo přesto skenujte.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Přesto skenovat</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Opustit skenování a ukončit program</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Opustit skenování a přejít domů</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>Disk nelze přečíst</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>Část disku nelze přečíst: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Každé čtení selhalo. Zkontrolujte, jak je disk připojen; pokud je připojení v pořádku, disk může selhávat.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Soubory uložené v těchto místech mohou být neúplné. Obnovte potřebné soubory co nejdříve na jiný disk: selhávající disk se může zhoršit.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Skenování přerušeno: nalezeno souborů </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>Disk byl během skenování odpojen, proto nebyl prohledán do konce.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Skenování dokončeno s chybami čtení: nalezeno souborů </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>Z disku nebylo možné přečíst nic.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>%1 disku nelze přečíst. Soubory uložené v těchto místech mohou být neúplné.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Opustit skenování a ponechat nalezené soubory</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>Poslední skenování stále čeká na disk, který přestal odpovídat, proto zatím nelze spustit nové skenování. Spustit jej půjde, jakmile disk znovu odpoví nebo bude odpojen.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Disk %1, volné místo</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Koš</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">Velikost</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Cesta</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Plocha</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">Smazané soubory</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>používá se (používá ho spuštěný program)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>na svazku nezbývá volné místo</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>svazek je jen pro čtení</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>V/V chyba na zařízení</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>není povoleno (je chráněno proti změnám)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>složka stále obsahuje to, co se nepodařilo skartovat</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>chyba (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>během skartace bylo přesunuto nebo nahrazeno</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">má další pevné odkazy: odstraněn byl jen tento název, data zůstávají pod ostatními</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>smazáno dříve, než bylo zcela přepsáno</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>položka nebo složka na její cestě se po přidání změnila</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Odmítnuto, nic nebylo změněno: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Nenalezeno: po přidání bylo přesunuto nebo smazáno; nic nebylo skartováno</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>je to přípojný bod</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>jeho umístění nebylo při přidání zaznamenáno</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>není to běžný soubor</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Zrušeno: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>Neskartováno, stále na místě: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>přípojný bod uvnitř zůstal nedotčen</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Nebylo zcela skartováno: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(a %n další)</numerusform>
            <numerusform>(a %n další)</numerusform>
            <numerusform>(a %n dalších)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>Zrušeno: část zůstala</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Zrušeno: soubor byl smazán dříve, než byl zcela přepsán</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>název nyní patří jinému souboru</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>jeho data nebyla přepsána, protože je sdílejí jiné názvy (pevné odkazy), a tento název se nepodařilo odstranit: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>jeho data nebyla přepsána, protože je sdílejí jiné názvy (pevné odkazy); tento název byl odstraněn</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>během skartace se zvětšil</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>Neskartováno: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>jeho souborový systém neuvádí, kde leží data, takže nic z nich nešlo přepsat</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>Odstraněn byl jen tento název: data nebyla přepsána, protože je sdílejí jiné názvy (pevné odkazy)</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Načítání zařízení...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Obnova dat</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Načítání, čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>MUSBRemind</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>Check device connections</source>
        <translation>Zkontrolujte připojení zařízení</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Pokud externí úložné zařízení není rozpoznáno, použijte jinou čtečku karet nebo port USB a zkuste to znovu.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Disk se nezobrazuje. Zařízení může být poškozené nebo jej systém nedokáže přečíst. Podívejte se do &lt;span style=&quot; color:#20b7f8;&quot;&gt;správy disků&lt;/span&gt; nebo &lt;span style=&quot; color:#20b7f8;&quot;&gt;kontaktujte technickou podporu&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>Při obnově dat z fotoaparátu</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Nejprve vypněte fotoaparát, vyjměte kartu SD, vložte ji do čtečky karet a zkuste data obnovit.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>Když zařízení USB není rozpoznáno</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Připojte zařízení USB k portu na zadní straně počítače a zkuste data obnovit.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Správa disků</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Návod</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Oficiální web</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Obnova dat</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Obnova rychlou kontrolou</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>Obnova z USB disku/paměťové karty</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Obnova po vysypání koše</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Obnova po formátování</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Hloubková obnova</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Obnova vlastních formátů souborů</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Vytvořit obraz disku</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Obnovit z obrazu</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>Zobrazit data HEX</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Skartace souborů</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Režim scénářů</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Režim pro experty</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Režim pro experty</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Režim scénářů</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialog</translation>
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
    <name>MirrorTrailer</name>
    <message>
        <source>unknow</source>
        <translation>Neznámý</translation>
    </message>
</context>
<context>
    <name>PathItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Scan it</source>
        <translation>Zkontrolovat</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Koš</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Vlastní cesta</translation>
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
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otevřít složku</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>Zařízení, rouru ani soket nelze skartovat</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>Kořenový adresář nelze smazat</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>Důležitý systémový adresář nelze smazat (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>Adresář se všemi uživatelskými adresáři nelze smazat</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>Adresář uživatele nelze smazat</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>Chráněný systémový adresář ($Recycle.Bin) nelze smazat</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>Chráněný systémový adresář (System Volume Information) nelze smazat</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>Adresář plochy aktuálního uživatele nelze smazat</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>Adresář běžícího programu nelze smazat</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>Adresář obsahující tento program nelze smazat</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>Cesta se během kontroly změnila</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>Přípojný bod nelze skartovat</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Předchozí soubor</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Další soubor</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Vybráno:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>souborů, celkem</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Před opravou</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Poškozený soubor, náhled nelze zobrazit</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Probíhá oprava</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Nahrát k opravě</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Změněno:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>obnovte</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation>, abyste jej zobrazili.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>Soubor mohl být vyprázdněn nebo přepsán. Data jsou poškozena. Náhled ani obnova nejsou možné.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Náhled selhal</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Tento formát souboru nemá náhled. Chcete-li jej zobrazit, </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation> jej do počítače.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Šifrované soubory nemají náhled. Chcete-li jej zobrazit, </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation> jej do počítače.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>Soubor je pro náhled příliš velký.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>Soubor je větší než</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. Náhled není k dispozici; soubor </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>Po opravě</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>Náhled šifrovaných souborů není k dispozici</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Načtení selhalo nebo formát není podporován</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>Soubor se opravuje.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>Soubor je poškozen a oprava selhala.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Oprava dokončena. Část formátování nebo obsahu mohla být ztracena. Zkontrolujte soubor po obnově.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>Oprava selhala. Nahrajte soubor k online opravě.</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>Struktura a data souboru se analyzují a obnovují online, počkejte prosím na dokončení opravy...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>Probíhá online oprava dokumentu</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Zastavit opravu</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Pokračovat v opravě</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>Cloudová oprava používá šifrované nahrávání a stahování a soubory neukládá, takže se nemusíte obávat úniku soukromých údajů.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>Náhled trval příliš dlouho. Soubor si můžete prohlédnout po jeho obnovení.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Náhledy jsou vypnuté: není k dispozici uživatel plochy, pod kterým by se vytvářely, ani účet pro náhledy.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Náhledy jsou vypnuté: program pro náhledy se nepodařilo spustit.</translation>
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
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark již běží, ale právě nereaguje. Může být zaneprázdněn diskem, který odpovídá pomalu. Chcete počkat, nebo ukončit a zkusit to později?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Počkat</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Neukládejte data na tento oddíl&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Pokud budete ukládat sem, mohou být data souborů &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;přepsána, trvale ztracena nebo poškozena&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Připojte raději externí úložné zařízení (například USB flash disk nebo externí pevný disk) a zvolte jiné místo pro uložení.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark nedokáže zjistit, zda je tato složka na obnovovaném disku&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Pokud ano, uložením do ní &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;byste přepsali soubory, které chcete zpět&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Připojte externí úložné zařízení (například USB flash disk nebo externí pevný disk) a vyberte složku na něm.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark je už otevřený s právy správce. Kvůli vaší bezpečnosti nepřijímá soubory ke skartaci od jiných programů. Jeho okno je teď vpředu: vyberte soubory ke skartaci v něm.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>Hledání, které zde probíhá, se zastaví.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>Soubory nalezené zde již nebudou zobrazeny: chcete-li některé z nich nejprve obnovit, ponechte toto okno.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>To, co toto okno právě dělá, se zastaví.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark s právy správce</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark byl znovu otevřen s právy správce, aby mohl číst vaše disky. Nahradí toto okno.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Ponechat toto okno</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark neprohledal „%1“: program, který o to požádal, běží pod účtem, který tuto složku nesmí číst.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark neprohledal „%1“: složka neodpověděla. Její disk nebo sdílená složka v síti možná nereaguje.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark neprohledal „%1“ pro program, který o to požádal: představuje celou jednotku. Chcete-li prohledat jednotku, vyberte ji zde v okně Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark neprohledal „%1“: je zaneprázdněn. Zkuste to znovu, až bude práce v tomto okně hotová.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark nenašel žádnou jednotku bez systému souborů (RAW) k prohledání. Vyberte disk zde v okně Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark nemůže prohledat „%1“: taková složka neexistuje.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>Obnovené soubory byly zapsány do „%1“, ale tato složka byla během obnovy odpojena (její jednotka byla odpojena nebo odebrána), takže tam nyní nejsou dostupné. Připojte jednotku znovu a podívejte se do této složky, nebo soubory obnovte znovu do jiné složky.</translation>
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
    <name>RightTitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Nabídka</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximalizovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit velikost</translation>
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
    <message>
        <source>not responding</source>
        <translation>neodpovídá</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 neexistuje nebo není dostupný</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 je složka, ne obraz disku</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 je roura (pipe), ne obraz disku</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 je soket, ne obraz disku</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 je zařízení, ne obraz disku</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 je prázdný</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 je kratší než jeden sektor, na obraz disku příliš krátký</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 není soubor obrazu disku</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nelze přečíst</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">Kořenový adresář nelze smazat</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">Důležitý systémový adresář nelze smazat (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">Adresář uživatele nelze smazat</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">Adresář běžícího programu nelze smazat</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">Adresář obsahující tento program nelze smazat</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Rychlou kontrolu</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">USB disky a paměťové karty</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Koš</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Naformátovaný oddíl</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Hloubková obnova</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Vlastní typy souborů</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Vytvořit obraz disku</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Obnovit z obrazu disku</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Prohlížeč disku</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Skartace souborů</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Pokročilé nástroje</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Zpět k obnově</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Vyberte, kde byly soubory ztraceny, a zkontrolujte toto místo</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Vyberte USB disk nebo paměťovou kartu ke kontrole</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Obnovit soubory vysypané z koše</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Obnovit soubory z naformátovaného oddílu</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Prohledat celý disk sektor po sektoru</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Najít soubory vlastních typů</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Uložit disk do souboru obrazu</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Obnovit soubory z obrazu disku</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Prohlédnout sektory disku</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Skartovat soubory, aby je nešlo obnovit</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">Tento nástroj přijde v pozdější verzi programu.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Zkontrolovat celý disk</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Plocha</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Zkontrolovat</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Koš</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>Obraz nelze uložit na disk, který kopíruje.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>Obraz nelze uložit na oddíl, který kopíruje.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Nedostatek volného místa</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 pojme soubory nejvýše 4 GB. Vyberte jiné místo nebo jednotku NTFS.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>Obraz lze uložit jen jako soubor ve složce na disku.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Soubor s tímto názvem již existuje. Zvolte nový název.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Vyberte oddíl nebo disk ke zkopírování do obrazu</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Seznam oddílů</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Seznam disků</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>Zařízení neobsahuje médium. Připojte je a zkuste to znovu.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Vyberte, kam uložit soubor obrazu disku!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>Místní oddíly</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Vyberte složku se vzorky pro získání charakteristik a obnovení</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Výchozí formáty</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Vlastní formáty</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Pokud potřebný formát souboru nenajdete, použijte vlastní formát souboru</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Vyberte složku se vzorky</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Vyberte typy souborů k obnovení</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Zkontrolovat</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Vyberte disk nebo oddíl ztracených souborů pro hloubkovou kontrolu</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>Dynamické disky nepodporují hloubkovou obnovu. Přepněte na </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Rychlou kontrolu</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> a vyberte oddíl k obnově.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Seznam disků</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>Přidejte soubory nebo složky ke skartaci</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Pozor: Skartované soubory už nelze obnovit, postupujte opatrně.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Skartovat nyní</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>Historie skartace</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Přidat soubor</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Přidat složku</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Přidat soubory nebo složky ke skartaci</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>Systémové soubory a složky nelze skartovat; mohlo by to narušit chod systému.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Vybrat soubory</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Skartace souborů</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>Vybrané soubory nebo složky budou úplně smazány a nepůjde je obnovit. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Vybráno položek ke skartaci: {0}, úspěšně skartováno: {1}, nezdařilo se: {2}. Ukončete program, který je používá, nebo restartujte počítač a zkuste to znovu.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>Vybráno položek ke skartaci: 0, úspěšně skartováno: 0</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>Vybráno položek ke skartaci: {0}, úspěšně skartováno: {1}, neskartováno: {2}.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Vybráno položek ke skartaci: {0}, úspěšně skartováno: {1}, nezdařilo se: {2}, neskartováno: {3}. Ukončete program, který je používá, nebo restartujte počítač a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Vyberte oddíl nebo disk a zobrazte data HEX</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Seznam oddílů</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>Zobrazit data</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Seznam disků</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>Vyberte omylem naformátovaný oddíl ke kontrole a obnově</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Oddíl místního disku</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>Oddíl USB</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Zadané umístění</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Oddíl místního disku</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Vyberte umístění ztracených souborů ke kontrole a obnově</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Uložené obrazy disků</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Vyberte uložený obraz disku ke kontrole a obnově</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Otevřít soubor obrazu</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Tento obraz je již načten.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>Toto není čitelný obraz disku.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Zadané umístění</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Koš</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Vyberte, kde byly soubory před přesunem do koše, ke kontrole a obnově</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Oddíl místního disku</translation>
    </message>
</context>
<context>
    <name>TabPageTemplate</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>TabPageUSBScan</name>
    <message>
        <source>Select disk/partition of lost files for scan/recovery</source>
        <translation>Vyberte disk nebo oddíl ztracených souborů ke kontrole a obnově</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Externí zařízení</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>Nenalezeno žádné zařízení USB.</translation>
    </message>
</context>
</TS>
