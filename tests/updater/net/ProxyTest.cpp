// Proxy settings: the proxy text of the desktop and the update settings in the
// registry.
#include "NetFixture.h"

#include "Proxy.h"
#include "registry/RegKey.h"
#include "registry/Registry.h"

#include <unistd.h>

#include <gtest/gtest.h>

TEST(UpwellProxyText, EntriesArePickedByKind)
{
    struct Case {
        const char *text;
        int kind;
        bool ok;
        const char *host;
        const char *port;
    };
    // An entry without "=" serves kinds 0 and 1 but not 2. With "=" the name decides: kind 0 takes
    // "http", kind 1 takes "socks", and "https" serves neither. A missing port becomes 80 for kind
    // 0 and 1080 for kind 1, and "HTTP=PROXY" shows that the name's case is ignored and the host
    // is returned in lower case.
    const Case cases[] = {
        {"proxy:8080", 0, true, "proxy", "8080"},
        {"proxy:8080", 1, true, "proxy", "8080"},
        {"http=a:3128;https=b:3129;socks=c:1081", 0, true, "a", "3128"},
        {"http=a:3128;https=b:3129;socks=c:1081", 1, true, "c", "1081"},
        {"https=b:3129", 0, false, "", ""},
        {"https=b:3129", 1, false, "", ""},
        {"socks=c", 0, false, "", ""},
        {"socks=c", 1, true, "c", "1080"},
        {"HTTP=PROXY", 0, true, "proxy", "80"},
        {"proxy:8080", 2, false, "", ""},
    };
    for (const auto &c : cases) {
        std::string host, port;
        EXPECT_EQ(upwell::PickProxyEntry(c.text, c.kind, &host, &port), c.ok) << c.text << " kind " << c.kind;
        if (c.ok) {
            EXPECT_EQ(host, c.host);
            EXPECT_EQ(port, c.port);
        }
    }
}

TEST(UpwellProxyText, EnvironmentVariablesAreFound)
{
    // The scheme, the credentials and the closing slash must all be dropped: only "corp-proxy" and
    // "3128" may come back.
    qputenv("http_proxy", "http://user:pw@corp-proxy:3128/");
    qputenv("all_proxy", "socks5://sockhost:1085");
    std::string host, port;
    EXPECT_TRUE(upwell::GetSystemProxy(0, &host, &port));
    EXPECT_EQ(host, "corp-proxy");
    EXPECT_EQ(port, "3128");
    EXPECT_TRUE(upwell::GetSystemProxy(1, &host, &port));
    EXPECT_EQ(host, "sockhost");
    EXPECT_EQ(port, "1085");
    // Both are removed before the last check, which expects no proxy, and so that later tests do
    // not inherit them.
    qunsetenv("http_proxy");
    qunsetenv("all_proxy");
    EXPECT_FALSE(upwell::GetSystemProxy(0, &host, &port));
}

namespace {

namespace reg = fmplat::reg;

// Replaces the whole key, so a value from an earlier case cannot leak into the next one. The
// ASSERT_EQ inside leaves only this helper, not the test that called it.
void WriteUpdateKey(const std::map<QString, uint32_t> &dwords, const std::map<QString, QString> &strings)
{
    reg::RegKey key;
    key.DeleteTree(QString());
    reg::RegKey parent;
    // The parent may not exist yet on the first call; then there is nothing to delete.
    if (parent.Open(reg::Hive::LocalMachine, "SOFTWARE\\Orvelle\\FMCommon", reg::kKeyWow64_32Key) == 0)
        parent.DeleteTree("Update");
    ASSERT_EQ(key.Create(reg::Hive::LocalMachine, "SOFTWARE\\Orvelle\\FMCommon\\Update", reg::kKeyWow64_32Key), 0);
    for (const auto &[name, value] : dwords)
        key.SetDword(name, value);
    for (const auto &[name, value] : strings)
        key.SetString(name, value);
}

} // namespace

TEST(UpwellProxySettings, LoadedFromTheRegistry)
{
    NET_REQUIRE_WORLD(); // points the registry at a scratch folder
    upwell::KProxySetting s;
    // With method 2 the loaded method is the "Mode" value, here 5, and the numeric port comes back
    // as the text "1080".
    WriteUpdateKey({{"Update Use Proxy", 1}, {"Update Proxy Method", 2}, {"Update Proxy Mode", 5},
                    {"Update Proxy Port", 1080}, {"Update Proxy Authorization", 0}},
                   {{"Update Proxy Host", "socks.lan"}});
    ASSERT_TRUE(s.LoadFromRegistry());
    EXPECT_EQ(s.method, 5);
    EXPECT_EQ(s.host, "socks.lan");
    EXPECT_EQ(s.portText, "1080");
    upwell::KProxyWrapper wrapper(&s);
    int type = -1, port = 0;
    std::string host;
    wrapper.GetProxyServer(&type, &host, &port);
    // The wrapper numbers its types differently from the settings: method 5 becomes type 2.
    EXPECT_EQ(type, 2);
    EXPECT_EQ(port, 1080);

    // Credentials flag set but no password anywhere: nothing is taken.
    upwell::KProxySetting t;
    // A password in the caller's environment would satisfy the load that has to fail here.
    qunsetenv("FM_UPDATE_PROXY_PASSWORD");
    WriteUpdateKey({{"Update Use Proxy", 1}, {"Update Proxy Method", 2}, {"Update Proxy Mode", 1},
                    {"Update Proxy Port", 3128}, {"Update Proxy Authorization", 1}},
                   {{"Update Proxy Host", "web.lan"}, {"Update Proxy User Name", "bob"}});
    EXPECT_FALSE(t.LoadFromRegistry());
    // A refused load must not leave the host behind, or a half-filled proxy could be used.
    EXPECT_TRUE(t.host.empty());
    // A password left in the hive the desktop user can read is not taken ...
    WriteUpdateKey({{"Update Use Proxy", 1}, {"Update Proxy Method", 2}, {"Update Proxy Mode", 1},
                    {"Update Proxy Port", 3128}, {"Update Proxy Authorization", 1}},
                   {{"Update Proxy Host", "web.lan"}, {"Update Proxy User Name", "bob"},
                    {"Update Proxy Password", "in-the-open"}});
    EXPECT_FALSE(t.LoadFromRegistry());
    // ... the one in root's secret store is.
    if (::geteuid() == 0) {
        // This part runs only as root; for other users the secret store is not exercised.
        ASSERT_TRUE(reg::SetSecret("SOFTWARE\\Orvelle\\FMCommon\\Update", "Update Proxy Password", "kept"));
        ASSERT_TRUE(t.LoadFromRegistry());
        EXPECT_EQ(t.password, "kept");
        // The secret is removed again so that the environment is the only source in the next step.
        ASSERT_TRUE(reg::DeleteSecret("SOFTWARE\\Orvelle\\FMCommon\\Update", "Update Proxy Password"));
        EXPECT_FALSE(t.LoadFromRegistry());
    }
    // ... the password from the environment instead.
    qputenv("FM_UPDATE_PROXY_PASSWORD", "pw");
    ASSERT_TRUE(t.LoadFromRegistry());
    EXPECT_EQ(t.password, "pw");
    EXPECT_EQ(t.credentials, 1);
    qunsetenv("FM_UPDATE_PROXY_PASSWORD");

    // The desktop's proxy (method 1) needs a configured proxy text.
    upwell::KProxySetting u;
    // Method 1 ignores host and port in the key, so none are written; the result comes from the
    // desktop text alone.
    WriteUpdateKey({{"Update Use Proxy", 1}, {"Update Proxy Method", 1}}, {});
    EXPECT_FALSE(u.LoadFromRegistry());
    qputenv("FM_PROXY_SERVER", "socks=c");
    ASSERT_TRUE(u.LoadFromRegistry());
    EXPECT_EQ(u.method, 5);
    EXPECT_EQ(u.portText, "1080");
    qputenv("FM_PROXY_SERVER", "https=b:3129");
    ASSERT_TRUE(u.LoadFromRegistry());
    // "https=b:3129" matches neither kind, as in the table of the first test, yet the load
    // succeeds and gives method 0. Only a missing text makes it fail.
    EXPECT_EQ(u.method, 0);
    qunsetenv("FM_PROXY_SERVER");

    // Method 3 gives a direct connection through the wrapper.
    upwell::KProxySetting v;
    v.method = 3;
    v.host = "x";
    upwell::KProxyWrapper direct(&v);
    // type still holds 2 from the first wrapper, so the 0 expected next proves that it was
    // written.
    direct.GetProxyServer(&type, &host, &port);
    EXPECT_EQ(type, 0);

    // Switches the proxy off again, as the other tests of this program use the same registry
    // folder.
    WriteUpdateKey({{"Update Use Proxy", 0}}, {});
}
