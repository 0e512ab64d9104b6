// The second transport of the download ladder: a small HTTPS GET client written
// directly on sockets and OpenSSL, sharing nothing with libcurl, so that one
// broken transport does not stop updates. It verifies the certificate chain and
// the host name, speaks HTTP/1.1 (plain, chunked or close-delimited bodies),
// goes through an HTTP proxy with CONNECT, and follows redirects only to
// allowed https hosts.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

namespace upwell {

class IKWrite {
public:
    virtual ~IKWrite() = default;
    // 0, or an error code that ends the transfer.
    virtual int Write(const void *bytes, size_t count) = 0;
};

// Creates the file anew; Write answers errno on a failed write.
class KWriteHttpFile : public IKWrite {
public:
    explicit KWriteHttpFile(const std::string &path);
    ~KWriteHttpFile() override;
    bool IsOpen() const { return m_fd >= 0; }
    int Write(const void *bytes, size_t count) override;

private:
    int m_fd = -1;
};

class KWriteMemHttpFile : public IKWrite {
public:
    explicit KWriteMemHttpFile(std::string *target, int64_t limit = 0) : m_target(target), m_limit(limit) {}
    int Write(const void *bytes, size_t count) override;

private:
    std::string *m_target;
    int64_t m_limit;
};

// OpenSSL writes to this transport's sockets with plain write(), so a server
// that has already closed the connection would raise SIGPIPE and end the whole
// program. While SIGPIPE has its default action, this installs a handler that
// does nothing: the write then fails with EPIPE and only the request fails.
// Unlike an ignored signal, a handled one is not passed on to the programs
// upwell starts. Called by EnsureLoaded.
void GuardAgainstPipeSignal();

// Process-wide client state: the proxy, once given, stays for later requests.
class KWinHttpClient {
public:
    static KWinHttpClient &Instance();
    bool EnsureLoaded();
    void SetProxy(const std::string &proxyText, const std::string &user, const std::string &password);
    void GetProxy(std::string *text, std::string *user, std::string *password) const;

private:
    mutable std::mutex m_lock;
    bool m_loaded = false;
    bool m_proxyFlag = false;
    std::string m_proxyText;
    std::string m_proxyUser;
    std::string m_proxyPassword;
};

// Result codes of a request besides 0 and an HTTP status number.
enum : int {
    kTlsNoHost = -8,
    kTlsOpenFailed = -2,
    kTlsConnectFailed = -3,
    kTlsRequestFailed = -4,
    kTlsBadStatus = -11,
    kTlsRefused = -12,       // the address is not an allowed https update address
    kTlsVerifyFailed = -13,  // certificate or host name did not verify
    kTlsReadFailed = -14,
    kTlsTooManyRedirects = -15,
    kTlsSinkFailed = -16,
};

class KWinHttpRequest {
public:
    // 0, or a negative code (the address is only checked here; Send connects).
    int Open(const std::string &url);
    // 0 for response 200; the status number, or a negative code.
    int Send(IKWrite *sink);
    // Time-outs in milliseconds (connect, and each send or receive).
    void SetTimeouts(int connectMs, int ioMs) { m_connectMs = connectMs; m_ioMs = ioMs; }
    std::string ServerIp() const { return m_serverIp; }

private:
    int SendOnce(const std::string &url, IKWrite *sink, std::string *location);
    std::string m_url;
    bool m_open = false;
    int m_connectMs = 60000;
    int m_ioMs = 180000;
    std::string m_serverIp;
};

} // namespace upwell
