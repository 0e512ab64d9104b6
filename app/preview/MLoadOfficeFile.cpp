#include "MLoadOfficeFile.h"

#include "AppGlobals.h"
#include "MFun.h"
#include "MProcess.h"

void MLoadOfficeFile::run()
{
    const QString folder = AppGlobals::instance().programFolder;
    // The worker may read the program folder; it writes only into its data folder.
    MFun::GrantDesktopUserAccess(folder);
    MFun::GrantDesktopUserAccess(MFun::GetOfficeTempPath(true));
    MProcess process;
    process.start(MFun::JoinPath(folder, "Tessivo"), {"-Convert"}, true, false);
}
