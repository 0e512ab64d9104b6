// A wake-up object: a mutex and a wait condition. It keeps no memory of a wake,
// so a user that must not miss one keeps its own flag under mutex() and checks
// it before waiting.
#pragma once

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

class MEvent : public QObject {
    Q_OBJECT
public:
    explicit MEvent(QObject *parent = nullptr) : QObject(parent) {}

    void wait()
    {
        QMutexLocker lock(&m_mutex);
        m_condition.wait(&m_mutex);
    }
    // True when woken, false on time-out.
    bool wait(int ms)
    {
        QMutexLocker lock(&m_mutex);
        return m_condition.wait(&m_mutex, QDeadlineTimer(ms));
    }
    void wakeAll() { m_condition.wakeAll(); }
    void wakeOne() { m_condition.wakeOne(); }

    QMutex &mutex() { return m_mutex; }
    QWaitCondition &condition() { return m_condition; }

private:
    QWaitCondition m_condition;
    QMutex m_mutex;
};
