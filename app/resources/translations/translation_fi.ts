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
        <translation type="vanished">Tiedostotyyppi</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Muokkauspäivä</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">Levyn tarkistus on käynnissä. Jos suljet ohjelman, edistyminen menetetään. Suosittelemme jatkamaan tarkistusta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Peruuta</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Sulkemisen vahvistus</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Sulje ohjelma</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Jatka tarkistusta</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Poistettujen tarkistus</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Lopetetaanko ohjelma? Tallentamattomat tiedot voivat kadota.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Lopeta</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Lopetetaan, odota...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Muistutus</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Tarkistetaan työpöytää</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Tarkistetaan roskakoria</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Tarkistetaan valittuja kansioita</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Tarkistetaan: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Tarkistetaan: Työpöytä</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Tarkistetaan: Roskakori</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> tiedostoa</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(yhteensä</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, löydetyt tiedostot </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">Palautuksen aikana kohdelaitteessa ilmeni virhe. Valitse palautettujen tiedostojen sijainti uudelleen.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Kulunut aika:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Laajennettu tarkistus</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Hakutulokset: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Pikatarkistus valmis, löydettyjä tiedostoja: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Palautusvirhe</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Tarkistus valmis: löydetyt tiedostot </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Tarkistus keskeytyi</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Tarkistus on keskeytetty tauolle</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Järjestetään kansioita: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">Levyä ei voi lukea oikein. Tarkista, että laite on kunnolla kytketty.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Vinkki: Syväskannaus etsii sinulle lisää tiedostoja</translation>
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
