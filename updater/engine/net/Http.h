// The HTTPS layer of upwell on libcurl: response sinks, the request object
// (GET, HEAD, POST, following redirects only to allowed https hosts), the
// simple GET of the download helpers and the POST wrapper of the version check.
// Certificates and host names are always verified.
#pragma once

#include "NetSettings.h"
#include "Proxy.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace upwell {

class IHttpWrite {
public:
    virtual ~IHttpWrite() = default;
    // Takes one received block; a negative answer stops the transfer (a sink
    // that would outgrow its limit).
    virtual int Write(const void *bytes, size_t count) = 0;
    virtual const char *GetData() = 0;
    virtual int64_t GetSize() = 0;
};

class KFileWrite : public IHttpWrite {
public:
    explicit KFileWrite(const std::string &path, const char *mode = "wb");
    ~KFileWrite() override;
    int Write(const void *bytes, size_t count) override;
    const char *GetData() override { return nullptr; }
    int64_t GetSize() override { return m_count; }
    bool IsOpen() const { return m_file != nullptr; }
    void Close();

protected:
    std::string m_path;
    FILE *m_file = nullptr;
    int64_t m_count = 0;
};

// Appends to a file; the count starts at the file's length.
class KAppendFile : public KFileWrite {
public:
    explicit KAppendFile(const std::string &path);
    // Closes the file, deletes it and reopens it empty.
    void Reset();
};

// Appends into a caller-owned string, growing it in 512 KiB steps; a non-zero
// limit caps the bytes taken.
class KMemWrite : public IHttpWrite {
public:
    explicit KMemWrite(std::string *target, int64_t limit = 0) : m_target(target), m_limit(limit) {}
    int Write(const void *bytes, size_t count) override;
    const char *GetData() override { return m_target->data(); }
    int64_t GetSize() override { return int64_t(m_target->size()); }

private:
    std::string *m_target;
    int64_t m_limit;
};

// Appends into a caller-owned buffer (POST replies); a non-zero limit caps it.
class KCs3MemWrite : public IHttpWrite {
public:
    explicit KCs3MemWrite(std::vector<uint8_t> *target, int64_t limit = 0) : m_target(target), m_limit(limit) {}
    int Write(const void *bytes, size_t count) override;
    const char *GetData() override { return reinterpret_cast<const char *>(m_target->data()); }
    int64_t GetSize() override { return int64_t(m_target->size()); }

private:
    std::vector<uint8_t> *m_target;
    int64_t m_limit;
};

// Collects response header lines; names are looked up without regard to case.
// Only the headers of the last response (after redirects) are kept.
class KHeaderParse : public IHttpWrite {
public:
    int Write(const void *bytes, size_t count) override;
    const char *GetData() override { return m_text.data(); }
    int64_t GetSize() override { return int64_t(m_text.size()); }
    bool Find(const std::string &name, std::string *value) const;
    int64_t TotalBytes() const { return m_total; }

private:
    std::string m_text;
    std::map<std::string, std::string> m_table;
    int64_t m_total = 0;
};

class IHttpProgress {
public:
    virtual ~IHttpProgress() = default;
    // Percent done; non-zero stops the transfer.
    virtual int OnProgress(int percent) = 0;
};

class IHttpRequest {
public:
    virtual ~IHttpRequest() = default;
    virtual void SetMethod(const std::string &method) = 0;
    virtual int SetTimeout(int seconds) = 0;
    virtual void SetPostData(const void *data, int64_t length) = 0;
    virtual void SetHeader(const std::string &line) = 0;
    virtual int SetProxy(IProxy *proxy) = 0;
    virtual void SetWriter(IHttpWrite *writer) = 0;
    virtual void SetProgress(IHttpProgress *progress) = 0;
    virtual std::string GetServerIp() const = 0;
    virtual bool Request(const std::string &url) = 0;
    virtual int GetStatusCode() const = 0;
    virtual int GetHeader(const std::string &name, std::string *value) const = 0;
    virtual int64_t GetBodySize() const = 0;
    virtual const char *GetBodyData() const = 0;
    virtual int64_t GetHeaderSize() const = 0;
    virtual int64_t SetMaxRecvSpeed(int64_t bytesPerSecond) = 0;
};

class KCurlHttpImpl : public IHttpRequest {
public:
    void SetMethod(const std::string &method) override { m_method = method; }
    int SetTimeout(int seconds) override;
    void SetPostData(const void *data, int64_t length) override;
    void SetHeader(const std::string &line) override { m_header = line; }
    int SetProxy(IProxy *proxy) override;
    void SetWriter(IHttpWrite *writer) override { m_writer = writer; }
    void SetProgress(IHttpProgress *progress) override { m_progress = progress; }
    std::string GetServerIp() const override { return m_serverIp; }
    bool Request(const std::string &url) override;
    int GetStatusCode() const override { return m_status; }
    int GetHeader(const std::string &name, std::string *value) const override;
    int64_t GetBodySize() const override { return m_writer ? m_writer->GetSize() : 0; }
    const char *GetBodyData() const override { return m_writer ? m_writer->GetData() : nullptr; }
    int64_t GetHeaderSize() const override { return m_headers.TotalBytes(); }
    int64_t SetMaxRecvSpeed(int64_t bytesPerSecond) override;
    int64_t GetContentLength() const { return m_contentLength; }
    // How many hops the last request took (redirects followed + 1).
    int Hops() const { return m_hops; }

private:
    int m_timeout = 0;
    std::string m_header;
    std::string m_method;
    const void *m_postData = nullptr;
    int64_t m_postLength = 0;
    int m_status = 0;
    int64_t m_contentLength = -1;
    IHttpWrite *m_writer = nullptr;
    IHttpProgress *m_progress = nullptr;
    IProxy *m_proxy = nullptr;
    KHeaderParse m_headers;
    std::string m_serverIp;
    int64_t m_maxRecvSpeed = 0;
    int m_hops = 0;
};

// The plain GET of the download helpers: no redirects, no header sink.
class KSimpleCurl {
public:
    void SetProxy(IProxy *proxy) { m_proxy = proxy; }
    void SetTimeout(int seconds) { m_timeout = seconds; }
    void SetMaxRecvSpeed(int64_t bytesPerSecond) { m_maxRecvSpeed = bytesPerSecond; }
    bool Get(const std::string &url, IHttpWrite *writer);
    int Status() const { return m_status; }
    std::string ServerIp() const { return m_serverIp; }

private:
    IProxy *m_proxy = nullptr;
    int m_status = 0;
    std::string m_serverIp;
    int64_t m_maxRecvSpeed = 0;
    int m_timeout = 0;
};

// POST of the version check: 60 s, the run's proxy, the reply in memory.
class IKStream {
public:
    virtual ~IKStream() = default;
    virtual void Write(const void *bytes, size_t count) = 0;
};

class IKHttp {
public:
    virtual ~IKHttp() = default;
    virtual bool Post(const std::string &url, const void *data, int64_t length, IKStream *stream) = 0;
};

class KCurlHttpWrap : public IKHttp {
public:
    bool Post(const std::string &url, const void *data, int64_t length, IKStream *stream) override;
    // libcurl's result of the last failed Post (6: host not resolved, 7: no
    // connection), 0 after a Post that reached the server.
    int LastError() const { return m_lastError; }

private:
    int m_lastError = 0;
};

// Largest reply a POST may bring (version check, patch query).
constexpr int64_t kMaxPostReply = 2 * 1024 * 1024;

} // namespace upwell
