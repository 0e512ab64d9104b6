#include "Proxy.h"

#include "NetSettings.h"

#include "registry/RegKey.h"
#include "registry/Registry.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace upwell {

namespace reg = fmplat::reg;

namespace {

const char kUpdateKey[] = "SOFTWARE\\Orvelle\\FMCommon\\Update";

// "scheme://user:pass@host:port/" -> "host:port" (the environment's form).
std::string HostPortOfProxyUrl(std::string url)
{
    auto scheme = url.find("://");
    if (scheme != std::string::npos)
        url = url.substr(scheme + 3);
    auto at = url.rfind('@');
    if (at != std::string::npos)
        url = url.substr(at + 1);
    auto slash = url.find('/');
    if (slash != std::string::npos)
        url.resize(slash);
    return url;
}

std::string Env(const char *lower, const char *upper)
{
    const char *v = std::getenv(lower);
    if (!v || !*v)
        v = upper ? std::getenv(upper) : nullptr;
    return v ? std::string(v) : std::string();
}

} // namespace

bool ReadProxyServerText(std::string *text)
{
    if (const char *direct = std::getenv("FM_PROXY_SERVER"); direct && *direct) {
        *text = direct;
        return true;
    }
    std::string http = Env("https_proxy", "HTTPS_PROXY");
    if (http.empty())
        http = Env("http_proxy", "HTTP_PROXY");
    std::string all = Env("all_proxy", "ALL_PROXY");
    std::string socks = Env("socks_proxy", "SOCKS_PROXY");
    if (socks.empty() && LowerAscii(all).rfind("socks", 0) == 0)
        socks = all;
    else if (http.empty())
        http = all;
    std::string out;
    if (!http.empty())
        out = "http=" + HostPortOfProxyUrl(http);
    if (!socks.empty())
        out += (out.empty() ? "" : ";") + std::string("socks=") + HostPortOfProxyUrl(socks);
    if (out.empty())
        return false;
    *text = out;
    return true;
}

bool PickProxyEntry(const std::string &proxyText, int kind, std::string *host, std::string *port)
{
    if (kind != 0 && kind != 1)
        return false;
    const std::string text = LowerAscii(proxyText);
    const std::string prefix = kind == 0 ? "http=" : "socks=";
    std::string entry;
    auto at = text.find(prefix);
    if (at != std::string::npos) {
        entry = text.substr(at + prefix.size());
        auto semi = entry.find(';');
        if (semi != std::string::npos)
            entry.resize(semi);
    } else if (text.find('=') != std::string::npos) {
        return false;
    } else {
        entry = text;
    }
    auto colon = entry.find(':');
    if (colon == std::string::npos) {
        *host = entry;
        *port = kind == 0 ? "80" : "1080";
    } else {
        *host = entry.substr(0, colon);
        *port = entry.substr(colon + 1);
    }
    return true;
}

bool GetSystemProxy(int kind, std::string *host, std::string *port)
{
    if (kind != 0 && kind != 1)
        return false;
    std::string text;
    if (!ReadProxyServerText(&text))
        return false;
    return PickProxyEntry(text, kind, host, port);
}

bool KProxySetting::LoadFromRegistry()
{
    reg::RegKey key;
    if (key.Open(reg::Hive::LocalMachine, kUpdateKey, reg::kKeyWow64_32Key) != reg::kErrorSuccess)
        return false;
    uint32_t use = 0, method0 = 0;
    if (key.QueryDword("Update Use Proxy", &use) != reg::kErrorSuccess || use != 1)
        return false;
    if (key.QueryDword("Update Proxy Method", &method0) != reg::kErrorSuccess || method0 == 0)
        return false;
    std::string newHost, newPort, newUser, newPassword;
    int newMethod = 0;
    uint32_t auth = 0;
    if (method0 == 1) {
        // The desktop's proxy switch: a configured proxy text stands for it.
        std::string text;
        if (!ReadProxyServerText(&text))
            return false;
        if (PickProxyEntry(text, 0, &newHost, &newPort))
            newMethod = 1;
        else if (PickProxyEntry(text, 1, &newHost, &newPort))
            newMethod = 5;
        else
            newHost.clear(), newPort.clear();
    } else if (method0 == 2) {
        uint32_t mode = 0, port = 0;
        QString qhost;
        if (key.QueryDword("Update Proxy Mode", &mode) != reg::kErrorSuccess
            || key.QueryString("Update Proxy Host", &qhost) != reg::kErrorSuccess
            || key.QueryDword("Update Proxy Port", &port) != reg::kErrorSuccess
            || key.QueryDword("Update Proxy Authorization", &auth) != reg::kErrorSuccess)
            return false;
        newMethod = int(mode);
        newHost = qhost.left(260).toStdString();
        newPort = std::to_string(int(port));
        if (auth) {
            QString quser, qpass;
            if (key.QueryString("Update Proxy User Name", &quser) != reg::kErrorSuccess)
                return false;
            // The password lives in the registry's secret store (root's own,
            // mode 0600), never in the hive the desktop user can read, or, for
            // a run that must not store it, in the environment.
            if (!reg::GetSecret(kUpdateKey, "Update Proxy Password", &qpass)) {
                const char *env = std::getenv("FM_UPDATE_PROXY_PASSWORD");
                if (!env)
                    return false;
                qpass = QString::fromUtf8(env);
            }
            newUser = quser.left(260).toStdString();
            newPassword = qpass.left(260).toStdString();
        }
    } else {
        return false;
    }
    host = newHost;
    portText = newPort;
    method = newMethod;
    credentials = int(auth != 0 && method0 == 2);
    user = newUser;
    password = newPassword;
    return true;
}

void KProxySetting::GetAll(int *methodOut, std::string *hostOut, std::string *portOut, int *credOut,
                           std::string *userOut, std::string *passwordOut) const
{
    *methodOut = method;
    *hostOut = host;
    *portOut = portText;
    *credOut = credentials;
    *userOut = user;
    *passwordOut = password;
}

void KProxyBase::Take(const KProxySetting &setting)
{
    int method = 0, cred = 0;
    std::string host, port, user, password;
    setting.GetAll(&method, &host, &port, &cred, &user, &password);
    std::lock_guard<std::mutex> hold(m_lock);
    m_type = method == 1 ? 1 : method == 5 ? 2 : 0;
    m_host = host;
    m_port = std::atoi(port.c_str());
    m_hasAuth = cred != 0;
    if (m_hasAuth) {
        m_user = user;
        m_password = password;
    }
}

int KProxyBase::GetProxyServer(int *type, std::string *host, int *port)
{
    std::lock_guard<std::mutex> hold(m_lock);
    *type = m_type;
    *host = m_host;
    *port = m_port;
    return 0;
}

int KProxyBase::GetProxyAuth(std::string *user, std::string *password)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (!m_hasAuth)
        return -1;
    *user = m_user;
    *password = m_password;
    return 0;
}

KProxyWrapper::KProxyWrapper(const KProxySetting *setting)
{
    if (setting)
        Take(*setting);
}

KQuarnProxy::KQuarnProxy()
{
    KProxySetting setting;
    if (setting.LoadFromRegistry())
        Take(setting);
}

} // namespace upwell
