/*
 * Opens a saved-scan file and rebuilds its records, keeping the file for later calls.
 */
#include "filemodel/MLoad.h"

bool MLoad::Run()
{
    m_file = std::make_unique<MScanFile>(m_path, m_cb);
    if (!m_file->Open(false))
        return false;
    return m_file->LoadAll(nullptr, m_cb);
}

bool MLoad::SaveState(QString *path)
{
    if (m_file && path)
        m_file->SaveAll(*path);
    return false;
}
