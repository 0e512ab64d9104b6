<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>aggiorna</translation>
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
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>Foto RAW</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivi</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Senza estensione</translation>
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
        <translation>&lt;b&gt;Senza i diritti di amministratore i dischi non possono essere letti.&lt;/b&gt;&lt;br&gt;Fennmark legge soltanto i dischi e non li modifica mai, ma il sistema consente di leggerli solo a un amministratore. Per cercare file eliminati su un disco, chiudere Fennmark, avviarlo di nuovo e inserire la password di amministratore quando richiesta. Da un terminale è possibile avviarlo anche con:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Nel frattempo è possibile aprire immagini disco e cercare nelle cartelle elencate sotto.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>Informazioni su Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark recupero file
Versione %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Apri immagine disco...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Apri immagine disco</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>Nessun disco elencato: per leggere i dischi servono i diritti di amministratore</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 immagini disco; per leggere i dischi servono i diritti di amministratore</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 dispositivi</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation>Scansione richiesta: %1</translation>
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
        <translation>Testo del messaggio.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Selezionare i file o le cartelle da ripristinare</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Fare clic su &quot;Ripristina ora&quot;</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Ho capito</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Aggiornamento dei dischi, attendere</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Ritorno alla pagina iniziale, attendere...</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Scansione in corso</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Ricerca dei file eliminati</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Scansione approfondita</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Scansione della partizione formattata</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Scansione per firme dei file</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Scansione della partizione eliminata</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Scansione della partizione con file system cambiato</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Scansione della partizione persa</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Scansione: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation type="vanished">Dimensione file</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">Stato del file</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Etichette del file</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="vanished">Tipo di file</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Data di modifica</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">È in corso una scansione del disco. Chiudendo il programma l&apos;avanzamento andrà perso. Si consiglia di continuare la scansione.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annulla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Conferma chiusura</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Chiudi il programma</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Continua la scansione</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Scansione file eliminati</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Uscire dal programma? I dati non salvati potrebbero andare persi.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Esci</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Uscita in corso, attendere...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Promemoria</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Scansione del desktop</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Scansione del cestino</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Scansione delle cartelle scelte</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Scansione: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Scansione: Desktop</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Scansione: Cestino</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> file</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(totale</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, file trovati </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">Durante il recupero si è verificato un errore sul dispositivo di destinazione. Selezionare di nuovo il percorso dei file recuperati.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Tempo trascorso:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Scansione estesa</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Risultati della ricerca: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Scansione rapida completata, file trovati: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Errore di recupero</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Scansione completata: file trovati </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Scansione interrotta</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Scansione in pausa</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Riorganizzazione delle cartelle: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">Il disco non viene letto correttamente. Verificare che il dispositivo sia collegato correttamente.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Suggerimento: la scansione approfondita sta cercando altri file per te</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation>Caricamento dei dispositivi...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>titolo del messaggio</translation>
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
        <translation>Errore</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Questo prodotto non può essere eseguito nell&apos;ambiente Wine.</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>spazio libero</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Partizione nascosta</translation>
    </message>
</context>
</TS>
