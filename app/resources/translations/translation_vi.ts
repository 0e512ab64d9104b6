<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>làm mới</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>Văn phòng</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Tài liệu</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>Ảnh RAW</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Âm thanh</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Tệp nén</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Cơ sở dữ liệu</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Không có phần mở rộng</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Vị trí</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="unfinished"></translation>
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
        <translation>Nội dung thông báo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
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
        <translation>Lời nhắc</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Chọn các tệp hoặc thư mục bạn muốn khôi phục</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Nhấp vào &quot;Khôi phục ngay&quot;</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Tôi đã hiểu</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Đang làm mới ổ đĩa, vui lòng chờ</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Đang quay về trang chủ, vui lòng chờ...</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Đang quét</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Đang quét tệp đã xóa</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Đang quét sâu</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Đang quét phân vùng đã định dạng</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Đang quét theo đặc trưng tệp</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Đang quét phân vùng đã xóa</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Đang quét phân vùng bị thay đổi hệ thống tệp</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Đang quét phân vùng bị mất</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Đang quét: </translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>tiêu đề thông báo</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Xem thêm</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>dung lượng trống</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Phân vùng ẩn</translation>
    </message>
</context>
</TS>
