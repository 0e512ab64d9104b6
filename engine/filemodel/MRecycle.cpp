// The builder-thread steps for Recycle Bin pairs, found fragments, photo dates
// and shadow-copy paths. All of them run under the manager's tree lock.
#include "filemodel/MRecycle.h"

#include <cstring>
#include <vector>

#include "device/MBytes.h"
#include "device/MDevice.h"
#include "device/MSalvagedRead.h"
#include "filemodel/MFileManagerImpl.h"
#include "filemodel/MFileModelHooks.h"
#include "filemodel/MTime.h"

namespace {

// The folder the last shadow-copy path ended in; shared by every builder
// thread, so it is atomic and always checked against the manager's own maps.
std::atomic<quint64> g_shadowPathCache{0};

constexpr quint32 kIndexReadLength = 1024;
} // namespace

bool ParseRecycleIndex(const quint8 *bytes, size_t length, quint64 fileSize, QString *path)
{
    if (!bytes || length < 28)
        return false;
    const MBytes::Reader index(bytes, length);
    const quint64 version = index.U64(0);
    QString text;
    if (version == 2) {
        const quint32 count = index.U32(24);
        if (count < 2 || count > 259)
            return false;
        const size_t end = 28 + size_t(count - 1) * 2;
        if (end > length || end > fileSize)
            return false;
        for (size_t i = 28; i < end; i += 2)
            text.append(QChar(char16_t(index.U16(i))));
    } else if (version == 1) {
        if (fileSize != 544 || length < 544)
            return false;
        for (size_t i = 28; i + 1 < 544; i += 2) {
            const char16_t c = char16_t(index.U16(i));
            if (c == 0)
                break;
            text.append(QChar(c));
        }
    } else {
        return false;
    }
    if (path)
        *path = text;
    return true;
}

bool ParseExifDate(const quint8 *cluster, size_t length, int *year, int *month, int *day)
{
    if (!cluster || length < 512 || std::memcmp(cluster + 6, "Exif\0", 5) != 0)
        return false;
    char dates[2][11] = {"0000000000", "0000000000"};
    int found = 0;
    for (size_t i = 20; i + 4 < length && found < 2;) {
        const quint8 a = cluster[i], b = cluster[i + 3];
        // The 10 bytes from i - 4 must lie in the cluster.
        if (a == b && (a == ':' || a == '/') && i + 6 <= length) {
            std::memcpy(dates[found], cluster + i - 4, 10);
            ++found;
            i += 12;
            continue;
        }
        ++i;
    }
    if (found == 0)
        return false;
    for (auto &d : dates) {
        d[4] = '-';
        d[7] = '-';
    }
    const char *best = std::memcmp(dates[0], dates[1], 10) >= 0 ? dates[0] : dates[1];
    const QStringList parts = QString::fromLatin1(best, 10).split(QLatin1Char('-'));
    if (parts.size() != 3)
        return false;
    bool okY = false, okM = false, okD = false;
    const int y = parts[0].toInt(&okY), m = parts[1].toInt(&okM), dd = parts[2].toInt(&okD);
    if (!okY || !okM || !okD || y < 1971 || y > 2099 || m < 1 || m > 12 || dd < 1 || dd > 31)
        return false;
    *year = y;
    *month = m;
    *day = dd;
    return true;
}

QString FragmentNameForType(const QString &name, const QString &type)
{
    QString out = name;
    out.remove(QLatin1Char('.'));
    return out + QLatin1Char('.') + type;
}

// ----------------------------------------------------------------- pairing

bool MFileManager::HoldRecycleRecord(MFileRecord *p)
{
    const bool isData = p->Name.startsWith(QLatin1String("$R"));
    const bool isIndex = p->Name.startsWith(QLatin1String("$I"));
    if (!isData && !isIndex)
        return false;
    p->Attribute |= MATTR_DELETED_VIEW;
    if (!(p->Attribute & MATTR_DELETED))
        p->Attribute |= MATTR_RECYCLE_DELETED | MATTR_DELETED;

    // The Recycle Bin folder itself starts with "$R" too; it is no pair member,
    // only the top of the deleted Recycle Bin view its items are linked into.
    if (p->Name.compare(QLatin1String("$RECYCLE.BIN"), Qt::CaseInsensitive) == 0)
        return false;

    const QString key = p->Name.mid(2);
    auto it = d->recyclePairByKey.find(key);
    if (it == d->recyclePairByKey.end()) {
        MRecyclePair pair;
        pair.key = key;
        (isData ? pair.data : pair.index) = p;
        d->recyclePairByKey.emplace(key, pair);
        return true;
    }
    MRecyclePair &pair = it->second;
    MFileRecord *&slot = isData ? pair.data : pair.index;
    if (slot) {
        // A second file under the same key is shown on its own, renamed so it
        // cannot be mistaken for a pair member.
        p->Name = QStringLiteral("dr_") + p->Name.mid(1);
        return false;
    }
    slot = p;
    if (!pair.index || !pair.data)
        return true;
    if (pair.index->Size <= kIndexReadLength) {
        std::vector<quint8> bytes(kIndexReadLength, 0);
        QString path;
        if (ReadFileData(pair.index->ToId(), 0, bytes.data(), kIndexReadLength)
            && ParseRecycleIndex(bytes.data(), bytes.size(), pair.index->Size, &path)) {
            pair.originalPath = path;
            MoveRecycleData(key);
        }
    }
    return true;
}

// Puts a pair's data file under its original folder and name. Returns whether
// it moved; the pair is then gone from the map.
bool MFileManager::MoveRecycleData(const QString &key)
{
    auto it = d->recyclePairByKey.find(key);
    if (it == d->recyclePairByKey.end())
        return false;
    MRecyclePair &pair = it->second;
    if (!pair.index || !pair.data)
        return false;
    const QStringList parts = pair.originalPath.split(QLatin1Char('\\'));
    if (parts.size() < 2)
        return false;
    MFileRecord *data = pair.data;
    data->Name = parts.last();
    MFileRecord *folder = d->root;
    for (int i = 1; i < parts.size() - 1; ++i) {
        MFileRecord *next = nullptr;
        for (MFileRecord *c = folder ? folder->firstChild : nullptr; c; c = c->nextSibling)
            if (c->Name.compare(parts[i], Qt::CaseInsensitive) == 0) {
                next = c;
                break;
            }
        if (!next || !IsFolderRecord(next))
            return false;
        folder = next;
    }
    if (!folder)
        return false;
    MFileRecord *index = pair.index;
    d->recyclePairByKey.erase(it);
    DetachRecord(data);
    data->parentId = folder->id;
    RegisterRecord(data);
    LinkUnder(data, folder);
    index->Release(__func__, __LINE__);
    return true;
}

void MFileManager::FinishRecyclePairs()
{
    std::vector<QString> keys;
    for (const auto &e : d->recyclePairByKey)
        keys.push_back(e.first);
    for (const QString &key : keys) {
        if (MoveRecycleData(key))
            continue;
        auto it = d->recyclePairByKey.find(key);
        if (it == d->recyclePairByKey.end())
            continue;
        MRecyclePair pair = it->second;
        d->recyclePairByKey.erase(it);
        if (pair.data) {
            DetachRecord(pair.data);
            pair.data->parentId = MID_NO_PARENT;
            RegisterRecord(pair.data);
            LinkUnder(pair.data, d->noParent);
        }
        // An index file without its data file is never shown.
        if (pair.index)
            pair.index->Release(__func__, __LINE__);
    }
    d->recyclePairByKey.clear();
}

// ------------------------------------------------------ fragments and photos

void MFileManager::RenameFragment(MFileRecord *p)
{
    const MFileModelHooks &hooks = FileModelHooks();
    if (!hooks.detectRealFileType || !p->Name.endsWith(QLatin1String(".CHK"), Qt::CaseInsensitive)
        || d->clusterSize == 0)
        return;
    const quint32 cs = d->clusterSize;
    std::vector<quint8> head(cs, 0);
    if (!ReadFileData(p->ToId(), 0, head.data(), cs))
        return;
    quint64 firstOffset = 0;
    GetFirstClusterOffset(p->ToId(), &firstOffset);
    const QString type = hooks.detectRealFileType(d->device, firstOffset, head.data(), cs, QString());
    if (type.isEmpty())
        return;
    p->Name = FragmentNameForType(p->Name, type);
    p->Attribute |= MATTR_HEADER_OK;
}

void MFileManager::ApplyPhotoDate(MFileRecord *p)
{
    if (!p->Name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
        && !p->Name.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive))
        return;
    if (d->photoBuffer.empty()) {
        const quint32 cs = d->device ? d->device->GetClusterSize() : 0;
        d->clusterSize = cs;
        d->photoBuffer.assign(cs, 0);
    }
    const quint32 cs = quint32(d->photoBuffer.size());
    if (cs < 512)
        return;
    std::fill(d->photoBuffer.begin(), d->photoBuffer.end(), 0);
    if (!ReadFileData(p->ToId(), 0, d->photoBuffer.data(), cs))
        return;
    int y = 0, m = 0, day = 0;
    quint64 t = 0;
    if (ParseExifDate(d->photoBuffer.data(), cs, &y, &m, &day) && DateToTime(y, m, day, &t))
        p->ChangeTime = p->CreateTime = t;
}

// ------------------------------------------------------ shadow-copy paths

bool MFileManager::PlaceShadowCopyPath(MFileRecord *p)
{
    QStringList parts = p->Name.split(QLatin1Char('/'));
    if (parts.isEmpty() || parts.first().isEmpty() || parts.last().isEmpty())
        return false;
    p->Name = parts.takeLast();
    p->id = NextId();
    if (!d->root)
        return false;

    // The cached folder answers when its path from the root spells the parts.
    MFileRecord *folder = nullptr;
    const quint64 cached = g_shadowPathCache.load();
    auto hit = d->folderById.find(cached);
    if (cached && hit != d->folderById.end()) {
        QStringList names;
        const MFileRecord *r = hit->second;
        for (; r && r != d->root; r = r->parent)
            names.prepend(r->Name);
        if (r == d->root && names == parts)
            folder = hit->second;
    }
    if (!folder) {
        folder = d->root;
        for (const QString &part : parts) {
            MFileRecord *next = nullptr;
            for (MFileRecord *c = folder->firstChild; c; c = c->nextSibling)
                if (IsFolderRecord(c) && c->Name.compare(part, Qt::CaseInsensitive) == 0) {
                    next = c;
                    break;
                }
            if (!next) {
                next = NewFileRecord();
                next->Name = part;
                next->Attribute = MATTR_FOLDER;
                next->id = NextId();
                next->parentId = folder->id;
                next->ChangeTime = p->ChangeTime;
                next->CreateTime = p->CreateTime;
                RegisterRecord(next);
                if (!LinkUnder(next, folder))
                    return false;
            }
            folder = next;
        }
        g_shadowPathCache = folder->id;
    }
    p->parentId = folder->id;
    return true;
}

// ------------------------------------------------------------ NTFS log file

// The log file's bytes, a piece at a time: a bad sector costs the records
// it holds, not the log. A piece the disk cannot give whole is read a
// cluster at a time, and a cluster it cannot give stays zeros, marked in
// *unreadable so that no record is taken from it. False when nothing of
// the log could be read.
bool MFileManager::ReadLogFile(MFileID id, quint8 *out, quint32 length, MUnreadable *unreadable)
{
    IMDevice *device = d->device;
    const quint32 cluster = device ? device->GetClusterSize() : 0;
    if (cluster == 0 || length % cluster != 0)
        return ReadFileData(id, 0, out, length);
    const quint32 piece = qMax<quint32>(cluster, 1u << 20) / cluster * cluster;
    bool any = false;
    for (quint32 done = 0; done < length;) {
        const quint32 take = qMin(piece, length - done);
        if (ReadFileData(id, done, out + done, take)) {
            any = true;
        } else {
            for (quint32 at = done; at < done + take; at += cluster) {
                if (ReadFileData(id, at, out + at, cluster)) {
                    any = true;
                } else {
                    std::memset(out + at, 0, cluster);
                    unreadable->Add(at, cluster);
                }
            }
        }
        done += take;
    }
    return any;
}

// Placing step for the NTFS log file and zero-size files. Returns true when p
// was consumed; *replacement then names a log record to place instead (or null).
bool MFileManager::TakeLogRecords(MFileRecord *p, MFileRecord **replacement)
{
    *replacement = nullptr;
    if (!d->device || d->device->GetFileSystemType() != MFS_NTFS || IsFolderRecord(p))
        return false;
    // Made-up ids (shadow copies, Office items) count up from a base whose low
    // 48 bits are small too, so the name is checked as well: record 2 of the
    // MFT is always "$LogFile".
    if ((p->id & 0xFFFFFFFFFFFFULL) == 2 && p->Name == QLatin1String("$LogFile") && d->logRecordsById.empty()) {
        const quint32 n = quint32(p->Size & 0xFFFFFFFFULL);
        if (n < 1024 || n > 0x4000000)
            return false;
        QList<MFileRecord *> found;
        std::vector<quint8> bytes(n, 0);
        MUnreadable unreadable;
        const MFileModelHooks &hooks = FileModelHooks();
        if (hooks.parseLogFileRecords && ReadLogFile(p->ToId(), bytes.data(), n, &unreadable))
            hooks.parseLogFileRecords(d->device, bytes.data(), n, &unreadable, &found);
        // The log file itself is never shown.
        p->Release(__func__, __LINE__);
        for (MFileRecord *r : found) {
            if (IsFileRecord(r))
                r->id |= MID_FILE_TAG;
            if (!Validate(r)) {
                r->Release(__func__, __LINE__);
                continue;
            }
            auto it = d->logRecordsById.find(r->id);
            if (it == d->logRecordsById.end()) {
                d->logRecordsById[r->id].append(r);
                continue;
            }
            bool drop = r->Name.startsWith(QLatin1Char('$')) && (r->id & 0xFFFFFFFFFFFFULL) <= 40;
            for (const MFileRecord *s : it->second)
                drop = drop || (s->Size == r->Size && s->Name == r->Name);
            if (drop)
                r->Release(__func__, __LINE__);
            else
                it->second.append(r);
        }
        return true;
    }
    if (p->Size != 0)
        return false;
    auto it = d->logRecordsById.find(p->id);
    if (it == d->logRecordsById.end())
        return false;
    for (int i = 0; i < it->second.size(); ++i) {
        MFileRecord *r = it->second[i];
        if (r->Name != p->Name)
            continue;
        it->second.removeAt(i);
        if (it->second.isEmpty())
            d->logRecordsById.erase(it);
        p->Release(__func__, __LINE__);
        *replacement = r;
        return true;
    }
    return false;
}

// Final-pass step: log records nothing replaced are placed like found records.
void MFileManager::PlaceLeftLogRecords()
{
    std::vector<quint64> keys;
    for (const auto &e : d->logRecordsById)
        keys.push_back(e.first);
    for (quint64 key : keys) {
        auto it = d->logRecordsById.find(key);
        if (it == d->logRecordsById.end())
            continue;
        const QList<MFileRecord *> list = it->second;
        d->logRecordsById.erase(it);
        for (MFileRecord *r : list) {
            if (IsFolderRecord(r) && d->folderById.count(r->id)) {
                r->Release(__func__, __LINE__);
                continue;
            }
            if (IsFileRecord(r)) {
                auto f = d->fileById.find(r->id);
                if (f != d->fileById.end()) {
                    // The MFT still holds this record. A logged copy under the
                    // same name and folder is an older state of that very file
                    // (smaller before it was written, larger before a store
                    // shrank), which is listed once, as the MFT has it now.
                    // Under another name or folder it is a file that has since
                    // gone: shown as deleted, and only when the copy still
                    // names data to recover.
                    const MFileRecord *now = f->second;
                    const bool sameFile = now->Name == r->Name && now->parentId == r->parentId;
                    if (sameFile || r->Size == 0 || !r->extents) {
                        r->Release(__func__, __LINE__);
                        continue;
                    }
                    r->id = NextId();
                    r->Attribute |= MATTR_DELETED | MATTR_DELETED_VIEW;
                }
            }
            // Placing settles a remaining same-id duplicate itself.
            PlaceLocked(r, MPost_Scan);
        }
    }
}
