// A small program that lists its own appended resources: one line per
// resource, "type id language size sha256". It always ends with 0, so a
// test sees that a program with a damaged container still starts.
#include "resource/Resources.h"

#include <QCryptographicHash>
#include <QFile>

#include <cstdio>

int main()
{
    fmplat::res::ResourceFile own;
    QString why;
    if (!own.Open(QFile::symLinkTarget("/proc/self/exe"), &why)) {
        std::printf("none: %s\n", qPrintable(why));
        return 0;
    }
    for (const fmplat::res::ContainerEntry &e : own.entries()) {
        // Read through the same path a program uses; large ones are streamed.
        QCryptographicHash hash(QCryptographicHash::Sha256);
        const QString tmp = QString("/tmp/fm_resource_probe_%1").arg(::getpid());
        if (!own.ExtractTo(e, tmp))
            return 1;
        QFile f(tmp);
        f.open(QIODevice::ReadOnly);
        hash.addData(&f);
        f.remove();
        std::printf("%s %u %u %llu %s\n", qPrintable(e.key.type), e.key.id, e.key.language,
                    static_cast<unsigned long long>(e.size), hash.result().toHex().constData());
    }
    // The call the programs make for one of their own.
    QByteArray xml;
    if (fmplat::res::LoadOwnResource("XML", 141, 0x0804, &xml))
        std::printf("own XML 141 %s\n", QCryptographicHash::hash(xml, QCryptographicHash::Sha256).toHex().constData());
    return 0;
}
