// An engine double for recovery tests: a tree of file records held in
// memory, with the faults a real source shows (a read that fails at an
// offset, a device that reports itself gone, a slow read).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <atomic>
#include <cstring>
#include <functional>

#include "MemDeviceBase.h"
#include "krinto/Krinto.h"

namespace recoverytest {

// Serves file reads from byte arrays kept in a hash of records, each linked to its folder by a
// parent id. The plain read runs through the salvaging one and turns reported loss into failure,
// so both meet the same hook and the same faults. Error codes travel in the loss structure and in
// the device, whose last error stays set after later good reads. Walking down the tree is not
// modelled, so a test keeps the ids it gets when adding records.
class FakeDevice : public fmtest::MemDeviceBase {
public:
    explicit FakeDevice(quint32 clusterSize = 4096) : MemDeviceBase(QByteArray(4096, 0)) { SetClusterSize(clusterSize); }
    quint32 GetLastError() override { return lastError.load(); }
    std::atomic<quint32> lastError{0};
};

class FakeFileManager : public IMFileManager {
public:
    struct Record {
        QString name;
        MFileID parent = 0;
        QByteArray data;
        quint32 attribute = 0x10;
        qint64 failAt = -1;      // reads touching this offset fail
        quint32 failError = 2;   // what the device reports then
        // Stretches of the file (offset, length) the disk cannot give: a
        // read touching one fails, a salvaging read gives zeros there.
        QList<QPair<qint64, qint64>> bad{};
        quint32 badError = 5;
    };

    FakeFileManager() { records.insert(1, Record{QStringLiteral("C:"), 0, {}, 0x20}); }

    // Adds a record below `parent` (1 is the root folder); returns its id.
    MFileID add(const QString &name, const QByteArray &data, MFileID parent = 1, quint32 attribute = 0x10)
    {
        const MFileID id = nextId++;
        // Filled by position: a new field of Record must come after attribute, or these values
        // land in the wrong members.
        records.insert(id, Record{name, parent, data, attribute});
        return id;
    }

    QHash<MFileID, Record> records;
    MFileID nextId = 2;
    FakeDevice device;
    std::function<void(MFileID, quint64)> beforeRead; // called before each read

    QString GetFullPath(MFileID id) override
    {
        QString path;
        // Climbs until an id has no record; the root's parent 0 is never handed out by add(), so
        // the walk ends there. A file in DCIM gives "a.jpg", "DCIM/a.jpg", then "C:/DCIM/a.jpg".
        // Parent links must not form a loop.
        for (MFileID at = id; records.contains(at); at = records[at].parent)
            path = path.isEmpty() ? records[at].name : records[at].name + "/" + path;
        return path;
    }
    QString GetName(MFileID id) override { return records.value(id).name; }
    void SetName(MFileID, QString) override {}
    QString GetParentPath(MFileID) override { return {}; }
    QString GetSavePath(MFileID) override { return {}; }
    quint64 GetSize(MFileID id) override { return quint64(records.value(id).data.size()); }
    bool ReadFileData(MFileID id, quint64 offset, void *buffer, quint32 length) override
    {
        MReadLoss loss;
        if (!ReadFileDataSalvaged(id, offset, buffer, length, &loss))
            return false;
        if (loss.unreadable == 0)
            return true;
        // The salvaging read leaves bad stretches out of the device's error, so it is set here.
        // The buffer has already been filled by then, with zeros over the bad bytes.
        device.lastError = loss.error;
        return false;
    }
    bool ReadFileDataSalvaged(MFileID id, quint64 offset, void *buffer, quint32 length, MReadLoss *loss) override
    {
        if (beforeRead)
            beforeRead(id, offset);
        // Copied after the hook, so a fault that beforeRead sets on the record already applies to
        // this read. An unknown id gives an empty record, and the read succeeds without copying a
        // byte.
        const Record r = records.value(id);
        // Compares the end of the read: with failAt 8192, 4096 bytes at 4096 pass, one byte more
        // fails, and so does every later offset. Nothing is copied on failure.
        if (r.failAt >= 0 && qint64(offset + length) > r.failAt) {
            device.lastError = r.failError;
            loss->error = r.failError;
            return false;
        }
        // Cut at the end of the data: 4096 bytes asked at 4096 of a 5000-byte record copy 904.
        const qint64 n = qMax<qint64>(0, qMin<qint64>(length, r.data.size() - qint64(offset)));
        std::memcpy(buffer, r.data.constData() + offset, size_t(n));
        for (const auto &b : r.bad) {
            const qint64 from = qMax<qint64>(b.first, qint64(offset));
            const qint64 to = qMin<qint64>(b.first + b.second, qint64(offset) + length);
            if (from >= to)
                continue;
            std::memset(static_cast<char *>(buffer) + (from - qint64(offset)), 0, size_t(to - from));
            // Zeroing covers the whole overlap, but loss counts just bytes inside the file. With
            // 5000 bytes and a bad stretch from 4096 to 8192, a read of that cluster zeroes 4096
            // and counts 904. A stretch wholly past the end counts 0, so the plain read still
            // succeeds.
            const qint64 counted = qMax<qint64>(0, qMin<qint64>(to, r.data.size()) - from);
            loss->unreadable += quint64(counted);
            if (counted > 0)
                loss->ranges.append({quint64(from), quint64(counted)});
            loss->error = r.badError;
        }
        return true;
    }
    bool GetFirstClusterOffset(MFileID, quint64 *) override { return false; }
    bool GetFirstExtentLength(MFileID, quint64 *) override { return false; }
    bool GetRoot(MFileID *out) override { return *out = 1, true; }
    bool GetParent(MFileID id, MFileID *out) override
    {
        // Checked first because operator[] on the hash would insert an empty record and make the
        // id valid.
        if (!records.contains(id))
            return false;
        *out = records[id].parent;
        return true;
    }
    bool GetFirstChild(MFileID, MFileID *) override { return false; }
    bool GetNextSibling(MFileID, MFileID *) override { return false; }
    void Clear() override {}
    IMDevice *GetDevice() override { return &device; }
    bool GetAttribute(MFileID id, quint32 *out) override
    {
        if (!records.contains(id))
            return false;
        *out = records[id].attribute;
        return true;
    }
    bool SetAttribute(MFileID, quint32) override { return false; }
    bool ClearAttribute(MFileID, quint32) override { return false; }
    bool GetTimes(MFileID, quint64 *, quint64 *) override { return false; }
    bool FormatDates(MFileID, QString *, QString *, bool) override { return false; }
    bool FormatDateTimes(MFileID, QString *, QString *, bool) override { return false; }
    void GetFiles(MFileID, QList<MFileID> *) override {}
    quint64 GetFileCount(MFileID, bool) override { return 0; }
    void SetSize(MFileID, quint64) override {}
    void AddCountToParents(MFileID, qint64, bool) override {}
    // Shows the id that add() will give next, without using it up.
    quint64 NextId() override { return nextId; }
    quint64 GetId(MFileID id) override { return id; }
    quint64 GetParentId(MFileID id) override { return records.value(id).parent; }
    void GetChildren(MFileID, QList<MFileID> *) override {}
    void GetExtents(MFileID, QList<MExtentRun> *) override {}
    bool IsValidRecord(MFileID id) override { return records.contains(id); }
    bool IsHeaderCorrupt(MFileID) override { return false; }
    QString GetSourcePath(MFileID) override { return {}; }
};

} // namespace recoverytest
