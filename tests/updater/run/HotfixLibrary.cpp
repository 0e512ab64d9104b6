// Hot-fix libraries for the update tests: RZHotFix2 appends its three
// arguments to the file FM_TEST_HOTFIX_MARK names and reports success; the
// variant built with FM_HOTFIX_WITHOUT_EXPORT has no such export.
#include <cstdio>
#include <cstdlib>

#ifndef FM_HOTFIX_WITHOUT_EXPORT
extern "C" __attribute__((visibility("default"))) int RZHotFix2(int a, int b, int c)
#else
extern "C" __attribute__((visibility("default"))) int SomethingElse(int a, int b, int c)
#endif
{
    if (const char *mark = std::getenv("FM_TEST_HOTFIX_MARK")) {
        if (FILE *f = std::fopen(mark, "a")) {
            std::fprintf(f, "%d %d %d\n", a, b, c);
            std::fclose(f);
        }
    }
    return 1;
}
