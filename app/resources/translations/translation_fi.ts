<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>päivitä</translation>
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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Tallentamattomat Office-tiedostot</translation>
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
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Siirtymä</translation>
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
        <translation>&lt;b&gt;Levyjäsi ei voi lukea ilman ylläpitäjän oikeuksia.&lt;/b&gt;&lt;br&gt;Fennmark vain lukee levyjä eikä koskaan muuta niitä, mutta järjestelmä sallii levyjen lukemisen vain ylläpitäjälle. Jos haluat etsiä levyltä poistettuja tiedostoja, sulje Fennmark, käynnistä se uudelleen ja anna ylläpitäjän salasana, kun sitä kysytään. Päätteestä voit käynnistää sen myös komennolla:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Sitä ennen voit avata levykuvia ja etsiä alla luetelluista kansioista.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Laitteet</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Kansiot</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>Tietoja Fennmarkista</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark-tiedostojen palautus
Versio %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Avaa levykuva...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Avaa levykuva</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>Levyjä ei näytetä: levyjen lukeminen vaatii ylläpitäjän oikeudet</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 levykuvaa; levyjen lukeminen vaatii ylläpitäjän oikeudet</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 laitetta</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Työpöytä</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Asiakirjat</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Lataukset</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation>Pyydetty tarkistus: %1</translation>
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
</context>
<context>
    <name>MRecoveryFinishDlg</name>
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
</context>
<context>
    <name>MRecoveryProcessDlg</name>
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
        <translation type="vanished">Tiedoston koko</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">Tiedoston tila</translation>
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
        <translation type="vanished">Muokkauspäivä</translation>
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
        <translation>Valittu:</translation>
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
        <translation>Sulje</translation>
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
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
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
        <translation>Polku</translation>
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
        <translation>Työpöytä</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Poistetut tiedostot</translation>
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
        <translation>Ladataan laitteita...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Valintaikkuna</translation>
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
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Lisää</translation>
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
</context>
</TS>
