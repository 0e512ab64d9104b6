/*
 * Wraps one dlopen handle, which load sets, symbol reads and unload clears.
 */
#include "system/Library.h"

#include <QFile>

#include <dlfcn.h>

namespace fmplat {

Library::~Library() = default;

bool Library::load(const QString &path)
{
    // A second load keeps the first library, even when given another path.
    if (m_handle)
        return true;
    m_handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    return m_handle != nullptr;
}

void *Library::symbol(const char *name) const { return m_handle ? ::dlsym(m_handle, name) : nullptr; }

bool Library::unload()
{
    if (!m_handle)
        return false;
    // The handle is forgotten even if dlclose fails.
    const bool released = ::dlclose(m_handle) == 0;
    m_handle = nullptr;
    return released;
}

} // namespace fmplat
