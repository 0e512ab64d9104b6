/*
 * Presents one found file as a random-access QIODevice, and gathers small helpers that look up a
 * file's engine manager and read or change its flags. The manager, size and cluster size are
 * fetched once in the constructor; open, seek and readData then work on m_position, and readData
 * widens each request to whole clusters. Without a manager, open fails and the size stays 0.
 */
#include "MIODevice.h"

#include <QCoreApplication>
#include <QVector>
#include <cstring>
#include <limits>

#include "MKrintoSDK.h"
#include "krinto/Krinto.h"

IMFileManager *ManagerOfFile(MFileID id)
{
    IMKrinto *root = MKrintoSDK::root();
    return root && id ? root->GetFileManagerFromFileID(id) : nullptr;
}

MIODevice::MIODevice(MFileID id, QObject *parent) : QIODevice(parent), m_id(id), m_manager(ManagerOfFile(id))
{
    if (!m_manager)
        return;
    // A size above the signed 64-bit range is capped, since a plain cast would make it negative.
    m_size = qint64(qMin<quint64>(m_manager->GetSize(id), quint64(std::numeric_limits<qint64>::max())));
    if (IMDevice *device = m_manager->GetDevice())
        m_clusterSize = device->GetClusterSize();
}

bool MIODevice::open(OpenMode mode)
{
    if (mode != QIODevice::ReadOnly || !m_manager)
        return false;
    m_position = 0;
    // Unbuffered keeps QIODevice from reading ahead, so m_position stays the place where the
    // caller really is.
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

void MIODevice::close() { QIODevice::close(); }

bool MIODevice::seek(qint64 pos)
{
    // A position past the end is accepted; the next read there returns -1.
    if (pos < 0)
        return false;
    m_position = pos;
    QIODevice::seek(pos);
    return true;
}

QString MIODevice::fileName() const { return m_manager ? m_manager->GetFullPath(m_id) : QString(); }

qint64 MIODevice::readData(char *dst, qint64 len)
{
    if (m_position + len >= m_size)
        len = m_size - m_position;
    if (!dst || len <= 0 || !m_manager)
        return -1;
    const quint64 c = m_clusterSize;
    if (c == 0)
        return -1; // the engine reads no device without a cluster size either
    const quint64 lead = quint64(m_position) % c;
    const quint64 start = quint64(m_position) - lead;
    // With 4096-byte clusters, 100 bytes at position 5000 give lead 904, start 4096 and span 4096:
    // one cluster is read and the copy begins 904 bytes into it.
    const quint64 span = (quint64(len) + lead + c - 1) / c * c;
    if (span > 0xFFFFFFFFull)
        return -1;
    // The buffer's size is capped at the int range: a larger span gets a shorter buffer, which the
    // size check below refuses before the engine can write past it.
    QByteArray scratch(int(qMin<quint64>(span, quint64(std::numeric_limits<int>::max()))), Qt::Uninitialized);
    if (quint64(scratch.size()) != span || !m_manager->ReadFileData(m_id, start, scratch.data(), quint32(span)))
        return -1;
    std::memcpy(dst, scratch.constData() + lead, size_t(len));
    m_position += len;
    return len;
}

quint32 GetFileFlags(MFileID id)
{
    quint32 bits = 0;
    if (IMFileManager *m = ManagerOfFile(id))
        m->GetAttribute(id, &bits);
    return bits;
}

void SetFileFlags(MFileID id, quint32 bits)
{
    if (IMFileManager *m = ManagerOfFile(id))
        m->SetAttribute(id, bits);
}

void ClearFileFlags(MFileID id, quint32 bits)
{
    if (IMFileManager *m = ManagerOfFile(id))
        m->ClearAttribute(id, bits);
}

bool IsNameOnlyFile(MFileID id) { return (GetFileFlags(id) & MATTR_NO_DATA) != 0; }

QString NameOnlyFileNote()
{
    return QCoreApplication::translate("MFileListAdapter",
                                       "Only the name of this file was found: its contents are gone, so it cannot "
                                       "be previewed or recovered.");
}

FileDataMark FileDataMarkOf(quint32 attribute)
{
    // Unread is tested first, so a file with both bits is marked "incomplete", not "unverified".
    if (attribute & MATTR_CHAIN_UNREAD)
        return {QCoreApplication::translate("MFileListAdapter", "incomplete"),
                QCoreApplication::translate("MFileListAdapter",
                                            "Where part of this file lies could not be read from the disk: that "
                                            "part cannot be recovered, and is saved as zeros.")};
    if (attribute & MATTR_CHAIN_GUESSED)
        return {QCoreApplication::translate("MFileListAdapter", "unverified"),
                QCoreApplication::translate("MFileListAdapter",
                                            "This file was found after a format: where its later parts lie is a "
                                            "guess that cannot be checked, so its copy may hold parts of other "
                                            "files.")};
    return {};
}

bool IsFileHeaderCorrupt(MFileID id)
{
    // A file without a manager counts as corrupt, whereas GetFileFlags reports it as having no
    // flags.
    IMFileManager *m = ManagerOfFile(id);
    return !m || m->IsHeaderCorrupt(id);
}
