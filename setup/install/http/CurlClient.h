// setup's small HTTPS client over libcurl's easy interface: one call is one
// synchronous transfer on the calling thread, with pluggable sinks for the
// received bytes and for progress, and a stop event that makes both answer
// "abort".
//
// Only https is spoken, and only to the host of the address the caller gave:
// a redirect is followed (at most five times) when it stays on https and on
// that host and port, and fails otherwise. Peer and host name are verified
// against the system's CA store, or against the file a test build names in
// FM_SETUP_CA_FILE (tests point it at their own CA). A transfer that moves
// less than one byte per second for the stall time (30 s; a test build's
// FM_SETUP_HTTP_STALL_SECONDS) fails.
//
// Downloads fail on a non-2xx answer, on a write failure and when they grow
// beyond the expected size; the SHA-256 and size of what was written are
// kept for the caller to compare.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace setup {

// A byte sink. Write answers the number of bytes taken; anything other than
// the length ends the transfer with libcurl's write error.
class ICurlWrite {
public:
    virtual int Write(const char *data, int length) = 0;
    virtual const char *Data() const = 0;
    virtual int Size() const = 0;
    virtual ~ICurlWrite() = default;
};

// A progress sink: 0 lets the transfer go on, anything else aborts it.
class ICurlProgress {
public:
    virtual int OnProgress(double received, double expected) = 0;
    virtual ~ICurlProgress() = default;
};

// The byte buffer of KMemWrite: 1024 bytes at first; a block that does not
// fit grows it to capacity + length + 1024. No terminating zero is added.
class GrowBuffer {
public:
    GrowBuffer();
    void Append(const char *data, int length);
    const char *data() const { return m_data.get(); }
    int size() const { return m_size; }
    int capacity() const { return m_capacity; }

private:
    std::unique_ptr<char[]> m_data;
    int m_capacity = 0;
    int m_size = 0;
};

// A manual-reset event inside the process; "no handle" until Create.
class KEvent {
public:
    void Create() { m_handle = std::make_shared<std::atomic<bool>>(false); }
    bool HasHandle() const { return m_handle != nullptr; }
    void Set()
    {
        if (m_handle)
            m_handle->store(true);
    }
    void Reset()
    {
        if (m_handle)
            m_handle->store(false);
    }
    bool IsSignalled() const { return m_handle && m_handle->load(); }

private:
    std::shared_ptr<std::atomic<bool>> m_handle;
};

// Writes into a file; a write that fails (or passes `limit` bytes when one
// is set) is refused, so the transfer fails. Keeps the SHA-256 of what it wrote.
class KFileWrite : public ICurlWrite {
public:
    KFileWrite(const QString &path, int64_t limit = -1);
    ~KFileWrite() override;
    bool IsOpen() const { return m_file != nullptr; }
    // Closes the file; false when flushing failed.
    bool Close();
    int Write(const char *data, int length) override;
    const char *Data() const override { return nullptr; }
    int Size() const override { return static_cast<int>(m_written); }
    int64_t Written() const { return m_written; }
    QByteArray Sha256() const { return m_hash.result(); }

private:
    FILE *m_file = nullptr;
    int64_t m_written = 0;
    int64_t m_limit = -1;
    bool m_failed = false;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};

class KMemWrite : public ICurlWrite {
public:
    int Write(const char *data, int length) override;
    const char *Data() const override { return m_buffer.data(); }
    int Size() const override { return m_buffer.size(); }
    const GrowBuffer &buffer() const { return m_buffer; }

private:
    GrowBuffer m_buffer;
};

// Answers -1 once the watched event is signalled, else forwards to the inner sink.
class KStopHttpWriteWrap : public ICurlWrite {
public:
    KStopHttpWriteWrap(const KEvent &event, ICurlWrite *inner) : m_event(event), m_inner(inner) {}
    int Write(const char *data, int length) override;
    const char *Data() const override { return m_inner ? m_inner->Data() : nullptr; }
    int Size() const override { return m_inner ? m_inner->Size() : 0; }

private:
    KEvent m_event;
    ICurlWrite *m_inner;
};

// One transfer.
struct CurlRequest {
    QString method;          // "post", "head", "put" (any case); anything else is a GET
    int status = 0;          // libcurl's code after a failed transfer, else the HTTP code
    QString serverAddress;   // the primary IP address used
    int receiveLimit = 0;    // bytes per second, 0 = none
    int timeout = 0;         // seconds (connect and total), 0 = none
    const char *body = nullptr;
    int bodySize = 0;
    FILE *uploadSource = nullptr;
    int uploadSize = 0;
    int proxyType = 0;       // 0 none, 1 HTTP, else SOCKS5
    QString proxyHost, proxyPort, proxyUser, proxyPassword;
    ICurlWrite *writeSink = nullptr;
    ICurlProgress *progressSink = nullptr;
    std::vector<std::string> headerLines;
    // Mends: a non-2xx final answer fails the transfer; a size limit; the
    // client's stop event also ends a transfer that receives nothing.
    bool failOnHttpError = false;
    int64_t maxSize = -1;
    KEvent stopEvent;
    int stallSeconds = 30;

    int Perform(const QString &url);
};

// Codes libcurl does not have a name for in our answers.
enum : int {
    kCurlNotHttps = 1,        // CURLE_UNSUPPORTED_PROTOCOL: not https, or a redirect leaving the host
    kCurlWriteError = 23,     // CURLE_WRITE_ERROR
};

class CurlClient {
public:
    CurlClient();
    // libcurl's (and with it OpenSSL's) one-time set-up. An object that may
    // send while the process ends calls it before it is made, so that the
    // libraries' own clean-up at exit runs after that object is gone.
    static void InitGlobal();
    ~CurlClient() = default;
    CurlClient(const CurlClient &) = delete;
    CurlClient &operator=(const CurlClient &) = delete;

    // GET into a file (truncated first); libcurl's code, 0 on success.
    // expectedSize >= 0 makes a longer answer fail.
    int DownloadFile(const QString &url, const QString &targetPath, ICurlProgress *progress,
                     int64_t expectedSize = -1);
    // The time-out of a POST, connecting included.
    static constexpr int kPostTimeoutSeconds = 20;
    // POST with a time-out of kPostTimeoutSeconds; the header list is moved into the request.
    int Post(const QString &url, const char *body, int bodySize, ICurlWrite *sink,
             std::vector<std::string> &headerLines, ICurlProgress *progress);

    // The HTTP status of the last transfer that completed, 0 after a failure.
    int status() const { return m_status; }
    KEvent &stopEvent() { return m_stopEvent; }
    // Size and SHA-256 of the last download's file.
    int64_t downloadedSize() const { return m_downloadedSize; }
    QByteArray downloadedSha256() const { return m_downloadedSha256; }
    // The stall time of later transfers (seconds).
    void SetStallSeconds(int seconds) { m_stallSeconds = seconds; }

private:
    KEvent m_stopEvent;
    int m_status = 0;
    int m_stallSeconds;
    int64_t m_downloadedSize = 0;
    QByteArray m_downloadedSha256;
};

// True for an https address with a host.
bool IsHttpsUrl(const QString &url);

} // namespace setup
