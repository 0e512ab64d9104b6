// A Qt plug-in that only leaves a mark: loading it creates "loaded-by-<uid>"
// beside the library file. Built once as a platform ("offscreen" and
// "minimal", the platforms Qt has that open no window) and once as a style
// ("fmtestmarker"), so Qt loads it when it looks for that name in the folder
// the plug-in lies in. It offers nothing else: Qt finds no interface in
// it and goes on (or, as a platform, ends).
#pragma once

#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

__attribute__((constructor)) void leaveMark()
{
    Dl_info info{};
    if (!::dladdr(reinterpret_cast<void *>(&leaveMark), &info) || !info.dli_fname)
        return;
    const std::string library = info.dli_fname;
    const std::string mark = library.substr(0, library.rfind('/')) + "/loaded-by-" + std::to_string(::getuid());
    const int fd = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0)
        ::close(fd);
}

} // namespace
