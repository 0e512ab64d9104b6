/*
 * Turns setup's command line, its own file name, the user data file and the system version into
 * the facts the install flows start from. ParseSetupCommandLine fills a StartupState, normally the
 * shared one behind Startup(), and leaves both identifiers at 0 when it finds no usable pair,
 * which lets LoadUiData supply them later. Values kept between runs pass through GetUserDataValue
 * and WriteUserDataValue, the pair that hides the encoding of fm_user_data.ini from the other
 * functions. The remaining helpers work out folders, language codes and version classes from their
 * arguments or from what the platform reports.
 */
#include "SetupEntry.h"

#include "MFun.h"
#include "system/Processes.h"
#include "profile/Profile.h"
#include "shell/Shell.h"
#include "system/TrustedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace setup {

StartupState &Startup()
{
    // Built on the first call and shared by reference, so a change made through one call is seen
    // by the next.
    static StartupState state;
    return state;
}

bool EndsWithNoCase(const QString &text, const QString &suffix)
{
    return text.size() >= suffix.size() && text.endsWith(suffix, Qt::CaseInsensitive);
}

bool StartsWithNoCase(const QString &text, const QString &prefix)
{
    return text.size() >= prefix.size() && text.startsWith(prefix, Qt::CaseInsensitive);
}

bool IsExistingFile(const QString &path)
{
    // QFileInfo follows symbolic links: a link to a file counts as existing, a link whose target
    // is gone does not.
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isDir();
}

QStringList SplitText(const QString &text, QChar separator)
{
    return text.split(separator, Qt::SkipEmptyParts);
}

QString UsageText()
{
    return QStringLiteral("Insert the 32-bit and 64-bit ZIP files into the installation package.\n"
                          "Insert the uidata.xml interface file into the installation package.\n\n"
                          "eg. setup -p \"/XXX/xxx32.7z\" \"/XXX/xxx/64.7z\" \"/XXX/xxx/uidata.xml\"\n\n"
                          "silent installation\n"
                          "eg. dr_setup_2_2 /i /d=/opt/fm_dr\n"
                          "eg. dr_setup_2_2 /s /d=/opt/fm_dr\n");
}

Mode ModeOf(const QString &commandLine)
{
    // Only the beginning is compared, so "-pack" selects Pack just as "-p" does. Anything
    // unrecognised, an empty line included, means Install; whether that install is silent is a
    // separate question for StartsSilent.
    if (StartsWithNoCase(commandLine, "-?") || StartsWithNoCase(commandLine, "/?"))
        return Mode::Usage;
    if (StartsWithNoCase(commandLine, "-p") || StartsWithNoCase(commandLine, "/p"))
        return Mode::Pack;
    return Mode::Install;
}

bool StartsSilent(const QString &commandLine)
{
    // Prefixes again: "/silent" matches through "/s". A switch further along the line, as in
    // "/Test /s", does not count.
    for (const char *s : {"-i", "/i", "/s", "-s"})
        if (StartsWithNoCase(commandLine, QLatin1String(s)))
            return true;
    return false;
}

namespace {
// StrToIntW: an optional sign and the leading digits; 0 without digits.
int leadingInt(const QString &text)
{
    // "12ab" gives 12, "-5" gives -5 and "abc" gives 0.
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    qint64 value = 0;
    // isDigit also accepts the digits of other scripts, for which subtracting '0' would give
    // nonsense; the test against 128 keeps to ASCII.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Clamped after each digit, so value never exceeds ten times the limit plus 9 and the
        // 64-bit sum cannot overflow however long the text is.
        if (value > 0x7FFFFFFF)
            value = 0x7FFFFFFF;
    }
    return int(negative ? -value : value);
}

int pieceNumber(const QString &piece)
{
    // Stricter than leadingInt: a single character that is not a digit makes the whole piece 0, so
    // "12a" is no identifier here while "12" is.
    if (piece.isEmpty())
        return 0;
    for (QChar c : piece)
        if (c < '0' || c > '9')
            return 0;
    return leadingInt(piece);
}

bool validTid(int v) { return v != 0 && v <= 500000; }
} // namespace

bool ParseSetupCommandLine(const QString &commandLine, const QString &programFileName, StartupState *state)
{
    // Tokens are taken in order, so a repeated switch overrides the earlier one. The numbers given
    // to mid() are the lengths of the prefixes: 6 for "/tid1:", 10 for "/Language:".
    for (const QString &token : SplitText(commandLine, ' ')) {
        if (StartsWithNoCase(token, "/tid1:"))
            state->tid1 = leadingInt(token.mid(6));
        else if (StartsWithNoCase(token, "/tid2:"))
            state->tid2 = leadingInt(token.mid(6));
        else if (StartsWithNoCase(token, "/Language:") || StartsWithNoCase(token, "-Language:"))
            state->language = token.mid(10);
        else if (StartsWithNoCase(token, "/Test") || StartsWithNoCase(token, "-Test"))
            state->launchAfterInstall = false;
    }
    QString name = QFileInfo(programFileName).fileName();
    if (EndsWithNoCase(name, ".exe"))
        name.chop(4);
    // With "dr_setup_2_2.exe" the suffix goes first, then the pieces are "dr", "setup", "2", "2"
    // and both identifiers become 2. Without removing ".exe" the last piece would be "2.exe",
    // which pieceNumber turns into 0.
    const QStringList pieces = SplitText(name, '_');
    // The file name replaces both identifiers even if one switch was good, so a pair never mixes
    // the two sources. At least three pieces are needed: some name followed by two numbers.
    if ((!validTid(state->tid1) || !validTid(state->tid2)) && pieces.size() >= 3) {
        state->tid1 = pieceNumber(pieces[pieces.size() - 2]);
        state->tid2 = pieceNumber(pieces.last());
    }
    // The first piece that starts with "bd" and has something after it wins: "setup_bdX1_8_2"
    // gives "x1". A bare "bd" is passed over, and without a match bdId keeps its value.
    for (const QString &piece : pieces)
        if (piece.size() > 2 && StartsWithNoCase(piece, "bd")) {
            state->bdId = piece.mid(2).toLower();
            break;
        }
    if (validTid(state->tid1) && validTid(state->tid2))
        return true;
    // Both are cleared together because LoadUiData fills them from the document only when both are
    // 0.
    state->tid1 = state->tid2 = 0;
    return false;
}

QString ParseTargetDir(const QString &commandLine, const QString &installDir)
{
    // The search is case-sensitive and takes the first "d=". The rest of the line belongs to the
    // folder, blanks included, so this switch has to come last.
    const int at = commandLine.indexOf(QLatin1String("d="));
    if (at <= 0)
        return {};
    QString folder = commandLine.mid(at + 2);
    // Drops the first and the last character, which relies on the closing quote ending the command
    // line.
    if (folder.startsWith('"'))
        folder = folder.mid(1, folder.size() - 2);
    // "/s /d=/opt/fm_dr" with installDir "dr" gives "/opt/fm_dr/dr": the product's folder is added
    // below the one the user named.
    folder += '/' + installDir;
    folder.replace('\\', '/');
    // One pass is not enough for longer runs: "////" becomes "//" first and "/" only on the second
    // round.
    while (folder.contains(QLatin1String("//")))
        folder.replace(QLatin1String("//"), QLatin1String("/"));
    if (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return folder;
}

const QList<QPair<int, int>> &BuiltinSilentList()
{
    static const QList<QPair<int, int>> list = {{8, 1}, {8, 2}, {8, 3}, {8, 11}, {10, 4}, {10, 13}, {13, 1}};
    return list;
}

bool IsSilentByTid(int tid1, int tid2, const QList<QPair<int, int>> &extra)
{
    // With the built-in list (8, 11) matches and (8, 4) does not; an extra pair (8, -1) would make
    // every tid2 silent for tid1 8.
    for (const auto *list : {&BuiltinSilentList(), &extra})
        for (const auto &pair : *list)
            if (pair.first == tid1 && (pair.second == tid2 || pair.second == -1))
                return true;
    return false;
}

QString LanguageForId(int id)
{
    // The position in the array is the number stored as LanguageID, so reordering or inserting
    // codes would change the meaning of files already written. The bound 24 below has to follow
    // the array's length.
    static const char *const codes[] = {"zh-CN", "en", "ja", "zh-TW", "cs", "da", "de", "el", "es",
                                        "fi",    "fr", "hi", "hu",    "it", "ko", "nl", "no", "pl",
                                        "pt",    "ro", "ru", "sv",    "th", "tr", "vi"};
    return id >= 0 && id <= 24 ? QString::fromLatin1(codes[id]) : QString();
}

QString LanguageForLangId(uint16_t langId)
{
    // The low 10 bits are the primary language, the bits above them the sublanguage: 2052 (0x0804)
    // splits into 4 and 2 and gives "zh-CN", 1028 (0x0404) into 4 and 1 and gives "zh-TW".
    const int primary = langId & 0x3FF, sub = langId >> 10;
    if (primary == 4)
        return sub == 1 || sub == 3 || sub == 5 ? QStringLiteral("zh-TW") : QStringLiteral("zh-CN");
    static const QPair<int, const char *> table[] = {
        {5, "cs"},  {6, "da"},  {7, "de"},  {8, "el"},  {10, "es"}, {11, "fi"}, {12, "fr"}, {14, "hu"},
        {16, "it"}, {17, "ja"}, {18, "ko"}, {19, "nl"}, {20, "no"}, {21, "pl"}, {22, "pt"}, {24, "ro"},
        {25, "ru"}, {29, "sv"}, {30, "th"}, {31, "tr"}, {42, "vi"}, {57, "hi"}};
    for (const auto &p : table)
        if (p.first == primary)
            return QString::fromLatin1(p.second);
    // English itself is not in the table; it arrives here along with every unlisted language.
    return QStringLiteral("en");
}

QString GetSetupLanguage(const QString &setupFolder)
{
    const QString value = GetUserDataValue(setupFolder, QStringLiteral("LanguageID"));
    if (!value.isEmpty()) {
        // Text that does not start with a digit counts as id 0, hence "zh-CN". A number out of
        // range, such as 99, yields no code and falls through to the system's language.
        const QString code = LanguageForId(value.at(0).isDigit() ? leadingInt(value) : 0);
        if (!code.isEmpty())
            return code;
    }
    return LanguageForLangId(fmplat::UserDefaultLangId());
}

QString CompleteDocumentAddress(const QString &prefix, const QString &language)
{
    return prefix + (language == QLatin1String("en") ? QStringLiteral("en-US") : language) + QStringLiteral(".html");
}

namespace {
QString userDataFile(const QString &folder) { return QDir(folder).filePath(QStringLiteral("fm_user_data.ini")); }
} // namespace

QString GetUserDataValue(const QString &folder, const QString &key)
{
    QString value = fmplat::profile::GetString(QStringLiteral("General"), key, QString(), userDataFile(folder));
    // Values without the encoding mark are returned as they stand, so a plainly written file can
    // be read too. Trimming comes after decoding and therefore also covers blanks inside the
    // encoded text.
    if (MFun::IsEncodedIniValue(value))
        value = MFun::DecodeIniValue(value);
    return value.trimmed();
}

bool WriteUserDataValue(const QString &folder, const QString &key, const QString &value)
{
    return fmplat::profile::WriteString(QStringLiteral("General"), key, MFun::EncodeIniValue(value),
                                        userDataFile(folder));
}

bool WriteInstallIds(const QString &installFolder, const StartupState &state)
{
    bool ok = WriteUserDataValue(installFolder, "Tid1", QString::number(state.tid1));
    // The call stands before "&& ok" so that each key is still written after an earlier failure;
    // the other way round, the first failure would skip the rest.
    ok = WriteUserDataValue(installFolder, "Tid2", QString::number(state.tid2)) && ok;
    ok = WriteUserDataValue(installFolder, "BaiduOCPCSid", state.bdId) && ok;
    ok = WriteUserDataValue(installFolder, "BaiduOCPCLid", QString()) && ok;
    return WriteUserDataValue(installFolder, "BaiduOCPCReportedLogin", QString()) && ok;
}

bool WriteTryNo(const QString &installFolder, int tryNo)
{
    return WriteUserDataValue(installFolder, "TryNo", QString::number(tryNo));
}

bool WriteServerIndex(const QString &installFolder, int index)
{
    return WriteUserDataValue(installFolder, "svridx", QString::number(index));
}

bool CreateDirectoryPath(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Collected before mkpath, since afterwards nothing would be missing. The walk goes up from
    // the full path until a folder exists or "/" is reached: with only /opt present, "/opt/a/b"
    // yields "/opt/a" and "/opt/a/b". Folders that were already there keep their permissions.
    QStringList missing;
    for (QString p = QDir::cleanPath(QDir(path).absolutePath()); p.size() > 1 && !QFileInfo::exists(p);
         p = QFileInfo(p).path())
        missing.prepend(p);
    if (!QDir().mkpath(path))
        return false;
    // Whatever the caller's umask: a folder root makes stays root's alone.
    for (const QString &made : missing)
        QFile::setPermissions(made, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return true;
}

QString DefaultInstallFolder(const QString &installDir)
{
    // Root runs the installed programs (the boot unit, Veskar through polkit,
    // the uninstaller): they live where only root can change them, never in
    // a folder of the user's.
    return QStringLiteral("/opt/") + installDir;
}

bool IsSafeInstallFolder(const QString &folder, QString *why)
{
    return fmplat::IsRootOnlyPath(QDir::cleanPath(folder), why, true);
}

int OsVersionClass(uint32_t major, uint32_t minor, uint32_t build)
{
    if (major < 5 || (major == 5 && minor == 0))
        return 0;
    if (major == 5)
        return minor == 1 ? 1 : 2;
    // 6.0, 6.1 and 6.2 become 3, 4 and 5; a higher minor gives 6.
    if (major == 6)
        return minor <= 2 ? int(3 + minor) : 6;
    if (major == 11)
        return 22;
    if (major != 10)
        return 25;
    // Each entry holds the first build that no longer belongs to its class, so the order must stay
    // ascending for the first match to be right. Build 19041 is not below 19041 but is below
    // 19042, which gives 16; 22631 and later pass every step and get 24.
    static const std::pair<uint32_t, int> steps[] = {
        {10586, 7},  {14393, 8},  {15063, 9},  {16299, 10}, {17134, 11}, {17763, 12}, {18362, 13},
        {18363, 14}, {19041, 15}, {19042, 16}, {19043, 17}, {19044, 18}, {19045, 19}, {20348, 20},
        {22000, 21}, {22621, 22}, {22631, 23}};
    for (const auto &[below, cls] : steps)
        if (build < below)
            return cls;
    return 24;
}

int GetOsVersionClass()
{
    static const int cls = [] {
        const fmplat::WindowsVersion v = fmplat::GetWindowsVersion();
        return OsVersionClass(v.major, v.minor, v.build);
    }();
    return cls;
}

bool IsUninstallerInstance(const QString &programPath, const QString &uninstApp)
{
    // Any text ends with an empty suffix, so without the first test an unset name would turn every
    // run into an uninstall.
    return !uninstApp.isEmpty() && EndsWithNoCase(programPath, uninstApp);
}

} // namespace setup
