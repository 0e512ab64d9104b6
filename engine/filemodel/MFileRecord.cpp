#include "MFileRecord.h"

#include <mutex>
#include <unordered_set>

namespace {
std::mutex g_registryMutex;
std::unordered_set<const MFileRecord *> g_registry;
} // namespace

MFileRecord *NewFileRecord()
{
    auto *record = new MFileRecord;
    std::lock_guard<std::mutex> lock(g_registryMutex);
    g_registry.insert(record);
    return record;
}

bool IsRegisteredRecord(const MFileRecord *record, bool remove)
{
    std::lock_guard<std::mutex> lock(g_registryMutex);
    auto it = g_registry.find(record);
    if (it == g_registry.end())
        return false;
    if (remove)
        g_registry.erase(it);
    return true;
}

quint64 RegisteredRecordCount()
{
    std::lock_guard<std::mutex> lock(g_registryMutex);
    return g_registry.size();
}
