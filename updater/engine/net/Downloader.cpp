/*
 * Fetches one URL into a temporary file beside the target and renames it once it is complete.
 * Download picks the mode: a single plain GET, or up to m_tryCount rounds in which an empty sink
 * takes FullGet and a partly filled one takes RangedGet. The rounds share the sink and the total
 * length, so each continues from what the last one left. Server address and status code of the
 * latest request stay in members for the caller to read afterwards.
 */
#include "Downloader.h"

#include <openssl/evp.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace upwell {

std::string Md5Hex(const void *data, size_t length, bool upper)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(data, length, digest, &size, EVP_md5(), nullptr);
    std::string out;
    char pair[3];
    for (unsigned i = 0; i < size; ++i) {
        std::snprintf(pair, sizeof pair, upper ? "%02X" : "%02x", digest[i]);
        out += pair;
    }
    return out;
}

namespace {

// UTF-8 to UTF-16LE code units, two bytes each: the temporary name is the
// digest of the address as the update engine has always hashed it.
std::string Utf16Le(const std::string &text)
{
    // For example C3 A9 has one extra byte: C3 & 1F = 3, then (3 << 6) | 29 = E9, stored as E9 00.
    // U+1F600 becomes the pair D83D DE00, stored as 3D D8 00 DE. A sequence cut off by the end of
    // the text is decoded from the bytes present.
    std::string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        uint32_t cp = c;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra)
            cp = c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += extra + 1;
        auto put = [&](uint32_t unit) { out += char(unit & 0xFF); out += char(unit >> 8); };
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

} // namespace

template <class Request>
std::string TDownloader<Request>::TempPath(const std::string &url, const std::string &target)
{
    // Staying in the target's folder keeps the final rename on one file system. The name depends
    // on the URL and the folder, not on the target's file name.
    auto slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string units = Utf16Le(url);
    return folder + Md5Hex(units.data(), units.size());
}

template <class Request>
void TDownloader<Request>::Prepare(Request &request, IHttpWrite *sink)
{
    request.SetWriter(sink);
    request.SetProxy(m_proxy);
    request.SetTimeout(m_timeout);
}

template <class Request>
bool TDownloader<Request>::FullGet(const std::string &url, KAppendFile &sink, int64_t *total)
{
    Request request;
    Prepare(request, &sink);
    request.Request(url);
    m_serverIp = request.GetServerIp();
    m_errorCode = request.GetStatusCode();
    *total = request.GetContentLength();
    return m_errorCode == 200;
}

template <class Request>
int64_t TDownloader<Request>::HeadSize(const std::string &url)
{
    Request request;
    Prepare(request, nullptr);
    request.SetMethod("HEAD");
    bool ok = request.Request(url);
    m_serverIp = request.GetServerIp();
    // Two different failures: -1 means the request itself failed, while 0 means it succeeded
    // without a Content-Length. RangedGet keeps the partial data for -1 and resets the sink for 0.
    if (!ok) {
        m_errorCode = request.GetStatusCode();
        return -1;
    }
    std::string value;
    if (request.GetHeader("Content-Length", &value) != 0)
        return 0;
    return std::strtoll(value.c_str(), nullptr, 10);
}

template <class Request>
bool TDownloader<Request>::RangedGet(const std::string &url, KAppendFile &sink, int64_t *total)
{
    if (*total == -1) {
        *total = HeadSize(url);
        if (*total == -1)
            return false;
    }
    int64_t have = sink.GetSize();
    // Nothing is left to ask for, and a range would run backwards. After the reset the next round
    // starts over with FullGet.
    if (have >= *total) {
        sink.Reset();
        return false;
    }
    char range[80];
    // Both ends of a byte range are inclusive: with 400 of 1000 bytes present the header asks for
    // 400-999.
    std::snprintf(range, sizeof range, "Range:bytes=%lld-%lld", static_cast<long long>(have),
                  static_cast<long long>(*total - 1));
    Request request;
    Prepare(request, &sink);
    request.SetHeader(range);
    request.Request(url);
    m_serverIp = request.GetServerIp();
    m_errorCode = request.GetStatusCode();
    int64_t now = sink.GetSize();
    if (now > *total) {
        // A server that ignored the range sent the whole file after our part.
        sink.Reset();
        return false;
    }
    // Success is judged by size, not by status, because a partial answer carries 206 rather than
    // 200.
    return now == *total;
}

template <class Request>
bool TDownloader<Request>::Download(const std::string &url, const std::string &target)
{
    const std::string temp = TempPath(url, target);
    ::unlink(temp.c_str());
    // Without the proxy flag there is one plain GET and no retry. With it, the same holds only if
    // the proxy object reports type 1.
    bool single = !m_useProxy;
    if (m_useProxy && m_proxy) {
        int type = 0, port = 0;
        std::string host;
        single = m_proxy->GetProxyServer(&type, &host, &port) == 0 && type == 1;
    }
    bool ok = false;
    {
        KAppendFile sink(temp);
        int64_t total = -1;
        if (single) {
            // The temporary file was unlinked above; anything still here would end up in front of
            // the new body.
            if (sink.GetSize() > 0)
                sink.Reset();
            ok = FullGet(url, sink, &total);
        } else {
            for (int attempt = 0; attempt < m_tryCount && !ok; ++attempt)
                ok = sink.GetSize() == 0 ? FullGet(url, sink, &total) : RangedGet(url, sink, &total);
        }
        // A complete answer must also be as long as the server said.
        if (ok && total >= 0 && sink.GetSize() != total)
            ok = false;
    }
    if (!ok)
        return false;
    ::unlink(target.c_str());
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        NetLog("TDownloader::Download rename failed, file:%s", target.c_str());
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// The template bodies live in this source file and the header declares this instance extern, so
// another Request type needs its own line here.
template class TDownloader<KCurlHttpImpl>;

} // namespace upwell
