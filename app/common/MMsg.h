// Messages of the instance channel. A frame is a little-endian int32 body
// length followed by the body; a body is an int32 type, and for the text
// messages an int32 text length and the UTF-8 text.
#pragma once

#include <QByteArray>
#include <QString>

class MMsg {
public:
    explicit MMsg(qint32 type) : type(type) {}
    virtual ~MMsg() = default;
    // Appends the body.
    virtual void serialize(QByteArray &out) const;
    virtual bool deserialize(const QByteArray &body);

    // The whole frame (length and body).
    QByteArray frame() const;

    qint32 type;
};

class MMsgExit : public MMsg {
public:
    MMsgExit() : MMsg(1) {}
};

class MMsgShowWindow : public MMsg {
public:
    MMsgShowWindow() : MMsg(2) {}
};

class MMsgExitUI : public MMsg {
public:
    MMsgExitUI() : MMsg(8) {}
};

class MMsgText : public MMsg {
public:
    MMsgText(qint32 type, const QString &text) : MMsg(type), text(text) {}
    void serialize(QByteArray &out) const override;
    bool deserialize(const QByteArray &body) override;

    QString text;
};

// Scan target (type 3) or shred target (type 10).
class MMsgScanTarget : public MMsgText {
public:
    explicit MMsgScanTarget(qint32 type = 3, const QString &text = QString()) : MMsgText(type, text) {}
};

class MMsgReportData : public MMsgText {
public:
    explicit MMsgReportData(const QString &text = QString()) : MMsgText(9, text) {}
};

namespace mmsg {
// Longest body the channel takes. A scan or shred target is a list of paths;
// this leaves room for thousands of them and keeps a hostile length from
// making the server allocate without bound.
constexpr qint32 kMaxBodyLength = 1 << 20;

void appendInt32(QByteArray &out, qint32 value);
qint32 readInt32(const char *p);
} // namespace mmsg
