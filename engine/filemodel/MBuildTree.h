// The folder-tree builder of one file manager: producers queue records, its own
// thread places them. The thread starts on demand and runs one round per start;
// a round ends when the client reports the scan finished, when it cancels and
// the queue ran empty, or when FinishTree asks for it.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <QList>
#include <QObject>
#include <thread>

class MFileManager;
class IMCallback;
struct MFileRecord;

class MBuildTree : public QObject {
public:
    explicit MBuildTree(MFileManager *manager);
    ~MBuildTree() override;

    void Post(MFileRecord *record, int kind);
    void Post(const QList<MFileRecord *> &records, int kind);
    void Wake();
    void WaitIdle();
    void Finish();
    // Ends the running round at once and waits for the thread: queued records
    // are freed, nothing more is placed, and no callback is asked afterwards.
    // A later post starts a new round.
    void Stop();
    bool IsRunning();

private:
    struct Item {
        MFileRecord *record;
        int kind;
    };
    void Run();
    void RunRound();
    void StartLocked(std::unique_lock<std::mutex> &lock);
    bool TakeBatch(std::deque<Item> *batch, bool waitFirst, IMCallback *cb);
    void FreeItems(std::deque<Item> &items);

    MFileManager *m_manager;
    // Standard primitives rather than Qt's, so thread checkers see every hand-over.
    std::mutex m_mutex;
    std::condition_variable m_condition;
    std::condition_variable m_idle; // signalled when a round ends
    std::deque<Item> m_queue;
    // All under m_mutex: a wake that arrives while the thread is busy is kept in
    // m_wakePending, so the thread never sleeps through one.
    bool m_wakePending = false;
    int m_finishing = 0;
    bool m_stopping = false;
    bool m_running = false;
    // A plain thread, joined under m_mutex, so the hand-over at the end of a
    // round is visible to thread checkers (Qt's own wait is not).
    std::thread m_thread;
};
