/*
 * Registers a gtest environment that creates the QCoreApplication and points two environment
 * variables into one temporary folder. The two path functions only read those variables back, so
 * they give these folders only after SetUp() has run.
 */
#include "PeripheryTestEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // QCoreApplication keeps referring to argc and argv, so they must outlive this function.
        static int argc = 1;
        static char name[] = "periphery-test";
        static char *argv[] = {name, nullptr};
        m_app = new QCoreApplication(argc, argv);
        qputenv("FM_REGISTRY_ROOT", QFile::encodeName(dir().path() + "/registry"));
        qputenv("FM_APPLICATIONS_DIR", QFile::encodeName(dir().path() + "/applications"));
    }
    static QTemporaryDir &dir()
    {
        static QTemporaryDir d;
        return d;
    }

private:
    QCoreApplication *m_app = nullptr; // kept until the process ends
};

// gtest takes ownership of the environment and deletes it.
const auto *const g_env = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace

namespace periphery {
QString RegistryRoot() { return qEnvironmentVariable("FM_REGISTRY_ROOT"); }
QString ApplicationsDir() { return qEnvironmentVariable("FM_APPLICATIONS_DIR"); }
} // namespace periphery
