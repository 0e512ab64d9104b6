// The resuming downloader: one URL into a temporary file next to the target,
// retried within one call, a broken transfer continued with a byte-range
// request, and the finished file moved over the target.
#pragma once

#include "Http.h"
#include "Proxy.h"

#include <string>

namespace upwell {

class IDownloader {
public:
    virtual ~IDownloader() = default;
    virtual int SetUseProxy(int flag) = 0;
    virtual int SetRetryCount(int n) = 0;
    virtual void SetTimeout(int seconds) = 0;
    virtual void SetTryCount(int n) = 0;
    virtual bool Download(const std::string &url, const std::string &target) = 0;
    virtual int GetErrorCode() const = 0;
    virtual IProxy *UseOwnProxy() = 0;
    virtual std::string GetServerIp() const = 0;
};

template <class Request>
class TDownloader : public IDownloader {
public:
    int SetUseProxy(int flag) override { m_useProxy = flag; return 1; }
    int SetRetryCount(int n) override { m_retryCount = n; return 1; }
    void SetTimeout(int seconds) override { m_timeout = seconds; }
    void SetTryCount(int n) override { m_tryCount = n; }
    bool Download(const std::string &url, const std::string &target) override;
    int GetErrorCode() const override { return m_errorCode; }
    IProxy *UseOwnProxy() override { m_proxy = &m_ownProxy; return m_proxy; }
    std::string GetServerIp() const override { return m_serverIp; }

    // The temporary name of a URL inside the target's folder.
    static std::string TempPath(const std::string &url, const std::string &target);

private:
    void Prepare(Request &request, IHttpWrite *sink);
    bool FullGet(const std::string &url, KAppendFile &sink, int64_t *total);
    bool RangedGet(const std::string &url, KAppendFile &sink, int64_t *total);
    int64_t HeadSize(const std::string &url);

    int m_useProxy = 0;
    KQuarnProxy m_ownProxy;
    IProxy *m_proxy = nullptr;
    int m_errorCode = 0;
    int m_retryCount = 4;
    int m_tryCount = 3;
    int m_timeout = 180;
    std::string m_serverIp;
};

extern template class TDownloader<KCurlHttpImpl>;

// MD5 of bytes as 32 lower-case hexadecimal digits.
std::string Md5Hex(const void *data, size_t length, bool upper = false);

} // namespace upwell
