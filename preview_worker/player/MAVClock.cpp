/*
 * Keeps a time in seconds as the distance between a monotonic counter and a movable start mark, or
 * as a stored value while frozen, with one mutex guarding both states.
 */
#include "MAVClock.h"

#include <chrono>

qint64 MAVClock::monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

MAVClock::MAVClock() : MAVClock(&MAVClock::monotonicNanoseconds) {}

MAVClock::MAVClock(Counter counter) : m_counter(std::move(counter)) { m_start = m_counter(); }

double MAVClock::nowLocked() const
{
    if (m_frozen)
        return m_frozenValue;
    return double(m_counter() - m_start) / 1e9;
}

double MAVClock::now() const
{
    QMutexLocker lock(&m_mutex);
    return nowLocked();
}

void MAVClock::freeze()
{
    QMutexLocker lock(&m_mutex);
    if (m_frozen)
        return;
    m_frozenValue = nowLocked();
    m_frozen = true;
}

void MAVClock::resume()
{
    QMutexLocker lock(&m_mutex);
    if (!m_frozen)
        return;
    // Puts the start mark back so that time goes on from the frozen value: frozen at 2.5 s with
    // the counter at 10e9, the mark becomes 7.5e9 and now() gives 2.5 again.
    m_start = m_counter() - qint64(m_frozenValue * 1e9);
    m_frozen = false;
}

void MAVClock::set(double seconds)
{
    QMutexLocker lock(&m_mutex);
    m_start = m_counter() - qint64(seconds * 1e9);
    if (m_frozen)
        m_frozenValue = seconds;
}

void MAVClock::restart()
{
    QMutexLocker lock(&m_mutex);
    m_start = m_counter();
    m_frozenValue = 0;
    m_frozen = false;
}

bool MAVClock::isFrozen() const
{
    QMutexLocker lock(&m_mutex);
    return m_frozen;
}
