# Sourced by fixture scripts (and tests/support/FmTestSupport.cpp) that fill
# a volume through a FUSE mount and then read it raw or keep its image.
#
# umount returns before the daemon of a FUSE file system ends, unless the
# kernel serves it as a block device's (fuseblk); exfat-fuse writes its
# allocation bitmap, ntfs-3g its last records, only as it ends. An image
# kept, or a device read, before then lacks them.
#
# fuse_released SOURCE: returns once the daemon that served from SOURCE has
# let it go and what it wrote has reached SOURCE's medium (for a loop device
# its backing file). A block device is let go when an exclusive open
# succeeds (such daemons hold their device with O_EXCL, which other
# programs' probes do not); an image file when no process holds it open.
fuse_released() {
  python3 - "$1" <<'PY' || return 1
import errno, os, stat, sys, time
source = sys.argv[1]
st = os.stat(source)
end = time.monotonic() + 300

def held():
    if stat.S_ISBLK(st.st_mode):
        try:
            os.close(os.open(source, os.O_RDONLY | os.O_EXCL))
            return False
        except OSError as e:
            if e.errno != errno.EBUSY:
                raise
            return True
    for pid in os.listdir("/proc"):
        if not pid.isdigit() or int(pid) == os.getpid():
            continue
        try:
            fds = os.listdir("/proc/%s/fd" % pid)
        except OSError:
            continue
        for fd in fds:
            try:
                s = os.stat("/proc/%s/fd/%s" % (pid, fd))
            except OSError:
                continue
            if (s.st_dev, s.st_ino) == (st.st_dev, st.st_ino):
                return True
    return False

while held():
    if time.monotonic() > end:
        sys.exit("fuse_released: %s is still held" % source)
    time.sleep(0.02)
PY
  sync "$1"
}

# fuse_unmount POINT SOURCE: unmounts the FUSE file system at POINT, served
# from SOURCE, and waits as fuse_released does.
fuse_unmount() {
  umount "$1" || return 1
  fuse_released "$2"
}
