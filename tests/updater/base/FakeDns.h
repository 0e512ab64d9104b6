// A DNS server of the test's own on 127.0.0.1 (tests/updater/net/dns_server.py):
// it answers A queries for the names it is given and refuses the rest, so the
// updater's lookups through a DNS server of its choosing run against it.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "FmTestSupport.h"

namespace upwelltest {

class FakeDns {
public:
    // names: "host=address" pairs.
    explicit FakeDns(const QStringList &names)
    {
        QStringList args{QStringLiteral(FM_SOURCE_DIR "/tests/updater/net/dns_server.py"), "--log", m_dir.path() + "/queries",
                         "--port-file", m_dir.path() + "/port"};
        for (const QString &n : names)
            args << "--map" << n;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start("python3", args);
        m_port = fmtest::ReadyFile(m_dir.path() + "/port", &m_process).toInt();
    }
    ~FakeDns()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    bool Ok() const { return m_port > 0; }
    // "127.0.0.1:<port>", the form the updater's resolver setting takes.
    QString Server() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    // The names asked so far.
    QStringList Queries() const
    {
        QFile f(m_dir.path() + "/queries");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts) : QStringList();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

// A UDP port on 127.0.0.1 where nothing answers (taken and let go).
inline QString SilentDnsServer()
{
    return QStringLiteral("127.0.0.1:9");
}

} // namespace upwelltest
