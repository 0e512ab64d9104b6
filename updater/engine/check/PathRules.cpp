/*
 * Checks path text in two ways. Relative paths are split by SplitRelative and put below a base by
 * JoinUnder, both refusing a path as soon as IsSafeComponent rejects one part.
 * CheckedInstallFolder handles absolute folders instead, expanding variables before it compares
 * the result with the permitted roots.
 */
#include "PathRules.h"

#include <QDir>
#include <QRegularExpression>

namespace upwell::check {

bool IsSafeComponent(const QString &component)
{
    if (component.isEmpty() || component == QLatin1String(".") || component == QLatin1String(".."))
        return false;
    for (const QChar c : component)
        if (c == QLatin1Char(':') || c.unicode() == 0 || c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return false;
    return true;
}

std::optional<QStringList> SplitRelative(const QString &path, QChar separator)
{
    // Tested before the split, because skipping empty parts would swallow the leading separator
    // and turn "/etc" into a relative "etc".
    if (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')))
        return std::nullopt;
    if (path.size() >= 2 && path[1] == QLatin1Char(':'))
        return std::nullopt;
    QStringList parts;
    for (const QString &part : path.split(separator, Qt::SkipEmptyParts)) {
        if (!IsSafeComponent(part))
            return std::nullopt;
        parts.append(part);
    }
    return parts;
}

std::optional<QString> JoinUnder(const QString &base, const QStringList &parts)
{
    if (base.isEmpty())
        return std::nullopt;
    QString out = base;
    for (const QString &part : parts) {
        if (!IsSafeComponent(part))
            return std::nullopt;
        if (!out.endsWith(QLatin1Char('/')))
            out += QLatin1Char('/');
        out += part;
    }
    const QString cleanBase = QDir::cleanPath(base);
    const QString cleanOut = QDir::cleanPath(out);
    // The added '/' keeps "/data2" from counting as below "/data"; the base "/" already ends in
    // one.
    if (cleanOut != cleanBase && !cleanOut.startsWith(cleanBase == QLatin1String("/") ? cleanBase : cleanBase + QLatin1Char('/')))
        return std::nullopt;
    return out;
}

std::optional<QString> CheckedInstallFolder(const QString &value, const QStringList &roots)
{
    static const QRegularExpression variable(QStringLiteral("%([^%]+)%"));
    QString expanded;
    int last = 0;
    auto it = variable.globalMatch(value);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        expanded += value.mid(last, m.capturedStart() - last);
        const QByteArray env = qgetenv(m.captured(1).toLocal8Bit().constData());
        // A variable that is not set keeps its %NAME% text, and inserted values are not expanded
        // again.
        expanded += env.isNull() ? m.captured(0) : QString::fromLocal8Bit(env);
        last = m.capturedEnd();
    }
    expanded += value.mid(last);
    if (expanded.size() > 260 || !expanded.startsWith(QLatin1Char('/')) || expanded.contains(QChar(0)))
        return std::nullopt;
    QString trimmed = expanded;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    // cleanPath drops a trailing '/', so it had to be trimmed before this comparison;
    // "/opt/../etc" fails here.
    if (QDir::cleanPath(trimmed) != trimmed)
        return std::nullopt;
    for (const QString &root : roots) {
        const QString cleanRoot = QDir::cleanPath(root);
        if (root.isEmpty() || !cleanRoot.startsWith(QLatin1Char('/')))
            continue;
        // With the root "/opt", "/opt/app" passes and is returned as "/opt/app/", while
        // "/optional" does not.
        if (trimmed == cleanRoot || trimmed.startsWith(cleanRoot == QLatin1String("/") ? cleanRoot : cleanRoot + QLatin1Char('/')))
            return trimmed + QLatin1Char('/');
    }
    return std::nullopt;
}

} // namespace upwell::check
