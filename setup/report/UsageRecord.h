// setup's usage records: a record described by a schema text ("table:id
// name:type ..."), filled in schema order, serialised into a block; a public
// block with the sender's identity goes in front of it; both travel in one
// packet with a 10-byte header and a CRC-32 of the blocks.
//
// Integers in blocks are little-endian; the CRC in the header is big-endian.
// Texts are UTF-8 XORed with a one-byte mask that the collector shares (a
// build setting, FM_SETUP_RECORD_TEXT_MASK).
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace setup {

uint8_t RecordTextMask();

// The shared block builder: values, then Finish writes id | packed bits | values.
class KInstallSerialize {
public:
    virtual ~KInstallSerialize() = default;
    void AppendByte(int value);
    void AppendShort(int value);
    void AppendInt(int32_t value);
    void AppendBit(int value);
    void AppendString(const QString &text);
    void AppendBinary(const char *data, uint16_t length);
    void Finish();
    // ceil(n / 8) bytes, entry i in bit (i mod 8) of byte (i div 8).
    static QByteArray PackBits(const std::vector<uint8_t> &bits);
    const QByteArray &block() const { return m_block; }
    uint16_t blockId() const { return m_blockId; }

protected:
    QByteArray m_values;
    QByteArray m_block;
    std::vector<uint8_t> m_bits;
    uint16_t m_blockId = 0;
};

// The Windows version code of the public block (from the version the
// programs are told they run on).
uint8_t GetOsVersionCode();

class KPublicBlock : public KInstallSerialize {
public:
    // Block id 80, 81, 82 for modes 1, 2, 3, else 83.
    void Fill(int mode, const QString &installId, const QString &version, int32_t tid1, int32_t tid2, int32_t tryNo,
              uint32_t now);
};

// One record block driven by a schema.
class KSerializeKFMT : public KInstallSerialize {
public:
    bool ParseSchema(const QString &schema);
    // A value is taken only for the next field, with its exact name and a
    // fitting type; anything else is dropped (and so are later fields).
    bool SetString(const QString &name, const QString &value);
    bool SetInt(const QString &name, int32_t value);
    bool SetBinary(const QString &name, const char *data, uint16_t length);
    QString tableName() const { return m_table; }
    int32_t tableId() const { return m_tableId; }

private:
    bool NextIs(const QString &name, std::initializer_list<const char *> types, QString *type) const;
    QString m_table;
    int32_t m_tableId = 0;
    std::vector<std::pair<QString, QString>> m_fields;
    int m_next = 0;
};

// The record interface (slot order as the outside telemetry library's).
class IReportObject {
public:
    virtual bool SetHeader(const QString &installId, const QString &version, int32_t tid1, int32_t tid2,
                           int32_t tryNo) = 0;
    virtual bool SetSchema(const QString &schema) = 0;
    virtual bool SetString(const QString &name, const QString &value) = 0;
    virtual bool SetBinary(const QString &name, const char *data, uint16_t length) = 0;
    virtual bool SetInt(const QString &name, int32_t value) = 0;

protected:
    ~IReportObject() = default;
};

class kReportObject : public IReportObject {
public:
    explicit kReportObject(int mode = 0) : m_mode(mode) {}
    virtual ~kReportObject() = default;
    kReportObject(const kReportObject &) = default;
    kReportObject &operator=(const kReportObject &) = default;

    bool SetHeader(const QString &installId, const QString &version, int32_t tid1, int32_t tid2,
                   int32_t tryNo) override;
    bool SetSchema(const QString &schema) override;
    bool SetString(const QString &name, const QString &value) override;
    bool SetBinary(const QString &name, const char *data, uint16_t length) override;
    bool SetInt(const QString &name, int32_t value) override;

    int mode() const { return m_mode; }
    // The public block of this record's header values.
    std::unique_ptr<KPublicBlock> MakePublicBlock(uint32_t now) const;
    // Hands the serializer over (the record no longer holds it).
    std::shared_ptr<KSerializeKFMT> TakeSerializer() { return std::exchange(m_serializer, nullptr); }

private:
    std::shared_ptr<KSerializeKFMT> m_serializer;
    int m_mode = 0;
    QString m_version, m_installId;
    int32_t m_tid1 = 0, m_tid2 = 0, m_tryNo = 0;
};

// A packet of finished blocks.
class ReportPacket {
public:
    explicit ReportPacket(int mode) : m_mode(mode) {}
    void AddBlock(const QByteArray &block) { m_blocks.push_back(block); }
    QByteArray Build() const;
    // Kind byte: 0x51 mode 2, 0x52 mode 3, 0x53 mode 4, else 0x50.
    static uint8_t KindOfMode(int mode);

private:
    int m_mode;
    std::vector<QByteArray> m_blocks;
};

} // namespace setup
