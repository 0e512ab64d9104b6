// Fuzz target: one NTFS FILE record through the record parser, as the scan
// reads it: update sequence restored first, then attributes, names, streams
// and run lists, then the data stream's runs in VCN order.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "device/ntfs/MNTFSRecordHeader.h"
#include "device/ntfs/MNTFSRecordParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    std::vector<quint8> record(data, data + size);
    ntfs::ApplyFixup(record.data(), record.size());
    ntfs::ParsedRecord parsed;
    if (!ntfs::ParseRecord(ntfs::ByteView(record.data(), record.size()), 0, &parsed))
        return 0;
    std::vector<ntfs::DataRun> runs;
    ntfs::AssembleRuns(parsed.data, &runs);
    ntfs::AssembleRuns(parsed.index, &runs);
    ntfs::ParsedRecord base;
    ntfs::MergeExtension(&base, parsed);
    return 0;
}
