/*
 * Runs HTTPS requests through libcurl and streams each answer into a sink, which may be a file, a
 * string or a byte vector. Every transfer takes the same path: the URL is checked against the
 * current settings, a fresh handle is filled by SetCommon, Perform runs it, and OnBody passes
 * blocks to the sink while they arrive. The request object adds redirects, headers, progress and
 * POST or HEAD on top of that path, and the POST wrapper is built on the request object. Sinks,
 * proxies and post data are held by plain pointer, so they must live until the request has
 * returned.
 */
#include "Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace upwell {

namespace {

// Counts redirects, not requests: the loop in Request runs for hops 0 to 5, so six requests at
// most, and a redirect in the sixth answer ends in failure.
constexpr int kMaxRedirects = 5;

void GlobalInit()
{
    // libcurl's global set-up has to happen once, before the first easy handle; call_once keeps
    // this true when several threads start their first request together.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Owns one easy handle and its two lists for a single transfer. libcurl doesn't copy the lists, so
// they are freed only after the handle that points to them.
struct CurlHandle {
    CURL *curl = nullptr;
    curl_slist *headers = nullptr;
    curl_slist *resolve = nullptr;
    CurlHandle() { GlobalInit(); curl = curl_easy_init(); }
    ~CurlHandle()
    {
        if (curl)
            curl_easy_cleanup(curl);
        curl_slist_free_all(headers);
        curl_slist_free_all(resolve);
    }
};

// OnBody needs the handle as well as the sink, because it asks for the response code before it
// decides what to do with a block. The object sits on the caller's stack and must outlive Perform.
struct BodyTarget {
    CURL *curl;
    IHttpWrite *writer;
};

// Everything both requests set the same way: address, resolver map, trust,
// https only, proxy, time-outs and receive limit. False when an option fails.
size_t OnBody(char *data, size_t size, size_t count, void *user);

bool SetCommon(CurlHandle &h, const std::string &url, const NetSettings &settings, IProxy *proxy,
               int timeout, int64_t maxRecvSpeed, BodyTarget *body)
{
    CURL *c = h.curl;
    // Redirects are never followed by libcurl: the request object follows them
    // one checked hop at a time, the simple GET not at all.
    if (curl_easy_setopt(c, CURLOPT_URL, url.c_str()) != CURLE_OK
        || curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody) != CURLE_OK
        || curl_easy_setopt(c, CURLOPT_WRITEDATA, body) != CURLE_OK
        || curl_easy_setopt(c, CURLOPT_HTTPHEADER, h.headers) != CURLE_OK
        || curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L) != CURLE_OK)
        return false;
    // The map changes only where the connection goes. The entry has the form host:port:address and
    // the URL keeps its host name, so the certificate is still checked against that name.
    UrlParts parts;
    if (ParseUrl(url, &parts)) {
        auto mapped = settings.resolve.find(parts.host);
        if (mapped != settings.resolve.end()) {
            std::string entry = parts.host + ":" + std::to_string(parts.port) + ":" + mapped->second;
            h.resolve = curl_slist_append(h.resolve, entry.c_str());
            if (curl_easy_setopt(c, CURLOPT_RESOLVE, h.resolve) != CURLE_OK)
                return false;
        }
    }
    // VERIFYHOST 2 demands that the certificate matches the host name. NOSIGNAL keeps libcurl's
    // time-outs from using signals, which is needed in a program with threads.
    if (curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https") != CURLE_OK
        || curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L) != CURLE_OK
        || curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L) != CURLE_OK
        || curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L) != CURLE_OK)
        return false;
    if (!settings.caFile.empty() && curl_easy_setopt(c, CURLOPT_CAINFO, settings.caFile.c_str()) != CURLE_OK)
        return false;
    if (proxy) {
        int type = 0, port = 0;
        std::string host;
        // Type 1 is an HTTP proxy and type 2 is SOCKS5 with names resolved on this side. A lookup
        // that fails, or another type, ends in the branch below and connects directly.
        if (proxy->GetProxyServer(&type, &host, &port) == 0 && (type == 1 || type == 2)) {
            std::string address = host + ":" + std::to_string(port);
            if (curl_easy_setopt(c, CURLOPT_PROXY, address.c_str()) != CURLE_OK
                || curl_easy_setopt(c, CURLOPT_PROXYTYPE, type == 1 ? long(CURLPROXY_HTTP) : long(CURLPROXY_SOCKS5))
                       != CURLE_OK)
                return false;
            // A proxy carries the update server's TLS end to end; the proxy
            // credentials go to the proxy only.
            if (type == 1 && curl_easy_setopt(c, CURLOPT_HTTPPROXYTUNNEL, 1L) != CURLE_OK)
                return false;
            std::string user, password;
            if (proxy->GetProxyAuth(&user, &password) == 0) {
                if (curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, user.c_str()) != CURLE_OK
                    || curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, password.c_str()) != CURLE_OK)
                    return false;
            }
        } else if (curl_easy_setopt(c, CURLOPT_PROXY, "") != CURLE_OK) {
            return false;
        }
    } else if (curl_easy_setopt(c, CURLOPT_PROXY, "") != CURLE_OK) {
        // Direct means direct: no proxy taken from the environment behind our back.
        return false;
    }
    // One value bounds both the connect phase and the whole transfer. Zero or less leaves
    // libcurl's defaults in force. The limit applies to each hop: 60 seconds over six hops can add
    // up to 360.
    if (timeout > 0
        && (curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(timeout)) != CURLE_OK
            || curl_easy_setopt(c, CURLOPT_TIMEOUT, long(timeout)) != CURLE_OK))
        return false;
    if (maxRecvSpeed > 0
        && curl_easy_setopt(c, CURLOPT_MAX_RECV_SPEED_LARGE, curl_off_t(maxRecvSpeed)) != CURLE_OK)
        return false;
    return true;
}

// Runs the transfer: true with the response code as status, or false with
// libcurl's result code.
bool Perform(CURL *c, std::string *serverIp, int *status)
{
    CURLcode rc = curl_easy_perform(c);
    // The address text belongs to the handle, so it is copied into the caller's string before the
    // handle goes away.
    char *ip = nullptr;
    *serverIp = curl_easy_getinfo(c, CURLINFO_PRIMARY_IP, &ip) == CURLE_OK && ip ? ip : "";
    // The status has two meanings, told apart only by the return value: 28 with false is libcurl's
    // time-out, while 404 with true is an answer from the server.
    if (rc != CURLE_OK) {
        *status = int(rc);
        return false;
    }
    long code = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
    *status = int(code);
    return true;
}

// The body of a redirect answer is not part of the file.
size_t OnBody(char *data, size_t size, size_t count, void *user)
{
    auto *target = static_cast<BodyTarget *>(user);
    size_t bytes = size * count;
    long code = 0;
    curl_easy_getinfo(target->curl, CURLINFO_RESPONSE_CODE, &code);
    // Claiming the whole block as consumed lets the transfer run on to its end, so the redirect
    // can still be followed.
    if (code >= 300 && code < 400)
        return bytes;
    // Without a writer the body is dropped. Only a negative result stops the transfer: returning
    // fewer bytes than were offered makes libcurl fail with a write error.
    if (target->writer && target->writer->Write(data, bytes) < 0)
        return 0; // over the sink's limit: stop
    return bytes;
}

size_t OnHeader(char *data, size_t size, size_t count, void *user)
{
    static_cast<KHeaderParse *>(user)->Write(data, size * count);
    return size * count;
}

// Without a progress object the transfer simply continues. Otherwise the object's answer goes back
// to libcurl, where a non-zero value normally aborts.
int OnProgress(void *user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t)
{
    auto *progress = static_cast<IHttpProgress *>(user);
    if (!progress)
        return 0;
    curl_off_t total = dltotal > 0 ? dltotal : 1;
    return progress->OnProgress(int(dlnow * 100 / total));
}

} // namespace

// ---- sinks ----

KFileWrite::KFileWrite(const std::string &path, const char *mode) : m_path(path)
{
    m_file = std::fopen(path.c_str(), mode);
}

KFileWrite::~KFileWrite() { Close(); }

// Clearing the pointer makes a second call harmless, which the destructor relies on after an
// explicit Close.
void KFileWrite::Close()
{
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
}

int KFileWrite::Write(const void *bytes, size_t count)
{
    if (m_file && count && std::fwrite(bytes, 1, count, m_file) == count) {
        std::fflush(m_file);
        m_count += int64_t(count);
    }
    return 0;
}

KAppendFile::KAppendFile(const std::string &path) : KFileWrite(path, "ab")
{
    // The count starts at the size already on disk: with 4096 bytes present, a block of 1000
    // brings it to 5096. The seek is needed because the position after opening for append isn't
    // fixed until the first write.
    if (m_file) {
        std::fseek(m_file, 0, SEEK_END);
        m_count = std::ftell(m_file);
    }
}

void KAppendFile::Reset()
{
    // Append mode would keep the old bytes, so the file is closed and removed before a new, empty
    // one is opened and the count restarts.
    Close();
    ::unlink(m_path.c_str());
    m_file = std::fopen(m_path.c_str(), "ab");
    m_count = 0;
}

int KMemWrite::Write(const void *bytes, size_t count)
{
    // A block that would pass the limit is refused whole and earlier blocks stay. With a limit of
    // 1000 and 900 bytes held, a block of 200 returns -1 and leaves 900. A limit of zero means
    // none.
    if (m_limit > 0 && int64_t(m_target->size() + count) > m_limit)
        return -1;
    // Room grows in steps of 512 KiB, so the many small blocks of a transfer don't each cause a
    // reallocation.
    if (m_target->size() + count > m_target->capacity())
        m_target->reserve(m_target->capacity() + 0x80000);
    m_target->append(static_cast<const char *>(bytes), count);
    return int(count);
}

int KCs3MemWrite::Write(const void *bytes, size_t count)
{
    if (m_limit > 0 && int64_t(m_target->size() + count) > m_limit)
        return -1;
    auto *p = static_cast<const uint8_t *>(bytes);
    m_target->insert(m_target->end(), p, p + count);
    return int(count);
}

// Expects one complete header line per call, as libcurl delivers them. "Content-Length: 1200" is
// stored as "content-length" with "1200"; a repeated name keeps its last value, and a blank value
// is stored as an empty string.
int KHeaderParse::Write(const void *bytes, size_t count)
{
    std::string line(static_cast<const char *>(bytes), count);
    m_total += int64_t(count);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response (after a redirect or a 100 Continue) starts its own table.
        m_text.clear();
        m_table.clear();
    }
    m_text += line;
    auto colon = line.find(':');
    if (colon == std::string::npos)
        return 0;
    std::string name = LowerAscii(line.substr(0, colon));
    std::string value = line.substr(colon + 1);
    auto first = value.find_first_not_of(" \t");
    auto last = value.find_last_not_of(" \t\r\n");
    value = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
    m_table[name] = value;
    return 0;
}

bool KHeaderParse::Find(const std::string &name, std::string *value) const
{
    auto it = m_table.find(LowerAscii(name));
    if (it == m_table.end())
        return false;
    *value = it->second;
    return true;
}

// ---- request object ----

int KCurlHttpImpl::SetTimeout(int seconds)
{
    int old = m_timeout;
    m_timeout = seconds;
    return old;
}

// Only the pointer is kept, here and in libcurl, so the buffer must stay valid and unchanged until
// Request returns.
void KCurlHttpImpl::SetPostData(const void *data, int64_t length)
{
    m_postData = data;
    m_postLength = length;
}

int KCurlHttpImpl::SetProxy(IProxy *proxy)
{
    m_proxy = proxy;
    return 1;
}

int64_t KCurlHttpImpl::SetMaxRecvSpeed(int64_t bytesPerSecond)
{
    int64_t old = m_maxRecvSpeed;
    m_maxRecvSpeed = bytesPerSecond;
    return old;
}

int KCurlHttpImpl::GetHeader(const std::string &name, std::string *value) const
{
    return m_headers.Find(name, value) ? 0 : -1;
}

bool KCurlHttpImpl::Request(const std::string &firstUrl)
{
    auto settings = CurrentNetSettings();
    std::string url = firstUrl;
    const std::string method = LowerAscii(m_method);
    m_hops = 0;
    for (int hop = 0; hop <= kMaxRedirects; ++hop) {
        // Checked on every hop, so a redirect can't lead to an address the settings would refuse
        // as a first URL.
        if (!UrlAllowed(url, *settings))
            return false;
        ++m_hops;
        // A new handle per hop means no option carries over. The method, extra header and post
        // data are set again and sent to the redirect target too.
        CurlHandle h;
        if (!h.curl)
            return false;
        CURL *c = h.curl;
        // The list must be complete before SetCommon, which hands its head to libcurl.
        h.headers = curl_slist_append(h.headers, "User-Agent: Mozilla/4.0");
        if (!m_header.empty())
            h.headers = curl_slist_append(h.headers, m_header.c_str());
        BodyTarget body{c, m_writer};
        if (!SetCommon(h, url, *settings, m_proxy, m_timeout, m_maxRecvSpeed, &body))
            return false;
        if (method == "post") {
            if (curl_easy_setopt(c, CURLOPT_POST, 1L) != CURLE_OK)
                return false;
            // The explicit size lets binary data contain zero bytes; without it libcurl would
            // measure the data as a C string.
            if (m_postData
                && (curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(m_postLength)) != CURLE_OK
                    || curl_easy_setopt(c, CURLOPT_POSTFIELDS, m_postData) != CURLE_OK))
                return false;
            // With no data and no size, libcurl would try to read the body through its read
            // callback, so an empty POST states a length of zero.
            if (!m_postData && curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, 0L) != CURLE_OK)
                return false;
        } else if (method == "head") {
            if (curl_easy_setopt(c, CURLOPT_NOBODY, 1L) != CURLE_OK)
                return false;
        }
        if (curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader) != CURLE_OK
            || curl_easy_setopt(c, CURLOPT_HEADERDATA, &m_headers) != CURLE_OK
            || curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L) != CURLE_OK
            || curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress) != CURLE_OK
            || curl_easy_setopt(c, CURLOPT_XFERINFODATA, m_progress) != CURLE_OK)
            return false;
        if (!Perform(c, &m_serverIp, &m_status))
            return false;
        const long code = m_status;
        char *next = nullptr;
        if (code >= 300 && code < 400 && curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &next) == CURLE_OK && next) {
            // The target text belongs to this hop's handle and must be copied before the handle is
            // destroyed at the end of the pass.
            url = next;
            continue;
        }
        curl_off_t length = -1;
        if (curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
            m_contentLength = length;
        // Only 200 counts as success. Another final answer, such as 404, returns false with its
        // status kept, though its body has already reached the writer.
        return code == 200;
    }
    NetLog("KCurlHttpImpl::Request too many redirects, url:%s", firstUrl.c_str());
    return false;
}

// ---- simple GET ----

bool KSimpleCurl::Get(const std::string &url, IHttpWrite *writer)
{
    auto settings = CurrentNetSettings();
    if (!UrlAllowed(url, *settings))
        return false;
    CurlHandle h;
    if (!h.curl)
        return false;
    CURL *c = h.curl;
    BodyTarget body{c, writer};
    h.headers = curl_slist_append(h.headers, "Accept-Language: zh-CN,zh;q=0.9");
    h.headers = curl_slist_append(h.headers, "User-Agent: Mozilla/4.0");
    if (!SetCommon(h, url, *settings, m_proxy, m_timeout, m_maxRecvSpeed, &body))
        return false;
    // A redirect is a failure here: a 302 leaves its code in the status, its body is dropped and
    // the result is false.
    return Perform(c, &m_serverIp, &m_status) && m_status == 200;
}

// ---- POST ----

bool KCurlHttpWrap::Post(const std::string &url, const void *data, int64_t length, IKStream *stream)
{
    auto settings = CurrentNetSettings();
    KProxyWrapper proxy(settings->proxyInUse ? &settings->proxy : nullptr);
    std::vector<uint8_t> reply;
    // A reply that would grow past the cap is refused by the sink, which fails the whole request.
    KCs3MemWrite writer(&reply, kMaxPostReply);
    KCurlHttpImpl request;
    request.SetMethod("post");
    request.SetTimeout(60);
    request.SetPostData(data, length);
    request.SetProxy(&proxy);
    request.SetWriter(&writer);
    m_lastError = 0;
    if (!request.Request(url)) {
        m_lastError = request.GetStatusCode();
        return false;
    }
    // The stream is written only after the complete reply has arrived, so a failed request leaves
    // it untouched. An empty reply still counts as success.
    if (stream && !reply.empty())
        stream->Write(reply.data(), reply.size());
    return true;
}

} // namespace upwell
