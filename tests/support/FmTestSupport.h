// Helpers for tests that build real fixtures with real tools.
#pragma once

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <functional>

class QProcess;

namespace fmtest {

bool IsRoot();
bool HaveTool(const QString &name);
// How long a test waits for what it started to happen (a helper to say it
// is ready, a listing, a window): an upper bound far above need, since on a
// busy machine starting python3 through an interpreter shim alone has taken
// 12 s. Every wait ends as soon as the thing happened, so only a fault ever
// waits this long.
constexpr int kPatienceMs = 300000;
// How long a fixture may take to make (a script that builds and fills
// volumes, a set of sample files): they are made once and cached, and on a
// busy machine their tools may take many minutes.
constexpr int kFixtureMs = 1800000;
// Runs a program (a tool that makes or checks a fixture, mostly); returns its
// exit code (-1 when it did not start or did not end in time). Output goes to
// *output when given.
int Run(const QString &program, const QStringList &args, QByteArray *output = nullptr, int timeoutMs = kFixtureMs);

// Unmounts a folder, trying again while the kernel still calls it busy (udev and
// blkid probe fresh mounts for a moment) and detaching it lazily at last, so a
// test never leaves a mount (and with it its loop device) behind. True when the
// folder is no longer a mount point.
bool Unmount(const QString &point);
// Unmounts a FUSE file system served from `source` (a block device or an
// image file) and returns once its daemon has let `source` go and what it
// wrote has reached the medium: umount returns before such a daemon ends,
// and some write their last blocks only as they end (fuse_released in
// tests/support/fuse-unmount.sh). False when the folder stays mounted or
// `source` is still held after `ms`.
bool UnmountFuseDisk(const QString &point, const QString &source, int ms = kPatienceMs);
// The shell functions behind it (tests/support/fuse-unmount.sh), for a
// fixture script to source: fuse_unmount POINT SOURCE.
QString FuseUnmountScript();
// Runs the event loop until `done` holds or `ms` pass; false on time-out.
bool WaitFor(const std::function<bool()> &done, int ms = kPatienceMs);
// The first line a started helper (a local server, a stand-in program)
// writes on its output when it is ready (its port, "ready"), trimmed; empty
// when it ended first or said nothing for ms.
QByteArray ReadyLine(QProcess *helper, int ms = kPatienceMs);
// What a started helper writes into a file in one step once it is ready
// (its port), trimmed; empty when it ended first or wrote nothing for ms.
QByteArray ReadyFile(const QString &path, QProcess *helper, int ms = kPatienceMs);
// Writes out what a test wrote, as far as it must reach and no further: a
// machine-wide sync() would also wait for every other file system of the
// machine, and one whose disk stopped answering (another program's FUSE
// disk, a loop device whose backing went away) keeps it asleep for minutes.
//
// SyncFileSystem: everything written to the mounted file system that holds
// `pathInIt` reaches its device (syncfs), before that device is read raw.
// SyncFile: the data of one file reaches its medium (fsync); for a device
// node, what was written through it (a tool writing a partition, a FUSE file
// system's daemon) reaches the device, for a loop device its backing file.
// A disk's node and each partition's node have caches of their own: name
// each one written through. False when the path cannot be opened or the
// call fails.
bool SyncFileSystem(const QString &pathInIt);
bool SyncFile(const QString &path);
// Runs "sh -c script"; returns the exit code.
int Shell(const QString &script, QByteArray *output = nullptr, int timeoutMs = kFixtureMs);
// Runs a systemd unit's `ExecCondition=/bin/sh -c '<script>' <name> "<arg>"`
// line as systemd would ("$$" is "$", "%%" is "%"); its exit code, -1 when
// the unit has no such line.
int RunUnitCondition(const QString &unitText);
// The fixture cache folder in the build tree (created on demand).
QString FixtureDir();
// Makes the fixture folder `folder` with the shell script `script` (given
// the folder; it writes "ok" into it last) unless it is made already. Test
// programs and their cases run side by side: one makes it, the others wait
// on its lock and find it made, and none removes what another is still
// making. False when the script failed.
bool MakeFixtureFolderOnce(const QString &folder, const QString &script);
// Builds (once, cached in the build tree) the fixture folder
// FixtureDir()/`name` with the bash script `script`, given the folder and
// `args`; the script writes "done" into the folder last. The folder is made
// anew when the script or its arguments changed since it was made (the
// "done" file keeps their digest), so a cache a checkout kept from an older
// script is not taken for the new one's. Test programs that run side by side
// wait for each other. Empty (with a test failure) when the script failed.
QString BuildScriptFixture(const QString &name, const QString &script, const QStringList &args = {});
// A QTemporaryDir template for a folder whose whole path must be root's alone
// (what root runs in a test, an install folder). In a root run it lies
// outside the checkout, "/var/lib/fmtest-<what>-<pid>-XXXXXX": root's on
// every Debian machine, wherever the checkout is (a clone under /tmp, in a
// user's home, in /srv), and executable, unlike /run on some machines. The
// folder is made with mode 0700; a case whose programs run as another account
// opens it itself. Without root it lies in the build tree (nothing runs as
// root then). what: a few lower-case letters.
QString RootOnlyTemplate(const QString &what);
// A QTemporaryDir template for the folder of a test's own Veskar instance
// places (FM_INSTANCE_DIR): a channel is a socket, whose whole path must fit
// in 107 bytes, so this path is short whatever TMPDIR or the checkout's place
// is. In a root run it is RootOnlyTemplate's, else "/tmp/fmtest-<what>-<pid>-XXXXXX".
QString InstancePlaceTemplate(const QString &what);
// A program of the build (a test build, a shipped program) as root may run
// it: in a root run, a copy in a root-only folder of this test program's own
// (made once, removed at its end), since the programs that run as root refuse
// to start from a path another account could change, and the build tree may
// lie in one; the program itself otherwise. Empty when it cannot be copied.
// The copy's folder is open to every account to read, so root may also start
// it as another account (the preview worker as the desktop user), whose
// access to the checkout (a home of mode 0700) nothing promises. besides:
// files or folders beside the program that it loads, copied with it. A
// folder (of plug-ins another account loads) is copied whole the same way.
QString RootRunnable(const QString &program, const QStringList &besides = {});
// Names the build's device-call helper, as root may run it (RootRunnable),
// through FM_DEVICE_HELPER for this program and the programs it starts: root
// runs no helper from a checkout another account owns (a clone in a home),
// and device calls would then stay in the calling process.
void UseRootRunnableDeviceHelper();
// A path under ../shared/data, or empty when the file is not there.
QString SharedData(const QString &name);
// An ".xz" sample unpacked once (sparse) into the fixture folder; empty on failure.
QString UnpackedSharedImage(const QString &packedPath);
QByteArray Sha256OfFile(const QString &path);
QByteArray Sha256(const QByteArray &data);

// One whole disk in a sysfs tree of a test's own (FM_SYSFS_ROOT): its folder
// devices/<busPath>/block/<name> with "dev", "size" (512-byte units),
// "removable" and the logical block size, linked from class/block/<name> and
// dev/block/<devNumber>. A bus path holding "/usb" puts it on the USB bus.
// No device node is made: the disk can be described without one.
bool WriteSysfsDisk(const QString &root, const QString &name, const QString &busPath, const QString &devNumber,
                    quint64 sectors, bool removable);

// Puts back, when it goes, the value an environment variable had when it was
// made (or unsets it): a case that points FM_REGISTRY_ROOT at a folder of its
// own leaves the test program's registry in the build tree to the cases
// after it, never the machine's own.
class RestoredEnv {
public:
    explicit RestoredEnv(const char *name);
    ~RestoredEnv();
    RestoredEnv(const RestoredEnv &) = delete;
    RestoredEnv &operator=(const RestoredEnv &) = delete;

private:
    const char *m_name;
    QByteArray m_value;
    bool m_wasSet;
};

// A port of 127.0.0.1 free now and kept for this program (no other program
// is given it while this one runs), made the port of Veskar's file server
// for the preview worker (FM_PREVIEW_PORT) in this program and the test
// builds it starts (a worker started through MProcess needs it among its
// extra variables): another program's file server on the usual port, a
// Veskar of the machine or another test program, is never this one's. 0
// when none.
quint16 UseOwnPreviewPort();

// No disk of the machine in the device list: FM_PHYSICAL_DRIVES names one
// that does not exist, so a test (and every program it starts) that scans
// images never walks the machine's disks, however many are attached. True,
// to be called from a namespace-scope initialiser as well.
bool ListNoMachineDisks();

// An attached loop device; detached on destruction. It is marked to detach
// itself when its last user closes it, and this object keeps it open, so a
// test program that is killed leaves it behind no longer than its mounts.
class LoopDevice {
public:
    // readOnly: a read-only device, whose backing file can be changed while
    // it is open (LOOP_CHANGE_FD), as a card is swapped in a reader. node:
    // the device to attach (FreeLoopNode), a free one when empty; not ok()
    // when another program took it first. sectorSize: the device's logical
    // sector size (4096 for a 4Kn disk), the kernel's default when 0.
    explicit LoopDevice(const QString &imagePath, bool partitions = false, bool readOnly = false,
                        const QString &node = QString(), quint32 sectorSize = 0);
    ~LoopDevice();
    LoopDevice(const LoopDevice &) = delete;
    LoopDevice &operator=(const LoopDevice &) = delete;
    bool ok() const { return !m_node.isEmpty(); }
    QString node() const { return m_node; }

private:
    QString m_node;
    int m_fd = -1;
};

// Attaches `file` to a free loop device, read-only and marked to detach
// itself at its last close from the start (LOOP_CONFIGURE: no reader, a
// probe of udev's included, comes before the mark, so nothing has to wait
// for a read to set it), with logical sectors of `sectorSize` bytes (0:
// 512). Returns an open descriptor of the device, whose close lets it go,
// and its node in *node; -1 with *error set when none could be attached.
// With `partitions`, the kernel reads its partition table at once and
// makes a node per partition ("/dev/loopNp1", ...).
int AttachReadOnlyLoop(const QString &file, unsigned sectorSize, QString *node, QString *error,
                       bool partitions = false);

// A loop device node that is free now ("/dev/loopN"), for a test that must
// name a device before it attaches it; empty when there is none. Another
// program may take it meanwhile: attaching it then fails.
QString FreeLoopNode();

// What tests make on the machine carries the prefix "fmtest-" and the id of
// the test program that made it, so that a killed program's leftovers can be
// told from those of a program still running (scripts/test-leftovers.sh).
//
// Removes what ended test programs left behind (accounts, their mounts and
// loop devices); runs once per test program, before it makes any of these.
void RemoveLeftoversOfEndedRuns();
// A QTemporaryDir template "<temp>/fmtest-<what>-<pid>-XXXXXX" for a folder
// that will hold mounts or loop images (what: a few lower-case letters).
QString RunFolderTemplate(const QString &what);

// Runs an account tool that edits the account files (useradd, userdel,
// groupdel) as Run does, again and again while another program holds their
// lock, until it could take it (within a bound far above need).
int RunAccountTool(const QString &tool, const QStringList &args, QByteArray *output = nullptr);

// An account of the test's own, "fmtest-<what>-<pid>" (what: at most eight
// lower-case letters or digits), with its own group and the given home (not
// made here), commented with the build folder; removed on destruction.
// A system account (no home, no group of its own) stands for a service account.
class TestAccount {
public:
    explicit TestAccount(const QString &what, const QString &home = QString(), bool system = false);
    ~TestAccount();
    TestAccount(const TestAccount &) = delete;
    TestAccount &operator=(const TestAccount &) = delete;
    bool ok() const { return m_ok; }
    QString name() const { return m_name; }
    uint uid() const { return m_uid; }
    uint gid() const { return m_gid; }

private:
    QString m_name;
    bool m_ok = false;
    uint m_uid = 0;
    uint m_gid = 0;
};

} // namespace fmtest

// Skips the test with a visible message when not root.
#define FM_REQUIRE_ROOT()                                                                   \
    do {                                                                                    \
        if (!fmtest::IsRoot())                                                              \
            GTEST_SKIP() << "needs root (loop devices, FUSE mounts): skipped, runs in CI";  \
    } while (0)

// Skips the test with a visible message when a fixture tool is missing.
#define FM_REQUIRE_TOOL(tool)                                                               \
    do {                                                                                    \
        if (!fmtest::HaveTool(tool))                                                        \
            GTEST_SKIP() << "needs the tool " << (tool) << ": skipped";                     \
    } while (0)
