/*
 * Sorts a command line's arguments into four kinds in one pass from left to right, and draws three
 * answers from that sorting: the first argument to refuse, the arguments an elevated copy gets,
 * and whether a tool mode is asked for. A change to the sorting therefore reaches all three
 * together.
 */
#include "RootStart.h"

#include <QRegularExpression>

namespace rootstart {

namespace {

enum class Kind { Own, ToolMode, ToolOperand, Foreign };

// Switches without a value, then those that may carry one after ':'.
const char *const kFlags[] = {"exit", "exit_ui", "expert_mode", "show_feedback", "crash", "test",
                              "fromupdate", "runhide"};
const char *const kValued[] = {"scan", "shred", "source"};

// A lone "-" or an empty text is no switch, while an absolute path such as "/home" has the shape
// of one and is turned down later by its name.
bool isSwitch(const QString &arg) { return arg.size() > 1 && (arg[0] == '-' || arg[0] == '/'); }

// The paths a tool switch takes (exact case, as the tool modes read them); 0 for none.
int toolOperands(const QString &arg)
{
    if (!isSwitch(arg))
        return 0;
    const QString name = arg.mid(1);
    if (name == QLatin1String("enc") || name == QLatin1String("dec"))
        return 2;
    if (name == QLatin1String("encini") || name == QLatin1String("decini"))
        return 1;
    return 0;
}

bool isOwnSwitch(const QString &arg)
{
    if (!isSwitch(arg))
        return false;
    static const QRegularExpression image(QStringLiteral("^[-/](Volume|ScanType)\\d+$"));
    if (image.match(arg).hasMatch())
        return true;
    const QString rest = arg.mid(1);
    // The first colon splits, so "-scan:/a:b" has the name "scan". A flag with a colon ("-exit:1")
    // is not taken, whereas "-scan" without one is.
    const int colon = rest.indexOf(':');
    const QString name = colon < 0 ? rest : rest.left(colon);
    for (const char *flag : kFlags)
        if (colon < 0 && name.compare(QLatin1String(flag), Qt::CaseInsensitive) == 0)
            return true;
    for (const char *valued : kValued)
        if (name.compare(QLatin1String(valued), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QList<Kind> classify(const QStringList &arguments)
{
    QList<Kind> kinds;
    int operands = 0;
    for (const QString &arg : arguments) {
        // Tested first, so a tool switch starts a new count even where a path was due; any other
        // argument in that place counts as the path, even "-scan:x". For example, "-enc a b c"
        // gives ToolMode, ToolOperand, ToolOperand, Foreign.
        if (const int taken = toolOperands(arg)) {
            kinds << Kind::ToolMode;
            operands = taken;
        } else if (operands > 0) {
            kinds << Kind::ToolOperand;
            --operands;
        } else {
            kinds << (isOwnSwitch(arg) ? Kind::Own : Kind::Foreign);
        }
    }
    return kinds;
}

} // namespace

QString RefusedArgument(const QStringList &arguments, bool throughPolkit)
{
    const QList<Kind> kinds = classify(arguments);
    for (int i = 0; i < arguments.size(); ++i) {
        // An empty result means that nothing is refused, so an empty argument is reported as two
        // quote marks.
        if (kinds[i] == Kind::Foreign || (throughPolkit && kinds[i] != Kind::Own))
            return arguments[i].isEmpty() ? QStringLiteral("\"\"") : arguments[i];
    }
    return QString();
}

QStringList ArgumentsForElevatedCopy(const QStringList &arguments)
{
    const QList<Kind> kinds = classify(arguments);
    QStringList own;
    for (int i = 0; i < arguments.size(); ++i)
        if (kinds[i] == Kind::Own)
            own << arguments[i];
    return own;
}

bool AsksForToolMode(const QStringList &arguments) { return classify(arguments).contains(Kind::ToolMode); }

} // namespace rootstart
