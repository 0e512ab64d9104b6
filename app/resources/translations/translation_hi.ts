<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark डेटा पुनर्प्राप्ति</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>संस्करण:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>तृतीय-पक्ष सॉफ़्टवेयर सूचना</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>उपयोगकर्ता अनुबंध</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>प्रोग्राम क्रैश परीक्षण</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>अभी क्रैश करें</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>डिवाइस का नाम</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>इमेज का प्रकार</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>इमेज का स्थान</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>सहेजने की तिथि</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>इमेज का आकार</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>स्कैन करें</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>डिस्क इमेज</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>पार्टीशन इमेज</translation>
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
        <translation>पूरा: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, कुल </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>गति</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>यहाँ सहेजें:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>स्कैन करें</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>पूरा: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>इमेज बनाएँ</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">इमेज बन रही है: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">डिस्क </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">पार्टीशन </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>इमेज बन गई</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>इमेज विफल</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>इमेज बना दी गई</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>इमेज नहीं बन सकी</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>सहेजा गया: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>इमेज बनाना रद्द किया गया</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>त्रुटि कोड</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>अज्ञात त्रुटि</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>नहीं सहेजा गया: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>डिस्क %1 की इमेज बन रही है, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>पार्टीशन %1 की इमेज बन रही है, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>इमेज बना दी गई, लेकिन डिस्क के कुछ हिस्से पढ़े नहीं जा सके।</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1 (%2 बाइट) पढ़े नहीं जा सके और शून्य के रूप में लिखे गए।</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>अपठनीय भागों के साथ इमेज बनाई गई</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>पुनर्प्राप्त की जाने वाली फ़ाइल के प्रकार चुनें</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>विशेषताओं की पहचान पूरी हो गई है। कृपया पुनर्प्राप्त किए जाने वाले फ़ाइल फ़ॉर्मैट चुनें</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>एक ही फ़ॉर्मैट परंतु अलग-अलग सामग्री वाली 10 से अधिक फ़ाइलें एक ही फ़ोल्डर में सहेजें</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>कृपया एक फ़ोल्डर चुनें...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>फ़ाइलों का विश्लेषण हो रहा है...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>चित्र</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>संगीत</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>आर्काइव</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>कस्टम</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>अन्य</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>पुनर्प्राप्त की जाने वाली फ़ाइल के प्रकार चुनें</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>डिवाइस विवरण</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>पुनर्प्राप्ति शुरू करने के लिए अपना USB डिवाइस या SD कार्ड जोड़ें।</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>डिस्क पढ़ी जा रही है...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>डिस्क जवाब नहीं दे रही है। जैसे ही यह फिर से जवाब देगी, इसकी सामग्री यहाँ दिखेगी; इस बीच आप यह विंडो बंद कर सकते हैं।</translation>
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
        <translation>स्कैन करें</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>डिवाइस का नाम: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>डिवाइस क्षमता: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>पूरी डिस्क स्कैन करें</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>क्षमता:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>डिस्क लेबल:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>मॉडल:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>प्रकार:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>अभी बनाएँ</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> डिस्क</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>USB डिवाइस</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>जवाब नहीं दे रहा</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>नष्ट की जाने वाली फ़ाइलें या फ़ोल्डर यहाँ खींचकर छोड़ें</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>कृपया डिवाइस जाँचें और</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>कोई खोया पार्टीशन नहीं मिला</translation>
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
        <translation>संपर्क करें</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>सहायता से संपर्क के लिए WeChat कोड स्कैन करें</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>तकनीकी विशेषज्ञ</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>सेवा समय </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(सार्वजनिक छुट्टियों को छोड़कर)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>प्रतिक्रिया और सुझाव</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>अक्सर पूछे जाने वाले प्रश्न</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>हमारे उत्पाद को बेहतर बनाने के आपके सुझावों का स्वागत है।</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>संपर्क जानकारी</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>फ़ोन</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>QQ, फ़ोन नंबर या WeChat ID, ताकि हम डेटा पुनर्प्राप्ति के लिए आपसे तुरंत संपर्क कर सकें।</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>कृपया अपनी प्रतिक्रिया लिखें।</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>प्रतिक्रिया अधिकतम 200 वर्णों की हो सकती है।</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>कृपया संपर्क जानकारी दर्ज करें।</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>आपकी प्रतिक्रिया के लिए धन्यवाद, हम जल्द संपर्क करेंगे!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>QQ ID क्लिपबोर्ड पर कॉपी हो गई</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>सूचना</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>फ़ाइलें नष्ट करें</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>नष्ट किया जा रहा है, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>फ़ाइल का नाम</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>पथ</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>संशोधन समय</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>कार्रवाई</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>नष्ट करने का इतिहास</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>कार्य का समय</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>नष्ट की गई फ़ाइलें/फ़ोल्डर</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>संख्या</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>इतिहास साफ़ करें</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>मेरे द्वारा जोड़ी गई फ़ाइलें</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>रीसायकल बिन की फ़ाइलें</translation>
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
    <name>GroupNormalDiskList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>refresh device list</source>
        <translation>डिवाइस सूची रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>दूसरी इमेज चुनें</translation>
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
        <translation>डिवाइस का नाम: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>डिवाइस क्षमता: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>दूसरी इमेज चुनें</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>डिस्क</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>पार्टीशन</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>अभी बनाएँ</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>सिस्टम के अनुसार</translation>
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
        <translation>डिस्क का बैकअप लें</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>कृपया बैकअप की फ़ाइल का आकार चुनें:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>सभी सेक्टर</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>सभी क्लस्टर</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>क्लस्टर शृंखलाएँ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>फ़ाइल सिस्टम</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>आरंभिक सेक्टर</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>खोज विधि</translation>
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
        <translation>सेक्टर</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>क्लस्टर</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>खोजने हेतु टेक्स्ट</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>पिछला</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>अगला</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>अभी खोजें</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>डिस्क संख्या</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>उत्पाद ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>सीरियल नंबर</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>उत्पाद संशोधन</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>बस</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>पार्टीशन तालिका</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>फ़ाइल ID:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>फ़ाइल का नाम:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>फ़ाइल का आकार:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>हेडर सामान्य</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>हेडर क्षतिग्रस्त</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>पूर्वावलोकन सफल</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>पूर्वावलोकन विफल</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>फ़ाइल की स्थिति:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>डिवाइस का नाम: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>डिवाइस का प्रकार: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>डिस्क</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>पार्टीशन</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>डिवाइस का आकार: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>फ़ाइल सिस्टम: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>सेक्टर का आकार: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>क्लस्टर का आकार: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>डिवाइस ऑफ़सेट: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>पहले क्लस्टर का ऑफ़सेट: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>कोई नाम नहीं</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>पार्टीशन %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>गुण का नाम</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>कुल क्षमता</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>प्रति सेक्टर बाइट</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>प्रति क्लस्टर बाइट</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>कुल सेक्टर</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>डिस्क से नहीं पढ़ा जा सका (क्षतिग्रस्त स्थान): ये बाइट अज्ञात हैं, शून्य नहीं।</translation>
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
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>क्रमांक</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>मान</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>इस फ़ाइल का केवल नाम मिला: इसकी सामग्री नष्ट हो चुकी है, इसलिए इसे न देखा जा सकता है न पुनर्प्राप्त किया जा सकता है।</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>अधूरी</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>डिस्क से यह नहीं पढ़ा जा सका कि इस फ़ाइल का एक हिस्सा कहाँ है: वह हिस्सा वापस नहीं लाया जा सकता और शून्य के रूप में सहेजा जाता है।</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>असत्यापित</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>यह फ़ाइल फ़ॉर्मेट के बाद मिली: इसके बाद के हिस्सों का स्थान एक अनुमान है जिसे जाँचा नहीं जा सकता, इसलिए इसकी प्रति में दूसरी फ़ाइलों के हिस्से हो सकते हैं।</translation>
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
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>खोज जारी है</translation>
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
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>दूसरी ड्राइव खोजें</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>डिस्क दिखाएँ</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>गहन स्कैन</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>रीसायकल बिन को नाम से नहीं खोजा जा सकता</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>इस फ़ोल्डर को नाम से नहीं खोजा जा सकता</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark यह पता नहीं लगा सकता कि डेस्कटॉप का रीसायकल बिन (%1) किस फ़ाइल सिस्टम पर है।</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark यह पता नहीं लगा सकता कि “%1” (%2) किस फ़ाइल सिस्टम पर है।</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>डेस्कटॉप का रीसायकल बिन (%1) %2 फ़ाइल सिस्टम वाले विभाजन पर है।</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>“%1” (%2) %3 फ़ाइल सिस्टम वाले विभाजन पर है।</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark %1 पर हटाई गई फ़ाइलों को नाम से नहीं खोज सकता।</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>व्यवस्थापक अधिकारों के बिना इसकी डिस्क पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>इसकी डिस्क उन डिस्क में नहीं है जिन्हें Fennmark दिखाता है।</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>इसके विभाजन %1 का गहन स्कैन हटाई गई फ़ाइलों को उनकी सामग्री से खोजता है। यह कई प्रकार की फ़ाइलें ढूँढता है, लेकिन उनके नाम या फ़ोल्डर नहीं।</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>“गहन पुनर्प्राप्ति” पृष्ठ पर आप सामग्री से खोजने के लिए एक डिस्क चुन सकते हैं।</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>दूसरी ड्राइव (%1) के रीसायकल बिन अब भी खोजे जा सकते हैं।</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>“%1” (%2) एक नेटवर्क शेयर (%3) पर है, इस कंप्यूटर की किसी डिस्क पर नहीं।</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>“%1” (%2) कंप्यूटर की मेमोरी (%3) में रखा है, किसी डिस्क पर नहीं।</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark यह नहीं बता सकता कि “%1” (%2) किस डिस्क पर है।</translation>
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
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>ये बाइट डिस्क से नहीं पढ़े जा सके (क्षतिग्रस्त सेक्टर)। इनकी सामग्री अज्ञात है: हर बाइट के लिए &quot;??&quot; दिखाया गया है।</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">HEX दृश्य - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">&quot;%1&quot; के बाइट, जैसे वे डिस्क पर हैं। यहाँ डिस्क पर कुछ भी नहीं बदला जाता।</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">&quot;%1&quot; के बाइट पढ़े नहीं जा सकते: फ़ाइल अब ज्ञात नहीं है।</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;व्यवस्थापक अधिकारों के बिना आपकी डिस्क नहीं पढ़ी जा सकतीं।&lt;/b&gt;&lt;br&gt;Fennmark डिस्क को केवल पढ़ता है और कभी नहीं बदलता, लेकिन सिस्टम केवल व्यवस्थापक को डिस्क पढ़ने देता है। किसी डिस्क पर हटाई गई फ़ाइलें खोजने के लिए Fennmark बंद करें, उसे फिर से शुरू करें और पूछे जाने पर व्यवस्थापक पासवर्ड दर्ज करें। आप इसे टर्मिनल से भी ऐसे शुरू कर सकते हैं:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;तब तक आप डिस्क इमेज खोल सकते हैं और नीचे दिए फ़ोल्डर खोज सकते हैं।</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">डिवाइस</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">फ़ोल्डर</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">परिचय</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">Fennmark के बारे में</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark फ़ाइल पुनर्प्राप्ति
संस्करण %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">डिस्क इमेज खोलें...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">डिस्क इमेज खोलें</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">कोई डिस्क नहीं दिखाई गई: डिस्क पढ़ने के लिए व्यवस्थापक अधिकार चाहिए</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 डिस्क इमेज; डिस्क पढ़ने के लिए व्यवस्थापक अधिकार चाहिए</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 डिवाइस</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">डेस्कटॉप</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">दस्तावेज़</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">डाउनलोड</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">स्कैन का अनुरोध: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>हटाई गई फ़ाइलें पुनर्प्राप्त करें</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;व्यवस्थापक अधिकारों के बिना आपकी डिस्क पढ़ी नहीं जा सकतीं।&lt;/b&gt;&lt;br&gt;Fennmark डिस्क को केवल पढ़ता है और कभी नहीं बदलता, लेकिन सिस्टम केवल व्यवस्थापक को डिस्क पढ़ने देता है। किसी डिस्क पर हटाई गई फ़ाइलें खोजने के लिए Fennmark बंद करें, उसे फिर से शुरू करें और पूछे जाने पर व्यवस्थापक पासवर्ड दर्ज करें। टर्मिनल से आप इसे ऐसे भी शुरू कर सकते हैं:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;तब तक आप डिस्क इमेज खोल सकते हैं और अपने फ़ोल्डर खोज सकते हैं।</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;व्यवस्थापक अधिकारों के बिना आपकी डिस्क पढ़ी नहीं जा सकतीं।&lt;/b&gt;&lt;br&gt;Fennmark डिस्क को केवल पढ़ता है और कभी नहीं बदलता, लेकिन सिस्टम केवल व्यवस्थापक को डिस्क पढ़ने देता है।</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>किसी डिस्क पर हटाई गई फ़ाइलें खोजने के लिए Fennmark बंद करें, उसे फिर से शुरू करें और पूछे जाने पर व्यवस्थापक पासवर्ड दर्ज करें। टर्मिनल से आप इसे ऐसे भी शुरू कर सकते हैं:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark व्यवस्थापक पासवर्ड नहीं पूछ सका: इस डेस्कटॉप पर कोई पासवर्ड संवाद (polkit प्रमाणीकरण एजेंट) नहीं चल रहा है। इसके बजाय Fennmark को टर्मिनल से शुरू करें:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark व्यवस्थापक पासवर्ड नहीं पूछ सका: polkit सेवा उत्तर नहीं दे रही है। इसके बजाय Fennmark को टर्मिनल से शुरू करें:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark व्यवस्थापक पासवर्ड नहीं पूछ सका: pkexec (Debian पैकेज pkexec) स्थापित नहीं है। इसके बजाय Fennmark को टर्मिनल से शुरू करें:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark व्यवस्थापक पासवर्ड नहीं पूछ सका: उसका polkit नियम स्थापित नहीं है (Fennmark को फिर से स्थापित करने पर यह लग जाता है)। इसके बजाय Fennmark को टर्मिनल से शुरू करें:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>तब तक आप डिस्क इमेज खोल सकते हैं।</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>डिस्क सूची पढ़ी जा रही है। सूची पढ़ते ही आपका चुना हुआ आइटम खुल जाएगा।</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>डिस्क हटा दी गई</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>आपकी चुनी हुई डिस्क या पार्टिशन अब जुड़ा नहीं है, इसलिए उसे स्कैन नहीं किया जा सकता। उसे फिर से जोड़ें और दोबारा चुनें।</translation>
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
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>चलाने के लिए root के अलावा किसी अन्य डेस्कटॉप उपयोगकर्ता की आवश्यकता है; यहाँ यह बंद है।</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>प्लेयर प्रारंभ नहीं किया जा सका।</translation>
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
        <translation>विशेषज्ञ से संपर्क करें</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>अभी पुनर्प्राप्त करें</translation>
    </message>
    <message>
        <source>I see</source>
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
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>पता नहीं चल सका कि यह फ़ोल्डर पुनर्प्राप्त हो रही डिस्क पर है या नहीं। दूसरी डिस्क चुनें।</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>फ़ाइल, कुल आकार (</translation>
    </message>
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
    <message>
        <source>Recovery incomplete</source>
        <translation>पुनर्प्राप्ति अधूरी रही</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>पुनर्प्राप्त नहीं हुईं: %1 फ़ाइलें</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>और %1 अन्य</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>चुनी गई फ़ाइलों में से %1 नहीं लिखी गईं: केवल उनके नाम मिले, उनकी सामग्री नष्ट हो चुकी है।</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>कोई डेस्कटॉप उपयोगकर्ता साइन इन नहीं है, इसलिए फ़ोल्डर यहाँ से नहीं खोला जा सकता। फ़ाइलें ऊपर दिए गए सहेजने के पथ में हैं।</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>फ़ोल्डर नहीं खोला जा सका। फ़ाइलें ऊपर दिए गए सहेजने के पथ में हैं।</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>पुनर्प्राप्त करने के लिए कुछ नहीं</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>पिछली, बाधित पुनर्प्राप्ति की अधूरी फ़ाइलें सहेजने वाले फ़ोल्डर से हटाई गईं: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>पूरी नहीं पढ़ी जा सकीं: %1 फ़ाइलें</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>इन फ़ाइलों के कुछ हिस्से डिस्क से पढ़े नहीं जा सके। बाकी सब कुछ सहेज लिया गया है, उन फ़ाइलों में जिन्हें अधूरी के रूप में चिह्नित किया गया है:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: %3 में से %2 पढ़ा नहीं जा सका</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: पहले %2 के बाद डेटा कहाँ है यह नहीं पढ़ा जा सका; शेष %3 शून्य के रूप में सहेजे गए हैं</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>जाँची नहीं गईं: %1 फ़ाइलें</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>फ़ॉर्मेट के बाद डिस्क यह दर्ज नहीं रखती कि इन फ़ाइलों के बाद के हिस्से कहाँ हैं। इन्हें ऐसे सहेजा गया मानो हर फ़ाइल एक ही टुकड़े में हो, जो गलत हो सकता है: भरोसा करने से पहले इन्हें जाँच लें। इन्हें असत्यापित चिह्नित किया गया है:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>सामग्री फ़ाइल प्रकार से मेल नहीं खाती: %1 फ़ाइलें</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>ये फ़ाइलें सहेजी गईं, लेकिन ये अपने प्रकार की फ़ाइलों की तरह शुरू नहीं होतीं: ये खाली हो सकती हैं या इनमें दूसरा डेटा हो सकता है:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>फ़ाइल, कुल आकार (</translation>
    </message>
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
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (अधूरी)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (असत्यापित)</translation>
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
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>स्कैन चल रहे चरण को पूरा कर रहा है। बड़ी या धीमी डिस्क पर इसमें कुछ समय लग सकता है।</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>डिस्क ने जवाब देना बंद कर दिया है, इसलिए जब तक वह फिर से जवाब न दे, स्कैन पूरा नहीं हो सकता।</translation>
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
        <translation>फ़ाइल का आकार</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>फ़ाइल की स्थिति</translation>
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
        <translation>संशोधन तिथि</translation>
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
        <translation type="vanished">चयनित:</translation>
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
        <translation type="vanished">बंद करें</translation>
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
    <message>
        <source>Scan stopped: File found </source>
        <translation>स्कैन रोका गया: मिली फ़ाइलें </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>पूर्वावलोकन छिपाएँ</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>पूर्वावलोकन दिखाएँ</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>खोज परिणाम</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>चयनित (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>किसी फ़ाइल का पूर्वावलोकन यहाँ देखने के लिए उस पर क्लिक करें।</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>डिस्क ने जवाब देना बंद कर दिया, इसलिए स्कैन रुक गया है। अब तक मिली फ़ाइलें सूची में हैं। दोबारा स्कैन करने से पहले डिस्क का कनेक्शन जाँच लें।</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>डिस्क जवाब नहीं दे रही</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>पढ़ते समय इस डिस्क ने जवाब नहीं दिया। हो सकता है स्कैन में कुछ न मिले और डिस्क के जवाब देना बंद करते ही स्कैन रुक जाए। कनेक्शन जाँचें, या फिर भी स्कैन करें।</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>वापस जाएँ</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>फिर भी स्कैन करें</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>स्कैन छोड़ें और बाहर निकलें</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>स्कैन छोड़ें और मुख पृष्ठ पर लौटें</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>डिस्क पढ़ी नहीं जा सकी</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>डिस्क का कुछ हिस्सा पढ़ा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>इसे पढ़ने का हर प्रयास विफल रहा। जाँचें कि यह कैसे जुड़ी है; अगर कनेक्शन ठीक है, तो डिस्क ख़राब हो रही हो सकती है।</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>वहाँ रखी फ़ाइलें अधूरी हो सकती हैं। जिन फ़ाइलों की आपको ज़रूरत है, उन्हें जल्दी किसी दूसरी डिस्क पर पुनर्प्राप्त करें: ख़राब हो रही डिस्क और बिगड़ सकती है।</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>स्कैन बीच में रुक गया: मिली फ़ाइलें </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>स्कैन के दौरान डिस्क का कनेक्शन हट गया, इसलिए इसे अंत तक स्कैन नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>स्कैन पढ़ने की त्रुटियों के साथ पूरा हुआ: मिली फ़ाइलें </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>डिस्क का कोई भी हिस्सा पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>डिस्क का %1 पढ़ा नहीं जा सका। वहाँ रखी फ़ाइलें अधूरी हो सकती हैं।</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>स्कैन छोड़ें और मिली फ़ाइलें रखें</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>पिछला स्कैन अब भी उस डिस्क की प्रतीक्षा कर रहा है जिसने जवाब देना बंद कर दिया है, इसलिए नया स्कैन अभी शुरू नहीं हो सकता। वह डिस्क फिर से जवाब देते ही या निकाल दिए जाने पर यह शुरू हो सकेगा।</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>डिस्क %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>डिस्क %1 का खाली स्थान</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>रीसायकल बिन</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">आकार</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">पथ</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">डेस्कटॉप</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">हटाई गई फ़ाइलें</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>व्यस्त (कोई चल रहा प्रोग्राम इसका उपयोग कर रहा है)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>वॉल्यूम पर कोई स्थान नहीं बचा</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>वॉल्यूम केवल-पठन है</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>डिवाइस पर I/O त्रुटि</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>अनुमति नहीं है (यह परिवर्तनों से सुरक्षित है)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>फ़ोल्डर में अब भी वह है जिसे नष्ट नहीं किया जा सका</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>त्रुटि (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>नष्ट किए जाते समय इसे स्थानांतरित किया गया या बदल दिया गया</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">इसके अन्य हार्ड लिंक हैं: केवल यह नाम हटाया गया, डेटा अन्य नामों के अंतर्गत बना रहता है</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>पूरी तरह अधिलेखित होने से पहले हटा दिया गया</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>जोड़े जाने के बाद यह, या इसके पथ का कोई फ़ोल्डर, बदल गया</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>अस्वीकृत, कुछ भी नहीं छुआ गया: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>नहीं मिला: जोड़े जाने के बाद इसे स्थानांतरित किया गया या हटा दिया गया; कुछ भी नष्ट नहीं किया गया</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>यह एक माउंट पॉइंट है</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>जोड़ते समय इसका स्थान दर्ज नहीं किया गया</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>सामान्य फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>रद्द किया गया: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>नष्ट नहीं हुआ, अब भी अपनी जगह पर है: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>इसके भीतर के एक माउंट पॉइंट को नहीं छुआ गया</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>पूरी तरह नष्ट नहीं हुआ: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(और %n अन्य)</numerusform>
            <numerusform>(और %n अन्य)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>रद्द किया गया: इसका कुछ भाग बचा है</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>रद्द किया गया: एक फ़ाइल पूरी तरह अधिलेखित होने से पहले हटा दी गई</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>यह नाम अब किसी दूसरी फ़ाइल का है</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>इसका डेटा अधिलेखित नहीं किया गया क्योंकि अन्य नाम (हार्ड लिंक) इसे साझा करते हैं, और यह नाम हटाया नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>इसका डेटा अधिलेखित नहीं किया गया क्योंकि अन्य नाम (हार्ड लिंक) इसे साझा करते हैं; यह नाम हटा दिया गया</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>नष्ट किए जाते समय इसका आकार बढ़ गया</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>नष्ट नहीं हुआ: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>इसका फ़ाइल सिस्टम यह नहीं बताता कि इसका डेटा कहाँ है, इसलिए उसका कोई भी भाग अधिलेखित नहीं हो सका</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>केवल यह नाम हटाया गया: इसका डेटा अधिलेखित नहीं हुआ क्योंकि अन्य नाम (हार्ड लिंक) उसे साझा करते हैं</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">डिवाइस लोड हो रहे हैं...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark डेटा पुनर्प्राप्ति</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>लोड हो रहा है, कृपया प्रतीक्षा करें...</translation>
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
        <translation>डिवाइस कनेक्शन जाँचें</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* यदि बाहरी स्टोरेज डिवाइस पहचाना नहीं जाता, तो कार्ड रीडर या USB पोर्ट बदलकर फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;डिस्क दिखाई नहीं दे रही। हो सकता है डिवाइस क्षतिग्रस्त हो या सिस्टम उसे पढ़ न पा रहा हो। मदद के लिए &lt;span style=&quot; color:#20b7f8;&quot;&gt;डिस्क प्रबंधन&lt;/span&gt; देखें या &lt;span style=&quot; color:#20b7f8;&quot;&gt;तकनीकी सहायता से संपर्क करें&lt;/span&gt;।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>कैमरा का डेटा पुनर्प्राप्त करते समय</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>पहले कैमरा बंद करें, SD कार्ड निकालें, उसे कार्ड रीडर में लगाएँ और फिर डेटा पुनर्प्राप्त करने का प्रयास करें।</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>जब USB डिवाइस पहचाना न जाए</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>USB डिवाइस को कंप्यूटर के पीछे वाले पोर्ट में लगाएँ और फिर डेटा पुनर्प्राप्त करने का प्रयास करें।</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>डिस्क प्रबंधन</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>मार्गदर्शिका</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>आधिकारिक वेबसाइट</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>नए संस्करण की जाँच करें</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>हमारे बारे में</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark डेटा पुनर्प्राप्ति</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>त्वरित स्कैन से पुनर्प्राप्ति</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>USB/मेमोरी कार्ड पुनर्प्राप्ति</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>खाली किए गए रीसायकल बिन से पुनर्प्राप्ति</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>फ़ॉर्मैट की गई डिस्क से पुनर्प्राप्ति</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>गहन पुनर्प्राप्ति</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>अपने फ़ाइल फ़ॉर्मैट की पुनर्प्राप्ति</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>डिस्क इमेज बनाएँ</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>इमेज से पुनर्प्राप्त करें</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>HEX डेटा देखें</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>फ़ाइलें नष्ट करें</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>परिदृश्य पुनर्प्राप्ति मोड</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>विशेषज्ञ मोड</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>विशेषज्ञ मोड</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>परिदृश्य मोड</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">संवाद</translation>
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
    <name>MirrorTrailer</name>
    <message>
        <source>unknow</source>
        <translation>अज्ञात</translation>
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
        <translation>स्कैन करें</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>डेस्कटॉप</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>रीसायकल बिन</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>अपना पथ</translation>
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
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>फ़ोल्डर खोलें</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>डिवाइस, पाइप या सॉकेट नष्ट नहीं किया जा सकता</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>रूट निर्देशिका हटाई नहीं जा सकती</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>महत्वपूर्ण सिस्टम निर्देशिका हटाई नहीं जा सकती (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>सभी उपयोगकर्ताओं की निर्देशिकाओं वाली निर्देशिका हटाई नहीं जा सकती</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>उपयोगकर्ता निर्देशिका हटाई नहीं जा सकती</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>संरक्षित सिस्टम निर्देशिका ($Recycle.Bin) हटाई नहीं जा सकती</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>संरक्षित सिस्टम निर्देशिका (System Volume Information) हटाई नहीं जा सकती</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>वर्तमान उपयोगकर्ता की डेस्कटॉप निर्देशिका हटाई नहीं जा सकती</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>चल रहे प्रोग्राम की निर्देशिका हटाई नहीं जा सकती</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>इस प्रोग्राम वाली निर्देशिका हटाई नहीं जा सकती</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>जाँच के दौरान पथ बदल गया</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>माउंट पॉइंट नष्ट नहीं किया जा सकता</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>पिछली फ़ाइल</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>अगली फ़ाइल</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>चयनित:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>फ़ाइलें, कुल</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>पुनर्प्राप्त करें</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>मरम्मत से पहले</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>फ़ाइल क्षतिग्रस्त है, पूर्वावलोकन संभव नहीं</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>मरम्मत जारी है</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>मरम्मत के लिए अपलोड करें</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>नाम:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>आकार:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>बदलने का समय:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>पुनर्प्राप्त</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation> करके देखें।</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>फ़ाइल खाली या अधिलेखित हो चुकी हो सकती है। डेटा दूषित है। पूर्वावलोकन और पुनर्प्राप्ति संभव नहीं।</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>पूर्वावलोकन विफल</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>इस फ़ाइल फ़ॉर्मैट का पूर्वावलोकन नहीं होता। इसे अपने कंप्यूटर पर </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation> करने के बाद देखें।</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>एन्क्रिप्ट की गई फ़ाइलों का पूर्वावलोकन नहीं होता। इसे अपने कंप्यूटर पर </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation> करने के बाद देखें।</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>फ़ाइल पूर्वावलोकन के लिए बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>फ़ाइल इससे बड़ी है:</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>। पूर्वावलोकन उपलब्ध नहीं; </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>मरम्मत के बाद</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>एन्क्रिप्ट की गई फ़ाइलों का पूर्वावलोकन उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>लोड हो रहा है...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>लोड नहीं हुआ या समर्थित नहीं है</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>फ़ाइल की मरम्मत हो रही है।</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>फ़ाइल दूषित है और मरम्मत विफल रही।</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>मरम्मत पूरी हुई। कुछ फ़ॉर्मैट या सामग्री खो सकती है। पुनर्प्राप्ति के बाद जाँच लें।</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>मरम्मत विफल रही, कृपया ऑनलाइन मरम्मत के लिए फ़ाइल अपलोड करें</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>फ़ाइल की संरचना और डेटा का ऑनलाइन विश्लेषण और पुनर्निर्माण हो रहा है, कृपया मरम्मत पूरी होने तक प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>दस्तावेज़ की ऑनलाइन मरम्मत चल रही है</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>मरम्मत रोकें</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>मरम्मत जारी रखें</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>क्लाउड मरम्मत एन्क्रिप्टेड अपलोड और डाउनलोड का उपयोग करती है और फ़ाइलें सहेजती नहीं है, इसलिए गोपनीयता लीक होने की चिंता की आवश्यकता नहीं है।</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>पूर्वावलोकन में बहुत समय लगा। फ़ाइल पुनर्प्राप्त करने के बाद आप उसे देख सकते हैं।</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>पूर्वावलोकन बंद हैं: उन्हें बनाने के लिए न कोई डेस्कटॉप उपयोगकर्ता है, न कोई पूर्वावलोकन खाता।</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>पूर्वावलोकन बंद हैं: पूर्वावलोकन प्रोग्राम प्रारंभ नहीं किया जा सका।</translation>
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
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark पहले से चल रहा है, लेकिन अभी जवाब नहीं दे रहा है। हो सकता है कि वह धीरे जवाब देने वाली किसी डिस्क में व्यस्त हो। क्या आप प्रतीक्षा करना चाहते हैं, या बाहर निकलकर बाद में फिर से प्रयास करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>प्रतीक्षा करें</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;इस डिस्क पार्टीशन पर डेटा न सहेजें&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;यहाँ सहेजते रहने से फ़ाइलों का डेटा &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;ओवरराइट होकर हमेशा के लिए खो सकता है या खराब हो सकता है&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;। बेहतर है कि कोई बाहरी स्टोरेज डिवाइस (जैसे USB फ़्लैश ड्राइव या पोर्टेबल हार्ड ड्राइव) लगाएँ और सहेजने के लिए कोई दूसरी जगह चुनें।&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark पता नहीं लगा सकता कि यह फ़ोल्डर पुनर्प्राप्त हो रही डिस्क पर है या नहीं&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;अगर है, तो वहाँ सहेजने से &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;वे फ़ाइलें ओवरराइट हो जाएँगी जिन्हें आप वापस चाहते हैं&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;। कोई बाहरी स्टोरेज डिवाइस (जैसे USB फ़्लैश ड्राइव या पोर्टेबल हार्ड ड्राइव) लगाएँ और उस पर कोई फ़ोल्डर चुनें।&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark पहले से व्यवस्थापक अधिकारों के साथ खुला है। आपकी सुरक्षा के लिए यह दूसरे प्रोग्रामों से नष्ट करने के लिए फ़ाइलें नहीं लेता। इसकी विंडो अब सामने है: नष्ट करने वाली फ़ाइलें वहीं चुनें।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>यहाँ चल रही खोज रुक जाएगी।</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>यहाँ मिली फ़ाइलें अब सूची में नहीं दिखेंगी: पहले उनमें से कुछ को पुनर्प्राप्त करने के लिए, यह विंडो रखें।</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>यह विंडो अभी जो कर रही है, वह रुक जाएगा।</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>व्यवस्थापक अधिकारों वाला Fennmark</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark को व्यवस्थापक अधिकारों के साथ फिर से खोला गया है, ताकि वह आपकी डिस्क पढ़ सके। यह इस विंडो की जगह लेगा।</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>यह विंडो रखें</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark ने “%1” को स्कैन नहीं किया: इसे माँगने वाला प्रोग्राम ऐसे खाते से चल रहा है जिसे वह फ़ोल्डर पढ़ने की अनुमति नहीं है।</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark ने “%1” को स्कैन नहीं किया: फ़ोल्डर ने उत्तर नहीं दिया। हो सकता है उसकी डिस्क या नेटवर्क शेयर जवाब नहीं दे रहा हो।</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark ने माँगने वाले प्रोग्राम के लिए “%1” को स्कैन नहीं किया: यह पूरी ड्राइव है। किसी ड्राइव को स्कैन करने के लिए उसे यहीं Fennmark विंडो में चुनें।</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark ने “%1” को स्कैन नहीं किया: यह व्यस्त है। इस विंडो का काम पूरा होने पर फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark को स्कैन करने के लिए बिना फ़ाइल सिस्टम (RAW) वाली कोई ड्राइव नहीं मिली। यहीं Fennmark विंडो में कोई डिस्क चुनें।</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark “%1” को स्कैन नहीं कर सकता: ऐसा कोई फ़ोल्डर नहीं है।</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>पुनर्प्राप्त फ़ाइलें &quot;%1&quot; में लिखी गईं, लेकिन पुनर्प्राप्ति के दौरान वह फ़ोल्डर डिस्कनेक्ट हो गया (उसकी ड्राइव अनमाउंट की गई या हटा दी गई), इसलिए अब वे वहाँ उपलब्ध नहीं हैं। ड्राइव को फिर से कनेक्ट करें और उस फ़ोल्डर में देखें, या फ़ाइलों को किसी अन्य फ़ोल्डर में फिर से पुनर्प्राप्त करें।</translation>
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
    <name>RightTitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>संपर्क करें</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>मेनू</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>छोटा करें</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>बड़ा करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>पहले जैसा करें</translation>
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
    <message>
        <source>not responding</source>
        <translation>जवाब नहीं दे रहा</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 मौजूद नहीं है या उस तक पहुँचा नहीं जा सकता</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 एक फ़ोल्डर है, डिस्क इमेज नहीं</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 एक पाइप है, डिस्क इमेज नहीं</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 एक सॉकेट है, डिस्क इमेज नहीं</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 एक डिवाइस है, डिस्क इमेज नहीं</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 खाली है</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 एक सेक्टर से भी छोटी है, डिस्क इमेज होने के लिए बहुत छोटी</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 डिस्क इमेज फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>पढ़ी नहीं जा सकती</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">रूट निर्देशिका हटाई नहीं जा सकती</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">महत्वपूर्ण सिस्टम निर्देशिका हटाई नहीं जा सकती (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">उपयोगकर्ता निर्देशिका हटाई नहीं जा सकती</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">चल रहे प्रोग्राम की निर्देशिका हटाई नहीं जा सकती</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">इस प्रोग्राम वाली निर्देशिका हटाई नहीं जा सकती</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">त्वरित स्कैन</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">USB ड्राइव और मेमोरी कार्ड</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">रीसायकल बिन</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">फ़ॉर्मैट किया गया पार्टीशन</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">गहन पुनर्प्राप्ति</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">अपने फ़ाइल प्रकार</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">डिस्क इमेज बनाएँ</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">डिस्क इमेज से पुनर्प्राप्त करें</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">डिस्क व्यूअर</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">फ़ाइलें नष्ट करें</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">उन्नत टूल</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">पुनर्प्राप्ति पर लौटें</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">चुनें कि फ़ाइलें कहाँ खोईं, फिर उसे स्कैन करें</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">स्कैन के लिए USB ड्राइव या मेमोरी कार्ड चुनें</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">रीसायकल बिन से खाली की गई फ़ाइलें पुनर्प्राप्त करें</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">फ़ॉर्मैट किए गए पार्टीशन से फ़ाइलें पुनर्प्राप्त करें</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">पूरी डिस्क को सेक्टर-दर-सेक्टर खोजें</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">अपने प्रकार की फ़ाइलें ढूँढें</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">डिस्क को इमेज फ़ाइल में सहेजें</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">डिस्क इमेज से फ़ाइलें पुनर्प्राप्त करें</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">डिस्क के सेक्टर देखें</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">फ़ाइलें नष्ट करें ताकि वे पुनर्प्राप्त न हो सकें</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">यह टूल प्रोग्राम के अगले संस्करण में आएगा।</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">पूरी डिस्क स्कैन करें</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">डेस्कटॉप</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">स्कैन करें</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">रीसायकल बिन</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>इमेज उसी डिस्क पर नहीं सहेजी जा सकती जिसकी वह कॉपी है।</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>इमेज उसी पार्टीशन पर नहीं सहेजी जा सकती जिसकी वह कॉपी है।</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>पर्याप्त खाली स्थान नहीं है</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 में अधिकतम 4 GB की फ़ाइलें रहती हैं। कोई अन्य स्थान या NTFS ड्राइव चुनें।</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>इमेज केवल किसी डिस्क के फ़ोल्डर में फ़ाइल के रूप में सहेजी जा सकती है।</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>इस नाम की फ़ाइल पहले से है। कृपया नया नाम चुनें।</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>इमेज में कॉपी करने के लिए पार्टीशन या डिस्क चुनें</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>पार्टीशन सूची</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>डिस्क सूची</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>डिवाइस में कोई मीडिया नहीं है। कृपया उसे जोड़कर फिर प्रयास करें।</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>कृपया डिस्क इमेज फ़ाइल सहेजने का स्थान चुनें!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>सुझाव</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>स्थानीय पार्टीशन</translation>
    </message>
    <message>
        <source>next</source>
        <translation>अगला</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>नमूना फ़ोल्डर चुनें, विशेषताएँ निकालें और पुनर्प्राप्त करें</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>डिफ़ॉल्ट फ़ॉर्मैट</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>कस्टम फ़ॉर्मैट</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>यदि आवश्यक फ़ाइल फ़ॉर्मैट नहीं मिलता, तो कस्टम फ़ाइल फ़ॉर्मैट का उपयोग करें</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>अगला</translation>
    </message>
    <message>
        <source>last</source>
        <translation>पिछला</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>कृपया नमूना फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>कृपया पुनर्प्राप्त की जाने वाली फ़ाइल के प्रकार चुनें</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>स्कैन करें</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>गहन स्कैन के लिए खोई फ़ाइलों की डिस्क/पार्टीशन चुनें</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>डायनेमिक डिस्क गहन पुनर्प्राप्ति का समर्थन नहीं करतीं। </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>त्वरित स्कैन</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> पर जाएँ और पुनर्प्राप्ति के लिए पार्टीशन चुनें।</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>डिस्क सूची</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>नष्ट करने के लिए फ़ाइलें या फ़ोल्डर जोड़ें</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>ध्यान दें: नष्ट की गई फ़ाइलें पुनर्प्राप्त नहीं की जा सकतीं, कृपया सावधानी से काम करें।</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>अभी नष्ट करें</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>नष्ट करने का इतिहास</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>फ़ाइल जोड़ें</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>फ़ोल्डर जोड़ें</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>नष्ट करने के लिए फ़ाइलें या फ़ोल्डर जोड़ें</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>सिस्टम फ़ाइलें या फ़ोल्डर नष्ट नहीं किए जा सकते; इससे सिस्टम ठीक से काम करना बंद कर सकता है।</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>फ़ाइलें चुनें</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>फ़ाइलें नष्ट करें</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>चुनी गई फ़ाइलें या फ़ोल्डर पूरी तरह हटा दिए जाएँगे और पुनर्प्राप्त नहीं किए जा सकेंगे। क्या आप जारी रखना चाहते हैं?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>नष्ट करने के लिए चुने गए आइटम: {0}, सफलतापूर्वक नष्ट: {1}, विफल: {2}। कृपया उन्हें उपयोग कर रहा प्रोग्राम बंद करें या कंप्यूटर पुनः आरंभ करें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>नष्ट करने के लिए चुने गए आइटम: 0, सफलतापूर्वक नष्ट: 0</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>नष्ट करने के लिए चुने गए आइटम: {0}, सफलतापूर्वक नष्ट: {1}, नष्ट नहीं हुए: {2}।</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>नष्ट करने के लिए चुने गए आइटम: {0}, सफलतापूर्वक नष्ट: {1}, विफल: {2}, नष्ट नहीं हुए: {3}। कृपया उन्हें उपयोग कर रहा प्रोग्राम बंद करें या कंप्यूटर पुनः आरंभ करें और फिर से प्रयास करें।</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>HEX डेटा देखने के लिए पार्टीशन या डिस्क चुनें</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>पार्टीशन सूची</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>डेटा देखें</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>डिस्क सूची</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>स्कैन और पुनर्प्राप्ति के लिए गलती से फ़ॉर्मैट हुआ पार्टीशन चुनें</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>लोकल डिस्क पार्टीशन</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>USB डिस्क पार्टीशन</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>निर्दिष्ट स्थान</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>लोकल डिस्क पार्टीशन</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>स्कैन और पुनर्प्राप्ति के लिए खोई फ़ाइलों का स्थान चुनें</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>सहेजी गई डिस्क इमेज</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>स्कैन और पुनर्प्राप्ति के लिए सहेजी गई डिस्क इमेज चुनें</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>इमेज फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>यह इमेज पहले से लोड है।</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>यह पढ़ने योग्य डिस्क इमेज नहीं है।</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>निर्दिष्ट स्थान</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>रीसायकल बिन</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>स्कैन और पुनर्प्राप्ति के लिए वह स्थान चुनें जहाँ फ़ाइलें रीसायकल बिन से पहले थीं</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>लोकल डिस्क पार्टीशन</translation>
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
        <translation>स्कैन और पुनर्प्राप्ति के लिए खोई फ़ाइलों की डिस्क/पार्टीशन चुनें</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>बाहरी डिवाइस</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>कोई USB डिवाइस नहीं मिला।</translation>
    </message>
</context>
</TS>
