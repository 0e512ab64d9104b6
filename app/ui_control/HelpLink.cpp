#include "HelpLink.h"

#include <QDebug>
#include <QFile>

#include "system/Process.h"
#include "system/TestSettings.h"
#include "user/DesktopUser.h"

#ifndef FM_HELP_HOST
#define FM_HELP_HOST "help.fennmark.com"
#endif

namespace HelpLink {

QString moreArticleKey() { return QStringLiteral("qa_more_url"); }

QString defaultMoreArticle() { return QStringLiteral("https://" FM_HELP_HOST "/article-details/93"); }

QString helpHost() { return QStringLiteral(FM_HELP_HOST); }

bool isHelpAddress(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") &&
           url.host().compare(helpHost(), Qt::CaseInsensitive) == 0 && url.userInfo().isEmpty() &&
           (url.port() == -1 || url.port() == 443);
}

namespace {
// The desktop's opener; a test build may name another program.
QString openerProgram()
{
    const QString test = fmplat::TestSettingPath(fmplat::TestSetting::UrlOpener);
    if (!test.isEmpty())
        return test;
    return fmplat::FindProgram(QStringLiteral("xdg-open"));
}
bool startOpener(const QUrl &url, const QString &address);
} // namespace

bool open(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!isHelpAddress(url)) {
        qWarning().noquote() << "Help link refused (not https on " + helpHost() + "): " + address;
        return false;
    }
    return startOpener(url, address);
}

bool openWebPage(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) ||
        url.host().isEmpty() || !url.userInfo().isEmpty()) {
        qWarning().noquote() << "Web page refused (not a plain web address): " + address;
        return false;
    }
    return startOpener(url, address);
}

namespace {
bool startOpener(const QUrl &url, const QString &address)
{
    const QString program = openerProgram();
    if (program.isEmpty()) {
        qWarning().noquote() << "Help link: no program to open " + address;
        return false;
    }
    if (!fmplat::StartDetachedForDesktopUser(program, {url.toString(QUrl::FullyEncoded)})) {
        qWarning().noquote() << "Help link: no desktop user to open it for, or the opener did not start: " + address;
        return false;
    }
    return true;
}
} // namespace

} // namespace HelpLink
