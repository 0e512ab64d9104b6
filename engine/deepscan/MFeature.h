// Signatures: the text format, the scrambled built-in list, the user's list
// "custom.txt", the carve filter, the type rows shown to the client, and the
// signature maker that learns signatures from sample files.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct MPatternByte {
    quint32 kind = 1; // 1 head, 2 tail
    quint32 offset = 0;
    quint8 value = 0;
    bool operator==(const MPatternByte &o) const { return kind == o.kind && offset == o.offset && value == o.value; }
};

struct MFeatureNode {
    QString ext;
    QString description;
    quint32 maxSize = 10485760;
    quint32 minSize = 1024;
    quint32 fileType = 253;
    quint64 id = 0;
    QList<MPatternByte> pattern;
};

// The text format.
void ParseFeatureText(const QString &text, QList<MFeatureNode> *out);
QString FormatFeatureNode(const MFeatureNode &node);

// The passphrase the built-in list is scrambled with: the build's setting
// (the same passphrase the main application's scrambling tool uses), or the
// one a test build names.
QString FeaturePassphrase();
QByteArray DefaultFeaturePassphrase();
bool DescrambleFeatureData(const QByteArray &passphrase, QByteArray *data);
QByteArray ScrambleFeatureData(const QByteArray &passphrase, const QByteArray &plain);

bool LoadFeatureFile(bool mayBeScrambled, const QString &path, QList<MFeatureNode> *out);
bool WriteFeatureFile(const QString &path, const QList<MFeatureNode> &list);

// Process-wide lists.
void LoadFeatureLists();
void GetCarvedSignatures(QList<MFeatureNode> *out);
// Every signature of the user's and the built-in list, whatever the carve
// filter holds (the type checks of format recovery).
void GetAllSignatures(QList<MFeatureNode> *out);
void MergeFeatureNodes(const MFeatureNode &node, int number);
bool NodesEqual(const MFeatureNode &a, const MFeatureNode &b);
QString UserFeatureFilePath();
// Where "custom.txt" lives: the program folder, or the folder a test build
// names (tests point it at a scratch folder).
QString FeatureFolder();
const QList<MFeatureNode> &BuiltInFeatures();
const QList<MFeatureNode> &UserFeatures();
void ClearFeatureLists();

// Exports' behaviour.
bool FeatureSetScanFileType(const QStringList &extensions);
QStringList FeatureCarveFilter();
void FeatureGetAllExNameList(QList<QStringList> *out);
void FeatureGetDeepType(QList<QStringList> *out, bool builtIn);
bool FeatureMakeFeature(const QString *folder, const QStringList *extensions, int recursive);
void FeatureSaveFeature(const QString &path);

// The loader and maker object; one per operation.
struct MSampleFile {
    QString path;
    quint64 size = 0;
};
struct MSampleGroup {
    QString ext;
    QList<MSampleFile> samples;
};

class MFeatureList {
public:
    bool LoadFile(bool mayBeScrambled, const QString &path);
    void SetSearchRoots(const QString *folder, const QStringList *extensions, int recursive);
    QList<MFeatureNode> Learn();
    void TakeNodes(QList<MFeatureNode> *out) const;

    bool CollectSamples();
    bool IsWantedFileName(const QString &name) const;
    bool LearnSignature(const MSampleGroup &group, MFeatureNode *out) const;
    const QList<MSampleGroup> &Groups() const { return m_groups; }
    const QList<MFeatureNode> &Nodes() const { return m_nodes; }

private:
    QList<MSampleGroup> m_groups;
    QList<MFeatureNode> m_nodes;
    QStringList m_wantedExtensions;
    QStringList m_folderQueue;
    int m_recursive = 0;
};
