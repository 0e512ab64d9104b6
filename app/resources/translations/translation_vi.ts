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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Tệp Office chưa lưu</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hôm qua</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>7 ngày qua</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>30 ngày qua</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tất cả tệp</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Ngày kết thúc ở trước ngày bắt đầu.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Nhỏ hơn 1 MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Lớn hơn 1 GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tất cả tệp</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Kích thước không được âm.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>Kích thước dưới không phải là số nguyên.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Hãy nhập kích thước trên.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>Kích thước trên không phải là số nguyên.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>Kích thước trên phải lớn hơn 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Hãy chọn đơn vị.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>Kích thước quá lớn.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>Kích thước trên nhỏ hơn kích thước dưới.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Tệp đã xóa</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Tệp hiện có</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tất cả tệp</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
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
        <translation>Xóa bộ lọc này</translation>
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
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Chuẩn bị khôi phục tệp</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Hãy chọn nơi lưu dữ liệu của bạn:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Chọn thư mục lưu</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Đã chọn:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>tệp, tổng dung lượng (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Dung lượng trống trên đĩa đích</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>Thư mục đã chọn không đủ dung lượng. Hãy chọn thư mục trên phân vùng khác</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Không thể lưu vào đường dẫn đã chọn. Hãy chọn lại</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Khôi phục cấu trúc thư mục</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Hãy lưu vào bộ nhớ ngoài để tránh hỏng tệp. Kết nối ổ USB/ổ ngoài.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>Không thể lưu tệp vào phân vùng chứa tệp gốc. Hãy chọn vị trí lưu mới</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Hãy chọn thư mục lưu tệp</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>Recovery completed</source>
        <translation>Khôi phục hoàn tất</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Đã khôi phục</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>tệp, tổng dung lượng (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Xem tệp</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Đường dẫn lưu: </translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>Recover files</source>
        <translation>Khôi phục tệp</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Đang khôi phục:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Đã khôi phục</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>tệp, tổng dung lượng (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, tốc độ</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Lưu vào:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Xác nhận đóng</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Đang khôi phục dữ liệu. Đóng phần mềm sẽ làm mất tệp. Bạn nên tiếp tục khôi phục.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Dừng khôi phục</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Tiếp tục khôi phục</translation>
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
        <translation>Loại tệp</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Ngày sửa đổi</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>Đang quét ổ đĩa. Nếu đóng phần mềm, tiến trình quét sẽ bị mất. Bạn nên tiếp tục quét.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Xác nhận đóng</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Đóng phần mềm</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Tiếp tục quét</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Quét tệp đã xóa</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Thoát chương trình? Dữ liệu chưa lưu có thể bị mất.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Đang thoát, vui lòng chờ...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Lời nhắc</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Đang quét màn hình nền</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Đang quét Thùng rác</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Đang quét các thư mục đã chọn</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Đang quét: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Đang quét: Màn hình nền</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Đang quét: Thùng rác</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> tệp</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(tổng</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, tệp đã tìm thấy </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Trong quá trình khôi phục, thiết bị đích gặp sự cố. Vui lòng chọn lại đường dẫn lưu tệp khôi phục.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Thời gian đã qua:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Quét mở rộng</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Kết quả tìm kiếm: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Đã quét nhanh xong, số tệp tìm thấy: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Lỗi khôi phục</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Đã quét xong: tìm thấy tệp </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Quá trình quét bị gián đoạn</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Đã tạm dừng quét</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Đang sắp xếp thư mục: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Không đọc được ổ đĩa đúng cách. Vui lòng kiểm tra kết nối thiết bị.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Mẹo: Quét sâu đang tìm thêm tệp cho bạn</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Tệp đã xóa</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Thùng rác</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Thư mục không rõ</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Khôi phục sâu</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Thùng rác</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>ảnh đĩa</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Tên</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Ngày tạo</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Ngày sửa đổi</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Đường dẫn</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Khôi phục dữ liệu</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Thoát tìm kiếm</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Hình thu nhỏ</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Danh sách</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Tìm</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Vị trí tệp</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Kích thước:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Đường dẫn:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Thời gian sửa đổi:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>Quét sâu có thể tìm thấy thêm tệp</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Bắt đầu quét sâu</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tốc độ:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation>Đã chọn:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>tệp, tổng cộng</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Khôi phục ngay</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Xóa bộ lọc</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Kiểu quét không rõ</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Quét sâu</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Quét sau định dạng</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Quét theo chữ ký</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Quét phân vùng đã xóa</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Quét sau khi đổi hệ thống tệp</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Quét phân vùng bị mất</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Xem trước mục</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Xem trước ở chế độ HEX</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Nhắc nhở khi quay lại</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>Đang quét đĩa. Quay lại màn hình chính sẽ làm mất tiến trình quét. Bạn nên tiếp tục khôi phục.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Về trang chủ</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>Đã quét xong đĩa. Quay lại màn hình chính sẽ làm mất kết quả quét. Bạn nên tiếp tục khôi phục.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Tiếp tục khôi phục</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Đang quay về trang chủ, vui lòng chờ...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Nhắc nhở khi dừng</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>Đang quét đĩa. Sau khi dừng sẽ không tìm được toàn bộ dữ liệu bị mất. Bạn có chắc muốn dừng?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Xác nhận dừng</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Đang dừng quét, vui lòng chờ...</translation>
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
        <translation>Kích thước</translation>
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
        <translation>Đường dẫn</translation>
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
        <translation>Màn hình nền</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Tệp đã xóa</translation>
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
    <message>
        <source>Risk Warning</source>
        <translation>Cảnh báo rủi ro</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Chọn lại</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Lỗi khôi phục</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Không đọc được ổ đĩa đúng cách. Vui lòng kiểm tra kết nối thiết bị.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Trong quá trình khôi phục, thiết bị đích gặp sự cố. Vui lòng chọn lại đường dẫn lưu tệp khôi phục.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
