// The scan that loads a saved-scan file: devices found again, records rebuilt.
#pragma once

#include <memory>
#include <QString>

#include "filemodel/MScanFile.h"

class MLoad : public IMScan {
public:
    MLoad(const QString &path, IMCallback *cb) : m_path(path), m_cb(cb) {}
    bool Run() override;
    void Release() override { delete this; }
    bool SaveState(QString *path) override;
    // The devices the load rebuilt from the file (empty before Run).
    QList<IMDevice *> LoadedDevices() const { return m_file ? m_file->LoadedDevices() : QList<IMDevice *>(); }

private:
    QString m_path;
    IMCallback *m_cb;
    std::unique_ptr<MScanFile> m_file;
};
