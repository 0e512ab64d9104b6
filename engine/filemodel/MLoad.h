// The scan that loads a saved-scan file: devices found again, records rebuilt.
#pragma once

#include <memory>
#include <QString>

#include "MScanFile.h"

class MLoad : public IMScan {
public:
    MLoad(const QString &path, IMCallback *cb) : m_path(path), m_cb(cb) {}
    bool Run() override;
    void Release() override { delete this; }
    bool SaveState(QString *path) override;

private:
    QString m_path;
    IMCallback *m_cb;
    std::unique_ptr<MScanFile> m_file;
};
