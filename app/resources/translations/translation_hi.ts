<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>ऑफ़िस</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>चित्र</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>RAW फ़ोटो</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>ऑडियो</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>संग्रह</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>डेटाबेस</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>अन्य</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>बिना एक्सटेंशन</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>ऑफ़सेट</translation>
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
        <translation>संदेश का पाठ।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>MNotSelectRecovDlg</name>
    <message>
        <source>Friendly reminder</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. वे फ़ाइलें या फ़ोल्डर चुनें जिन्हें आप पुनर्स्थापित करना चाहते हैं</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. &quot;अभी पुनर्स्थापित करें&quot; पर क्लिक करें</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>समझ गया</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>डिस्क रीफ़्रेश हो रही है, कृपया प्रतीक्षा करें</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>होम पेज पर लौट रहे हैं, कृपया प्रतीक्षा करें...</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>स्कैन हो रहा है</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>हटाई गई फ़ाइलें स्कैन हो रही हैं</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>गहन स्कैन हो रहा है</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>फ़ॉर्मेट किया गया विभाजन स्कैन हो रहा है</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>फ़ाइल हस्ताक्षरों से स्कैन हो रहा है</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>हटाया गया विभाजन स्कैन हो रहा है</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>बदले गए फ़ाइल सिस्टम वाला विभाजन स्कैन हो रहा है</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>खोया हुआ विभाजन स्कैन हो रहा है</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>स्कैन हो रहा है: </translation>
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
        <translation>संवाद</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>संदेश का शीर्षक</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ठीक है</translation>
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
        <translation>और देखें</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>खाली स्थान</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>छिपा हुआ विभाजन</translation>
    </message>
</context>
</TS>
