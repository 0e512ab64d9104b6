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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>File di Office non salvati</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>La data di fine è precedente alla data di inizio.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Meno di 1 MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Più di 1 GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Le dimensioni non possono essere negative.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>La dimensione minima non è un numero intero.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Inserisci la dimensione massima.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>La dimensione massima non è un numero intero.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>La dimensione massima deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Scegli un&apos;unità.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>La dimensione è troppo grande.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>La dimensione massima è inferiore a quella minima.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>File eliminati</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>File esistenti</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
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
        <translation>Rimuovi questo filtro</translation>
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
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Preparazione al recupero</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Seleziona dove salvare i tuoi dati:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Seleziona la cartella di salvataggio</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Selezionati:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>file, dimensione totale (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Spazio libero sul disco di destinazione</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>La cartella selezionata non ha spazio sufficiente. Seleziona una cartella su un&apos;altra partizione.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Impossibile salvare in questo percorso. Selezionalo di nuovo.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Mantieni la struttura delle cartelle</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Recupera</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Salva su un&apos;unità esterna per non danneggiare i file. Collega un&apos;unità USB o esterna.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>I file non possono essere salvati nella partizione in cui si trovano. Scegli un&apos;altra posizione.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Seleziona la cartella di salvataggio dei file</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>Recovery completed</source>
        <translation>Recupero completato</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Recuperati</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>file, dimensione totale (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Mostra i file</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Salvati in: </translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>Recover files</source>
        <translation>Recupera file</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Recupero in corso:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Recuperati</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>file, dimensione totale (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, velocità</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Conferma chiusura</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Il recupero è in corso. Chiudendo il programma alcuni file andranno persi. Si consiglia di continuare il recupero.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Interrompi il recupero</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Continua il recupero</translation>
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
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Data di modifica</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>È in corso una scansione del disco. Chiudendo il programma l&apos;avanzamento andrà perso. Si consiglia di continuare la scansione.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Conferma chiusura</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Chiudi il programma</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Continua la scansione</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Scansione file eliminati</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Uscire dal programma? I dati non salvati potrebbero andare persi.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Uscita in corso, attendere...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Scansione del desktop</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Scansione del cestino</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Scansione delle cartelle scelte</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Scansione: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Scansione: Desktop</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Scansione: Cestino</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> file</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(totale</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, file trovati </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Durante il recupero si è verificato un errore sul dispositivo di destinazione. Selezionare di nuovo il percorso dei file recuperati.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Tempo trascorso:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Scansione estesa</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Risultati della ricerca: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Scansione rapida completata, file trovati: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Errore di recupero</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Scansione completata: file trovati </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Scansione interrotta</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Scansione in pausa</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Riorganizzazione delle cartelle: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Il disco non viene letto correttamente. Verificare che il dispositivo sia collegato correttamente.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Suggerimento: la scansione approfondita sta cercando altri file per te</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>File eliminati</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Cartella sconosciuta</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Recupero approfondito</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>immagine</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Recupero dati</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Indietro dalla ricerca</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Posizione del file</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Modificato il:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>Una scansione approfondita può trovare altri file</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Avvia scansione approfondita</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation>Selezionati:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>file, totale</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Recupera ora</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Rimuovi i filtri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Scansione sconosciuta</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Scansione approfondita</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Scansione dopo formattazione</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Scansione per firme</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Scansione partizioni eliminate</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Scansione dopo cambio di file system</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Scansione partizioni perse</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Anteprima elemento</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Anteprima in modalità HEX</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Avviso di ritorno</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>La scansione del disco è in corso. Tornando alla pagina iniziale l&apos;avanzamento della scansione andrà perso. Si consiglia di continuare il recupero.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Torna alla pagina iniziale</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>La scansione del disco è terminata. Tornando alla pagina iniziale il risultato della scansione andrà perso. Si consiglia di continuare il recupero.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Continua il recupero</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Ritorno alla pagina iniziale, attendere...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Avviso di interruzione</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>La scansione del disco è in corso. Interrompendola, non tutti i dati persi verranno trovati. Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Conferma interruzione</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Interruzione della scansione, attendere...</translation>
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
        <translation>Dimensione</translation>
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
        <translation>Percorso</translation>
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
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>File eliminati</translation>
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
    <message>
        <source>Risk Warning</source>
        <translation>Avviso di rischio</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Seleziona di nuovo</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Errore di recupero</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Il disco non viene letto correttamente. Verificare che il dispositivo sia collegato correttamente.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Durante il recupero si è verificato un errore sul dispositivo di destinazione. Selezionare di nuovo il percorso dei file recuperati.</translation>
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
