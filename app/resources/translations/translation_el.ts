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
        <translation type="vanished">Τύπος αρχείου</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Ημερομηνία τροποποίησης</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">Μια σάρωση δίσκου βρίσκεται σε εξέλιξη. Αν κλείσετε το πρόγραμμα, η πρόοδος θα χαθεί. Συνιστάται να συνεχίσετε τη σάρωση.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Άκυρο</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Επιβεβαίωση κλεισίματος</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Κλείσιμο προγράμματος</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Συνέχιση σάρωσης</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Σάρωση διαγραμμένων</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Έξοδος από το πρόγραμμα; Τα μη αποθηκευμένα δεδομένα ενδέχεται να χαθούν.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Έξοδος</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Έξοδος, περιμένετε...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Φιλική υπενθύμιση</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Σάρωση επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Σάρωση κάδου ανακύκλωσης</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Σάρωση επιλεγμένων φακέλων</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Σάρωση: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Σάρωση: Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Σάρωση: Κάδος ανακύκλωσης</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> αρχεία</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(σύνολο</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, βρέθηκαν αρχεία </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">Κατά την ανάκτηση η συσκευή προορισμού παρουσίασε σφάλμα. Επιλέξτε ξανά τη διαδρομή για τα ανακτημένα αρχεία.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Χρόνος που πέρασε:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Εκτεταμένη σάρωση</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Αποτελέσματα αναζήτησης: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Η γρήγορη σάρωση ολοκληρώθηκε, αρχεία που βρέθηκαν: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Σφάλμα ανάκτησης</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Η σάρωση ολοκληρώθηκε: βρέθηκαν αρχεία </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Η σάρωση διακόπηκε</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Η σάρωση σε παύση</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Ταξινόμηση φακέλων: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">Ο δίσκος δεν διαβάζεται σωστά. Ελέγξτε ότι η συσκευή είναι σωστά συνδεδεμένη.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Συμβουλή: Η σε βάθος σάρωση αναζητά περισσότερα αρχεία για εσάς</translation>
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
