// Disks that come and go, as on a machine where other programs attach and
// detach loop devices every moment: a thread attaches copies of a template
// image (each with its partitions), shown in a test's own sysfs view for a
// moment, and detaches them again, until it is stopped and has made at least
// the cycles asked for. Each disk is shown before it is attached and hidden
// before it is detached, so whatever watches the view sees it arrive, and a
// number another program takes afterwards is not shown. Loop devices
// attached later take the lowest free numbers, so they sort before a disk
// attached earlier.
#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <thread>

#include "FmTestSupport.h"
#include "SysfsView.h"

namespace fmtest {

class LoopChurn {
public:
    LoopChurn(SysfsView *view, const QString &templateImage, const QString &folder, int minimumCycles)
        : m_view(view), m_template(templateImage), m_folder(folder), m_minimum(minimumCycles)
    {
        m_thread = std::thread([this] { run(); });
    }
    ~LoopChurn() { stop(); }
    LoopChurn(const LoopChurn &) = delete;
    LoopChurn &operator=(const LoopChurn &) = delete;

    // Returns once the cycles asked for are made (or a cycle failed).
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    int cycles() const { return m_cycles.load(); }
    bool failed() const { return m_failed.load(); }

private:
    void run()
    {
        std::mt19937 random(70);
        for (int i = 0; !m_failed && (!m_stop || i < m_minimum); ++i) {
            const QString image = QStringLiteral("%1/churn-%2.img").arg(m_folder).arg(i % 4);
            QFile::remove(image);
            if (Run("cp", {"--sparse=always", m_template, image}) != 0) {
                m_failed = true;
                return;
            }
            // The free number may go to another program meanwhile: another one then.
            std::unique_ptr<LoopDevice> loop;
            QString node;
            for (int attempt = 0; attempt < 20 && !(loop && loop->ok()); ++attempt) {
                if (!node.isEmpty())
                    m_view->Hide(node);
                node = FreeLoopNode();
                if (node.isEmpty() || !m_view->Show(node))
                    break;
                loop = std::make_unique<LoopDevice>(image, true, false, node);
            }
            if (!loop || !loop->ok()) {
                if (!node.isEmpty())
                    m_view->Hide(node);
                m_failed = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(30 + random() % 150));
            m_view->Hide(node);
            loop.reset();
            ++m_cycles;
        }
    }

    SysfsView *m_view;
    QString m_template;
    QString m_folder;
    int m_minimum;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_failed{false};
    std::atomic<int> m_cycles{0};
    std::thread m_thread;
};

} // namespace fmtest
