// The optional ad-conversion library ("libuetdata64.so" beside the program;
// "uetdata64.dll" on Windows): loaded when present, sent a "launch" event on
// every show of the main window, released at shutdown. Our minimal ABI: the
// exported C entry "CreateInstance" and a C++ interface whose virtual-table
// positions are the calls' positions; texts are UTF-16 with a terminating zero.
#pragma once

#include <QString>
#include <cstdint>

#include "TallixAbi.h" // FmGuid

class IConversionTracker {
public:
    virtual void Release(int32_t deleteObject) = 0;                                           // 0
    virtual int32_t Initialise(const char16_t *product, const char16_t *tag, int32_t account) = 0; // 1
    virtual void Track(const char16_t *t1, const char16_t *t2, const char16_t *t3, double number,
                       const char16_t *t4) = 0;                                               // 2
};

extern "C" typedef int32_t (*FmCreateTrackerInstance)(const FmGuid *clsid, IConversionTracker **out);

// {809AE33B-A023-485D-B63D-67611CAE0D39}
constexpr FmGuid kConversionTrackerClsid = {0x809AE33B, 0xA023, 0x485D, {0xB6, 0x3D, 0x67, 0x61, 0x1C, 0xAE, 0x0D, 0x39}};

struct ConversionTrackerHolder {
    bool libraryLoaded = false; // the library stays loaded until the process ends
    IConversionTracker *tracker = nullptr;
};
ConversionTrackerHolder &ConversionTracker();
bool LoadConversionTracker(ConversionTrackerHolder &holder);
void TrackConversionEvent(ConversionTrackerHolder &holder, const QString &t1, const QString &t2, const QString &t3,
                          double number, const QString &t4);
void ReleaseConversionTracker(ConversionTrackerHolder &holder);
