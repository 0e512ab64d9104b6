// A Qt image-format plug-in for tests only. Every time Qt asks it whether it
// can read some bytes it notes the asking process in the file named by
// FM_TEST_IMAGE_PROBE_LOG (so a test can tell which process ever guessed the
// format of found data), and bytes that carry the marker in their first 64
// make it crash with a real segmentation fault, as a decoder with a bug would.
#include <QIODevice>
#include <QImageIOPlugin>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr char kMarker[] = "FMCRASH-MARKER";

void noteProbe(const QByteArray &head)
{
    const QByteArray log = qgetenv("FM_TEST_IMAGE_PROBE_LOG");
    if (log.isEmpty())
        return;
    const int fd = ::open(log.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    const QByteArray line = QByteArray::number(qlonglong(::getpid())) + " " + head.left(64).toHex() + "\n";
    [[maybe_unused]] const ssize_t n = ::write(fd, line.constData(), size_t(line.size()));
    ::close(fd);
}

} // namespace

class CrashImageFormat : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "CrashImageFormat.json")
public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override
    {
        const QByteArray head = device && device->isReadable() ? device->peek(64) : QByteArray();
        noteProbe(head);
        if (head.contains(kMarker)) {
            volatile int *nowhere = nullptr;
            *nowhere = 1; // the fault a broken decoder makes
        }
        Q_UNUSED(format);
        return {};
    }
    QImageIOHandler *create(QIODevice *, const QByteArray &) const override { return nullptr; }
};

#include "CrashImageFormat.moc"
