<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Ανάκτηση δεδομένων</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Έκδοση:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Λογισμικό τρίτων</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Πολιτική απορρήτου</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Συμφωνία χρήστη</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Δοκιμή κατάρρευσης προγράμματος</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Κατάρρευση τώρα</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Όνομα συσκευής</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Τύπος ειδώλου</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Θέση ειδώλου</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Ημερομηνία αποθήκευσης</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Μέγεθος ειδώλου</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Σάρωση</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Είδωλο δίσκου</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Είδωλο διαμερίσματος</translation>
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
        <translation>Ολοκληρώθηκαν: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, σύνολο </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ταχύτητα</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Αποθήκευση σε:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Εμφάνιση στον φάκελο</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Σάρωση</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Ολοκληρώθηκαν: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Δημιουργία ειδώλου</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">Δημιουργία ειδώλου: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">δίσκος </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">διαμέρισμα </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, περιμένετε...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>Το είδωλο δημιουργήθηκε</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>Αποτυχία ειδώλου</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>Το είδωλο δημιουργήθηκε με επιτυχία</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του ειδώλου</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Αποθηκεύτηκε σε: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>Η δημιουργία ειδώλου ακυρώθηκε</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Κωδικός σφάλματος</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Άγνωστο σφάλμα</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Δεν αποθηκεύτηκε: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>Δημιουργία ειδώλου του δίσκου %1, περιμένετε...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>Δημιουργία ειδώλου του διαμερίσματος %1, περιμένετε...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>Το είδωλο δημιουργήθηκε, αλλά τμήματα του δίσκου δεν ήταν δυνατό να διαβαστούν.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1 (%2 byte) δεν ήταν δυνατό να διαβαστούν και γράφτηκαν ως μηδενικά.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Η εικόνα δημιουργήθηκε με μη αναγνώσιμα τμήματα</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Επιλέξτε τους τύπους αρχείων για ανάκτηση</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>Η αναγνώριση χαρακτηριστικών ολοκληρώθηκε. Επιλέξτε τις μορφές αρχείων για ανάκτηση</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Αποθηκεύστε στον ίδιο φάκελο περισσότερα από 10 αρχεία ίδιας μορφής αλλά με διαφορετικό περιεχόμενο</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Επιλέξτε φάκελο...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Ανάλυση αρχείων...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Μουσική</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Έγγραφα</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Συμπιεσμένα αρχεία</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Προσαρμοσμένο</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλο</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Επιλέξτε τους τύπους αρχείων για ανάκτηση</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Λεπτομέρειες συσκευής</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Συνδέστε τη συσκευή USB ή την κάρτα SD για να ξεκινήσει η ανάκτηση.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>Ανάγνωση του δίσκου...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>Ο δίσκος δεν αποκρίνεται. Το περιεχόμενό του θα εμφανιστεί εδώ μόλις αποκριθεί ξανά· μπορείτε να κλείσετε αυτό το παράθυρο στο μεταξύ.</translation>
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
        <translation>Σάρωση</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Όνομα συσκευής: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Χωρητικότητα: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Σάρωση ολόκληρου του δίσκου</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Χωρητικότητα:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Ετικέτα δίσκου:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>Μοντέλο:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>Δημιουργία τώρα</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> δίσκος</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>Συσκευή USB</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>δεν αποκρίνεται</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Σύρετε και αφήστε εδώ τα αρχεία ή τους φακέλους προς καταστροφή</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>ανανέωση</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Ελέγξτε τις συσκευές και</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>ανανέωση</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>Δεν βρέθηκαν χαμένα διαμερίσματα</translation>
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
        <translation>Επικοινωνία</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Σαρώστε τον κωδικό WeChat για επικοινωνία με την υποστήριξη</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Τεχνικός ειδικός</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Ώρες εξυπηρέτησης </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(εκτός αργιών)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Σχόλια και προτάσεις</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Συχνές ερωτήσεις</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Οι προτάσεις σας για τη βελτίωση του προϊόντος είναι ευπρόσδεκτες.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Στοιχεία επικοινωνίας</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Τηλέφωνο</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>QQ, αριθμός τηλεφώνου ή ID WeChat, ώστε να επικοινωνήσουμε γρήγορα μαζί σας για την ανάκτηση των δεδομένων σας.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Υποβολή</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Γράψτε τα σχόλιά σας.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>Τα σχόλια μπορούν να έχουν έως 200 χαρακτήρες.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Εισαγάγετε τα στοιχεία επικοινωνίας σας.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Ευχαριστούμε για τα σχόλιά σας, θα επικοινωνήσουμε σύντομα!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>Το ID QQ αντιγράφηκε στο πρόχειρο</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>Ειδοποίηση</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>Καταστροφή αρχείων</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Καταστροφή σε εξέλιξη, περιμένετε...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Διαδρομή</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Ενέργεια</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>Ιστορικό καταστροφής</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Ώρα ενέργειας</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>Αρχεία/φάκελοι που καταστράφηκαν</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Πλήθος</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Διαγραφή ιστορικού</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>Αρχεία που προσθέσατε</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>Αρχεία στον κάδο ανακύκλωσης</translation>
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
    <name>GroupNormalDiskList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>refresh device list</source>
        <translation>Ανανέωση λίστας συσκευών</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Επιλογή άλλου ειδώλου</translation>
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
        <translation>Όνομα συσκευής: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Χωρητικότητα: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>ανανέωση</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Επιλογή άλλου ειδώλου</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>Δίσκος</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Διαμέρισμα</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Δημιουργία τώρα</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Όπως το σύστημα</translation>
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
        <translation>Αντίγραφο ασφαλείας δίσκου</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Επιλέξτε το μέγεθος αρχείων του αντιγράφου:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>Όλοι οι τομείς</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Όλες οι συστοιχίες</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Αλυσίδες συστοιχιών</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Σύστημα αρχείων</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Αρχικός τομέας</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Μέθοδος αναζήτησης</translation>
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
        <translation>HEX</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Συστοιχία</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Κείμενο αναζήτησης</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Εύρεση τώρα</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Αριθμός δίσκου</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Αναγνωριστικό προϊόντος</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>Αναθεώρηση προϊόντος</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Δίαυλος</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Πίνακας διαμερισμάτων</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>Αναγνωριστικό αρχείου:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Όνομα αρχείου:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Μέγεθος αρχείου:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>Κεφαλίδα ακέραιη</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>Κεφαλίδα κατεστραμμένη</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Επιτυχής προεπισκόπηση</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Αποτυχία προεπισκόπησης</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>Κατάσταση αρχείου:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Όνομα συσκευής: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Τύπος συσκευής: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>δίσκος</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>διαμέρισμα</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Μέγεθος συσκευής: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>Σύστημα αρχείων: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Μέγεθος τομέα: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Μέγεθος συστοιχίας: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Μετατόπιση συσκευής: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>Μετατόπιση πρώτης συστοιχίας: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Χωρίς όνομα</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Διαμέρισμα %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Ιδιότητα</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Συνολική χωρητικότητα</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Byte ανά τομέα</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Byte ανά συστοιχία</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Σύνολο τομέων</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση από τον δίσκο (κατεστραμμένο σημείο): αυτά τα byte είναι άγνωστα, όχι μηδενικά.</translation>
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
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>Αριθμός</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>Βρέθηκε μόνο το όνομα αυτού του αρχείου: το περιεχόμενό του χάθηκε, οπότε δεν μπορεί ούτε να προβληθεί ούτε να ανακτηθεί.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>ελλιπές</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>Δεν ήταν δυνατό να διαβαστεί από τον δίσκο πού βρίσκεται ένα μέρος αυτού του αρχείου: αυτό το μέρος δεν μπορεί να ανακτηθεί και αποθηκεύεται ως μηδενικά.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>μη επαληθευμένο</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Αυτό το αρχείο βρέθηκε μετά από μορφοποίηση: η θέση των επόμενων μερών του είναι εκτίμηση που δεν μπορεί να ελεγχθεί, οπότε το αντίγραφο μπορεί να περιέχει μέρη άλλων αρχείων.</translation>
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
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Αναζήτηση</translation>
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
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>Αναζήτηση σε άλλες μονάδες</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Εμφάνιση δίσκων</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Βαθιά σάρωση</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>Ο κάδος δεν μπορεί να αναζητηθεί κατά όνομα</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>Αυτός ο φάκελος δεν μπορεί να αναζητηθεί κατά όνομα</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Το Fennmark δεν μπορεί να διαπιστώσει σε ποιο σύστημα αρχείων βρίσκεται ο κάδος της επιφάνειας εργασίας (%1).</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Το Fennmark δεν μπορεί να διαπιστώσει σε ποιο σύστημα αρχείων βρίσκεται το «%1» (%2).</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>Ο κάδος της επιφάνειας εργασίας (%1) βρίσκεται σε διαμέρισμα με σύστημα αρχείων %2.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>Το «%1» (%2) βρίσκεται σε διαμέρισμα με σύστημα αρχείων %3.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Το Fennmark δεν μπορεί να αναζητήσει διαγραμμένα αρχεία κατά όνομα στο %1.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>Ο δίσκος του δεν μπορεί να διαβαστεί χωρίς δικαιώματα διαχειριστή.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>Ο δίσκος του δεν είναι ανάμεσα στους δίσκους που εμφανίζει το Fennmark.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>Μια βαθιά σάρωση του διαμερίσματος %1 αναζητά διαγραμμένα αρχεία με βάση το περιεχόμενό τους. Βρίσκει πολλά είδη αρχείων, αλλά όχι τα ονόματα ή τους φακέλους τους.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>Στη σελίδα «Βαθιά ανάκτηση» μπορείτε να επιλέξετε έναν δίσκο για αναζήτηση με βάση το περιεχόμενο.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>Οι κάδοι ανακύκλωσης των άλλων μονάδων (%1) μπορούν ακόμη να αναζητηθούν.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>Το «%1» (%2) βρίσκεται σε κοινόχρηστο στοιχείο δικτύου (%3), όχι σε δίσκο αυτού του υπολογιστή.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>Το «%1» (%2) βρίσκεται στη μνήμη του υπολογιστή (%3), όχι σε δίσκο.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Το Fennmark δεν μπορεί να διακρίνει σε ποιον δίσκο βρίσκεται το «%1» (%2).</translation>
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
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>Αυτά τα byte δεν ήταν δυνατό να διαβαστούν από τον δίσκο (κατεστραμμένος τομέας). Το περιεχόμενό τους είναι άγνωστο: το «??» αντιστοιχεί σε καθένα από αυτά.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">Προβολή HEX - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">Τα byte του «%1» όπως βρίσκονται στον δίσκο. Τίποτα δεν αλλάζει εδώ στον δίσκο.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">Τα byte του «%1» δεν μπορούν να διαβαστούν: το αρχείο δεν είναι πλέον γνωστό.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Οι δίσκοι σας δεν μπορούν να διαβαστούν χωρίς δικαιώματα διαχειριστή.&lt;/b&gt;&lt;br&gt;Το Fennmark μόνο διαβάζει τους δίσκους και δεν τους αλλάζει ποτέ, αλλά το σύστημα επιτρέπει την ανάγνωσή τους μόνο σε διαχειριστή. Για να αναζητήσετε διαγραμμένα αρχεία σε έναν δίσκο, κλείστε το Fennmark, ξεκινήστε το ξανά και δώστε τον κωδικό διαχειριστή όταν σας ζητηθεί. Από τερματικό μπορείτε επίσης να το ξεκινήσετε με:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Μέχρι τότε μπορείτε να ανοίγετε είδωλα δίσκων και να αναζητάτε στους φακέλους παρακάτω.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Συσκευές</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Φάκελοι</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">Σχετικά</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">Σχετικά με το Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark ανάκτηση αρχείων
Έκδοση %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Άνοιγμα ειδώλου δίσκου...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Άνοιγμα ειδώλου δίσκου</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">Δεν εμφανίζονται δίσκοι: η ανάγνωση δίσκων απαιτεί δικαιώματα διαχειριστή</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 είδωλα δίσκων· η ανάγνωση δίσκων απαιτεί δικαιώματα διαχειριστή</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 συσκευές</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Έγγραφα</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Λήψεις</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Ζητήθηκε σάρωση: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Ανάκτηση διαγραμμένων αρχείων</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Οι δίσκοι σας δεν μπορούν να διαβαστούν χωρίς δικαιώματα διαχειριστή.&lt;/b&gt;&lt;br&gt;Το Fennmark μόνο διαβάζει τους δίσκους και δεν τους αλλάζει ποτέ, αλλά το σύστημα επιτρέπει την ανάγνωσή τους μόνο σε διαχειριστή. Για να αναζητήσετε διαγραμμένα αρχεία σε έναν δίσκο, κλείστε το Fennmark, ξεκινήστε το ξανά και πληκτρολογήστε τον κωδικό διαχειριστή όταν σας ζητηθεί. Από τερματικό μπορείτε επίσης να το ξεκινήσετε με:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Μέχρι τότε μπορείτε να ανοίγετε είδωλα δίσκων και να ψάχνετε στους δικούς σας φακέλους.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Οι δίσκοι σας δεν μπορούν να διαβαστούν χωρίς δικαιώματα διαχειριστή.&lt;/b&gt;&lt;br&gt;Το Fennmark μόνο διαβάζει τους δίσκους και δεν τους αλλάζει ποτέ, αλλά το σύστημα επιτρέπει την ανάγνωσή τους μόνο σε διαχειριστή.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>Για να αναζητήσετε διαγραμμένα αρχεία σε έναν δίσκο, κλείστε το Fennmark, ξεκινήστε το ξανά και πληκτρολογήστε τον κωδικό διαχειριστή όταν σας ζητηθεί. Από τερματικό μπορείτε επίσης να το ξεκινήσετε με:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Το Fennmark δεν μπόρεσε να ζητήσει τον κωδικό διαχειριστή: σε αυτή την επιφάνεια εργασίας δεν εκτελείται παράθυρο κωδικού (πράκτορας ταυτοποίησης polkit). Ξεκινήστε το Fennmark από τερματικό:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Το Fennmark δεν μπόρεσε να ζητήσει τον κωδικό διαχειριστή: η υπηρεσία polkit δεν απαντά. Ξεκινήστε το Fennmark από τερματικό:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Το Fennmark δεν μπόρεσε να ζητήσει τον κωδικό διαχειριστή: το pkexec (πακέτο Debian pkexec) δεν είναι εγκατεστημένο. Ξεκινήστε το Fennmark από τερματικό:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Το Fennmark δεν μπόρεσε να ζητήσει τον κωδικό διαχειριστή: ο κανόνας polkit του δεν είναι εγκατεστημένος (μια νέα εγκατάσταση του Fennmark τον επαναφέρει). Ξεκινήστε το Fennmark από τερματικό:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>Μέχρι τότε μπορείτε να ανοίγετε είδωλα δίσκων.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>Διαβάζεται η λίστα των δίσκων. Ό,τι επιλέξατε θα ανοίξει μόλις ολοκληρωθεί η ανάγνωση.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Ο δίσκος αφαιρέθηκε</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>Ο δίσκος ή το διαμέρισμα που επιλέξατε δεν είναι πλέον συνδεδεμένο, οπότε δεν μπορεί να σαρωθεί. Συνδέστε το ξανά και επιλέξτε το ξανά.</translation>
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
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>Η αναπαραγωγή απαιτεί χρήστη επιφάνειας εργασίας διαφορετικό από τον root· εδώ είναι απενεργοποιημένη.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του προγράμματος αναπαραγωγής.</translation>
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
        <translation>Επικοινωνία με ειδικό</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Ανάκτηση τώρα</translation>
    </message>
    <message>
        <source>I see</source>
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
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Δεν είναι σαφές αν ο φάκελος είναι στον δίσκο που ανακτάται. Επιλέξτε άλλον δίσκο.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>αρχείο, συνολικό μέγεθος (</translation>
    </message>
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
    <message>
        <source>Recovery incomplete</source>
        <translation>Η ανάκτηση δεν ολοκληρώθηκε πλήρως</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Δεν ανακτήθηκαν: %1 αρχεία</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>και %1 ακόμη</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>%1 από τα επιλεγμένα αρχεία δεν γράφτηκαν: βρέθηκαν μόνο τα ονόματά τους, το περιεχόμενο χάθηκε.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>Δεν έχει συνδεθεί χρήστης επιφάνειας εργασίας, οπότε ο φάκελος δεν μπορεί να ανοίξει από εδώ. Τα αρχεία βρίσκονται στη διαδρομή αποθήκευσης παραπάνω.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>Δεν ήταν δυνατό να ανοίξει ο φάκελος. Τα αρχεία βρίσκονται στη διαδρομή αποθήκευσης παραπάνω.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Τίποτα προς ανάκτηση</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Ημιτελή αρχεία προηγούμενης, διακομμένης ανάκτησης αφαιρέθηκαν από τον φάκελο αποθήκευσης: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Δεν διαβάστηκαν ολόκληρα: %1 αρχεία</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Ορισμένα μέρη αυτών των αρχείων δεν ήταν δυνατό να διαβαστούν από τον δίσκο. Όλα τα υπόλοιπα αποθηκεύτηκαν, σε αρχεία με την ένδειξη ελλιπές:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: δεν διαβάστηκαν %2 από %3</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: η θέση των δεδομένων δεν διαβάστηκε μετά τα πρώτα %2· τα υπόλοιπα %3 αποθηκεύτηκαν ως μηδενικά</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Μη ελεγμένα: %1 αρχεία</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>Μετά από μορφοποίηση ο δίσκος δεν καταγράφει πλέον πού βρίσκονται τα επόμενα μέρη αυτών των αρχείων. Αποθηκεύτηκαν σαν να ήταν το καθένα σε ένα κομμάτι, κάτι που μπορεί να είναι λάθος: ελέγξτε τα πριν βασιστείτε σε αυτά. Επισημαίνονται ως μη επαληθευμένα:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>Το περιεχόμενο δεν ταιριάζει με τον τύπο αρχείου: %1 αρχεία</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Αυτά τα αρχεία αποθηκεύτηκαν, αλλά δεν ξεκινούν όπως τα αρχεία του τύπου τους: μπορεί να είναι κενά ή να περιέχουν άλλα δεδομένα:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>αρχείο, συνολικό μέγεθος (</translation>
    </message>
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
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (ελλιπές)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (μη επαληθευμένο)</translation>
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
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>Η σάρωση ολοκληρώνει το βήμα που εκτελεί. Σε μεγάλο ή αργό δίσκο αυτό μπορεί να διαρκέσει λίγο.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>Ο δίσκος σταμάτησε να αποκρίνεται, οπότε η σάρωση δεν μπορεί να τελειώσει μέχρι να αποκριθεί ξανά.</translation>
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
        <translation>Μέγεθος αρχείου</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>Κατάσταση αρχείου</translation>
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
        <translation>Ημερομηνία τροποποίησης</translation>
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
        <translation type="vanished">Επιλεγμένα:</translation>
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
        <translation type="vanished">Κλείσιμο</translation>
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
    <message>
        <source>Scan stopped: File found </source>
        <translation>Η σάρωση διακόπηκε: βρέθηκαν αρχεία </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Απόκρυψη προεπισκόπησης</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Εμφάνιση προεπισκόπησης</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>αποτελέσματα αναζήτησης</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Επιλεγμένα (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Κάντε κλικ σε ένα αρχείο για να δείτε εδώ την προεπισκόπησή του.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>Ο δίσκος σταμάτησε να αποκρίνεται, οπότε η σάρωση τερματίστηκε. Εμφανίζονται τα αρχεία που βρέθηκαν ως τώρα. Ελέγξτε τη σύνδεση του δίσκου πριν τον σαρώσετε ξανά.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>Ο δίσκος δεν αποκρίνεται</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>Αυτός ο δίσκος δεν αποκρίθηκε κατά την ανάγνωση. Μια σάρωση ίσως δεν βρει τίποτα και σταματήσει όταν ο δίσκος πάψει να αποκρίνεται. Ελέγξτε τη σύνδεσή του ή σαρώστε τον παρ&apos; όλα αυτά.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Επιστροφή</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Σάρωση παρ&apos; όλα αυτά</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Εγκατάλειψη σάρωσης και έξοδος</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Εγκατάλειψη σάρωσης, αρχική σελίδα</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του δίσκου</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>Ένα μέρος του δίσκου δεν διαβάστηκε: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Κάθε ανάγνωση απέτυχε. Ελέγξτε πώς είναι συνδεδεμένος· αν η σύνδεση είναι εντάξει, ο δίσκος μπορεί να χαλάει.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Τα αρχεία που είναι αποθηκευμένα εκεί μπορεί να είναι ελλιπή. Ανακτήστε σύντομα τα αρχεία που χρειάζεστε σε άλλον δίσκο: ένας δίσκος που χαλάει μπορεί να χειροτερέψει.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Η σάρωση διακόπηκε απότομα: βρέθηκαν αρχεία </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>Ο δίσκος αποσυνδέθηκε κατά τη σάρωση, οπότε δεν σαρώθηκε μέχρι το τέλος.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Η σάρωση τελείωσε με σφάλματα ανάγνωσης: βρέθηκαν αρχεία </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση κανενός μέρους του δίσκου.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>%1 του δίσκου δεν διαβάστηκαν. Τα αρχεία που είναι αποθηκευμένα εκεί μπορεί να είναι ελλιπή.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Εγκατάλειψη σάρωσης, διατήρηση αρχείων</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>Η τελευταία σάρωση περιμένει ακόμη έναν δίσκο που σταμάτησε να αποκρίνεται, οπότε δεν μπορεί να ξεκινήσει νέα σάρωση ακόμη. Θα μπορεί να ξεκινήσει μόλις ο δίσκος αποκριθεί ξανά ή αποσυνδεθεί.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Δίσκος %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Δίσκος %1, ελεύθερος χώρος</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Κάδος ανακύκλωσης</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">Μέγεθος</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Διαδρομή</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">Διαγραμμένα αρχεία</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>σε χρήση (το χρησιμοποιεί ένα πρόγραμμα που εκτελείται)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>δεν υπάρχει ελεύθερος χώρος στον τόμο</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>ο τόμος είναι μόνο για ανάγνωση</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>σφάλμα εισόδου/εξόδου στη συσκευή</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>δεν επιτρέπεται (προστατεύεται από αλλαγές)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>ο φάκελος περιέχει ακόμη ό,τι δεν ήταν δυνατό να καταστραφεί</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>σφάλμα (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>μετακινήθηκε ή αντικαταστάθηκε κατά την καταστροφή</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">έχει και άλλους σκληρούς συνδέσμους: αφαιρέθηκε μόνο αυτό το όνομα, τα δεδομένα παραμένουν στα άλλα</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>διαγράφηκε πριν αντικατασταθεί πλήρως</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>το στοιχείο ή ένας φάκελος στη διαδρομή του άλλαξε μετά την προσθήκη του</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Απορρίφθηκε, δεν έγινε καμία αλλαγή: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Δεν βρέθηκε: μετακινήθηκε ή διαγράφηκε μετά την προσθήκη του· δεν καταστράφηκε τίποτα</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>είναι σημείο προσάρτησης</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>η θέση του δεν καταγράφηκε κατά την προσθήκη</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Ακυρώθηκε: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>Δεν καταστράφηκε, παραμένει στη θέση του: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>ένα σημείο προσάρτησης μέσα του έμεινε ανέγγιχτο</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Δεν καταστράφηκε πλήρως: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(και %n ακόμη)</numerusform>
            <numerusform>(και %n ακόμη)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>Ακυρώθηκε: ένα μέρος του παραμένει</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Ακυρώθηκε: ένα αρχείο διαγράφηκε πριν αντικατασταθεί πλήρως</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>το όνομα ανήκει πλέον σε άλλο αρχείο</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>τα δεδομένα του δεν αντικαταστάθηκαν επειδή τα μοιράζονται άλλα ονόματα (σκληροί σύνδεσμοι), και αυτό το όνομα δεν ήταν δυνατό να αφαιρεθεί: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>τα δεδομένα του δεν αντικαταστάθηκαν επειδή τα μοιράζονται άλλα ονόματα (σκληροί σύνδεσμοι)· αυτό το όνομα αφαιρέθηκε</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>μεγάλωσε κατά την καταστροφή</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>Δεν καταστράφηκε: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>το σύστημα αρχείων του δεν δείχνει πού βρίσκονται τα δεδομένα του, οπότε τίποτα δεν μπόρεσε να αντικατασταθεί</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>Αφαιρέθηκε μόνο αυτό το όνομα: τα δεδομένα του δεν αντικαταστάθηκαν, επειδή τα μοιράζονται άλλα ονόματα (σκληροί σύνδεσμοι)</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Φόρτωση συσκευών...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Ανάκτηση δεδομένων</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Φόρτωση, περιμένετε...</translation>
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
        <translation>Ελέγξτε τις συνδέσεις</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Αν η εξωτερική συσκευή αποθήκευσης δεν αναγνωρίζεται, αλλάξτε αναγνώστη καρτών ή θύρα USB και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ο δίσκος δεν εμφανίζεται. Η συσκευή μπορεί να έχει υποστεί βλάβη ή να μην διαβάζεται από το σύστημα. Δείτε τη &lt;span style=&quot; color:#20b7f8;&quot;&gt;διαχείριση δίσκων&lt;/span&gt; ή &lt;span style=&quot; color:#20b7f8;&quot;&gt;επικοινωνήστε με την τεχνική υποστήριξη&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>Κατά την ανάκτηση δεδομένων κάμερας</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Απενεργοποιήστε πρώτα την κάμερα, αφαιρέστε την κάρτα SD, τοποθετήστε τη σε αναγνώστη καρτών και δοκιμάστε την ανάκτηση.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>Όταν η συσκευή USB δεν αναγνωρίζεται</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Συνδέστε τη συσκευή USB σε μια θύρα στο πίσω μέρος του υπολογιστή και δοκιμάστε την ανάκτηση.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Διαχείριση δίσκων</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Οδηγίες</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Επίσημος ιστότοπος</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>Σχετικά με εμάς</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Ανάκτηση δεδομένων</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Ανάκτηση με γρήγορη σάρωση</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>Ανάκτηση USB/κάρτας μνήμης</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Ανάκτηση μετά το άδειασμα του κάδου</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Ανάκτηση μετά από διαμόρφωση</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Βαθιά ανάκτηση</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Ανάκτηση δικών σας μορφών αρχείων</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Δημιουργία ειδώλου δίσκου</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Ανάκτηση από είδωλο</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>Προβολή δεδομένων HEX</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Καταστροφή αρχείων</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Λειτουργία σεναρίων</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Λειτουργία ειδικού</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Λειτουργία ειδικού</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Λειτουργία σεναρίων</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Παράθυρο διαλόγου</translation>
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
    <name>MirrorTrailer</name>
    <message>
        <source>unknow</source>
        <translation>Άγνωστο</translation>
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
        <translation>Σάρωση</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Κάδος ανακύκλωσης</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Δική σας διαδρομή</translation>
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
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>Δεν είναι δυνατή η καταστροφή συσκευής, διοχέτευσης ή υποδοχής</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>Ο ριζικός κατάλογος δεν μπορεί να διαγραφεί</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>Ένας σημαντικός κατάλογος συστήματος δεν μπορεί να διαγραφεί (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>Ο κατάλογος με τους καταλόγους όλων των χρηστών δεν μπορεί να διαγραφεί</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>Ο κατάλογος χρήστη δεν μπορεί να διαγραφεί</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>Ο προστατευμένος κατάλογος συστήματος ($Recycle.Bin) δεν μπορεί να διαγραφεί</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>Ο προστατευμένος κατάλογος συστήματος (System Volume Information) δεν μπορεί να διαγραφεί</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>Ο κατάλογος επιφάνειας εργασίας του τρέχοντος χρήστη δεν μπορεί να διαγραφεί</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>Ο κατάλογος του προγράμματος που εκτελείται δεν μπορεί να διαγραφεί</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>Κατάλογος που περιέχει αυτό το πρόγραμμα δεν μπορεί να διαγραφεί</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>Η διαδρομή άλλαξε κατά τον έλεγχο</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>Δεν είναι δυνατή η καταστροφή σημείου προσάρτησης</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Προηγούμενο αρχείο</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Επόμενο αρχείο</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Επιλεγμένα:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>αρχεία, σύνολο</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Ανάκτηση</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Πριν από την επιδιόρθωση</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Κατεστραμμένο αρχείο, δεν είναι δυνατή η προεπισκόπηση</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Επιδιόρθωση</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Αποστολή για επιδιόρθωση</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Τροποποιήθηκε:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>ανακτήστε</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation> το για να το δείτε.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>Το αρχείο μπορεί να έχει αδειάσει ή να έχει αντικατασταθεί. Τα δεδομένα είναι κατεστραμμένα. Η προεπισκόπηση και η ανάκτηση δεν είναι δυνατές.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Αποτυχία προεπισκόπησης</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Αυτή η μορφή αρχείου δεν έχει προεπισκόπηση. Για να το δείτε, </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation> το στον υπολογιστή σας.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Τα κρυπτογραφημένα αρχεία δεν έχουν προεπισκόπηση. Για να το δείτε, </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation> το στον υπολογιστή σας.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>Το αρχείο είναι πολύ μεγάλο για προεπισκόπηση.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>Το αρχείο ξεπερνά τα</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. Δεν υπάρχει προεπισκόπηση· </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>Μετά την επιδιόρθωση</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>Δεν υπάρχει προεπισκόπηση για κρυπτογραφημένα αρχεία</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Φόρτωση...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Αποτυχία φόρτωσης ή μη υποστηριζόμενη μορφή</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>Το αρχείο επιδιορθώνεται.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>Το αρχείο είναι κατεστραμμένο και η επιδιόρθωση απέτυχε.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Η επιδιόρθωση ολοκληρώθηκε. Μέρος της μορφοποίησης ή του περιεχομένου μπορεί να χάθηκε. Ελέγξτε μετά την ανάκτηση.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>Η επιδιόρθωση απέτυχε. Ανεβάστε το αρχείο για επιδιόρθωση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>Η δομή και τα δεδομένα του αρχείου αναλύονται και ανακατασκευάζονται στο διαδίκτυο, περιμένετε να ολοκληρωθεί η επιδιόρθωση...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>Γίνεται διαδικτυακή επιδιόρθωση του εγγράφου</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Διακοπή επιδιόρθωσης</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Συνέχεια επιδιόρθωσης</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>Η επιδιόρθωση στο cloud χρησιμοποιεί κρυπτογραφημένη αποστολή και λήψη και δεν αποθηκεύει αρχεία, οπότε δεν χρειάζεται να ανησυχείτε για διαρροή προσωπικών δεδομένων.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>Η προεπισκόπηση άργησε πολύ. Μπορείτε να δείτε το αρχείο αφού το ανακτήσετε.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Οι προεπισκοπήσεις είναι απενεργοποιημένες: δεν υπάρχει χρήστης επιφάνειας εργασίας για τη δημιουργία τους ούτε λογαριασμός προεπισκόπησης.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Οι προεπισκοπήσεις είναι απενεργοποιημένες: δεν ήταν δυνατή η εκκίνηση του προγράμματος προεπισκόπησης.</translation>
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
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Το Fennmark εκτελείται ήδη, αλλά δεν αποκρίνεται αυτή τη στιγμή. Ίσως είναι απασχολημένο με έναν δίσκο που αποκρίνεται αργά. Θέλετε να περιμένετε ή να τερματίσετε και να δοκιμάσετε ξανά αργότερα;</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Αναμονή</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Μην αποθηκεύετε δεδομένα σε αυτό το διαμέρισμα&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Αν αποθηκεύσετε εδώ, τα δεδομένα των αρχείων μπορεί να &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;αντικατασταθούν, να χαθούν οριστικά ή να καταστραφούν&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Συνδέστε καλύτερα μια εξωτερική συσκευή αποθήκευσης (π.χ. μονάδα flash USB ή εξωτερικό σκληρό δίσκο) και επιλέξτε άλλη θέση αποθήκευσης.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Το Fennmark δεν μπορεί να διαπιστώσει αν αυτός ο φάκελος βρίσκεται στον δίσκο που ανακτάται&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Αν βρίσκεται, η αποθήκευση εκεί &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;θα αντικαθιστούσε τα αρχεία που θέλετε να πάρετε πίσω&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Συνδέστε μια εξωτερική συσκευή αποθήκευσης (π.χ. μονάδα flash USB ή εξωτερικό σκληρό δίσκο) και επιλέξτε έναν φάκελο σε αυτήν.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Το Fennmark είναι ήδη ανοιχτό με δικαιώματα διαχειριστή. Για την ασφάλειά σας δεν δέχεται αρχεία για οριστική διαγραφή από άλλα προγράμματα. Το παράθυρό του είναι τώρα μπροστά: επιλέξτε εκεί τα αρχεία για οριστική διαγραφή.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>Η αναζήτηση που εκτελείται εδώ σταματά.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>Τα αρχεία που βρέθηκαν εδώ δεν θα εμφανίζονται πλέον: για να ανακτήσετε πρώτα κάποια από αυτά, κρατήστε αυτό το παράθυρο.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>Ό,τι κάνει αυτό το παράθυρο τώρα σταματά.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark με δικαιώματα διαχειριστή</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Το Fennmark άνοιξε ξανά με δικαιώματα διαχειριστή, ώστε να μπορεί να διαβάσει τους δίσκους σας. Παίρνει τη θέση αυτού του παραθύρου.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Διατήρηση αυτού του παραθύρου</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Το Fennmark δεν σάρωσε το «%1»: το πρόγραμμα που το ζήτησε εκτελείται με λογαριασμό που δεν επιτρέπεται να διαβάσει αυτόν τον φάκελο.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Το Fennmark δεν σάρωσε το «%1»: ο φάκελος δεν απάντησε. Ο δίσκος ή το κοινόχρηστο στοιχείο δικτύου του ίσως δεν αποκρίνεται.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Το Fennmark δεν σάρωσε το «%1» για το πρόγραμμα που το ζήτησε: αντιστοιχεί σε ολόκληρη μονάδα. Για να σαρώσετε μια μονάδα, επιλέξτε την εδώ, στο παράθυρο του Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Το Fennmark δεν σάρωσε το «%1»: είναι απασχολημένο. Δοκιμάστε ξανά όταν ολοκληρωθεί η εργασία σε αυτό το παράθυρο.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Το Fennmark δεν βρήκε μονάδα χωρίς σύστημα αρχείων (RAW) για σάρωση. Επιλέξτε έναν δίσκο εδώ, στο παράθυρο του Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Το Fennmark δεν μπορεί να σαρώσει το «%1»: αυτός ο φάκελος δεν υπάρχει.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>Τα ανακτημένα αρχεία γράφτηκαν στο «%1», αλλά ο φάκελος αποσυνδέθηκε κατά την ανάκτηση (η μονάδα του αποπροσαρτήθηκε ή αφαιρέθηκε), οπότε δεν είναι προσβάσιμα εκεί τώρα. Συνδέστε ξανά τη μονάδα και κοιτάξτε σε αυτόν τον φάκελο ή ανακτήστε ξανά τα αρχεία σε άλλον φάκελο.</translation>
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
    <name>RightTitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Επικοινωνία</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Μενού</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Μεγιστοποίηση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά μεγέθους</translation>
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
    <message>
        <source>not responding</source>
        <translation>δεν αποκρίνεται</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>Το %1 δεν υπάρχει ή δεν είναι προσβάσιμο</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>Το %1 είναι φάκελος, όχι είδωλο δίσκου</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>Το %1 είναι σωλήνωση (pipe), όχι είδωλο δίσκου</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>Το %1 είναι υποδοχή (socket), όχι είδωλο δίσκου</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>Το %1 είναι συσκευή, όχι είδωλο δίσκου</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>Το %1 είναι κενό</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>Το %1 είναι μικρότερο από έναν τομέα, πολύ μικρό για είδωλο δίσκου</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>Το %1 δεν είναι αρχείο ειδώλου δίσκου</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>δεν διαβάζεται</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">Ο ριζικός κατάλογος δεν μπορεί να διαγραφεί</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">Ένας σημαντικός κατάλογος συστήματος δεν μπορεί να διαγραφεί (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">Ο κατάλογος χρήστη δεν μπορεί να διαγραφεί</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">Ο κατάλογος του προγράμματος που εκτελείται δεν μπορεί να διαγραφεί</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">Κατάλογος που περιέχει αυτό το πρόγραμμα δεν μπορεί να διαγραφεί</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Γρήγορη σάρωση</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">USB και κάρτες μνήμης</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Κάδος ανακύκλωσης</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Διαμορφωμένο διαμέρισμα</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Βαθιά ανάκτηση</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Δικοί σας τύποι αρχείων</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Δημιουργία ειδώλου δίσκου</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Ανάκτηση από είδωλο δίσκου</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Προβολή δίσκου</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Καταστροφή αρχείων</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Εργαλεία για προχωρημένους</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Πίσω στην ανάκτηση</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Επιλέξτε πού χάθηκαν τα αρχεία και σαρώστε το σημείο</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Επιλέξτε το USB ή την κάρτα μνήμης για σάρωση</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Ανάκτηση αρχείων από άδειο κάδο</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Ανάκτηση αρχείων από διαμορφωμένο διαμέρισμα</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Αναζήτηση σε ολόκληρο δίσκο τομέα προς τομέα</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Εύρεση αρχείων δικών σας τύπων</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Αποθήκευση δίσκου σε αρχείο ειδώλου</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Ανάκτηση αρχείων από είδωλο δίσκου</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Προβολή των τομέων ενός δίσκου</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Καταστροφή αρχείων ώστε να μην ανακτώνται</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">Αυτό το εργαλείο θα έρθει σε επόμενη έκδοση του προγράμματος.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Σάρωση ολόκληρου του δίσκου</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Σάρωση</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Κάδος ανακύκλωσης</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>Το είδωλο δεν μπορεί να αποθηκευτεί στον δίσκο που αντιγράφει.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>Το είδωλο δεν μπορεί να αποθηκευτεί στο διαμέρισμα που αντιγράφει.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Ανεπαρκής ελεύθερος χώρος</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>Το FAT32 δέχεται αρχεία έως 4 GB. Επιλέξτε άλλη θέση ή μονάδα NTFS.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>Ένα είδωλο αποθηκεύεται μόνο ως αρχείο σε φάκελο ενός δίσκου.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Υπάρχει ήδη αρχείο με αυτό το όνομα. Επιλέξτε νέο όνομα.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Επιλέξτε το διαμέρισμα ή τον δίσκο για αντιγραφή σε είδωλο</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Λίστα διαμερισμάτων</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Λίστα δίσκων</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>Η συσκευή δεν έχει μέσο. Συνδέστε το και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Επιλέξτε πού θα αποθηκευτεί το αρχείο ειδώλου δίσκου!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>Συμβουλή</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>Τοπικά διαμερίσματα</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Επιλέξτε φάκελο δειγμάτων για εξαγωγή χαρακτηριστικών και ανάκτηση</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Προεπιλεγμένες μορφές</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Προσαρμοσμένες μορφές</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Αν η μορφή αρχείου που χρειάζεστε δεν υπάρχει, χρησιμοποιήστε προσαρμοσμένη μορφή αρχείου</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Επιλέξτε τον φάκελο δειγμάτων</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Επιλέξτε τους τύπους αρχείων για ανάκτηση</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Σάρωση</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Επιλέξτε δίσκο ή διαμέρισμα των χαμένων αρχείων για βαθιά σάρωση</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>Οι δυναμικοί δίσκοι δεν υποστηρίζουν βαθιά ανάκτηση. Μεταβείτε στη </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Γρήγορη σάρωση</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> και επιλέξτε διαμέρισμα για ανάκτηση.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Λίστα δίσκων</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>Προσθέστε αρχεία ή φακέλους προς καταστροφή</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Σημείωση: Τα αρχεία που καταστρέφονται δεν μπορούν να ανακτηθούν. Προχωρήστε με προσοχή.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Καταστροφή τώρα</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>Ιστορικό καταστροφής</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Προσθήκη αρχείου</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Προσθήκη φακέλου</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Προσθήκη αρχείων ή φακέλων προς καταστροφή</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Φιλική υπενθύμιση</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>Δεν μπορείτε να καταστρέψετε αρχεία ή φακέλους συστήματος· αυτό μπορεί να προκαλέσει δυσλειτουργία του συστήματος.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Επιλογή αρχείων</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Καταστροφή αρχείων</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>Τα επιλεγμένα αρχεία ή φάκελοι θα διαγραφούν οριστικά και δεν θα μπορούν να ανακτηθούν. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Επιλέχθηκαν για καταστροφή: {0}, καταστράφηκαν επιτυχώς: {1}, απέτυχαν: {2}. Κλείστε το πρόγραμμα που τα χρησιμοποιεί ή επανεκκινήστε τον υπολογιστή και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>Επιλέχθηκαν για καταστροφή: 0, καταστράφηκαν επιτυχώς: 0</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>Επιλέχθηκαν για καταστροφή: {0}, καταστράφηκαν επιτυχώς: {1}, δεν καταστράφηκαν: {2}.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Επιλέχθηκαν για καταστροφή: {0}, καταστράφηκαν επιτυχώς: {1}, απέτυχαν: {2}, δεν καταστράφηκαν: {3}. Κλείστε το πρόγραμμα που τα χρησιμοποιεί ή επανεκκινήστε τον υπολογιστή και δοκιμάστε ξανά.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Επιλέξτε διαμέρισμα ή δίσκο για προβολή δεδομένων HEX</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Λίστα διαμερισμάτων</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>Προβολή δεδομένων</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Λίστα δίσκων</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>Επιλέξτε το διαμέρισμα που διαμορφώθηκε κατά λάθος για σάρωση και ανάκτηση</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Διαμέρισμα τοπικού δίσκου</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>Διαμέρισμα USB</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Καθορισμένη θέση</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Διαμέρισμα τοπικού δίσκου</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Επιλέξτε τη θέση των χαμένων αρχείων για σάρωση και ανάκτηση</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Αποθηκευμένα είδωλα δίσκων</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Επιλέξτε αποθηκευμένο είδωλο δίσκου για σάρωση και ανάκτηση</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Άνοιγμα αρχείου ειδώλου</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Αυτό το είδωλο έχει ήδη φορτωθεί.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>Αυτό δεν είναι αναγνώσιμο είδωλο δίσκου.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Καθορισμένη θέση</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Κάδος ανακύκλωσης</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Επιλέξτε πού βρίσκονταν τα αρχεία πριν από τον κάδο για σάρωση και ανάκτηση</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Διαμέρισμα τοπικού δίσκου</translation>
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
        <translation>Επιλέξτε δίσκο ή διαμέρισμα των χαμένων αρχείων για σάρωση και ανάκτηση</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Εξωτερική συσκευή</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>Δεν βρέθηκε συσκευή USB.</translation>
    </message>
</context>
</TS>
