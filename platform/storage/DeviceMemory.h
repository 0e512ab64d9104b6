// Inside the storage services: what this user's listings learnt of the
// machine's devices, kept between processes, so that a program that starts
// (an engine client that lists the machine before it scans an image) does
// not read again every device nothing happened to, and does not wait again
// for a disk that did not answer another program's probe.
//
// Both live in the user's private run folder (root's /run/fennmark, a
// user's /run/user/<uid>/fennmark: no other account can write there; a test
// build's FM_NAMED_OBJECT_DIR names another, else its FM_DEVICE_MEMORY_DIR),
// emptied at boot:
// - "fm-device-probes": probe results and partition-table layouts by device
//   identity key (node, device number, the medium's sequence number, size,
//   and for an unmounted device the sectors written to its disk so far), so
//   an entry is only ever found for the medium it was read from, unchanged.
//   A file that is not this user's own, or is open to others, is ignored.
// - "fm-silent-<disk>": a disk whose call ran past its time limit. The note
//   is locked by the device-call helper whose call on the disk is stuck, and
//   the helper removes it when that call returns: a note nobody holds (its
//   helper ended) means nothing. Its name holds the disk's medium, so
//   another medium in the same reader is asked anew.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include "storage/BlockCalls.h"

namespace fmplat::detail {

struct KnownProbe {
    QString type, label, partUuid, partType, ptUuid;
};
// An entry as the file holds it: what was learnt, and when (ms since 1970).
template <typename Value>
struct Known {
    Value value;
    qint64 learnt = 0;
};

// The folder of both; empty when there is none this user alone may write.
QString DeviceMemoryFolder();

// Probe results and layouts other listings (of this process or another)
// wrote; read again only when the file changed since the last call.
// False when nothing new was read.
bool LoadKnownDevices(const QString &folder, QHash<QString, Known<KnownProbe>> *probes,
                      QHash<QString, Known<block::TableLayout>> *layouts);
// Adds entries to the file (what others added meanwhile is kept; the
// oldest go beyond a few thousand).
void StoreKnownDevices(const QString &folder, const QHash<QString, KnownProbe> &probes,
                       const QHash<QString, block::TableLayout> &layouts);

// The name of the note of a disk's medium (its identity in the listing's
// form, "b:8:16|s12").
QString SilentNoteName(const QString &diskIdentity);
// Makes a disk's note in the folder and locks it: the descriptor to hand to
// the helper that keeps it; -1 when none could be made.
int CreateSilentNote(const QString &folder, const QString &name);
// The names of the notes in the folder that some helper still holds.
QSet<QString> HeldSilentNotes(const QString &folder);

} // namespace fmplat::detail
