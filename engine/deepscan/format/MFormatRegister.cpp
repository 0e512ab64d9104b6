/*
 * Ties each format analyzer's id to a small function that creates it, so the deep scan can make
 * analyzers without knowing their classes. A null device gives a null analyzer.
 */
#include <mutex>

#include "deepscan/format/MExfatFormat.h"
#include "deepscan/format/MFat32Format.h"
#include "deepscan/format/MHfspFormat.h"
#include "deepscan/format/MRawScan.h"
#include "deepscan/format/MNTFSFormat.h"

namespace {
IAnalyze *MakeNtfs(IMDevice *device, IMCallback *cb, bool makeWorkVolume)
{
    return device ? new MNTFSFormat(device, cb, makeWorkVolume) : nullptr;
}
IAnalyze *MakeFat(IMDevice *device, IMCallback *cb, bool makeWorkVolume)
{
    return device ? new MFat32Format(device, cb, makeWorkVolume) : nullptr;
}
IAnalyze *MakeExfat(IMDevice *device, IMCallback *cb, bool makeWorkVolume)
{
    return device ? new MExfatFormat(device, cb, makeWorkVolume) : nullptr;
}
IAnalyze *MakeHfsp(IMDevice *device, IMCallback *cb, bool makeWorkVolume)
{
    return device ? new MHfspFormat(device, cb, makeWorkVolume) : nullptr;
}
IAnalyze *MakeRaw(IMDevice *device, IMCallback *cb, bool makeWorkVolume)
{
    return device ? new MRawScan(device, cb, makeWorkVolume) : nullptr;
}
} // namespace

void RegisterFormatAnalyzers()
{
    static std::once_flag once;
    // A second thread calling at the same time waits here until the first has finished, so the
    // makers are registered once and are in place whenever the function returns.
    std::call_once(once, [] {
        RegisterDeepAnalyzer(MAnalyzer_NtfsFormat, &MakeNtfs);
        RegisterDeepAnalyzer(MAnalyzer_FatFormat, &MakeFat);
        RegisterDeepAnalyzer(MAnalyzer_ExFatFormat, &MakeExfat);
        RegisterDeepAnalyzer(MAnalyzer_HfspFormat, &MakeHfsp);
        RegisterDeepAnalyzer(MAnalyzer_RawSearch, &MakeRaw);
    });
}
