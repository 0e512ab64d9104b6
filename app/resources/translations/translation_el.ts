<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>ανανέωση</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>Έγγραφα Office</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Έγγραφα</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>Φωτογραφίες RAW</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Αρχεία συμπίεσης</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Βάσεις δεδομένων</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλα</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Χωρίς επέκταση</translation>
    </message>
</context>
<context>
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Μη αποθηκευμένα αρχεία Office</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Σήμερα</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Χθες</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>Τελευταίες 7 ημέρες</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Τελευταίες 30 ημέρες</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Όλα τα αρχεία</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Η ημερομηνία λήξης είναι πριν από την ημερομηνία έναρξης.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Μικρότερα από 1 MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Μεγαλύτερα από 1 GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Όλα τα αρχεία</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Τα μεγέθη δεν μπορούν να είναι αρνητικά.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>Το κάτω όριο μεγέθους δεν είναι ακέραιος αριθμός.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Εισαγάγετε το άνω όριο μεγέθους.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>Το άνω όριο μεγέθους δεν είναι ακέραιος αριθμός.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>Το άνω όριο μεγέθους πρέπει να είναι μεγαλύτερο από 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Επιλέξτε μονάδα.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>Το μέγεθος είναι πολύ μεγάλο.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>Το άνω όριο είναι μικρότερο από το κάτω.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Διαγραμμένα αρχεία</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Υπάρχοντα αρχεία</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Όλα τα αρχεία</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά ρυθμίσεων</translation>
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
        <translation>Απαλοιφή αυτού του φίλτρου</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Μετατόπιση</translation>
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
        <translation>&lt;b&gt;Οι δίσκοι σας δεν μπορούν να διαβαστούν χωρίς δικαιώματα διαχειριστή.&lt;/b&gt;&lt;br&gt;Το Fennmark μόνο διαβάζει τους δίσκους και δεν τους αλλάζει ποτέ, αλλά το σύστημα επιτρέπει την ανάγνωσή τους μόνο σε διαχειριστή. Για να αναζητήσετε διαγραμμένα αρχεία σε έναν δίσκο, κλείστε το Fennmark, ξεκινήστε το ξανά και δώστε τον κωδικό διαχειριστή όταν σας ζητηθεί. Από τερματικό μπορείτε επίσης να το ξεκινήσετε με:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Μέχρι τότε μπορείτε να ανοίγετε είδωλα δίσκων και να αναζητάτε στους φακέλους παρακάτω.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Συσκευές</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Φάκελοι</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>Σχετικά με το Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark ανάκτηση αρχείων
Έκδοση %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Άνοιγμα ειδώλου δίσκου...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Άνοιγμα ειδώλου δίσκου</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>Δεν εμφανίζονται δίσκοι: η ανάγνωση δίσκων απαιτεί δικαιώματα διαχειριστή</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 είδωλα δίσκων· η ανάγνωση δίσκων απαιτεί δικαιώματα διαχειριστή</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 συσκευές</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Έγγραφα</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Λήψεις</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation>Ζητήθηκε σάρωση: %1</translation>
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
        <translation>Κείμενο μηνύματος.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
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
        <translation>Φιλική υπενθύμιση</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Επιλέξτε τα αρχεία ή τους φακέλους που θέλετε να ανακτήσετε</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Κάντε κλικ στο «Ανάκτηση τώρα»</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Κατάλαβα</translation>
    </message>
</context>
<context>
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Προετοιμασία ανάκτησης</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Επιλέξτε πού θα αποθηκευτούν τα δεδομένα σας:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Επιλογή φακέλου αποθήκευσης</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Επιλεγμένα:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>αρχεία, συνολικό μέγεθος (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Ελεύθερος χώρος στον δίσκο προορισμού</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>Ο επιλεγμένος φάκελος δεν έχει αρκετό χώρο. Επιλέξτε φάκελο σε άλλο διαμέρισμα.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Δεν είναι δυνατή η αποθήκευση σε αυτή τη διαδρομή. Επιλέξτε ξανά.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Διατήρηση της δομής φακέλων</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Ανάκτηση</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Αποθηκεύστε σε εξωτερικό μέσο για να μην καταστραφούν αρχεία. Συνδέστε μονάδα USB ή εξωτερικό δίσκο.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>Τα αρχεία δεν μπορούν να αποθηκευτούν στο διαμέρισμα από το οποίο προέρχονται. Επιλέξτε άλλη θέση.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Επιλέξτε τον φάκελο αποθήκευσης των αρχείων</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>Recovery completed</source>
        <translation>Η ανάκτηση ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Ανακτήθηκαν</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>αρχεία, συνολικό μέγεθος (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Προβολή αρχείων</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Διαδρομή αποθήκευσης: </translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>Recover files</source>
        <translation>Ανάκτηση αρχείων</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Ανάκτηση:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Ανακτήθηκαν</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>αρχεία, συνολικό μέγεθος (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, ταχύτητα</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Αποθήκευση σε:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Επιβεβαίωση κλεισίματος</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Η ανάκτηση δεδομένων βρίσκεται σε εξέλιξη. Αν κλείσετε το πρόγραμμα, θα χαθούν αρχεία. Συνιστάται να συνεχίσετε την ανάκτηση.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Διακοπή ανάκτησης</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Συνέχεια ανάκτησης</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Ανανέωση δίσκων, περιμένετε</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Επιστροφή στην αρχική σελίδα, περιμένετε...</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Σάρωση</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Σάρωση διαγραμμένων αρχείων</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Σε βάθος σάρωση</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Σάρωση διαμορφωμένου διαμερίσματος</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Σάρωση με υπογραφές αρχείων</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Σάρωση διαγραμμένου διαμερίσματος</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Σάρωση διαμερίσματος με αλλαγμένο σύστημα αρχείων</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Σάρωση χαμένου διαμερίσματος</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Σάρωση: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation type="vanished">Μέγεθος αρχείου</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">Κατάσταση αρχείου</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Ετικέτες αρχείου</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Τύπος αρχείου</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Ημερομηνία τροποποίησης</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>Μια σάρωση δίσκου βρίσκεται σε εξέλιξη. Αν κλείσετε το πρόγραμμα, η πρόοδος θα χαθεί. Συνιστάται να συνεχίσετε τη σάρωση.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Επιβεβαίωση κλεισίματος</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Κλείσιμο προγράμματος</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Συνέχιση σάρωσης</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Σάρωση διαγραμμένων</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Έξοδος από το πρόγραμμα; Τα μη αποθηκευμένα δεδομένα ενδέχεται να χαθούν.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Έξοδος, περιμένετε...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Φιλική υπενθύμιση</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Σάρωση επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Σάρωση κάδου ανακύκλωσης</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Σάρωση επιλεγμένων φακέλων</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Σάρωση: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Σάρωση: Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Σάρωση: Κάδος ανακύκλωσης</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> αρχεία</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(σύνολο</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, βρέθηκαν αρχεία </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Κατά την ανάκτηση η συσκευή προορισμού παρουσίασε σφάλμα. Επιλέξτε ξανά τη διαδρομή για τα ανακτημένα αρχεία.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Χρόνος που πέρασε:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Εκτεταμένη σάρωση</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Αποτελέσματα αναζήτησης: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Η γρήγορη σάρωση ολοκληρώθηκε, αρχεία που βρέθηκαν: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Σφάλμα ανάκτησης</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Η σάρωση ολοκληρώθηκε: βρέθηκαν αρχεία </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Η σάρωση διακόπηκε</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Η σάρωση σε παύση</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Ταξινόμηση φακέλων: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Ο δίσκος δεν διαβάζεται σωστά. Ελέγξτε ότι η συσκευή είναι σωστά συνδεδεμένη.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Συμβουλή: Η σε βάθος σάρωση αναζητά περισσότερα αρχεία για εσάς</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Διαγραμμένα αρχεία</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Κάδος ανακύκλωσης</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Άγνωστος φάκελος</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Βαθιά ανάκτηση</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Κάδος ανακύκλωσης</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>είδωλο</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Όνομα</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Δημιουργία</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Διαδρομή</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Ανάκτηση δεδομένων</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Πίσω από την αναζήτηση</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Μικρογραφίες</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Λίστα</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Θέση αρχείου</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Διαδρομή:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Τροποποιήθηκε:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>Η βαθιά σάρωση μπορεί να βρει περισσότερα αρχεία</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Έναρξη βαθιάς σάρωσης</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Ταχύτητα:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation>Επιλεγμένα:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>αρχεία, σύνολο</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Ανάκτηση τώρα</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Απαλοιφή φίλτρων</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Άγνωστη σάρωση</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Βαθιά σάρωση</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Σάρωση μετά από διαμόρφωση</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Σάρωση υπογραφών</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Σάρωση διαγραμμένων διαμερισμάτων</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Σάρωση μετά από αλλαγή συστήματος αρχείων</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Σάρωση χαμένων διαμερισμάτων</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Προεπισκόπηση στοιχείου</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Προεπισκόπηση σε λειτουργία HEX</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Υπενθύμιση επιστροφής</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>Η σάρωση του δίσκου βρίσκεται σε εξέλιξη. Η επιστροφή στην αρχική οθόνη θα χάσει την πρόοδο της σάρωσης. Συνιστάται να συνεχίσετε την ανάκτηση.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Επιστροφή στην αρχική σελίδα</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>Η σάρωση του δίσκου ολοκληρώθηκε. Η επιστροφή στην αρχική οθόνη θα χάσει το αποτέλεσμα της σάρωσης. Συνιστάται να συνεχίσετε την ανάκτηση.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Συνέχεια ανάκτησης</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Επιστροφή στην αρχική σελίδα, περιμένετε...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Υπενθύμιση διακοπής</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>Η σάρωση του δίσκου βρίσκεται σε εξέλιξη. Μετά τη διακοπή δεν θα βρεθούν όλα τα χαμένα δεδομένα. Θέλετε σίγουρα να διακόψετε;</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Επιβεβαίωση διακοπής</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Η σάρωση διακόπτεται, περιμένετε...</translation>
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
        <translation>Μέγεθος</translation>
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
        <translation>Διαδρομή</translation>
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
        <translation>Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Διαγραμμένα αρχεία</translation>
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
        <translation>Φόρτωση συσκευών...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Παράθυρο διαλόγου</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>τίτλος μηνύματος</translation>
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
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Αυτό το προϊόν δεν υποστηρίζει εκτέλεση στο περιβάλλον Wine.</translation>
    </message>
    <message>
        <source>Risk Warning</source>
        <translation>Προειδοποίηση κινδύνου</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Νέα επιλογή</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Σφάλμα ανάκτησης</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Ο δίσκος δεν διαβάζεται σωστά. Ελέγξτε ότι η συσκευή είναι σωστά συνδεδεμένη.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Κατά την ανάκτηση η συσκευή προορισμού παρουσίασε σφάλμα. Επιλέξτε ξανά τη διαδρομή για τα ανακτημένα αρχεία.</translation>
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
        <translation>Περισσότερα</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>ελεύθερος χώρος</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Κρυφό διαμέρισμα</translation>
    </message>
</context>
</TS>
