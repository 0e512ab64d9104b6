// FAT directory entries: validity tests, short and long names, and the entry
// parser that turns one entry (with its long-name parts) into a file record.
#include <cstring>
#include <QDate>
#include <QTime>
#include <QVector>

#include "device/fat/MByteView.h"
#include "device/fat/MFat.h"
#include "krinto/Krinto.h"
#include "filemodel/MFileRecord.h"
#include "filemodel/MTime.h"

namespace {

constexpr quint8 kDeletedMark = 0xE5;
constexpr quint8 kAttrLongName = 0x0F;
constexpr quint8 kAttrLabel = 0x08;
constexpr quint8 kAttrFolder = 0x10;
constexpr int kMaxLongNameParts = 20;   // 255 characters need 20 parts of 13
constexpr int kMaxLongNameChars = 260;
constexpr int kMaxInvalidInParse = 8;

bool DateOk(quint16 date)
{
    return date == 0 || ((date & 0x1F) != 0 && ((date >> 5) & 0x0F) != 0);
}

bool TimeOk(quint16 time)
{
    const int hour = time >> 11;
    const int minute = (time >> 5) & 0x3F;
    const int twoSeconds = time & 0x1F;
    if (hour == 0 && minute == 0)
        return true;
    return hour <= 23 && minute <= 59 && twoSeconds <= 29;
}

// Characters that never appear in a stored short name.
bool IsShortNameByte(quint8 b)
{
    if (b < 0x20)
        return false;
    static const char kBad[] = "\"*+,./:;<=>?[\\]|";
    return b >= 0x80 || std::strchr(kBad, char(b)) == nullptr;
}

bool IsLabelEntry(const MByteView &entry)
{
    const quint8 attr = entry.U8(11);
    return attr != kAttrLongName && (attr & kAttrLabel) && !(attr & kAttrFolder);
}

} // namespace

namespace MFAT {

quint32 StartCluster(const MByteView &entry)
{
    return (quint32(entry.U16(20)) << 16) | entry.U16(26);
}

bool IsLongNamePart(const MByteView &entry)
{
    return entry.Has(0, kEntrySize) && entry.U8(11) == kAttrLongName;
}

bool IsDateTimeValid(const MByteView &entry)
{
    if (!entry.Has(0, kEntrySize))
        return false;
    return DateOk(entry.U16(16)) && DateOk(entry.U16(18)) && DateOk(entry.U16(24)) && TimeOk(entry.U16(22)) &&
           TimeOk(entry.U16(14));
}

bool IsValidEntry(const MByteView &entry, bool datesDecide)
{
    if (!entry.Has(0, kEntrySize))
        return false;
    const quint16 first2 = entry.U16(0);
    if (first2 == 0x0000 || first2 == 0xFFFF)
        return false;
    if (entry.U8(0) == kDeletedMark)
        return true;
    const quint32 size = entry.U32(28);
    if (size == 0xFFFFFFFF)
        return false;
    const quint32 start = StartCluster(entry);
    for (size_t i = 0; i < 8; ++i) {
        if (entry.U8(i) == 0)
            return false;
    }
    if (entry.U8(11) & kAttrFolder) {
        // A folder's extension may hold any short-name characters (folders named
        // like "photos.2019" are common), but never control bytes.
        for (size_t i = 8; i < 11; ++i) {
            if (!IsShortNameByte(entry.U8(i)) && entry.U8(i) != '.')
                return false;
        }
        return size == 0 && start != 0 && (!datesDecide || IsDateTimeValid(entry));
    }
    if (start == 0 && size != 0)
        return false;
    if (start != 0 && size == 0)
        return false;
    if (!(entry.U8(8) == ' ' || IsShortNameByte(entry.U8(8))))
        return false;
    return !datesDecide || IsDateTimeValid(entry);
}

quint8 ShortNameChecksum(const quint8 *name11)
{
    quint8 sum = 0;
    for (int i = 0; i < 11; ++i)
        sum = quint8(((sum & 1) << 7) + (sum >> 1) + name11[i]);
    return sum;
}

QString ShortName(const MByteView &entry)
{
    if (!entry.Has(0, kEntrySize))
        return {};
    QByteArray base;
    for (size_t i = 0; i < 8; ++i) {
        quint8 b = entry.U8(i);
        if (b == ' ')
            break;
        if (i == 0 && b == kDeletedMark)
            b = 'D';
        else if (i == 0 && b == 0x05) // a name that really begins with 0xE5
            b = kDeletedMark;
        base.append(char(b));
    }
    QByteArray ext;
    for (size_t i = 8; i < 11; ++i) {
        const quint8 b = entry.U8(i);
        if (b == ' ')
            break;
        ext.append(char(b));
    }
    if (base.isEmpty())
        return {};
    // Windows NT and Linux keep all-lower-case 8.3 names as upper-case bytes
    // plus these two flags instead of a long name.
    const quint8 caseFlags = entry.U8(12);
    QString name = DecodeShortNameBytes(base);
    QString extension = DecodeShortNameBytes(ext);
    if (caseFlags & 0x08)
        name = name.toLower();
    if (caseFlags & 0x10)
        extension = extension.toLower();
    return extension.isEmpty() ? name : name + QLatin1Char('.') + extension;
}

QString LongNameBefore(const MByteView &entries, quint32 entry, bool *tooLong)
{
    *tooLong = false;
    const MByteView shortEntry = entries.Sub(size_t(entry) * kEntrySize, kEntrySize);
    if (!shortEntry.Has(0, kEntrySize) || entry == 0)
        return {};
    const bool shortDeleted = shortEntry.U8(0) == kDeletedMark;
    const quint8 expected = ShortNameChecksum(shortEntry.data());
    QVector<char16_t> chars;
    int partChecksum = -1;
    int step = 0;
    bool lastPartSeen = false;
    for (qint64 index = qint64(entry) - 1; index >= 0; --index) {
        const MByteView part = entries.Sub(size_t(index) * kEntrySize, kEntrySize);
        if (!IsLongNamePart(part))
            break;
        ++step;
        const quint8 sequence = part.U8(0);
        const quint8 checksum = part.U8(13);
        // A live name must match its short entry's checksum and count its parts
        // up from 1; a deleted one (whose checksum byte cannot be checked, its
        // first name byte being gone) must at least keep one checksum.
        if (!shortDeleted && (checksum != expected || (sequence & 0x1F) != step))
            break;
        if (partChecksum >= 0 && checksum != partChecksum)
            break;
        partChecksum = checksum;
        static const size_t kOffsets[13] = {1, 3, 5, 7, 9, 14, 16, 18, 20, 22, 24, 28, 30};
        bool ended = false;
        for (const size_t offset : kOffsets) {
            const quint16 c = part.U16(offset);
            if (c == 0x0000 || c == 0xFFFF) {
                ended = true;
                break;
            }
            chars.append(char16_t(c));
        }
        if (chars.size() > kMaxLongNameChars) {
            *tooLong = true;
            return {};
        }
        if (!shortDeleted && (sequence & 0x40)) {
            lastPartSeen = true;
            break; // the last part of a live name
        }
        if (ended && shortDeleted)
            break; // a deleted name ends in the part whose characters end early
    }
    // A live name that stops before its part marked last (parts out of order
    // or missing) would be a piece of a name: the short name stands instead.
    if (!shortDeleted && !lastPartSeen)
        return {};
    return QString::fromUtf16(chars.constData(), chars.size());
}

static DateTimeFields FatFields(quint16 date, quint16 time)
{
    DateTimeFields fields;
    fields.year = 1980 + date / 512;
    fields.month = (date / 32) % 16;
    fields.day = date % 32;
    fields.hour = time / 2048;
    fields.minute = (time / 32) % 64;
    fields.second = 2 * (time % 32);
    return fields;
}

// Whether the fields name a moment a clock could show. A stamp that does not
// (month 0, day 0, 31 April, 25 o'clock) is no date at all: the calendar would
// roll it into a real neighbouring one the file never had.
static bool IsCalendarStamp(const DateTimeFields &fields)
{
    return QDate::isValid(fields.year, fields.month, fields.day) &&
           QTime::isValid(fields.hour, fields.minute, fields.second);
}

quint64 FatTimeToUnix(quint16 date, quint16 time)
{
    const DateTimeFields fields = FatFields(date, time);
    if (date == 0 || !IsCalendarStamp(fields))
        return 0;
    quint64 out = 0;
    fields.ToTime(&out);
    return out;
}

quint64 ExfatTimeToUnix(quint16 date, quint16 time, quint8 utcOffset)
{
    // Bit 7 marks the offset as recorded; the low seven bits are a signed
    // count of quarter hours east of UTC. Without it the stamp is local wall
    // time, as on FAT.
    if (date == 0 || !(utcOffset & 0x80))
        return FatTimeToUnix(date, time);
    const DateTimeFields fields = FatFields(date, time);
    if (!IsCalendarStamp(fields))
        return 0;
    int quarters = utcOffset & 0x7F;
    if (quarters & 0x40)
        quarters -= 0x80;
    quint64 out = 0;
    fields.ToTimeWithOffset(quarters * 15 * 60, &out);
    return out;
}

Volume Volume::FromDevice(IMDevice *device)
{
    Volume volume;
    if (!device)
        return volume;
    volume.clusterSize = device->GetClusterSize();
    volume.deviceSize = device->GetSize();
    const quint64 startOffset = device->GetStartOffset();
    const quint32 clusterSize = volume.clusterSize;
    const quint64 size = volume.deviceSize;
    volume.clusterInRange = [clusterSize, startOffset, size](quint64 cluster) {
        if (clusterSize == 0 || cluster > (~0ULL - startOffset) / clusterSize)
            return false;
        return cluster * clusterSize + startOffset < size;
    };
    return volume;
}

int ParseDirEntry(const quint8 *entries, quint32 bytes, quint32 *consumed, DirEntry *out, bool reportLive,
                  const std::function<bool(quint32 startCluster)> &startOk, bool datesDecide)
{
    if (!entries || bytes < kEntrySize)
        return ParseStop;
    const MByteView view(entries, bytes);
    const quint32 count = bytes / kEntrySize;
    int longParts = 0;
    int invalid = 0;
    for (quint32 k = 0; k < count; ++k) {
        const MByteView entry = view.Sub(size_t(k) * kEntrySize, kEntrySize);
        const quint8 attr = entry.U8(11);
        if (attr == kAttrLongName && entry.U16(0) != 0) {
            ++longParts;
            continue;
        }
        if (IsLabelEntry(entry) && entry.U16(0) != 0) {
            // Volume labels are not files.
            longParts = 0;
            continue;
        }
        if (longParts > kMaxLongNameParts)
            return ParseStop;
        const quint32 start = StartCluster(entry);
        if (!IsValidEntry(entry, datesDecide) || (startOk && !startOk(start))) {
            longParts = 0;
            if (++invalid >= kMaxInvalidInParse)
                return ParseStop;
            continue;
        }
        const bool deleted = entry.U8(0) == kDeletedMark;
        const bool folder = attr & kAttrFolder;
        if (!(reportLive || folder || deleted)) {
            longParts = 0;
            continue;
        }
        *consumed = (k + 1) * kEntrySize;
        bool tooLong = false;
        QString name = LongNameBefore(view, k, &tooLong);
        if (tooLong)
            return ParseStop;
        if (name.isEmpty())
            name = ShortName(entry);
        if (name.isEmpty())
            return ParseStop;
        DirEntry e;
        e.name = name;
        e.folder = folder;
        e.deleted = deleted;
        e.startCluster = start;
        e.size = entry.U32(28);
        e.createTime = FatTimeToUnix(entry.U16(16), entry.U16(14));
        e.changeTime = FatTimeToUnix(entry.U16(24), entry.U16(22));
        *out = e;
        return ParseRecord;
    }
    return ParseNeedMore;
}

MFileRecord *MakeRecord(const DirEntry &entry, quint32 clusterSize)
{
    MFileRecord *made = NewFileRecord();
    if (!made)
        return nullptr;
    made->Name = entry.name;
    made->Attribute = quint32(entry.folder ? MATTR_FOLDER : MATTR_FILE) | (entry.deleted ? quint32(MATTR_DELETED) : 0u);
    made->Size = entry.folder ? 0 : entry.size;
    made->CreateTime = entry.createTime;
    made->ChangeTime = entry.changeTime;
    made->id = entry.startCluster;
    if (!entry.folder && clusterSize != 0) {
        const quint64 clusters = (made->Size + clusterSize - 1) / clusterSize;
        made->extents = NewRunNode(entry.startCluster, clusters);
    }
    return made;
}

int ParseDirEntries(const Volume &volume, const quint8 *entries, quint32 bytes, quint32 *consumed,
                    MFileRecord **record, bool reportLive)
{
    *record = nullptr;
    // A start cluster outside the volume marks an entry as garbage.
    const auto inside = [&volume](quint32 start) {
        return volume.clusterSize != 0 && quint64(start) * volume.clusterSize <= volume.deviceSize &&
               (!volume.clusterInRange || volume.clusterInRange(start));
    };
    DirEntry entry;
    const int result = ParseDirEntry(entries, bytes, consumed, &entry, reportLive, inside, volume.datesDecide);
    if (result != ParseRecord)
        return result;
    *record = MakeRecord(entry, volume.clusterSize);
    return *record ? ParseRecord : ParseStop;
}

int ParseDirEntries(IMDevice *device, const quint8 *entries, quint32 bytes, quint32 *consumed,
                    MFileRecord **record, bool reportLive)
{
    return ParseDirEntries(Volume::FromDevice(device), entries, bytes, consumed, record, reportLive);
}

bool ReadDotEntries(const quint8 *entries, quint32 bytes, quint32 *parentCluster, quint32 *ownCluster)
{
    if (!entries || bytes < 512)
        return false;
    const MByteView view(entries, bytes);
    static const char kDot[11] = {'.', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    static const char kDotDot[11] = {'.', '.', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    if (std::memcmp(view.data(), kDot, 11) != 0 || std::memcmp(view.data() + 32, kDotDot, 11) != 0)
        return false;
    *ownCluster = StartCluster(view.Sub(0, 32));
    *parentCluster = StartCluster(view.Sub(32, 32));
    return *ownCluster != *parentCluster;
}

bool BeginsOwnDirectory(const quint8 *entries, quint32 bytes, quint32 cluster)
{
    if (!entries || bytes < 2 * kEntrySize || cluster < 2)
        return false;
    const MByteView view(entries, bytes);
    static const char kDot[11] = {'.', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    static const char kDotDot[11] = {'.', '.', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    const MByteView dot = view.Sub(0, kEntrySize);
    const MByteView dotDot = view.Sub(kEntrySize, kEntrySize);
    return std::memcmp(dot.data(), kDot, 11) == 0 && std::memcmp(dotDot.data(), kDotDot, 11) == 0
           && (dot.U8(11) & 0x10) && dot.U8(11) != 0x0F && StartCluster(dot) == cluster;
}

bool IsDirectoryCluster(const quint8 *entries, quint32 bytes, bool *isRoot)
{
    *isRoot = false;
    if (!entries || bytes < 96)
        return false;
    const MByteView view(entries, bytes);
    const quint32 count = bytes / kEntrySize;
    quint32 k = 0;
    while (k < count && IsLongNamePart(view.Sub(size_t(k) * 32, 32)))
        ++k;
    if (k + 3 > count)
        return false;
    for (; k < count; ++k) {
        const MByteView entry = view.Sub(size_t(k) * 32, 32);
        const quint8 attr = entry.U8(11);
        if (k == 0 && view.U8(0) != kDeletedMark && (attr == 0x08 || attr == 0x22)) {
            // A volume label holds no cluster and no size, and its time of
            // writing; mkfs.vfat also fills in its creation and access times,
            // which the other reserved bytes hold then.
            bool label = entry.U32(22) != 0 && entry.U16(20) == 0;
            for (size_t i = 26; i < 32; ++i)
                label = label && entry.U8(i) == 0;
            *isRoot = label;
            return label;
        }
        if (IsLongNamePart(entry))
            continue;
        if ((attr & 0xC8) || !IsValidEntry(entry))
            return false;
        if (k == 0 || entry.U8(0) == kDeletedMark)
            return true;
        const MByteView before = view.Sub(size_t(k - 1) * 32, 32);
        if (!IsLongNamePart(before))
            return true;
        if (before.U16(26) != 0)
            continue;
        return ShortNameChecksum(entry.data()) == before.U8(13);
    }
    return false;
}

} // namespace MFAT
