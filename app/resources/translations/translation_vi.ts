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
        <translation>&lt;b&gt;Không thể đọc ổ đĩa nếu không có quyền quản trị.&lt;/b&gt;&lt;br&gt;Fennmark chỉ đọc ổ đĩa và không bao giờ thay đổi chúng, nhưng hệ thống chỉ cho phép quản trị viên đọc ổ đĩa. Để tìm tệp đã xóa trên ổ đĩa, hãy đóng Fennmark, khởi động lại và nhập mật khẩu quản trị khi được hỏi. Bạn cũng có thể khởi động từ terminal bằng lệnh:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Trong lúc chờ, bạn vẫn có thể mở ảnh đĩa và tìm trong các thư mục bên dưới.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>Giới thiệu Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark khôi phục tệp
Phiên bản %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Mở ảnh đĩa...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Mở ảnh đĩa</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>Không có ổ đĩa nào: đọc ổ đĩa cần quyền quản trị</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 ảnh đĩa; đọc ổ đĩa cần quyền quản trị</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 thiết bị</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Màn hình nền</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Tài liệu</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation>Yêu cầu quét: %1</translation>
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
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation type="vanished">Kích thước tệp</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">Trạng thái tệp</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Thẻ tệp</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="vanished">Loại tệp</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Ngày sửa đổi</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">Đang quét ổ đĩa. Nếu đóng phần mềm, tiến trình quét sẽ bị mất. Bạn nên tiếp tục quét.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Hủy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Xác nhận đóng</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Đóng phần mềm</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Tiếp tục quét</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Quét tệp đã xóa</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Thoát chương trình? Dữ liệu chưa lưu có thể bị mất.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Thoát</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Đang thoát, vui lòng chờ...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Lời nhắc</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Đang quét màn hình nền</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Đang quét Thùng rác</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Đang quét các thư mục đã chọn</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Đang quét: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Đang quét: Màn hình nền</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Đang quét: Thùng rác</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> tệp</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(tổng</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, tệp đã tìm thấy </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">Trong quá trình khôi phục, thiết bị đích gặp sự cố. Vui lòng chọn lại đường dẫn lưu tệp khôi phục.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Thời gian đã qua:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Quét mở rộng</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Kết quả tìm kiếm: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Đã quét nhanh xong, số tệp tìm thấy: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Lỗi khôi phục</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Đã quét xong: tìm thấy tệp </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Quá trình quét bị gián đoạn</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Đã tạm dừng quét</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Đang sắp xếp thư mục: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">Không đọc được ổ đĩa đúng cách. Vui lòng kiểm tra kết nối thiết bị.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Mẹo: Quét sâu đang tìm thêm tệp cho bạn</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation>Đang tải thiết bị...</translation>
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
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Sản phẩm này không hỗ trợ chạy trong môi trường Wine.</translation>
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
