<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Khôi phục dữ liệu</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Phiên bản:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Thông báo phần mềm bên thứ ba</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Thỏa thuận người dùng</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Kiểm tra sự cố chương trình</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Gây sự cố ngay</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Tên thiết bị</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Loại bản sao</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Đường dẫn bản sao</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Ngày lưu</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Kích thước bản sao</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ bỏ</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Quét</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Bản sao ổ đĩa</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Bản sao phân vùng</translation>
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
        <translation>Đã xong: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, tổng </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tốc độ</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Lưu vào:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Hiện trong thư mục</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Quét</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Đã xong: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Tạo bản sao</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">Đang tạo ảnh của </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">ổ đĩa </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">phân vùng </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, vui lòng chờ...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>Sao lưu thành công</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>Sao lưu thất bại</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>Đã tạo bản sao</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>Không tạo được bản sao</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Đã lưu vào: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>Đã hủy tạo bản sao</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Mã lỗi</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Lỗi không rõ</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Chưa lưu: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>Đang tạo ảnh của ổ đĩa %1, vui lòng chờ...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>Đang tạo ảnh của phân vùng %1, vui lòng chờ...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>Đã tạo ảnh đĩa, nhưng không đọc được một số phần của đĩa.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>Không đọc được %1 (%2 byte); các byte này đã được ghi là số không.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Đã tạo ảnh đĩa nhưng có phần không đọc được</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Chọn loại tệp cần khôi phục</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>Đã nhận dạng xong đặc trưng. Vui lòng chọn định dạng tệp cần khôi phục</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Cần lưu hơn 10 tệp cùng định dạng nhưng khác nội dung vào cùng một thư mục</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Vui lòng chọn thư mục...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Chọn thư mục</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Đang phân tích tệp...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Âm nhạc</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Tài liệu</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Tệp nén</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Chọn loại tệp cần khôi phục</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Chi tiết thiết bị</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Hãy kết nối thiết bị USB hoặc thẻ SD để bắt đầu khôi phục.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>Đang đọc ổ đĩa...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>Ổ đĩa không phản hồi. Nội dung của nó sẽ hiện ở đây ngay khi ổ đĩa phản hồi lại; trong lúc chờ, bạn có thể đóng cửa sổ này.</translation>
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
        <translation>Quét</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Tên thiết bị: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Dung lượng: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Quét toàn bộ ổ đĩa</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Dung lượng:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Nhãn ổ đĩa:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>Kiểu ổ đĩa:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>Loại:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>Tạo ngay</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> ổ đĩa</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>Thiết bị USB</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>không phản hồi</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Kéo và thả các tệp hoặc thư mục cần tiêu hủy vào đây</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>làm mới</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Hãy kiểm tra thiết bị và</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>làm mới</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>Không tìm thấy phân vùng bị mất</translation>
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
        <translation>Liên hệ</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Quét mã WeChat để liên hệ hỗ trợ</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Chuyên gia kỹ thuật</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Giờ phục vụ </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(trừ ngày lễ)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Góp ý và đề xuất</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Câu hỏi thường gặp</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Rất hoan nghênh các đề xuất cải tiến sản phẩm của chúng tôi.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Thông tin liên hệ</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Điện thoại</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>QQ, số điện thoại hoặc ID WeChat, để chúng tôi liên hệ ngay và khôi phục dữ liệu cho bạn.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Hãy viết góp ý của bạn.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>Góp ý dài tối đa 200 ký tự.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Hãy nhập thông tin liên hệ.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Cảm ơn góp ý của bạn, chúng tôi sẽ liên hệ sớm!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>Đã sao chép ID QQ vào bộ nhớ tạm</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>Thông báo</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>Hủy tệp</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Đang tiêu hủy, vui lòng đợi...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>Tên tệp</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Đường dẫn</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Ngày sửa đổi</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Thao tác</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Gỡ bỏ</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>Lịch sử tiêu hủy</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>Tệp/thư mục đã tiêu hủy</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Số lượng</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Xóa lịch sử</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>Tệp tôi đã thêm</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>Tệp trong Thùng rác</translation>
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
    <name>GroupNormalDiskList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>refresh device list</source>
        <translation>Làm mới danh sách thiết bị</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Chọn ảnh đĩa khác</translation>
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
        <translation>Tên thiết bị: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Dung lượng: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>làm mới</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Chọn ảnh đĩa khác</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>Ổ đĩa</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Phân vùng</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Tạo ngay</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Theo hệ thống</translation>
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
        <translation>Sao lưu ổ đĩa</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Hãy chọn kích thước tệp cho bản sao lưu:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>Tất cả sector</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Tất cả cluster</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Chuỗi cluster</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Hệ thống tệp</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Sector bắt đầu</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Phương thức tìm</translation>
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
        <translation>Văn bản cần tìm</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Tìm ngay</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Số đĩa</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID sản phẩm</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>Phiên bản sản phẩm</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Bảng phân vùng</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ID tệp:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Tên tệp:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Kích thước tệp:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>Phần đầu bình thường</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>Phần đầu bị hỏng</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Xem trước thành công</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Xem trước thất bại</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>Trạng thái tệp:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Tên thiết bị: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Loại thiết bị: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>đĩa</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>phân vùng</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Kích thước thiết bị: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>Hệ thống tệp: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Kích thước sector: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Kích thước cluster: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Độ lệch thiết bị: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>Độ lệch cluster đầu tiên: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Không tên</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Phân vùng %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Tên thuộc tính</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Tổng dung lượng</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Số byte mỗi sector</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Số byte mỗi cluster</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Tổng số sector</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Không đọc được từ ổ đĩa (vị trí bị hỏng): nội dung các byte này không xác định, không phải số không.</translation>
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
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>Số thứ tự</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>Chỉ tìm thấy tên của tệp này: nội dung đã mất, nên không thể xem trước hay khôi phục.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>không đầy đủ</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>Không đọc được từ ổ đĩa vị trí của một phần tệp này: phần đó không thể khôi phục và được lưu dưới dạng số không.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>chưa xác minh</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Tệp này được tìm thấy sau khi định dạng: vị trí các phần sau của nó là phỏng đoán không thể kiểm tra, nên bản sao có thể chứa phần của tệp khác.</translation>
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
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Đang tìm</translation>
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
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>Tìm trên các ổ khác</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Hiện ổ đĩa</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Quét sâu</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>Không thể tìm trong thùng rác theo tên</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>Không thể tìm trong thư mục này theo tên</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark không xác định được thùng rác của màn hình nền (%1) nằm trên hệ thống tệp nào.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark không xác định được “%1” (%2) nằm trên hệ thống tệp nào.</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>Thùng rác của màn hình nền (%1) nằm trên một phân vùng dùng hệ thống tệp %2.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>“%1” (%2) nằm trên một phân vùng dùng hệ thống tệp %3.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark không thể tìm tệp đã xóa theo tên trên %1.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>Không thể đọc ổ đĩa chứa nó khi không có quyền quản trị.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>Ổ đĩa chứa nó không nằm trong danh sách ổ đĩa của Fennmark.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>Quét sâu phân vùng %1 sẽ tìm tệp đã xóa theo nội dung. Cách này tìm được nhiều loại tệp, nhưng không có tên hay thư mục của chúng.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>Trên trang “Khôi phục sâu”, bạn có thể chọn một ổ đĩa để tìm theo nội dung.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>Vẫn có thể tìm trong thùng rác của các ổ khác (%1).</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>“%1” (%2) nằm trên một thư mục chia sẻ mạng (%3), không nằm trên ổ đĩa của máy tính này.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>“%1” (%2) được lưu trong bộ nhớ của máy tính (%3), không nằm trên ổ đĩa.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark không xác định được ổ đĩa nào chứa “%1” (%2).</translation>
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
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>Không đọc được các byte này từ ổ đĩa (sector bị hỏng). Nội dung của chúng không xác định: mỗi byte được thay bằng &quot;??&quot;.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">Xem HEX - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">Các byte của &quot;%1&quot; như trên đĩa. Không có gì trên đĩa bị thay đổi ở đây.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">Không đọc được các byte của &quot;%1&quot;: tệp không còn được biết đến.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Không thể đọc ổ đĩa nếu không có quyền quản trị.&lt;/b&gt;&lt;br&gt;Fennmark chỉ đọc ổ đĩa và không bao giờ thay đổi chúng, nhưng hệ thống chỉ cho phép quản trị viên đọc ổ đĩa. Để tìm tệp đã xóa trên ổ đĩa, hãy đóng Fennmark, khởi động lại và nhập mật khẩu quản trị khi được hỏi. Bạn cũng có thể khởi động từ terminal bằng lệnh:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Trong lúc chờ, bạn vẫn có thể mở ảnh đĩa và tìm trong các thư mục bên dưới.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Thiết bị</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Thư mục</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">Giới thiệu</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">Giới thiệu Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark khôi phục tệp
Phiên bản %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Mở ảnh đĩa...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Mở ảnh đĩa</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">Không có ổ đĩa nào: đọc ổ đĩa cần quyền quản trị</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 ảnh đĩa; đọc ổ đĩa cần quyền quản trị</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 thiết bị</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Màn hình nền</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Tài liệu</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Tải xuống</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Yêu cầu quét: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Khôi phục tệp đã xóa</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Không có quyền quản trị thì không đọc được ổ đĩa.&lt;/b&gt;&lt;br&gt;Fennmark chỉ đọc ổ đĩa và không bao giờ thay đổi chúng, nhưng hệ thống chỉ cho phép quản trị viên đọc ổ đĩa. Để tìm tệp đã xóa trên một ổ đĩa, hãy đóng Fennmark, khởi động lại và nhập mật khẩu quản trị khi được hỏi. Từ cửa sổ dòng lệnh, bạn cũng có thể khởi động bằng:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Trong lúc đó, bạn vẫn có thể mở ảnh đĩa và tìm trong các thư mục của mình.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Không có quyền quản trị thì không đọc được ổ đĩa.&lt;/b&gt;&lt;br&gt;Fennmark chỉ đọc ổ đĩa và không bao giờ thay đổi chúng, nhưng hệ thống chỉ cho phép quản trị viên đọc ổ đĩa.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>Để tìm tệp đã xóa trên một ổ đĩa, hãy đóng Fennmark, khởi động lại và nhập mật khẩu quản trị khi được hỏi. Từ cửa sổ dòng lệnh, bạn cũng có thể khởi động bằng:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark không thể hỏi mật khẩu quản trị: trên màn hình này không có hộp thoại mật khẩu nào đang chạy (tác tử xác thực polkit). Hãy khởi động Fennmark từ cửa sổ dòng lệnh:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark không thể hỏi mật khẩu quản trị: dịch vụ polkit không phản hồi. Hãy khởi động Fennmark từ cửa sổ dòng lệnh:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark không thể hỏi mật khẩu quản trị: pkexec (gói Debian pkexec) chưa được cài đặt. Hãy khởi động Fennmark từ cửa sổ dòng lệnh:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark không thể hỏi mật khẩu quản trị: quy tắc polkit của nó chưa được cài đặt (cài đặt lại Fennmark sẽ thêm lại quy tắc). Hãy khởi động Fennmark từ cửa sổ dòng lệnh:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>Trong lúc đó, bạn vẫn có thể mở ảnh đĩa.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>Đang đọc danh sách ổ đĩa. Mục bạn chọn sẽ mở ngay khi đọc xong.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Đã rút ổ đĩa</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>Ổ đĩa hoặc phân vùng bạn chọn không còn được kết nối nên không thể quét. Hãy kết nối lại và chọn lại lần nữa.</translation>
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
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>Để phát cần một người dùng màn hình nền khác root; ở đây tính năng này đang tắt.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Không thể khởi động trình phát.</translation>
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
        <translation>Liên hệ chuyên gia</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Khôi phục ngay</translation>
    </message>
    <message>
        <source>I see</source>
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
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Không rõ thư mục có nằm trên ổ đang khôi phục không. Hãy chọn ổ khác.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>tệp, tổng dung lượng (</translation>
    </message>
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
    <message>
        <source>Recovery incomplete</source>
        <translation>Khôi phục chưa hoàn tất</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Chưa khôi phục: %1 tệp</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>và %1 tệp khác</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>%1 tệp đã chọn không được ghi: chỉ tìm thấy tên, nội dung đã mất.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>Không có người dùng màn hình nền nào đăng nhập, nên không thể mở thư mục từ đây. Các tệp nằm trong đường dẫn lưu ở trên.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>Không thể mở thư mục. Các tệp nằm trong đường dẫn lưu ở trên.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Không có gì để khôi phục</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Đã xóa khỏi thư mục lưu các tệp chưa hoàn tất của một lần khôi phục trước bị gián đoạn: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Không đọc được trọn vẹn: %1 tệp</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Một số phần của các tệp này không đọc được từ ổ đĩa. Mọi phần còn lại đã được lưu vào các tệp được đánh dấu là không đầy đủ:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: không đọc được %2 trong %3</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: không đọc được vị trí dữ liệu sau %2 đầu tiên; %3 còn lại được lưu dưới dạng số không</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Chưa xác minh: %1 tệp</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>Sau khi định dạng, ổ đĩa không còn ghi lại vị trí các phần sau của những tệp này. Chúng được lưu như thể mỗi tệp nằm liền một khối, điều này có thể sai: hãy kiểm tra trước khi tin dùng. Chúng được đánh dấu là chưa xác minh:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>Nội dung không khớp với loại tệp: %1 tệp</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Các tệp này đã được lưu nhưng không bắt đầu như tệp cùng loại: chúng có thể trống hoặc chứa dữ liệu khác:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>tệp, tổng dung lượng (</translation>
    </message>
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
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (không đầy đủ)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (chưa xác minh)</translation>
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
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>Quá trình quét đang hoàn tất bước hiện tại. Trên ổ đĩa lớn hoặc chậm, việc này có thể mất một lúc.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>Ổ đĩa đã ngừng phản hồi nên quá trình quét không thể kết thúc cho đến khi ổ đĩa phản hồi lại.</translation>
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
        <translation>Kích thước tệp</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>Trạng thái tệp</translation>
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
        <translation>Ngày sửa đổi</translation>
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
        <translation type="vanished">Đã chọn:</translation>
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
        <translation type="vanished">Đóng</translation>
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
    <message>
        <source>Scan stopped: File found </source>
        <translation>Đã dừng quét: tìm thấy tệp </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Ẩn bản xem trước</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Hiện bản xem trước</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>kết quả tìm kiếm</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Đã chọn (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Nhấp vào một tệp để xem bản xem trước của tệp ở đây.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>Ổ đĩa đã ngừng phản hồi nên quá trình quét đã kết thúc. Các tệp tìm thấy đến lúc này được liệt kê. Hãy kiểm tra kết nối của ổ đĩa trước khi quét lại.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>Ổ đĩa không phản hồi</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>Ổ đĩa này không phản hồi khi được đọc. Quá trình quét có thể không tìm thấy gì và dừng lại khi ổ đĩa ngừng phản hồi. Hãy kiểm tra kết nối, hoặc vẫn quét.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Vẫn quét</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Bỏ dở quá trình quét và thoát</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Bỏ dở quá trình quét, về trang chủ</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>Không thể đọc ổ đĩa</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>Không đọc được một phần ổ đĩa: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Mọi lần đọc đều thất bại. Hãy kiểm tra cách kết nối; nếu kết nối ổn, ổ đĩa có thể đang hỏng.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Các tệp lưu ở đó có thể không đầy đủ. Hãy sớm khôi phục các tệp bạn cần sang ổ đĩa khác: ổ đĩa đang hỏng có thể tệ hơn.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Quét bị gián đoạn: tìm thấy tệp </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>Ổ đĩa bị ngắt kết nối trong lúc quét nên chưa được quét đến hết.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Đã quét xong nhưng có lỗi đọc: tìm thấy tệp </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>Không đọc được bất kỳ phần nào của ổ đĩa.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>Không đọc được %1 của ổ đĩa. Các tệp lưu ở đó có thể không đầy đủ.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Bỏ dở quá trình quét, giữ các tệp đã tìm thấy</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>Lần quét trước vẫn đang chờ một ổ đĩa đã ngừng phản hồi, nên chưa thể bắt đầu lần quét mới. Có thể bắt đầu ngay khi ổ đĩa đó phản hồi lại hoặc được rút ra.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Ổ đĩa %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Ổ đĩa %1, dung lượng trống</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Thùng rác</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">Kích thước</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Đường dẫn</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Màn hình nền</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">Tệp đã xóa</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>đang bận (một chương trình đang chạy đang dùng nó)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>không còn dung lượng trống trên ổ đĩa</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>ổ đĩa chỉ đọc</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>lỗi I/O trên thiết bị</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>không được phép (đã được bảo vệ khỏi thay đổi)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>thư mục vẫn còn những mục không thể tiêu hủy</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>lỗi (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>đã bị di chuyển hoặc thay thế trong khi tiêu hủy</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">có liên kết cứng khác: chỉ tên này bị xóa, dữ liệu vẫn còn dưới các tên khác</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>bị xóa trước khi được ghi đè hoàn toàn</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>mục này, hoặc một thư mục trên đường dẫn của nó, đã thay đổi sau khi được thêm</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Bị từ chối, không có gì bị động đến: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Không tìm thấy: đã bị di chuyển hoặc xóa sau khi được thêm; không có gì bị tiêu hủy</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>đây là điểm gắn kết</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>vị trí của mục này không được ghi lại khi thêm</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>không phải tệp thông thường</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Đã hủy: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>Chưa tiêu hủy, vẫn còn nguyên: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>một điểm gắn kết bên trong được giữ nguyên</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Chưa tiêu hủy hết: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(và %n mục khác)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>Đã hủy: một phần vẫn còn</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Đã hủy: một tệp đã bị xóa trước khi được ghi đè hoàn toàn</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>tên này giờ thuộc về một tệp khác</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>dữ liệu của nó không bị ghi đè vì các tên khác (liên kết cứng) dùng chung, và không thể xóa tên này: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>dữ liệu của nó không bị ghi đè vì các tên khác (liên kết cứng) dùng chung; tên này đã bị xóa</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>tệp đã lớn lên trong khi tiêu hủy</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>Chưa tiêu hủy: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>hệ thống tệp của nó không cho biết dữ liệu nằm ở đâu, nên không thể ghi đè phần nào</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>Chỉ tên này đã bị xóa: dữ liệu không bị ghi đè vì các tên khác (liên kết cứng) dùng chung dữ liệu đó</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Đang tải thiết bị...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Khôi phục dữ liệu</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Đang tải, vui lòng chờ...</translation>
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
        <translation>Kiểm tra kết nối thiết bị</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Nếu không nhận được thiết bị lưu trữ ngoài, hãy đổi đầu đọc thẻ hoặc cổng USB rồi thử lại.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ổ đĩa không hiển thị. Có thể thiết bị bị hỏng hoặc hệ thống không đọc được. Bạn có thể kiểm tra &lt;span style=&quot; color:#20b7f8;&quot;&gt;trình quản lý đĩa&lt;/span&gt; hoặc &lt;span style=&quot; color:#20b7f8;&quot;&gt;liên hệ hỗ trợ kỹ thuật&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>Khi khôi phục dữ liệu máy ảnh</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Hãy tắt nguồn máy ảnh trước, tháo thẻ SD, cắm vào đầu đọc thẻ rồi thử khôi phục dữ liệu.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>Khi không nhận được thiết bị USB</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Hãy cắm thiết bị USB vào cổng phía sau thân máy tính rồi thử khôi phục dữ liệu.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Quản lý đĩa</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Hướng dẫn</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Trang web chính thức</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Khôi phục dữ liệu</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Khôi phục bằng quét nhanh</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>Khôi phục USB/thẻ nhớ</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Khôi phục sau khi dọn thùng rác</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Khôi phục sau khi định dạng</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Khôi phục sâu</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Khôi phục định dạng tệp tùy chỉnh</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Tạo ảnh đĩa</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Khôi phục từ ảnh đĩa</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>Xem dữ liệu HEX</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Hủy tệp</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Chế độ theo tình huống</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Chế độ chuyên gia</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Chế độ chuyên gia</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Chế độ tình huống</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Hộp thoại</translation>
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
    <name>MirrorTrailer</name>
    <message>
        <source>unknow</source>
        <translation>Không rõ</translation>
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
        <translation>Quét</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Màn hình nền</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Thùng rác</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Đường dẫn tùy chỉnh</translation>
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
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Mở thư mục</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>Không thể tiêu hủy thiết bị, pipe hoặc socket</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>Không thể xóa thư mục gốc</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>Không thể xóa thư mục hệ thống quan trọng (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>Không thể xóa thư mục chứa thư mục của mọi người dùng</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>Không thể xóa thư mục người dùng</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>Không thể xóa thư mục hệ thống được bảo vệ ($Recycle.Bin)</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>Không thể xóa thư mục hệ thống được bảo vệ (System Volume Information)</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>Không thể xóa thư mục màn hình nền của người dùng hiện tại</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>Không thể xóa thư mục của chương trình đang chạy</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>Không thể xóa thư mục chứa chương trình này</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>Đường dẫn đã thay đổi trong khi kiểm tra</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>Không thể tiêu hủy điểm gắn kết</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Tệp trước</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Tệp sau</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Đã chọn:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>tệp, tổng cộng</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Trước khi sửa</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Tệp bị hỏng, không thể xem trước</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Đang sửa</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Tải lên để sửa</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Kích thước:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Thời gian sửa đổi:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>khôi phục</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation> để xem.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>Tệp có thể đã bị làm trống hoặc ghi đè. Dữ liệu bị hỏng. Không thể xem trước và khôi phục.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Xem trước thất bại</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Định dạng tệp này không xem trước được, bạn có thể xem sau khi </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation> về máy tính.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Không thể xem trước tệp được mã hóa. Hãy xem sau khi </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation> về máy tính.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>Tệp quá lớn để xem trước.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>Tệp lớn hơn</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. Không thể xem trước. Hãy </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>Sau khi sửa</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>Không thể xem trước tệp được mã hóa</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Đang tải...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Tải thất bại hoặc không được hỗ trợ</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>Đang sửa tệp.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>Tệp bị hỏng và sửa thất bại.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Đã sửa xong. Một số định dạng hoặc nội dung có thể bị mất. Hãy kiểm tra sau khi khôi phục.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>Sửa thất bại, hãy tải tệp lên để sửa trực tuyến</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>Đang phân tích và dựng lại cấu trúc và dữ liệu của tệp trực tuyến, vui lòng chờ đến khi sửa xong...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Lưu ý</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>Tài liệu đang được sửa trực tuyến</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Dừng sửa</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Tiếp tục sửa</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>Sửa chữa trên đám mây dùng tải lên và tải xuống được mã hóa và không lưu tệp, vì vậy bạn không cần lo lắng về việc lộ thông tin riêng tư.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>Bản xem trước mất quá nhiều thời gian. Bạn có thể xem tệp sau khi khôi phục.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Tính năng xem trước đang tắt: không có người dùng màn hình nền nào để tạo bản xem trước, cũng không có tài khoản xem trước.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Tính năng xem trước đang tắt: không thể khởi động chương trình xem trước.</translation>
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
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark đang chạy nhưng hiện không phản hồi. Có thể nó đang bận với một ổ đĩa phản hồi chậm. Bạn muốn chờ, hay thoát và thử lại sau?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Chờ</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Đừng lưu dữ liệu vào phân vùng này&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Nếu tiếp tục lưu vào đây, dữ liệu tệp có thể bị &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;ghi đè, mất vĩnh viễn hoặc hư hỏng&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Bạn nên kết nối thiết bị lưu trữ ngoài (như USB hoặc ổ cứng di động) rồi chọn nơi lưu khác.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark không xác định được thư mục này có nằm trên ổ đĩa đang khôi phục hay không&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Nếu có, lưu vào đó sẽ &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;ghi đè lên các tệp bạn muốn lấy lại&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Hãy kết nối thiết bị lưu trữ ngoài (như USB hoặc ổ cứng di động) và chọn một thư mục trên đó.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark đang mở với quyền quản trị. Để bảo đảm an toàn cho bạn, nó không nhận tệp cần tiêu hủy từ các chương trình khác. Cửa sổ của nó hiện đã ở phía trước: hãy chọn tệp cần tiêu hủy ở đó.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>Việc tìm kiếm đang chạy ở đây sẽ dừng lại.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>Các tệp tìm thấy ở đây sẽ không còn được liệt kê: để khôi phục trước một số tệp, hãy giữ cửa sổ này.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>Công việc cửa sổ này đang làm sẽ dừng lại.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark với quyền quản trị viên</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark đã được mở lại với quyền quản trị viên để có thể đọc các ổ đĩa của bạn. Nó thay thế cửa sổ này.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Giữ cửa sổ này</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark đã không quét “%1”: chương trình yêu cầu đang chạy bằng một tài khoản không được phép đọc thư mục đó.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark đã không quét “%1”: thư mục không phản hồi. Có thể ổ đĩa hoặc thư mục chia sẻ mạng của nó không phản hồi.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark đã không quét “%1” cho chương trình yêu cầu: đây là cả một ổ đĩa. Để quét một ổ đĩa, hãy chọn nó tại đây trong cửa sổ Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark đã không quét “%1”: chương trình đang bận. Hãy thử lại khi công việc trong cửa sổ này hoàn tất.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark không tìm thấy ổ đĩa nào không có hệ thống tệp (RAW) để quét. Hãy chọn một ổ đĩa tại đây trong cửa sổ Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark không thể quét “%1”: không có thư mục đó.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>Các tệp đã khôi phục được ghi vào &quot;%1&quot;, nhưng thư mục đó đã bị ngắt kết nối trong khi khôi phục (ổ đĩa của nó đã bị gỡ gắn kết hoặc tháo ra), nên hiện không thể truy cập chúng ở đó. Hãy kết nối lại ổ đĩa và xem trong thư mục đó, hoặc khôi phục lại các tệp vào một thư mục khác.</translation>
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
    <name>RightTitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Liên hệ</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục kích thước</translation>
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
    <message>
        <source>not responding</source>
        <translation>không phản hồi</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 không tồn tại hoặc không truy cập được</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 là thư mục, không phải ảnh đĩa</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 là pipe, không phải ảnh đĩa</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 là socket, không phải ảnh đĩa</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 là thiết bị, không phải ảnh đĩa</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 trống</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 ngắn hơn một sector, quá ngắn để là ảnh đĩa</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 không phải tệp ảnh đĩa</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>không đọc được</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">Không thể xóa thư mục gốc</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">Không thể xóa thư mục hệ thống quan trọng (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">Không thể xóa thư mục người dùng</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">Không thể xóa thư mục của chương trình đang chạy</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">Không thể xóa thư mục chứa chương trình này</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Quét nhanh</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">USB và thẻ nhớ</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Thùng rác</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Phân vùng đã định dạng</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Khôi phục sâu</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Loại tệp tùy chỉnh</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Tạo ảnh đĩa</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Khôi phục từ ảnh đĩa</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Trình xem đĩa</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Hủy tệp</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Công cụ nâng cao</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Quay lại khôi phục</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Chọn nơi tệp bị mất rồi quét nơi đó</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Chọn USB hoặc thẻ nhớ để quét</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Khôi phục tệp đã dọn khỏi thùng rác</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Khôi phục tệp từ phân vùng đã định dạng</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Tìm khắp ổ đĩa theo từng sector</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Tìm tệp thuộc loại riêng của bạn</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Lưu ổ đĩa thành tệp ảnh đĩa</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Khôi phục tệp từ ảnh đĩa</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Xem các sector của ổ đĩa</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Hủy tệp để không thể khôi phục</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">Công cụ này có trong phiên bản sau của chương trình.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Quét toàn bộ ổ đĩa</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Màn hình nền</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Quét</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Thùng rác</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>Không thể lưu ảnh đĩa lên chính ổ đĩa đang sao chép.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>Không thể lưu ảnh đĩa lên chính phân vùng đang sao chép.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Không đủ dung lượng trống</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 chỉ chứa tệp tối đa 4 GB. Hãy chọn nơi khác hoặc ổ NTFS.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>Ảnh đĩa chỉ có thể lưu thành tệp trong một thư mục trên ổ đĩa.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Đã có tệp trùng tên. Hãy chọn tên mới.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Chọn phân vùng hoặc ổ đĩa để sao chép thành ảnh đĩa</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Danh sách phân vùng</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Danh sách ổ đĩa</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>Thiết bị không có phương tiện. Hãy kết nối rồi thử lại.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Hãy chọn nơi lưu tệp ảnh đĩa!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>Mẹo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>Phân vùng cục bộ</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Tiếp theo</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Chọn thư mục mẫu để trích xuất đặc trưng và khôi phục</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Định dạng mặc định</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Định dạng tùy chỉnh</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Nếu không tìm thấy định dạng tệp cần khôi phục, hãy dùng định dạng tệp tùy chỉnh</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp theo</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Vui lòng chọn thư mục mẫu cần khôi phục</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Vui lòng chọn loại tệp cần khôi phục</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Quét</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Chọn ổ đĩa/phân vùng chứa tệp bị mất để quét sâu và khôi phục</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>Ổ đĩa động không hỗ trợ khôi phục sâu. Hãy chuyển sang </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Quét nhanh</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> và chọn phân vùng để khôi phục.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Danh sách ổ đĩa</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>Thêm tệp hoặc thư mục cần tiêu hủy</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Lưu ý: Tệp đã tiêu hủy sẽ không thể khôi phục, vui lòng thao tác cẩn thận.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Tiêu hủy ngay</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>Lịch sử tiêu hủy</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Thêm tệp</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Thêm thư mục</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Thêm tệp hoặc thư mục cần tiêu hủy</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Lời nhắc</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>Không thể tiêu hủy tệp hoặc thư mục hệ thống; việc này có thể khiến hệ thống hoạt động bất thường.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Chọn tệp</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Chọn thư mục</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Hủy tệp</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>Các tệp hoặc thư mục đã chọn sẽ bị xóa hoàn toàn và không thể khôi phục. Bạn có muốn tiếp tục không?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Đã chọn {0} mục cần tiêu hủy, tiêu hủy thành công {1}, thất bại {2}. Vui lòng đóng chương trình đang sử dụng chúng hoặc khởi động lại máy tính rồi thử lại.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>Đã chọn 0 mục cần tiêu hủy, tiêu hủy thành công 0</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>Đã chọn {0} mục cần tiêu hủy, tiêu hủy thành công {1}, không tiêu hủy được {2}.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Đã chọn {0} mục cần tiêu hủy, tiêu hủy thành công {1}, thất bại {2}, không tiêu hủy được {3}. Vui lòng đóng chương trình đang sử dụng chúng hoặc khởi động lại máy tính rồi thử lại.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Chọn phân vùng hoặc ổ đĩa để xem dữ liệu HEX</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Danh sách phân vùng</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>Xem dữ liệu</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Danh sách ổ đĩa</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>Chọn phân vùng bị định dạng nhầm để quét và khôi phục</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Phân vùng ổ cục bộ</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>Phân vùng USB</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Vị trí chỉ định</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Phân vùng ổ cục bộ</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Chọn vị trí tệp bị mất để quét và khôi phục</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Ảnh đĩa đã lưu</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Chọn một ảnh đĩa đã lưu để quét và khôi phục</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Mở tệp ảnh đĩa</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Ảnh đĩa này đã được tải.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>Đây không phải ảnh đĩa đọc được.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Vị trí chỉ định</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Thùng rác</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Chọn nơi chứa tệp trước khi vào thùng rác để quét và khôi phục</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Phân vùng ổ cục bộ</translation>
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
        <translation>Chọn ổ đĩa/phân vùng chứa tệp bị mất để quét và khôi phục</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Thiết bị ngoài</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>Không tìm thấy thiết bị USB.</translation>
    </message>
</context>
</TS>
