// regtool: seeds the file-backed registry from registry text and dumps keys
// back as text. It works on the machine's registry (registry/Registry.h:
// /var/lib/fennmark/registry and the desktop user's hive; FM_REGISTRY_ROOT
// for tests); without root the machine hive is read-only.
//
//   regtool seed FILE [--volatile] [--reg32]   apply FILE ("-" = standard input)
//   regtool dump ROOT[\KEY] [--reg32]          print the key and everything below
//   regtool secret KEY NAME                     store the first line of standard
//                                               input as a machine secret (root only;
//                                               an empty line deletes it)
#include "registry/RegKey.h"
#include "registry/RegText.h"
#include "registry/Registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

using namespace fmplat::reg;

static int usage()
{
    std::fputs("usage: regtool seed FILE [--volatile] [--reg32]\n"
               "       regtool dump ROOT[\\KEY] [--reg32]\n"
               "       regtool secret KEY NAME   (the value is read from standard input)\n",
               stderr);
    return 2;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool reg32 = args.removeAll("--reg32") > 0;
    const bool isVolatile = args.removeAll("--volatile") > 0;
    const View view = reg32 ? View::Reg32 : View::Reg64;
    if (args.size() == 3 && args[0] == "secret") {
        // Read from standard input, never the command line, so the secret
        // does not show in the process list or a shell's history.
        QTextStream in(stdin);
        const QString value = in.readLine();
        const bool ok = value.isEmpty() ? DeleteSecret(args[1], args[2]) || !GetSecret(args[1], args[2], nullptr)
                                        : SetSecret(args[1], args[2], value);
        if (!ok) {
            std::fprintf(stderr, "regtool: cannot store the secret (root only; %s must be root's, mode 0600)\n",
                         qPrintable(SecretFile()));
            return 1;
        }
        return 0;
    }
    if (args.size() != 2)
        return usage();
    if (args[0] == "seed") {
        QFile f;
        const bool ok = args[1] == "-" ? f.open(stdin, QIODevice::ReadOnly) : (f.setFileName(args[1]), f.open(QIODevice::ReadOnly));
        if (!ok) {
            std::fprintf(stderr, "regtool: cannot read %s\n", qPrintable(args[1]));
            return 1;
        }
        QByteArray data = f.readAll();
        QString text;
        if (data.startsWith("\xff\xfe")) // registry editors save UTF-16LE
            text = QString::fromUtf16(reinterpret_cast<const char16_t *>(data.constData() + 2), (data.size() - 2) / 2);
        else
            text = QString::fromUtf8(data.startsWith("\xef\xbb\xbf") ? data.mid(3) : data);
        QString error;
        if (!ImportRegText(text, view, isVolatile, &error)) {
            std::fprintf(stderr, "regtool: %s: %s\n", qPrintable(args[1]), qPrintable(error));
            return 1;
        }
        return 0;
    }
    if (args[0] == "dump") {
        const int sep = args[1].indexOf('\\');
        Hive hive;
        if (!ParseHiveName(sep < 0 ? args[1] : args[1].left(sep), &hive))
            return usage();
        const QString text = ExportRegText(hive, sep < 0 ? QString() : args[1].mid(sep + 1), view);
        if (text.isEmpty()) {
            std::fprintf(stderr, "regtool: no key %s\n", qPrintable(args[1]));
            return 1;
        }
        QTextStream(stdout) << text;
        return 0;
    }
    return usage();
}
