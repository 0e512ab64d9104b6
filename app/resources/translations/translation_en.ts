<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>refresh</translation>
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
        <translation>Document</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>Raw_Photo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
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
        <translation>Other</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>No Suffix</translation>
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
        <translation>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>About Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark file recovery
Version %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Open disk image...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Open disk image</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>No disks listed: reading disks needs administrator rights</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 disk images; reading disks needs administrator rights</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 devices</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation>Scan requested: %1</translation>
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
        <translation>Message Text.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>MNotSelectRecovDlg</name>
    <message>
        <source>Friendly reminder</source>
        <translation>Friendly reminder</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Select the files or folders you want to restore</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2.Click &quot;Restore Now&quot;</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>I know</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>refresh disk, waitting</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Returning to the homepage, please wait...</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Unknow scanning</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Delete scanning</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Deep scanning</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Format scanning</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Feature scanning</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Delete Partition scanning</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>File System Change scanning</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Lost Partition scanning</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Scanning: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation type="vanished">File Size</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">File State</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">File Tags</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="vanished">File Type</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Modified Date</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">Ok</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Close prompt</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Close software</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Continue scanning</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Delete Scan</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Exit Program? Unsaved data may be lost.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Exit</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Exiting, please wait...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Friendly Reminder</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Scanning Desktop</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Scanning Recycle Bin</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Scanning custom folders</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Scanning: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Scanning: Desktop</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Scanning: Recycle Bin</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> Files</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(total</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, File found </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">During the recovery process, the target device is abnormal, please select the recovery file path again.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Elapsed time:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Extended Scan</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Find results: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Quick scan completed, number of files found: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Restore the error message</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Scan completed: File found </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Scan interruption alert</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Scan is paused</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Sorting out directories: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">The disk is read incorrectly, please check whether the device connection is normal.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Tip: Deep Scan is working hard to find more files for you</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation>Loading devices...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>message dialog title</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>This product does not support running in the Wine environment.</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>free space</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Hide Partition</translation>
    </message>
</context>
</TS>
