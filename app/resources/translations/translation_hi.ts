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
        <translation>&lt;b&gt;व्यवस्थापक अधिकारों के बिना आपकी डिस्क नहीं पढ़ी जा सकतीं।&lt;/b&gt;&lt;br&gt;Fennmark डिस्क को केवल पढ़ता है और कभी नहीं बदलता, लेकिन सिस्टम केवल व्यवस्थापक को डिस्क पढ़ने देता है। किसी डिस्क पर हटाई गई फ़ाइलें खोजने के लिए Fennmark बंद करें, उसे फिर से शुरू करें और पूछे जाने पर व्यवस्थापक पासवर्ड दर्ज करें। आप इसे टर्मिनल से भी ऐसे शुरू कर सकते हैं:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;तब तक आप डिस्क इमेज खोल सकते हैं और नीचे दिए फ़ोल्डर खोज सकते हैं।</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>डिवाइस</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>Fennmark के बारे में</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark फ़ाइल पुनर्प्राप्ति
संस्करण %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>डिस्क इमेज खोलें...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>डिस्क इमेज खोलें</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>कोई डिस्क नहीं दिखाई गई: डिस्क पढ़ने के लिए व्यवस्थापक अधिकार चाहिए</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 डिस्क इमेज; डिस्क पढ़ने के लिए व्यवस्थापक अधिकार चाहिए</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 डिवाइस</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>डेस्कटॉप</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>डाउनलोड</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation>स्कैन का अनुरोध: %1</translation>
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
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation type="vanished">फ़ाइल का आकार</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">फ़ाइल की स्थिति</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">फ़ाइल टैग</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="vanished">फ़ाइल का प्रकार</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">संशोधन तिथि</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">डिस्क स्कैन अभी चल रहा है। सॉफ़्टवेयर बंद करने से प्रगति खो जाएगी। स्कैन जारी रखने की सलाह दी जाती है।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">रद्द करें</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">ठीक है</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">बंद करने की पुष्टि</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">सॉफ़्टवेयर बंद करें</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">स्कैन जारी रखें</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">हटाई गई फ़ाइलों का स्कैन</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">प्रोग्राम से बाहर निकलें? बिना सहेजा गया डेटा खो सकता है।</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">बाहर निकलें</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">बाहर निकल रहे हैं, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">सूचना</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">डेस्कटॉप स्कैन हो रहा है</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">रीसायकल बिन स्कैन हो रहा है</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">चुने गए फ़ोल्डर स्कैन हो रहे हैं</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">स्कैन हो रहा है: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">स्कैन हो रहा है: डेस्कटॉप</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">स्कैन हो रहा है: रीसायकल बिन</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> फ़ाइलें</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(कुल</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, मिली फ़ाइलें </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">पुनर्प्राप्ति के दौरान लक्ष्य डिवाइस में समस्या आई। कृपया पुनर्प्राप्त फ़ाइलों का पथ फिर से चुनें।</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">बीता समय:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">विस्तारित स्कैन</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">खोज परिणाम: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">त्वरित स्कैन पूरा हुआ, मिली फ़ाइलों की संख्या: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">पुनर्प्राप्ति त्रुटि</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">स्कैन पूरा हुआ: मिली फ़ाइलें </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">स्कैन बाधित हुआ</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">स्कैन रुका हुआ है</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">फ़ोल्डर व्यवस्थित हो रहे हैं: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">डिस्क ठीक से नहीं पढ़ी जा रही है। कृपया जाँचें कि डिवाइस सही से जुड़ा है।</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">सुझाव: गहन स्कैन आपके लिए और फ़ाइलें खोज रहा है</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation>डिवाइस लोड हो रहे हैं...</translation>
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
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>यह उत्पाद Wine वातावरण में चलाना समर्थित नहीं करता।</translation>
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
