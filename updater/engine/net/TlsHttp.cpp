#include "TlsHttp.h"

#include "NetSettings.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace upwell {

namespace {

constexpr size_t kMaxHeaderBytes = 64 * 1024;
constexpr int kMaxTlsRedirects = 5;

struct Fd {
    int fd = -1;
    ~Fd() { if (fd >= 0) ::close(fd); }
};

struct SslDeleter {
    void operator()(SSL *s) const { SSL_free(s); }
    void operator()(SSL_CTX *c) const { SSL_CTX_free(c); }
};

int ConnectTo(const std::string &host, int port, const NetSettings &settings, int connectMs, int ioMs,
              std::string *address)
{
    std::string name = host;
    auto mapped = settings.resolve.find(host);
    if (mapped != settings.resolve.end())
        name = mapped->second;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *list = nullptr;
    if (getaddrinfo(name.c_str(), std::to_string(port).c_str(), &hints, &list) != 0)
        return -1;
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> hold(list, freeaddrinfo);
    for (addrinfo *ai = list; ai; ai = ai->ai_next) {
        int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, ai->ai_protocol);
        if (fd < 0)
            continue;
        int rc = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
        if (rc != 0 && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int err = 0;
            socklen_t len = sizeof err;
            rc = (::poll(&p, 1, connectMs) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0)
                     ? 0 : -1;
        }
        if (rc != 0) {
            ::close(fd);
            continue;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        timeval tv{ioMs / 1000, (ioMs % 1000) * 1000};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        char text[INET6_ADDRSTRLEN] = {};
        if (ai->ai_family == AF_INET)
            inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in *>(ai->ai_addr)->sin_addr, text, sizeof text);
        else if (ai->ai_family == AF_INET6)
            inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6 *>(ai->ai_addr)->sin6_addr, text, sizeof text);
        *address = text;
        return fd;
    }
    return -1;
}

bool SendAll(int fd, const std::string &data)
{
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// HTTP proxy: a CONNECT tunnel to the update server; TLS runs inside it.
bool OpenTunnel(int fd, const std::string &host, int port, const std::string &user, const std::string &password)
{
    std::string target = host + ":" + std::to_string(port);
    std::string request = "CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n";
    if (!user.empty()) {
        std::string pair = user + ":" + password;
        std::string b64(4 * ((pair.size() + 2) / 3) + 1, '\0');
        int n = EVP_EncodeBlock(reinterpret_cast<unsigned char *>(b64.data()),
                                reinterpret_cast<const unsigned char *>(pair.data()), int(pair.size()));
        b64.resize(size_t(n));
        request += "Proxy-Authorization: Basic " + b64 + "\r\n";
    }
    request += "\r\n";
    if (!SendAll(fd, request))
        return false;
    std::string reply;
    char c;
    while (reply.size() < kMaxHeaderBytes && reply.find("\r\n\r\n") == std::string::npos) {
        if (::recv(fd, &c, 1, 0) != 1)
            return false;
        reply += c;
    }
    return reply.rfind("HTTP/1.1 200", 0) == 0 || reply.rfind("HTTP/1.0 200", 0) == 0;
}

// Buffered reading over the TLS session.
class Reader {
public:
    explicit Reader(SSL *ssl) : m_ssl(ssl) {}
    // False at the end of the stream or on an error (error() tells which).
    bool Fill()
    {
        char block[16384];
        int n = SSL_read(m_ssl, block, sizeof block);
        if (n > 0) {
            m_buffer.append(block, size_t(n));
            return true;
        }
        int err = SSL_get_error(m_ssl, n);
        // A server that closes without close_notify ends a close-delimited body too.
        m_error = !(err == SSL_ERROR_ZERO_RETURN || (err == SSL_ERROR_SYSCALL && ERR_peek_error() == 0 && errno == 0));
        m_eof = true;
        return false;
    }
    bool ReadLine(std::string *line, size_t limit)
    {
        for (;;) {
            auto at = m_buffer.find("\r\n");
            if (at != std::string::npos) {
                *line = m_buffer.substr(0, at);
                m_buffer.erase(0, at + 2);
                return true;
            }
            if (m_buffer.size() > limit)
                return false;
            errno = 0;
            if (!Fill())
                return false;
        }
    }
    // Hands up to `want` bytes (-1: until the end) to the sink.
    int Pump(int64_t want, IKWrite *sink)
    {
        while (want != 0) {
            if (m_buffer.empty()) {
                errno = 0;
                if (!Fill())
                    return want < 0 && !m_error ? 0 : kTlsReadFailed;
            }
            size_t take = want < 0 ? m_buffer.size() : size_t(std::min<int64_t>(want, int64_t(m_buffer.size())));
            if (sink && sink->Write(m_buffer.data(), take) != 0)
                return kTlsSinkFailed;
            m_buffer.erase(0, take);
            if (want > 0)
                want -= int64_t(take);
        }
        return 0;
    }

private:
    SSL *m_ssl;
    std::string m_buffer;
    bool m_eof = false;
    bool m_error = false;
};

std::string Trim(const std::string &text)
{
    auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string ResolveLocation(const std::string &base, const std::string &location)
{
    if (location.find("://") != std::string::npos)
        return location;
    UrlParts parts;
    ParseUrl(base, &parts);
    std::string origin = parts.scheme + "://" + parts.host + ":" + std::to_string(parts.port);
    if (!location.empty() && location[0] == '/')
        return origin + location;
    std::string path = parts.path.substr(0, parts.path.rfind('/') + 1);
    return origin + path + location;
}

} // namespace

// ---- sinks ----

KWriteHttpFile::KWriteHttpFile(const std::string &path)
{
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

KWriteHttpFile::~KWriteHttpFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int KWriteHttpFile::Write(const void *bytes, size_t count)
{
    if (m_fd < 0)
        return EBADF;
    const char *p = static_cast<const char *>(bytes);
    while (count) {
        ssize_t n = ::write(m_fd, p, count);
        if (n <= 0)
            return errno ? errno : EIO;
        p += n;
        count -= size_t(n);
    }
    return 0;
}

int KWriteMemHttpFile::Write(const void *bytes, size_t count)
{
    if (!bytes || !count)
        return 0;
    if (m_limit > 0 && int64_t(m_target->size() + count) > m_limit)
        return kTlsSinkFailed;
    m_target->append(static_cast<const char *>(bytes), count);
    return 0;
}

// ---- client ----

KWinHttpClient &KWinHttpClient::Instance()
{
    static KWinHttpClient client;
    return client;
}

void GuardAgainstPipeSignal()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current {};
        if (::sigaction(SIGPIPE, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
            return; // the program chose its own answer
        struct sigaction quiet {};
        quiet.sa_handler = +[](int) {};
        quiet.sa_flags = SA_RESTART;
        sigemptyset(&quiet.sa_mask);
        ::sigaction(SIGPIPE, &quiet, nullptr);
    });
}

bool KWinHttpClient::EnsureLoaded()
{
    GuardAgainstPipeSignal();
    std::lock_guard<std::mutex> hold(m_lock);
    if (!m_loaded)
        m_loaded = OPENSSL_init_ssl(0, nullptr) == 1;
    return m_loaded;
}

void KWinHttpClient::SetProxy(const std::string &proxyText, const std::string &user, const std::string &password)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_proxyText = proxyText;
    m_proxyUser = user;
    m_proxyPassword = password;
    if (!proxyText.empty())
        m_proxyFlag = true;
}

void KWinHttpClient::GetProxy(std::string *text, std::string *user, std::string *password) const
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (!m_proxyFlag)
        return;
    *text = m_proxyText;
    *user = m_proxyUser;
    *password = m_proxyPassword;
}

// ---- request ----

int KWinHttpRequest::Open(const std::string &url)
{
    m_open = false;
    UrlParts parts;
    if (!ParseUrl(url, &parts))
        return kTlsNoHost;
    if (!UrlAllowed(url, *CurrentNetSettings()))
        return kTlsRefused;
    m_url = url;
    m_open = true;
    return 0;
}

int KWinHttpRequest::Send(IKWrite *sink)
{
    if (!m_open)
        return EBADF;
    m_open = false;
    std::string url = m_url;
    for (int hop = 0; hop <= kMaxTlsRedirects; ++hop) {
        std::string location;
        int rc = SendOnce(url, sink, &location);
        if (location.empty())
            return rc;
        url = ResolveLocation(url, location);
        if (!UrlAllowed(url, *CurrentNetSettings()))
            return kTlsRefused;
    }
    return kTlsTooManyRedirects;
}

int KWinHttpRequest::SendOnce(const std::string &url, IKWrite *sink, std::string *location)
{
    auto settings = CurrentNetSettings();
    UrlParts parts;
    if (!ParseUrl(url, &parts))
        return kTlsNoHost;
    std::string proxyText, proxyUser, proxyPassword;
    KWinHttpClient::Instance().GetProxy(&proxyText, &proxyUser, &proxyPassword);

    Fd sock;
    if (!proxyText.empty()) {
        auto colon = proxyText.rfind(':');
        std::string phost = proxyText.substr(0, colon);
        int pport = colon == std::string::npos ? 80 : std::atoi(proxyText.c_str() + colon + 1);
        std::string ignored;
        sock.fd = ConnectTo(phost, pport, *settings, m_connectMs, m_ioMs, &ignored);
        if (sock.fd < 0)
            return kTlsConnectFailed;
        if (!OpenTunnel(sock.fd, parts.host, parts.port, proxyUser, proxyPassword))
            return kTlsConnectFailed;
        m_serverIp = phost;
    } else {
        sock.fd = ConnectTo(parts.host, parts.port, *settings, m_connectMs, m_ioMs, &m_serverIp);
        if (sock.fd < 0)
            return kTlsConnectFailed;
    }

    std::unique_ptr<SSL_CTX, SslDeleter> ctx(SSL_CTX_new(TLS_client_method()));
    if (!ctx)
        return kTlsOpenFailed;
    SSL_CTX_set_min_proto_version(ctx.get(), TLS1_2_VERSION);
    SSL_CTX_set_verify(ctx.get(), SSL_VERIFY_PEER, nullptr);
    bool trust = settings->caFile.empty() ? SSL_CTX_set_default_verify_paths(ctx.get()) == 1
                                          : SSL_CTX_load_verify_locations(ctx.get(), settings->caFile.c_str(), nullptr) == 1;
    if (!trust)
        return kTlsOpenFailed;
    std::unique_ptr<SSL, SslDeleter> ssl(SSL_new(ctx.get()));
    if (!ssl)
        return kTlsOpenFailed;
    in6_addr scratch;
    bool literal = inet_pton(AF_INET, parts.host.c_str(), &scratch) == 1
                   || inet_pton(AF_INET6, parts.host.c_str(), &scratch) == 1;
    if (!literal)
        SSL_set_tlsext_host_name(ssl.get(), parts.host.c_str());
    if (literal ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl.get()), parts.host.c_str()) != 1
                : SSL_set1_host(ssl.get(), parts.host.c_str()) != 1)
        return kTlsOpenFailed;
    SSL_set_fd(ssl.get(), sock.fd);
    if (SSL_connect(ssl.get()) != 1 || SSL_get_verify_result(ssl.get()) != X509_V_OK)
        return kTlsVerifyFailed;

    std::string hostHeader = parts.host;
    if (parts.port != 443)
        hostHeader += ":" + std::to_string(parts.port);
    std::string request = "GET " + parts.path + " HTTP/1.1\r\nHost: " + hostHeader
                          + "\r\nUser-Agent: " + parts.host + "\r\nAccept: */*\r\nConnection: close\r\n\r\n";
    if (SSL_write(ssl.get(), request.data(), int(request.size())) != int(request.size()))
        return kTlsRequestFailed;

    Reader reader(ssl.get());
    std::string line;
    if (!reader.ReadLine(&line, kMaxHeaderBytes))
        return kTlsBadStatus;
    // "HTTP/1.1 200 OK"
    if (line.rfind("HTTP/1.", 0) != 0 || line.size() < 12)
        return kTlsBadStatus;
    int status = std::atoi(line.c_str() + 9);
    if (status < 100 || status > 999)
        return kTlsBadStatus;
    int64_t length = -1;
    bool chunked = false;
    size_t headerBytes = 0;
    for (;;) {
        if (!reader.ReadLine(&line, kMaxHeaderBytes))
            return kTlsBadStatus;
        headerBytes += line.size() + 2;
        if (headerBytes > kMaxHeaderBytes)
            return kTlsBadStatus;
        if (line.empty())
            break;
        auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string name = LowerAscii(Trim(line.substr(0, colon)));
        std::string value = Trim(line.substr(colon + 1));
        if (name == "content-length") {
            if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 18)
                return kTlsBadStatus;
            length = std::strtoll(value.c_str(), nullptr, 10);
        } else if (name == "transfer-encoding") {
            chunked = LowerAscii(value).find("chunked") != std::string::npos;
        } else if (name == "location") {
            *location = value;
        }
    }
    if (status >= 300 && status < 400 && !location->empty())
        return status; // the caller follows it; the body of the hop is not read
    location->clear();
    int rc = 0;
    if (chunked) {
        for (;;) {
            if (!reader.ReadLine(&line, 1024))
                return kTlsReadFailed;
            char *end = nullptr;
            unsigned long long size = std::strtoull(line.c_str(), &end, 16);
            if (end == line.c_str() || size > (1ull << 40))
                return kTlsReadFailed;
            if (size == 0)
                break;
            if ((rc = reader.Pump(int64_t(size), sink)) != 0)
                return rc;
            if (!reader.ReadLine(&line, 2) || !line.empty())
                return kTlsReadFailed;
        }
    } else if ((rc = reader.Pump(length, sink)) != 0) {
        return rc;
    }
    return status == 200 ? 0 : status;
}

} // namespace upwell
