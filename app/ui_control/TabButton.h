// The main window's sidebar tabs: the id of each page and the origin of a scan.
#pragma once

#include <QMetaType>

enum TabButton : int {
    TabBtn_None = 0,
    TabBtn_QuickScan = 1,
    TabBtn_UsbScan = 2,
    TabBtn_RecycleBin = 3,
    TabBtn_FormatPartition = 4,
    TabBtn_DeepRecovery = 6,
    // Origins of scans requested from outside (command line, file manager), without a page:
    TabBtn_RawPartition = 7, // a RAW partition
    TabBtn_External = 8,     // any other target
    TabBtn_CustomFormat = 103,
    TabBtn_DiskBackup = 104,
    TabBtn_ImageRecovery = 105,
    TabBtn_DiskViewer = 107,
    TabBtn_Shredding = 108,
};

Q_DECLARE_METATYPE(TabButton)
