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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Unsaved Office Files</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>Past 7 days</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Past 30 days</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>The end date is before the start date.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Less than 1MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Greater than 1GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Sizes cannot be negative.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>The lower size is not a whole number.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Enter the upper size.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>The upper size is not a whole number.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>The upper size must be greater than 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Choose a unit.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>The size is too large.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>The upper size is below the lower size.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Deleted files</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Existing files</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>MFilterWidget</name>
    <message>
        <source>Clear this filter</source>
        <translation>Clear this filter</translation>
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
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Prepare to recover files</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Please select a destination to save your data:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Select the save folder</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Selected:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>Files,Total size (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Target disk remaining space</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>The selected directory does not have enough space. Please select another partition directory</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>The selected path cannot be saved, Please select it again</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Restore the directory structure</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Save to external storage to prevent file damage. Connect USB/external drive.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Please select the file saving directory</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>Recovery completed</source>
        <translation>Recovery completed</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Restored</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>files, Total size (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>View Files</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Save path: </translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>Recover files</source>
        <translation>Recover files</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Recovering:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Restored</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>files, Total size (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>,Speed</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Save To:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Close prompt</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Stop recovery</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Continue recovery</translation>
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
        <translation>File Type</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Modified Date</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Close prompt</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Close software</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Continue scanning</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Delete Scan</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Exit Program? Unsaved data may be lost.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Exiting, please wait...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Friendly Reminder</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Scanning Desktop</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Scanning Recycle Bin</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Scanning custom folders</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Scanning: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Scanning: Desktop</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Scanning: Recycle Bin</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> Files</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(total</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, File found </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>During the recovery process, the target device is abnormal, please select the recovery file path again.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Elapsed time:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Extended Scan</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Find results: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Quick scan completed, number of files found: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Restore the error message</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Scan completed: File found </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Scan interruption alert</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Scan is paused</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Sorting out directories: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>The disk is read incorrectly, please check whether the device connection is normal.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Tip: Deep Scan is working hard to find more files for you</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Deleted Files</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Recycle Bin</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Unknown folder</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Deep Recovery</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Recycle Bin</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>image</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Create Date</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Change Date</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Data Recovery</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Back from search</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>list</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>File Location</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Change the Time:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>Deep scan can find more files</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Start Deep Scan</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation>Chosen:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>files, total</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Restore Now</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Clear filters</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Unknown scan</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Deep Scan</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Format Scan</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Feature Scan</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Delete Partition Scan</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>File System Change Scan</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Lost Partition Scan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Preview item</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Preview item in HEX mode</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Return reminder</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Return to home page</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Continue recovery</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Returning to the homepage, please wait...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Stop prompt</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Confirm stop</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Scan is stopping, please wait...</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Lost folder files</source>
        <translation>Lost folder files</translation>
    </message>
    <message>
        <source>More lost files (deep scan)</source>
        <translation>More lost files (deep scan)</translation>
    </message>
    <message>
        <source>Unsaved Office files</source>
        <translation>Unsaved Office files</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Deleted Files</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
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
    <message>
        <source>Risk Warning</source>
        <translation>Risk Warning</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Re-select</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Restore the error message</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>The disk is read incorrectly, please check whether the device connection is normal.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>During the recovery process, the target device is abnormal, please select the recovery file path again.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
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
