// The calls Veskar makes into the optional telemetry client library
// ("libfmtallix.so" in the program folder; "fmtallix.dll" on Windows). The
// library is none of our deliverables; this header fixes our minimal COM-like
// ABI for it: plain C++ interfaces whose virtual-table positions are the ones
// the calls use (placeholders keep the unused positions), texts as UTF-16
// with a terminating zero, and one exported C entry.
#pragma once

#include <cstdint>

struct FmGuid {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
};

inline bool operator==(const FmGuid &a, const FmGuid &b)
{
    if (a.data1 != b.data1 || a.data2 != b.data2 || a.data3 != b.data3)
        return false;
    for (int i = 0; i < 8; ++i)
        if (a.data4[i] != b.data4[i])
            return false;
    return true;
}

// {5075472F-0F52-4f24-855E-A79D2B807CC6}
constexpr FmGuid kTallixClientIid = {0x5075472F, 0x0F52, 0x4f24, {0x85, 0x5E, 0xA7, 0x9D, 0x2B, 0x80, 0x7C, 0xC6}};

class ITallixRecord {
public:
    virtual void Header(const char16_t *uuid, const char16_t *version, uint32_t tid1, int32_t tid2,
                        int32_t tryNo) = 0;                                          // 0
    virtual void Schema(const char16_t *schema) = 0;                                 // 1
    virtual void TextField(const char16_t *name, const char16_t *value) = 0;         // 2
    virtual void Reserved3() = 0;                                                    // 3
    virtual void IntField(const char16_t *name, int32_t value) = 0;                  // 4
};

class ITallixClient {
public:
    virtual bool Initialise(int32_t kind, const char16_t *collectorUrl) = 0; // 0
    virtual void Reserved1() = 0;                                           // 1
    virtual void Submit(ITallixRecord *record) = 0;                         // 2
    virtual void Reserved3() = 0;                                           // 3
    virtual void CreateRecord(ITallixRecord **record) = 0;                  // 4
    virtual void ReleaseRecord(ITallixRecord *record) = 0;                  // 5
};

// Exported by the library: 0 and a client for the all-zero class id and kTallixClientIid.
extern "C" typedef int32_t (*FmDllGetClassObject)(const FmGuid *clsid, const FmGuid *iid, void **out);
