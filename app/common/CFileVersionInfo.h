// Version strings of an executable. Linux executables carry no Windows version
// resource; ours carry the same strings in an ELF section of their own
// ("fm_version", see FM_VERSION_RECORD), which Create reads from the file.
#pragma once

#include <QString>
#include <cstdint>

#include "fm_version.h"

class CFileVersionInfo {
public:
    CFileVersionInfo() { Reset(); }
    virtual ~CFileVersionInfo() = default;
    virtual void Reset();

    // The running executable.
    bool Create(std::nullptr_t);
    bool Create(const QString &path);
    QString GetFileVersion() const { return FileVersion; }

    // signature, structure version, file version high/low, product version
    // high/low, flags mask, flags, OS, type, subtype, date high/low.
    uint32_t fixed[13];
    QString CompanyName, FileDescription, FileVersion, InternalName, LegalCopyright, OriginalFileName,
        ProductName, ProductVersion, Comments, LegalTrademarks, PrivateBuild, SpecialBuild;

    // Exposed for tests: parses an ELF image held in memory.
    bool CreateFromBytes(const QByteArray &elf);
};
