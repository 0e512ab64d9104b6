#include <mutex>

#include "MFat32Format.h"
#include "MNTFSFormat.h"

namespace {
IAnalyze *MakeNtfs(IMDevice *device, IMCallback *cb, bool makeWorkVolume)
{
    return device ? new MNTFSFormat(device, cb, makeWorkVolume) : nullptr;
}
IAnalyze *MakeFat(IMDevice *device, IMCallback *cb, bool makeWorkVolume)
{
    return device ? new MFat32Format(device, cb, makeWorkVolume) : nullptr;
}
} // namespace

void RegisterFormatAnalyzers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterDeepAnalyzer(MAnalyzer_NtfsFormat, &MakeNtfs);
        RegisterDeepAnalyzer(MAnalyzer_FatFormat, &MakeFat);
    });
}
