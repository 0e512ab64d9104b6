// Shared pieces of the box and pop-up tests: upwell's window data with the
// string table chosen the way the program chooses it, a temporary registry,
// a message pump, and clicks on a control of a self-contained dialog.
#pragma once

#include "VxDialogView.h"
#include "VxDpi.h"
#include "VxResources.h"
#include "VxSkin.h"
#include "VxStyle.h"
#include "WinUi.h"
#include "registry/Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace boxtest {

// The program folder of the tests, with the files that make LoadUiStrings
// take table 60011 (English, language 1) or 60010 (Simplified Chinese, 0).
inline void UseWindowData(std::uint32_t table)
{
    vx::VxResourceSettings &s = vx::VxResourceSettings::Instance();
    s = vx::VxResourceSettings();
    s.programFolder = QStringLiteral(FM_FIXTURE_DIR "/upwell_windows_boxes");
    QDir(s.programFolder).removeRecursively();
    QDir().mkpath(s.programFolder + "/ressrc/chs");
    s.programName = QStringLiteral("upwelltest");
    s.moduleName = QStringLiteral("upwell");
    QFile svr(s.programFolder + "/ressrc/chs/sarnic.svr");
    ASSERT_TRUE(svr.open(QIODevice::WriteOnly));
    svr.write("[Common]\nTryNo=1026\n");
    svr.close();
    QFile user(s.programFolder + "/fm_user_data.ini");
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.write(table == 60010 ? "[General]\nLanguageID=0\n" : "[General]\nLanguageID=1\n");
    user.close();
    vx::VxDpi::Reset();
    vx::LoadToolkitData();
    ASSERT_EQ(vx::VxString::Instance().LoadedTable(), table);
}

// Every value of the local machine hive below key as "key|name=text".
inline void CollectValues(const QString &key, QStringList *out)
{
    namespace reg = fmplat::reg;
    for (const QString &name : reg::ValueNames(reg::Hive::LocalMachine, key, reg::View::Reg64)) {
        QString text;
        reg::GetString(reg::Hive::LocalMachine, key, name, &text, reg::View::Reg64);
        *out << key + QLatin1Char('|') + name + QLatin1Char('=') + text;
    }
    for (const QString &sub : reg::SubKeys(reg::Hive::LocalMachine, key, reg::View::Reg64))
        CollectValues(key.isEmpty() ? sub : key + QLatin1Char('\\') + sub, out);
}

// A registry of its own for one test.
struct RegistryScope {
    QTemporaryDir dir;
    QByteArray old = qgetenv("FM_REGISTRY_ROOT");
    RegistryScope() { qputenv("FM_REGISTRY_ROOT", dir.path().toUtf8()); }
    ~RegistryScope()
    {
        if (old.isEmpty())
            qunsetenv("FM_REGISTRY_ROOT");
        else
            qputenv("FM_REGISTRY_ROOT", old);
    }
    // Every value of the machine hive, sorted.
    QStringList Values() const
    {
        QStringList values;
        CollectValues(QString(), &values);
        values.sort();
        return values;
    }
};

// Runs this thread's messages for ms milliseconds or until done() holds.
inline bool Pump(int ms, const std::function<bool()> &done = {})
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    fmwin::MSG msg;
    for (;;) {
        while (fmwin::PeekMessageW(&msg, nullptr, 0, 0, fmwin::PM_REMOVE)) {
            fmwin::TranslateMessage(&msg);
            fmwin::DispatchMessageW(&msg);
        }
        if (done && done())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return !done;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The screen point in the middle of control id of a dialog.
inline vx::POINT CentreOf(vx::VxDialogWindow &box, int id)
{
    vx::RECT wr;
    fmwin::GetWindowRect(box.Window(), &wr);
    vx::CVxWindow *c = box.FindItem(id);
    EXPECT_NE(c, nullptr) << "control " << id;
    const vx::RECT r = c ? c->Rect() : vx::RECT{};
    return vx::POINT{wr.left + (r.left + r.right) / 2, wr.top + (r.top + r.bottom) / 2};
}

inline void Click(vx::VxDialogWindow &box, int id)
{
    const vx::POINT p = CentreOf(box, id);
    fmwin::headless::injectMouse(fmwin::headless::Mouse::Move, p.x, p.y);
    fmwin::headless::injectMouse(fmwin::headless::Mouse::LeftDown, p.x, p.y);
    fmwin::headless::injectMouse(fmwin::headless::Mouse::LeftUp, p.x, p.y);
}

// Something to do inside a modal loop, once, after ms milliseconds.
inline std::function<void()> &Pending()
{
    static std::function<void()> f;
    return f;
}
inline void Later(int ms, std::function<void()> action)
{
    Pending() = std::move(action);
    fmwin::SetTimer(nullptr, 0x7A11, fmwin::UINT(ms), [](vx::HWND, vx::UINT, fmwin::UINT_PTR id, vx::DWORD) {
        fmwin::KillTimer(nullptr, id);
        auto f = std::move(Pending());
        Pending() = nullptr;
        if (f)
            f();
    });
}

} // namespace boxtest
