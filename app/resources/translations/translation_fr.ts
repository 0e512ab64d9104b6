<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Récupération de données</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Logiciels tiers</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Test de plantage du programme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Planter maintenant</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Emplacement de l&apos;image</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Enregistrée le</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Image de disque</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Image de partition</translation>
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
        <translation>Terminé : </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, total </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 Ko/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Enregistrer dans :</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Terminé : </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Créer une image</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">Création de l&apos;image du </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">disque </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">de la partition </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, veuillez patienter...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>Image créée</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>Échec de l&apos;image</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>L&apos;image a été créée</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>L&apos;image n&apos;a pas pu être créée</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Enregistrée dans : </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>L&apos;image a été annulée</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Code d&apos;erreur</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Non enregistrée : </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>Création de l&apos;image du disque %1, veuillez patienter...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>Création de l&apos;image de la partition %1, veuillez patienter...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>L&apos;image a été créée, mais certaines parties du disque n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1 (%2 octets) n&apos;ont pas pu être lus et ont été écrits sous forme de zéros.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Image créée avec des parties illisibles</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Sélectionnez les types de fichiers à récupérer</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>La reconnaissance des caractéristiques est terminée. Veuillez sélectionner les formats de fichier à récupérer</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Placez dans un même dossier plus de 10 fichiers du même format mais au contenu différent</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Veuillez sélectionner un dossier...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Analyse des fichiers...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Sélectionnez les types de fichiers à récupérer</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Détails de l&apos;appareil</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Veuillez brancher votre périphérique USB ou votre carte SD pour commencer la récupération.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>Lecture du disque...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>Le disque ne répond pas. Son contenu s'affichera ici dès qu'il répondra de nouveau ; vous pouvez fermer cette fenêtre en attendant.</translation>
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
        <translation>Analyser</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Nom de l&apos;appareil : </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Capacité : </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Analyser tout le disque</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Capacité :</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Nom du disque :</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>Créer maintenant</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> disque</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>Périphérique USB</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>ne répond pas</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Glissez-déposez ici les fichiers ou dossiers à détruire</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>actualiser</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Vérifiez les appareils et</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>actualiser</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>Aucune partition perdue n&apos;a été trouvée</translation>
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
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Scannez le code WeChat pour joindre l&apos;assistance</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Expert technique</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ : %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Heures de service </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(hors jours fériés)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Commentaires et suggestions</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Questions fréquentes</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Vos suggestions pour améliorer notre produit sont les bienvenues.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>QQ, numéro de téléphone ou identifiant WeChat, pour que nous puissions vous contacter rapidement afin de récupérer vos données.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Veuillez écrire votre commentaire.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>Le commentaire ne peut pas dépasser 200 caractères.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Veuillez indiquer vos coordonnées.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Merci pour votre commentaire, nous vous contacterons rapidement !</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>L&apos;identifiant QQ a été copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>Destruction de fichiers</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Destruction en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Action</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>Historique des destructions</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>Fichiers/dossiers détruits</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>Fichiers ajoutés</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>Fichiers de la corbeille</translation>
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
    <name>GroupNormalDiskList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>refresh device list</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Choisir une autre image</translation>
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
        <translation>Nom de l&apos;appareil : </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Capacité : </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>actualiser</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Choisir une autre image</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Créer maintenant</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Langue du système</translation>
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
        <translation>Sauvegarder le disque</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Veuillez choisir la taille de fichier de la sauvegarde :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>Tous les secteurs</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Tous les clusters</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Chaînes de clusters</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Système de fichiers</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Secteur de début</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Méthode de recherche</translation>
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
        <translation>Secteur</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Numéro de disque</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID du produit</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>Révision du produit</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Table des partitions</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ID du fichier :</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Taille du fichier :</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>En-tête intact</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>En-tête endommagé</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Aperçu réussi</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Échec de l&apos;aperçu</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>État du fichier :</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Nom du périphérique : </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Type de périphérique : </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>disque</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>partition</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Taille du périphérique : </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>Système de fichiers : </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Taille de secteur : </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Taille de cluster : </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Décalage du périphérique : </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>Décalage du premier cluster : </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Partition %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Capacité totale</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Octets par secteur</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Octets par cluster</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Nombre total de secteurs</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Lecture impossible sur le disque (zone endommagée) : ces octets sont inconnus, ce ne sont pas des zéros.</translation>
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
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>Seul le nom de ce fichier a été trouvé : son contenu est perdu, il ne peut être ni prévisualisé ni récupéré.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incomplet</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>L&apos;emplacement d&apos;une partie de ce fichier n&apos;a pas pu être lu sur le disque : cette partie ne peut pas être récupérée et est enregistrée sous forme de zéros.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>non vérifié</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Ce fichier a été trouvé après un formatage : l&apos;emplacement de ses parties suivantes est une supposition impossible à vérifier, sa copie peut donc contenir des parties d&apos;autres fichiers.</translation>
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
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Recherche en cours</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>Rechercher sur les autres lecteurs</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Afficher les disques</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Analyse approfondie</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>La corbeille ne peut pas être parcourue par nom</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>Ce dossier ne peut pas être parcouru par nom</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark ne peut pas déterminer quel système de fichiers contient la corbeille du bureau (%1).</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark ne peut pas déterminer quel système de fichiers contient « %1 » (%2).</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>La corbeille du bureau (%1) se trouve sur une partition dotée du système de fichiers %2.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>« %1 » (%2) se trouve sur une partition dotée du système de fichiers %3.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark ne peut pas rechercher par nom les fichiers supprimés sur %1.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>Son disque ne peut pas être lu sans droits d&apos;administrateur.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>Son disque ne fait pas partie des disques que Fennmark affiche.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>Une analyse approfondie de sa partition %1 recherche les fichiers supprimés d&apos;après leur contenu. Elle trouve de nombreux types de fichiers, mais pas leurs noms ni leurs dossiers.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>Sur la page « Récupération approfondie », vous pouvez choisir un disque à parcourir d&apos;après le contenu.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>Les corbeilles des autres lecteurs (%1) peuvent toujours être parcourues.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>« %1 » (%2) se trouve sur un partage réseau (%3), pas sur un disque de cet ordinateur.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>« %1 » (%2) est conservé dans la mémoire de l&apos;ordinateur (%3), pas sur un disque.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark ne peut pas déterminer quel disque contient « %1 » (%2).</translation>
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
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>Ces octets n'ont pas pu être lus sur le disque (secteur endommagé). Leur contenu est inconnu : « ?? » remplace chacun d'eux.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">Vue HEX - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">Les octets de « %1 » tels qu&apos;ils se trouvent sur le disque. Rien n&apos;est modifié sur le disque.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">Les octets de « %1 » ne peuvent pas être lus : le fichier n&apos;est plus connu.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Vos disques ne peuvent pas être lus sans les droits d&apos;administrateur.&lt;/b&gt;&lt;br&gt;Fennmark ne fait que lire les disques et ne les modifie jamais, mais le système n&apos;autorise que l&apos;administrateur à les lire. Pour rechercher des fichiers supprimés sur un disque, fermez Fennmark, relancez-le puis saisissez le mot de passe administrateur quand il vous est demandé. Depuis un terminal, vous pouvez aussi le lancer avec :&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;En attendant, vous pouvez ouvrir des images disque et rechercher dans les dossiers ci-dessous.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Périphériques</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Dossiers</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">À propos</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">À propos de Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark récupération de fichiers
Version %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Ouvrir une image disque...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Ouvrir une image disque</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">Aucun disque affiché : la lecture des disques nécessite les droits d&apos;administrateur</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 images disque ; la lecture des disques nécessite les droits d&apos;administrateur</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 périphériques</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Bureau</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Documents</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Téléchargements</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Analyse demandée : %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Récupérer les fichiers supprimés</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Vos disques ne peuvent pas être lus sans droits d&apos;administrateur.&lt;/b&gt;&lt;br&gt;Fennmark lit les disques sans jamais les modifier, mais le système ne permet qu&apos;à un administrateur de les lire. Pour rechercher des fichiers supprimés sur un disque, fermez Fennmark, relancez-le et saisissez le mot de passe administrateur lorsqu&apos;il vous est demandé. Depuis un terminal, vous pouvez aussi le lancer avec :&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;En attendant, vous pouvez toujours ouvrir des images disque et parcourir vos propres dossiers.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Vos disques ne peuvent pas être lus sans droits d&apos;administrateur.&lt;/b&gt;&lt;br&gt;Fennmark lit les disques sans jamais les modifier, mais le système ne permet qu&apos;à un administrateur de les lire.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>Pour rechercher des fichiers supprimés sur un disque, fermez Fennmark, relancez-le et saisissez le mot de passe administrateur lorsqu&apos;il vous est demandé. Depuis un terminal, vous pouvez aussi le lancer avec :</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark n&apos;a pas pu demander le mot de passe administrateur : aucune fenêtre de mot de passe (agent d&apos;authentification polkit) ne fonctionne sur ce bureau. Lancez plutôt Fennmark depuis un terminal :</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark n&apos;a pas pu demander le mot de passe administrateur : le service polkit ne répond pas. Lancez plutôt Fennmark depuis un terminal :</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark n&apos;a pas pu demander le mot de passe administrateur : pkexec (paquet Debian pkexec) n&apos;est pas installé. Lancez plutôt Fennmark depuis un terminal :</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark n&apos;a pas pu demander le mot de passe administrateur : sa règle polkit n&apos;est pas installée (réinstaller Fennmark la met en place). Lancez plutôt Fennmark depuis un terminal :</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>En attendant, vous pouvez toujours ouvrir des images disque.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>La liste des disques est en cours de lecture. Votre choix s’ouvrira dès qu’elle sera lue.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Disque retiré</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>Le disque ou la partition choisi n’est plus connecté et ne peut donc pas être analysé. Reconnectez-le, puis choisissez-le à nouveau.</translation>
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
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>La lecture nécessite un utilisateur de bureau autre que root ; elle est désactivée ici.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Le lecteur n&apos;a pas pu être démarré.</translation>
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
        <translation>Contacter un expert</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Récupérer maintenant</translation>
    </message>
    <message>
        <source>I see</source>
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
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Impossible de savoir si ce dossier est sur le disque en cours de récupération. Choisissez un dossier sur un autre disque.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>fichier, taille totale (</translation>
    </message>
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
    <message>
        <source>Recovery incomplete</source>
        <translation>Récupération incomplète</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Non récupérés : %1 fichiers</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>%1 des fichiers choisis n&apos;ont pas été écrits : seuls leurs noms ont été trouvés, leur contenu est perdu.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>Aucun utilisateur de bureau n&apos;est connecté, le dossier ne peut donc pas être ouvert d&apos;ici. Les fichiers se trouvent dans le chemin d&apos;enregistrement ci-dessus.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>Le dossier n&apos;a pas pu être ouvert. Les fichiers se trouvent dans le chemin d&apos;enregistrement ci-dessus.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Rien à récupérer</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Fichiers inachevés d&apos;une récupération antérieure interrompue supprimés du dossier d&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Pas lus en entier : %1 fichiers</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Certaines parties de ces fichiers n&apos;ont pas pu être lues sur le disque. Tout le reste a été enregistré, dans des fichiers marqués comme incomplets :</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1 : %2 sur %3 n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1 : l&apos;emplacement des données n&apos;a pas pu être lu au-delà des premiers %2 ; les %3 restants sont enregistrés sous forme de zéros</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Non vérifiés : %1 fichiers</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>Après un formatage, le disque n&apos;indique plus où se trouvent les parties suivantes de ces fichiers. Ils ont été enregistrés comme si chacun était d&apos;un seul tenant, ce qui peut être faux : vérifiez-les avant de vous y fier. Ils sont marqués comme non vérifiés :</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>Contenu ne correspondant pas au type de fichier : %1 fichiers</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Ces fichiers ont été enregistrés, mais ils ne commencent pas comme les fichiers de leur type : ils peuvent être vides ou contenir d&apos;autres données :</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>fichier, taille totale (</translation>
    </message>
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
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (incomplet)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (non vérifié)</translation>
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
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>L&apos;analyse termine l&apos;étape en cours. Sur un disque volumineux ou lent, cela peut prendre un moment.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>Le disque ne répond plus : l&apos;analyse ne peut pas se terminer avant qu&apos;il réponde de nouveau.</translation>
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
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>État du fichier</translation>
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
        <translation>Date de modification</translation>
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
        <translation type="vanished">Sélection :</translation>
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
        <translation type="vanished">Fermer</translation>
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
    <message>
        <source>Scan stopped: File found </source>
        <translation>Analyse arrêtée : fichiers trouvés </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Masquer l’aperçu</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Afficher l’aperçu</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>résultats de la recherche</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Sélection (%1) :</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Cliquez sur un fichier pour voir son aperçu ici.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>Le disque a cessé de répondre, l&apos;analyse s&apos;est donc arrêtée. Les fichiers trouvés jusqu&apos;ici sont affichés. Vérifiez la connexion du disque avant de relancer l&apos;analyse.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>Le disque ne répond pas</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>Ce disque n&apos;a pas répondu lors de la lecture. Une analyse risque de ne rien trouver et de s&apos;arrêter dès que le disque ne répondra plus. Vérifiez sa connexion, ou analysez-le quand même.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Analyser quand même</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Abandonner l&apos;analyse et quitter</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Abandonner l&apos;analyse et revenir à l&apos;accueil</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>Le disque n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>Une partie du disque n&apos;a pas pu être lue : %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Toutes les lectures ont échoué. Vérifiez son branchement ; s&apos;il est correct, le disque est peut-être défaillant.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Les fichiers qui s&apos;y trouvent peuvent être incomplets. Récupérez bientôt les fichiers dont vous avez besoin sur un autre disque : un disque défaillant peut empirer.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Analyse interrompue : fichiers trouvés </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>Le disque a été déconnecté pendant l&apos;analyse : il n&apos;a pas été analysé jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Analyse terminée avec des erreurs de lecture : fichiers trouvés </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>Aucune partie du disque n&apos;a pu être lue.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>%1 du disque n&apos;ont pas pu être lus. Les fichiers qui s&apos;y trouvent peuvent être incomplets.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Abandonner l&apos;analyse et garder les fichiers trouvés</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>La dernière analyse attend toujours un disque qui a cessé de répondre : une nouvelle analyse ne peut pas encore démarrer. Elle pourra démarrer dès que ce disque répondra à nouveau ou sera débranché.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Disque %1, espace libre</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Corbeille</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">Taille</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Chemin</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Bureau</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">Fichiers supprimés</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>occupé (un programme en cours d&apos;exécution l&apos;utilise)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>plus d&apos;espace libre sur le volume</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>le volume est en lecture seule</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>erreur d&apos;E/S sur le périphérique</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>non autorisé (protégé contre les modifications)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>le dossier contient encore ce qui n&apos;a pas pu être détruit</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>erreur (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>déplacé ou remplacé pendant la destruction</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">il a d&apos;autres liens physiques : seul ce nom a été supprimé, les données restent accessibles par les autres</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>supprimé avant d&apos;avoir été entièrement écrasé</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>l&apos;élément, ou un dossier de son chemin, a changé après son ajout</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Refusé, rien n&apos;a été modifié : %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Introuvable : déplacé ou supprimé après son ajout ; rien n&apos;a été détruit</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>c&apos;est un point de montage</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>son emplacement n&apos;a pas été enregistré lors de l&apos;ajout</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier normal</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>Non détruit, toujours en place : %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>un point de montage qu&apos;il contient a été laissé intact</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Destruction incomplète : %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(et %n autre)</numerusform>
            <numerusform>(et %n autres)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>Annulé : une partie subsiste</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Annulé : un fichier a été supprimé avant d&apos;avoir été entièrement écrasé</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>le nom appartient maintenant à un autre fichier</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>ses données n&apos;ont pas été écrasées car d&apos;autres noms (liens physiques) les partagent, et ce nom n&apos;a pas pu être supprimé : %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>ses données n&apos;ont pas été écrasées car d&apos;autres noms (liens physiques) les partagent ; ce nom a été supprimé</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>il a grossi pendant la destruction</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>Non détruit : %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>son système de fichiers n&apos;indique pas où se trouvent ses données, donc rien n&apos;a pu être écrasé</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>Seul ce nom a été supprimé : ses données n&apos;ont pas été écrasées, car d&apos;autres noms (liens physiques) les partagent</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Chargement des périphériques...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Récupération de données</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Chargement, veuillez patienter...</translation>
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
        <translation>Vérifier les connexions</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Si le périphérique de stockage externe n&apos;est pas reconnu, changez de lecteur de cartes ou de port USB et réessayez.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Le disque n&apos;apparaît pas. L&apos;appareil est peut-être endommagé ou illisible par le système. Vous pouvez vérifier dans &lt;span style=&quot; color:#20b7f8;&quot;&gt;la gestion des disques&lt;/span&gt; ou &lt;span style=&quot; color:#20b7f8;&quot;&gt;contacter l&apos;assistance technique&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>Pour récupérer les données d&apos;un appareil photo</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Éteignez d&apos;abord l&apos;appareil photo, retirez la carte SD, insérez-la dans un lecteur de cartes puis lancez la récupération.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>Si le périphérique USB n&apos;est pas reconnu</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Branchez le périphérique USB sur un port à l&apos;arrière de l&apos;ordinateur puis relancez la récupération.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Gestion des disques</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Site officiel</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Récupération de données</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Récupération par analyse rapide</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>Récupération clé USB/carte mémoire</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Récupération après vidage de la corbeille</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Récupération après formatage</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Récupération approfondie</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Récupération de formats personnalisés</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Créer une image disque</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Récupérer depuis une image</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>Voir les données HEX</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Destruction de fichiers</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Mode scénarios</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Mode scénarios</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Boîte de dialogue</translation>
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
    <name>MirrorTrailer</name>
    <message>
        <source>unknow</source>
        <translation>Inconnu</translation>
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
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Chemin personnalisé</translation>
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
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>Impossible de détruire un périphérique, un tube ou un socket</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>Impossible de supprimer le répertoire racine</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>Impossible de supprimer un répertoire système essentiel (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>Impossible de supprimer le répertoire qui contient les répertoires de tous les utilisateurs</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>Impossible de supprimer le répertoire utilisateur</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>Impossible de supprimer le répertoire système protégé ($Recycle.Bin)</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>Impossible de supprimer le répertoire système protégé (System Volume Information)</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>Impossible de supprimer le répertoire du bureau de l&apos;utilisateur actuel</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>Impossible de supprimer le répertoire du programme en cours</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>Impossible de supprimer un répertoire contenant ce programme</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>Le chemin a changé pendant sa vérification</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>Impossible de détruire un point de montage</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Fichier précédent</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Fichier suivant</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Sélection :</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>fichiers, au total</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Avant réparation</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Fichier endommagé, aperçu impossible</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Réparation…</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Envoyer pour réparation</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Modifié le :</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>récupérez</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation>-le pour le voir.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>Le fichier a peut-être été vidé ou écrasé. Les données sont endommagées. Aperçu et récupération impossibles.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Échec de l&apos;aperçu</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Ce format de fichier ne peut pas être prévisualisé. Pour le voir, </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation>-le sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Les fichiers chiffrés ne peuvent pas être prévisualisés. Pour le voir, </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation>-le sur votre ordinateur.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>Le fichier est trop volumineux pour l&apos;aperçu.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>Le fichier dépasse</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. Aperçu impossible ; </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>Après réparation</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>L&apos;aperçu n&apos;est pas disponible pour les fichiers chiffrés</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Échec du chargement ou format non pris en charge</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>Le fichier est en cours de réparation.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>Le fichier est endommagé et la réparation a échoué.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Réparation terminée. Une partie de la mise en forme ou du contenu peut être perdue. Vérifiez après la récupération.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>La réparation a échoué. Veuillez envoyer le fichier pour une réparation en ligne.</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>Analyse et reconstruction en ligne de la structure et des données du fichier, veuillez patienter jusqu&apos;à la fin de la réparation...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>Le document est en cours de réparation en ligne</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Arrêter la réparation</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Poursuivre la réparation</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>La réparation dans le cloud utilise un envoi et un téléchargement chiffrés et ne conserve aucun fichier : votre vie privée est préservée.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>L&apos;aperçu a pris trop de temps. Vous pourrez voir le fichier après l&apos;avoir récupéré.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Les aperçus sont désactivés : aucun utilisateur de bureau pour les générer, ni aucun compte d&apos;aperçu.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Les aperçus sont désactivés : le programme d&apos;aperçu n&apos;a pas pu être démarré.</translation>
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
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark est déjà en cours d&apos;exécution, mais ne répond pas pour le moment. Il est peut-être occupé par un disque qui répond lentement. Voulez-vous patienter, ou quitter et réessayer plus tard ?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Patienter</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;N&apos;enregistrez pas de données sur cette partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Si vous enregistrez ici, les données des fichiers risquent d&apos;être &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;écrasées, perdues définitivement ou endommagées&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Branchez plutôt un périphérique de stockage externe (clé USB ou disque dur externe, par exemple) et choisissez un autre emplacement d&apos;enregistrement.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark ne peut pas savoir si ce dossier se trouve sur le disque en cours de récupération&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Si c&apos;est le cas, y enregistrer &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;écraserait les fichiers que vous voulez retrouver&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Branchez un périphérique de stockage externe (clé USB ou disque dur externe, par exemple) et choisissez-y un dossier.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark est déjà ouvert avec les droits d&apos;administrateur. Pour votre sécurité, il n&apos;accepte pas les fichiers à détruire transmis par d&apos;autres programmes. Sa fenêtre est maintenant au premier plan : choisissez-y les fichiers à détruire.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>La recherche en cours ici s&apos;arrête.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>Les fichiers trouvés ici ne seront plus affichés : pour en récupérer d&apos;abord certains, gardez cette fenêtre.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>Ce que fait cette fenêtre en ce moment s&apos;arrête.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark avec les droits d&apos;administrateur</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark a été rouvert avec les droits d&apos;administrateur afin de pouvoir lire vos disques. Il remplace cette fenêtre.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Garder cette fenêtre</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark n&apos;a pas analysé « %1 » : le programme qui l&apos;a demandé s&apos;exécute sous un compte qui ne peut pas lire ce dossier.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark n&apos;a pas analysé « %1 » : le dossier n&apos;a pas répondu. Son disque ou son partage réseau ne répond peut-être plus.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark n&apos;a pas analysé « %1 » pour le programme qui l&apos;a demandé : il correspond à un lecteur entier. Pour analyser un lecteur, choisissez-le ici dans la fenêtre de Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark n&apos;a pas analysé « %1 » : il est occupé. Réessayez lorsque le travail dans cette fenêtre sera terminé.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark n&apos;a trouvé aucun lecteur sans système de fichiers (RAW) à analyser. Choisissez un disque ici dans la fenêtre de Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark ne peut pas analyser « %1 » : ce dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>Les fichiers récupérés ont été écrits dans « %1 », mais ce dossier a été déconnecté pendant la récupération (son lecteur a été démonté ou retiré) : ils n'y sont donc plus accessibles. Reconnectez le lecteur et regardez dans ce dossier, ou récupérez de nouveau les fichiers dans un autre dossier.</translation>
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
    <name>RightTitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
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
    <message>
        <source>not responding</source>
        <translation>ne répond pas</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 n&apos;existe pas ou est inaccessible</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 est un dossier, pas une image disque</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 est un tube (pipe), pas une image disque</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 est un socket, pas une image disque</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 est un périphérique, pas une image disque</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 fait moins d&apos;un secteur, trop peu pour être une image disque</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 n&apos;est pas un fichier image disque</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">Impossible de supprimer le répertoire racine</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">Impossible de supprimer un répertoire système essentiel (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">Impossible de supprimer le répertoire utilisateur</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">Impossible de supprimer le répertoire du programme en cours</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">Impossible de supprimer un répertoire contenant ce programme</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Analyse rapide</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">Clés USB et cartes mémoire</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Corbeille</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Partition formatée</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Récupération approfondie</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Types de fichiers personnalisés</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Créer une image disque</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Récupérer depuis une image disque</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Visionneuse de disque</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Destruction de fichiers</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Outils avancés</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Retour à la récupération</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Choisissez où les fichiers ont été perdus, puis analysez cet endroit</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Choisissez la clé USB ou la carte mémoire à analyser</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Récupérer les fichiers vidés de la corbeille</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Récupérer les fichiers d&apos;une partition formatée</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Parcourir tout un disque secteur par secteur</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Trouver des fichiers de vos propres types</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Enregistrer un disque dans un fichier image</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Récupérer des fichiers depuis une image disque</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Voir les secteurs d&apos;un disque</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Détruire des fichiers pour qu&apos;ils ne puissent pas être récupérés</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">Cet outil arrivera dans une version ultérieure du programme.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Analyser tout le disque</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Bureau</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Analyser</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Corbeille</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>L&apos;image ne peut pas être enregistrée sur le disque qu&apos;elle copie.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>L&apos;image ne peut pas être enregistrée sur la partition qu&apos;elle copie.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Espace libre insuffisant</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 accepte des fichiers de 4 Go au plus. Choisissez un autre emplacement ou un lecteur NTFS.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>Une image ne peut être enregistrée que comme fichier dans un dossier d&apos;un disque.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Un fichier de ce nom existe déjà. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Choisissez la partition ou le disque à copier dans une image</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Liste des partitions</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Liste des disques</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>L&apos;appareil ne contient aucun support. Branchez-le et réessayez.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Veuillez choisir où enregistrer le fichier image du disque !</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>Partitions locales</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Sélectionnez un dossier d&apos;exemples pour en extraire les caractéristiques et récupérer</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Formats par défaut</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Formats personnalisés</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Si le format de fichier voulu est introuvable, utilisez un format de fichier personnalisé</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Veuillez sélectionner le dossier d&apos;exemples</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Veuillez sélectionner les types de fichiers à récupérer</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Choisissez le disque ou la partition des fichiers perdus pour l&apos;analyse approfondie</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>Les disques dynamiques ne prennent pas en charge la récupération approfondie. Passez à </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Analyse rapide</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> et choisissez une partition à récupérer.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Liste des disques</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>Ajoutez des fichiers ou dossiers à détruire</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Remarque : les fichiers détruits ne peuvent pas être récupérés, soyez prudent.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Détruire maintenant</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>Historique des destructions</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Ajouter des fichiers ou dossiers à détruire</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>Vous ne pouvez pas détruire des fichiers ou dossiers système ; cela pourrait perturber le fonctionnement du système.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Sélectionner des fichiers</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Destruction de fichiers</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>Les fichiers ou dossiers sélectionnés seront supprimés définitivement et ne pourront pas être récupérés. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Éléments sélectionnés : {0}, détruits avec succès : {1}, échecs : {2}. Fermez le programme qui les utilise ou redémarrez l&apos;ordinateur, puis réessayez.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>Éléments sélectionnés : 0, détruits avec succès : 0</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>Éléments sélectionnés : {0}, détruits avec succès : {1}, non détruits : {2}.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Éléments sélectionnés : {0}, détruits avec succès : {1}, échecs : {2}, non détruits : {3}. Fermez le programme qui les utilise ou redémarrez l&apos;ordinateur, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Choisissez une partition ou un disque pour voir ses données HEX</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Liste des partitions</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>Voir les données</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Liste des disques</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>Choisissez la partition formatée par erreur à analyser et récupérer</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partition de disque local</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>Partition USB</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Emplacement précis</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partition de disque local</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Choisissez l&apos;emplacement des fichiers perdus à analyser et récupérer</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Images disque enregistrées</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Choisissez une image disque enregistrée à analyser et récupérer</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Ouvrir un fichier image</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Cette image est déjà chargée.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>Ce n&apos;est pas une image disque lisible.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Emplacement précis</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Choisissez l&apos;emplacement d&apos;origine des fichiers supprimés de la corbeille à analyser et récupérer</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partition de disque local</translation>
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
        <translation>Choisissez le disque ou la partition des fichiers perdus à analyser et récupérer</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Périphérique externe</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>Aucun périphérique USB trouvé.</translation>
    </message>
</context>
</TS>
