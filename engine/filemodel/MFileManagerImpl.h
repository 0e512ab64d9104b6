// The private state of MFileManager, shared by its source files.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <memory>
#include <set>
#include <vector>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QRecursiveMutex>

#include "filemodel/MBuildTree.h"
#include "filemodel/MIdMap.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MRecycle.h"

struct MFileManager::Impl {
    MFileRecord *root = nullptr;
    MFileRecord *noParent = nullptr;
    IMDevice *device = nullptr;
    IMDevice *reader = nullptr;
    // Every reader made; a reader forgotten by Clear may still be in use by a
    // client thread, so all of them live until the manager goes.
    std::vector<IMDevice *> ownedReaders;
    std::mutex readerMutex;
    // Sources the records read from (HoldSource), under sourceMutex.
    std::vector<std::shared_ptr<void>> sources;
    std::mutex sourceMutex;

    MIdMap<MFileRecord> fileById;
    std::map<quint64, MFileRecord *> folderById;
    std::map<MFileRecord *, bool> discardCandidates;
    std::map<quint64, MFileRecord *> orphanFolderById;
    std::map<quint64, QList<MFileRecord *>> waitingByParentId;
    std::map<quint64, QList<MFileRecord *>> logRecordsById;
    // NTFS folders of the file system's own ("$Extend" and below): whatever
    // lies in them is metadata too and is not shown.
    std::set<quint64> metadataFolderIds;
    std::map<quint64, MFileRecord *> placedFolderById;
    // Recycle Bin pairs waiting for their other half or their original folder.
    std::map<QString, MRecyclePair> recyclePairByKey;
    // One cluster, for reading the EXIF head of photos.
    std::vector<quint8> photoBuffer;
    std::map<quint64, std::set<quint64>> aliasIdsById;
    // Reverse index of aliasIdsById: alias id -> keys whose set holds it.
    std::map<quint64, std::set<quint64>> aliasKeysByAlias;

    quint32 parkedCount = 0;
    std::atomic<IMCallback *> cb{nullptr};
    quint64 rootId = MID_ROOT;
    std::atomic<quint64> linkedCount{2};
    quint32 clusterSize = 0;
    QElapsedTimer stopwatch;
    std::atomic<quint64> nextId{MID_MADE_UP_BASE};

    // Guards the links, maps and counters between the builder thread, the scan
    // thread and the client's threads. Recursive: the builder asks the client
    // (IsFilteredOut) while it holds it, and the client may call back in.
    std::recursive_mutex tree;

    // Files linked while the lock was held; reported (event 1) after it is released.
    std::vector<MFileRecord *> linkedFiles;

    std::unique_ptr<MBuildTree> builder;
};
