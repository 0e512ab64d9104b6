// One real engine scan of an NTFS image filled through ntfs-3g, shared by the
// result-view tests: folders A/C and B, a first-level $RECYCLE.BIN, files of
// known sizes, the names b, A and a side by side, and a folder "Gone" (with a
// file) deleted before the scan. Nodes are built from the records as the scan
// window's intake builds them.
#pragma once

#include <QHash>
#include <QString>

#include "FileSystemMgr.h"
#include "ScanTestSupport.h"

namespace resulttest {

struct Scanned {
    QHash<QString, MFileID> ids;   // "/A/C" -> id, for every record below the root
    QHash<QString, MFileID> gone;  // deleted records by name ("Gone", "lost.bin")
    IMFileManager *fm = nullptr;
    IMDevice *device = nullptr;
    MFileID root = 0;
    QString why;
};

// Scans once per program; why starts with "needs" when the tools are missing.
const Scanned &ScanOnce();

// Places a record with its missing ancestors, as the result intake does
// (a record already placed is not placed twice).
FileNodeFT *AddWithAncestors(FileSystemMgr *mgr, IMFileManager *fm, MFileID id);

} // namespace resulttest

#define REQUIRE_SCAN(s)                                                                  \
    const resulttest::Scanned &s = resulttest::ScanOnce();                               \
    do {                                                                                 \
        ASSERT_TRUE(scantest::Engine::ok);                                               \
        if (s.why.startsWith("needs"))                                                   \
            GTEST_SKIP() << s.why.toStdString();                                         \
        ASSERT_TRUE(s.why.isEmpty()) << s.why.toStdString();                             \
    } while (0)
