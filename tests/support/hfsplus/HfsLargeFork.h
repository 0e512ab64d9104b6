// A catalog leaf node written out byte by byte: one file record whose data
// fork is 4 GiB + 1,234 bytes long, in two extents. Its 64-bit logical size
// has a non-zero high word, so any read of it that keeps only 32 bits gives
// 1,234; its block count and second extent need more than 2^20 blocks. The
// extents lie in the first 0x110001 blocks (4.25 GiB with 4 KiB blocks), past
// the allocation bitmap of the builder's small volumes, so no block is in use.
#pragma once

#include <QByteArray>

namespace hfstest {

constexpr quint64 kLargeForkSize = 4294967296ULL + 1234;
constexpr quint32 kLargeForkId = 0x4D2;
constexpr quint32 kLargeForkParent = 2;
struct LargeForkExtent {
    quint64 start, count;
};
constexpr LargeForkExtent kLargeForkExtents[] = {{0x00000400, 0x00080000}, {0x00090000, 0x00080001}};

inline QByteArray LargeForkLeafNode(int nodeSize)
{
    const QByteArray record = QByteArray::fromHex(
        // key: length 20, parent 2, 7 characters "big.mov"
        "0014" "00000002" "0007" "006200690067002e006d006f0076"
        // file record: type 2, flags, reserved, id 0x4D2, create and modify dates
        "0002" "0000" "00000000" "000004d2" "e1b6a480" "e1b7f600"
        // attribute-modify, access and backup dates, permissions, finder info,
        // text encoding, reserved
        "000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000"
        // data fork: logical size 0x1000004D2, clump size, total blocks 0x100001
        "00000001000004d2" "00000000" "00100001"
        // extents: 0x80000 blocks at 0x400, 0x80001 blocks at 0x90000, six empty
        "0000040000080000" "0009000000080001"
        "0000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000000"
        // resource fork: empty
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000");
    QByteArray node(nodeSize, '\0');
    node[8] = char(0xFF); // leaf
    node[9] = char(1);    // height
    node[11] = char(1);   // one record
    node.replace(14, record.size(), record);
    // Offset table at the node's end: record 0 at 14, free space after it.
    const int free = 14 + int(record.size());
    node[nodeSize - 2] = 0x00;
    node[nodeSize - 1] = 0x0E;
    node[nodeSize - 4] = char(free >> 8);
    node[nodeSize - 3] = char(free & 0xFF);
    return node;
}

} // namespace hfstest
