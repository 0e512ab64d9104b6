/*
 * Turns the registry functions' true and false into Win32 result codes for a key held as a root, a
 * path and a view. Open or Create settles these three, and later calls pass them on; no lock or
 * data is held between calls, so each call sees the registry as it is then. Reads, writes and
 * enumeration answer kErrorInvalidHandle while no key is open. A failed write asks LastWriteDenied
 * straight away, before another write can reset that flag.
 */
#include "registry/RegKey.h"
#include "system/TestSettings.h"

namespace fmplat::reg {

// Any answer but "0" counts as yes, an empty one too.
bool IsWow64() { return fmplat::TestSettingBytes(fmplat::TestSetting::Wow64) != "0"; }

View ViewOfAccess(uint32_t access)
{
    // The 64-bit flag wins when both are set (0x0300 gives Reg64); other access bits are ignored.
    if (access & kKeyWow64_64Key)
        return View::Reg64;
    if (access & kKeyWow64_32Key)
        return View::Reg32;
    return IsWow64() ? View::Reg32 : View::Reg64;
}

namespace {
// What a failed write answers: refused rights, else the given code.
long writeFailure(long otherwise) { return LastWriteDenied() ? kErrorAccessDenied : otherwise; }
} // namespace

QString RegKey::child(const QString &subKey) const
{
    // An empty path stands for the hive's root, so no backslash is put before the first name.
    if (subKey.isEmpty())
        return m_path;
    return m_path.isEmpty() ? subKey : m_path + "\\" + subKey;
}

long RegKey::Open(Hive root, const QString &subKey, uint32_t access)
{
    // Comes first so that a failed Open leaves the object closed and not on its former key.
    Close();
    const View view = ViewOfAccess(access);
    // An empty subKey is the hive's root and opens without a check. Access rights are not tested
    // here; a refusal shows at the first write.
    if (!subKey.isEmpty() && !KeyExists(root, subKey, view))
        return kErrorFileNotFound;
    m_root = root;
    m_path = subKey;
    m_view = view;
    m_open = true;
    return kErrorSuccess;
}

long RegKey::Create(Hive root, const QString &subKey, uint32_t access, uint32_t options, bool *created)
{
    Close();
    const View view = ViewOfAccess(access);
    // Asked before CreateKey, whose answer does not tell a new key from an old one. For an
    // existing key the volatile option has no effect.
    const bool existed = subKey.isEmpty() || KeyExists(root, subKey, view);
    if (!existed && !CreateKey(root, subKey, view, options & kOptionVolatile))
        return writeFailure(kErrorWriteFault);
    if (created)
        *created = !existed;
    m_root = root;
    m_path = subKey;
    m_view = view;
    m_open = true;
    return kErrorSuccess;
}

long RegKey::Close()
{
    // m_root and m_view keep their last values, so they mean something only while m_open is true.
    m_open = false;
    m_path.clear();
    return kErrorSuccess;
}

long RegKey::QueryValue(const QString &name, Value *out) const
{
    if (!m_open)
        return kErrorInvalidHandle;
    return GetValue(m_root, m_path, name, out, m_view) ? kErrorSuccess : kErrorFileNotFound;
}

long RegKey::QueryString(const QString &name, QString *out) const
{
    if (!m_open)
        return kErrorInvalidHandle;
    // A value of another type gives the same code as a missing one.
    return GetString(m_root, m_path, name, out, m_view) ? kErrorSuccess : kErrorFileNotFound;
}

long RegKey::QueryDword(const QString &name, uint32_t *out) const
{
    if (!m_open)
        return kErrorInvalidHandle;
    return GetDword(m_root, m_path, name, out, m_view) ? kErrorSuccess : kErrorFileNotFound;
}

long RegKey::SetValue(const QString &name, const Value &value)
{
    if (!m_open)
        return kErrorInvalidHandle;
    // The reg:: prefix is needed: inside the class the plain name would find the member function
    // and not the registry's.
    return reg::SetValue(m_root, m_path, name, value, m_view) ? kErrorSuccess : writeFailure(kErrorWriteFault);
}

long RegKey::SetString(const QString &name, const QString &text) { return SetValue(name, StringValue(text)); }

long RegKey::SetDword(const QString &name, uint32_t value) { return SetValue(name, DwordValue(value)); }

long RegKey::DeleteValue(const QString &name)
{
    if (!m_open)
        return kErrorInvalidHandle;
    return reg::DeleteValue(m_root, m_path, name, m_view) ? kErrorSuccess : writeFailure(kErrorFileNotFound);
}

long RegKey::DeleteTree(const QString &subKey)
{
    if (!m_open)
        return kErrorInvalidHandle;
    if (subKey.isEmpty())
        return kErrorInvalidParameter; // the held key itself is never removed through itself
    return reg::DeleteTree(m_root, child(subKey), m_view) ? kErrorSuccess : writeFailure(kErrorFileNotFound);
}

long RegKey::DeleteSubKey(const QString &subKey)
{
    if (!m_open)
        return kErrorInvalidHandle;
    if (subKey.isEmpty())
        return kErrorInvalidParameter;
    const QString path = child(subKey);
    // SubKeys gives an empty list for a missing key too, so existence is settled first. Values in
    // the key do not stop its removal, only sub-keys do.
    if (!KeyExists(m_root, path, m_view))
        return kErrorFileNotFound;
    if (!SubKeys(m_root, path, m_view).isEmpty())
        return kErrorKeyHasChildren;
    return reg::DeleteTree(m_root, path, m_view) ? kErrorSuccess : writeFailure(kErrorFileNotFound);
}

long RegKey::EnumKey(int index, QString *name) const
{
    if (!m_open)
        return kErrorInvalidHandle;
    // The list is read anew on each call. A caller that deletes while counting up would skip keys,
    // as later ones move down; it should count down or stay at index 0.
    QStringList names = SubKeys(m_root, m_path, m_view);
    if (index < 0 || index >= names.size())
        return kErrorNoMoreItems;
    if (name)
        *name = names[index];
    return kErrorSuccess;
}

long RegKey::EnumValue(int index, QString *name) const
{
    if (!m_open)
        return kErrorInvalidHandle;
    const QStringList names = ValueNames(m_root, m_path, m_view);
    if (index < 0 || index >= names.size())
        return kErrorNoMoreItems;
    if (name)
        *name = names[index];
    return kErrorSuccess;
}

// Leaves *hive alone when the name is unknown.
bool ParseHiveName(const QString &text, Hive *hive)
{
    const QString t = text.toUpper();
    if (t == "HKEY_LOCAL_MACHINE" || t == "HKLM")
        *hive = Hive::LocalMachine;
    else if (t == "HKEY_CURRENT_USER" || t == "HKCU")
        *hive = Hive::CurrentUser;
    else if (t == "HKEY_CLASSES_ROOT" || t == "HKCR")
        *hive = Hive::ClassesRoot;
    else
        return false;
    return true;
}

// Gives the long form, which ParseHiveName accepts, so an exported key line can be imported again.
QString HiveName(Hive hive)
{
    switch (hive) {
    case Hive::LocalMachine: return "HKEY_LOCAL_MACHINE";
    case Hive::CurrentUser: return "HKEY_CURRENT_USER";
    case Hive::ClassesRoot: return "HKEY_CLASSES_ROOT";
    }
    return QString();
}

} // namespace fmplat::reg
