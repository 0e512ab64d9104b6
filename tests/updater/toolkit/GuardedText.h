// Bytes placed at the very end of a readable page, with an unreadable page
// right after them: a reader that goes one byte past them faults at once,
// on every run, without any sanitizer.
#pragma once

#include <QByteArray>

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace toolkittest {

class GuardedText {
public:
    explicit GuardedText(const QByteArray &bytes)
    {
        const size_t page = size_t(::sysconf(_SC_PAGESIZE));
        m_size = size_t(bytes.size());
        m_length = ((m_size + page - 1) / page + 1) * page;
        void *base = ::mmap(nullptr, m_length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED)
            return;
        m_base = static_cast<char *>(base);
        ::mprotect(m_base + m_length - page, page, PROT_NONE);
        m_data = m_base + m_length - page - m_size;
        std::memcpy(m_data, bytes.constData(), m_size);
    }
    ~GuardedText()
    {
        if (m_base)
            ::munmap(m_base, m_length);
    }
    GuardedText(const GuardedText &) = delete;
    GuardedText &operator=(const GuardedText &) = delete;

    const char *data() const { return m_data; }
    size_t size() const { return m_size; }
    // The first n bytes as a byte array that shares the guarded memory.
    QByteArray raw(size_t n) const { return QByteArray::fromRawData(m_data, int(n)); }

private:
    char *m_base = nullptr;
    char *m_data = nullptr;
    size_t m_size = 0, m_length = 0;
};

} // namespace toolkittest
