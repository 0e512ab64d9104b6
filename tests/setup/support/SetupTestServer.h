// A loopback HTTPS server (python3, https_server.py) with a certificate made
// by the openssl CLI for 127.0.0.1 and localhost, signed by a test CA. Tests
// point setup's CA setting (FM_SETUP_CA_FILE) at CaFile().
#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace setuptest {

// A file's bytes (empty when it cannot be read); writing creates the folders.
QByteArray ReadFile(const QString &path);
bool WriteFile(const QString &path, const QByteArray &data);
// Every entry below root (links not followed), relative and sorted.
QStringList Listing(const QString &root);

// A user of its own below root for a test and the programs it starts: HOME
// and the XDG data and config folders (with Desktop and the menu folder), the
// file-backed registry, the polkit actions and systemd unit folders, no
// elevation variables.
void UseTemporaryUser(const QString &root);

// What an install under UseTemporaryUser(root) makes outside its folder, in
// the order "AppData.ini" lists it after the items: the desktop link, the
// menu link and its folder (named link), the boot-time unit and its link,
// the main program's polkit action (its own, named after its path in target).
QStringList MadeOutside(const QString &root, const QString &link, const QString &target);

// A payload made by the 7zz CLI from a tree written at src: mainProgram as
// "Veskar", nested folders with blanks ("lib/deep er/data.bin"), a non-ASCII
// name and the read-only "readonly.txt". False when a step failed.
bool MakePayload(const QString &src, const QString &mainProgram, const QString &archive);

// Every file of src is in target with the same SHA-256 and permissions (gtest expectations).
void ExpectSameFiles(const QString &src, const QString &target);
// The "AppFileList" entries of an install record, in order.
QStringList AppFileList(const QString &ini);

// The test CA and the server certificate (made once, cached in the fixture folder).
QString CaFile();

class HttpsServer {
public:
    // Serves files from `root`; the collector answers `reply` (escapes such as \r\n allowed).
    explicit HttpsServer(const QString &root, const QString &reply = QString());
    ~HttpsServer();
    bool ok() const { return m_port > 0; }
    int port() const { return m_port; }
    QString url(const QString &path, const QString &host = QStringLiteral("127.0.0.1")) const;
    // The requests so far, oldest first.
    QList<QJsonObject> requests() const;
    void Stop();

private:
    std::unique_ptr<QProcess> m_process;
    QString m_log;
    int m_port = 0;
};

} // namespace setuptest
