#include "DiskInfoForReport.h"

#include <QSet>
#include <atomic>
#include <memory>
#include <QThread>
#include <unistd.h>

#include "SdkWrapper.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

DiskInfoForReport::DiskInfoForReport() = default;

DiskInfoForReport::~DiskInfoForReport()
{
    for (QThread *t : m_earlier) {
        t->wait();
        deleteCollector(t);
    }
    if (m_collector) {
        m_collector->wait();
        deleteCollector(m_collector);
    }
    delete m_trimTag.exchange(nullptr);
    delete m_rawTag.exchange(nullptr);
}

QString DiskInfoForReport::fileSystemTagName(int type)
{
    static const char *const names[] = {"unknow", "ntfs", "fat32", "fat16", "extfat",
                                        "hfsp",   "apfs", "zero",  "freespace"};
    return QString::fromLatin1(type >= 0 && type <= 8 ? names[type] : names[0]);
}

DiskInfoForReport::Snapshot DiskInfoForReport::snapshotOfDeviceList()
{
    Snapshot s;
    SdkWrapper *wrapper = SdkWrapper::instance();
    if (const SdkWrapper::PartitionList *partitions = wrapper->partitionList())
        for (const SdkWrapper::PartitionInfo &p : *partitions)
            if (p.unit && p.unit->UsesBackupBootSector())
                s.rawFileSystems.append(fileSystemTagName(p.unit->GetFileSystemType()));
    // A disk that did not answer its listing is not asked again.
    if (const SdkWrapper::DiskList *disks = wrapper->diskList())
        for (const SdkWrapper::DiskInfo &d : *disks)
            if (d.responsive)
                s.diskNames.append(d.name);
    return s;
}

void DiskInfoForReport::collect()
{
    // Earlier collectors that ended meanwhile are done with.
    for (int i = m_earlier.size() - 1; i >= 0; --i)
        if (m_earlier[i]->isFinished()) {
            deleteCollector(m_earlier[i]);
            m_earlier.removeAt(i);
        }
    if (m_collector) {
        if (m_collector->wait(100))
            deleteCollector(m_collector);
        else
            m_earlier.append(m_collector); // left to finish; the destructor waits for it
        m_collector = nullptr;
    }
    const Snapshot snapshot = snapshotOfDeviceList();
    m_collector = QThread::create([this, snapshot]() {
        runRawStep(snapshot);
        runTrimStep(snapshot);
        m_finishedCollections.fetch_add(1, std::memory_order_release);
    });
    m_collector->start(QThread::InheritPriority);
}

void DiskInfoForReport::deleteCollector(QThread *thread)
{
    m_finishedCollections.load(std::memory_order_acquire);
    delete thread;
}

void DiskInfoForReport::storeTag(std::atomic<QString *> &slot, QString *text)
{
    delete slot.exchange(text);
}

bool DiskInfoForReport::copyTag(std::atomic<QString *> &slot, QString *out)
{
    QString *taken = slot.exchange(nullptr);
    if (!taken)
        return false;
    *out = *taken;
    QString *expected = nullptr;
    if (!slot.compare_exchange_strong(expected, taken))
        delete taken; // a newer tag was stored meanwhile
    return true;
}

void DiskInfoForReport::runRawStep(const Snapshot &snapshot)
{
    const QSet<QString> names(snapshot.rawFileSystems.begin(), snapshot.rawFileSystems.end());
    if (names.isEmpty())
        return;
    const QStringList list(names.begin(), names.end());
    storeTag(m_rawTag, new QString("[raw=" + list.join(',') + "]"));
}

void DiskInfoForReport::runTrimStep(const Snapshot &snapshot)
{
    int value = 2;
    for (const QString &name : snapshot.diskNames) {
        // Read-only, as every device query of this program, and by the
        // device-call helper: a disk that stops answering meanwhile is given
        // up after the query limit and holds no thread of this process, so
        // the collector (which the window waits for when it goes) ends.
        fmplat::DiskProperties properties;
        if (!fmplat::QueryDiskProperties(name, &properties) || properties.trim < 0)
            continue;
        value = properties.trim ? 1 : 0;
        if (value == 1)
            break;
    }
    storeTag(m_trimTag, new QString(QStringLiteral("[trim=%1]").arg(value)));
}

QStringList DiskInfoForReport::tags(bool fromShadowCopy, const QStringList &extra)
{
    QStringList list;
    if (fromShadowCopy)
        list.append(QStringLiteral("[vss]"));
    QString text;
    list.append(copyTag(m_trimTag, &text) ? text : QStringLiteral("[trim=2]"));
    if (copyTag(m_rawTag, &text))
        list.append(text);
    list.append(extra);
    return list;
}
