// upwell, the updater program.
#include "App.h"
#include "Log.h"
#include "Machine.h"
#include "Updater.h"

#include <QCoreApplication>

#include "system/System.h"

namespace {

// "upwell -bootpending": only the files that waited for a restart are
// installed (the boot-time unit runs it before anybody logs in). 0 all
// installed or nothing waited, 1 some failed, 2 the record was refused,
// 3 another upwell runs (it installs them itself).
int BootPending()
{
    upwell::UseRunFolderForNamedObjects();
    const QString programDir = upwell::machine().programDir;
    upwell::Log().Open(programDir + QStringLiteral("upwell.log"));
    upwell::LogPrintf("upwell -bootpending");
    int code = 3;
    if (fmplat::AcquireNamedLock(upwell::kInstanceLockName)) {
        const int failed = upwell::run::RunPendingOperations(programDir);
        code = failed < 0 ? 2 : (failed > 0 ? 1 : 0);
        fmplat::ReleaseNamedLock(upwell::kInstanceLockName);
    }
    upwell::Log().Stop();
    return code;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.size() == 1 && arguments.first() == QLatin1String("-bootpending"))
        return BootPending();
    return upwell::UpwellMain(arguments, std::make_unique<upwell::StandInUi>(), std::make_unique<upwell::run::KUpdater>());
}
