// upwell, the updater program.
#include "App.h"
#include "Updater.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return upwell::UpwellMain(arguments, std::make_unique<upwell::StandInUi>(), std::make_unique<upwell::run::KUpdater>());
}
