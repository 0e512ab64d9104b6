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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>बिना सहेजी Office फ़ाइलें</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>पिछले 7 दिन</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>पिछले 30 दिन</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>अपनी पसंद से</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>सभी फ़ाइलें</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>अंतिम तिथि आरंभ तिथि से पहले है।</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>1 MB से छोटी</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>1 GB से बड़ी</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>अपनी पसंद से</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>सभी फ़ाइलें</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>आकार ऋणात्मक नहीं हो सकता।</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>निचला आकार पूर्ण संख्या नहीं है।</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>ऊपरी आकार दर्ज करें।</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>ऊपरी आकार पूर्ण संख्या नहीं है।</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>ऊपरी आकार 0 से बड़ा होना चाहिए।</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>एक इकाई चुनें।</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>आकार बहुत बड़ा है।</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>ऊपरी आकार निचले आकार से कम है।</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>हटाई गई फ़ाइलें</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>मौजूदा फ़ाइलें</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>सभी फ़ाइलें</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>MFilterWidget</name>
    <message>
        <source>Clear this filter</source>
        <translation>यह फ़िल्टर हटाएँ</translation>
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
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>फ़ाइलें पुनर्प्राप्त करने की तैयारी</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>कृपया अपना डेटा सहेजने का स्थान चुनें:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>सहेजने का फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>चयनित:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>फ़ाइलें, कुल आकार (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>लक्ष्य डिस्क पर शेष स्थान</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>चुने गए फ़ोल्डर में पर्याप्त स्थान नहीं है। कृपया किसी अन्य पार्टीशन का फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>चुने गए पथ में सहेजा नहीं जा सकता। कृपया फिर से चुनें</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>फ़ोल्डर संरचना बनाए रखें</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>पुनर्प्राप्त करें</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>फ़ाइलों को नुकसान से बचाने के लिए बाहरी स्टोरेज में सहेजें। USB/बाहरी ड्राइव जोड़ें।</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>फ़ाइलें उसी पार्टीशन में सहेजी नहीं जा सकतीं जहाँ मूल फ़ाइलें हैं। सहेजने के लिए नया स्थान चुनें</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>कृपया फ़ाइलें सहेजने का फ़ोल्डर चुनें</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>Recovery completed</source>
        <translation>पुनर्प्राप्ति पूरी हुई</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>पुनर्प्राप्त</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>फ़ाइलें, कुल आकार (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>फ़ाइलें देखें</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>सहेजने का पथ: </translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>Recover files</source>
        <translation>फ़ाइलें पुनर्प्राप्त करें</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>पुनर्प्राप्त हो रहा है:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>पुनर्प्राप्त</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>फ़ाइलें, कुल आकार (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, गति</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>यहाँ सहेजें:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>बंद करने की पुष्टि</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>डेटा पुनर्प्राप्ति चल रही है। सॉफ़्टवेयर बंद करने से फ़ाइलें खो जाएँगी। पुनर्प्राप्ति जारी रखने की सलाह दी जाती है।</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>पुनर्प्राप्ति रोकें</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>पुनर्प्राप्ति जारी रखें</translation>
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
        <translation>फ़ाइल का प्रकार</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">संशोधन तिथि</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>डिस्क स्कैन अभी चल रहा है। सॉफ़्टवेयर बंद करने से प्रगति खो जाएगी। स्कैन जारी रखने की सलाह दी जाती है।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>बंद करने की पुष्टि</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>सॉफ़्टवेयर बंद करें</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>स्कैन जारी रखें</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>हटाई गई फ़ाइलों का स्कैन</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>प्रोग्राम से बाहर निकलें? बिना सहेजा गया डेटा खो सकता है।</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>बाहर निकल रहे हैं, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>डेस्कटॉप स्कैन हो रहा है</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>रीसायकल बिन स्कैन हो रहा है</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>चुने गए फ़ोल्डर स्कैन हो रहे हैं</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>स्कैन हो रहा है: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>स्कैन हो रहा है: डेस्कटॉप</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>स्कैन हो रहा है: रीसायकल बिन</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> फ़ाइलें</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(कुल</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, मिली फ़ाइलें </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>पुनर्प्राप्ति के दौरान लक्ष्य डिवाइस में समस्या आई। कृपया पुनर्प्राप्त फ़ाइलों का पथ फिर से चुनें।</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>बीता समय:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>विस्तारित स्कैन</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>खोज परिणाम: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>त्वरित स्कैन पूरा हुआ, मिली फ़ाइलों की संख्या: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>पुनर्प्राप्ति त्रुटि</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>स्कैन पूरा हुआ: मिली फ़ाइलें </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>स्कैन बाधित हुआ</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>स्कैन रुका हुआ है</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>फ़ोल्डर व्यवस्थित हो रहे हैं: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>डिस्क ठीक से नहीं पढ़ी जा रही है। कृपया जाँचें कि डिवाइस सही से जुड़ा है।</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>सुझाव: गहन स्कैन आपके लिए और फ़ाइलें खोज रहा है</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>हटाई गई फ़ाइलें</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>रीसायकल बिन</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>अज्ञात फ़ोल्डर</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>गहन पुनर्प्राप्ति</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>रीसायकल बिन</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>इमेज</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     नाम</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>बनाने की तिथि</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>बदलने की तिथि</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>पथ</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark डेटा पुनर्प्राप्ति</translation>
    </message>
    <message>
        <source>back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>खोज से वापस</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>थंबनेल</translation>
    </message>
    <message>
        <source>list</source>
        <translation>सूची</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>फ़ाइल का स्थान</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>आकार:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>पथ:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>बदलने का समय:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>गहन स्कैन और फ़ाइलें ढूँढ सकता है</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>गहन स्कैन शुरू करें</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>गति:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation>चयनित:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>फ़ाइलें, कुल</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>अभी पुनर्प्राप्त करें</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>फ़िल्टर हटाएँ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>अज्ञात स्कैन</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>गहन स्कैन</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>फ़ॉर्मैट स्कैन</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>सिग्नेचर स्कैन</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>हटाए गए पार्टीशन का स्कैन</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>फ़ाइल सिस्टम बदलाव स्कैन</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>खोए पार्टीशन का स्कैन</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>आइटम का पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>HEX मोड में पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>वापसी की सूचना</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>डिस्क स्कैन चल रहा है। मुख्य स्क्रीन पर लौटने से स्कैन की प्रगति खो जाएगी। पुनर्प्राप्ति जारी रखने की सलाह दी जाती है।</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>मुख पृष्ठ पर लौटें</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>डिस्क स्कैन पूरा हो गया है। मुख्य स्क्रीन पर लौटने से स्कैन का परिणाम खो जाएगा। पुनर्प्राप्ति जारी रखने की सलाह दी जाती है।</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>पुनर्प्राप्ति जारी रखें</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>होम पेज पर लौट रहे हैं, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>रोकने की सूचना</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>डिस्क स्कैन चल रहा है। रोकने के बाद सारा खोया डेटा नहीं मिलेगा। क्या आप सचमुच रोकना चाहते हैं?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>रोकने की पुष्टि करें</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>स्कैन रुक रहा है, कृपया प्रतीक्षा करें...</translation>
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
        <translation>आकार</translation>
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
        <translation>पथ</translation>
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
        <translation>डेस्कटॉप</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>हटाई गई फ़ाइलें</translation>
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
    <message>
        <source>Risk Warning</source>
        <translation>जोखिम चेतावनी</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>फिर से चुनें</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>पुनर्प्राप्ति त्रुटि</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>डिस्क ठीक से नहीं पढ़ी जा रही है। कृपया जाँचें कि डिवाइस सही से जुड़ा है।</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>पुनर्प्राप्ति के दौरान लक्ष्य डिवाइस में समस्या आई। कृपया पुनर्प्राप्त फ़ाइलों का पथ फिर से चुनें।</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ठीक है</translation>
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
