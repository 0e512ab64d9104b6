// A file-backed registry with the shape the programs expect of the Windows one:
// hives (local machine, the current user per user id, classes root as the merged
// view of the two "Software\Classes" keys), keys with sub-keys and typed values,
// and the 32-bit view that redirects to "WOW6432Node" keys.
//
// One registry per machine, whichever program runs and from wherever:
// - the machine hive "HKLM.json" in /var/lib/fennmark/registry, root's,
//   readable by everybody; a process without root reads it and its writes
//   are refused (LastWriteDenied);
// - the current user's hive "HKCU.json" in the desktop user's
//   $XDG_CONFIG_HOME/fennmark/registry (user/DesktopUser.h), that user's own,
//   also when a root process writes it: such a process reads, locks and
//   writes it with the user's identity, never through a link.
// A test build's FM_REGISTRY_ROOT puts both in one folder ("HKLM.json",
// "HKCU-<uid>.json"), where whoever runs may write them.
//
// Volatile keys (created with isVolatile) live in the same layout in folders
// below /run that the system empties at boot, so they vanish as Windows'
// volatile keys vanish at restart: /run/fennmark/registry for the machine,
// the desktop user's runtime folder's "fennmark-registry" for the user;
// a test build's FM_REGISTRY_VOLATILE_ROOT puts both in one folder.
//
// A writer holds an exclusive flock on the ".lock" beside the one hive file
// it changes and replaces that file atomically, so a reader (who takes no
// lock) never sees half a file. A removal touches only hives that hold the
// key: it never makes a folder of its own.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace fmplat::reg {

enum class Hive { LocalMachine, CurrentUser, ClassesRoot };
enum class View { Default, Reg32, Reg64 };

// Value types with the Windows numbers.
enum : uint32_t {
    kRegNone = 0,
    kRegSz = 1,
    kRegExpandSz = 2,
    kRegBinary = 3,
    kRegDword = 4,
    kRegMultiSz = 7,
    kRegQword = 11,
};

struct Value {
    uint32_t type = kRegNone;
    QByteArray data; // as Windows stores it: REG_SZ is UTF-16LE with its terminating zero
};

// The folder of the machine hive (and the secret file):
// /var/lib/fennmark/registry, or a test build's FM_REGISTRY_ROOT.
QString RegistryRoot();

// True when this thread's last write (create, set, delete) failed because
// this process may not change that hive: the machine's without root, or a
// user folder that does not lie where it should.
bool LastWriteDenied();

// Key paths use '\' (a '/' is taken as '\'); names compare without regard to case.
bool KeyExists(Hive hive, const QString &key, View view = View::Default);
// A new key below a volatile one is volatile itself; an existing key keeps
// where it is.
bool CreateKey(Hive hive, const QString &key, View view = View::Default, bool isVolatile = false);
// Removes the key with everything below it; false when it did not exist.
bool DeleteTree(Hive hive, const QString &key, View view = View::Default);
QStringList SubKeys(Hive hive, const QString &key, View view = View::Default);
QStringList ValueNames(Hive hive, const QString &key, View view = View::Default);

// The value "" is the key's default value. SetValue creates missing keys.
bool GetValue(Hive hive, const QString &key, const QString &name, Value *out, View view = View::Default);
bool SetValue(Hive hive, const QString &key, const QString &name, const Value &value, View view = View::Default);
bool DeleteValue(Hive hive, const QString &key, const QString &name, View view = View::Default);

// REG_SZ helpers: the text as UTF-16LE with a terminating zero, and back (up to
// the first zero). GetString is false for a missing value or another type.
Value StringValue(const QString &text);
QString StringText(const Value &value);
// REG_DWORD: four bytes, little endian.
Value DwordValue(uint32_t number);
bool GetString(Hive hive, const QString &key, const QString &name, QString *out, View view = View::Default);
bool SetString(Hive hive, const QString &key, const QString &name, const QString &text, View view = View::Default);
bool GetDword(Hive hive, const QString &key, const QString &name, uint32_t *out, View view = View::Default);

// The machine's secret values (the update proxy's password). They live apart
// from the hives, in "HKLM-secret.json" beside them, which only root writes,
// created with mode 0600: the ordinary hives stay readable by the desktop user
// while a secret is not. A reader gets a secret only when it runs as root and
// the file is root's own, a regular file, and closed to group and others;
// otherwise GetSecret is false, as for a missing value. Key paths are taken
// literally (no 32-bit view).
QString SecretFile();
bool GetSecret(const QString &key, const QString &name, QString *out);
bool SetSecret(const QString &key, const QString &name, const QString &text);
bool DeleteSecret(const QString &key, const QString &name);

} // namespace fmplat::reg
