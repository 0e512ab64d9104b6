/*
 * Downloads files and posts data over HTTPS with libcurl. CurlClient sets up a CurlRequest per
 * call, and Perform runs it, following redirects itself so that each target is compared with the
 * first address. Received bytes travel from WriteCallback through KStopHttpWriteWrap to a sink
 * such as KFileWrite, which counts and hashes what it stores. The client's stop event is shared
 * with the request and the wrapper, so signalling it ends a running transfer. The request, its
 * sinks and the posted body must stay alive until Perform returns.
 */
#include "CurlClient.h"
#include "system/TestSettings.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <cstring>

namespace setup {

namespace {

// Counts requests rather than jumps: four redirects are followed, and a redirect answer to the
// fifth request is an error.
constexpr int kMaxRedirects = 5;

int StallSecondsSetting()
{
    bool ok = false;
    const int v = fmplat::TestSettingInt(fmplat::TestSetting::SetupHttpStallSeconds, &ok);
    // Zero, negative or unset values fall back to 30 seconds, so the client's stall limit is never
    // switched off by the setting.
    return ok && v > 0 ? v : 30;
}

// Scheme, host and port of an address as libcurl reads it.
struct Origin {
    std::string scheme, host, port;
    bool operator==(const Origin &o) const { return scheme == o.scheme && host == o.host && port == o.port; }
};

bool ParseOrigin(const std::string &url, Origin *out)
{
    // libcurl's own parser is used so that the check and the transfer cannot read an address
    // differently. An address without a scheme fails here, because no guessing flag is passed.
    CURLU *u = curl_url();
    if (!u)
        return false;
    bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    // After the first failure ok stays false and the remaining parts are skipped. Lower case makes
    // "Host" and "host" compare equal.
    auto part = [&](CURLUPart what, unsigned flags, std::string *value) {
        char *text = nullptr;
        if (ok && curl_url_get(u, what, &text, flags) == CURLUE_OK && text) {
            *value = text;
            for (char &c : *value)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            ok = false;
        }
        curl_free(text);
    };
    part(CURLUPART_SCHEME, 0, &out->scheme);
    part(CURLUPART_HOST, 0, &out->host);
    part(CURLUPART_PORT, CURLU_DEFAULT_PORT, &out->port);
    curl_url_cleanup(u);
    return ok && !out->host.empty();
}

// What both callbacks receive as their user pointer. It lives on Perform's stack for one hop, the
// same span as the handle it names.
struct Transfer {
    CurlRequest *request;
    CURL *handle;
};

size_t WriteCallback(char *data, size_t size, size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    // libcurl treats any return value other than this count as a write error and ends the
    // transfer. That is why a stop returns 0 and why dropped data is reported as taken.
    const size_t bytes = size * count;
    long code = 0;
    curl_easy_getinfo(t->handle, CURLINFO_RESPONSE_CODE, &code);
    // The body of a redirect answer is not the resource: it is dropped.
    if (code >= 300 && code < 400)
        return bytes;
    if (t->request->stopEvent.IsSignalled())
        return 0;
    if (!t->request->writeSink)
        return bytes;
    const int taken = t->request->writeSink->Write(data, static_cast<int>(bytes));
    // A sink's negative result becomes 0, since a cast to size_t would turn it into a huge number.
    return taken < 0 ? 0 : static_cast<size_t>(taken);
}

int ProgressCallback(void *user, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t, curl_off_t)
{
    auto *t = static_cast<Transfer *>(user);
    // The stop event ends even a transfer that receives nothing.
    if (t->request->stopEvent.IsSignalled())
        return 1;
    if (!t->request->progressSink)
        return 0;
    // A non-zero result makes libcurl abort, so the progress sink can cancel as well. The total is
    // 0 as long as the size is unknown.
    return t->request->progressSink->OnProgress(static_cast<double>(downloadNow), static_cast<double>(downloadTotal));
}

struct SlistFree {
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};
struct EasyFree {
    void operator()(CURL *h) const { curl_easy_cleanup(h); }
};

} // namespace

bool IsHttpsUrl(const QString &url)
{
    Origin o;
    return ParseOrigin(url.toStdString(), &o) && o.scheme == "https";
}

GrowBuffer::GrowBuffer() : m_data(new char[1024]), m_capacity(1024) {}

void GrowBuffer::Append(const char *data, int length)
{
    if (length <= 0)
        return;
    if (m_size + length > m_capacity) {
        // Grows by the needed length plus 1024 spare bytes: with 1000 of 1024 used, appending 100
        // allocates 1024 + 100 + 1024 = 2148. The old bytes are copied before the old buffer is
        // released.
        const int capacity = m_capacity + length + 1024;
        std::unique_ptr<char[]> bigger(new char[capacity]);
        std::memcpy(bigger.get(), m_data.get(), static_cast<size_t>(m_size));
        m_data = std::move(bigger);
        m_capacity = capacity;
    }
    std::memcpy(m_data.get() + m_size, data, static_cast<size_t>(length));
    m_size += length;
}

KFileWrite::KFileWrite(const QString &path, int64_t limit) : m_limit(limit)
{
    // "wb" empties an existing file at once, before a single byte has arrived. If opening fails,
    // m_file stays null and Write refuses all data.
    m_file = std::fopen(QFile::encodeName(path).constData(), "wb");
}

KFileWrite::~KFileWrite()
{
    Close();
}

bool KFileWrite::Close()
{
    // May be called again, as the destructor does: a second call returns the remembered result.
    // fclose writes out buffered data, so a full disk may show only here.
    if (!m_file)
        return !m_failed;
    const bool ok = std::fclose(m_file) == 0;
    m_file = nullptr;
    m_failed = m_failed || !ok;
    return !m_failed;
}

int KFileWrite::Write(const char *data, int length)
{
    if (!m_file || m_failed)
        return 0;
    // Checked before writing, so the file never grows past the limit: with limit 10 and 8 bytes
    // written, a block of 4 is refused whole. A negative limit means none.
    if (m_limit >= 0 && m_written + length > m_limit) {
        m_failed = true;
        return 0;
    }
    if (std::fwrite(data, 1, static_cast<size_t>(length), m_file) != static_cast<size_t>(length)) {
        m_failed = true;
        return 0;
    }
    // Reached only after a complete write, so the hash and the count cover the same bytes.
    m_hash.addData(data, length);
    m_written += length;
    return length;
}

int KMemWrite::Write(const char *data, int length)
{
    m_buffer.Append(data, length);
    return length;
}

int KStopHttpWriteWrap::Write(const char *data, int length)
{
    // The event is tested only if it has a handle. The -1 reaches WriteCallback, which turns it
    // into an abort; a missing inner sink does the same, so an answer with a body needs one.
    if (m_event.HasHandle() && m_event.IsSignalled())
        return -1;
    return m_inner ? m_inner->Write(data, length) : -1;
}

int CurlRequest::Perform(const QString &url)
{
    std::string current = url.toStdString();
    Origin origin;
    // Refused before any handle is created. On success status holds the HTTP code; on failure it
    // repeats the returned error.
    if (!ParseOrigin(current, &origin) || origin.scheme != "https") {
        status = kCurlNotHttps;
        return kCurlNotHttps;
    }
    std::unique_ptr<curl_slist, SlistFree> headers;
    for (const std::string &line : headerLines) {
        // Appending returns null on failure and leaves the old list intact, still owned by
        // headers. On success the result already contains the old list, so ownership is released
        // rather than freed before the reset.
        curl_slist *grown = curl_slist_append(headers.get(), line.c_str());
        if (!grown) {
            status = CURLE_OUT_OF_MEMORY;
            return CURLE_OUT_OF_MEMORY;
        }
        (void)headers.release();
        headers.reset(grown);
    }
    const QString verb = method.toLower();
    for (int hop = 0;; ++hop) {
        // Each hop gets a fresh handle, and every option is set again for the new address.
        std::unique_ptr<CURL, EasyFree> easy(curl_easy_init());
        if (!easy) {
            status = CURLE_FAILED_INIT;
            return CURLE_FAILED_INIT;
        }
        CURL *h = easy.get();
        Transfer transfer{this, h};
        // The guarded calls keep the first error in rc, which is examined once before anything is
        // sent.
        CURLcode rc = curl_easy_setopt(h, CURLOPT_URL, current.c_str());
        if (rc == CURLE_OK)
            rc = curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
        // 0 means no proxy, 1 an HTTP proxy, any other value SOCKS5. libcurl copies these strings,
        // so the temporaries may end with the statement.
        if (proxyType != 0) {
            curl_easy_setopt(h, CURLOPT_PROXYTYPE, proxyType == 1 ? CURLPROXY_HTTP : CURLPROXY_SOCKS5);
            curl_easy_setopt(h, CURLOPT_PROXY, (proxyHost + QLatin1Char(':') + proxyPort).toUtf8().constData());
            if (!proxyUser.isEmpty())
                curl_easy_setopt(h, CURLOPT_PROXYUSERPWD,
                                 (proxyUser + QLatin1Char(':') + proxyPassword).toUtf8().constData());
        }
        if (rc == CURLE_OK && headers)
            rc = curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
        if (verb == QLatin1String("post")) {
            curl_easy_setopt(h, CURLOPT_POST, 1L);
            if (body) {
                // libcurl does not copy the body, it keeps the pointer. The explicit size allows
                // zero bytes inside the data.
                curl_easy_setopt(h, CURLOPT_POSTFIELDS, body);
                curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, static_cast<long>(bodySize));
            }
        } else if (verb == QLatin1String("head")) {
            curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
        } else if (verb == QLatin1String("put")) {
            // After a redirect the upload starts over, and the previous hop may have left the file
            // position at the end.
            if (uploadSource)
                std::rewind(uploadSource);
            curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(h, CURLOPT_READDATA, uploadSource);
            curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(uploadSize));
        }
        if (rc == CURLE_OK)
            rc = curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, WriteCallback);
        if (rc == CURLE_OK)
            rc = curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
        if (rc == CURLE_OK)
            rc = curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, ProgressCallback);
        if (rc == CURLE_OK)
            rc = curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
        // Progress reports are off by default; without this line ProgressCallback would not run,
        // and a silent transfer would not notice the stop event.
        if (rc == CURLE_OK)
            rc = curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        if (receiveLimit != 0)
            curl_easy_setopt(h, CURLOPT_MAX_RECV_SPEED_LARGE, static_cast<curl_off_t>(receiveLimit));
        // The same number of seconds limits connecting and the transfer as a whole.
        if (timeout != 0) {
            curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeout));
            curl_easy_setopt(h, CURLOPT_TIMEOUT, static_cast<long>(timeout));
        }
        if (stallSeconds > 0) {
            // Less than 1 byte per second for stallSeconds ends the transfer, so a slow but moving
            // download may take as long as it needs. Connecting gets the same limit unless timeout
            // has already set one.
            curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stallSeconds));
            if (timeout == 0)
                curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(stallSeconds));
        }
        // libcurl judges by the size the server announces; KFileWrite's limit also holds when none
        // is announced.
        if (maxSize >= 0)
            curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxSize));
        // Keeps libcurl from using signals for its timeouts, which matters in a process with
        // several threads.
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        // TLS: peer and host name verified; a test build may add its own CA file.
        if (rc == CURLE_OK)
            rc = curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        if (rc == CURLE_OK)
            rc = curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        const QByteArray caFile = fmplat::TestSettingBytes(fmplat::TestSetting::SetupCaFile);
        if (rc == CURLE_OK && !caFile.isEmpty())
            rc = curl_easy_setopt(h, CURLOPT_CAINFO, caFile.constData());
        // Redirects are followed below, where their target is checked.
        if (rc == CURLE_OK)
            rc = curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
        if (rc != CURLE_OK) {
            status = rc;
            return rc;
        }

        rc = curl_easy_perform(h);
        char *ip = nullptr;
        // Read before the result is checked, so a failed transfer can still report the address it
        // reached. The text belongs to the handle and is copied.
        if (curl_easy_getinfo(h, CURLINFO_PRIMARY_IP, &ip) == CURLE_OK && ip)
            serverAddress = QString::fromUtf8(ip);
        if (rc != CURLE_OK) {
            status = rc;
            return rc;
        }
        long code = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
        char *location = nullptr;
        // libcurl gives the target as a full address even if the server sent a relative one. A 3xx
        // answer without a target, such as 304, goes on to the status check below.
        if (code >= 300 && code < 400 && curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location) == CURLE_OK &&
            location) {
            Origin next;
            // Compared with the first address, not the previous hop, so headers and body never go
            // to another scheme, host or port. A different host therefore also ends in
            // kCurlNotHttps.
            if (!ParseOrigin(location, &next) || !(next == origin)) {
                status = kCurlNotHttps;
                return kCurlNotHttps;
            }
            if (hop + 1 >= kMaxRedirects) {
                status = CURLE_TOO_MANY_REDIRECTS;
                return CURLE_TOO_MANY_REDIRECTS;
            }
            // Copied now, because location belongs to the handle that is freed at the end of this
            // round.
            current = location;
            continue;
        }
        // The body of such an answer has already gone to the sink, so after this error a target
        // file may hold the server's error page. Without the flag a 404 is returned as CURLE_OK
        // with status 404.
        if (failOnHttpError && (code < 200 || code > 299)) {
            status = CURLE_HTTP_RETURNED_ERROR;
            return CURLE_HTTP_RETURNED_ERROR;
        }
        status = static_cast<int>(code);
        return CURLE_OK;
    }
}

void CurlClient::InitGlobal()
{
    // libcurl counts these calls; only the first one initialises.
    curl_global_init(CURL_GLOBAL_ALL);
}

CurlClient::CurlClient() : m_stallSeconds(StallSecondsSetting())
{
    // Created before any request, because DownloadFile and Post hand this event to the request and
    // to the wrapper.
    m_stopEvent.Create();
    InitGlobal();
}

int CurlClient::DownloadFile(const QString &url, const QString &targetPath, ICurlProgress *progress,
                             int64_t expectedSize)
{
    // Cleared first so that a failed open does not leave the size and hash of the previous
    // download.
    m_downloadedSize = 0;
    m_downloadedSha256.clear();
    int result;
    {
        // expectedSize is only an upper limit: a shorter file still succeeds, so callers compare
        // the recorded size or hash. A negative value removes the limit.
        KFileWrite file(targetPath, expectedSize);
        if (!file.IsOpen()) {
            m_status = 0;
            return kCurlWriteError;
        }
        KStopHttpWriteWrap sink(m_stopEvent, &file);
        CurlRequest request;
        request.writeSink = &sink;
        request.progressSink = progress;
        request.failOnHttpError = true;
        request.maxSize = expectedSize;
        request.stopEvent = m_stopEvent;
        request.stallSeconds = m_stallSeconds;
        result = request.Perform(url);
        // Closed before success is reported, since the last bytes may fail only then. An error
        // from the transfer itself takes precedence over the write error.
        if (!file.Close() && result == CURLE_OK)
            result = kCurlWriteError;
        // 0 stands for no usable HTTP status; the reason is in the return value.
        m_status = result == CURLE_OK ? request.status : 0;
        m_downloadedSize = file.Written();
        m_downloadedSha256 = file.Sha256();
    }
    return result;
}

int CurlClient::Post(const QString &url, const char *body, int bodySize, ICurlWrite *sink,
                     std::vector<std::string> &headerLines, ICurlProgress *progress)
{
    KStopHttpWriteWrap wrapped(m_stopEvent, sink);
    CurlRequest request;
    request.method = QStringLiteral("post");
    request.timeout = kPostTimeoutSeconds;
    request.body = body;
    request.bodySize = bodySize;
    request.writeSink = &wrapped;
    request.progressSink = progress;
    // The caller's lines are moved out and the vector is left empty, so they have to be filled in
    // again for another post.
    request.headerLines = std::move(headerLines);
    headerLines.clear();
    request.stopEvent = m_stopEvent;
    request.stallSeconds = m_stallSeconds;
    const int result = request.Perform(url);
    m_status = result == CURLE_OK ? request.status : 0;
    return result;
}

} // namespace setup
