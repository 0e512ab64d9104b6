// End finders: decide whether a file ends in a sector that looks like the last
// sector of a file (data at its start, zeros or 0xFF at its end).
#pragma once

#include "deepscan/MDeepCommon.h"

class MDeepAnalyzeDefault final : public IMDeepAnalyze {
public:
    bool FindEnd(MDeepCommon *core, MDeepCandidate *c, const quint8 *d, quint64 o, bool atStart) override;
};
class MDeepAnalyzePsd final : public IMDeepAnalyze {
public:
    bool FindEnd(MDeepCommon *core, MDeepCandidate *c, const quint8 *d, quint64 o, bool atStart) override;
};
class MDeepAnalyzeJpg final : public IMDeepAnalyze {
public:
    bool FindEnd(MDeepCommon *core, MDeepCandidate *c, const quint8 *d, quint64 o, bool atStart) override;
};
class MDeepAnalyzeGif final : public IMDeepAnalyze {
public:
    bool FindEnd(MDeepCommon *core, MDeepCandidate *c, const quint8 *d, quint64 o, bool atStart) override;
};
class MDeepAnalyzePdf final : public IMDeepAnalyze {
public:
    bool FindEnd(MDeepCommon *core, MDeepCandidate *c, const quint8 *d, quint64 o, bool atStart) override;
};
class MDeepAnalyzeRar final : public IMDeepAnalyze {
public:
    bool FindEnd(MDeepCommon *core, MDeepCandidate *c, const quint8 *d, quint64 o, bool atStart) override;
};
class MDeepAnalyzeMkv final : public IMDeepAnalyze {
public:
    bool FindEnd(MDeepCommon *core, MDeepCandidate *c, const quint8 *d, quint64 o, bool atStart) override;
};

// One EBML element header at p (len bytes available): its total length.
bool ParseEbmlElement(const quint8 *p, quint32 len, quint64 *total);
