/*
 * Checks how a scan type and a file system are turned into a deep-scan plan, and how the scan
 * factory answers null arguments and an unreadable saved scan. The plan test is a table run
 * through PlanDeepScan; the second test uses the shared factory instance, where a load object is
 * created, run and released through the factory.
 */
#include <gtest/gtest.h>

#include "deepscan/MScanFactory.h"

TEST(ScanFactory, DeepScanPlans)
{
    struct Case {
        qint32 scanType, fs;
        bool made;
        int deepType, mode;
        QList<int> analyzers;
    } cases[] = {
        {ScanType_FileSystemChange, MFS_NTFS, true, 6, 0, {7, 6, 5, 3, 4, 1}},
        {ScanType_FileSystemChange, MFS_Unknown, true, 6, 0, {7, 6, 2, 5, 3, 4, 1}},
        {ScanType_Deep, MFS_NTFS, true, 2, 0, {2, 1}},
        {ScanType_Format, MFS_FAT16, true, 3, 0, {3}},
        {ScanType_Delete_Deep, MFS_ZERO, true, 8, 0, {7, 6, 2, 5, 3, 4, 1}},
        {ScanType_Deep, 42, true, 2, 0, {1}},
        {ScanType_Feature, MFS_NTFS, true, 0, 0, {1}},
        {ScanType_DelPartition, MFS_NTFS, true, 5, 1, {7, 6, 2, 5, 3, 4, 1}},
        {ScanType_ZeroPartition, MFS_ExFAT, true, 7, 0, {7, 6, 2, 5, 3, 4, 1}},
        {ScanType_Raw, MFS_HFSP, true, 0, 0, {1, 8}},
        {ScanType_Delete, MFS_FAT16, true, 2, 0, {3}},
        {ScanType_Delete, MFS_NTFS, false, 0, 0, {}},
        {ScanType_Unknow, MFS_NTFS, false, 0, 0, {}},
        {SCanType_ExScan, MFS_NTFS, false, 0, 0, {}},
    };
    for (const Case &c : cases) {
        const MDeepPlan plan = PlanDeepScan(c.scanType, c.fs);
        EXPECT_EQ(plan.made, c.made) << c.scanType << "/" << c.fs;
        // For a refused plan the table's other columns are fillers and are not compared.
        if (!c.made)
            continue;
        EXPECT_EQ(plan.deepType, c.deepType) << c.scanType << "/" << c.fs;
        EXPECT_EQ(plan.analyzerMode, c.mode) << c.scanType << "/" << c.fs;
        // The list comparison includes the order of the analyzers, so {2, 1} and {1, 2} would
        // differ.
        EXPECT_EQ(plan.analyzers, c.analyzers) << c.scanType << "/" << c.fs;
    }
}

TEST(ScanFactory, NullArgumentsAndSavedTypeWithoutLoad)
{
    IMScanFactory *factory = GetScanFactoryInstance();
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->CreateScan(nullptr, nullptr, ScanType_Delete, 0), nullptr);
    QString path = "/nonexistent/x.dat";
    EXPECT_EQ(factory->GetSavedScanType(&path, nullptr), 0u);
    IMScan *load = factory->CreateLoad(&path, nullptr);
    // Creating the load succeeds although the file does not exist, and the path is remembered; the
    // failure shows only when Run is called.
    ASSERT_TRUE(load);
    EXPECT_EQ(LastLoadPath(), path);
    EXPECT_FALSE(load->Run());
    EXPECT_EQ(factory->GetSavedScanType(nullptr, nullptr), 0u);
    factory->Release(load);
}
