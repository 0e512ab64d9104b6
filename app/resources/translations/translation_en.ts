<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Data Recovery</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Fennmark uses Qt and other open-source software.</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>User Agreement</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Program crash testing</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Crash Immediately</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Image type</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Backup path</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Saving date</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Size of the backup</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Disk image</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Partition image</translation>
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
        <translation>Finished: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, total size</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/S</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Save to: </translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Show in folder</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Finished: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Create image</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">creating</translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">disk</translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">partition</translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">&apos;s mirror, please wait...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>Image created</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>Image failed</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>The image was created</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>The image could not be created</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Saved to: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>The image was canceled</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Error code</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Not saved:</translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>Creating an image of the disk %1, please wait...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>Creating an image of the partition %1, please wait...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>The image was created, but parts of the disk could not be read.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1 (%2 bytes) could not be read and were written as zeros.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Image created with unreadable parts</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Select the file types to recover</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>Feature recognition is complete. Please select the file formats to recover</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Save more than 10 files of the same format but with different contents to one folder</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Please select a folder...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Analyzing files...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Select the file types to recover</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Device Details</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Please connect your USB device or SD card to begin the recovery process.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>Reading the disk...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</translation>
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
        <translation>Scan it</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Device name: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Device capacity: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Scan the whole disk</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Device Capacity:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Disk Label:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>Disk Model:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>Disk Type:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>Create Now</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> Disk</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>USB Device</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>not responding</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Drag and drop the files or folders that need shredding</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>please check devices, and</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>refresh</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>No lost partitions were identified</translation>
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
        <translation>Contact Us</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Wechat scan the code to contact sppport</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Technical expert</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ：%1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Service Hours </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(Excluding public holidays)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Feedback and suggestions</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Frequently asked questions</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Welcome to suggest improvements for our product features.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Contact information</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>微信</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Please write your feedback.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>Feedback messages are too long, with a maximum of 200 characters allowed</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Contact Information is empty</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Thank you for your feedback, we will contact you in time!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>QQ ID has been copied to clipboard</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>File Shredding</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Shredding in progress, please wait...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Modify Time</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>Shred History</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Operation Time</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>Shredded Files/Folders</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Clear Records</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>My Added Files</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>Recycle Bin Files</translation>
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
    <name>GroupNormalDiskList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>refresh device list</source>
        <translation>Refresh device list</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Choose another image</translation>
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
        <translation>Device name: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Device capacity: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Choose another image</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Create now</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Follow System</translation>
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
        <translation>Back up the disk</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Please select the file size for the backup:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>All sectors</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>All clusters</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Cluster chains</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>File System</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Start Sector</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Search method</translation>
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
        <translation>Sector</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Find text</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Find Now</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Disk Number</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Product ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>Product Revision</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Partition Table</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>File ID:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>File Size:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>Header intact</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>Header damaged</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Preview successful</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Preview failed</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>File State:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Device Name: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Device Type: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>disk</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>partition</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Device Size: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>File System: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Sector Size: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Cluster Size: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Device Offset: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>First Cluster Offset: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>No Name</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Partition %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Property name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Total Capacity</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Bytes per sector</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Bytes per cluster</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Total sectors</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</translation>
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
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incomplete</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>unverified</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</translation>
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
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Searching</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>Search Other Drives</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Show Disks</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Deep Scan</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>The trash cannot be searched by name</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>This folder cannot be searched by name</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark cannot tell which file system holds “%1” (%2).</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>“%1” (%2) is on a partition with the %3 file system.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark cannot search %1 for deleted files by name.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>Its disk cannot be read without administrator rights.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>Its disk is not among the disks Fennmark lists.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>On the Deep Scan Recovery page you can choose a disk to search by contents.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>The Recycle Bins on the other drives (%1) can still be searched.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>“%1” (%2) is on a network share (%3), not on a disk of this computer.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark cannot tell which disk holds “%1” (%2).</translation>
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
        <translation>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">HEX view - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Devices</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Folders</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">About</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">About Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark file recovery
Version %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Open disk image...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Open disk image</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">No disks listed: reading disks needs administrator rights</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 disk images; reading disks needs administrator rights</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 devices</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Desktop</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Documents</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Downloads</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Scan requested: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Recover Deleted Files</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>Until then you can still open disk images.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>The disk list is being read. What you chose opens as soon as it is read.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Disk removed</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</translation>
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
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>Playing needs a desktop user other than root; it is off here.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>The player could not be started.</translation>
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
        <translation>Contact an expert</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Restore now</translation>
    </message>
    <message>
        <source>I see</source>
        <translation>I see</translation>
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
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>file, Total size (</translation>
    </message>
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
    <message>
        <source>Recovery incomplete</source>
        <translation>Recovery incomplete</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Not recovered: %1 files</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>%1 of the chosen files were not written: only their names were found, their contents are gone.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>The folder could not be opened. The files are in the save path above.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Nothing to recover</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Not read whole: %1 files</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: %2 of %3 could not be read</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Not checked: %1 files</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>Content does not match the file type: %1 files</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>file, Total size (</translation>
    </message>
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
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (incomplete)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (unverified)</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Loading disk...</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Returning to the homepage, please wait...</translation>
    </message>
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>The scan is finishing the step it is on. On a large or slow disk this can take a while.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>The disk has stopped answering, so the scan cannot finish until it answers again.</translation>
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
        <translation>Scanning for deleted files</translation>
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
        <translation>File Size</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>File State</translation>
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
        <translation>Modified Date</translation>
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
        <translation>Deleted Files Scan</translation>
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
        <translation type="vanished">Chosen:</translation>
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
        <translation type="vanished">Close</translation>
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
    <message>
        <source>Scan stopped: File found </source>
        <translation>Scan stopped: File found </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Hide the preview</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Show the preview</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Chosen in %1:</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Click a file to see its preview here.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>Disk not responding</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Scan anyway</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Leave the scan and exit</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Leave the scan and go home</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>The disk could not be read</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>Part of the disk could not be read: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Scan interrupted: File found </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>The disk was disconnected during the scan, so it was not scanned to the end.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Scan finished with read errors: File found </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>None of the disk could be read.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>%1 of the disk could not be read. Files stored there may be incomplete.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Leave the scan and keep the files found</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Disk %1 free space</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Recycle Bin</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Name</source>
        <translation type="vanished">Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="vanished">Size</translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="vanished">Type</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="vanished">Modified</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Path</translation>
    </message>
    <message>
        <source>Lost folder files</source>
        <translation type="vanished">Lost folder files</translation>
    </message>
    <message>
        <source>More lost files (deep scan)</source>
        <translation type="vanished">More lost files (deep scan)</translation>
    </message>
    <message>
        <source>Unsaved Office files</source>
        <translation type="vanished">Unsaved Office files</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Desktop</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">Deleted Files</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="vanished">Folder</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>busy (a running program is using it)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>no space left on the volume</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>the volume is read-only</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>I/O error on the device</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>not permitted (it is protected against changes)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>the folder still holds what could not be shredded</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>error (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>it was moved or replaced while being shredded</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">it has other hard links: only this name was removed, the data stays under the others</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>deleted before it was fully overwritten</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>it, or a folder on its path, changed after it was added</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Refused, nothing was touched: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Not found: it was moved or deleted after it was added; nothing was shredded</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>it is a mount point</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>its place was not recorded when it was added</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Cancelled: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>Not shredded, still in place: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>a mount point inside it was left alone</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Not completely shredded: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(and %n more)</numerusform>
            <numerusform>(and %n more)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>Cancelled: part of it remains</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Cancelled: a file was deleted before it was fully overwritten</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>the name now belongs to another file</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>its data was not overwritten because other names (hard links) share it; this name was removed</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>it grew while it was shredded</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>Not shredded: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>its file system does not tell where its data lies, so none of it could be overwritten</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>Only this name was removed: its data was not overwritten because other names (hard links) share it</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Loading devices...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Data Recovery</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Loading, wait...</translation>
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
        <translation>Check device connections</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>When recovering camera data</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>When the USB device cannot be recognized</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Please connect the USB device to the rear interface of the computer host and try to recover the data.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Disk Manager</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Guidelines</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>About Us</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Data Recovery</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Quick Recovery</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>SD Card Recovery</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>RecycleBin Recovery</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Format Recovery</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Deep Scan Recovery</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>RAW File Recovery</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Create Image</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Image Recovery</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>HEX viewer</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>File Shredding</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Standard Mode</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expert Mode</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Expert Mode</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Standard Mode</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialog</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>MirrorTrailer</name>
    <message>
        <source>unknow</source>
        <translation>Unknown</translation>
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
        <translation>Scan it</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Recycle Bin</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Custom path</translation>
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
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>Cannot shred a device, pipe or socket</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>Cannot delete root directory</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>Cannot delete system critical directory (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>Cannot delete users directory</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>Cannot delete user directory</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>Cannot delete protected system directory ($Recycle.Bin)</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>Cannot delete protected system directory (System Volume Information)</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>Cannot delete current user&apos;s desktop directory</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>Cannot delete current process directory</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>Cannot delete directory containing this process</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>The path changed while it was being checked</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>Cannot shred a mount point</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Previous file</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Next file</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>files, total</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Before repair</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Corrupted file, unable to preview</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Repairing...</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Upload for repair</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Modify time:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>recover</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation> it to view it.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Preview failed</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>This file format cannot be previewed. You can view it after you </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation> it to your computer.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Encrypted files cannot be previewed. You can view one after you </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation> it to your computer.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>The file is too large to be previewed.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>The file is over</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. It cannot be previewed; </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>After repair</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>File previews are unavailable for encrypted files</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Cannot be loaded or not supported</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>The file is being repaired.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>The file is corrupted and the repair has failed.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Repair completed. Some formats or contents may be lost. Check after restoration.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>Repair failed, please upload the file for cloud repair</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Close Tips</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>The document is being repaired online</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Stop Repair</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Continue Repair</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>The preview took too long. You can view the file after recovering it.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Previews are off: there is no desktop user to make them as, and no preview account.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Previews are off: the preview program could not be started.</translation>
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
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>The search running here stops.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>The files found here are no longer listed: to recover some of them first, keep this window.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>What this window is doing now stops.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark with administrator rights</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Keep this window</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark cannot scan “%1”: there is no such folder.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</translation>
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
    <name>RightTitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contact us</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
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
    <message>
        <source>not responding</source>
        <translation>not responding</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 does not exist or cannot be reached</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 is a folder, not a disk image</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 is a pipe, not a disk image</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 is a socket, not a disk image</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 is a device, not a disk image</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 is shorter than one sector, too short to be a disk image</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 is not a disk image file</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>cannot be read</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">Cannot delete root directory</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">Cannot delete system critical directory (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">Cannot delete user directory</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">Cannot delete current process directory</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">Cannot delete directory containing this process</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Quick Scan</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">USB Drives and Memory Cards</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Recycle Bin</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Formatted Partition</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Deep Recovery</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Custom File Types</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Create Disk Image</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Recover from Disk Image</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Disk Viewer</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">File Shredding</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Advanced tools</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Back to recovery</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Choose where the files were lost, then scan it</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Choose the USB drive or memory card to scan</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Recover files emptied from the Recycle Bin</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Recover files from a formatted partition</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Search a whole disk sector by sector</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Find files of your own types</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Save a disk to an image file</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Recover files from a disk image</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Look at a disk&apos;s sectors</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Shred files so they cannot be recovered</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">This tool comes with a later version of the program.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Scan the whole disk</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Desktop</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Scan</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Recycle Bin</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>The image cannot be saved on the disk it copies.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>The image cannot be saved on the partition it copies.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Not enough free space</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT 32 4G limit, please reselect or format as NTFS</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>An image can only be saved as a file in a folder on a disk.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>A file with this name exists already. Please choose a new name.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Select the partition or disk to be backed up, and create the mirror</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Partition list</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Disk list</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>The device has no medium. Please connect it and try again.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Please select the storage path of the disk image file!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>Local partitions</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Learn a file format from sample files and recover files of it</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Default formats</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Custom formats</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>If the file format you need is not listed, use a custom file format</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Please select the sample folder</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Please select the file types to recover</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Select a location to Start Enhanced Recovery</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>Dynamic disks don’t support deep recovery. Switch to </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Quick Scan</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation>, select a partition for recovery.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Disk List</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>Add files or folders for shredding</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Note: Files cannot be recovered after shredding, please operate with caution.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>One-Click Shred</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>Shred History</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Add File</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Add Folder</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Add Files or Folders to Shred</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Friendly Reminder</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>You cannot shred system files or folders; this may cause abnormal system operation.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Select Files</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>File Shredding</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>0 shred targets selected, 0 successfully shredded</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Select a partition or disk to view HEX data</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Partition List</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>View</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Disk List</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>Select a location to Start Recovery</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Local Drives</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>USB Disk Partitions</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Quick Access</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Local Drives</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Select a location to start recovery</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Local backup mirror</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Select the backed-up disk mirror, continue to scan and recover</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Open image file</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>This image is already loaded.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>This is not a readable disk image.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Quick Access</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>RecycleBin</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Select a location to Start Recovery</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Local Disk Partitions</translation>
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
        <translation>Select a partition to Start Recovery</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>External Device</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>Please connect your SD Card or USB Storage Device.</translation>
    </message>
</context>
</TS>
