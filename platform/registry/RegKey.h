// Registry keys as the Windows-style programs use them: a key object that is
// opened or created under a root, read, written, enumerated and closed, with
// Win32 result codes. It works on the file-backed registry of Registry.h.
//
// The updater and setup act as 32-bit programs on a 64-bit system (IsWow64()
// is true), so a key opened without a view flag is in the 32-bit view: its
// machine software keys live below "Software\WOW6432Node".
#pragma once

#include "registry/Registry.h"

#include <QString>
#include <cstdint>

namespace fmplat::reg {

// Win32 result codes the callers compare against.
enum : long {
    kErrorSuccess = 0,
    kErrorFileNotFound = 2,
    kErrorAccessDenied = 5, // a write to a hive this process may not change
    kErrorInvalidHandle = 6,
    kErrorInvalidParameter = 87,
    kErrorMoreData = 234,
    kErrorNoMoreItems = 259,
    kErrorWriteFault = 29,
    kErrorKeyHasChildren = 1020,
};

// Access flags that choose the view, and the volatile-key option.
enum : uint32_t {
    kKeyWow64_64Key = 0x0100,
    kKeyWow64_32Key = 0x0200,
    kOptionVolatile = 0x0001,
};

// True while the programs act as 32-bit programs on a 64-bit system: always,
// unless a test build's FM_WOW64 is "0".
bool IsWow64();

// The view an access mask asks for: the explicit flag, else the process's own
// (32-bit under IsWow64()).
View ViewOfAccess(uint32_t access);

class RegKey {
public:
    RegKey() = default;
    ~RegKey() { Close(); }
    RegKey(const RegKey &) = delete;
    RegKey &operator=(const RegKey &) = delete;

    // Opens an existing key (kErrorFileNotFound when it is missing).
    long Open(Hive root, const QString &subKey, uint32_t access = 0);
    // Opens or creates the key; *created tells which. options may hold
    // kOptionVolatile.
    long Create(Hive root, const QString &subKey, uint32_t access = 0, uint32_t options = 0,
                bool *created = nullptr);
    // Forgets the held key; kErrorSuccess, also when nothing was held.
    long Close();
    bool IsOpen() const { return m_open; }

    long QueryValue(const QString &name, Value *out) const;
    // REG_SZ or REG_EXPAND_SZ (not expanded), up to its first zero.
    long QueryString(const QString &name, QString *out) const;
    // A REG_DWORD of exactly four bytes.
    long QueryDword(const QString &name, uint32_t *out) const;
    long SetValue(const QString &name, const Value &value);
    long SetString(const QString &name, const QString &text);
    long SetDword(const QString &name, uint32_t value);
    long DeleteValue(const QString &name);
    // Removes a sub-key with everything below it.
    long DeleteTree(const QString &subKey);
    // Removes a sub-key that has no sub-keys of its own.
    long DeleteSubKey(const QString &subKey);
    // The sub-key or value at index (in stored order); kErrorNoMoreItems past the end.
    long EnumKey(int index, QString *name) const;
    long EnumValue(int index, QString *name) const;

    Hive root() const { return m_root; }
    QString path() const { return m_path; }
    View view() const { return m_view; }

private:
    QString child(const QString &subKey) const;
    Hive m_root = Hive::LocalMachine;
    QString m_path;
    View m_view = View::Default;
    bool m_open = false;
};

// "HKEY_LOCAL_MACHINE"/"HKLM", "HKEY_CURRENT_USER"/"HKCU",
// "HKEY_CLASSES_ROOT"/"HKCR" (any case); false for anything else.
bool ParseHiveName(const QString &text, Hive *hive);
QString HiveName(Hive hive);

} // namespace fmplat::reg
