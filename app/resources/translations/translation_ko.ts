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
        <translation type="vanished">파일 형식</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">수정한 날짜</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">디스크 스캔이 진행 중입니다. 프로그램을 닫으면 진행 상황이 사라집니다. 스캔을 계속하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">취소</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">확인</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">닫기 확인</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">프로그램 닫기</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">스캔 계속</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">삭제된 파일 스캔</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">프로그램을 종료할까요? 저장하지 않은 데이터가 사라질 수 있습니다.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">종료</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">종료하는 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">알림</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">바탕 화면 스캔 중</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">휴지통 스캔 중</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">선택한 폴더 스캔 중</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">스캔 중: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">스캔 중: 바탕 화면</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">스캔 중: 휴지통</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> 개 파일</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(총</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, 찾은 파일 </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">복구 중 대상 장치에 문제가 발생했습니다. 복구한 파일을 저장할 경로를 다시 선택하세요.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">경과 시간:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">확장 스캔</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">검색 결과: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">빠른 스캔 완료, 찾은 파일 수: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">복구 오류</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">스캔 완료: 찾은 파일 </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">스캔이 중단됨</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">스캔 일시 중지됨</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">폴더 정리 중: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">디스크를 제대로 읽을 수 없습니다. 장치가 올바르게 연결되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">팁: 정밀 스캔이 더 많은 파일을 찾고 있습니다</translation>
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
