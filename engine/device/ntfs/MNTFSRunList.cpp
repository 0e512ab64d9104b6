/*
 * Decodes the packed cluster runs of a non-resident attribute and reshapes the result by cluster
 * count. Runs stay in stream order throughout, so the VCN of a run is the sum of the lengths
 * before it; SplitAtUnits and TrimRuns rely on that and return new lists.
 */
#include "device/ntfs/MNTFSRunList.h"

namespace ntfs {

bool DecodeRunList(ByteView bytes, std::vector<DataRun> *out)
{
    size_t pos = 0;
    qint64 lcn = 0;
    while (pos < bytes.size()) {
        const quint8 header = bytes.data()[pos];
        if (header == 0)
            return true;
        // The bytes 11 08 64 11 04 F6 00 give 8 clusters at 100, then 4 at 90: F6 is -10, counted
        // from the previous run's start.
        const int lengthWidth = header & 0x0F;
        const int offsetWidth = header >> 4;
        if (lengthWidth == 0 || lengthWidth > 8 || offsetWidth > 8)
            return false;
        if (!bytes.has(pos + 1, size_t(lengthWidth) + size_t(offsetWidth)))
            return false;
        const quint8 *p = bytes.data() + pos + 1;
        DataRun run;
        run.length = ReadUnsignedLE(p, lengthWidth);
        if (run.length == 0 || run.length > (quint64(1) << 48))
            return false;
        // A sparse run leaves lcn alone, so the next offset still counts from the last run that
        // had clusters.
        if (offsetWidth == 0) {
            run.sparse = true;
        } else {
            const qint64 delta = ReadSignedLE(p + lengthWidth, offsetWidth);
            lcn += delta;
            if (lcn < 0)
                return false;
            run.lcn = quint64(lcn);
        }
        out->push_back(run);
        pos += 1 + size_t(lengthWidth) + size_t(offsetWidth);
    }
    // Ran out of bytes without the terminating 0: the pairs read are whole.
    return true;
}

quint64 TotalClusters(const std::vector<DataRun> &runs)
{
    quint64 total = 0;
    for (const DataRun &r : runs)
        total += r.length;
    return total;
}

std::vector<DataRun> SplitAtUnits(const std::vector<DataRun> &runs, quint64 unit)
{
    // This also keeps a unit of 0 out of the modulo below.
    if (unit <= 1)
        return runs;
    std::vector<DataRun> out;
    quint64 vcn = 0;
    for (const DataRun &r : runs) {
        quint64 left = r.length;
        quint64 lcn = r.lcn;
        while (left > 0) {
            // vcn carries on from run to run: with a unit of 16, 10 clusters at 100 and 22 at 200
            // become 10 at 100, 6 at 200 and 16 at 206.
            const quint64 room = unit - (vcn % unit);
            const quint64 take = left < room ? left : room;
            DataRun piece = r;
            piece.lcn = r.sparse ? 0 : lcn;
            piece.length = take;
            out.push_back(piece);
            vcn += take;
            left -= take;
            if (!r.sparse)
                lcn += take;
        }
    }
    return out;
}

std::vector<DataRun> TrimRuns(const std::vector<DataRun> &runs, quint64 maxClusters)
{
    std::vector<DataRun> out;
    quint64 total = 0;
    for (const DataRun &r : runs) {
        if (total >= maxClusters)
            break;
        DataRun piece = r;
        // total stays at or below maxClusters, so the subtraction cannot wrap. Lengths 10 and 22
        // with a limit of 16 become 10 and 6.
        if (piece.length > maxClusters - total)
            piece.length = maxClusters - total;
        out.push_back(piece);
        total += piece.length;
    }
    return out;
}
} // namespace ntfs
