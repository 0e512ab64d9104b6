// The update progress notifier: other programs follow an update through
// "sarnic_notify.dat" in the program folder (UTF-8 INI, section "common":
// nreboot, progress, result, state) and the registered message
// "msg_sarnic_notify_{6275C519-9C27-4fd1-8F6E-08FD7CBB58E1}" broadcast after
// each change. The file goes away at the next reboot.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <mutex>

namespace upwell {

inline const QString kNotifyMessageName = QStringLiteral("msg_sarnic_notify_{6275C519-9C27-4fd1-8F6E-08FD7CBB58E1}");

class KUpdateNotifier {
public:
    static KUpdateNotifier &Instance();
    void Init(const QString &folder, bool enable);
    void SetProgress(uint32_t state, int percent);
    void SetResult(uint32_t result, uint32_t reboot);
    QString filePath() const { return m_path; }

    // How the change is announced (default: a broadcast to every top-level
    // window); tests count the calls.
    std::function<void()> broadcast;

private:
    KUpdateNotifier();
    void save();
    void announce();
    std::mutex m_lock;
    QString m_folder, m_path;
    uint32_t m_state = 0, m_result = 0, m_nreboot = 0, m_progress = 0;
    bool m_enabled = false;
};

} // namespace upwell
