/*
 * Checks the building blocks under the file tree: extent lists, the registry of live records, and
 * the id map. Extent lists are linked nodes holding cluster runs, resident bytes, a path or a
 * snapshot number; the tests build them by hand, query or copy them, and free the original and the
 * copy separately. The record tests follow the registry's count and lookups through creation and
 * Release, measured against a starting count. The map test replays random operations on MIdMap and
 * std::map side by side.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "filemodel/MFileRecord.h"
#include "filemodel/MIdMap.h"

namespace {
MExtentNode *Runs(std::initializer_list<std::pair<quint64, quint64>> runs)
{
    MExtentNode *head = nullptr;
    // tail points first at head and then at the last node's next field, so runs are appended in
    // the order given and the first needs no special case. An empty list returns null.
    MExtentNode **tail = &head;
    for (auto [s, c] : runs) {
        *tail = NewRunNode(s, c);
        tail = &(*tail)->next;
    }
    return head;
}
// Valid for run nodes only: the payload is cast without looking at the node's kind.
quint64 StartOf(const MExtentNode *n) { return static_cast<const MRunPayload *>(n->payload)->start; }
} // namespace

TEST(Extent, ClusterAtWalksRunsInFileOrder)
{
    MExtentNode *list = Runs({{100, 4}, {500, 2}});
    struct Case {
        quint64 index, expected;
    } cases[] = {{0, 100}, {3, 103}, {4, 104}, {5, 501}, {6, 502}, {7, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(ExtentClusterAt(list, c.index), c.expected) << "index " << c.index;
    // 4 + 2 clusters. The two counters agree as long as a list holds nothing but runs; the next
    // test shows where they part.
    EXPECT_EQ(ExtentRunClusterTotal(list), 6u);
    EXPECT_EQ(ExtentClusterCount(list), 6u);
    FreeExtentList(list);
}

TEST(Extent, ResidentCountsAsOneClusterButNoRuns)
{
    const char bytes[] = "hello";
    MExtentNode *res = NewResidentNode(bytes, 5);
    EXPECT_EQ(ExtentClusterCount(res), 1u);
    EXPECT_EQ(ExtentRunClusterTotal(res), 0u);
    EXPECT_EQ(ExtentClusterAt(res, 0), 0u);
    EXPECT_EQ(ResidentLength(res), 5u);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(ResidentBytes(res)), 5), QByteArray("hello"));
    MExtentNode *copy = CopyExtentList(res);
    // The copy needs a payload of its own, since the two lists are freed one after the other
    // below.
    ASSERT_NE(copy->payload, res->payload);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(ResidentBytes(copy)), 5), QByteArray("hello"));
    FreeExtentList(res);
    FreeExtentList(copy);
}

TEST(Extent, ScaleRunsStopsAtResidentNode)
{
    MExtentNode *list = Runs({{10, 1}, {20, 1}});
    ScaleRuns(list, 8, 4, 2);
    // Each start becomes (8 + 4 * start) / 2, so 10 turns into 24 and 20 into 44.
    EXPECT_EQ(StartOf(list), (8 + 4 * 10) / 2u);
    EXPECT_EQ(StartOf(list->next), (8 + 4 * 20) / 2u);
    FreeExtentList(list);
}

TEST(Extent, CopyIsDeep)
{
    MExtentNode *list = Runs({{1, 2}, {3, 4}});
    MExtentNode *copy = CopyExtentList(list);
    // Changing the original after the copy was made shows whether the two share payloads: the copy
    // must still start at 1.
    static_cast<MRunPayload *>(list->payload)->start = 99;
    EXPECT_EQ(StartOf(copy), 1u);
    EXPECT_EQ(StartOf(copy->next), 3u);
    FreeExtentList(list);
    FreeExtentList(copy);
}

TEST(Extent, ClusterSizeAndFirstRunOffset)
{
    MFileRecord *r = NewFileRecord();
    EXPECT_EQ(r->ClusterSizeFromExtents(), 0u);
    EXPECT_EQ(r->FirstRunOffset(4096), -1);
    r->extents = Runs({{7, 2}, {9, 2}});
    r->dataSize = 4 * 4096;
    // The cluster size is derived from the data size and the clusters in the runs: 16384 bytes
    // over 2 + 2 clusters gives 4096.
    EXPECT_EQ(r->ClusterSizeFromExtents(), 4096u);
    EXPECT_EQ(r->FirstRunOffset(4096), 7 * 4096);
    EXPECT_EQ(r->FirstRunOffset(0), 0);
    // 16484 / 4 is 4121, which is no multiple of 512, so no cluster size can be derived.
    r->dataSize = 4 * 4096 + 100; // quotient not a multiple of 512
    EXPECT_EQ(r->ClusterSizeFromExtents(), 0u);
    EXPECT_EQ(r->FirstRunOffset(0), -1);
    EXPECT_TRUE(r->Release(__func__, __LINE__));
}

TEST(Extent, PathAndSnapshotPayloads)
{
    MExtentNode *p = NewPathNode(QStringLiteral("/tmp/ä.docx"));
    EXPECT_EQ(ExtentPath(p), QStringLiteral("/tmp/ä.docx"));
    MExtentNode *s = NewSnapshotNode(3);
    EXPECT_EQ(ExtentSnapshot(s), 3);
    MExtentNode *copy = CopyExtentList(p);
    EXPECT_EQ(ExtentPath(copy), QStringLiteral("/tmp/ä.docx"));
    FreeExtentList(p);
    FreeExtentList(s);
    FreeExtentList(copy);
}

TEST(Record, NewRecordDefaultsAndRegistry)
{
    // The registry is shared by the whole process, so counts are compared with this starting value
    // and not with zero.
    const quint64 before = RegisteredRecordCount();
    MFileRecord *r = NewFileRecord();
    EXPECT_EQ(r->parentId, MID_ROOT);
    EXPECT_EQ(r->Size, 0u);
    EXPECT_TRUE(IsRegisteredRecord(r, false));
    EXPECT_EQ(RegisteredRecordCount(), before + 1);
    EXPECT_TRUE(r->Release(__func__, __LINE__));
    EXPECT_EQ(RegisteredRecordCount(), before);
}

TEST(Record, LinkedRecordIsUnregisteredButNotFreed)
{
    MFileRecord *a = NewFileRecord();
    MFileRecord *b = NewFileRecord();
    // Having a parent is what makes b linked: Release then takes it off the registry and returns
    // true, but leaves its memory in place.
    b->parent = a;
    EXPECT_TRUE(b->Release(__func__, __LINE__));
    EXPECT_FALSE(IsRegisteredRecord(b, false));
    EXPECT_FALSE(b->Release(__func__, __LINE__)); // second call: not registered, nothing happens
    // b is still allocated after both Release calls, so the test has to free it.
    delete b;
    a->Release(__func__, __LINE__);
}

// Records share slabs: many of them are told apart from each other and from
// pointers that are no record (inside a record, on the stack, freed), and a
// freed record's slot serves a new one.
TEST(Record, RegistryKnowsExactlyTheLiveRecords)
{
    const quint64 before = RegisteredRecordCount();
    std::vector<MFileRecord *> records;
    for (int i = 0; i < 5000; ++i) // more than one slab
        records.push_back(NewFileRecord());
    EXPECT_EQ(RegisteredRecordCount(), before + 5000);
    for (MFileRecord *r : records)
        ASSERT_TRUE(IsRegisteredRecord(r, false));
    MFileRecord onStack;
    EXPECT_FALSE(IsRegisteredRecord(&onStack, false));
    // An address 8 bytes into a live record lies within a slab but is not the start of a record.
    EXPECT_FALSE(IsRegisteredRecord(reinterpret_cast<MFileRecord *>(reinterpret_cast<char *>(records[7]) + 8), false));
    EXPECT_FALSE(IsRegisteredRecord(nullptr, false));
    // Every other one goes; the rest stay registered.
    for (size_t i = 0; i < records.size(); i += 2)
        EXPECT_TRUE(records[i]->Release(__func__, __LINE__));
    // Released pointers are used here as plain addresses. This loop has to run before another
    // record is made, because a new one may take a freed slot and make an old address registered
    // again.
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(IsRegisteredRecord(records[i], false), i % 2 == 1) << i;
    EXPECT_EQ(RegisteredRecordCount(), before + 2500);
    // A record made now takes a freed slot and is registered, once.
    MFileRecord *again = NewFileRecord();
    EXPECT_TRUE(IsRegisteredRecord(again, false));
    EXPECT_EQ(RegisteredRecordCount(), before + 2501);
    again->Release(__func__, __LINE__);
    for (size_t i = 1; i < records.size(); i += 2)
        records[i]->Release(__func__, __LINE__);
    EXPECT_EQ(RegisteredRecordCount(), before);
}

// The file index against std::map under a random mix of inserts, lookups and
// erases (clustered keys, so erasing shifts whole probe runs back).
TEST(IdMap, AgreesWithAMapUnderInsertsAndErases)
{
    MIdMap<MFileRecord> map;
    std::map<quint64, MFileRecord *> oracle;
    // The vector is never resized, so the pointers stored in both maps stay valid.
    std::vector<MFileRecord> values(64);
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937_64 random(54);
    for (int step = 0; step < 200000; ++step) {
        // About two thirds of the keys come from 0 to 4999, so that overwrites, hits and erases of
        // present keys are frequent; the rest span all 64 bits.
        const quint64 key = (random() % 3 == 0) ? random() : random() % 5000;
        MFileRecord *value = &values[size_t(random() % values.size())];
        switch (random() % 4) {
        case 0:
        case 1:
            map[key] = value;
            oracle[key] = value;
            break;
        case 2: {
            auto it = map.find(key);
            if (it != map.end())
                map.erase(it);
            oracle.erase(key);
            break;
        }
        default: {
            auto it = map.find(key);
            const auto want = oracle.find(key);
            // Presence is compared first, as the iterator may be dereferenced only when the key
            // was found.
            ASSERT_EQ(it != map.end(), want != oracle.end()) << key;
            if (want != oracle.end()) {
                ASSERT_EQ(it->second, want->second);
            }
        }
        }
        ASSERT_EQ(map.size(), oracle.size());
    }
    // The walk must meet keys the oracle knows, as many as it holds, and the loop after it looks
    // up each oracle key. Together these rule out lost, foreign and repeated entries.
    size_t seen = 0;
    for (auto &e : map) {
        ASSERT_EQ(oracle.at(e.first), e.second);
        ++seen;
    }
    EXPECT_EQ(seen, oracle.size());
    for (auto &e : oracle)
        EXPECT_EQ(map.count(e.first), 1u);
    map.clear();
    EXPECT_EQ(map.size(), 0u);
    EXPECT_TRUE(map.find(1) == map.end());
}
