/*
 * Turns usage data into the bytes of a report packet. A schema text fixes the field names, types
 * and order; the setters then append values in that order, with bits collected apart from the
 * other values. Finish joins both under a block id, and ReportPacket puts its header and checksum
 * in front of the finished blocks. The order matters: parse the schema, set the fields, call
 * Finish, then add the block to the packet.
 */
#include "UsageRecord.h"

#include "system/Processes.h"

#include <QStringList>

#include <atomic>
#include <zlib.h>

namespace setup {

namespace {

// Low byte first, and bytes above the requested count are dropped: 0x0150 in 2 bytes gives 50 01.
void PutLe(QByteArray *out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out->append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

uint8_t RecordTextMask()
{
    return static_cast<uint8_t>(FM_SETUP_RECORD_TEXT_MASK);
}

void KInstallSerialize::AppendByte(int value)
{
    PutLe(&m_values, static_cast<uint32_t>(value), 1);
}

void KInstallSerialize::AppendShort(int value)
{
    PutLe(&m_values, static_cast<uint32_t>(value), 2);
}

void KInstallSerialize::AppendInt(int32_t value)
{
    PutLe(&m_values, static_cast<uint32_t>(value), 4);
}

void KInstallSerialize::AppendBit(int value)
{
    // Bits go to their own list, so their place among the other fields shows only in their order
    // there. Zero and negative values become 0.
    m_bits.push_back(value > 0 ? 1 : 0);
}

void KInstallSerialize::AppendString(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    // Cut before the length is written, so that the length and the bytes agree. The length counts
    // UTF-8 bytes, not characters.
    bytes.truncate(bytes.size() & 0xFFFF); // the length field holds 16 bits
    const uint8_t mask = RecordTextMask();
    // The mask covers the text alone; the length in front of it is written unmasked.
    for (char &c : bytes)
        c = static_cast<char>(static_cast<uint8_t>(c) ^ mask);
    PutLe(&m_values, static_cast<uint32_t>(bytes.size()), 2);
    m_values.append(bytes);
}

void KInstallSerialize::AppendBinary(const char *data, uint16_t length)
{
    PutLe(&m_values, length, 2);
    if (data && length)
        m_values.append(data, length);
}

QByteArray KInstallSerialize::PackBits(const std::vector<uint8_t> &bits)
{
    // Rounds up to whole bytes, so 9 bits take 2 bytes. Unused high bits stay 0: the bits 1, 0, 1
    // give 0x05.
    QByteArray out(static_cast<int>((bits.size() + 7) / 8), '\0');
    for (size_t i = 0; i < bits.size(); ++i)
        if (bits[i])
            out[static_cast<int>(i / 8)] = static_cast<char>(out[static_cast<int>(i / 8)] | (1 << (i % 8)));
    return out;
}

void KInstallSerialize::Finish()
{
    // Starting from an empty block lets Finish run again after more values were appended, since
    // the values and bits are kept.
    m_block.clear();
    PutLe(&m_block, m_blockId, 2);
    m_block.append(PackBits(m_bits));
    m_block.append(m_values);
}

uint8_t GetOsVersionCode()
{
    // 0 means not worked out yet, so a system that maps to 0, such as 5.3, is looked up again on
    // each call.
    static std::atomic<int> cached{0};
    if (const int c = cached.load())
        return static_cast<uint8_t>(c);
    const fmplat::WindowsVersion v = fmplat::GetWindowsVersion();
    int code = 0;
    // The programs act as a workstation system.
    if (v.major <= 4)
        code = 4;
    else if (v.major == 5)
        code = v.minor == 0 ? 3 : v.minor == 1 ? 6 : v.minor == 2 ? 5 : 0;
    else if (v.major == 6 && v.minor <= 1)
        code = v.minor == 0 ? 7 : 8;
    else if (v.major == 6)
        code = v.minor == 3 ? 11 : v.minor == 4 ? 12 : 10;
    else if (v.major == 10 && v.minor == 0)
        code = (v.build & 0xFFFF) < 21996 ? 12 : 13;
    else
        code = 10;
    cached = code;
    return static_cast<uint8_t>(code);
}

void KPublicBlock::Fill(int mode, const QString &installId, const QString &version, int32_t tid1, int32_t tid2,
                        int32_t tryNo, uint32_t now)
{
    // The block carries no field names, so the order of the calls below is its layout. Use a new
    // block for each Fill, because the calls append.
    m_blockId = mode == 1 ? 80 : mode == 2 ? 81 : mode == 3 ? 82 : 83;
    AppendInt(static_cast<int32_t>(now));
    AppendString(QString());
    AppendString(installId);
    AppendByte(GetOsVersionCode());
    AppendString(version);
    AppendInt(tid1);
    AppendInt(tid2);
    AppendInt(tryNo);
}

// "t:300 a:int b:string" gives table t, id 300 and two fields. Returns false without a first colon
// or without a field after it. Values already appended are not cleared.
bool KSerializeKFMT::ParseSchema(const QString &schema)
{
    m_fields.clear();
    m_tableId = 0;
    m_next = 0;
    m_blockId = 0;
    if (schema.isEmpty())
        return false;
    const QStringList tokens = schema.split(QLatin1Char(' '));
    const int colon = tokens.first().indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    m_table = tokens.first().left(colon);
    m_tableId = tokens.first().mid(colon + 1).toInt();
    m_blockId = static_cast<uint16_t>(m_tableId & 0xFFFF);
    for (int i = 1; i < tokens.size(); ++i) {
        const int c = tokens[i].indexOf(QLatin1Char(':'));
        // A token without a colon becomes a nameless field. NextIs refuses empty names, so the
        // fields after it can't be filled either.
        m_fields.emplace_back(c < 0 ? QString() : tokens[i].left(c), c < 0 ? QString() : tokens[i].mid(c + 1));
    }
    return !m_fields.empty();
}

bool KSerializeKFMT::NextIs(const QString &name, std::initializer_list<const char *> types, QString *type) const
{
    // Looks without advancing; the setters move m_next after they have appended, so it counts the
    // fields already written.
    if (m_next < 0 || m_next >= static_cast<int>(m_fields.size()) || name.isEmpty() ||
        m_fields[static_cast<size_t>(m_next)].first != name)
        return false;
    *type = m_fields[static_cast<size_t>(m_next)].second;
    for (const char *t : types)
        if (*type == QLatin1String(t))
            return true;
    return false;
}

bool KSerializeKFMT::SetString(const QString &name, const QString &value)
{
    QString type;
    if (!NextIs(name, {"string"}, &type))
        return false;
    AppendString(value);
    ++m_next;
    return true;
}

bool KSerializeKFMT::SetInt(const QString &name, int32_t value)
{
    QString type;
    if (!NextIs(name, {"bit", "byte", "short", "int"}, &type))
        return false;
    // The schema, not the caller, picks the width: 300 in a "byte" field is stored as 44.
    if (type == QLatin1String("bit"))
        AppendBit(value);
    else if (type == QLatin1String("byte"))
        AppendByte(value);
    else if (type == QLatin1String("short"))
        AppendShort(value);
    else
        AppendInt(value);
    ++m_next;
    return true;
}

bool KSerializeKFMT::SetBinary(const QString &name, const char *data, uint16_t length)
{
    QString type;
    if (!NextIs(name, {"binary"}, &type))
        return false;
    AppendBinary(data, length);
    ++m_next;
    return true;
}

bool kReportObject::SetHeader(const QString &installId, const QString &version, int32_t tid1, int32_t tid2,
                              int32_t tryNo)
{
    m_installId = installId;
    m_version = version;
    m_tid1 = tid1;
    m_tid2 = tid2;
    m_tryNo = tryNo;
    return true;
}

bool kReportObject::SetSchema(const QString &schema)
{
    // A new serializer drops the values set so far, so the schema must come before the fields.
    m_serializer = std::make_shared<KSerializeKFMT>();
    return m_serializer->ParseSchema(schema);
}

bool kReportObject::SetString(const QString &name, const QString &value)
{
    // The result is not passed on: a value refused for its name, type or order still returns true
    // here.
    if (m_serializer)
        m_serializer->SetString(name, value);
    return true;
}

bool kReportObject::SetBinary(const QString &name, const char *data, uint16_t length)
{
    if (m_serializer)
        m_serializer->SetBinary(name, data, length);
    return true;
}

bool kReportObject::SetInt(const QString &name, int32_t value)
{
    if (m_serializer)
        m_serializer->SetInt(name, value);
    return true;
}

std::unique_ptr<KPublicBlock> kReportObject::MakePublicBlock(uint32_t now) const
{
    // Builds a new block on each call from the header values held at that moment.
    auto block = std::make_unique<KPublicBlock>();
    block->Fill(m_mode, m_installId, m_version, m_tid1, m_tid2, m_tryNo, now);
    block->Finish();
    return block;
}

uint8_t ReportPacket::KindOfMode(int mode)
{
    return mode == 2 ? 0x51 : mode == 3 ? 0x52 : mode == 4 ? 0x53 : 0x50;
}

QByteArray ReportPacket::Build() const
{
    QByteArray blocks;
    for (const QByteArray &b : m_blocks)
        blocks.append(b);
    // The checksum covers the joined blocks and leaves the header out.
    const uint32_t crc = static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef *>(blocks.constData()), static_cast<uInt>(blocks.size())));
    QByteArray out;
    // The length includes the header's own 2+1+1+2+4 = 10 bytes: blocks of 60 bytes give 70,
    // written 46 00.
    PutLe(&out, static_cast<uint32_t>(10 + blocks.size()) & 0xFFFF, 2);
    out.append(static_cast<char>(2));
    out.append(static_cast<char>(KindOfMode(m_mode)));
    PutLe(&out, static_cast<uint32_t>(m_blocks.size()), 2);
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((crc >> shift) & 0xFF));
    out.append(blocks);
    return out;
}

} // namespace setup
