// A private machine for one upwell test: registry, volatile registry, named
// objects, window bus, program folder and Veskar's instance places in a
// temporary folder, and a fixed clock. A Veskar that a case starts (and the
// "Veskar /exit" upwell starts) meets only the case's own: never the channel
// of a Veskar that runs on the machine, root's or a user's.
#pragma once

#include "FmTestSupport.h"
#include "Machine.h"
#include "State.h"
#include "TestSettings.h"

#include <QDateTime>
#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace upwelltest {

inline const QDateTime kNow(QDate(2024, 3, 2), QTime(9, 5, 3, 7));

class UpwellEnv : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(QStringLiteral(FM_FIXTURE_DIR));
        ASSERT_TRUE(m_dir.isValid());
        for (const char *sub : {"prog", "reg", "vol", "obj", "bus", "instances", "runtime"})
            QDir(m_dir.path()).mkpath(QLatin1String(sub));
        ::chmod(QFile::encodeName(path("bus")).constData(), 01777);
        // Root instances below FM_INSTANCE_DIR (root's, open for reaching),
        // any other below the runtime folder (its user's alone).
        ::chmod(QFile::encodeName(path("instances")).constData(), 0755);
        ::chmod(QFile::encodeName(path("runtime")).constData(), 0700);
        set("FM_INSTANCE_DIR", path("instances"));
        set("XDG_RUNTIME_DIR", path("runtime"));
        set("FM_UPWELL_PROGRAM_DIR", path("prog"));
        set("FM_REGISTRY_ROOT", path("reg"));
        set("FM_REGISTRY_VOLATILE_ROOT", path("vol"));
        set("FM_NAMED_OBJECT_DIR", path("obj"));
        set("FM_WINUI_BUS_DIR", path("bus"));
        set("FM_WINUI_BACKEND", QStringLiteral("headless"));
        upwell::ResetMachine();
        upwell::ResetTestSettings();
        upwell::ResetState();
        upwell::machine().now = [] { return kNow; };
        upwell::State().SetAppDir(prog());
    }
    void TearDown() override
    {
        upwell::ResetMachine();
        upwell::ResetTestSettings();
        upwell::ResetState();
    }
    QString path(const char *sub) const { return m_dir.path() + QLatin1Char('/') + QLatin1String(sub); }
    QString prog() const { return path("prog") + QLatin1Char('/'); }
    QString root() const { return m_dir.path(); }
    static void set(const char *name, const QString &value) { qputenv(name, QFile::encodeName(value)); }

private:
    // The program folder holds what a root run of upwell starts: root's alone.
    static QString tempTemplate() { return fmtest::RootOnlyTemplate(QStringLiteral("upwell")); }
    fmtest::RestoredEnv m_instanceDir{"FM_INSTANCE_DIR"}, m_runtimeDir{"XDG_RUNTIME_DIR"};
    QTemporaryDir m_dir{tempTemplate()};
};

} // namespace upwelltest
