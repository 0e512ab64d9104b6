// The install identifier (32 lower-case hexadecimal digits, made once per
// machine and kept in the registry's 32-bit view) and the "common" block that
// requests to the maker's services carry.
#pragma once

#include <QJsonObject>
#include <QString>

bool GetInstallUuid(QString *out);
void GenerateInstallUuid(QString *out);
bool ReadInstallUuid(QString *out);
// Removes the identifier's class key (the uninstaller of the machine's last
// installation does).
void RemoveInstallUuid();

// Registry place of the identifier (classes root, 32-bit view, value "idex").
extern const char *const kInstallUuidKey;

struct RequestCommon {
    RequestCommon();
    QJsonObject toJson() const;

    qint32 tid1 = 0;
    qint32 tid2 = 0;
    qint32 tod1 = 0;
    qint32 tod2 = 0;
    qint32 spid = 0;
    qint32 function_id = 0;
    QString open_id;
    QString token;
    QString app_id;
    QString request_id;
    QString vip_version;
    QString uuid;
    QString platform;
    QString lang;
    QString tryno;
    QString install_time;
};
