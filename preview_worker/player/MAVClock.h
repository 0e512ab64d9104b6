// The playback clock: seconds since the start of a playback, frozen while
// paused. The counter is a monotonic nanosecond source; tests hand in their own.
#pragma once

#include <QMutex>
#include <functional>

class MAVClock {
public:
    using Counter = std::function<qint64()>;
    MAVClock();
    explicit MAVClock(Counter counter);

    double now() const;
    void freeze();
    void resume();
    void set(double seconds);
    // Starts anew at 0, running.
    void restart();
    bool isFrozen() const;

    static qint64 monotonicNanoseconds();

private:
    double nowLocked() const;

    Counter m_counter;
    mutable QMutex m_mutex;
    qint64 m_start = 0;
    double m_frozenValue = 0;
    bool m_frozen = false;
};
