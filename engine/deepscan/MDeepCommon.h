// The signature-carving core: matches every sector of the deep scan's buffers
// against the signature index, keeps candidate files open until their size is
// known, and posts the carved files as records of the "Deep" clone.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "krinto/Krinto.h"
#include "device/MBytes.h"
#include "deepscan/MAnalyzeBuffer.h"
#include "deepscan/MDeepWalks.h"
#include "deepscan/MFeature.h"

struct MFileRecord;
class MDeepCommon;

// One file being carved.
struct MDeepCandidate {
    QString ext;
    quint64 folderId = 0;
    quint64 maxSize = 0;
    quint64 minSize = 0;
    quint64 start = 0;
    quint64 size = 0;
    bool unverified = false;
    bool rejected = false; // the header check failed: the candidate is dropped
    // Its size came from walking the format's own structure from its start
    // (not from an end finder or the next candidate's start).
    bool walked = false;
};

// End finder of one format. Slot order fixed: FindEnd only.
class IMDeepAnalyze {
public:
    virtual bool FindEnd(MDeepCommon *core, MDeepCandidate *candidate, const quint8 *sector,
                         quint64 sectorOffset, bool atStart) = 0;
    virtual ~IMDeepAnalyze() = default;
};

// One carving core. Slot order fixed.
class IMAnalyzeFile {
public:
    virtual void Analyze(quint64 offset, IMAnalyzeBuffer *buffer, QList<MDeepCandidate *> *out) = 0; // 0
    virtual void OnFound(const QList<MDeepCandidate *> &found) = 0;                                   // 1
    virtual void Finish(bool flag) = 0;                                                                // 2
    virtual void Release() = 0;                                                                        // 3
    virtual void Clear() = 0;                                                                          // 4
    virtual ~IMAnalyzeFile() = default;                                                                // 5
};

// Size limits per extension from the filter settings ("filesize" group):
// {minimum, maximum}, {0, 0} when the extension has none. By default the
// filter settings (MFilterConfig) answer; tests may install their own.
using MCarveSizeLimits = std::function<std::pair<quint64, quint64>(const QString &ext)>;
void SetCarveSizeLimits(MCarveSizeLimits limits);

// Where carved and folder records go. By default the clone's file manager
// (PostRecord, kind 1); tests may divert them to inspect them directly.
using MCarveRecordSink = std::function<void(IMFileManager *manager, MFileRecord *record, int kind)>;
void SetCarveRecordSink(MCarveRecordSink sink);

class MDeepCommon final : public IMAnalyzeFile {
public:
    explicit MDeepCommon(IMDevice *device);
    ~MDeepCommon() override;

    void Analyze(quint64 offset, IMAnalyzeBuffer *buffer, QList<MDeepCandidate *> *out) override;
    void OnFound(const QList<MDeepCandidate *> &) override {}
    void Finish(bool flag) override;
    void Release() override { delete this; }
    void Clear() override;

    quint32 GetSectorSize() const { return m_sectorSize; }
    IMDevice *GetDevice() const { return m_device; }

    // Shared-core use (header checks): rebind to another device.
    void Bind(IMDevice *device);
    // A core that only checks headers makes no records: its index is all a
    // check needs, and the folders of the found types belong to a deep
    // scan's own clone, not to the volume whose file is checked.
    void SetHeaderChecksOnly() { m_headerChecksOnly = true; }
    void BuildIndex();
    bool IndexBuilt() const { return m_indexBuilt; }
    bool HasExtension(const QString &ext) const;
    QString Detect(quint64 start, const quint8 *head, quint32 length, const QString &hint);

    // Type checks and walks.
    bool AcceptJpeg(MDeepCandidate *c, const MBytes::Reader &sector, quint64 start);
    bool Refine(MDeepCandidate *c, const MBytes::Reader &sector, quint64 start);
    quint64 FolderForName(const QString &ext) const;
    // Whether other files are looked for inside a file of this extension
    // whose walk proved its extent (all but a few compressed formats).
    static bool SearchedInside(const QString &ext);

    // Pending candidates (oldest first), for inspection.
    const std::vector<std::unique_ptr<MDeepCandidate>> &Pending() const { return m_pending; }
    // Makes a candidate at start exactly as a match would (JPEG check,
    // refinement, finder at the start); null when the JPEG check rejects it.
    std::unique_ptr<MDeepCandidate> MakeCandidate(const MFeatureNode &node, const quint8 *sector, quint32 avail,
                                                  quint64 start);

private:
    struct Bucket {
        int offset;
        std::array<const std::vector<const MFeatureNode *> *, 256> lists;
    };

    void InitFinders();
    IMDeepAnalyze *FinderFor(const QString &ext) const;
    const MFeatureNode *MatchSector(const quint8 *d, quint32 avail) const;
    void EndCheck(const quint8 *d, quint64 o);
    void EmitCandidate(const MDeepCandidate &c);
    void Post(MFileRecord *record);
    bool ReadWindow(quint64 offset, std::vector<quint8> *window);
    bool WalkJpeg(MDeepCandidate *c);
    void WalkBoxes(MDeepCandidate *c);
    void WalkCompoundFile(MDeepCandidate *c, const MBytes::Reader &sector);
    void WalkPng(MDeepCandidate *c);
    void WalkZip(MDeepCandidate *c, bool rename = true);
    void WalkZipRecords(MDeepCandidate *c, bool rename);
    quint64 StreamLimit(const MDeepCandidate &c) const;
    void WalkJxl(MDeepCandidate *c, const MBytes::Reader &sector);
    void NameTiffRaw(MDeepCandidate *c, const MBytes::Reader &sector);
    void RefineMore(MDeepCandidate *c, const MBytes::Reader &sector);
    void WalkFlv(MDeepCandidate *c, const MBytes::Reader &sector);
    void WalkAdts(MDeepCandidate *c);
    // Exact ends by structure (MDeepWalks.h) and plain text.
    void RefineStructure(MDeepCandidate *c, const MBytes::Reader &sector);
    quint64 TextEnd(const MDeepCandidate &c);
    bool StartsText(const quint8 *d, quint32 avail, quint64 o) const;
    const MFeatureNode *m_textNode = nullptr; // the plain-text rule: a "txt" node without pattern
    bool m_detecting = false; // a header check: the type is wanted, not the end
    MScanView m_view;         // the buffer Analyze is looking at, for the walks
    MBufferPool m_pool;       // read buffers the walks take in turn
    // End of the newest file, of a compressed format whose walk proved its
    // extent: no other file starts before it (see SearchedInside).
    quint64 m_skipUntil = 0;

    IMDevice *m_device = nullptr;
    IMFileManager *m_fileManager = nullptr;
    quint32 m_sectorSize = 512;
    bool m_indexBuilt = false;
    bool m_headerChecksOnly = false;
    // The core's own copies of the signatures; index entries point into it.
    std::vector<std::unique_ptr<MFeatureNode>> m_nodes;
    std::map<int, std::map<quint8, std::vector<const MFeatureNode *>>> m_byOffset;
    std::map<QString, std::vector<const MFeatureNode *>> m_byExt;
    std::vector<Bucket> m_buckets; // keyOffsets with a 256-entry table each
    std::vector<std::unique_ptr<MDeepCandidate>> m_pending;
    QHash<QString, quint64> m_folderByExt;
    std::map<QString, std::shared_ptr<IMDeepAnalyze>> m_finders;
};

// The carving analyzer (id 1) of the deep scan.
#include "deepscan/MDeep.h"
class MAnalyzeFile final : public IAnalyze {
public:
    MAnalyzeFile(IMDevice *clone, IMCallback *callback);
    bool SaveFileInfor(quint64 offset, IMAnalyzeBuffer *buffer) override;
    bool AnalyzeFinish(bool flag) override;
    void Release() override;
    void Clear() override;
    void SetMode(int mode) override { m_mode = mode; }
    bool IsKind(int id) override { return id == 1; }
    quint64 RootId() const { return m_rootId; }
    MDeepCommon *Core() const;

private:
    ~MAnalyzeFile();
    IMCallback *m_callback;
    quint64 m_deviceSize = 0;
    quint32 m_sectorSize = 512;
    IMFileManager *m_fileManager = nullptr;
    QList<IMAnalyzeFile *> m_cores;
    quint64 m_rootId = 0;
    int m_mode = 0;
};

// The process-wide core behind the header checks.
MDeepCommon *SharedDeepCore(IMDevice *device);
