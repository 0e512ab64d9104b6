<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Recupero dati</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Software di terze parti</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Contratto d&apos;uso</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Test di arresto anomalo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Arresta ora</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Tipo di immagine</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Percorso dell&apos;immagine</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Salvata il</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Dimensione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Immagine del disco</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Immagine della partizione</translation>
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
        <translation>Completato: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, totale </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Completato: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Crea immagine</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">Creazione dell&apos;immagine del </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">disco </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">della partizione </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, attendere...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>Immagine creata</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>Immagine non riuscita</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>L&apos;immagine è stata creata</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>Impossibile creare l&apos;immagine</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Salvata in: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>L&apos;immagine è stata annullata</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Codice errore</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Non salvata: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>Creazione dell&apos;immagine del disco %1, attendere...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>Creazione dell&apos;immagine della partizione %1, attendere...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>L&apos;immagine è stata creata, ma alcune parti del disco non sono state lette.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1 (%2 byte) non sono stati letti e sono stati scritti come zeri.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Immagine creata con parti illeggibili</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Seleziona i tipi di file da recuperare</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>Il riconoscimento delle caratteristiche è completato. Seleziona i formati di file da recuperare</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Salva nella stessa cartella più di 10 file dello stesso formato ma con contenuto diverso</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Seleziona una cartella...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Analisi dei file...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivi</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Seleziona i tipi di file da recuperare</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Dettagli del dispositivo</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Collega il dispositivo USB o la scheda SD per iniziare il recupero.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>Lettura del disco...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>Il disco non risponde. Il suo contenuto verrà mostrato qui non appena risponderà di nuovo; nel frattempo puoi chiudere questa finestra.</translation>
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
        <translation>Scansiona</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Nome dispositivo: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Capacità: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Scansiona tutto il disco</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Capacità:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Etichetta del disco:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>Crea ora</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> disco</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>Dispositivo USB</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>non risponde</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Trascina qui i file o le cartelle da distruggere</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>aggiorna</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Controlla i dispositivi e</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>aggiorna</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>Nessuna partizione persa trovata</translation>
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
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Scansiona il codice WeChat per contattare l&apos;assistenza</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Esperto tecnico</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Orari di servizio </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(esclusi i giorni festivi)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Feedback e suggerimenti</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Domande frequenti</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Suggerimenti per migliorare il nostro prodotto sono benvenuti.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Recapiti</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>QQ, numero di telefono o ID WeChat, per poterti contattare subito e recuperare i tuoi dati.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Scrivi il tuo feedback.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>Il feedback può contenere al massimo 200 caratteri.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Inserisci i tuoi recapiti.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Grazie per il feedback, ti contatteremo presto!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>L&apos;ID QQ è stato copiato negli appunti</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>Distruzione file</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Distruzione in corso, attendere...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Modificato il</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Azione</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>Cronologia distruzioni</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>File/cartelle distrutti</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Cancella cronologia</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>File aggiunti</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>File nel Cestino</translation>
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
    <name>GroupNormalDiskList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>refresh device list</source>
        <translation>Aggiorna elenco dispositivi</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Scegli un&apos;altra immagine</translation>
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
        <translation>Nome dispositivo: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Capacità: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>aggiorna</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Scegli un&apos;altra immagine</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partizione</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Crea ora</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Lingua di sistema</translation>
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
        <translation>Backup del disco</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Seleziona la dimensione dei file del backup:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>Tutti i settori</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Tutti i cluster</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Catene di cluster</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Settore iniziale</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Metodo di ricerca</translation>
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
        <translation>Settore</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Testo da cercare</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Cerca ora</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Numero disco</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID prodotto</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>Revisione prodotto</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Tabella delle partizioni</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ID file:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dimensione file:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>Intestazione integra</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>Intestazione danneggiata</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Anteprima riuscita</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Anteprima non riuscita</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>Stato del file:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Nome dispositivo: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Tipo di dispositivo: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>disco</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>partizione</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Dimensione dispositivo: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>File system: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Dimensione settore: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Dimensione cluster: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Offset dispositivo: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>Offset del primo cluster: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Partizione %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Capacità totale</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Byte per settore</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Byte per cluster</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Settori totali</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Impossibile leggere dal disco (un punto danneggiato): questi byte sono sconosciuti, non zeri.</translation>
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
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>Di questo file è stato trovato solo il nome: il contenuto è perso, quindi non può essere visualizzato né recuperato.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incompleto</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>Non è stato possibile leggere dal disco dove si trova una parte di questo file: quella parte non può essere recuperata e viene salvata come zeri.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>non verificato</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Questo file è stato trovato dopo una formattazione: la posizione delle sue parti successive è un&apos;ipotesi che non si può verificare, quindi la copia può contenere parti di altri file.</translation>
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
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Ricerca in corso</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>Cerca in altre unità</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Mostra dischi</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Scansione approfondita</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>Nel cestino non si può cercare per nome</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>In questa cartella non si può cercare per nome</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark non riesce a stabilire quale file system contiene il cestino del desktop (%1).</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark non riesce a stabilire quale file system contiene «%1» (%2).</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>Il cestino del desktop (%1) si trova su una partizione con il file system %2.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>«%1» (%2) si trova su una partizione con il file system %3.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark non può cercare per nome i file eliminati su %1.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>Il suo disco non può essere letto senza diritti di amministratore.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>Il suo disco non è tra i dischi elencati da Fennmark.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>Una scansione approfondita della sua partizione %1 cerca i file eliminati in base al contenuto. Trova molti tipi di file, ma non i loro nomi né le cartelle.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>Nella pagina «Recupero approfondito» puoi scegliere un disco da esaminare in base al contenuto.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>Nei cestini delle altre unità (%1) si può ancora cercare.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>«%1» (%2) si trova su una condivisione di rete (%3), non su un disco di questo computer.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>«%1» (%2) è conservato nella memoria del computer (%3), non su un disco.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark non riesce a stabilire quale disco contiene «%1» (%2).</translation>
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
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>Questi byte non sono stati letti dal disco (un settore danneggiato). Il loro contenuto è sconosciuto: &quot;??&quot; sta per ciascuno di essi.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">Vista HEX - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">I byte di «%1» così come si trovano sul disco. Qui nulla viene modificato sul disco.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">Impossibile leggere i byte di «%1»: il file non è più noto.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Senza i diritti di amministratore i dischi non possono essere letti.&lt;/b&gt;&lt;br&gt;Fennmark legge soltanto i dischi e non li modifica mai, ma il sistema consente di leggerli solo a un amministratore. Per cercare file eliminati su un disco, chiudere Fennmark, avviarlo di nuovo e inserire la password di amministratore quando richiesta. Da un terminale è possibile avviarlo anche con:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Nel frattempo è possibile aprire immagini disco e cercare nelle cartelle elencate sotto.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Dispositivi</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Cartelle</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">Informazioni</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">Informazioni su Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark recupero file
Versione %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Apri immagine disco...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Apri immagine disco</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">Nessun disco elencato: per leggere i dischi servono i diritti di amministratore</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 immagini disco; per leggere i dischi servono i diritti di amministratore</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 dispositivi</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Scrivania</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Documenti</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Download</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Scansione richiesta: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Recupera i file eliminati</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Senza diritti di amministratore i dischi non possono essere letti.&lt;/b&gt;&lt;br&gt;Fennmark legge i dischi senza mai modificarli, ma il sistema consente di leggerli solo a un amministratore. Per cercare file eliminati su un disco, chiudi Fennmark, riavvialo e inserisci la password di amministratore quando richiesta. Da un terminale puoi anche avviarlo con:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Nel frattempo puoi comunque aprire immagini disco e cercare nelle tue cartelle.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Senza diritti di amministratore i dischi non possono essere letti.&lt;/b&gt;&lt;br&gt;Fennmark legge i dischi senza mai modificarli, ma il sistema consente di leggerli solo a un amministratore.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>Per cercare file eliminati su un disco, chiudi Fennmark, riavvialo e inserisci la password di amministratore quando richiesta. Da un terminale puoi anche avviarlo con:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark non ha potuto chiedere la password di amministratore: su questo desktop non è attiva nessuna finestra per la password (agente di autenticazione polkit). Avvia invece Fennmark da un terminale:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark non ha potuto chiedere la password di amministratore: il servizio polkit non risponde. Avvia invece Fennmark da un terminale:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark non ha potuto chiedere la password di amministratore: pkexec (pacchetto Debian pkexec) non è installato. Avvia invece Fennmark da un terminale:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark non ha potuto chiedere la password di amministratore: la sua regola polkit non è installata (reinstallare Fennmark la ripristina). Avvia invece Fennmark da un terminale:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>Nel frattempo puoi comunque aprire immagini disco.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>È in corso la lettura dell’elenco dei dischi. Ciò che ha scelto si aprirà non appena la lettura sarà terminata.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Disco rimosso</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>Il disco o la partizione scelti non sono più collegati, quindi non possono essere analizzati. Ricollegarli e sceglierli di nuovo.</translation>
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
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>La riproduzione richiede un utente desktop diverso da root; qui è disattivata.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Impossibile avviare il lettore.</translation>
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
        <translation>Contatta un esperto</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Recupera ora</translation>
    </message>
    <message>
        <source>I see</source>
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
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Impossibile stabilire se la cartella è sul disco in recupero. Scegli una cartella su un altro disco.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>file, dimensione totale (</translation>
    </message>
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
    <message>
        <source>Recovery incomplete</source>
        <translation>Recupero incompleto</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Non recuperati: %1 file</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>%1 dei file scelti non sono stati scritti: sono stati trovati solo i nomi, il contenuto è perso.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>Nessun utente desktop ha effettuato l&apos;accesso, quindi la cartella non può essere aperta da qui. I file si trovano nel percorso di salvataggio indicato sopra.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>Impossibile aprire la cartella. I file si trovano nel percorso di salvataggio indicato sopra.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Niente da recuperare</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>File incompleti di un recupero precedente interrotto rimossi dalla cartella di salvataggio: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Non letti per intero: %1 file</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Alcune parti di questi file non sono state lette dal disco. Tutto il resto è stato salvato, in file contrassegnati come incompleti:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: non è stato possibile leggere %2 su %3</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: non è stato possibile leggere dove si trovano i dati oltre i primi %2; i restanti %3 sono salvati come zeri</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Non verificati: %1 file</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>Dopo una formattazione il disco non registra più dove si trovano le parti successive di questi file. Sono stati salvati come se ognuno fosse in un unico pezzo, il che può essere sbagliato: controllateli prima di farvi affidamento. Sono contrassegnati come non verificati:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>Il contenuto non corrisponde al tipo di file: %1 file</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Questi file sono stati salvati, ma non iniziano come i file del loro tipo: potrebbero essere vuoti o contenere altri dati:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>file, dimensione totale (</translation>
    </message>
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
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (incompleto)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (non verificato)</translation>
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
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>La scansione sta completando il passaggio in corso. Su un disco grande o lento può richiedere un po&apos; di tempo.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>Il disco ha smesso di rispondere, quindi la scansione non può terminare finché non risponde di nuovo.</translation>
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
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>Stato del file</translation>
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
        <translation>Data di modifica</translation>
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
        <translation type="vanished">Selezionati:</translation>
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
        <translation type="vanished">Chiudi</translation>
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
    <message>
        <source>Scan stopped: File found </source>
        <translation>Scansione interrotta: file trovati </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Nascondi l&apos;anteprima</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Mostra l&apos;anteprima</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>risultati della ricerca</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Selezionati (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Fai clic su un file per vederne qui l&apos;anteprima.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>Il disco ha smesso di rispondere, quindi la scansione è terminata. Sono elencati i file trovati finora. Controlla il collegamento del disco prima di scansionarlo di nuovo.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>Il disco non risponde</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>Questo disco non ha risposto durante la lettura. Una scansione potrebbe non trovare nulla e fermarsi quando il disco smette di rispondere. Controlla il collegamento, oppure scansionalo comunque.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Scansiona comunque</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Abbandona la scansione ed esci</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Abbandona la scansione e torna all&apos;inizio</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>Impossibile leggere il disco</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>Non è stato possibile leggere una parte del disco: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Ogni lettura è fallita. Controlli come è collegato; se il collegamento è a posto, il disco potrebbe essere guasto.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>I file salvati in quei punti potrebbero essere incompleti. Recuperi presto i file che le servono su un altro disco: un disco guasto può peggiorare.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Scansione interrotta all&apos;improvviso: file trovati </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>Il disco è stato scollegato durante la scansione, quindi non è stato analizzato fino alla fine.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Scansione terminata con errori di lettura: file trovati </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>Non è stato possibile leggere nessuna parte del disco.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>Non è stato possibile leggere %1 del disco. I file salvati in quei punti potrebbero essere incompleti.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Abbandona la scansione e conserva i file trovati</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>L&apos;ultima scansione sta ancora aspettando un disco che ha smesso di rispondere, quindi non è ancora possibile avviarne una nuova. Potrà partire non appena il disco risponderà di nuovo o verrà scollegato.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Disco %1, spazio libero</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Cestino</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">Dimensione</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Percorso</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Scrivania</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">File eliminati</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>occupato (un programma in esecuzione lo sta usando)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>spazio esaurito sul volume</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>il volume è di sola lettura</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>errore di I/O sul dispositivo</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>non consentito (è protetto da modifiche)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>la cartella contiene ancora ciò che non è stato possibile distruggere</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>errore (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>è stato spostato o sostituito durante la distruzione</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">ha altri collegamenti fisici: è stato rimosso solo questo nome, i dati restano accessibili dagli altri</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>eliminato prima di essere sovrascritto completamente</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>l&apos;elemento, o una cartella del suo percorso, è cambiato dopo l&apos;aggiunta</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Rifiutato, non è stato toccato nulla: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Non trovato: è stato spostato o eliminato dopo l&apos;aggiunta; non è stato distrutto nulla</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>è un punto di montaggio</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>la sua posizione non è stata registrata al momento dell&apos;aggiunta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Annullato: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>Non distrutto, ancora presente: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>un punto di montaggio al suo interno è stato lasciato intatto</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Distruzione incompleta: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(e %n altro)</numerusform>
            <numerusform>(e altri %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>Annullato: ne rimane una parte</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Annullato: un file è stato eliminato prima di essere sovrascritto completamente</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>il nome ora appartiene a un altro file</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>i suoi dati non sono stati sovrascritti perché altri nomi (collegamenti fisici) li condividono, e non è stato possibile rimuovere questo nome: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>i suoi dati non sono stati sovrascritti perché altri nomi (collegamenti fisici) li condividono; questo nome è stato rimosso</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>è cresciuto durante la distruzione</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>Non distrutto: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>il suo file system non indica dove si trovano i dati, quindi non è stato possibile sovrascriverne nulla</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>È stato rimosso solo questo nome: i dati non sono stati sovrascritti perché altri nomi (collegamenti fisici) li condividono</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Caricamento dei dispositivi...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Recupero dati</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Caricamento, attendere...</translation>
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
        <translation>Controlla i collegamenti</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Se il dispositivo di archiviazione esterno non viene riconosciuto, cambia lettore di schede o porta USB e riprova.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Il disco non compare. Il dispositivo potrebbe essere danneggiato o non leggibile dal sistema. Puoi controllare &lt;span style=&quot; color:#20b7f8;&quot;&gt;la gestione disco&lt;/span&gt; o &lt;span style=&quot; color:#20b7f8;&quot;&gt;contattare l&apos;assistenza tecnica&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>Per recuperare i dati di una fotocamera</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Spegni prima la fotocamera, estrai la scheda SD, inseriscila in un lettore di schede e prova a recuperare i dati.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>Se il dispositivo USB non viene riconosciuto</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Collega il dispositivo USB a una porta sul retro del computer e prova a recuperare i dati.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Gestione disco</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Sito ufficiale</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Recupero dati</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Recupero con scansione rapida</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>Recupero chiavetta USB/scheda di memoria</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Recupero dopo lo svuotamento del cestino</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Recupero dopo la formattazione</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Recupero approfondito</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Recupero di formati personalizzati</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Crea immagine disco</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Recupera da immagine</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>Visualizza dati HEX</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Distruzione file</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Modalità scenari</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Modalità scenari</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Finestra di dialogo</translation>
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
    <name>MirrorTrailer</name>
    <message>
        <source>unknow</source>
        <translation>Sconosciuto</translation>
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
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Percorso personalizzato</translation>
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
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>Impossibile distruggere un dispositivo, una pipe o un socket</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>Impossibile eliminare la directory radice</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>Impossibile eliminare una directory di sistema essenziale (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>Impossibile eliminare la directory che contiene le directory di tutti gli utenti</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>Impossibile eliminare la directory utente</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>Impossibile eliminare la directory di sistema protetta ($Recycle.Bin)</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>Impossibile eliminare la directory di sistema protetta (System Volume Information)</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>Impossibile eliminare la directory del desktop dell&apos;utente corrente</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>Impossibile eliminare la directory del programma in esecuzione</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>Impossibile eliminare una directory che contiene questo programma</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>Il percorso è cambiato durante il controllo</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>Impossibile distruggere un punto di montaggio</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>File precedente</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>File successivo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Selezionati:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>file, in totale</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recupera</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Prima della riparazione</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>File danneggiato, impossibile visualizzare l&apos;anteprima</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Riparazione in corso</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Carica per la riparazione</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Modificato il:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>recuperalo</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation> per vederlo.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>Il file potrebbe essere stato svuotato o sovrascritto. Dati danneggiati. Anteprima e recupero non disponibili.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Anteprima non riuscita</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Questo formato di file non ha anteprima. Per vederlo, </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation> sul computer.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>I file cifrati non hanno anteprima. Per vederlo, </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation> sul computer.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>Il file è troppo grande per l&apos;anteprima.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>Il file supera</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. Anteprima non disponibile; </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>Dopo la riparazione</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>Anteprima non disponibile per i file cifrati</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Caricamento non riuscito o formato non supportato</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>Riparazione del file in corso.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>Il file è danneggiato e la riparazione non è riuscita.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Riparazione completata. Parte della formattazione o del contenuto potrebbe essere persa. Controlla dopo il recupero.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>Riparazione non riuscita, carica il file per la riparazione online</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>Analisi e ricostruzione online della struttura e dei dati del file, attendi il completamento della riparazione...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>Riparazione online del documento in corso</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Interrompi riparazione</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Continua riparazione</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>La riparazione nel cloud usa caricamento e scaricamento crittografati e non conserva i file, quindi non c&apos;è da preoccuparsi per la privacy.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>L&apos;anteprima ha richiesto troppo tempo. Potrai vedere il file dopo averlo recuperato.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Anteprime disattivate: non c&apos;è un utente desktop con cui generarle né un account per le anteprime.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Anteprime disattivate: impossibile avviare il programma di anteprima.</translation>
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
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark è già in esecuzione, ma al momento non risponde. Potrebbe essere occupato con un disco che risponde lentamente. Vuoi attendere, oppure uscire e riprovare più tardi?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attendi</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Non salvare dati su questa partizione&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Se continui a salvare qui, i dati dei file potrebbero essere &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;sovrascritti, persi per sempre o danneggiati&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Ti consigliamo di collegare un dispositivo di archiviazione esterno (ad esempio una chiavetta USB o un disco rigido esterno) e scegliere un&apos;altra posizione di salvataggio.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark non riesce a stabilire se questa cartella si trova sul disco in recupero&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Se è così, salvarci &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;sovrascriverebbe i file che vuoi recuperare&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Collega un dispositivo di archiviazione esterno (ad esempio una chiavetta USB o un disco rigido esterno) e scegli una cartella su di esso.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark è già aperto con i diritti di amministratore. Per la tua sicurezza non accetta file da distruggere inviati da altri programmi. La sua finestra ora è in primo piano: scegli lì i file da distruggere.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>La ricerca in corso qui si interrompe.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>I file trovati qui non verranno più elencati: per recuperarne prima alcuni, mantieni questa finestra.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>Ciò che questa finestra sta facendo ora si interrompe.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark con diritti di amministratore</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark è stato riaperto con i diritti di amministratore per poter leggere i tuoi dischi. Prende il posto di questa finestra.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Mantieni questa finestra</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark non ha analizzato «%1»: il programma che lo ha chiesto funziona con un account che non può leggere quella cartella.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark non ha analizzato «%1»: la cartella non ha risposto. Il suo disco o la condivisione di rete potrebbe non rispondere.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark non ha analizzato «%1» per il programma che lo ha chiesto: corrisponde a un&apos;intera unità. Per analizzare un&apos;unità, sceglila qui nella finestra di Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark non ha analizzato «%1»: è occupato. Riprova quando il lavoro in questa finestra sarà terminato.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark non ha trovato alcuna unità senza file system (RAW) da analizzare. Scegli un disco qui nella finestra di Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark non può analizzare «%1»: questa cartella non esiste.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>I file recuperati sono stati scritti in &quot;%1&quot;, ma la cartella è stata scollegata durante il recupero (la sua unità è stata smontata o rimossa), quindi ora non sono raggiungibili lì. Ricollega l'unità e guarda in quella cartella, oppure recupera di nuovo i file in un'altra cartella.</translation>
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
    <name>RightTitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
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
    <message>
        <source>not responding</source>
        <translation>non risponde</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 non esiste o non è raggiungibile</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 è una cartella, non un&apos;immagine disco</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 è una pipe, non un&apos;immagine disco</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 è un socket, non un&apos;immagine disco</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 è un dispositivo, non un&apos;immagine disco</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 è vuoto</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 è più corto di un settore, troppo corto per essere un&apos;immagine disco</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 non è un file immagine disco</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illeggibile</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">Impossibile eliminare la directory radice</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">Impossibile eliminare una directory di sistema essenziale (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">Impossibile eliminare la directory utente</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">Impossibile eliminare la directory del programma in esecuzione</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">Impossibile eliminare una directory che contiene questo programma</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Scansione rapida</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">Chiavette USB e schede di memoria</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Cestino</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Partizione formattata</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Recupero approfondito</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Tipi di file personalizzati</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Crea immagine disco</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Recupera da immagine disco</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Visualizzatore disco</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Distruzione file</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Strumenti avanzati</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Torna al recupero</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Scegli dove sono stati persi i file, poi avvia la scansione</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Scegli la chiavetta USB o la scheda di memoria da scansionare</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Recupera i file svuotati dal cestino</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Recupera i file da una partizione formattata</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Esamina un intero disco settore per settore</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Trova file dei tuoi tipi</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Salva un disco in un file immagine</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Recupera file da un&apos;immagine disco</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Guarda i settori di un disco</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Distruggi i file affinché non possano essere recuperati</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">Questo strumento arriverà in una versione successiva del programma.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Scansiona tutto il disco</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Desktop</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Scansiona</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Cestino</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>L&apos;immagine non può essere salvata sul disco che copia.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>L&apos;immagine non può essere salvata sulla partizione che copia.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Spazio libero insufficiente</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 contiene file di al massimo 4 GB. Scegli un&apos;altra posizione o un&apos;unità NTFS.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>Un&apos;immagine può essere salvata solo come file in una cartella su un disco.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Esiste già un file con questo nome. Scegli un nuovo nome.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Seleziona la partizione o il disco da copiare in un&apos;immagine</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Elenco partizioni</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Elenco dischi</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>Il dispositivo non contiene un supporto. Collegalo e riprova.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Seleziona dove salvare il file immagine del disco!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>Partizioni locali</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Seleziona una cartella di esempio per estrarre le caratteristiche e recuperare</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Formati predefiniti</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Formati personalizzati</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Se il formato di file necessario non è presente, usa un formato di file personalizzato</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Seleziona la cartella di esempio</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Seleziona i tipi di file da recuperare</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Seleziona il disco o la partizione dei file persi per la scansione approfondita</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>I dischi dinamici non supportano il recupero approfondito. Passa a </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Scansione rapida</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> e seleziona una partizione da recuperare.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Elenco dischi</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>Aggiungi file o cartelle da distruggere</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Nota: i file distrutti non possono essere recuperati, procedi con cautela.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Distruggi ora</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>Cronologia distruzioni</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Aggiungi file o cartelle da distruggere</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>Non è possibile distruggere file o cartelle di sistema: il sistema potrebbe non funzionare più correttamente.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Distruzione file</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>I file o le cartelle selezionati verranno eliminati completamente e non potranno essere recuperati. Continuare?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Elementi selezionati da distruggere: {0}, distrutti correttamente: {1}, non riusciti: {2}. Chiudi il programma che li sta usando o riavvia il computer e riprova.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>Elementi selezionati da distruggere: 0, distrutti correttamente: 0</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>Elementi selezionati da distruggere: {0}, distrutti correttamente: {1}, non distrutti: {2}.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Elementi selezionati da distruggere: {0}, distrutti correttamente: {1}, non riusciti: {2}, non distrutti: {3}. Chiudi il programma che li sta usando o riavvia il computer e riprova.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Seleziona una partizione o un disco per vederne i dati HEX</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Elenco partizioni</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>Visualizza dati</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Elenco dischi</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>Seleziona la partizione formattata per errore da scansionare e recuperare</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partizione del disco locale</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>Partizione USB</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Posizione specifica</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partizione del disco locale</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Seleziona la posizione dei file persi da scansionare e recuperare</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Immagini disco salvate</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Seleziona un&apos;immagine disco salvata da scansionare e recuperare</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Apri file immagine</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Questa immagine è già caricata.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>Non è un&apos;immagine disco leggibile.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Posizione specifica</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Seleziona dove si trovavano i file prima del cestino per scansionare e recuperare</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partizione del disco locale</translation>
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
        <translation>Seleziona il disco o la partizione dei file persi da scansionare e recuperare</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Dispositivo esterno</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>Nessun dispositivo USB trovato.</translation>
    </message>
</context>
</TS>
