// The proxy of an update run: read from the update settings in the registry
// (none, the desktop's proxy, or one set by hand) and turned into the proxy
// objects the transports take.
#pragma once

#include <mutex>
#include <string>

namespace upwell {

struct KProxySetting {
    int method = 0;      // 1 HTTP proxy, 5 SOCKS5 proxy, else the stored mode or none
    std::string host;
    std::string portText;
    int credentials = 0; // user name and password present
    std::string user;
    std::string password; // never logged, sent only to the proxy

    // Fills the record from "Update Use Proxy", "Update Proxy Method", ... under
    // the update key; true when a proxy setting was taken (the record is left as
    // it was otherwise).
    bool LoadFromRegistry();
    void GetAll(int *methodOut, std::string *hostOut, std::string *portOut, int *credOut,
                std::string *userOut, std::string *passwordOut) const;
};

// The desktop's proxy text: the *_proxy variables of the environment
// (http_proxy/HTTP_PROXY, https_proxy, all_proxy, socks_proxy) put together as
// "http=host:port;socks=host:port", or the text of FM_PROXY_SERVER when set
// (the same syntax as the Internet settings' "ProxyServer"). False when no
// proxy is configured.
bool ReadProxyServerText(std::string *text);
// Kind 0 HTTP (default port "80"), 1 SOCKS (default port "1080").
bool GetSystemProxy(int kind, std::string *host, std::string *port);
// Picks the kind's entry out of a proxy server text (lower-cased first).
bool PickProxyEntry(const std::string &proxyText, int kind, std::string *host, std::string *port);

// Proxy description handed to every request.
class IProxy {
public:
    virtual ~IProxy() = default;
    // type 0 direct, 1 HTTP proxy, 2 SOCKS5 proxy; always answers 0.
    virtual int GetProxyServer(int *type, std::string *host, int *port) = 0;
    // 0 with both texts when credentials are present, -1 otherwise.
    virtual int GetProxyAuth(std::string *user, std::string *password) = 0;
};

class KProxyBase : public IProxy {
public:
    int GetProxyServer(int *type, std::string *host, int *port) override;
    int GetProxyAuth(std::string *user, std::string *password) override;

protected:
    void Take(const KProxySetting &setting);

private:
    std::mutex m_lock;
    int m_type = 0;
    std::string m_host;
    int m_port = 0;
    bool m_hasAuth = false;
    std::string m_user;
    std::string m_password;
};

// The run's proxy (the installed settings' proxy while proxyInUse is set).
class KProxyWrapper : public KProxyBase {
public:
    explicit KProxyWrapper(const KProxySetting *setting);
};

// The update proxy read from the registry at construction.
class KQuarnProxy : public KProxyBase {
public:
    KQuarnProxy();
};

} // namespace upwell
