// Version strings of an executable. Linux executables carry no Windows version
// resource, so Create reports "no version" and callers keep their default.
#pragma once

#include <QString>
#include <cstdint>

class CFileVersionInfo {
public:
    CFileVersionInfo() { Reset(); }
    virtual ~CFileVersionInfo() = default;
    virtual void Reset();

    bool Create(const QString &path);
    QString GetFileVersion() const { return FileVersion; }

    uint32_t fixed[13];
    QString CompanyName, FileDescription, FileVersion, InternalName, LegalCopyright, OriginalFileName,
        ProductName, ProductVersion, Comments, LegalTrademarks, PrivateBuild, SpecialBuild;
};
