#include "filemodel/MBuildTree.h"

#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"

namespace {
// Stands in when the manager has no client callback, so records are still
// placed (and never stranded in the queue) while nobody listens.
class SilentCallback final : public IMCallback {
public:
    qint32 OnEvent(IMDevice *, qint32, void *) override { return 0; }
    bool IsCancelled() override { return false; }
    bool IsFilteredOut(MFileID) override { return false; }
    bool IsPaused() override { return false; }
    bool IsSaveCancelled() override { return false; }
    void SetScanFinished(bool) override {}
    bool IsScanFinished() override { return false; }
};
SilentCallback g_silent;

// How long the idle thread sleeps before it asks the client again whether the
// scan finished or was cancelled (the client sets those without waking us).
constexpr int kIdlePollMs = 200;
} // namespace

MBuildTree::MBuildTree(MFileManager *manager) : m_manager(manager) {}

MBuildTree::~MBuildTree() { Stop(); }

void MBuildTree::Stop()
{
    std::deque<Item> left;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_stopping = true;
        // What is still queued is dropped, not placed: the round ends with
        // the batch in hand.
        left.swap(m_queue);
        m_condition.notify_all();
        m_idle.wait(lock, [this] { return !m_running; });
        if (m_thread.joinable())
            m_thread.join();
        left.insert(left.end(), m_queue.begin(), m_queue.end());
        m_queue.clear();
        m_stopping = false;
    }
    FreeItems(left);
}

// Caller holds m_mutex. A thread that already declared itself done may still be
// returning; join it before starting the next round (it no longer needs the lock).
void MBuildTree::StartLocked(std::unique_lock<std::mutex> &lock)
{
    (void)lock;
    if (m_running || m_stopping)
        return;
    if (m_thread.joinable())
        m_thread.join();
    m_running = true;
    m_thread = std::thread([this] { Run(); });
}

void MBuildTree::Post(MFileRecord *record, int kind)
{
    if (!record)
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_queue.push_back({record, kind});
    StartLocked(lock);
    m_wakePending = true;
    m_condition.notify_all();
}

void MBuildTree::Post(const QList<MFileRecord *> &records, int kind)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    bool any = false;
    for (MFileRecord *record : records) {
        if (record) {
            m_queue.push_back({record, kind});
            any = true;
        }
    }
    if (!any)
        return;
    StartLocked(lock);
    m_wakePending = true;
    m_condition.notify_all();
}

void MBuildTree::Wake()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_running) {
        m_wakePending = true;
        m_condition.notify_all();
    }
}

bool MBuildTree::IsRunning()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_running;
}

void MBuildTree::WaitIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_queue.empty())
        StartLocked(lock);
    while (m_running) {
        m_wakePending = true;
        m_condition.notify_all();
        m_idle.wait_for(lock, std::chrono::milliseconds(500));
    }
    if (m_thread.joinable())
        m_thread.join();
}

void MBuildTree::Finish()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_finishing;
    }
    WaitIdle();
    std::unique_lock<std::mutex> lock(m_mutex);
    --m_finishing;
}

void MBuildTree::FreeItems(std::deque<Item> &items)
{
    for (const Item &item : items)
        item.record->Release(__func__, __LINE__);
    items.clear();
}

// Takes the whole queue as one batch. When the previous batch was empty it first
// waits for a post or a wake; the predicate makes a wake that came early count.
// Returns false when the round should end.
bool MBuildTree::TakeBatch(std::deque<Item> *batch, bool waitFirst, IMCallback *cb)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (waitFirst) {
        while (m_queue.empty() && !m_wakePending && !m_finishing && !m_stopping) {
            m_condition.wait_for(lock, std::chrono::milliseconds(kIdlePollMs));
            if (m_queue.empty() && !m_wakePending) {
                lock.unlock();
                const bool end = cb->IsCancelled() || cb->IsScanFinished();
                lock.lock();
                if (end)
                    return false;
            }
        }
    }
    m_wakePending = false;
    batch->swap(m_queue);
    if (m_stopping && batch->empty())
        return false;
    if (m_finishing && batch->empty())
        return false;
    return true;
}

void MBuildTree::Run()
{
    for (;;) {
        RunRound();
        std::unique_lock<std::mutex> lock(m_mutex);
        // A post that raced with the end of the round found the thread still
        // running and did not start it: its record is queued, so go round again.
        if (m_queue.empty() || m_stopping) {
            m_running = false;
            m_idle.notify_all();
            return;
        }
    }
}

void MBuildTree::RunRound()
{
    IMCallback *cb = m_manager->GetCallback();
    if (!cb)
        cb = &g_silent;
    bool previousEmpty = false;
    std::deque<Item> batch;
    for (;;) {
        if ((previousEmpty && cb->IsCancelled()) || cb->IsScanFinished())
            break;
        if (!TakeBatch(&batch, previousEmpty, cb))
            break;
        previousEmpty = batch.empty();
        bool cancelled = false;
        while (!batch.empty()) {
            if (cb->IsCancelled()) {
                cancelled = true;
                break;
            }
            const Item item = batch.front();
            batch.pop_front();
            m_manager->PlaceRecord(item.record, item.kind);
        }
        if (cancelled)
            FreeItems(batch);
    }

    // Drain what producers queued meanwhile, then place what is still parked.
    const bool cancelled = cb->IsCancelled();
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            batch.swap(m_queue);
        }
        if (batch.empty())
            break;
        if (cancelled) {
            FreeItems(batch);
            continue;
        }
        for (const Item &item : batch)
            m_manager->PlaceRecord(item.record, item.kind);
        batch.clear();
    }
    m_manager->RunFinalPass();
}
