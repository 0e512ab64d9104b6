/*
 * Downloads a settings document with libcurl into the caller's buffer in one blocking call. The
 * URL is vetted before libcurl is used, then collect appends the chunks while curl_easy_perform
 * runs. The buffer is emptied at the start and again after a failed transfer, so a false result
 * leaves it empty.
 */
#include "Fetch.h"

#include "Helpers.h"
#include "Log.h"

#include <curl/curl.h>

#include <memory>

namespace upwell {
namespace {

constexpr size_t kMaxBody = 2 * 1024 * 1024;

// libcurl takes a return value other than the chunk's length as a write error. The size is checked
// before the append, so the buffer stays within kMaxBody.
size_t collect(char *data, size_t size, size_t count, void *user)
{
    auto *out = static_cast<QByteArray *>(user);
    const size_t n = size * count;
    if (size_t(out->size()) + n > kMaxBody)
        return 0; // ends the transfer with an error
    out->append(data, int(n));
    return n;
}

} // namespace

bool FetchConfigFile(const QString &url, const QString &host, const QString &caFile, QByteArray *body)
{
    body->clear();
    if (!url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
        GetUrlHost(url).compare(host, Qt::CaseInsensitive) != 0 || host.isEmpty()) {
        LogPrintf("FetchConfigFile refused:%s", qUtf8Printable(url));
        return false;
    }
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready)
        return false;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return false;
    const QByteArray address = url.toUtf8();
    const QByteArray ca = caFile.toLocal8Bit();
    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 60L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, body);
    const CURLcode rc = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (rc != CURLE_OK || status != 200) {
        LogPrintf("FetchConfigFile failed:%d, status:%ld, url:%s", int(rc), status, qUtf8Printable(url));
        body->clear();
        return false;
    }
    return true;
}

} // namespace upwell
