#include "CFileVersionInfo.h"

#include <cstring>

void CFileVersionInfo::Reset()
{
    std::memset(fixed, 0, sizeof(fixed));
    for (QString *s : {&CompanyName, &FileDescription, &FileVersion, &InternalName, &LegalCopyright,
                       &OriginalFileName, &ProductName, &ProductVersion, &Comments, &LegalTrademarks,
                       &PrivateBuild, &SpecialBuild})
        s->clear();
}

bool CFileVersionInfo::Create(const QString &path)
{
    Reset();
    // Until the version-resource reader lands, no file has a version resource.
    Q_UNUSED(path);
    return false;
}
