<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark กู้คืนข้อมูล</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>เวอร์ชัน:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>ประกาศซอฟต์แวร์ของบุคคลที่สาม</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>ข้อตกลงผู้ใช้</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>ทดสอบโปรแกรมขัดข้อง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>ขัดข้องทันที</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>ชื่ออุปกรณ์</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>ประเภทอิมเมจ</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>ตำแหน่งอิมเมจ</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>วันที่บันทึก</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>ขนาดอิมเมจ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>สแกน</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>อิมเมจดิสก์</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>อิมเมจพาร์ติชัน</translation>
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
        <translation>เสร็จแล้ว </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation> รวม </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>บันทึกไปที่:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>แสดงในโฟลเดอร์</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>สแกน</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>เสร็จแล้ว: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>สร้างอิมเมจ</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">กำลังสร้างอิมเมจของ</translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">ดิสก์ </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">พาร์ติชัน </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished"> กรุณารอสักครู่...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>สร้างอิมเมจสำเร็จ</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>สร้างอิมเมจไม่สำเร็จ</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>สร้างอิมเมจเรียบร้อยแล้ว</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>ไม่สามารถสร้างอิมเมจได้</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>บันทึกไว้ที่: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>ยกเลิกการสร้างอิมเมจแล้ว</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>รหัสข้อผิดพลาด</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>ข้อผิดพลาดที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>ไม่ได้บันทึก: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>กำลังสร้างอิมเมจของดิสก์ %1 กรุณารอสักครู่...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>กำลังสร้างอิมเมจของพาร์ติชัน %1 กรุณารอสักครู่...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>สร้างอิมเมจแล้ว แต่ไม่สามารถอ่านบางส่วนของดิสก์ได้</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>ไม่สามารถอ่าน %1 (%2 ไบต์) ได้ จึงเขียนเป็นศูนย์แทน</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>สร้างอิมเมจแล้ว แต่มีบางส่วนที่อ่านไม่ได้</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>เลือกชนิดไฟล์ที่ต้องการกู้คืน</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>การจดจำลักษณะเฉพาะเสร็จสิ้นแล้ว โปรดเลือกรูปแบบไฟล์ที่ต้องการกู้คืน</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>ต้องบันทึกไฟล์รูปแบบเดียวกันแต่เนื้อหาต่างกันมากกว่า 10 ไฟล์ไว้ในโฟลเดอร์เดียวกัน</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>โปรดเลือกโฟลเดอร์...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>เลือกโฟลเดอร์</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>กำลังวิเคราะห์ไฟล์...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>เพลง</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>เอกสาร</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>ไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>เลือกชนิดไฟล์ที่ต้องการกู้คืน</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>รายละเอียดอุปกรณ์</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>กรุณาเชื่อมต่ออุปกรณ์ USB หรือการ์ด SD เพื่อเริ่มการกู้คืน</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>กำลังอ่านดิสก์...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>ดิสก์ไม่ตอบสนอง สิ่งที่อยู่ในดิสก์จะแสดงที่นี่ทันทีที่ดิสก์ตอบสนองอีกครั้ง ระหว่างนี้คุณสามารถปิดหน้าต่างนี้ได้</translation>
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
        <translation>สแกน</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>ชื่ออุปกรณ์: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>ความจุ: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>สแกนทั้งดิสก์</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>ความจุ:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>ป้ายชื่อดิสก์:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>รุ่น:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>ประเภท:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>สร้างทันที</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> ดิสก์</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>อุปกรณ์ USB</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>ไม่ตอบสนอง</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>ลากและวางไฟล์หรือโฟลเดอร์ที่ต้องการทำลายไว้ที่นี่</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>รีเฟรช</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>กรุณาตรวจสอบอุปกรณ์ และ</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>ไม่พบพาร์ติชันที่สูญหาย</translation>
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
        <translation>ติดต่อเรา</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>สแกนโค้ด WeChat เพื่อติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>ผู้เชี่ยวชาญด้านเทคนิค</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>เวลาทำการ </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(ยกเว้นวันหยุดนักขัตฤกษ์)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>ข้อเสนอแนะและคำแนะนำ</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>คำถามที่พบบ่อย</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>ยินดีรับข้อเสนอแนะเพื่อปรับปรุงผลิตภัณฑ์ของเรา</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>ข้อมูลติดต่อ</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>โทรศัพท์</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>QQ หมายเลขโทรศัพท์ หรือ WeChat ID เพื่อให้เราติดต่อคุณได้ทันทีเพื่อกู้คืนข้อมูล</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>กรุณาเขียนข้อเสนอแนะ</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>ข้อเสนอแนะยาวได้ไม่เกิน 200 ตัวอักษร</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>กรุณาป้อนข้อมูลติดต่อ</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>ขอบคุณสำหรับข้อเสนอแนะ เราจะติดต่อกลับโดยเร็ว!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>คัดลอก QQ ID ไปยังคลิปบอร์ดแล้ว</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>การแจ้งเตือน</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>ทำลายไฟล์</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>กำลังทำลาย โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>เส้นทาง</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>เวลาที่แก้ไข</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>การดำเนินการ</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>ประวัติการทำลาย</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>เวลาดำเนินการ</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>ไฟล์/โฟลเดอร์ที่ทำลายแล้ว</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>จำนวน</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>ล้างประวัติ</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>ไฟล์ที่ฉันเพิ่ม</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>ไฟล์ในถังรีไซเคิล</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>ออฟฟิศ</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>เอกสาร</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>ภาพถ่าย RAW</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>ไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>อีเมล</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>ฐานข้อมูล</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>ไม่มีนามสกุล</translation>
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
        <translation>รีเฟรชรายการอุปกรณ์</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>เลือกอิมเมจอื่น</translation>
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
        <translation>ชื่ออุปกรณ์: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>ความจุ: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>เลือกอิมเมจอื่น</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>ดิสก์</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>พาร์ติชัน</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>สร้างทันที</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>ตามระบบ</translation>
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
        <translation>สำรองดิสก์</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>กรุณาเลือกขนาดไฟล์สำหรับการสำรอง:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>เซกเตอร์ทั้งหมด</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>คลัสเตอร์ทั้งหมด</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>สายคลัสเตอร์</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>ระบบไฟล์</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>เซกเตอร์เริ่มต้น</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>วิธีค้นหา</translation>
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
        <translation>เซกเตอร์</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>คลัสเตอร์</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>ข้อความที่ค้นหา</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>ค้นหาเดี๋ยวนี้</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>หมายเลขดิสก์</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>รหัสผลิตภัณฑ์</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>รุ่นปรับปรุงผลิตภัณฑ์</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>บัส</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>ตารางพาร์ทิชัน</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>รหัสไฟล์:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ชื่อไฟล์:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>ขนาดไฟล์:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>ส่วนหัวปกติ</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>ส่วนหัวเสียหาย</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>แสดงตัวอย่างสำเร็จ</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>แสดงตัวอย่างไม่สำเร็จ</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>สถานะไฟล์:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>ชื่ออุปกรณ์: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>ชนิดอุปกรณ์: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>ดิสก์</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>พาร์ทิชัน</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>ขนาดอุปกรณ์: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>ระบบไฟล์: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>ขนาดเซกเตอร์: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>ขนาดคลัสเตอร์: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>ออฟเซ็ตอุปกรณ์: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>ออฟเซ็ตคลัสเตอร์แรก: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>ไม่มีชื่อ</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>พาร์ทิชัน %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>ชื่อคุณสมบัติ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ค่า</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>ความจุทั้งหมด</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>ไบต์ต่อเซกเตอร์</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>ไบต์ต่อคลัสเตอร์</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>จำนวนเซกเตอร์ทั้งหมด</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>ไม่สามารถอ่านจากดิสก์ได้ (ตำแหน่งที่เสียหาย): ไม่ทราบค่าของไบต์เหล่านี้ ไม่ใช่ศูนย์</translation>
    </message>
</context>
<context>
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>ไฟล์ Office ที่ยังไม่ได้บันทึก</translation>
    </message>
</context>
<context>
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ค่า</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>พบเพียงชื่อของไฟล์นี้: เนื้อหาสูญหายแล้ว จึงไม่สามารถแสดงตัวอย่างหรือกู้คืนได้</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>ไม่สมบูรณ์</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>อ่านจากดิสก์ไม่ได้ว่าส่วนหนึ่งของไฟล์นี้อยู่ที่ใด ส่วนนั้นกู้คืนไม่ได้และจะถูกบันทึกเป็นศูนย์</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>ยังไม่ได้ตรวจสอบ</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>พบไฟล์นี้หลังการฟอร์แมต ตำแหน่งของส่วนถัดไปเป็นการคาดเดาที่ตรวจสอบไม่ได้ สำเนาจึงอาจมีส่วนของไฟล์อื่นปนอยู่</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>วันนี้</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>เมื่อวาน</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>7 วันที่ผ่านมา</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>30 วันที่ผ่านมา</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>ไฟล์ทั้งหมด</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>วันที่สิ้นสุดอยู่ก่อนวันที่เริ่มต้น</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>เล็กกว่า 1 MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>ใหญ่กว่า 1 GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>ไฟล์ทั้งหมด</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>ขนาดต้องไม่ติดลบ</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>ขนาดต่ำสุดไม่ใช่จำนวนเต็ม</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>กรุณาป้อนขนาดสูงสุด</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>ขนาดสูงสุดไม่ใช่จำนวนเต็ม</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>ขนาดสูงสุดต้องมากกว่า 0</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>กรุณาเลือกหน่วย</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>ขนาดใหญ่เกินไป</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>ขนาดสูงสุดน้อยกว่าขนาดต่ำสุด</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>ไฟล์ที่ถูกลบ</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>ไฟล์ที่มีอยู่</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>ไฟล์ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>MFilterWidget</name>
    <message>
        <source>Clear this filter</source>
        <translation>ล้างตัวกรองนี้</translation>
    </message>
</context>
<context>
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>กำลังค้นหา</translation>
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
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>ค้นหาไดรฟ์อื่น</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>แสดงดิสก์</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>สแกนเชิงลึก</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>ไม่สามารถค้นหาถังขยะตามชื่อได้</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>ไม่สามารถค้นหาโฟลเดอร์นี้ตามชื่อได้</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark ไม่สามารถระบุได้ว่าถังขยะของเดสก์ท็อป (%1) อยู่บนระบบไฟล์ใด</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark ไม่สามารถระบุได้ว่า “%1” (%2) อยู่บนระบบไฟล์ใด</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>ถังขยะของเดสก์ท็อป (%1) อยู่บนพาร์ติชันที่ใช้ระบบไฟล์ %2</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>“%1” (%2) อยู่บนพาร์ติชันที่ใช้ระบบไฟล์ %3</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark ไม่สามารถค้นหาไฟล์ที่ถูกลบตามชื่อบน %1 ได้</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>ไม่สามารถอ่านดิสก์ที่เก็บข้อมูลนี้ได้หากไม่มีสิทธิ์ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>ดิสก์ที่เก็บข้อมูลนี้ไม่อยู่ในรายการดิสก์ของ Fennmark</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>การสแกนเชิงลึกพาร์ติชัน %1 จะค้นหาไฟล์ที่ถูกลบจากเนื้อหา พบไฟล์ได้หลายประเภท แต่จะไม่ได้ชื่อหรือโฟลเดอร์ของไฟล์</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>ในหน้า “กู้คืนเชิงลึก” คุณสามารถเลือกดิสก์เพื่อค้นหาตามเนื้อหาได้</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>ยังค้นหาถังรีไซเคิลบนไดรฟ์อื่น (%1) ได้</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>“%1” (%2) อยู่บนโฟลเดอร์แชร์ในเครือข่าย (%3) ไม่ได้อยู่บนดิสก์ของคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>“%1” (%2) เก็บอยู่ในหน่วยความจำของคอมพิวเตอร์ (%3) ไม่ได้อยู่บนดิสก์</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark ไม่สามารถระบุได้ว่า “%1” (%2) อยู่บนดิสก์ใด</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>ออฟเซ็ต</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>ไม่สามารถอ่านไบต์เหล่านี้จากดิสก์ได้ (เซกเตอร์ที่เสียหาย) ไม่ทราบค่าของไบต์เหล่านี้: &quot;??&quot; แทนแต่ละไบต์</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">มุมมอง HEX - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">ไบต์ของ &quot;%1&quot; ตามที่อยู่บนดิสก์ ที่นี่จะไม่มีการเปลี่ยนแปลงใดบนดิสก์</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">ไม่สามารถอ่านไบต์ของ &quot;%1&quot; ได้: ไม่พบไฟล์นี้อีกแล้ว</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;ไม่สามารถอ่านดิสก์ของคุณได้หากไม่มีสิทธิ์ผู้ดูแลระบบ&lt;/b&gt;&lt;br&gt;Fennmark อ่านดิสก์เท่านั้นและไม่เคยแก้ไขดิสก์ แต่ระบบอนุญาตให้เฉพาะผู้ดูแลระบบอ่านดิสก์ได้ หากต้องการค้นหาไฟล์ที่ถูกลบบนดิสก์ ให้ปิด Fennmark แล้วเปิดใหม่ และป้อนรหัสผ่านผู้ดูแลระบบเมื่อระบบถาม คุณยังสามารถเปิดจากเทอร์มินัลได้ด้วยคำสั่ง:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;ระหว่างนี้คุณยังเปิดอิมเมจดิสก์และค้นหาในโฟลเดอร์ด้านล่างได้</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">อุปกรณ์</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">โฟลเดอร์</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">เกี่ยวกับ</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">เกี่ยวกับ Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark กู้คืนไฟล์
เวอร์ชัน %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">เปิดอิมเมจดิสก์...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">เปิดอิมเมจดิสก์</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">ไม่มีดิสก์ที่แสดง: การอ่านดิสก์ต้องใช้สิทธิ์ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">อิมเมจดิสก์ %1 รายการ; การอ่านดิสก์ต้องใช้สิทธิ์ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 อุปกรณ์</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">เดสก์ท็อป</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">เอกสาร</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">คำขอสแกน: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>กู้คืนไฟล์ที่ถูกลบ</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;ไม่สามารถอ่านดิสก์ได้หากไม่มีสิทธิ์ผู้ดูแลระบบ&lt;/b&gt;&lt;br&gt;Fennmark อ่านดิสก์เท่านั้นและไม่เปลี่ยนแปลงดิสก์เลย แต่ระบบอนุญาตให้ผู้ดูแลระบบเท่านั้นอ่านดิสก์ได้ หากต้องการค้นหาไฟล์ที่ถูกลบบนดิสก์ ให้ปิด Fennmark แล้วเปิดใหม่ และป้อนรหัสผ่านผู้ดูแลระบบเมื่อระบบถาม คุณยังเปิดจากเทอร์มินัลได้ด้วยคำสั่ง:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;ระหว่างนี้คุณยังเปิดอิมเมจดิสก์และค้นหาในโฟลเดอร์ของคุณเองได้</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;ไม่สามารถอ่านดิสก์ได้หากไม่มีสิทธิ์ผู้ดูแลระบบ&lt;/b&gt;&lt;br&gt;Fennmark อ่านดิสก์เท่านั้นและไม่เปลี่ยนแปลงดิสก์เลย แต่ระบบอนุญาตให้ผู้ดูแลระบบเท่านั้นอ่านดิสก์ได้</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>หากต้องการค้นหาไฟล์ที่ถูกลบบนดิสก์ ให้ปิด Fennmark แล้วเปิดใหม่ และป้อนรหัสผ่านผู้ดูแลระบบเมื่อระบบถาม คุณยังเปิดจากเทอร์มินัลได้ด้วยคำสั่ง:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark ไม่สามารถขอรหัสผ่านผู้ดูแลระบบได้ เนื่องจากไม่มีหน้าต่างป้อนรหัสผ่าน (ตัวแทนยืนยันตัวตนของ polkit) ทำงานบนเดสก์ท็อปนี้ ให้เปิด Fennmark จากเทอร์มินัลแทน:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark ไม่สามารถขอรหัสผ่านผู้ดูแลระบบได้ เนื่องจากบริการ polkit ไม่ตอบสนอง ให้เปิด Fennmark จากเทอร์มินัลแทน:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark ไม่สามารถขอรหัสผ่านผู้ดูแลระบบได้ เนื่องจากไม่ได้ติดตั้ง pkexec (แพ็กเกจ Debian ชื่อ pkexec) ให้เปิด Fennmark จากเทอร์มินัลแทน:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark ไม่สามารถขอรหัสผ่านผู้ดูแลระบบได้ เนื่องจากไม่ได้ติดตั้งกฎ polkit ของโปรแกรม (ติดตั้ง Fennmark ใหม่จะเพิ่มกฎนี้กลับมา) ให้เปิด Fennmark จากเทอร์มินัลแทน:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>ระหว่างนี้คุณยังเปิดอิมเมจดิสก์ได้</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>กำลังอ่านรายการดิสก์ สิ่งที่คุณเลือกจะเปิดขึ้นทันทีที่อ่านเสร็จ</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>ดิสก์ถูกถอดออก</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>ดิสก์หรือพาร์ติชันที่คุณเลือกไม่ได้เชื่อมต่ออยู่แล้ว จึงสแกนไม่ได้ โปรดเชื่อมต่ออีกครั้งแล้วเลือกใหม่</translation>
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
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>MNotSelectRecovDlg</name>
    <message>
        <source>Friendly reminder</source>
        <translation>ข้อแนะนำ</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. เลือกไฟล์หรือโฟลเดอร์ที่ต้องการกู้คืน</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. คลิก &quot;กู้คืนทันที&quot;</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>รับทราบ</translation>
    </message>
</context>
<context>
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>การเล่นต้องใช้ผู้ใช้เดสก์ท็อปที่ไม่ใช่ root จึงปิดไว้ที่นี่</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>ไม่สามารถเริ่มโปรแกรมเล่นได้</translation>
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
        <translation>ติดต่อผู้เชี่ยวชาญ</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>กู้คืนทันที</translation>
    </message>
    <message>
        <source>I see</source>
        <translation>เข้าใจแล้ว</translation>
    </message>
</context>
<context>
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>เตรียมกู้คืนไฟล์</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>กรุณาเลือกที่บันทึกข้อมูลของคุณ:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>เลือกโฟลเดอร์ที่บันทึก</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>ที่เลือก:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>ไฟล์ ขนาดรวม (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>พื้นที่ว่างบนดิสก์ปลายทาง</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>โฟลเดอร์ที่เลือกมีพื้นที่ไม่พอ กรุณาเลือกโฟลเดอร์บนพาร์ติชันอื่น</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>ไม่สามารถบันทึกลงในเส้นทางที่เลือก กรุณาเลือกใหม่</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>คงโครงสร้างโฟลเดอร์ไว้</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>กู้คืน</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>บันทึกลงที่เก็บข้อมูลภายนอกเพื่อป้องกันไฟล์เสียหาย เชื่อมต่อไดรฟ์ USB/ไดรฟ์ภายนอก</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>ไม่สามารถบันทึกไฟล์ลงในพาร์ติชันที่มีไฟล์ต้นฉบับอยู่ กรุณาเลือกที่บันทึกใหม่</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>กรุณาเลือกโฟลเดอร์ที่จะบันทึกไฟล์</translation>
    </message>
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>ไม่ทราบว่าโฟลเดอร์นี้อยู่บนดิสก์ที่กำลังกู้คืนหรือไม่ กรุณาเลือกดิสก์อื่น</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>ไฟล์ ขนาดรวม (</translation>
    </message>
    <message>
        <source>Recovery completed</source>
        <translation>กู้คืนเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>กู้คืนแล้ว</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>ไฟล์ ขนาดรวม (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>ดูไฟล์</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>เส้นทางที่บันทึก: </translation>
    </message>
    <message>
        <source>Recovery incomplete</source>
        <translation>กู้คืนไม่ครบ</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>กู้คืนไม่ได้: %1 ไฟล์</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>และอีก %1 รายการ</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>ไฟล์ที่เลือก %1 ไฟล์ไม่ได้ถูกเขียน: พบเพียงชื่อ เนื้อหาสูญหายแล้ว</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>ไม่มีผู้ใช้เดสก์ท็อปลงชื่อเข้าใช้ จึงไม่สามารถเปิดโฟลเดอร์จากที่นี่ได้ ไฟล์อยู่ในเส้นทางบันทึกด้านบน</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>ไม่สามารถเปิดโฟลเดอร์ได้ ไฟล์อยู่ในเส้นทางบันทึกด้านบน</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>ไม่มีอะไรให้กู้คืน</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>ลบไฟล์ที่ยังไม่เสร็จจากการกู้คืนครั้งก่อนที่ถูกขัดจังหวะออกจากโฟลเดอร์บันทึกแล้ว: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>อ่านไม่ครบทั้งไฟล์: %1 ไฟล์</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>บางส่วนของไฟล์เหล่านี้อ่านจากดิสก์ไม่ได้ ส่วนที่เหลือทั้งหมดบันทึกไว้แล้วในไฟล์ที่ระบุว่าไม่สมบูรณ์:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: อ่านไม่ได้ %2 จาก %3</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: อ่านตำแหน่งของข้อมูลหลัง %2 แรกไม่ได้ ส่วนที่เหลือ %3 บันทึกเป็นศูนย์</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>ยังไม่ได้ตรวจสอบ: %1 ไฟล์</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>หลังการฟอร์แมต ดิสก์ไม่ได้บันทึกแล้วว่าส่วนถัดไปของไฟล์เหล่านี้อยู่ที่ใด ไฟล์ถูกบันทึกราวกับว่าแต่ละไฟล์อยู่ต่อเนื่องเป็นชิ้นเดียว ซึ่งอาจไม่ถูกต้อง โปรดตรวจสอบก่อนใช้งาน ไฟล์เหล่านี้ถูกทำเครื่องหมายว่ายังไม่ได้ตรวจสอบ:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>เนื้อหาไม่ตรงกับชนิดไฟล์: %1 ไฟล์</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>บันทึกไฟล์เหล่านี้แล้ว แต่ไฟล์ไม่ได้ขึ้นต้นแบบไฟล์ชนิดเดียวกัน อาจว่างเปล่าหรือมีข้อมูลอื่นอยู่:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>ไฟล์ ขนาดรวม (</translation>
    </message>
    <message>
        <source>Recover files</source>
        <translation>กู้คืนไฟล์</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>กำลังกู้คืน:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>กู้คืนแล้ว</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>ไฟล์ ขนาดรวม (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, ความเร็ว</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>บันทึกไปที่:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>ยืนยันการปิด</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>กำลังกู้คืนข้อมูล การปิดโปรแกรมจะทำให้ไฟล์สูญหาย แนะนำให้กู้คืนต่อ</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>หยุดการกู้คืน</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>กู้คืนต่อ</translation>
    </message>
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (ไม่สมบูรณ์)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (ยังไม่ได้ตรวจสอบ)</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>กำลังรีเฟรชดิสก์ โปรดรอสักครู่</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>กำลังกลับไปหน้าแรก โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>การสแกนกำลังทำขั้นตอนปัจจุบันให้เสร็จ หากดิสก์มีขนาดใหญ่หรือทำงานช้า อาจใช้เวลาสักครู่</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>ดิสก์หยุดตอบสนอง การสแกนจึงไม่สามารถเสร็จสิ้นได้จนกว่าดิสก์จะตอบสนองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>กำลังสแกน</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>กำลังสแกนไฟล์ที่ถูกลบ</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>กำลังสแกนแบบละเอียด</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>กำลังสแกนพาร์ติชันที่ฟอร์แมต</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>กำลังสแกนตามลักษณะไฟล์</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>กำลังสแกนพาร์ติชันที่ถูกลบ</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>กำลังสแกนพาร์ติชันที่ระบบไฟล์ถูกเปลี่ยน</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>กำลังสแกนพาร์ติชันที่สูญหาย</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>กำลังสแกน: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation>ขนาดไฟล์</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>สถานะไฟล์</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">แท็กไฟล์</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>ชนิดไฟล์</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation>วันที่แก้ไข</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>กำลังสแกนดิสก์อยู่ หากปิดโปรแกรม ความคืบหน้าจะสูญหาย แนะนำให้สแกนต่อ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>ยืนยันการปิด</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>ปิดโปรแกรม</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>สแกนต่อ</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>สแกนไฟล์ที่ถูกลบ</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>ออกจากโปรแกรมหรือไม่ ข้อมูลที่ยังไม่บันทึกอาจสูญหาย</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>กำลังออก โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>ข้อแนะนำ</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>กำลังสแกนเดสก์ท็อป</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>กำลังสแกนถังรีไซเคิล</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>กำลังสแกนโฟลเดอร์ที่เลือก</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>กำลังสแกน: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>กำลังสแกน: เดสก์ท็อป</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>กำลังสแกน: ถังรีไซเคิล</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> ไฟล์</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(ทั้งหมด</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, พบไฟล์ </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>ระหว่างการกู้คืน อุปกรณ์ปลายทางเกิดความผิดปกติ โปรดเลือกตำแหน่งบันทึกไฟล์ที่กู้คืนอีกครั้ง</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>เวลาที่ใช้:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>การสแกนแบบขยาย</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>ผลการค้นหา: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>สแกนด่วนเสร็จแล้ว จำนวนไฟล์ที่พบ: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>ข้อผิดพลาดในการกู้คืน</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>สแกนเสร็จแล้ว: พบไฟล์ </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>การสแกนหยุดชะงัก</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>หยุดการสแกนชั่วคราว</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>กำลังจัดเรียงโฟลเดอร์: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>อ่านดิสก์ไม่ถูกต้อง โปรดตรวจสอบว่าเชื่อมต่ออุปกรณ์ไว้อย่างถูกต้อง</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>เคล็ดลับ: การสแกนแบบละเอียดกำลังค้นหาไฟล์เพิ่มเติมให้คุณ</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>ไฟล์ที่ถูกลบ</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>ถังรีไซเคิล</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>โฟลเดอร์ที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>กู้คืนเชิงลึก</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>ถังรีไซเคิล</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>อิมเมจ</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     ชื่อ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>วันที่สร้าง</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>วันที่แก้ไข</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>เส้นทาง</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark กู้คืนข้อมูล</translation>
    </message>
    <message>
        <source>back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>ออกจากการค้นหา</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>ภาพย่อ</translation>
    </message>
    <message>
        <source>list</source>
        <translation>รายการ</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>ตำแหน่งไฟล์</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>แสดงตัวอย่าง</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>ขนาด:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>เส้นทาง:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>เวลาที่แก้ไข:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>การสแกนเชิงลึกอาจพบไฟล์เพิ่มเติม</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>เริ่มสแกนเชิงลึก</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>ความเร็ว:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation type="vanished">ที่เลือก:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>ไฟล์ รวม</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>กู้คืนทันที</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>ล้างตัวกรอง</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">ปิด</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>การสแกนที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>สแกนเชิงลึก</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>สแกนหลังฟอร์แมต</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>สแกนตามลายเซ็นไฟล์</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>สแกนพาร์ติชันที่ถูกลบ</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>สแกนหลังเปลี่ยนระบบไฟล์</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>สแกนพาร์ติชันที่สูญหาย</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>แสดงตัวอย่างรายการ</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>แสดงตัวอย่างในโหมด HEX</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>แจ้งเตือนการย้อนกลับ</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>กำลังสแกนดิสก์ การกลับไปหน้าหลักจะทำให้ความคืบหน้าของการสแกนสูญหาย แนะนำให้กู้คืนต่อ</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>กลับหน้าแรก</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>สแกนดิสก์เสร็จแล้ว การกลับไปหน้าหลักจะทำให้ผลการสแกนสูญหาย แนะนำให้กู้คืนต่อ</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>กู้คืนต่อ</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>กำลังกลับไปหน้าแรก โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>แจ้งเตือนการหยุด</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>กำลังสแกนดิสก์ หลังหยุดแล้วจะไม่พบข้อมูลที่สูญหายทั้งหมด ต้องการหยุดจริงหรือไม่?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>ยืนยันการหยุด</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>กำลังหยุดการสแกน กรุณารอสักครู่...</translation>
    </message>
    <message>
        <source>Scan stopped: File found </source>
        <translation>หยุดการสแกนแล้ว: พบไฟล์ </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>ซ่อนตัวอย่าง</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>แสดงตัวอย่าง</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>ผลการค้นหา</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>ที่เลือก (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>คลิกไฟล์เพื่อดูตัวอย่างที่นี่</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>ดิสก์หยุดตอบสนอง การสแกนจึงสิ้นสุดลง ไฟล์ที่พบจนถึงตอนนี้แสดงอยู่ในรายการ โปรดตรวจสอบการเชื่อมต่อของดิสก์ก่อนสแกนอีกครั้ง</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>ดิสก์ไม่ตอบสนอง</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>ดิสก์นี้ไม่ตอบสนองขณะอ่านข้อมูล การสแกนอาจไม่พบอะไรเลยและหยุดลงเมื่อดิสก์หยุดตอบสนอง โปรดตรวจสอบการเชื่อมต่อ หรือจะสแกนเลยก็ได้</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>สแกนเลย</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>ปล่อยการสแกนไว้และออก</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>ปล่อยการสแกนไว้และกลับหน้าแรก</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>ไม่สามารถอ่านดิสก์ได้</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>อ่านดิสก์บางส่วนไม่ได้: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>การอ่านทุกครั้งล้มเหลว ตรวจสอบการเชื่อมต่อ หากการเชื่อมต่อปกติ ดิสก์อาจกำลังเสีย</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>ไฟล์ที่อยู่ในส่วนนั้นอาจไม่สมบูรณ์ ควรกู้คืนไฟล์ที่ต้องการไปยังดิสก์อื่นโดยเร็ว เพราะดิสก์ที่กำลังเสียอาจแย่ลงได้</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>การสแกนถูกขัดจังหวะ: พบไฟล์ </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>ดิสก์ถูกตัดการเชื่อมต่อระหว่างการสแกน จึงสแกนไม่ครบจนจบ</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>สแกนเสร็จแล้วแต่มีข้อผิดพลาดในการอ่าน: พบไฟล์ </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>อ่านดิสก์ไม่ได้เลยแม้แต่ส่วนเดียว</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>อ่านดิสก์ไม่ได้ %1 ไฟล์ที่อยู่ในส่วนนั้นอาจไม่สมบูรณ์</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>ปล่อยการสแกนไว้และเก็บไฟล์ที่พบ</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>การสแกนล่าสุดยังรอดิสก์ที่หยุดตอบสนองอยู่ จึงยังเริ่มการสแกนใหม่ไม่ได้ จะเริ่มได้ทันทีที่ดิสก์นั้นตอบสนองอีกครั้งหรือถูกถอดออก</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ดิสก์ %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>พื้นที่ว่างของดิสก์ %1</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>ถังรีไซเคิล</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">ขนาด</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">เส้นทาง</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">เดสก์ท็อป</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">ไฟล์ที่ถูกลบ</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>ไม่ว่าง (มีโปรแกรมที่กำลังทำงานใช้อยู่)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>ไม่มีพื้นที่เหลือบนโวลุ่ม</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>โวลุ่มเป็นแบบอ่านอย่างเดียว</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>ข้อผิดพลาด I/O บนอุปกรณ์</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>ไม่ได้รับอนุญาต (ได้รับการป้องกันไม่ให้เปลี่ยนแปลง)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>โฟลเดอร์ยังมีสิ่งที่ทำลายไม่ได้อยู่</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>ข้อผิดพลาด (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>ถูกย้ายหรือแทนที่ระหว่างการทำลาย</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">มีฮาร์ดลิงก์อื่นอยู่: ลบเฉพาะชื่อนี้ ข้อมูลยังคงอยู่ภายใต้ชื่ออื่น</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>ถูกลบก่อนที่จะเขียนทับจนครบ</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>รายการนี้หรือโฟลเดอร์ในเส้นทางของรายการเปลี่ยนไปหลังจากเพิ่ม</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>ปฏิเสธ ไม่มีการแตะต้องสิ่งใด: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>ไม่พบ: ถูกย้ายหรือลบหลังจากเพิ่ม ไม่มีสิ่งใดถูกทำลาย</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>เป็นจุดเมานต์</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>ไม่ได้บันทึกตำแหน่งไว้ตอนเพิ่ม</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ไม่ใช่ไฟล์ปกติ</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>ยกเลิกแล้ว: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>ไม่ได้ทำลาย ยังอยู่ที่เดิม: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>ไม่ได้แตะต้องจุดเมานต์ที่อยู่ภายใน</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>ทำลายไม่ครบ: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(และอีก %n รายการ)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>ยกเลิกแล้ว: บางส่วนยังคงอยู่</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>ยกเลิกแล้ว: มีไฟล์ถูกลบก่อนที่จะเขียนทับจนครบ</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>ชื่อนี้เป็นของไฟล์อื่นแล้ว</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>ไม่ได้เขียนทับข้อมูลเพราะชื่ออื่น (ฮาร์ดลิงก์) ใช้ข้อมูลนี้ร่วมกัน และลบชื่อนี้ไม่ได้: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>ไม่ได้เขียนทับข้อมูลเพราะชื่ออื่น (ฮาร์ดลิงก์) ใช้ข้อมูลนี้ร่วมกัน ลบชื่อนี้แล้ว</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>ไฟล์มีขนาดใหญ่ขึ้นระหว่างการทำลาย</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>ไม่ได้ทำลาย: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>ระบบไฟล์ไม่ได้ระบุว่าข้อมูลอยู่ที่ใด จึงเขียนทับข้อมูลใดไม่ได้เลย</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>ลบเฉพาะชื่อนี้: ข้อมูลไม่ได้ถูกเขียนทับ เพราะชื่ออื่น (ฮาร์ดลิงก์) ใช้ข้อมูลนี้ร่วมกัน</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">กำลังโหลดอุปกรณ์...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark กู้คืนข้อมูล</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>กำลังโหลด กรุณารอสักครู่...</translation>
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
        <translation>ตรวจสอบการเชื่อมต่ออุปกรณ์</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* หากไม่พบอุปกรณ์เก็บข้อมูลภายนอก ให้เปลี่ยนเครื่องอ่านการ์ดหรือพอร์ต USB แล้วลองใหม่</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ไม่แสดงดิสก์ อุปกรณ์อาจเสียหายหรือระบบอ่านไม่ได้ คุณสามารถตรวจสอบ&lt;span style=&quot; color:#20b7f8;&quot;&gt;การจัดการดิสก์&lt;/span&gt;หรือ&lt;span style=&quot; color:#20b7f8;&quot;&gt;ติดต่อฝ่ายสนับสนุนทางเทคนิค&lt;/span&gt;เพื่อขอความช่วยเหลือ&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>เมื่อกู้คืนข้อมูลจากกล้อง</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>กรุณาปิดกล้องก่อน ถอดการ์ด SD ใส่ในเครื่องอ่านการ์ด แล้วลองกู้คืนข้อมูล</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>เมื่อระบบไม่รู้จักอุปกรณ์ USB</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>กรุณาเสียบอุปกรณ์ USB ที่พอร์ตด้านหลังเครื่องคอมพิวเตอร์ แล้วลองกู้คืนข้อมูล</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>การจัดการดิสก์</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>คู่มือ</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>เว็บไซต์ทางการ</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>ตรวจหาเวอร์ชันใหม่</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>เกี่ยวกับเรา</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark กู้คืนข้อมูล</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>กู้คืนด้วยการสแกนด่วน</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>กู้คืน USB/การ์ดหน่วยความจำ</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>กู้คืนหลังล้างถังรีไซเคิล</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>กู้คืนหลังฟอร์แมตดิสก์</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>กู้คืนเชิงลึก</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>กู้คืนรูปแบบไฟล์ที่กำหนดเอง</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>สร้างอิมเมจดิสก์</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>กู้คืนจากอิมเมจ</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>ดูข้อมูล HEX</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>ทำลายไฟล์</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>โหมดกู้คืนตามสถานการณ์</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>โหมดผู้เชี่ยวชาญ</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>โหมดผู้เชี่ยวชาญ</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>โหมดสถานการณ์</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">กล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>หัวข้อข้อความ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>MirrorTrailer</name>
    <message>
        <source>unknow</source>
        <translation>ไม่ทราบ</translation>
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
        <translation>สแกน</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>เดสก์ท็อป</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>ถังรีไซเคิล</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>เส้นทางที่กำหนดเอง</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>เอกสาร</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>ไม่สามารถทำลายอุปกรณ์ ไปป์ หรือซ็อกเก็ต</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>ไม่สามารถลบไดเรกทอรีราก</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>ไม่สามารถลบไดเรกทอรีสำคัญของระบบ (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>ไม่สามารถลบไดเรกทอรีที่เก็บไดเรกทอรีของผู้ใช้ทั้งหมด</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>ไม่สามารถลบไดเรกทอรีผู้ใช้</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>ไม่สามารถลบไดเรกทอรีระบบที่ได้รับการป้องกัน ($Recycle.Bin)</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>ไม่สามารถลบไดเรกทอรีระบบที่ได้รับการป้องกัน (System Volume Information)</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>ไม่สามารถลบไดเรกทอรีเดสก์ท็อปของผู้ใช้ปัจจุบัน</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>ไม่สามารถลบไดเรกทอรีของโปรแกรมที่กำลังทำงาน</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>ไม่สามารถลบไดเรกทอรีที่มีโปรแกรมนี้อยู่</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>เส้นทางเปลี่ยนไประหว่างการตรวจสอบ</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>ไม่สามารถทำลายจุดเมานต์</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>แสดงตัวอย่าง</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>ไฟล์ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>ไฟล์ถัดไป</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>ที่เลือก:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>ไฟล์ รวม</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>กู้คืน</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>ก่อนซ่อมแซม</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>ไฟล์เสียหาย ไม่สามารถแสดงตัวอย่างได้</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>กำลังซ่อมแซม</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>อัปโหลดเพื่อซ่อมแซม</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>ชื่อ:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>ขนาด:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>เวลาที่แก้ไข:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>กู้คืน</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation>แล้วเปิดดู</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>ไฟล์อาจถูกล้างหรือถูกเขียนทับ ข้อมูลเสียหาย ไม่สามารถแสดงตัวอย่างและกู้คืนได้</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>แสดงตัวอย่างไม่สำเร็จ</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>รูปแบบไฟล์นี้แสดงตัวอย่างไม่ได้ คุณสามารถดูได้หลัง</translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation>ไปยังคอมพิวเตอร์ของคุณ</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>ไฟล์ที่เข้ารหัสแสดงตัวอย่างไม่ได้ กรุณาดูหลัง</translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation>ไปยังคอมพิวเตอร์ของคุณ</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>ไฟล์ใหญ่เกินกว่าจะแสดงตัวอย่าง</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>ไฟล์ใหญ่กว่า</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation> แสดงตัวอย่างไม่ได้ กรุณา</translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>หลังซ่อมแซม</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>ไม่สามารถแสดงตัวอย่างไฟล์ที่เข้ารหัส</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>แสดงตัวอย่าง</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>กำลังโหลด...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>โหลดไม่สำเร็จหรือไม่รองรับ</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>กำลังซ่อมแซมไฟล์</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>ไฟล์เสียหายและซ่อมแซมไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>ซ่อมแซมเสร็จแล้ว รูปแบบหรือเนื้อหาบางส่วนอาจสูญหาย กรุณาตรวจสอบหลังกู้คืน</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>ซ่อมแซมไม่สำเร็จ กรุณาอัปโหลดไฟล์เพื่อซ่อมแซมออนไลน์</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>กำลังวิเคราะห์และสร้างโครงสร้างและข้อมูลของไฟล์ใหม่ทางออนไลน์ กรุณารอจนซ่อมแซมเสร็จ...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>ข้อควรทราบ</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>กำลังซ่อมแซมเอกสารทางออนไลน์</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>หยุดการซ่อมแซม</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>ซ่อมแซมต่อ</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>การซ่อมแซมบนคลาวด์ใช้การอัปโหลดและดาวน์โหลดที่เข้ารหัส และไม่บันทึกไฟล์ จึงไม่ต้องกังวลเรื่องข้อมูลส่วนตัวรั่วไหล</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>การแสดงตัวอย่างใช้เวลานานเกินไป คุณสามารถดูไฟล์ได้หลังจากกู้คืนแล้ว</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>ปิดการแสดงตัวอย่างอยู่: ไม่มีผู้ใช้เดสก์ท็อปสำหรับสร้างตัวอย่าง และไม่มีบัญชีสำหรับแสดงตัวอย่าง</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>ปิดการแสดงตัวอย่างอยู่: ไม่สามารถเริ่มโปรแกรมแสดงตัวอย่างได้</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>ผลิตภัณฑ์นี้ไม่รองรับการทำงานในสภาพแวดล้อม Wine</translation>
    </message>
    <message>
        <source>Risk Warning</source>
        <translation>คำเตือนความเสี่ยง</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>เลือกใหม่</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>ข้อผิดพลาดในการกู้คืน</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>อ่านดิสก์ไม่ถูกต้อง โปรดตรวจสอบว่าเชื่อมต่ออุปกรณ์ไว้อย่างถูกต้อง</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>ระหว่างการกู้คืน อุปกรณ์ปลายทางเกิดความผิดปกติ โปรดเลือกตำแหน่งบันทึกไฟล์ที่กู้คืนอีกครั้ง</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark กำลังทำงานอยู่แล้ว แต่ไม่ตอบสนองในขณะนี้ อาจกำลังทำงานกับดิสก์ที่ตอบสนองช้า ต้องการรอ หรือออกแล้วลองใหม่ภายหลัง?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>รอ</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;อย่าบันทึกข้อมูลลงในพาร์ติชันนี้&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;หากบันทึกต่อ ข้อมูลไฟล์อาจ&lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;ถูกเขียนทับ สูญหายถาวร หรือเสียหาย&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt; แนะนำให้เชื่อมต่ออุปกรณ์จัดเก็บข้อมูลภายนอก (เช่น แฟลชไดรฟ์ USB หรือฮาร์ดดิสก์พกพา) แล้วเลือกตำแหน่งอื่นในการบันทึก&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark ไม่สามารถบอกได้ว่าโฟลเดอร์นี้อยู่บนดิสก์ที่กำลังกู้คืนหรือไม่&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;หากใช่ การบันทึกที่นั่นจะ&lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;เขียนทับไฟล์ที่คุณต้องการกู้คืน&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt; โปรดเชื่อมต่ออุปกรณ์จัดเก็บข้อมูลภายนอก (เช่น แฟลชไดรฟ์ USB หรือฮาร์ดดิสก์พกพา) แล้วเลือกโฟลเดอร์บนอุปกรณ์นั้น&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark เปิดอยู่แล้วด้วยสิทธิ์ผู้ดูแลระบบ เพื่อความปลอดภัย โปรแกรมจะไม่รับไฟล์ที่จะทำลายจากโปรแกรมอื่น ขณะนี้หน้าต่างของโปรแกรมอยู่ด้านหน้าแล้ว โปรดเลือกไฟล์ที่จะทำลายที่นั่น</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>การค้นหาที่กำลังทำงานอยู่ที่นี่จะหยุดลง</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>ไฟล์ที่พบที่นี่จะไม่แสดงอีกต่อไป: หากต้องการกู้คืนบางไฟล์ก่อน ให้เก็บหน้าต่างนี้ไว้</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>สิ่งที่หน้าต่างนี้กำลังทำอยู่จะหยุดลง</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark พร้อมสิทธิ์ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark ถูกเปิดอีกครั้งด้วยสิทธิ์ผู้ดูแลระบบเพื่อให้สามารถอ่านดิสก์ของคุณได้ และจะแทนที่หน้าต่างนี้</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>เก็บหน้าต่างนี้ไว้</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark ไม่ได้สแกน “%1”: โปรแกรมที่ขอทำงานภายใต้บัญชีที่ไม่มีสิทธิ์อ่านโฟลเดอร์นั้น</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark ไม่ได้สแกน “%1”: โฟลเดอร์ไม่ตอบสนอง ดิสก์หรือโฟลเดอร์แชร์ในเครือข่ายของโฟลเดอร์นี้อาจไม่ตอบสนอง</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark ไม่ได้สแกน “%1” ให้โปรแกรมที่ขอ: รายการนี้หมายถึงไดรฟ์ทั้งไดรฟ์ หากต้องการสแกนไดรฟ์ ให้เลือกไดรฟ์ที่นี่ในหน้าต่าง Fennmark</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark ไม่ได้สแกน “%1”: โปรแกรมกำลังทำงานอยู่ โปรดลองอีกครั้งเมื่องานในหน้าต่างนี้เสร็จสิ้น</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark ไม่พบไดรฟ์ที่ไม่มีระบบไฟล์ (RAW) ให้สแกน โปรดเลือกดิสก์ที่นี่ในหน้าต่าง Fennmark</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark สแกน “%1” ไม่ได้: ไม่มีโฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>ไฟล์ที่กู้คืนถูกเขียนไปยัง &quot;%1&quot; แต่โฟลเดอร์นั้นถูกตัดการเชื่อมต่อระหว่างการกู้คืน (ไดรฟ์ถูกยกเลิกการเมานต์หรือถูกถอดออก) จึงไม่สามารถเข้าถึงไฟล์ที่นั่นได้ในขณะนี้ โปรดเชื่อมต่อไดรฟ์อีกครั้งแล้วดูในโฟลเดอร์นั้น หรือกู้คืนไฟล์อีกครั้งไปยังโฟลเดอร์อื่น</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>เพิ่มเติม</translation>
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
        <translation>ติดต่อเรา</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>เมนู</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>ย่อ</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>ขยายเต็มจอ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>คืนขนาด</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>พื้นที่ว่าง</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>พาร์ติชันที่ซ่อน</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>ไม่ตอบสนอง</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 ไม่มีอยู่หรือเข้าถึงไม่ได้</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 เป็นโฟลเดอร์ ไม่ใช่อิมเมจดิสก์</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 เป็นไปป์ ไม่ใช่อิมเมจดิสก์</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 เป็นซ็อกเก็ต ไม่ใช่อิมเมจดิสก์</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 เป็นอุปกรณ์ ไม่ใช่อิมเมจดิสก์</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ว่างเปล่า</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 สั้นกว่าหนึ่งเซกเตอร์ สั้นเกินกว่าจะเป็นอิมเมจดิสก์</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 ไม่ใช่ไฟล์อิมเมจดิสก์</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>อ่านไม่ได้</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">ไม่สามารถลบไดเรกทอรีราก</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">ไม่สามารถลบไดเรกทอรีสำคัญของระบบ (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">ไม่สามารถลบไดเรกทอรีผู้ใช้</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">ไม่สามารถลบไดเรกทอรีของโปรแกรมที่กำลังทำงาน</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">ไม่สามารถลบไดเรกทอรีที่มีโปรแกรมนี้อยู่</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">สแกนด่วน</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">USB และการ์ดหน่วยความจำ</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">ถังรีไซเคิล</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">พาร์ติชันที่ถูกฟอร์แมต</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">กู้คืนเชิงลึก</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">ประเภทไฟล์ที่กำหนดเอง</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">สร้างอิมเมจดิสก์</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">กู้คืนจากอิมเมจดิสก์</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">ตัวดูดิสก์</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">ทำลายไฟล์</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">เครื่องมือขั้นสูง</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">กลับไปที่การกู้คืน</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">เลือกที่ที่ไฟล์หายไป แล้วสแกนที่นั่น</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">เลือก USB หรือการ์ดหน่วยความจำที่จะสแกน</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">กู้คืนไฟล์ที่ล้างออกจากถังรีไซเคิล</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">กู้คืนไฟล์จากพาร์ติชันที่ถูกฟอร์แมต</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">ค้นหาทั้งดิสก์ทีละเซกเตอร์</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">ค้นหาไฟล์ตามประเภทที่คุณกำหนด</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">บันทึกดิสก์เป็นไฟล์อิมเมจ</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">กู้คืนไฟล์จากอิมเมจดิสก์</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">ดูเซกเตอร์ของดิสก์</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">ทำลายไฟล์จนกู้คืนไม่ได้</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">เครื่องมือนี้จะมาในเวอร์ชันถัดไปของโปรแกรม</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">สแกนทั้งดิสก์</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">เดสก์ท็อป</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">สแกน</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">ถังรีไซเคิล</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>ไม่สามารถบันทึกอิมเมจลงดิสก์ที่กำลังคัดลอก</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>ไม่สามารถบันทึกอิมเมจลงพาร์ติชันที่กำลังคัดลอก</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>พื้นที่ว่างไม่พอ</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 เก็บไฟล์ได้ไม่เกิน 4 GB กรุณาเลือกที่อื่นหรือไดรฟ์ NTFS</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>อิมเมจบันทึกได้เฉพาะเป็นไฟล์ในโฟลเดอร์บนดิสก์</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>มีไฟล์ชื่อนี้อยู่แล้ว กรุณาเลือกชื่อใหม่</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>เลือกพาร์ติชันหรือดิสก์ที่จะคัดลอกเป็นอิมเมจ</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>รายการพาร์ติชัน</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>รายการดิสก์</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>อุปกรณ์ไม่มีสื่อ กรุณาเชื่อมต่อแล้วลองใหม่</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>กรุณาเลือกที่เก็บไฟล์อิมเมจดิสก์!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>คำแนะนำ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>พาร์ทิชันในเครื่อง</translation>
    </message>
    <message>
        <source>next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>เลือกโฟลเดอร์ตัวอย่าง เพื่อดึงลักษณะเฉพาะและกู้คืน</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>รูปแบบเริ่มต้น</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>รูปแบบที่กำหนดเอง</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>หากไม่พบรูปแบบไฟล์ที่ต้องการกู้คืน โปรดใช้รูปแบบไฟล์ที่กำหนดเอง</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>last</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>โปรดเลือกโฟลเดอร์ตัวอย่าง</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>โปรดเลือกชนิดไฟล์ที่ต้องการกู้คืน</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>สแกน</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>เลือกดิสก์/พาร์ติชันของไฟล์ที่หายเพื่อสแกนเชิงลึกและกู้คืน</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>ดิสก์แบบไดนามิกไม่รองรับการกู้คืนเชิงลึก กรุณาเปลี่ยนไปที่ </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>สแกนด่วน</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> แล้วเลือกพาร์ติชันที่จะกู้คืน</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>รายการดิสก์</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>เพิ่มไฟล์หรือโฟลเดอร์ที่ต้องการทำลาย</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>หมายเหตุ: ไฟล์ที่ทำลายแล้วจะกู้คืนไม่ได้ โปรดดำเนินการอย่างระมัดระวัง</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>ทำลายทันที</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>ประวัติการทำลาย</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>เพิ่มไฟล์</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>เพิ่มโฟลเดอร์</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>เพิ่มไฟล์หรือโฟลเดอร์ที่จะทำลาย</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>ข้อแนะนำ</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>ไม่สามารถทำลายไฟล์หรือโฟลเดอร์ของระบบได้ เนื่องจากอาจทำให้ระบบทำงานผิดปกติ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>เลือกไฟล์</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>เลือกโฟลเดอร์</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>ทำลายไฟล์</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>ไฟล์หรือโฟลเดอร์ที่เลือกจะถูกลบอย่างถาวรและกู้คืนไม่ได้ ต้องการดำเนินการต่อหรือไม่</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>เลือกรายการที่จะทำลาย {0} รายการ ทำลายสำเร็จ {1} รายการ ล้มเหลว {2} รายการ โปรดปิดโปรแกรมที่กำลังใช้ไฟล์เหล่านั้นหรือรีสตาร์ทคอมพิวเตอร์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>เลือกรายการที่จะทำลาย 0 รายการ ทำลายสำเร็จ 0 รายการ</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>เลือกรายการที่จะทำลาย {0} รายการ ทำลายสำเร็จ {1} รายการ ไม่ได้ทำลาย {2} รายการ</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>เลือกรายการที่จะทำลาย {0} รายการ ทำลายสำเร็จ {1} รายการ ล้มเหลว {2} รายการ ไม่ได้ทำลาย {3} รายการ โปรดปิดโปรแกรมที่กำลังใช้ไฟล์เหล่านั้นหรือรีสตาร์ทคอมพิวเตอร์แล้วลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>เลือกพาร์ติชันหรือดิสก์เพื่อดูข้อมูล HEX</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>รายการพาร์ติชัน</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>ดูข้อมูล</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>รายการดิสก์</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>เลือกพาร์ติชันที่ฟอร์แมตผิดพลาดเพื่อสแกนและกู้คืน</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>พาร์ติชันดิสก์ในเครื่อง</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>พาร์ติชัน USB</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>ตำแหน่งที่ระบุ</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>พาร์ติชันดิสก์ในเครื่อง</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>เลือกตำแหน่งของไฟล์ที่หายเพื่อสแกนและกู้คืน</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>อิมเมจดิสก์ที่บันทึกไว้</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>เลือกอิมเมจดิสก์ที่บันทึกไว้เพื่อสแกนและกู้คืน</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>เปิดไฟล์อิมเมจ</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>โหลดอิมเมจนี้แล้ว</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>นี่ไม่ใช่อิมเมจดิสก์ที่อ่านได้</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>ตำแหน่งที่ระบุ</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>ถังรีไซเคิล</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>เลือกตำแหน่งที่ไฟล์อยู่ก่อนถูกย้ายไปถังรีไซเคิลเพื่อสแกนและกู้คืน</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>พาร์ติชันดิสก์ในเครื่อง</translation>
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
        <translation>เลือกดิสก์/พาร์ติชันของไฟล์ที่หายเพื่อสแกนและกู้คืน</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>อุปกรณ์ภายนอก</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>ไม่พบอุปกรณ์ USB</translation>
    </message>
</context>
</TS>
