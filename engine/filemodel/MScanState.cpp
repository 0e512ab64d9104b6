#include "filemodel/MScanState.h"

#include <atomic>

namespace {
std::atomic<qint32> g_scanType{0};
std::atomic<bool> g_deletedMarks{true};
} // namespace

qint32 CurrentScanType() { return g_scanType.load(std::memory_order_relaxed); }
void SetCurrentScanType(qint32 type) { g_scanType.store(type, std::memory_order_relaxed); }
bool DeletedMarksEnabled() { return g_deletedMarks.load(std::memory_order_relaxed); }
void SetDeletedMarksEnabled(bool enabled) { g_deletedMarks.store(enabled, std::memory_order_relaxed); }
