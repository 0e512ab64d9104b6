/*
 * Turns the program's arguments into run options. JoinArguments builds one text from them,
 * CCmdLineParser splits that text into a map of keys and values, and ParseCommandLine looks up
 * each known key and writes the matching option into State(). Keys are looked up in a fixed order,
 * so when two keys set the same option the later lookup wins, wherever they stand on the command
 * line.
 */
#include "CmdLine.h"

#include "Log.h"
#include "State.h"

namespace upwell {

// A lone dash followed by a blank yields an empty key, which is dropped here. emplace does not
// overwrite, which is what makes the first of two equal keys stay.
void CCmdLineParser::store(const QString &key, const QString &value)
{
    if (!key.isEmpty())
        m_keys.emplace(norm(key), value);
}

// Scans from left to right, with pos at the first character not yet used. For example, -lan:"/my
// data" -s gives lan with the value /my data, then s with an empty value.
bool CCmdLineParser::Parse(const QString &text)
{
    m_keys.clear();
    int pos = 0;
    const int n = text.size();
    while (pos < n) {
        int start = pos;
        // Text before the next dash or slash is skipped, so words outside a key are ignored.
        while (start < n && text[start] != QChar('-') && text[start] != QChar('/'))
            ++start;
        // A dash or slash as the very last character has no key after it.
        if (start + 1 >= n)
            break;
        const int keyStart = start + 1;
        int stop = keyStart;
        // Only a blank or a colon ends a key, so a dash inside it belongs to the name: -a-b is the
        // key a-b.
        while (stop < n && text[stop] != QChar(' ') && text[stop] != QChar(':'))
            ++stop;
        if (stop >= n) {
            store(text.mid(keyStart), QString());
            break;
        }
        const QString key = text.mid(keyStart, stop - keyStart);
        // A colon at the very end of the text has no value after it, so the key is stored with an
        // empty one.
        if (text[stop] == QChar(':') && stop + 1 < n) {
            int vStart = stop + 1;
            const bool quoted = text[vStart] == QChar('"');
            if (quoted)
                ++vStart;
            const int vEnd = text.indexOf(quoted ? QChar('"') : QChar(' '), vStart);
            // A last value without a closing blank, or a quoted one without its closing quote,
            // takes the rest of the text.
            if (vEnd < 0) {
                store(key, text.mid(vStart));
                break;
            }
            store(key, text.mid(vStart, vEnd - vStart));
            // Going on behind the value keeps dashes and slashes inside it from starting new keys,
            // as in -lan:/srv/my-data.
            pos = vEnd + 1;
        } else {
            store(key, QString());
            pos = stop + 1;
        }
    }
    return !m_keys.empty();
}

bool CCmdLineParser::FindKey(const QString &key) const { return m_keys.count(norm(key)) > 0; }

// On a missing key the caller's value is left untouched, so check the result before using it.
bool CCmdLineParser::GetValue(const QString &key, QString *value) const
{
    const auto it = m_keys.find(norm(key));
    if (it == m_keys.end())
        return false;
    *value = it->second;
    return true;
}

// The argument -lan:/my data becomes -lan:"/my data". One already quoted after its colon, or one
// without a colon, is passed on unchanged.
QString JoinArguments(const QStringList &arguments)
{
    QStringList parts;
    for (const QString &a : arguments) {
        const int colon = a.indexOf(QChar(':'));
        // A value with blanks is quoted after its colon, as the parser expects.
        if (a.contains(QChar(' ')) && colon > 0 && !a.mid(colon + 1).startsWith(QChar('"')))
            parts << a.left(colon + 1) + QLatin1Char('"') + a.mid(colon + 1) + QLatin1Char('"');
        else
            parts << a;
    }
    return parts.join(QLatin1Char(' '));
}

// Options whose key is absent keep the value they had. The first log line shows the raw text, the
// later ones what was made of it.
int ParseCommandLine(const QString &commandLine)
{
    LogPrintf("ParseCommandLine:%s", qUtf8Printable(commandLine));
    CCmdLineParser p(false);
    p.Parse(commandLine);
    KUpdateState &s = State();
    KRunOptions &o = s.options;
    QString summary, value;
    // This comes before continue and skipcs3 on purpose of order: silent clears skipVersionCheck,
    // and either of those keys can set it again further down.
    if (p.FindKey(QStringLiteral("autorun")) || p.FindKey(QStringLiteral("s"))) {
        o.silent = 1;
        o.skipVersionCheck = 0;
        summary += QStringLiteral(" silent");
    }
    if (p.FindKey(QStringLiteral("uselocal")))
        o.useLocal = 1, summary += QStringLiteral(" uselocal");
    if (p.FindKey(QStringLiteral("std")))
        o.standard = 0, summary += QStringLiteral(" standard");
    if (p.FindKey(QStringLiteral("fast")))
        o.skipVersionCheck = 0, summary += QStringLiteral(" fast");
    if (p.FindKey(QStringLiteral("clean")))
        o.clean = 1, summary += QStringLiteral(" clean");
    // A bare lan without a folder is ignored: neither the mode nor the data folder changes.
    if (p.GetValue(QStringLiteral("lan"), &value) && !value.isEmpty()) {
        o.lanMode = 1;
        s.SetLocalDataDir(value);
        summary += QStringLiteral(" lan:") + value;
    }
    if (p.FindKey(QStringLiteral("continue")))
        o.skipVersionCheck = 1, o.continueRun = 1, summary += QStringLiteral(" continue");
    if (p.FindKey(QStringLiteral("skipcs3")))
        o.skipVersionCheck = 1, summary += QStringLiteral(" skipcs3");
    if (p.FindKey(QStringLiteral("skipcs3force")))
        o.forceSkipVersionCheck = 1, summary += QStringLiteral(" forceskipcs3");
    if (p.FindKey(QStringLiteral("reupdate")))
        o.reupdate = 1, summary += QStringLiteral(" reupdate");
    if (p.FindKey(QStringLiteral("group")))
        s.SetForceRebootUpdate(1), summary += QStringLiteral(" group");
    if (p.FindKey(QStringLiteral("reupdateforce")))
        o.reupdate = 1, o.reupdateForceMark = 0, summary += QStringLiteral(" reupdateforce");
    if (p.FindKey(QStringLiteral("networkrestart")))
        o.networkRestart = 1, summary += QStringLiteral(" networkrestart");
    if (p.FindKey(QStringLiteral("checkdamaged")))
        o.checkDamaged = 1, summary += QStringLiteral(" checkdamaged");
    if (p.FindKey(QStringLiteral("trynorestart")))
        o.channelListRestarted = 1, summary += QStringLiteral(" trynorestart");
    if (p.GetValue(QStringLiteral("filter"), &value) && !value.isEmpty()) {
        const QString lower = value.toLower();
        // Each word is searched for anywhere in the value, so DATA,bin adds data and bin. Unknown
        // words add no filter but still show up in the summary.
        for (const char *word : {"vqg", "data", "bin", "fast", "defend"})
            if (lower.contains(QLatin1String(word)))
                s.AddChannelTypeFilter(QLatin1String(word));
        summary += QStringLiteral(" channel type filter:") + lower;
    }
    if (p.GetValue(QStringLiteral("channel"), &value) && !value.isEmpty()) {
        o.channelNameFilter = value.toLower();
        summary += QStringLiteral(" channel name filter:") + o.channelNameFilter;
    }
    // The listen value is read only together with update; toInt turns a missing or non-numeric one
    // into 0.
    if (p.FindKey(QStringLiteral("update"))) {
        p.GetValue(QStringLiteral("update"), &o.updateValue);
        QString listen;
        p.GetValue(QStringLiteral("listen"), &listen);
        o.listenValue = listen.toInt();
    }
    if (p.FindKey(QStringLiteral("sarnicpop")))
        o.trayPopup = 1;
    if (p.FindKey(QStringLiteral("newsarnicpop")))
        o.newTrayPopup = 1;
    if (p.FindKey(QStringLiteral("forcequicklyupdate")))
        o.forceQuickUpdate = 1;
    if (p.FindKey(QStringLiteral("disableupnotifypop")))
        o.notifyPopup = 0;
    if (p.FindKey(QStringLiteral("forceumupdatemode")))
        o.forceUserMode = 1;
    if (p.FindKey(QStringLiteral("notifyextenduptpropress")))
        o.notifyProgress = 1;
    LogPrintf("ParseCommandLine:%s", qUtf8Printable(summary));
    LogPrintf("RunOptions silent:%d skipcs3:%d continue:%d lan:%d reupdate:%d quick:%d user:%d datadir:%s",
              int(o.silent), o.skipVersionCheck, o.continueRun, o.lanMode, o.reupdate, s.IsQuickMode(),
              s.IsUserMode(), qUtf8Printable(s.GetDataDir()));
    return 0;
}

} // namespace upwell
