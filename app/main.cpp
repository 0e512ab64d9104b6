// Until the application's windows exist, Veskar loads the engine and lists
// the devices it sees.
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <cstdio>

#include "krinto/Krinto.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLibrary lib(QDir(QCoreApplication::applicationDirPath()).filePath("libKrinto.so"));
    auto get = reinterpret_cast<GetKrintoObjFn>(lib.resolve("GetKrintoObj"));
    IMKrinto *root = get ? get() : nullptr;
    if (!root) {
        std::fprintf(stderr, "Init Lib Error!\n");
        return -1;
    }
    QList<IMDevice *> *devices = nullptr;
    root->GetDeviceList(nullptr, &devices, true);
    std::printf("Fennmark: the main window is not built yet; devices the engine sees:\n");
    if (devices)
        for (IMDevice *d : *devices)
            std::printf("  %s  %s  %llu bytes\n", qPrintable(d->GetPath()), qPrintable(d->GetDisplayName()),
                        static_cast<unsigned long long>(d->GetSize()));
    return 0;
}
