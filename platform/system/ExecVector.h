// Argument and environment arrays for execve, made before fork: after fork only
// async-signal-safe calls may run, so nothing may be allocated there.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

namespace fmplat {

struct UserLogin;

// A null-terminated array of C strings that owns the bytes it points at.
class ExecVector {
public:
    explicit ExecVector(std::vector<QByteArray> items) : m_items(std::move(items))
    {
        for (QByteArray &item : m_items)
            m_pointers.push_back(item.data());
        m_pointers.push_back(nullptr);
    }
    ExecVector(const ExecVector &) = delete;
    ExecVector &operator=(const ExecVector &) = delete;
    ExecVector(ExecVector &&) = default;

    // The program's path first, then its arguments.
    static ExecVector Command(const QString &program, const QStringList &arguments)
    {
        std::vector<QByteArray> items{QFile::encodeName(program)};
        for (const QString &a : arguments)
            items.push_back(a.toUtf8());
        return ExecVector(std::move(items));
    }
    char *const *data() const { return m_pointers.data(); }
    const char *first() const { return m_pointers.front(); }

private:
    std::vector<QByteArray> m_items;
    std::vector<char *> m_pointers;
};

// The environment of a helper: the variables a desktop program needs from ours,
// and the user's own home, name and runtime folder when a user is given.
std::vector<QByteArray> ChildEnvironment(const UserLogin *user);

} // namespace fmplat
