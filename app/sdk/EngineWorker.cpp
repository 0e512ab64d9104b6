#include "EngineWorker.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QList>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>

#include "SdkWrapper.h"

// What the owner's thread and the worker's thread share. The worker posts a
// result only under the mutex and only while the owner is there; the owner
// says it goes under the same mutex, so no result is posted to it after.
struct EngineWorker::Core {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<std::function<void()>, std::function<void()>>> jobs;
    EngineWorker *owner = nullptr; // null once it went
    bool running = false;          // a call is under way
    Keeper *keeper = nullptr;      // who takes the thread down once the call is back
};

// Keeps a worker whose owner went while its call waited: the thread, the
// devices, and its place in the list of engine work that still runs. The
// thread asks for its deletion as its very last step.
class EngineWorker::Keeper : public QObject {
public:
    explicit Keeper(QThread *thread) : m_thread(thread) { keepers().append(this); }
    ~Keeper() override
    {
        keepers().removeAll(this);
        m_thread->wait(); // the thread has left its loop: this is its return
        delete m_thread;
    }
    QThread *thread() const { return m_thread; }
    static QList<Keeper *> &keepers()
    {
        static QList<Keeper *> list;
        return list;
    }

private:
    SdkWrapper::DeviceHold m_hold; // no listing frees the unit the call reads
    QThread *m_thread;
};

EngineWorker::EngineWorker(const QString &name, QObject *parent) : QObject(parent), m_core(std::make_shared<Core>())
{
    m_core->owner = this;
    m_thread = QThread::create([core = m_core] {
        std::unique_lock<std::mutex> lock(core->mutex);
        while (true) {
            core->wake.wait(lock, [&] { return !core->owner || !core->jobs.empty(); });
            if (!core->owner)
                break;
            auto job = std::move(core->jobs.front());
            core->jobs.pop_front();
            core->running = true;
            lock.unlock();
            job.first();
            lock.lock();
            core->running = false;
            if (core->owner)
                QMetaObject::invokeMethod(core->owner, std::move(job.second), Qt::QueuedConnection);
        }
        if (Keeper *keeper = core->keeper)
            QMetaObject::invokeMethod(keeper, [keeper] { delete keeper; }, Qt::QueuedConnection);
    });
    m_thread->setObjectName(name);
    m_thread->start();
}

EngineWorker::~EngineWorker()
{
    std::unique_lock<std::mutex> lock(m_core->mutex);
    m_core->owner = nullptr;
    m_core->jobs.clear();
    if (m_core->running) {
        // A call still waits (in the kernel, on a disk that does not answer):
        // it is left behind with what it runs on.
        qWarning().noquote() << "A call of" << m_thread->objectName()
                             << "has not come back: left behind until its disk answers";
        m_core->keeper = new Keeper(m_thread);
        lock.unlock();
        m_core->wake.notify_all();
        return;
    }
    lock.unlock();
    m_core->wake.notify_all();
    // Idle: the thread leaves its loop at once.
    m_thread->wait();
    delete m_thread;
}

void EngineWorker::postJob(std::function<void()> job, std::function<void()> done)
{
    ++m_pending;
    {
        std::lock_guard<std::mutex> lock(m_core->mutex);
        m_core->jobs.emplace_back(std::move(job), [this, done = std::move(done)] {
            --m_pending;
            done();
        });
    }
    m_core->wake.notify_all();
}

bool EngineWorker::waitForLeftBehind(QDeadlineTimer deadline)
{
    // A keeper goes only through an event, so the list holds still here.
    for (Keeper *keeper : std::as_const(Keeper::keepers()))
        if (!keeper->thread()->wait(deadline))
            return false;
    return true;
}
