// A thread object that runs one member function of its owner per start, and
// can be started again once the function returned.
#pragma once

#include <atomic>
#include <QThread>

#include "MEvent.h"

template <class T>
class MThread : public QThread {
public:
    using Function = void (T::*)();

    MThread(T *owner, Function function, QObject *parent = nullptr)
        : QThread(parent), m_owner(owner), m_function(function)
    {
    }

    // A running thread is never terminated: its owner must let the job return
    // (cancel it first). Destruction waits for that.
    ~MThread() override { wait(); }

    void start()
    {
        {
            QMutexLocker lock(&m_event.mutex());
            m_started = false;
        }
        QThread::start(QThread::InheritPriority);
    }

    // Returns once run() has begun (at once when it already did).
    void waitStarted()
    {
        QMutexLocker lock(&m_event.mutex());
        while (!m_started)
            m_event.condition().wait(&m_event.mutex());
    }

    bool isFinishedOnce() const { return m_finished.load(); }
    bool hasStarted()
    {
        QMutexLocker lock(&m_event.mutex());
        return m_started;
    }

protected:
    void run() override
    {
        {
            QMutexLocker lock(&m_event.mutex());
            m_started = true;
        }
        m_event.wakeAll();
        (m_owner->*m_function)();
        m_finished = true;
    }

private:
    T *m_owner;
    Function m_function;
    std::atomic<bool> m_finished{false};
    bool m_started = false;
    MEvent m_event;
};
