/*
 * Keeps an update's state, progress, result and reboot need in memory, and on a change writes them
 * to a file before announcing it, so that a listener woken by the message can read the new values.
 * Init sets the path and the switch and must come first, as SetProgress and SetResult do nothing
 * while disabled. m_lock is held through save and announce.
 */
#include "Notifier.h"

#include "Ini.h"
#include "WinUi.h"
#include "shell/Shell.h"

#include <QFileInfo>

#include <algorithm>

namespace upwell {

KUpdateNotifier::KUpdateNotifier()
{
    broadcast = [] {
        // Registering the same text yields the same id in other programs, which is how they
        // recognise the message; 0 means failure.
        static const fmwin::UINT id = fmwin::RegisterWindowMessageW(
            reinterpret_cast<const char16_t *>(kNotifyMessageName.utf16()));
        if (id)
            fmwin::PostMessageW(fmwin::HWND_BROADCAST, id, 0, 0);
    };
}

KUpdateNotifier &KUpdateNotifier::Instance()
{
    static KUpdateNotifier notifier;
    return notifier;
}

void KUpdateNotifier::Init(const QString &folder, bool enable)
{
    std::lock_guard lk(m_lock);
    m_folder = folder;
    m_path = folder + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
             QStringLiteral("sarnic_notify.dat");
    m_enabled = enable;
    if (!enable)
        return;
    m_state = 1, m_progress = 0, m_result = 0, m_nreboot = 0;
    save();
    if (QFileInfo::exists(m_path))
        fmplat::shell::MoveFileDelayed(m_path, QString());
    announce();
}

void KUpdateNotifier::SetProgress(uint32_t state, int percent)
{
    std::lock_guard lk(m_lock);
    if (!m_enabled)
        return;
    // Clamped while still signed: -5 becomes 0, where casting first would give a huge number.
    const uint32_t clamped = uint32_t(std::clamp(percent, 0, 100));
    if (state == m_state && clamped == m_progress)
        return;
    m_state = state;
    m_progress = clamped;
    save();
    announce();
}

void KUpdateNotifier::SetResult(uint32_t result, uint32_t reboot)
{
    std::lock_guard lk(m_lock);
    if (!m_enabled)
        return;
    m_nreboot = reboot;
    m_state = 5;
    m_result = result;
    save();
    announce();
}

void KUpdateNotifier::save()
{
    fm::ini::KIniWrapper ini;
    // Loading first brings in the earlier nreboot, so Init's zero does not erase a need already in
    // the file.
    ini.LoadFile(m_path, fm::ini::kUtf8, true);
    // A reboot need once announced stays announced.
    if (ini.GetInt(QStringLiteral("common"), QStringLiteral("nreboot")) != 0)
        m_nreboot = 1;
    ini.SetInt(QStringLiteral("common"), QStringLiteral("state"), int32_t(m_state));
    ini.SetInt(QStringLiteral("common"), QStringLiteral("progress"), int32_t(m_progress));
    ini.SetInt(QStringLiteral("common"), QStringLiteral("result"), int32_t(m_result));
    ini.SetInt(QStringLiteral("common"), QStringLiteral("nreboot"), int32_t(m_nreboot));
    ini.SaveFile(m_path, fm::ini::kUtf8);
}

void KUpdateNotifier::announce()
{
    // Runs with m_lock held, so a replacement must not call Init, SetProgress or SetResult: the
    // mutex is not recursive.
    if (broadcast)
        broadcast();
}

} // namespace upwell
