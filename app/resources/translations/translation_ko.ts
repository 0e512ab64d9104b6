<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>새로 고침</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>오피스</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>RAW 사진</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>데이터베이스</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>확장자 없음</translation>
    </message>
</context>
<context>
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>저장되지 않은 Office 파일</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>최근 7일</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>최근 30일</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>종료 날짜가 시작 날짜보다 이전입니다.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>1MB 미만</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>1GB 초과</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>크기는 음수일 수 없습니다.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>최소 크기가 정수가 아닙니다.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>최대 크기를 입력하세요.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>최대 크기가 정수가 아닙니다.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>최대 크기는 0보다 커야 합니다.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>단위를 선택하세요.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>크기가 너무 큽니다.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>최대 크기가 최소 크기보다 작습니다.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>삭제된 파일</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>기존 파일</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>모든 파일</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>MFilterWidget</name>
    <message>
        <source>Clear this filter</source>
        <translation>이 필터 지우기</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>오프셋</translation>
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
        <translation>&lt;b&gt;관리자 권한이 없으면 디스크를 읽을 수 없습니다.&lt;/b&gt;&lt;br&gt;Fennmark는 디스크를 읽기만 하고 절대 변경하지 않지만, 시스템은 관리자에게만 디스크 읽기를 허용합니다. 디스크에서 삭제된 파일을 찾으려면 Fennmark를 닫고 다시 시작한 다음, 요청할 때 관리자 암호를 입력하세요. 터미널에서 다음과 같이 시작할 수도 있습니다:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;그동안에도 디스크 이미지를 열고 아래 폴더를 검색할 수 있습니다.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>Fennmark 정보</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark 파일 복구
버전 %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>디스크 이미지 열기...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>디스크 이미지 열기</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>표시된 디스크 없음: 디스크를 읽으려면 관리자 권한이 필요합니다</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>디스크 이미지 %1개; 디스크를 읽으려면 관리자 권한이 필요합니다</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>장치 %1개</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation>요청한 스캔: %1</translation>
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
        <translation>메시지 내용.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>MNotSelectRecovDlg</name>
    <message>
        <source>Friendly reminder</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. 복원할 파일 또는 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. &quot;지금 복원&quot;을 클릭하세요</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>확인했습니다</translation>
    </message>
</context>
<context>
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>파일 복구 준비</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>데이터를 저장할 위치를 선택하세요:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>저장 폴더 선택</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>선택됨:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>개 파일, 전체 크기 (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>대상 디스크 남은 공간</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>선택한 폴더에 공간이 부족합니다. 다른 파티션의 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>선택한 경로에 저장할 수 없습니다. 다시 선택하세요</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>폴더 구조 복원</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>파일 손상을 막으려면 외부 저장소에 저장하세요. USB/외장 드라이브를 연결하세요.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>원본 파일이 있는 파티션에는 저장할 수 없습니다. 다른 저장 위치를 선택하세요</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>파일을 저장할 폴더를 선택하세요</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>Recovery completed</source>
        <translation>복구 완료</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>복구됨</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>개 파일, 전체 크기 (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>파일 보기</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>저장 경로: </translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>Recover files</source>
        <translation>파일 복구</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>복구 중:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>복구됨</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>개 파일, 전체 크기 (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, 속도</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>닫기 확인</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>데이터 복구가 진행 중입니다. 프로그램을 닫으면 파일이 손실됩니다. 복구를 계속하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>복구 중지</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>복구 계속</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>디스크를 새로 고치는 중입니다. 잠시 기다려 주세요</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>홈으로 돌아가는 중입니다. 잠시 기다려 주세요...</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>스캔 중</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>삭제된 파일 스캔 중</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>정밀 스캔 중</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>포맷된 파티션 스캔 중</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>파일 서명으로 스캔 중</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>삭제된 파티션 스캔 중</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>파일 시스템이 바뀐 파티션 스캔 중</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>손실된 파티션 스캔 중</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>스캔 중: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation type="vanished">파일 크기</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">파일 상태</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">파일 태그</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">수정한 날짜</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>디스크 스캔이 진행 중입니다. 프로그램을 닫으면 진행 상황이 사라집니다. 스캔을 계속하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>닫기 확인</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>프로그램 닫기</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>스캔 계속</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>삭제된 파일 스캔</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>프로그램을 종료할까요? 저장하지 않은 데이터가 사라질 수 있습니다.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>종료하는 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>바탕 화면 스캔 중</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>휴지통 스캔 중</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>선택한 폴더 스캔 중</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>스캔 중: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>스캔 중: 바탕 화면</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>스캔 중: 휴지통</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> 개 파일</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(총</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, 찾은 파일 </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>복구 중 대상 장치에 문제가 발생했습니다. 복구한 파일을 저장할 경로를 다시 선택하세요.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>경과 시간:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>확장 스캔</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>검색 결과: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>빠른 스캔 완료, 찾은 파일 수: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>복구 오류</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>스캔 완료: 찾은 파일 </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>스캔이 중단됨</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>스캔 일시 중지됨</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>폴더 정리 중: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>디스크를 제대로 읽을 수 없습니다. 장치가 올바르게 연결되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>팁: 정밀 스캔이 더 많은 파일을 찾고 있습니다</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>삭제된 파일</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>알 수 없는 폴더</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>정밀 복구</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark 데이터 복구</translation>
    </message>
    <message>
        <source>back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>검색에서 돌아가기</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>미리 보기 이미지</translation>
    </message>
    <message>
        <source>list</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>파일 위치</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>경로:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>수정 시간:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>정밀 스캔으로 더 많은 파일을 찾을 수 있습니다</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>정밀 스캔 시작</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>속도:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation>선택됨:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>개 파일, 전체</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>지금 복구</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>필터 지우기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>알 수 없는 스캔</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>정밀 스캔</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>포맷 스캔</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>시그니처 스캔</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>삭제된 파티션 스캔</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>파일 시스템 변경 스캔</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>손실된 파티션 스캔</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>항목 미리 보기</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>HEX 모드로 미리 보기</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>돌아가기 알림</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>디스크를 스캔하는 중입니다. 메인 화면으로 돌아가면 스캔 진행 상황이 사라집니다. 복구를 계속하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>홈페이지로 돌아가기</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>디스크 스캔이 완료되었습니다. 메인 화면으로 돌아가면 스캔 결과가 사라집니다. 복구를 계속하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>복구 계속</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>홈으로 돌아가는 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>중지 알림</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>디스크를 스캔하는 중입니다. 중지하면 손실된 데이터를 모두 찾을 수 없습니다. 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>중지 확인</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>스캔을 중지하는 중입니다. 잠시 기다려 주세요...</translation>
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
        <translation>크기</translation>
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
        <translation>경로</translation>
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
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>삭제된 파일</translation>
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
        <translation>장치를 불러오는 중...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>메시지 제목</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>이 제품은 Wine 환경에서 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Risk Warning</source>
        <translation>위험 경고</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>다시 선택</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>복구 오류</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>디스크를 제대로 읽을 수 없습니다. 장치가 올바르게 연결되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>복구 중 대상 장치에 문제가 발생했습니다. 복구한 파일을 저장할 경로를 다시 선택하세요.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>여유 공간</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>숨겨진 파티션</translation>
    </message>
</context>
</TS>
