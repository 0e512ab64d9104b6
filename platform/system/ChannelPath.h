// The path a local (unix) socket is bound or connected by must fit the
// kernel's address (107 bytes and a NUL). An instance place deep in a long
// home or temporary folder, or below a long host name, does not. Such a
// channel is reached through "/proc/self/fd/<n>/<name>", where <n> is a
// descriptor of the channel's folder that this object holds open: the path
// the socket calls take stays short wherever the folder lies and names the
// same folder, so the channel stays where its place is (private to its
// user) and keeps its name.
#pragma once

#include <QString>

#include "system/UniqueFd.h"

namespace fmplat {

class ChannelPath {
public:
    // The most bytes a socket address's path may hold.
    static constexpr int kMaxAddressBytes = 107;

    // path: the channel's full path (its folder and its name).
    explicit ChannelPath(const QString &path);
    ChannelPath(const ChannelPath &) = delete;
    ChannelPath &operator=(const ChannelPath &) = delete;

    bool ok() const { return !m_address.isEmpty(); }
    // What to bind or connect to (QLocalServer::listen, QLocalSocket::
    // connectToServer): the path itself when it fits, else the short one.
    // Valid while this object lives (a server must be closed before).
    QString address() const { return m_address; }
    // Why there is no address that fits (empty when ok()).
    QString why() const { return m_why; }
    QString path() const { return m_path; }

private:
    QString m_path;
    QString m_address;
    QString m_why;
    UniqueFd m_folder;
};

} // namespace fmplat
