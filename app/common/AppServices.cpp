#include "AppServices.h"

#include "AppGlobals.h"
#include "archive/Zip.h"

UserDataStore &UserDataStore::instance()
{
    static UserDataStore store;
    return store;
}

QString UserDataStore::filePath() const { return AppGlobals::instance().programFolder + "/userdata.dat"; }

void UserDataStore::load() {}

bool ZipOneFile(const QString &path, QString *archive) { return fmplat::ZipOneFile(path, archive); }
