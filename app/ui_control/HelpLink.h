// Opens help articles of the product's help site in the desktop user's web
// browser. The address comes from the settings, so it is checked before use:
// only https on the help host opens; anything else opens nothing and is
// logged. The browser never runs as root: a root Veskar starts it as the
// desktop user, and not at all when it cannot name one.
#pragma once

#include <QString>
#include <QUrl>

namespace HelpLink {

// The settings key of the "More" article of the questions panel, and its default.
QString moreArticleKey();
QString defaultMoreArticle();
// The one host help addresses may name.
QString helpHost();
// https, the help host, default port, no user name or password.
bool isHelpAddress(const QUrl &url);
// Checks the address and opens it; false when it was refused or did not start.
bool open(const QString &address);
// Opens a web page of the product's site (home, guide, contact, privacy) in the
// desktop user's browser: only http and https addresses without a user name;
// false when refused or not started.
bool openWebPage(const QString &address);

} // namespace HelpLink
