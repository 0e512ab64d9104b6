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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Fichiers Office non enregistrés</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>La date de fin précède la date de début.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Moins de 1 Mo</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Plus de 1 Go</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Les tailles ne peuvent pas être négatives.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>La taille minimale n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Saisissez la taille maximale.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>La taille maximale n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>La taille maximale doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Choisissez une unité.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>La taille est trop grande.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>La taille maximale est inférieure à la taille minimale.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Fichiers supprimés</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Fichiers existants</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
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
        <translation>Effacer ce filtre</translation>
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
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Préparer la récupération</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Veuillez choisir où enregistrer vos données :</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Choisir le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Sélection :</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>fichiers, taille totale (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Espace libre sur le disque cible</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>Le dossier choisi n&apos;a pas assez d&apos;espace. Veuillez choisir un dossier sur une autre partition.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Impossible d&apos;enregistrer à cet emplacement. Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Conserver l&apos;arborescence des dossiers</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Enregistrez sur un support externe pour ne pas abîmer les fichiers. Branchez une clé USB ou un disque externe.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>Les fichiers ne peuvent pas être enregistrés sur la partition d&apos;où ils proviennent. Choisissez un autre emplacement.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Veuillez choisir le dossier d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>Recovery completed</source>
        <translation>Récupération terminée</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Récupérés</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>fichiers, taille totale (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Voir les fichiers</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Enregistré dans : </translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>Recover files</source>
        <translation>Récupérer les fichiers</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Récupération :</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Récupérés</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>fichiers, taille totale (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, vitesse</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Enregistrer dans :</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Confirmer la fermeture</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>La récupération est en cours. Fermer le logiciel entraînera la perte de fichiers. Il est conseillé de poursuivre la récupération.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Arrêter la récupération</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Poursuivre la récupération</translation>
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
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Date de modification</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>Une analyse du disque est en cours. Fermer le logiciel fera perdre la progression. Il est recommandé de poursuivre l&apos;analyse.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Confirmer la fermeture</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Fermer le logiciel</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Poursuivre l&apos;analyse</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Analyse des fichiers supprimés</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Quitter le programme ? Les données non enregistrées peuvent être perdues.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Fermeture en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Analyse du Bureau</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Analyse de la corbeille</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Analyse des dossiers choisis</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Analyse : </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Analyse : Bureau</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Analyse : Corbeille</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> fichiers</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(total</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, fichiers trouvés </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Pendant la récupération, le périphérique de destination a rencontré une erreur. Veuillez choisir à nouveau le dossier des fichiers récupérés.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Temps écoulé :</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Analyse étendue</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Résultats de la recherche : </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Analyse rapide terminée, fichiers trouvés : </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Erreur de récupération</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Analyse terminée : fichiers trouvés </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Analyse interrompue</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Analyse en pause</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Organisation des dossiers : </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Le disque ne se lit pas correctement. Vérifiez que le périphérique est bien connecté.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Astuce : l&apos;analyse approfondie recherche d&apos;autres fichiers pour vous</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Fichiers supprimés</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Dossier inconnu</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Récupération approfondie</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>image</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Récupération de données</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Retour de la recherche</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Miniatures</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Emplacement du fichier</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Modifié le :</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>Une analyse approfondie peut trouver plus de fichiers</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Lancer l&apos;analyse approfondie</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation>Sélection :</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>fichiers, total</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Récupérer maintenant</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Analyse inconnue</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Analyse approfondie</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Analyse après formatage</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Analyse par signature</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Analyse des partitions supprimées</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Analyse après changement de système de fichiers</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Analyse des partitions perdues</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Aperçu de l&apos;élément</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Aperçu en mode HEX</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Avant de revenir</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>L&apos;analyse du disque est en cours. Revenir à l&apos;accueil fera perdre la progression de l&apos;analyse. Il est conseillé de poursuivre la récupération.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Revenir à l&apos;accueil</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>L&apos;analyse du disque est terminée. Revenir à l&apos;accueil fera perdre le résultat de l&apos;analyse. Il est conseillé de poursuivre la récupération.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Poursuivre la récupération</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Retour à l&apos;accueil, veuillez patienter...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Avant d&apos;arrêter</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>L&apos;analyse du disque est en cours. Si vous l&apos;arrêtez, toutes les données perdues ne seront pas retrouvées. Voulez-vous vraiment arrêter ?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Confirmer l&apos;arrêt</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Arrêt de l&apos;analyse, veuillez patienter...</translation>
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
        <translation>Taille</translation>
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
        <translation>Chemin</translation>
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
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Fichiers supprimés</translation>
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
    <message>
        <source>Risk Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Choisir à nouveau</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Erreur de récupération</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Le disque ne se lit pas correctement. Vérifiez que le périphérique est bien connecté.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Pendant la récupération, le périphérique de destination a rencontré une erreur. Veuillez choisir à nouveau le dossier des fichiers récupérés.</translation>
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
