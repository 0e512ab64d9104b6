// The start-up request of this process (GUI thread only): 1 expert mode,
// 2 feedback window, 4 scan the argument's target, 5 crash test, 6 shred the
// argument's targets. Only the last set counts.
#pragma once

#include <QString>

class StartupOption {
public:
    static StartupOption &instance();
    void set(int id, const QString &argument = QString())
    {
        m_id = id;
        m_argument = argument;
    }
    int id() const { return m_id; }
    const QString &argument() const { return m_argument; }

private:
    int m_id = 0;
    QString m_argument;
};
