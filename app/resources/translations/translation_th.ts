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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>ไฟล์ Office ที่ยังไม่ได้บันทึก</translation>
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
</context>
<context>
    <name>MRecoveryFinishDlg</name>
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
</context>
<context>
    <name>MRecoveryProcessDlg</name>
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
        <translation>ชนิดไฟล์</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">วันที่แก้ไข</translation>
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
        <translation>ที่เลือก:</translation>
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
        <translation>ปิด</translation>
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
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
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
        <translation>เส้นทาง</translation>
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
        <translation>เดสก์ท็อป</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>ไฟล์ที่ถูกลบ</translation>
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
