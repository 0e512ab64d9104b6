<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark 데이터 복구</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>타사 소프트웨어 고지</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>이용 약관</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>프로그램 충돌 테스트</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>지금 충돌</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>백업 유형</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>백업 경로</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>저장 날짜</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>백업 크기</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>스캔</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>디스크 백업</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>파티션 백업</translation>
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
        <translation>완료 </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, 전체 </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>스캔</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>완료: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>백업 만들기</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">만드는 중: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">디스크 </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">파티션 </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">의 이미지, 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>백업 성공</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>백업 실패</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>백업을 만들었습니다</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>백업을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>저장 경로: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>백업이 취소되었습니다</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>오류 코드</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>저장 안 됨: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>디스크 %1의 이미지를 만드는 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>파티션 %1의 이미지를 만드는 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>이미지를 만들었지만 디스크의 일부를 읽을 수 없었습니다.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1(%2바이트)을(를) 읽을 수 없어 0으로 기록했습니다.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>읽을 수 없는 부분이 있는 이미지가 생성됨</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>복구할 파일 형식을 선택하세요</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>특징 인식이 완료되었습니다. 복구할 파일 형식을 선택하세요</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>형식은 같지만 내용이 다른 파일 10개 이상을 같은 폴더에 저장해야 합니다</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>폴더를 선택하세요...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>파일 분석 중...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>복구할 파일 형식을 선택하세요</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>장치 세부 정보</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>복구를 시작하려면 USB 장치나 SD 카드를 연결하세요.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>디스크를 읽는 중...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>디스크가 응답하지 않습니다. 디스크가 다시 응답하면 바로 여기에 내용이 표시됩니다. 그동안 이 창을 닫아도 됩니다.</translation>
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
        <translation>스캔</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>장치 이름: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>장치 용량: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>전체 디스크 스캔</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>용량:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>디스크 레이블:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>모델:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>지금 만들기</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> 디스크</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>USB 장치</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>응답 없음</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>완전 삭제할 파일이나 폴더를 여기에 끌어다 놓으세요</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>새로 고침</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>장치를 확인하고</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>잃어버린 파티션을 찾지 못했습니다</translation>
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
        <translation>문의하기</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>WeChat으로 코드를 스캔해 지원팀에 문의</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>기술 전문가</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>서비스 시간 </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(공휴일 제외)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>의견 및 제안</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>제품 기능 개선을 위한 제안을 환영합니다.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>전화</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>데이터 복구를 위해 빠르게 연락드릴 수 있도록 QQ, 전화번호 또는 WeChat ID를 적어 주세요.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>의견을 입력하세요.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>의견은 최대 200자까지 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>연락처를 입력하세요.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>의견을 보내 주셔서 감사합니다. 곧 연락드리겠습니다!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>QQ ID가 클립보드에 복사되었습니다</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>파일 완전 삭제</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>완전 삭제 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>수정한 시간</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>작업</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>완전 삭제 기록</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>작업 시간</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>완전 삭제한 파일/폴더</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>기록 지우기</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>내가 추가한 파일</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>휴지통 파일</translation>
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
    <name>GroupNormalDiskList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>refresh device list</source>
        <translation>장치 목록 새로 고침</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>다른 이미지 선택</translation>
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
        <translation>장치 이름: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>장치 용량: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>다른 이미지 선택</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>파티션</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>지금 만들기</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>시스템 설정 따르기</translation>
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
        <translation>디스크 백업</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>백업 파일 크기를 선택하세요:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>모든 섹터</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>모든 클러스터</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>클러스터 체인</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>파일 시스템</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>시작 섹터</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>검색 방법</translation>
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
        <translation>16진수</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>섹터</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>클러스터</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>찾을 텍스트</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>지금 찾기</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>디스크 번호</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>제품 ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>제품 리비전</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>버스</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>파티션 테이블</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>파일 ID:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>파일 크기:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>헤더 정상</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>헤더 손상</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>미리 보기 성공</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>미리 보기 실패</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>파일 상태:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>장치 이름: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>장치 유형: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>파티션</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>장치 크기: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>파일 시스템: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>섹터 크기: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>클러스터 크기: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>장치 오프셋: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>첫 클러스터 오프셋: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>이름 없음</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>파티션 %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>속성 이름</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>총 용량</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>섹터당 바이트 수</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>클러스터당 바이트 수</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>총 섹터 수</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>디스크에서 읽을 수 없습니다(손상된 부분): 이 바이트의 내용은 알 수 없으며 0이 아닙니다.</translation>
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
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>이 파일은 이름만 발견되었습니다. 내용이 사라져 미리 보거나 복구할 수 없습니다.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>불완전</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>이 파일의 일부가 디스크 어디에 있는지 읽을 수 없었습니다. 그 부분은 복구할 수 없으며 0으로 저장됩니다.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>확인 안 됨</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>이 파일은 포맷 후에 발견되었습니다. 뒷부분의 위치는 확인할 수 없는 추정이므로 사본에 다른 파일의 일부가 들어 있을 수 있습니다.</translation>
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
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>검색 중</translation>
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
        <translation>취소</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>다른 드라이브 검색</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>디스크 보기</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>정밀 스캔</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>휴지통은 이름으로 검색할 수 없습니다</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>이 폴더는 이름으로 검색할 수 없습니다</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark가 데스크톱 휴지통(%1)이 어떤 파일 시스템에 있는지 알 수 없습니다.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark가 “%1”(%2)이(가) 어떤 파일 시스템에 있는지 알 수 없습니다.</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>데스크톱 휴지통(%1)은 %2 파일 시스템 파티션에 있습니다.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>“%1”(%2)은(는) %3 파일 시스템 파티션에 있습니다.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark는 %1에서 삭제된 파일을 이름으로 검색할 수 없습니다.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>해당 디스크는 관리자 권한 없이는 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>해당 디스크는 Fennmark가 표시하는 디스크 목록에 없습니다.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>파티션 %1의 정밀 스캔은 삭제된 파일을 내용으로 찾습니다. 여러 종류의 파일을 찾지만, 이름이나 폴더는 알 수 없습니다.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>“정밀 복구” 페이지에서 내용으로 검색할 디스크를 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>다른 드라이브(%1)의 휴지통은 계속 검색할 수 있습니다.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>“%1”(%2)은(는) 이 컴퓨터의 디스크가 아니라 네트워크 공유(%3)에 있습니다.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>“%1”(%2)은(는) 디스크가 아니라 컴퓨터 메모리(%3)에 있습니다.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark에서 “%1”(%2)이(가) 어느 디스크에 있는지 알 수 없습니다.</translation>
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
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>이 바이트는 디스크에서 읽을 수 없었습니다(손상된 섹터). 내용을 알 수 없으며 각 바이트는 &quot;??&quot;로 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">HEX 보기 - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">디스크에 있는 그대로의 &quot;%1&quot; 바이트입니다. 여기서는 디스크의 어떤 것도 변경되지 않습니다.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">&quot;%1&quot;의 바이트를 읽을 수 없습니다: 파일을 더 이상 찾을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;관리자 권한이 없으면 디스크를 읽을 수 없습니다.&lt;/b&gt;&lt;br&gt;Fennmark는 디스크를 읽기만 하고 절대 변경하지 않지만, 시스템은 관리자에게만 디스크 읽기를 허용합니다. 디스크에서 삭제된 파일을 찾으려면 Fennmark를 닫고 다시 시작한 다음, 요청할 때 관리자 암호를 입력하세요. 터미널에서 다음과 같이 시작할 수도 있습니다:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;그동안에도 디스크 이미지를 열고 아래 폴더를 검색할 수 있습니다.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">장치</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">폴더</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">정보</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">Fennmark 정보</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark 파일 복구
버전 %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">디스크 이미지 열기...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">디스크 이미지 열기</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">표시된 디스크 없음: 디스크를 읽으려면 관리자 권한이 필요합니다</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">디스크 이미지 %1개; 디스크를 읽으려면 관리자 권한이 필요합니다</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">장치 %1개</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">바탕 화면</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">문서</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">다운로드</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">요청한 스캔: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>삭제된 파일 복구</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;관리자 권한 없이는 디스크를 읽을 수 없습니다.&lt;/b&gt;&lt;br&gt;Fennmark는 디스크를 읽기만 하고 절대 변경하지 않지만, 시스템은 관리자에게만 디스크 읽기를 허용합니다. 디스크에서 삭제된 파일을 찾으려면 Fennmark를 닫고 다시 시작한 뒤, 요청이 있으면 관리자 암호를 입력하세요. 터미널에서 다음과 같이 시작할 수도 있습니다:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;그 전에도 디스크 이미지를 열고 내 폴더를 검색할 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;관리자 권한 없이는 디스크를 읽을 수 없습니다.&lt;/b&gt;&lt;br&gt;Fennmark는 디스크를 읽기만 하고 절대 변경하지 않지만, 시스템은 관리자에게만 디스크 읽기를 허용합니다.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>디스크에서 삭제된 파일을 찾으려면 Fennmark를 닫고 다시 시작한 뒤, 요청이 있으면 관리자 암호를 입력하세요. 터미널에서 다음과 같이 시작할 수도 있습니다:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark가 관리자 암호를 요청할 수 없었습니다. 이 데스크톱에서 암호 입력 창(polkit 인증 에이전트)이 실행되고 있지 않습니다. 대신 터미널에서 Fennmark를 시작하세요:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark가 관리자 암호를 요청할 수 없었습니다. polkit 서비스가 응답하지 않습니다. 대신 터미널에서 Fennmark를 시작하세요:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark가 관리자 암호를 요청할 수 없었습니다. pkexec(Debian 패키지 pkexec)가 설치되어 있지 않습니다. 대신 터미널에서 Fennmark를 시작하세요:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark가 관리자 암호를 요청할 수 없었습니다. Fennmark의 polkit 규칙이 설치되어 있지 않습니다(Fennmark를 다시 설치하면 설정됩니다). 대신 터미널에서 Fennmark를 시작하세요:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>그 전에도 디스크 이미지는 열 수 있습니다.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>디스크 목록을 읽는 중입니다. 읽기가 끝나는 대로 선택한 항목이 열립니다.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>디스크가 분리됨</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>선택한 디스크나 파티션이 더 이상 연결되어 있지 않아 스캔할 수 없습니다. 다시 연결한 후 한 번 더 선택하세요.</translation>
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
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>재생하려면 root가 아닌 데스크톱 사용자가 필요합니다. 여기서는 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>플레이어를 시작할 수 없습니다.</translation>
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
        <translation>전문가에게 문의</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>지금 복구</translation>
    </message>
    <message>
        <source>I see</source>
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
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>이 폴더가 복구 중인 디스크에 있는지 알 수 없습니다. 다른 디스크를 선택하세요</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>개 파일, 전체 크기 (</translation>
    </message>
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
    <message>
        <source>Recovery incomplete</source>
        <translation>복구가 완료되지 않음</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>복구되지 않음: %1개 파일</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>선택한 파일 중 %1개는 기록되지 않았습니다. 이름만 발견되었고 내용은 사라졌습니다.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>로그인한 데스크톱 사용자가 없어 여기서 폴더를 열 수 없습니다. 파일은 위의 저장 경로에 있습니다.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>폴더를 열 수 없습니다. 파일은 위의 저장 경로에 있습니다.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>복구할 항목 없음</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>이전에 중단된 복구의 미완성 파일을 저장 폴더에서 삭제함: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>전체를 읽지 못함: %1개 파일</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>이 파일들의 일부를 디스크에서 읽을 수 없었습니다. 나머지는 모두 불완전으로 표시된 파일에 저장했습니다:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: %3 중 %2을(를) 읽을 수 없음</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: 처음 %2 이후 데이터의 위치를 읽을 수 없었습니다. 나머지 %3은(는) 0으로 저장되었습니다</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>확인 안 됨: %1개 파일</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>포맷 후에는 이 파일들의 뒷부분이 어디에 있는지 디스크에 더 이상 기록되어 있지 않습니다. 각 파일이 한 덩어리로 있는 것처럼 저장했지만 틀릴 수 있습니다. 사용하기 전에 확인하세요. 확인 안 됨으로 표시되어 있습니다:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>내용이 파일 형식과 맞지 않음: %1개 파일</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>이 파일들은 저장되었지만 해당 형식의 파일처럼 시작하지 않습니다. 비어 있거나 다른 데이터가 들어 있을 수 있습니다:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>개 파일, 전체 크기 (</translation>
    </message>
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
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (불완전)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (확인 안 됨)</translation>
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
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>스캔이 진행 중인 단계를 마무리하고 있습니다. 크거나 느린 디스크에서는 시간이 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>디스크가 응답하지 않아 다시 응답할 때까지 스캔을 끝낼 수 없습니다.</translation>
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
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>파일 상태</translation>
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
        <translation>수정한 날짜</translation>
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
        <translation type="vanished">선택됨:</translation>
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
        <translation type="vanished">닫기</translation>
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
    <message>
        <source>Scan stopped: File found </source>
        <translation>스캔 중지됨: 찾은 파일 </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>미리 보기 숨기기</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>미리 보기 표시</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>선택됨(%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>파일을 클릭하면 여기에 미리 보기가 표시됩니다.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>디스크가 응답을 멈춰 스캔이 종료되었습니다. 지금까지 찾은 파일이 표시됩니다. 다시 스캔하기 전에 디스크 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>디스크가 응답하지 않음</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>이 디스크가 읽는 도중 응답하지 않았습니다. 스캔해도 아무것도 찾지 못하고, 디스크가 응답을 멈추면 스캔이 중단될 수 있습니다. 연결을 확인하거나 그대로 스캔하세요.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>돌아가기</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>그래도 스캔</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>스캔을 두고 종료</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>스캔을 두고 홈페이지로 돌아가기</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>디스크를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>디스크의 일부를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>모든 읽기에 실패했습니다. 연결 상태를 확인하세요. 연결에 문제가 없다면 디스크가 고장 나고 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>그 위치에 저장된 파일은 불완전할 수 있습니다. 필요한 파일을 빨리 다른 디스크로 복구하세요. 고장 나는 디스크는 더 나빠질 수 있습니다.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>스캔 중단됨: 찾은 파일 </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>스캔 중에 디스크 연결이 끊어져 끝까지 스캔하지 못했습니다.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>스캔 완료(읽기 오류 있음): 찾은 파일 </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>디스크의 어느 부분도 읽을 수 없었습니다.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>디스크 중 %1을(를) 읽을 수 없었습니다. 그 위치에 저장된 파일은 불완전할 수 있습니다.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>스캔을 두고 찾은 파일 유지하기</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>이전 스캔이 응답하지 않는 디스크를 아직 기다리고 있어 새 스캔을 시작할 수 없습니다. 해당 디스크가 다시 응답하거나 분리되면 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>디스크 %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>디스크 %1 여유 공간</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>휴지통</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">크기</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">경로</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">바탕 화면</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">삭제된 파일</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>사용 중(실행 중인 프로그램이 사용하고 있음)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>볼륨에 남은 공간이 없음</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>볼륨이 읽기 전용임</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>장치 I/O 오류</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>허용되지 않음(변경되지 않도록 보호됨)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>완전 삭제하지 못한 항목이 폴더에 남아 있음</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>오류(%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>완전 삭제하는 동안 이동되거나 바뀜</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">다른 하드 링크가 있음: 이 이름만 제거되었으며 데이터는 다른 이름으로 남아 있음</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>완전히 덮어쓰기 전에 삭제됨</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>추가한 후 이 항목 또는 경로상의 폴더가 변경됨</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>거부됨, 아무것도 변경하지 않음: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>찾을 수 없음: 추가한 후 이동되거나 삭제됨, 아무것도 완전 삭제하지 않음</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>마운트 지점임</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>추가할 때 위치가 기록되지 않음</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아님</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>취소됨: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>완전 삭제되지 않고 그대로 있음: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>내부의 마운트 지점은 그대로 둠</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>완전히 삭제되지 않음: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(외 %n개)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>취소됨: 일부가 남아 있음</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>취소됨: 파일을 완전히 덮어쓰기 전에 삭제됨</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>이 이름은 이제 다른 파일의 것임</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>다른 이름(하드 링크)과 공유되므로 데이터를 덮어쓰지 않았으며, 이 이름도 제거할 수 없음: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>다른 이름(하드 링크)과 공유되므로 데이터를 덮어쓰지 않았음; 이 이름은 제거됨</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>완전 삭제하는 동안 크기가 커짐</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>완전 삭제되지 않음: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>파일 시스템이 데이터 위치를 알려 주지 않아 아무것도 덮어쓸 수 없었습니다</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>이 이름만 제거했습니다: 다른 이름(하드 링크)이 데이터를 공유하므로 데이터를 덮어쓰지 않았습니다</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">장치를 불러오는 중...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark 데이터 복구</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>불러오는 중입니다. 잠시 기다려 주세요...</translation>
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
        <translation>장치 연결 확인</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* 외부 저장 장치가 인식되지 않으면 카드 리더기나 USB 포트를 바꾼 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;디스크가 표시되지 않습니다. 장치가 손상되었거나 시스템에서 읽을 수 없는 상태일 수 있습니다. &lt;span style=&quot; color:#20b7f8;&quot;&gt;디스크 관리&lt;/span&gt;를 확인하거나 &lt;span style=&quot; color:#20b7f8;&quot;&gt;기술 지원에 문의&lt;/span&gt;하세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>카메라 데이터를 복구할 때</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>먼저 카메라 전원을 끄고 SD 카드를 꺼내 카드 리더기에 넣은 뒤 데이터 복구를 시도하세요.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>USB 장치가 인식되지 않을 때</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>USB 장치를 컴퓨터 본체 뒷면의 포트에 연결한 뒤 데이터 복구를 시도하세요.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>디스크 관리</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>가이드</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>공식 웹사이트</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark 데이터 복구</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>빠른 스캔 복구</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>USB/메모리 카드 복구</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>휴지통 비운 후 복구</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>포맷된 디스크 복구</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>정밀 복구</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>사용자 지정 파일 형식 복구</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>디스크 이미지 만들기</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>이미지에서 복구</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>HEX 데이터 보기</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>파일 완전 삭제</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>상황별 복구 모드</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>전문가 모드</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>전문가 모드</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>상황별 모드</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">대화 상자</translation>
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
    <name>MirrorTrailer</name>
    <message>
        <source>unknow</source>
        <translation>알 수 없음</translation>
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
        <translation>스캔</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>사용자 지정 경로</translation>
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
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>폴더 열기</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>장치, 파이프 또는 소켓은 완전 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>루트 디렉터리는 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>중요한 시스템 디렉터리는 삭제할 수 없습니다(%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>모든 사용자 디렉터리가 들어 있는 디렉터리는 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>사용자 디렉터리는 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>보호된 시스템 디렉터리($Recycle.Bin)는 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>보호된 시스템 디렉터리(System Volume Information)는 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>현재 사용자의 바탕 화면 디렉터리는 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>실행 중인 프로그램의 디렉터리는 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>이 프로그램이 있는 디렉터리는 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>확인하는 동안 경로가 변경되었습니다</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>마운트 지점은 완전 삭제할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>이전 파일</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>다음 파일</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>선택됨:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>개 파일, 전체</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>복구 전</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>손상된 파일이라 미리 볼 수 없습니다</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>복구 중</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>업로드하여 복구</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>수정 시간:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation>한 뒤 확인하세요.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>파일이 비워졌거나 덮어쓰였을 수 있습니다. 데이터가 손상되어 미리 보기와 복구를 할 수 없습니다.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>미리 보기 실패</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>이 파일 형식은 미리 볼 수 없습니다. 컴퓨터에 </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation>한 뒤 확인하세요.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>암호화된 파일은 미리 볼 수 없습니다. 컴퓨터에 </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation>한 뒤 확인하세요.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>파일이 너무 커서 미리 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>파일 크기가</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>를 넘어 미리 볼 수 없습니다. </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>복구 후</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>암호화된 파일은 미리 볼 수 없습니다</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>불러오지 못했거나 지원되지 않습니다</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>파일을 복구하는 중입니다.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>파일이 손상되어 복구하지 못했습니다.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>복구가 완료되었습니다. 일부 서식이나 내용이 손실되었을 수 있습니다. 복원 후 확인하세요.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>복구하지 못했습니다. 온라인 복구를 위해 파일을 업로드하세요</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>온라인에서 파일 구조와 데이터를 분석하고 재구성하는 중입니다. 복구가 끝날 때까지 기다려 주세요...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>문서를 온라인으로 복구하는 중입니다</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>복구 중지</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>복구 계속</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>클라우드 복구는 암호화된 업로드와 다운로드를 사용하며 파일을 저장하지 않으므로 개인 정보 유출을 걱정할 필요가 없습니다.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>미리 보기가 너무 오래 걸렸습니다. 복구한 후 파일을 확인할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>미리 보기가 꺼져 있습니다. 미리 보기를 만들 데스크톱 사용자도, 미리 보기 계정도 없습니다.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>미리 보기가 꺼져 있습니다. 미리 보기 프로그램을 시작할 수 없습니다.</translation>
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
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark가 이미 실행 중이지만 지금은 응답하지 않습니다. 응답이 느린 디스크를 처리하느라 바쁠 수 있습니다. 기다리시겠습니까, 아니면 종료하고 나중에 다시 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>기다리기</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;이 디스크 파티션에 데이터를 저장하지 마세요&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;계속 저장하면 파일 데이터가 &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;덮어쓰여 영구히 손실되거나 손상될&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt; 수 있습니다. USB 플래시 드라이브나 외장 하드 드라이브 같은 외부 저장 장치를 연결한 뒤 다른 저장 위치를 선택하세요.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;이 폴더가 복구 중인 디스크에 있는지 Fennmark가 판단할 수 없습니다&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;만약 그렇다면 그곳에 저장할 경우 &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;되찾으려는 파일을 덮어쓰게 됩니다&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. USB 플래시 드라이브나 외장 하드 드라이브 같은 외부 저장 장치를 연결하고 그 안의 폴더를 선택하세요.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark가 이미 관리자 권한으로 열려 있습니다. 안전을 위해 다른 프로그램이 넘겨준 완전 삭제할 파일은 받지 않습니다. 이제 해당 창이 앞에 있으니 그곳에서 완전 삭제할 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>여기에서 실행 중인 검색이 중지됩니다.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>여기에서 찾은 파일은 더 이상 표시되지 않습니다. 먼저 일부를 복구하려면 이 창을 유지하세요.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>이 창에서 지금 하고 있는 작업이 중지됩니다.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>관리자 권한의 Fennmark</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>디스크를 읽을 수 있도록 Fennmark가 관리자 권한으로 다시 열렸습니다. 이 창을 대신합니다.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>이 창 유지</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark에서 “%1”을(를) 검사하지 않았습니다. 요청한 프로그램이 이 폴더를 읽을 수 없는 계정으로 실행 중입니다.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark에서 “%1”을(를) 검사하지 않았습니다. 폴더가 응답하지 않았습니다. 디스크나 네트워크 공유가 응답하지 않는 것일 수 있습니다.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark에서 요청한 프로그램을 위해 “%1”을(를) 검사하지 않았습니다. 이것은 드라이브 전체를 뜻합니다. 드라이브를 검사하려면 이 Fennmark 창에서 선택하십시오.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark에서 “%1”을(를) 검사하지 않았습니다. 작업 중입니다. 이 창의 작업이 끝난 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark에서 검사할 파일 시스템 없는(RAW) 드라이브를 찾지 못했습니다. 이 Fennmark 창에서 디스크를 선택하십시오.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark에서 “%1”을(를) 검사할 수 없습니다. 해당 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>복구된 파일은 &quot;%1&quot;에 기록되었지만 복구 중에 해당 폴더의 연결이 끊어져(드라이브가 마운트 해제되었거나 제거됨) 지금은 그곳에서 파일에 접근할 수 없습니다. 드라이브를 다시 연결한 후 해당 폴더를 확인하거나, 다른 폴더에 파일을 다시 복구하세요.</translation>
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
    <name>RightTitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>이전 크기로</translation>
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
    <message>
        <source>not responding</source>
        <translation>응답 없음</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1이(가) 없거나 접근할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1은(는) 폴더이며 디스크 이미지가 아닙니다</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1은(는) 파이프이며 디스크 이미지가 아닙니다</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1은(는) 소켓이며 디스크 이미지가 아닙니다</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1은(는) 장치이며 디스크 이미지가 아닙니다</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1이(가) 비어 있습니다</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1은(는) 한 섹터보다 짧아 디스크 이미지가 될 수 없습니다</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1은(는) 디스크 이미지 파일이 아닙니다</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>읽을 수 없음</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">루트 디렉터리는 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">중요한 시스템 디렉터리는 삭제할 수 없습니다(%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">사용자 디렉터리는 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">실행 중인 프로그램의 디렉터리는 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">이 프로그램이 있는 디렉터리는 삭제할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">빠른 스캔</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">USB 드라이브 및 메모리 카드</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">휴지통</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">포맷된 파티션</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">정밀 복구</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">사용자 지정 파일 형식</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">디스크 이미지 만들기</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">디스크 이미지에서 복구</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">디스크 뷰어</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">파일 완전 삭제</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">고급 도구</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">복구로 돌아가기</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">파일을 잃어버린 위치를 선택한 뒤 스캔하세요</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">스캔할 USB 드라이브나 메모리 카드를 선택하세요</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">휴지통에서 비운 파일 복구</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">포맷된 파티션에서 파일 복구</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">디스크 전체를 섹터별로 검색</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">사용자 지정 형식의 파일 찾기</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">디스크를 이미지 파일로 저장</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">디스크 이미지에서 파일 복구</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">디스크 섹터 보기</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">복구할 수 없도록 파일 완전 삭제</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">이 도구는 프로그램의 이후 버전에서 제공됩니다.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">전체 디스크 스캔</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">바탕 화면</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">스캔</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">휴지통</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>백업하는 디스크와 같은 디스크에는 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>백업하는 파티션과 같은 파티션에는 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>여유 공간이 부족합니다</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32는 파일당 최대 4GB입니다. 다른 위치를 선택하거나 NTFS로 포맷하세요</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>이미지는 디스크의 폴더에 파일로만 저장할 수 있습니다.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>같은 이름의 파일이 이미 있습니다. 새 이름을 선택하세요.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>백업할 파티션이나 디스크를 선택해 이미지를 만드세요</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>파티션 목록</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>디스크 목록</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>장치에 미디어가 없습니다. 연결한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>디스크 이미지 파일의 저장 경로를 선택하세요!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>로컬 파티션</translation>
    </message>
    <message>
        <source>next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>샘플 폴더를 선택하여 특징을 추출하고 복구합니다</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>기본 형식</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>사용자 지정 형식</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>복구할 파일 형식을 찾을 수 없으면 사용자 지정 파일 형식을 사용하세요</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>last</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>복구할 샘플 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>복구할 파일 형식을 선택하세요</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>스캔</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>잃어버린 파일이 있던 디스크/파티션을 선택해 정밀 스캔 및 복구</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>동적 디스크는 정밀 복구를 지원하지 않습니다. </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>빠른 스캔</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation>으로 전환해 복구할 파티션을 선택하세요.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>디스크 목록</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>완전 삭제할 파일 또는 폴더 추가</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>참고: 완전 삭제한 파일은 복구할 수 없으니 신중하게 진행하세요.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>지금 완전 삭제</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>완전 삭제 기록</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>완전 삭제할 파일 또는 폴더 추가</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>시스템 파일이나 폴더는 완전 삭제할 수 없습니다. 시스템이 비정상적으로 작동할 수 있습니다.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>파일 완전 삭제</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>선택한 파일 또는 폴더가 완전히 삭제되며 복구할 수 없습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>완전 삭제 대상 {0}개 중 {1}개 성공, {2}개 실패했습니다. 파일을 사용 중인 프로그램을 종료하거나 컴퓨터를 다시 시작한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>완전 삭제 대상 0개 중 0개 성공</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>완전 삭제 대상 {0}개 중 {1}개 성공, {2}개는 완전 삭제되지 않았습니다.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>완전 삭제 대상 {0}개 중 {1}개 성공, {2}개 실패, {3}개는 완전 삭제되지 않았습니다. 파일을 사용 중인 프로그램을 종료하거나 컴퓨터를 다시 시작한 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>파티션이나 디스크를 선택해 HEX 데이터 보기</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>파티션 목록</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>데이터 보기</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>디스크 목록</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>실수로 포맷한 파티션을 선택해 스캔 및 복구</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>로컬 디스크 파티션</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>USB 디스크 파티션</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>지정한 위치</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>로컬 디스크 파티션</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>잃어버린 파일의 위치를 선택해 스캔 및 복구</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>로컬 백업 이미지</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>백업한 디스크 이미지를 선택해 스캔 및 복구를 계속하세요</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>이미지 파일 열기</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>이미 불러온 이미지입니다</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>이미지 형식 오류</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>지정한 위치</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>휴지통으로 옮기기 전 파일이 있던 위치를 선택해 스캔 및 복구</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>로컬 디스크 파티션</translation>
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
        <translation>잃어버린 파일이 있던 디스크/파티션을 선택해 스캔 및 복구</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>외부 장치</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>USB 장치를 찾을 수 없습니다.</translation>
    </message>
</context>
</TS>
