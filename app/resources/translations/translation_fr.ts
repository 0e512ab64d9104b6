<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>actualiser</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>Bureautique</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>Photos RAW</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mails</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Bases de données</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Sans extension</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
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
        <translation>&lt;b&gt;Vos disques ne peuvent pas être lus sans les droits d&apos;administrateur.&lt;/b&gt;&lt;br&gt;Fennmark ne fait que lire les disques et ne les modifie jamais, mais le système n&apos;autorise que l&apos;administrateur à les lire. Pour rechercher des fichiers supprimés sur un disque, fermez Fennmark, relancez-le puis saisissez le mot de passe administrateur quand il vous est demandé. Depuis un terminal, vous pouvez aussi le lancer avec :&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;En attendant, vous pouvez ouvrir des images disque et rechercher dans les dossiers ci-dessous.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Périphériques</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>À propos de Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark récupération de fichiers
Version %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Ouvrir une image disque...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Ouvrir une image disque</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>Aucun disque affiché : la lecture des disques nécessite les droits d&apos;administrateur</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 images disque ; la lecture des disques nécessite les droits d&apos;administrateur</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 périphériques</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation>Analyse demandée : %1</translation>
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
        <translation>Texte du message.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Rappel</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Sélectionnez les fichiers ou dossiers à restaurer</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Cliquez sur « Restaurer maintenant »</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>J&apos;ai compris</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Actualisation des disques, veuillez patienter</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Retour à l&apos;accueil, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Analyse en cours</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Recherche des fichiers supprimés</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Analyse approfondie</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Analyse de la partition formatée</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Analyse par signatures de fichiers</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Analyse de la partition supprimée</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Analyse de la partition au système de fichiers modifié</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Analyse de la partition perdue</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Analyse : </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation type="vanished">Taille du fichier</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">État du fichier</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Étiquettes du fichier</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="vanished">Type de fichier</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Date de modification</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">Une analyse du disque est en cours. Fermer le logiciel fera perdre la progression. Il est recommandé de poursuivre l&apos;analyse.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Confirmer la fermeture</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Fermer le logiciel</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Poursuivre l&apos;analyse</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Analyse des fichiers supprimés</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Quitter le programme ? Les données non enregistrées peuvent être perdues.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Quitter</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Fermeture en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Rappel</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Analyse du Bureau</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Analyse de la corbeille</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Analyse des dossiers choisis</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Analyse : </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Analyse : Bureau</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Analyse : Corbeille</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> fichiers</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(total</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, fichiers trouvés </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">Pendant la récupération, le périphérique de destination a rencontré une erreur. Veuillez choisir à nouveau le dossier des fichiers récupérés.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Temps écoulé :</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Analyse étendue</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Résultats de la recherche : </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Analyse rapide terminée, fichiers trouvés : </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Erreur de récupération</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Analyse terminée : fichiers trouvés </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Analyse interrompue</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Analyse en pause</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Organisation des dossiers : </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">Le disque ne se lit pas correctement. Vérifiez que le périphérique est bien connecté.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Astuce : l&apos;analyse approfondie recherche d&apos;autres fichiers pour vous</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation>Chargement des périphériques...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>titre du message</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Ce produit ne peut pas s&apos;exécuter dans l&apos;environnement Wine.</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>espace libre</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Partition masquée</translation>
    </message>
</context>
</TS>
