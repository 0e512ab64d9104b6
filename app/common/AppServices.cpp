/*
 * Hands the zipping of one file on to the platform layer and returns its result unchanged.
 */
#include "AppServices.h"

#include "AppGlobals.h"
#include "archive/Zip.h"


bool ZipOneFile(const QString &path, QString *archive) { return fmplat::ZipOneFile(path, archive); }
