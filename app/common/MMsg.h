// Messages of the instance channel. A frame is a little-endian int32 body
// length followed by the body; a body is an int32 type, and for the text
// messages an int32 text length and the UTF-8 text.
#pragma once

#include <QByteArray>
#include <QString>

namespace mmsg {
// The message types of the channel; both the senders and the server use these.
enum Type : qint32 {
    kExit = 1,        // exit (the updater's own request)
    kShowWindow = 2,  // bring the running window forward
    kScanTarget = 3,  // scan the text's target
    kPlayerLoaded = 4,    // the media player loaded its file (its window is titled and ready)
    kPlayerPlayed10s = 5, // the media player played 10 s (or stopped a shorter file)
    kPlayerStopped = 6,   // the media player stopped
    kPlayerError = 7,     // the media player failed
    kExitUi = 8,      // exit requested from the updater's interface
    kReportData = 9,  // usage-record text
    kShredTarget = 10, // shred the text's targets
    // A Veskar started with administrator rights for a desktop user asks
    // that user's own instance to make way for it. Beside the usual answer
    // (the frame taken) the instance sends its decision on the same
    // connection as an MMsgGiveWay whose text is kGivesWay or kKeeps.
    kGiveWay = 11,
    // After its usual answer to a scan target (3), the instance tells on the
    // same connection what became of the target: an MMsgText of this type
    // whose text is one of the outcome words below.
    kTargetOutcome = 12
};
inline const char kGivesWay[] = "gives way";
inline const char kKeeps[] = "keeps";
// What became of a scan target.
inline const char kTargetTaken[] = "taken";              // the window took it
inline const char kTargetNotReadable[] = "not readable"; // the sender's account may not read the folder
inline const char kTargetNoAnswer[] = "no answer";       // the folder did not answer the check in time
inline const char kTargetWholeDrive[] = "whole drive";   // a whole drive (or every drive), which that account may not read
inline const char kTargetBusy[] = "busy";                // the window takes no target now
// Said by the window alone, never sent: what the window cannot scan.
inline const char kTargetNoFolder[] = "no folder";       // no such folder, or a target it does not know
inline const char kTargetNoRaw[] = "no raw";             // no drive without a file system is listed
} // namespace mmsg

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
    MMsgExit() : MMsg(mmsg::kExit) {}
};

class MMsgShowWindow : public MMsg {
public:
    MMsgShowWindow() : MMsg(mmsg::kShowWindow) {}
};

class MMsgExitUI : public MMsg {
public:
    MMsgExitUI() : MMsg(mmsg::kExitUi) {}
};

class MMsgText : public MMsg {
public:
    MMsgText(qint32 type, const QString &text) : MMsg(type), text(text) {}
    void serialize(QByteArray &out) const override;
    bool deserialize(const QByteArray &body) override;

    QString text;
};

// Scan target (kScanTarget) or shred target (kShredTarget).
class MMsgScanTarget : public MMsgText {
public:
    explicit MMsgScanTarget(qint32 type = mmsg::kScanTarget, const QString &text = QString()) : MMsgText(type, text) {}
};

// The request to make way (no text) and the decision that answers it.
class MMsgGiveWay : public MMsgText {
public:
    explicit MMsgGiveWay(const QString &text = QString()) : MMsgText(mmsg::kGiveWay, text) {}
};

class MMsgReportData : public MMsgText {
public:
    explicit MMsgReportData(const QString &text = QString()) : MMsgText(mmsg::kReportData, text) {}
};

namespace mmsg {
// Longest body the channel takes. A scan or shred target is a list of paths;
// this leaves room for thousands of them and keeps a hostile length from
// making the server allocate without bound.
constexpr qint32 kMaxBodyLength = 1 << 20;

void appendInt32(QByteArray &out, qint32 value);
qint32 readInt32(const char *p);
} // namespace mmsg
