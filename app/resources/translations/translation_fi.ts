<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Tietojen palautus</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Versio:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Kolmannen osapuolen ohjelmistot</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Tietosuojakäytäntö</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Käyttöehdot</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Ohjelman kaatumistesti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Kaada heti</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Laitteen nimi</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Levykuvan tyyppi</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Levykuvan sijainti</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Tallennettu</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Levykuvan koko</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skannaa</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Levyn kuva</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Osion kuva</translation>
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
        <translation>Valmis: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, yhteensä </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 kt/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Tallenna kohteeseen:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Näytä kansiossa</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Skannaa</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Valmis: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Luo levykuva</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">Luodaan levykuvaa: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">levy </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">osio </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, odota...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>Levykuva luotu</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>Levykuva epäonnistui</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>Levykuva luotiin</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>Levykuvaa ei voitu luoda</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Tallennettu kohteeseen: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>Levykuvan luonti peruttiin</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Virhekoodi</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Tuntematon virhe</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Ei tallennettu: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>Luodaan levykuvaa levystä %1, odota...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>Luodaan levykuvaa osiosta %1, odota...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>Levykuva luotiin, mutta osaa levystä ei voitu lukea.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1 (%2 tavua) ei voitu lukea, ja ne kirjoitettiin nollina.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Levykuva luotu, osa ei ollut luettavissa</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Valitse palautettavat tiedostotyypit</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>Tunnistepiirteiden tunnistus on valmis. Valitse palautettavat tiedostomuodot</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Tallenna samaan kansioon yli 10 samanmuotoista tiedostoa, joiden sisältö on erilainen</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Valitse kansio...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Valitse kansio</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Analysoidaan tiedostoja...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videot</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musiikki</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Asiakirjat</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arkistot</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Mukautettu</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Valitse palautettavat tiedostotyypit</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Laitteen tiedot</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Liitä USB-laite tai SD-kortti aloittaaksesi palautuksen.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>Luetaan levyä...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>Levy ei vastaa. Sen sisältö näkyy tässä heti, kun se vastaa taas; voit sulkea tämän ikkunan sillä välin.</translation>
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
        <translation>Skannaa</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Laitteen nimi: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Kapasiteetti: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Skannaa koko levy</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Kapasiteetti:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Levyn nimiö:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>Malli:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>Tyyppi:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>Luo nyt</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> levy</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>USB-laite</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>ei vastaa</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Vedä ja pudota tähän tuhottavat tiedostot tai kansiot</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>päivitä</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Tarkista laitteet ja</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>päivitä</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>Kadonneita osioita ei löytynyt</translation>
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
        <translation>Ota yhteyttä</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Skannaa WeChat-koodi ottaaksesi yhteyttä tukeen</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Tekninen asiantuntija</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Palveluajat </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(paitsi pyhäpäivinä)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Palaute ja ehdotukset</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Usein kysytyt kysymykset</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Otamme mielellämme vastaan ehdotuksia tuotteemme parantamiseksi.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Yhteystiedot</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Puhelin</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>QQ, puhelinnumero tai WeChat-tunnus, jotta voimme ottaa sinuun nopeasti yhteyttä ja palauttaa tietosi.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Kirjoita palautteesi.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>Palautteen enimmäispituus on 200 merkkiä.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Anna yhteystietosi.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Kiitos palautteestasi, otamme pian yhteyttä!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>QQ-tunnus kopioitiin leikepöydälle</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>Ilmoitus</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>Tiedostojen tuhoaminen</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Tuhoaminen käynnissä, odota...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>Tiedostonimi</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Polku</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Muokattu</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Toiminto</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Poista listalta</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>Tuhoamishistoria</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>Tuhotut tiedostot/kansiot</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Määrä</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Tyhjennä historia</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>Lisäämäni tiedostot</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>Roskakorin tiedostot</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>Toimisto</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Asiakirjat</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videot</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>RAW-kuvat</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arkistot</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Sähköpostit</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Tietokannat</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Ei tiedostopäätettä</translation>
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
        <translation>Päivitä laiteluettelo</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Valitse toinen levykuva</translation>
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
        <translation>Laitteen nimi: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Kapasiteetti: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>päivitä</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Valitse toinen levykuva</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>Levy</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Osio</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Luo nyt</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Järjestelmän kieli</translation>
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
        <translation>Varmuuskopioi levy</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Valitse varmuuskopion tiedostokoko:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>Kaikki sektorit</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Kaikki klusterit</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Klusteriketjut</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Tiedostojärjestelmä</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Aloitussektori</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Hakutapa</translation>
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
        <translation>Hex</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektori</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Klusteri</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Haettava teksti</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Hae nyt</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Levyn numero</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Tuotetunnus</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>Tuoteversio</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Väylä</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Osiotaulu</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>Tiedoston tunnus:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Tiedoston nimi:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tiedoston koko:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>Otsake kunnossa</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>Otsake vioittunut</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Esikatselu onnistui</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Esikatselu epäonnistui</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>Tiedoston tila:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Laitteen nimi: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Laitteen tyyppi: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>levy</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>osio</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Laitteen koko: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>Tiedostojärjestelmä: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Sektorin koko: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Klusterin koko: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Laitteen siirtymä: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>Ensimmäisen klusterin siirtymä: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Nimetön</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Osio %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Ominaisuus</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Kokonaiskapasiteetti</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Tavua sektoria kohden</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Tavua klusteria kohden</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Sektoreita yhteensä</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Levyltä ei voitu lukea (vahingoittunut kohta): näiden tavujen sisältö on tuntematon, ne eivät ole nollia.</translation>
    </message>
</context>
<context>
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Tallentamattomat Office-tiedostot</translation>
    </message>
</context>
<context>
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>Tästä tiedostosta löytyi vain nimi: sen sisältö on kadonnut, joten sitä ei voi esikatsella eikä palauttaa.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>vajaa</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>Levyltä ei voitu lukea, missä osa tästä tiedostosta sijaitsee: sitä osaa ei voi palauttaa, ja se tallennetaan nollina.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>tarkistamaton</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Tämä tiedosto löytyi alustuksen jälkeen: sen myöhempien osien sijainti on arvaus, jota ei voi tarkistaa, joten kopio voi sisältää osia muista tiedostoista.</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Tänään</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Eilen</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>Viimeiset 7 päivää</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Viimeiset 30 päivää</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Mukauta</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Kaikki tiedostot</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Päättymispäivä on ennen alkamispäivää.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Alle 1 Mt</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Yli 1 Gt</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Mukauta</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Kaikki tiedostot</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Koot eivät voi olla negatiivisia.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>Alaraja ei ole kokonaisluku.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Anna yläraja.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>Yläraja ei ole kokonaisluku.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>Ylärajan on oltava suurempi kuin 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Valitse yksikkö.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>Koko on liian suuri.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>Yläraja on pienempi kuin alaraja.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Poistetut tiedostot</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Olemassa olevat tiedostot</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Kaikki tiedostot</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Palauta oletukset</translation>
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
        <translation>Poista tämä suodatin</translation>
    </message>
</context>
<context>
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Haetaan</translation>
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
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>Hae muilta asemilta</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Näytä levyt</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Syväskannaus</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>Roskakorista ei voi hakea nimellä</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>Tästä kansiosta ei voi hakea nimellä</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark ei pysty selvittämään, millä tiedostojärjestelmällä työpöydän roskakori (%1) on.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark ei pysty selvittämään, millä tiedostojärjestelmällä ”%1” (%2) on.</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>Työpöydän roskakori (%1) on osiolla, jonka tiedostojärjestelmä on %2.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>”%1” (%2) on osiolla, jonka tiedostojärjestelmä on %3.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark ei voi hakea poistettuja tiedostoja nimellä tiedostojärjestelmästä %1.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>Sen levyä ei voi lukea ilman järjestelmänvalvojan oikeuksia.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>Sen levy ei ole Fennmarkin näyttämien levyjen joukossa.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>Osion %1 syväskannaus etsii poistettuja tiedostoja niiden sisällön perusteella. Se löytää monenlaisia tiedostoja, mutta ei niiden nimiä eikä kansioita.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>Sivulla ”Syväpalautus” voit valita levyn, josta haetaan sisällön perusteella.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>Muiden asemien (%1) roskakoreista voi yhä hakea.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>”%1” (%2) on verkkojaossa (%3), ei tämän tietokoneen levyllä.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>”%1” (%2) on tietokoneen muistissa (%3), ei levyllä.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark ei pysty päättelemään, millä levyllä ”%1” (%2) on.</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Siirtymä</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>Näitä tavuja ei voitu lukea levyltä (vahingoittunut sektori). Niiden sisältö on tuntematon: &quot;??&quot; tarkoittaa kutakin niistä.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">HEX-näkymä - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">Tiedoston ”%1” tavut sellaisina kuin ne ovat levyllä. Levyllä ei muuteta tässä mitään.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">Tiedoston ”%1” tavuja ei voi lukea: tiedosto ei ole enää tiedossa.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Levyjäsi ei voi lukea ilman ylläpitäjän oikeuksia.&lt;/b&gt;&lt;br&gt;Fennmark vain lukee levyjä eikä koskaan muuta niitä, mutta järjestelmä sallii levyjen lukemisen vain ylläpitäjälle. Jos haluat etsiä levyltä poistettuja tiedostoja, sulje Fennmark, käynnistä se uudelleen ja anna ylläpitäjän salasana, kun sitä kysytään. Päätteestä voit käynnistää sen myös komennolla:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Sitä ennen voit avata levykuvia ja etsiä alla luetelluista kansioista.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Laitteet</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Kansiot</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">Tietoja</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">Tietoja Fennmarkista</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark-tiedostojen palautus
Versio %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Avaa levykuva...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Avaa levykuva</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">Levyjä ei näytetä: levyjen lukeminen vaatii ylläpitäjän oikeudet</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 levykuvaa; levyjen lukeminen vaatii ylläpitäjän oikeudet</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 laitetta</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Työpöytä</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Asiakirjat</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Lataukset</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Pyydetty tarkistus: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Palauta poistetut tiedostot</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Levyjä ei voi lukea ilman järjestelmänvalvojan oikeuksia.&lt;/b&gt;&lt;br&gt;Fennmark vain lukee levyjä eikä koskaan muuta niitä, mutta järjestelmä sallii niiden lukemisen vain järjestelmänvalvojalle. Jos haluat etsiä levyltä poistettuja tiedostoja, sulje Fennmark, käynnistä se uudelleen ja anna järjestelmänvalvojan salasana, kun sitä pyydetään. Päätteestä voit käynnistää sen myös komennolla:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Sitä ennen voit yhä avata levykuvia ja hakea omista kansioistasi.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Levyjä ei voi lukea ilman järjestelmänvalvojan oikeuksia.&lt;/b&gt;&lt;br&gt;Fennmark vain lukee levyjä eikä koskaan muuta niitä, mutta järjestelmä sallii niiden lukemisen vain järjestelmänvalvojalle.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>Jos haluat etsiä levyltä poistettuja tiedostoja, sulje Fennmark, käynnistä se uudelleen ja anna järjestelmänvalvojan salasana, kun sitä pyydetään. Päätteestä voit käynnistää sen myös komennolla:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark ei voinut kysyä järjestelmänvalvojan salasanaa: tällä työpöydällä ei ole käynnissä salasanaikkunaa (polkitin todennusagenttia). Käynnistä Fennmark sen sijaan päätteestä:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark ei voinut kysyä järjestelmänvalvojan salasanaa: polkit-palvelu ei vastaa. Käynnistä Fennmark sen sijaan päätteestä:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark ei voinut kysyä järjestelmänvalvojan salasanaa: pkexec (Debian-paketti pkexec) ei ole asennettu. Käynnistä Fennmark sen sijaan päätteestä:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark ei voinut kysyä järjestelmänvalvojan salasanaa: sen polkit-sääntöä ei ole asennettu (Fennmarkin asentaminen uudelleen palauttaa sen). Käynnistä Fennmark sen sijaan päätteestä:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>Sitä ennen voit yhä avata levykuvia.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>Levyluetteloa luetaan. Valintasi avautuu heti, kun luettelo on luettu.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Levy irrotettu</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>Valitsemasi levy tai osio ei ole enää liitettynä, joten sitä ei voi tarkistaa. Liitä se uudelleen ja valitse se vielä kerran.</translation>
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
        <translation>Viestin teksti.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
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
        <translation>Muistutus</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Valitse palautettavat tiedostot tai kansiot</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Napsauta &quot;Palauta nyt&quot;</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Selvä</translation>
    </message>
</context>
<context>
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>Toisto vaatii muun työpöytäkäyttäjän kuin root; se on tässä poissa käytöstä.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Soitinta ei voitu käynnistää.</translation>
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
        <translation>Ota yhteys asiantuntijaan</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Palauta nyt</translation>
    </message>
    <message>
        <source>I see</source>
        <translation>Selvä</translation>
    </message>
</context>
<context>
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Palautuksen valmistelu</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Valitse, minne tiedot tallennetaan:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Valitse tallennuskansio</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Valittu:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>tiedostoa, koko yhteensä (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Vapaa tila kohdelevyllä</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>Valitussa kansiossa ei ole tarpeeksi tilaa. Valitse kansio toiselta osiolta.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Tähän polkuun ei voi tallentaa. Valitse uudelleen.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Säilytä kansiorakenne</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Tallenna ulkoiselle tallennusvälineelle, jotta tiedostot eivät vahingoitu. Liitä USB- tai ulkoinen asema.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>Tiedostoja ei voi tallentaa osiolle, jolta ne ovat peräisin. Valitse toinen sijainti.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Valitse kansio tiedostojen tallennukseen</translation>
    </message>
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Ei voida todeta, onko kansio palautettavalla levyllä. Valitse toinen levy.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>tiedosto, koko yhteensä (</translation>
    </message>
    <message>
        <source>Recovery completed</source>
        <translation>Palautus valmis</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Palautettu</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>tiedostoa, koko yhteensä (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Näytä tiedostot</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Tallennettu kohteeseen: </translation>
    </message>
    <message>
        <source>Recovery incomplete</source>
        <translation>Palautus jäi kesken</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Palauttamatta: %1 tiedostoa</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ja %1 muuta</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>%1 valituista tiedostoista jäi kirjoittamatta: vain niiden nimet löytyivät, sisältö on kadonnut.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>Yksikään työpöytäkäyttäjä ei ole kirjautuneena, joten kansiota ei voi avata täältä. Tiedostot ovat yllä näkyvässä tallennuspolussa.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>Kansiota ei voitu avata. Tiedostot ovat yllä näkyvässä tallennuspolussa.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Ei mitään palautettavaa</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Aiemman, keskeytyneen palautuksen keskeneräisiä tiedostoja poistettu tallennuskansiosta: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Ei luettu kokonaan: %1 tiedostoa</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Joitakin näiden tiedostojen osia ei voitu lukea levyltä. Kaikki muu tallennettiin tiedostoihin, jotka on merkitty vajaiksi:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: %2/%3 jäi lukematta</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: tietojen sijaintia ei voitu lukea ensimmäisten %2 jälkeen; loput %3 on tallennettu nollina</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Tarkistamatta: %1 tiedostoa</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>Alustuksen jälkeen levy ei enää kerro, missä näiden tiedostojen myöhemmät osat sijaitsevat. Ne tallennettiin ikään kuin kukin olisi yhtenä kappaleena, mikä voi olla väärin: tarkista ne ennen kuin luotat niihin. Ne on merkitty tarkistamattomiksi:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>Sisältö ei vastaa tiedostotyyppiä: %1 tiedostoa</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Nämä tiedostot tallennettiin, mutta ne eivät ala niin kuin tyyppinsä tiedostot: ne voivat olla tyhjiä tai sisältää muuta dataa:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>tiedosto, koko yhteensä (</translation>
    </message>
    <message>
        <source>Recover files</source>
        <translation>Palauta tiedostot</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Palautetaan:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Palautettu</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>tiedostoa, koko yhteensä (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, nopeus</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Tallenna kohteeseen:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Sulkemisen vahvistus</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Tietojen palautus on käynnissä. Ohjelman sulkeminen johtaa tiedostojen menetykseen. On suositeltavaa jatkaa palautusta.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Pysäytä palautus</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Jatka palautusta</translation>
    </message>
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (vajaa)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (tarkistamaton)</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Päivitetään levyjä, odota</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Palataan aloitussivulle, odota...</translation>
    </message>
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>Tarkistus viimeistelee meneillään olevan vaiheen. Suurella tai hitaalla levyllä tämä voi kestää hetken.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>Levy on lakannut vastaamasta, joten tarkistus ei voi päättyä ennen kuin levy vastaa taas.</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Tarkistetaan</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Etsitään poistettuja tiedostoja</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Syväskannaus</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Tarkistetaan alustettua osiota</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Tarkistetaan tiedostotunnisteiden avulla</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Tarkistetaan poistettua osiota</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Tarkistetaan osiota, jonka tiedostojärjestelmä muuttui</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Tarkistetaan kadonnutta osiota</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Tarkistetaan: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation>Tiedoston koko</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>Tiedoston tila</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Tiedoston tunnisteet</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tiedostotyyppi</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation>Muokkauspäivä</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>Levyn tarkistus on käynnissä. Jos suljet ohjelman, edistyminen menetetään. Suosittelemme jatkamaan tarkistusta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Sulkemisen vahvistus</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Sulje ohjelma</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Jatka tarkistusta</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Poistettujen tarkistus</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Lopetetaanko ohjelma? Tallentamattomat tiedot voivat kadota.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Lopetetaan, odota...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Muistutus</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Tarkistetaan työpöytää</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Tarkistetaan roskakoria</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Tarkistetaan valittuja kansioita</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Tarkistetaan: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Tarkistetaan: Työpöytä</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Tarkistetaan: Roskakori</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> tiedostoa</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(yhteensä</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, löydetyt tiedostot </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Palautuksen aikana kohdelaitteessa ilmeni virhe. Valitse palautettujen tiedostojen sijainti uudelleen.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Kulunut aika:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Laajennettu tarkistus</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Hakutulokset: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Pikatarkistus valmis, löydettyjä tiedostoja: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Palautusvirhe</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Tarkistus valmis: löydetyt tiedostot </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Tarkistus keskeytyi</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Tarkistus on keskeytetty tauolle</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Järjestetään kansioita: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Levyä ei voi lukea oikein. Tarkista, että laite on kunnolla kytketty.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Vinkki: Syväskannaus etsii sinulle lisää tiedostoja</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Poistetut tiedostot</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Roskakori</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Tuntematon kansio</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Syväpalautus</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Roskakori</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>levykuva</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Luotu</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Muokattu</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Polku</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Tietojen palautus</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Takaisin hausta</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Pikkukuvat</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Luettelo</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Tiedoston sijainti</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Koko:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Polku:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Muokattu:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>Syväskannaus voi löytää lisää tiedostoja</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Aloita syväskannaus</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Nopeus:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation type="vanished">Valittu:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>tiedostoa, yhteensä</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Palauta nyt</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Poista suodattimet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Sulje</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Tuntematon skannaus</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Syväskannaus</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Alustuksen jälkeinen skannaus</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Tunnisteskannaus</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Poistettujen osioiden skannaus</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Tiedostojärjestelmän vaihdon jälkeinen skannaus</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Kadonneiden osioiden skannaus</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Esikatsele kohdetta</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Esikatsele HEX-tilassa</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Muistutus palaamisesta</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>Levyn skannaus on käynnissä. Aloitussivulle palaaminen hävittää skannauksen edistymisen. On suositeltavaa jatkaa palautusta.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Palaa aloitussivulle</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>Levyn skannaus on valmis. Aloitussivulle palaaminen hävittää skannauksen tuloksen. On suositeltavaa jatkaa palautusta.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Jatka palautusta</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Palataan aloitussivulle, odota...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Muistutus pysäyttämisestä</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>Levyn skannaus on käynnissä. Pysäyttämisen jälkeen kaikkia kadonneita tietoja ei löydetä. Haluatko varmasti pysäyttää?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Vahvista pysäytys</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Skannausta pysäytetään, odota...</translation>
    </message>
    <message>
        <source>Scan stopped: File found </source>
        <translation>Tarkistus pysäytetty: löydetyt tiedostot </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Piilota esikatselu</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Näytä esikatselu</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>hakutulokset</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Valittu (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Napsauta tiedostoa, niin sen esikatselu näkyy tässä.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>Levy lakkasi vastaamasta, joten skannaus päättyi. Tähän mennessä löytyneet tiedostot näytetään. Tarkista levyn liitäntä ennen kuin skannaat sen uudelleen.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>Levy ei vastaa</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>Levy ei vastannut, kun sitä luettiin. Skannaus ei ehkä löydä mitään ja pysähtyy, kun levy lakkaa vastaamasta. Tarkista liitäntä tai skannaa silti.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Skannaa silti</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Jätä tarkistus ja lopeta</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Jätä tarkistus ja palaa aloitussivulle</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>Levyä ei voitu lukea</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>Osaa levystä ei voitu lukea: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Jokainen lukuyritys epäonnistui. Tarkista levyn liitäntä; jos se on kunnossa, levy saattaa olla vikaantumassa.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Niihin kohtiin tallennetut tiedostot voivat olla vajaita. Palauta tarvitsemasi tiedostot pian toiselle levylle: vikaantuva levy voi huonontua.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Tarkistus keskeytyi: löydetyt tiedostot </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>Levy irrotettiin tarkistuksen aikana, joten sitä ei tarkistettu loppuun.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Tarkistus päättyi lukuvirheisiin: löydetyt tiedostot </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>Levystä ei voitu lukea mitään.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>Levystä jäi lukematta %1. Niihin kohtiin tallennetut tiedostot voivat olla vajaita.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Jätä tarkistus ja säilytä löydetyt tiedostot</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>Viimeisin tarkistus odottaa yhä levyä, joka lakkasi vastaamasta, joten uutta tarkistusta ei voi vielä aloittaa. Sen voi aloittaa heti, kun levy vastaa taas tai se irrotetaan.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Levy %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Levy %1, vapaa tila</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Roskakori</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">Koko</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Polku</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Työpöytä</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">Poistetut tiedostot</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>varattu (käynnissä oleva ohjelma käyttää sitä)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>taltiolla ei ole enää tilaa</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>taltio on vain luku -tilassa</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>laitteen I/O-virhe</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>ei sallittu (suojattu muutoksilta)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>kansiossa on yhä se, mitä ei voitu tuhota</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>virhe (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>se siirrettiin tai korvattiin tuhoamisen aikana</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">sillä on muita kovia linkkejä: vain tämä nimi poistettiin, tiedot säilyvät muiden nimien alla</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>poistettiin ennen kuin se oli kokonaan ylikirjoitettu</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>kohde tai jokin sen polun kansio muuttui lisäämisen jälkeen</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Hylätty, mihinkään ei koskettu: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Ei löydy: se siirrettiin tai poistettiin lisäämisen jälkeen; mitään ei tuhottu</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>se on liitoskohta</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>sen sijaintia ei tallennettu lisättäessä</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ei tavallinen tiedosto</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Peruutettu: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>Ei tuhottu, yhä paikallaan: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>sen sisällä oleva liitoskohta jätettiin koskematta</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Ei tuhottu kokonaan: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(ja %n muu)</numerusform>
            <numerusform>(ja %n muuta)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>Peruutettu: osa siitä on yhä jäljellä</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Peruutettu: tiedosto poistettiin ennen kuin se oli kokonaan ylikirjoitettu</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>nimi kuuluu nyt toiselle tiedostolle</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>sen tietoja ei korvattu, koska muut nimet (kovat linkit) jakavat ne, eikä tätä nimeä voitu poistaa: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>sen tietoja ei korvattu, koska muut nimet (kovat linkit) jakavat ne; tämä nimi poistettiin</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>se kasvoi tuhoamisen aikana</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>Ei tuhottu: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>sen tiedostojärjestelmä ei kerro, missä sen tiedot ovat, joten mitään ei voitu korvata</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>Vain tämä nimi poistettiin: sen tietoja ei korvattu, koska muut nimet (kovat linkit) jakavat ne</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Ladataan laitteita...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Tietojen palautus</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Ladataan, odota...</translation>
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
        <translation>Tarkista laiteyhteydet</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Jos ulkoista tallennuslaitetta ei tunnisteta, vaihda kortinlukija tai USB-portti ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Levyä ei näytetä. Laite voi olla vahingoittunut tai järjestelmä ei pysty lukemaan sitä. Voit tarkistaa &lt;span style=&quot; color:#20b7f8;&quot;&gt;levynhallinnan&lt;/span&gt; tai &lt;span style=&quot; color:#20b7f8;&quot;&gt;ottaa yhteyttä tekniseen tukeen&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>Kun palautat kameran tietoja</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Sammuta ensin kamera, poista SD-kortti, aseta se kortinlukijaan ja yritä palauttaa tiedot.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>Kun USB-laitetta ei tunnisteta</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Liitä USB-laite tietokoneen takana olevaan porttiin ja yritä palauttaa tiedot.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Levynhallinta</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Ohjeet</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Virallinen sivusto</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Tietojen palautus</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Palautus pikaskannauksella</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>USB-muistin/muistikortin palautus</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Palautus tyhjennetystä roskakorista</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Palautus alustuksen jälkeen</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Syväpalautus</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Omien tiedostomuotojen palautus</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Luo levykuva</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Palauta levykuvasta</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>Näytä HEX-tiedot</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Tiedostojen tuhoaminen</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Tilannetila</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Asiantuntijatila</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Asiantuntijatila</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Tilannetila</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Valintaikkuna</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>viestin otsikko</translation>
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
        <translation>Tuntematon</translation>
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
        <translation>Skannaa</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Työpöytä</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Roskakori</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Oma polku</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Tiedostot</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Lataukset</translation>
    </message>
    <message>
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Avaa kansio</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>Laitetta, putkea tai pistoketta ei voi tuhota</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>Juurihakemistoa ei voi poistaa</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>Tärkeää järjestelmähakemistoa ei voi poistaa (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>Kaikkien käyttäjien hakemistot sisältävää hakemistoa ei voi poistaa</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>Käyttäjän hakemistoa ei voi poistaa</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>Suojattua järjestelmähakemistoa ($Recycle.Bin) ei voi poistaa</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>Suojattua järjestelmähakemistoa (System Volume Information) ei voi poistaa</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>Nykyisen käyttäjän työpöytähakemistoa ei voi poistaa</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>Käynnissä olevan ohjelman hakemistoa ei voi poistaa</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>Tämän ohjelman sisältävää hakemistoa ei voi poistaa</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>Polku muuttui tarkistuksen aikana</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>Liitoskohtaa ei voi tuhota</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Edellinen tiedosto</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Seuraava tiedosto</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Valittu:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>tiedostoa, yhteensä</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Ennen korjausta</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Vioittunut tiedosto, esikatselu ei onnistu</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Korjataan</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Lähetä korjattavaksi</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Koko:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Muokattu:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>palauta</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation> se nähdäksesi sen.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>Tiedosto on ehkä tyhjennetty tai korvattu. Tiedot ovat vioittuneet. Esikatselu ja palautus eivät ole mahdollisia.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Esikatselu epäonnistui</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Tätä tiedostomuotoa ei voi esikatsella. Nähdäksesi sen </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation> se tietokoneellesi.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Salattuja tiedostoja ei voi esikatsella. Nähdäksesi sen </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation> se tietokoneellesi.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>Tiedosto on liian suuri esikatseltavaksi.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>Tiedosto on yli</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. Esikatselu ei ole mahdollista; </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>Korjauksen jälkeen</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>Salattuja tiedostoja ei voi esikatsella</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Ladataan...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Lataus epäonnistui tai muotoa ei tueta</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>Tiedostoa korjataan.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>Tiedosto on vioittunut, eikä korjaus onnistunut.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Korjaus valmis. Osa muotoilusta tai sisällöstä voi puuttua. Tarkista palautuksen jälkeen.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>Korjaus epäonnistui. Lähetä tiedosto korjattavaksi verkossa.</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>Tiedoston rakennetta ja tietoja analysoidaan ja rakennetaan uudelleen verkossa, odota korjauksen valmistumista...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>Asiakirjaa korjataan verkossa</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Lopeta korjaus</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Jatka korjausta</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>Pilvikorjaus käyttää salattua lähetystä ja latausta eikä tallenna tiedostoja, joten yksityisyydestä ei tarvitse huolehtia.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>Esikatselu kesti liian kauan. Voit katsoa tiedoston, kun olet palauttanut sen.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Esikatselut ovat poissa käytöstä: ei ole työpöytäkäyttäjää, jonka nimissä ne tehtäisiin, eikä esikatselutiliä.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Esikatselut ovat poissa käytöstä: esikatseluohjelmaa ei voitu käynnistää.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Tätä tuotetta ei voi käyttää Wine-ympäristössä.</translation>
    </message>
    <message>
        <source>Risk Warning</source>
        <translation>Riskivaroitus</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Valitse uudelleen</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Palautusvirhe</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Levyä ei voi lukea oikein. Tarkista, että laite on kunnolla kytketty.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Palautuksen aikana kohdelaitteessa ilmeni virhe. Valitse palautettujen tiedostojen sijainti uudelleen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark on jo käynnissä, mutta se ei vastaa juuri nyt. Se voi olla varattu hitaasti vastaavan levyn kanssa. Haluatko odottaa vai lopettaa ja yrittää myöhemmin uudelleen?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Odota</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Älä tallenna tietoja tälle osiolle&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Jos tallennat tänne, tiedostojen tiedot voivat &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;korvautua, kadota lopullisesti tai vioittua&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Liitä mieluummin ulkoinen tallennuslaite (esimerkiksi USB-muistitikku tai ulkoinen kiintolevy) ja valitse toinen tallennuspaikka.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark ei pysty päättelemään, onko tämä kansio palautettavalla levyllä&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Jos on, sinne tallentaminen &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;korvaisi tiedostot, jotka haluat takaisin&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Liitä ulkoinen tallennuslaite (esimerkiksi USB-muistitikku tai ulkoinen kiintolevy) ja valitse kansio siltä.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark on jo auki järjestelmänvalvojan oikeuksin. Turvallisuutesi vuoksi se ei ota vastaan muiden ohjelmien antamia tuhottavia tiedostoja. Sen ikkuna on nyt edessä: valitse tuhottavat tiedostot siellä.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>Täällä käynnissä oleva haku pysähtyy.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>Täältä löydettyjä tiedostoja ei enää näytetä: jos haluat palauttaa ensin osan niistä, pidä tämä ikkuna.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>Se, mitä tämä ikkuna nyt tekee, pysähtyy.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark järjestelmänvalvojan oikeuksin</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark avattiin uudelleen järjestelmänvalvojan oikeuksin, jotta se voi lukea levyjäsi. Se korvaa tämän ikkunan.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Pidä tämä ikkuna</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark ei tarkistanut kohdetta ”%1”: sitä pyytänyt ohjelma toimii tilillä, joka ei saa lukea kansiota.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark ei tarkistanut kohdetta ”%1”: kansio ei vastannut. Sen levy tai verkkojako ei ehkä vastaa.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark ei tarkistanut kohdetta ”%1” sitä pyytäneelle ohjelmalle: se vastaa kokonaista asemaa. Jos haluat tarkistaa aseman, valitse se tässä Fennmark-ikkunassa.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark ei tarkistanut kohdetta ”%1”: se on varattu. Yritä uudelleen, kun tämän ikkunan työ on valmis.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark ei löytänyt tarkistettavaa asemaa, jolla ei ole tiedostojärjestelmää (RAW). Valitse levy tässä Fennmark-ikkunassa.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark ei voi tarkistaa kohdetta ”%1”: kansiota ei ole.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>Palautetut tiedostot kirjoitettiin kansioon &quot;%1&quot;, mutta kansion yhteys katkesi palautuksen aikana (sen asema irrotettiin tai poistettiin), joten niihin ei nyt pääse sieltä. Liitä asema uudelleen ja katso kansiosta, tai palauta tiedostot uudelleen toiseen kansioon.</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Lisää</translation>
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
        <translation>Ota yhteyttä</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Valikko</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Pienennä</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Suurenna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Palauta koko</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>vapaa tila</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Piilotettu osio</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>ei vastaa</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 ei ole olemassa tai siihen ei saada yhteyttä</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 on kansio, ei levykuva</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 on putki (pipe), ei levykuva</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 on pistoke (socket), ei levykuva</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 on laite, ei levykuva</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 on tyhjä</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 on lyhyempi kuin yksi sektori, liian lyhyt levykuvaksi</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 ei ole levykuvatiedosto</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ei voi lukea</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">Juurihakemistoa ei voi poistaa</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">Tärkeää järjestelmähakemistoa ei voi poistaa (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">Käyttäjän hakemistoa ei voi poistaa</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">Käynnissä olevan ohjelman hakemistoa ei voi poistaa</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">Tämän ohjelman sisältävää hakemistoa ei voi poistaa</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Pikaskannaus</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">USB-muistit ja muistikortit</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Roskakori</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Alustettu osio</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Syväpalautus</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Omat tiedostotyypit</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Luo levykuva</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Palauta levykuvasta</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Levyn katselu</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Tiedostojen tuhoaminen</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Lisätyökalut</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Takaisin palautukseen</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Valitse, missä tiedostot katosivat, ja skannaa se paikka</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Valitse skannattava USB-muisti tai muistikortti</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Palauta roskakorista tyhjennetyt tiedostot</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Palauta tiedostot alustetulta osiolta</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Käy koko levy läpi sektori sektorilta</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Etsi omien tyyppiesi tiedostoja</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Tallenna levy levykuvatiedostoon</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Palauta tiedostoja levykuvasta</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Katsele levyn sektoreita</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Tuhoa tiedostot niin, ettei niitä voi palauttaa</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">Tämä työkalu tulee ohjelman myöhempään versioon.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Skannaa koko levy</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Työpöytä</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Skannaa</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Roskakori</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>Levykuvaa ei voi tallentaa levylle, jota se kopioi.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>Levykuvaa ei voi tallentaa osiolle, jota se kopioi.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Vapaata tilaa ei ole tarpeeksi</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 sallii enintään 4 Gt:n tiedostot. Valitse toinen sijainti tai NTFS-asema.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>Levykuvan voi tallentaa vain tiedostona levyllä olevaan kansioon.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Tämänniminen tiedosto on jo olemassa. Valitse uusi nimi.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Valitse levykuvaksi kopioitava osio tai levy</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Osioluettelo</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Levyluettelo</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>Laitteessa ei ole tallennusvälinettä. Liitä se ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Valitse levykuvatiedoston tallennuspaikka!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>Vihje</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>Paikalliset osiot</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Valitse mallikansio, josta tunnistepiirteet poimitaan palautusta varten</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Oletusmuodot</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Mukautetut muodot</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Jos tarvitsemaasi tiedostomuotoa ei löydy, käytä mukautettua tiedostomuotoa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Valitse mallikansio</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Valitse palautettavat tiedostotyypit</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Skannaa</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Valitse kadonneiden tiedostojen levy tai osio syväskannausta varten</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>Dynaamiset levyt eivät tue syväpalautusta. Siirry kohtaan </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Pikaskannaus</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> ja valitse palautettava osio.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Levyluettelo</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>Lisää tuhottavat tiedostot tai kansiot</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Huomio: Tuhottuja tiedostoja ei voi palauttaa, joten toimi varoen.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Tuhoa nyt</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>Tuhoamishistoria</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Lisää tiedosto</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Lisää kansio</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Lisää tuhottavia tiedostoja tai kansioita</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Muistutus</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>Järjestelmätiedostoja tai -kansioita ei voi tuhota; se voisi häiritä järjestelmän toimintaa.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Valitse tiedostot</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Valitse kansio</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Tiedostojen tuhoaminen</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>Valitut tiedostot tai kansiot poistetaan kokonaan, eikä niitä voi palauttaa. Haluatko jatkaa?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Tuhottavaksi valittu: {0}, tuhottu onnistuneesti: {1}, epäonnistui: {2}. Sulje ohjelma, joka käyttää niitä, tai käynnistä tietokone uudelleen ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>Tuhottavaksi valittu: 0, tuhottu onnistuneesti: 0</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>Tuhottavaksi valittu: {0}, tuhottu onnistuneesti: {1}, ei tuhottu: {2}.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Tuhottavaksi valittu: {0}, tuhottu onnistuneesti: {1}, epäonnistui: {2}, ei tuhottu: {3}. Sulje ohjelma, joka käyttää niitä, tai käynnistä tietokone uudelleen ja yritä sitten uudelleen.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Valitse osio tai levy ja näytä HEX-tiedot</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Osioluettelo</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>Näytä tiedot</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Levyluettelo</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>Valitse vahingossa alustettu osio skannausta ja palautusta varten</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Paikallisen levyn osio</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>USB-osio</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Määritetty sijainti</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Paikallisen levyn osio</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Valitse kadonneiden tiedostojen sijainti skannausta ja palautusta varten</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Tallennetut levykuvat</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Valitse tallennettu levykuva skannausta ja palautusta varten</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Avaa levykuvatiedosto</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Tämä levykuva on jo ladattu.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>Tämä ei ole luettava levykuva.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Määritetty sijainti</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Roskakori</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Valitse, missä tiedostot olivat ennen roskakoria, skannausta ja palautusta varten</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Paikallisen levyn osio</translation>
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
        <translation>Valitse kadonneiden tiedostojen levy tai osio skannausta ja palautusta varten</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Ulkoinen laite</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>USB-laitetta ei löytynyt.</translation>
    </message>
</context>
</TS>
