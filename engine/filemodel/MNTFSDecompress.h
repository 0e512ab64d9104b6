// LZNT1, the compression of NTFS compressed files: a source of 4096-byte
// chunks, each stored plain or as LZ77 tokens. It lives with the record store,
// which reads compressed file data through it; the NTFS reader calls it too.
#pragma once

#include <QtGlobal>

// Decodes `in` into `out`. Stops at a chunk header of 0, at the end of the
// source, or when `out` is full. A plain chunk must hold exactly 4096 bytes; a
// compressed chunk that yields fewer is zero-filled to 4096 (or to the end of
// `out`). A back-reference at chunk position 0, one that reaches before the
// chunk start, output past the chunk end, or a chunk whose stored length
// leaves the source fails the call. Returns 0 on success, -1 on failure;
// *produced (when given) holds the bytes written either way.
int MNTFS_Decompress(const quint8 *in, quint32 inLen, quint8 *out, quint32 outLen, quint32 *produced);
