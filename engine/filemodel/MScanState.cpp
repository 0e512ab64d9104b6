/*
 * Holds the scan settings in process-wide globals: lone values are relaxed atomics, while the type
 * set sits behind a mutex, with an atomic flag that spares FileTypeListed the lock when no list is
 * set.
 */
#include "filemodel/MScanState.h"

#include <QSet>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {
std::atomic<qint32> g_scanType{0};
std::atomic<bool> g_deletedMarks{true};
std::atomic<bool> g_typesListed{false};
std::mutex g_typesMutex;
QSet<QString> g_listedTypes;
} // namespace

qint32 CurrentScanType() { return g_scanType.load(std::memory_order_relaxed); }
void SetCurrentScanType(qint32 type) { g_scanType.store(type, std::memory_order_relaxed); }
bool DeletedMarksEnabled() { return g_deletedMarks.load(std::memory_order_relaxed); }
void SetDeletedMarksEnabled(bool enabled) { g_deletedMarks.store(enabled, std::memory_order_relaxed); }

void SetListedFileTypes(const QStringList &extensions)
{
    std::lock_guard<std::mutex> lock(g_typesMutex);
    g_listedTypes.clear();
    for (const QString &e : extensions)
        if (!e.isEmpty())
            g_listedTypes.insert(e.toLower());
    // Taken from the filtered set, so a list of only empty strings still lets every type through.
    g_typesListed.store(!g_listedTypes.isEmpty(), std::memory_order_release);
}

bool FileTypeListed(const QString &name)
{
    if (!g_typesListed.load(std::memory_order_acquire))
        return true;
    const int slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Rejects names without a usable extension: ".bashrc" (dot 0, slash -1), "a.b/file" (dot 1,
    // slash 3) and "name.".
    if (dot <= slash + 1 || dot == name.size() - 1)
        return false;
    const QString extension = name.mid(dot + 1).toLower();
    std::lock_guard<std::mutex> lock(g_typesMutex);
    return g_listedTypes.contains(extension);
}
