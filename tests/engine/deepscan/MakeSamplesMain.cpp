// The carving tests' sample files (FmSamples), made once per run in a ctest
// step of their own before any case that reads them starts (a case's own
// time limit then never pays for them). A machine without the tools gets
// none: the cases say so themselves, so this step never fails for that.
#include <cstdio>

#include "FmSamples.h"

int main()
{
    const QList<FmSample> samples = FmMakeSamples();
    std::printf("%d carving samples in the fixture folder\n", int(samples.size()));
    return 0;
}
