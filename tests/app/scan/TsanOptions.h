// Include once per test program (in the file with main): under
// ThreadSanitizer the program reads the Qt 5 suppressions of tsan-qt5.supp.
#pragma once

#if defined(__SANITIZE_THREAD__)
extern "C" const char *__tsan_default_options()
{
    return "suppressions=" FM_TSAN_SUPPRESSIONS;
}
#endif
