// Loading shared libraries of the program folder (the engine's optional
// companions, the shell extension, the conversion tracker) by path.
#pragma once

#include <QString>

namespace fmplat {

class Library {
public:
    Library() = default;
    ~Library(); // leaves the library loaded: callers may keep pointers into it
    Library(const Library &) = delete;
    Library &operator=(const Library &) = delete;

    // Loads the file with its symbols kept local; false when it cannot be loaded.
    bool load(const QString &path);
    bool isLoaded() const { return m_handle != nullptr; }
    // An exported symbol; null when missing or nothing is loaded.
    void *symbol(const char *name) const;
    // Unloads; true when the library was released.
    bool unload();

private:
    void *m_handle = nullptr;
};

} // namespace fmplat
