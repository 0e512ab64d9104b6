// The engine's NTFS reader: functions that take the device they read from.
// The byte-level units (boot sector, FILE record, attribute, run list,
// attribute list, index entry) live beside this file; these functions put
// them together for the probe, the scan, the cluster map and the label.
#pragma once

#include <functional>
#include <QList>
#include <QString>

#include "krinto/Krinto.h"
#include "filemodel/MFileRecord.h"
#include "device/ntfs/MNTFSRecordParser.h"

class MClusterMapSink;
class MUnreadable;

namespace MNTFS {

// Boot-sector test: the sector's own checks plus a probe for the $MFT record,
// first at hidden sectors x bytes per sector, then at the device's start.
bool CheckBootSector(IMDevice *device, const quint8 *boot, quint32 length);
// Sector 0 of the device; installs it as the override (not from the backup).
bool ReadBootSector(IMDevice *device, quint32 *clusterSize, quint64 *startOffset, quint64 *volumeBytes);
// The five sectors that end a partition, fifth-last first; installs the first
// that passes as the override marked as the backup copy.
bool ReadBackupBootSector(IMDevice *device, quint32 *clusterSize, quint64 *startOffset, quint64 *volumeBytes);

// The structural FILE record test (no update-sequence restore).
bool IsFileRecord(const quint8 *record, quint32 size);
// The occurrence-th attribute of a type: its runs (non-resident) or resident
// payload (unnamed, 1 to 4095 bytes). *count gets how many of the type the
// record holds, *named whether the last of them is named.
bool FindAttribute(const quint8 *record, quint32 size, quint32 type, quint8 occurrence, MExtentNode **extents,
                   quint8 *count, bool *named);
// Mapping pairs as an extent list of cluster runs (sparse runs start at 0); null when none.
MExtentNode *DecodeDataRuns(const quint8 *bytes, quint32 length);

// Makes the file records of one parsed FILE record (one per usable name) and
// appends them to *list; true when the list grew. `runs` are the unnamed
// data's runs (files) or the index's runs (folders), already assembled.
// With `dataInRecord`, resident data is not copied: the records take the
// shared MEXT_INRECORD node and the FILE record's state in dataSize, and the
// caller sets entryOffset to where the whole record lies on the device.
// A FILE record's runs count the clusters of the volume that wrote it (its
// allocated size over its clusters, which NTFS keeps whole). Brings them to
// `clusterSize` when the writer's differs (a record left by an earlier format
// with another cluster size): false when they cannot be told in those units
// (a run off their borders, a run but the last not a whole number of them),
// which leaves the record as it was.
bool FitRunsToClusterSize(MFileRecord *record, quint32 clusterSize);
bool MakeFileRecords(const ntfs::ParsedRecord &record, const std::vector<ntfs::DataRun> &runs, bool runsUsable,
                     quint32 clusterSize, QList<MFileRecord *> *list, bool dataInRecord = false);
// Reads the data of an MEXT_INRECORD record: the FILE record at its
// entryOffset must still be that record in the same state (number, sequence
// number, flags) and hold an unnamed resident $DATA of the record's size.
bool ReadInRecordData(IMDevice *device, const MFileRecord *record, quint8 *out, quint32 length);
// One FILE record as it lies in a buffer: update sequence restored (when it
// checks out), parsed without following its attribute list.
bool ParseFileRecord(IMDevice *device, quint8 *record, quint32 size, QList<MFileRecord *> *list);

// The MFT's runs from record 0.
bool ReadMftDataRuns(IMDevice *device, const quint8 *boot, MExtentNode **out);

// Hands $Bitmap (min(allocated, data size) bytes) to `sink` starting at
// cluster 0, a piece at a time; bytes on sectors the disk could not read
// give clusters of unknown state.
bool LoadClusterMap(IMDevice *device, MClusterMapSink *sink);

// The volume label from $Volume's $VOLUME_NAME; empty when it cannot be read.
QString GetVolumeName(IMDevice *device);

// Where the volume starts, from a place where FILE records were found: the
// MFT (five records) or $MFTMirr (four).
bool GetClusterInfor(IMDevice *device, quint64 offset, quint32 *clusterSize, quint64 *volumeStart, bool *fromMirror);
// The folder that owns an INDX block.
bool IndexOwnerRef(quint8 *record, quint32 size, quint64 *reference);
// FILE records kept in a $LogFile buffer (starting with "RSTR", or with its
// second restart page's "RSTR" where the first could not be read), numbers
// above 15; none from bytes `unreadable` marks (null: all were read).
void ParseLogFileRecords(IMDevice *device, const quint8 *buffer, quint32 length, const MUnreadable *unreadable,
                         QList<MFileRecord *> *list);
// LZNT1: 0 on success, 0xFFFFFFFF on bad input.
quint32 Decompress(quint8 *destination, quint32 destinationLength, const quint8 *source, quint32 sourceLength);
// A boot sector found at `offset` of the device: primary or backup copy.
bool VerifyBootSector(IMDevice *device, quint64 offset, const quint8 *boot, MDeviceGeometry *geometry);

} // namespace MNTFS
