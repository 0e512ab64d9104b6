<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>รีเฟรช</translation>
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
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>ออฟเซ็ต</translation>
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
        <translation>&lt;b&gt;ไม่สามารถอ่านดิสก์ของคุณได้หากไม่มีสิทธิ์ผู้ดูแลระบบ&lt;/b&gt;&lt;br&gt;Fennmark อ่านดิสก์เท่านั้นและไม่เคยแก้ไขดิสก์ แต่ระบบอนุญาตให้เฉพาะผู้ดูแลระบบอ่านดิสก์ได้ หากต้องการค้นหาไฟล์ที่ถูกลบบนดิสก์ ให้ปิด Fennmark แล้วเปิดใหม่ และป้อนรหัสผ่านผู้ดูแลระบบเมื่อระบบถาม คุณยังสามารถเปิดจากเทอร์มินัลได้ด้วยคำสั่ง:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;ระหว่างนี้คุณยังเปิดอิมเมจดิสก์และค้นหาในโฟลเดอร์ด้านล่างได้</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>อุปกรณ์</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>เกี่ยวกับ Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark กู้คืนไฟล์
เวอร์ชัน %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>เปิดอิมเมจดิสก์...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>เปิดอิมเมจดิสก์</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>ไม่มีดิสก์ที่แสดง: การอ่านดิสก์ต้องใช้สิทธิ์ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>อิมเมจดิสก์ %1 รายการ; การอ่านดิสก์ต้องใช้สิทธิ์ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 อุปกรณ์</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>เดสก์ท็อป</translation>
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
        <source>Scan requested: %1</source>
        <translation>คำขอสแกน: %1</translation>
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
        <translation type="vanished">ขนาดไฟล์</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">สถานะไฟล์</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">แท็กไฟล์</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="vanished">ชนิดไฟล์</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">วันที่แก้ไข</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">กำลังสแกนดิสก์อยู่ หากปิดโปรแกรม ความคืบหน้าจะสูญหาย แนะนำให้สแกนต่อ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">ยกเลิก</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">ตกลง</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">ยืนยันการปิด</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">ปิดโปรแกรม</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">สแกนต่อ</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">สแกนไฟล์ที่ถูกลบ</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">ออกจากโปรแกรมหรือไม่ ข้อมูลที่ยังไม่บันทึกอาจสูญหาย</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">ออก</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">กำลังออก โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">ข้อแนะนำ</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">กำลังสแกนเดสก์ท็อป</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">กำลังสแกนถังรีไซเคิล</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">กำลังสแกนโฟลเดอร์ที่เลือก</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">กำลังสแกน: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">กำลังสแกน: เดสก์ท็อป</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">กำลังสแกน: ถังรีไซเคิล</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> ไฟล์</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(ทั้งหมด</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, พบไฟล์ </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">ระหว่างการกู้คืน อุปกรณ์ปลายทางเกิดความผิดปกติ โปรดเลือกตำแหน่งบันทึกไฟล์ที่กู้คืนอีกครั้ง</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">เวลาที่ใช้:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">การสแกนแบบขยาย</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">ผลการค้นหา: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">สแกนด่วนเสร็จแล้ว จำนวนไฟล์ที่พบ: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">ข้อผิดพลาดในการกู้คืน</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">สแกนเสร็จแล้ว: พบไฟล์ </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">การสแกนหยุดชะงัก</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">หยุดการสแกนชั่วคราว</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">กำลังจัดเรียงโฟลเดอร์: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">อ่านดิสก์ไม่ถูกต้อง โปรดตรวจสอบว่าเชื่อมต่ออุปกรณ์ไว้อย่างถูกต้อง</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">เคล็ดลับ: การสแกนแบบละเอียดกำลังค้นหาไฟล์เพิ่มเติมให้คุณ</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation>กำลังโหลดอุปกรณ์...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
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
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>ผลิตภัณฑ์นี้ไม่รองรับการทำงานในสภาพแวดล้อม Wine</translation>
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
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>พื้นที่ว่าง</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>พาร์ติชันที่ซ่อน</translation>
    </message>
</context>
</TS>
