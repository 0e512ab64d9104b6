/*
 * Rebuilds updated files from compressed binary differences and asks the servers which files have
 * one. For a merge, the patch is decompressed in memory, applied to the old file's bytes, and the
 * result is written beside the target and renamed into place. For the query, files are first
 * gathered in a table, then sent together in one binary request. The reply holds one flag per file
 * in table order, so the table must not change between building the request and reading the
 * answer.
 */
#include "Patch.h"

#include "Downloader.h"
#include "Helpers.h"
#include "Http.h"
#include "NetSettings.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace upwell {

// ---- reader ----

bool PatchReader::Varint(uint32_t *value)
{
    // Seven bits per byte, lowest group first, with the high bit meaning that more follow: AC 02
    // gives 44 + (2 << 7) = 300. A fifth byte supplies bits 28 to 31 and must be the last. On
    // failure the value is left alone, but the position has already moved.
    uint32_t v = 0;
    for (int i = 0; i < 5; ++i) {
        if (m_pos >= m_size)
            return false;
        uint8_t b = m_data[m_pos++];
        if (i == 4) {
            if (b & 0x80)
                return false;
            v |= uint32_t(b & 0x0F) << 28;
            break;
        }
        v |= uint32_t(b & 0x7F) << (7 * i);
        if (!(b & 0x80))
            break;
    }
    *value = v;
    return true;
}

bool PatchReader::SignedVarint(int64_t *value)
{
    // The lowest bit is the sign and the rest the magnitude: 4 gives 2, 5 gives ~2 = -3, and 1
    // gives -1.
    uint32_t v = 0;
    if (!Varint(&v))
        return false;
    *value = (v & 1) ? ~int64_t(v >> 1) : int64_t(v >> 1);
    return true;
}

bool PatchReader::Bytes(size_t count, const uint8_t **out)
{
    // Compared with what is left instead of adding to the position, so a huge count cannot wrap
    // around. The pointer handed out refers to the reader's own data, which must outlive it.
    if (count > Left())
        return false;
    *out = m_data + m_pos;
    m_pos += count;
    return true;
}

// ---- applying ----

namespace {

constexpr char kTag[] = "GBSDIF42";
constexpr size_t kStreams = 6;
constexpr uint32_t kMaxStreams = 10;

} // namespace

// Each round copies old bytes with small differences added, appends literal bytes, then moves the
// old position. From position 0, copy 3, extra 2 and seek -1 yield three adjusted old bytes and
// two literals and leave the position at 2. Results are appended to the output, which may hold a
// partial result after a failure.
int ApplyBinaryPatch(const std::vector<uint8_t> &oldBytes, const std::vector<uint8_t> &patch,
                     std::vector<uint8_t> *output, uint64_t maxNewLength)
{
    PatchReader head(patch.data(), patch.size());
    const uint8_t *tag = nullptr;
    uint32_t oldLength = 0, oldCrc = 0, newLength = 0;
    if (!head.Bytes(8, &tag) || !head.Varint(&oldLength) || !head.Varint(&oldCrc) || !head.Varint(&newLength))
        return kPatchUnreadable;
    if (std::memcmp(tag, kTag, 8) != 0 || oldLength != oldBytes.size())
        return kPatchMismatch;
    // Checked before the reserve below, because the length comes from the patch and could ask for
    // almost 4 GiB. A limit of 0 means none.
    if (maxNewLength && newLength > maxNewLength)
        return kPatchMismatch;

    uint32_t version = 0, count = 0;
    if (!head.Varint(&version) || version != kPatchStreamVersion || !head.Varint(&count) || count > kMaxStreams)
        return kPatchUnreadable;
    std::vector<uint32_t> lengths(count);
    // 64 bits wide, so ten 32-bit lengths cannot wrap. Once the sum equals the bytes left, the
    // Bytes calls that cut out the streams cannot fail, which is why their result is not tested.
    uint64_t sum = 0;
    for (auto &length : lengths) {
        if (!head.Varint(&length))
            return kPatchUnreadable;
        sum += length;
    }
    if (sum != head.Left())
        return kPatchUnreadable;
    // Streams beyond the sixth are accepted and counted in the sum, but not read.
    if (count < kStreams)
        return kPatchMismatch;
    std::vector<PatchReader> streams;
    for (uint32_t length : lengths) {
        const uint8_t *at = nullptr;
        head.Bytes(length, &at);
        streams.emplace_back(at, length);
    }
    PatchReader &copies = streams[0], &extras = streams[1], &seeks = streams[2], &skips = streams[3],
                &diffs = streams[4], &extraBytes = streams[5];

    const size_t base = output->size();
    output->reserve(base + newLength);
    // Counts the bytes still to be copied unchanged, and carries over from one round to the next.
    // With skips 2, 0, 5 the first two bytes stay, the third and fourth each take a difference,
    // and the next five stay.
    uint32_t pending = 0;
    if (!skips.Varint(&pending))
        return kPatchMismatch;
    const uint8_t *old = oldBytes.data();
    const int64_t oldSize = int64_t(oldBytes.size());
    int64_t pos = 0;
    while (copies.Left() > 0) {
        uint32_t copy = 0, extra = 0;
        int64_t seek = 0;
        if (!copies.Varint(&copy) || !extras.Varint(&extra) || !seeks.SignedVarint(&seek))
            return kPatchMismatch;
        // The position stays between 0 and oldSize, so the subtraction cannot go negative and the
        // copy loop cannot read past the old bytes.
        if (int64_t(copy) > oldSize - pos)
            return kPatchMismatch;
        if (output->size() - base + uint64_t(copy) + extra > newLength)
            return kPatchMismatch; // longer than the patch says
        for (uint32_t i = 0; i < copy; ++i) {
            uint8_t diff = 0;
            if (pending != 0) {
                --pending;
            } else {
                const uint8_t *d = nullptr;
                if (!skips.Varint(&pending) || !diffs.Bytes(1, &d))
                    return kPatchMismatch;
                diff = *d;
            }
            // The sum wraps at 256, which is how a decrease is expressed: 250 with a difference of
            // 10 gives 4.
            output->push_back(uint8_t(old[pos + i] + diff));
        }
        pos += copy;
        const uint8_t *ex = nullptr;
        if (!extraBytes.Bytes(extra, &ex))
            return kPatchMismatch;
        output->insert(output->end(), ex, ex + extra);
        pos += seek;
        // Standing exactly at the end is allowed; a following round can then only copy zero bytes.
        if (pos < 0 || pos > oldSize)
            return kPatchMismatch;
    }
    if (extras.Left() || seeks.Left() || skips.Left() || diffs.Left())
        return kPatchMismatch;
    if (output->size() - base != newLength)
        return kPatchMismatch; // shorter than the patch says
    return kPatchOk;
}

// ---- files ----

bool ReadWholeFile(const std::string &path, std::vector<uint8_t> *out, uint64_t maxBytes)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    // Closes the file on every return below.
    std::unique_ptr<FILE, int (*)(FILE *)> hold(f, std::fclose);
    std::vector<uint8_t> block(524288);
    out->clear();
    for (;;) {
        size_t n = std::fread(block.data(), 1, block.size(), f);
        if (n == 0)
            break;
        // Tested before the block is appended, so the result never exceeds the limit.
        if (maxBytes && out->size() + n > maxBytes)
            return false;
        out->insert(out->end(), block.begin(), block.begin() + long(n));
    }
    // A read of zero bytes means either the end or an error, and only ferror tells them apart.
    return !std::ferror(f);
}

bool DecodeLzmaAlone(const std::string &path, std::vector<uint8_t> *out, uint64_t maxOutput)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::unique_ptr<FILE, int (*)(FILE *)> hold(f, std::fclose);
    lzma_stream strm = LZMA_STREAM_INIT;
    // The decoder may use up to 256 MiB; a stream whose dictionary needs more ends in an error
    // from lzma_code and so in false.
    if (lzma_alone_decoder(&strm, 256u << 20) != LZMA_OK)
        return false;
    std::unique_ptr<lzma_stream, void (*)(lzma_stream *)> end(&strm, lzma_end);
    std::vector<uint8_t> in(1 << 20), buffer(1 << 20);
    out->clear();
    lzma_action action = LZMA_RUN;
    for (;;) {
        // Input is refilled only once it is used up. After the end of the file the action stays
        // LZMA_FINISH, which tells the decoder that no more input will come.
        if (strm.avail_in == 0 && action == LZMA_RUN) {
            strm.next_in = in.data();
            strm.avail_in = std::fread(in.data(), 1, in.size(), f);
            if (std::ferror(f))
                return false;
            if (std::feof(f))
                action = LZMA_FINISH;
        }
        strm.next_out = buffer.data();
        strm.avail_out = buffer.size();
        lzma_ret rc = lzma_code(&strm, action);
        size_t produced = buffer.size() - strm.avail_out;
        if (maxOutput && out->size() + produced > maxOutput)
            return false;
        out->insert(out->end(), buffer.begin(), buffer.begin() + long(produced));
        if (rc == LZMA_STREAM_END)
            return true;
        if (rc != LZMA_OK)
            return false;
        // The first call without progress can still return LZMA_OK, so it is caught here.
        if (action == LZMA_FINISH && strm.avail_in == 0 && produced == 0)
            return false; // truncated stream
    }
}

// The result names the step that failed: 1 patch not readable, 2 decompression, 3 old file, 4
// applying, 5 temporary file not created, 404 writing or renaming. With a limit of 10 MiB the
// decompressed patch may take 21 MiB; without one, 2 GiB.
int Merge7ZBsDiffFile(const std::string &oldPath, const std::string &patchPath, const std::string &newPath,
                      uint64_t maxNewLength)
{
    if (::access(patchPath.c_str(), R_OK) != 0)
        return 1;
    // A decoded patch holds at most the new bytes plus its control streams.
    const uint64_t cap = maxNewLength ? 2 * maxNewLength + (1u << 20) : (uint64_t(1) << 31);
    std::vector<uint8_t> patch;
    if (!DecodeLzmaAlone(patchPath, &patch, cap))
        return 2;
    std::vector<uint8_t> oldBytes;
    if (!ReadWholeFile(oldPath, &oldBytes))
        return 3;
    std::vector<uint8_t> output;
    if (ApplyBinaryPatch(oldBytes, patch, &output, maxNewLength) != kPatchOk)
        return 4;
    // In the same directory as the target, so the rename stays on one file system and the target
    // is replaced in one step.
    const std::string temp = newPath + ".part";
    FILE *f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return 5;
    bool ok = std::fwrite(output.data(), 1, output.size(), f) == output.size();
    // Closing flushes buffered bytes, so a full disk may show up only here.
    if (std::fclose(f) != 0)
        ok = false;
    if (!ok || std::rename(temp.c_str(), newPath.c_str()) != 0) {
        ::unlink(temp.c_str());
        return 404;
    }
    return 0;
}

bool GetFileMd5Upper(const std::string &path, std::string *text)
{
    return FileMd5Hex(path, true, text);
}

// ---- query ----

namespace {

void Put16(uint8_t *p, uint32_t v) { p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); }
void Put32(uint8_t *p, uint32_t v) { Put16(p, v & 0xFFFF); Put16(p + 2, v >> 16); }
// The top byte is cast first because shifting it as an int could reach the sign bit.
uint32_t Get32(const uint8_t *p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void DecodeHex(const std::string &text, uint8_t *field)
{
    // The field holds 16 bytes, hence at most 32 digits. Text refused here leaves the field as the
    // caller zeroed it.
    if (text.size() % 2 != 0 || text.size() > 32)
        return;
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = HexValue(text[i]), lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0)
            return;
        field[i / 2] = uint8_t(hi << 4 | lo);
    }
}

// Number of UTF-16 code units of a UTF-8 text.
size_t Utf16Length(const std::string &text)
{
    size_t units = 0;
    for (unsigned char c : text) {
        // Continuation bytes are skipped, and a four-byte sequence counts as a surrogate pair:
        // "aé" is three bytes but two units.
        if ((c & 0xC0) != 0x80)
            units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

uint32_t Crc(const uint8_t *p, size_t n) { return uint32_t(crc32(0L, p, uInt(n))); }

class VectorStream : public IKStream {
public:
    explicit VectorStream(std::vector<uint8_t> *out) : m_out(out) {}
    void Write(const void *bytes, size_t count) override
    {
        auto *p = static_cast<const uint8_t *>(bytes);
        m_out->insert(m_out->end(), p, p + count);
    }

private:
    std::vector<uint8_t> *m_out;
};

} // namespace

KPatchFiles &KPatchFiles::Instance()
{
    static KPatchFiles files;
    return files;
}

int KPatchFiles::AddPatchFile(const std::string &relativePath, const std::string &localMd5,
                              const std::string &newMd5, uint16_t tag)
{
    std::string key = LowerAscii(relativePath);
    // The first entry for a path wins; a later call with other checksums changes nothing and still
    // returns 0.
    if (!m_table.count(key))
        m_table.emplace(key, Entry{key, localMd5, newMd5, 0, tag});
    return 0;
}

uint8_t KPatchFiles::GetPatchFlag(const std::string &relativePath) const
{
    auto it = m_table.find(LowerAscii(relativePath));
    return it == m_table.end() ? 0 : it->second.patchFlag;
}

std::vector<uint8_t> KPatchFiles::BuildRequest() const
{
    const size_t n = m_table.size();
    // A 10-byte header and 38 bytes per file, so two files make 86. Each record holds the tag (2),
    // the path checksum (4), the new MD5 (16) and the local MD5 (16), numbers with the low byte
    // first.
    std::vector<uint8_t> out(10 + 38 * n, 0);
    uint8_t *p = out.data() + 10;
    for (const auto &[key, entry] : m_table) {
        Put16(p, entry.tag);
        // The checksum covers as many bytes as the path has UTF-16 units: all of an ASCII path,
        // but the first two of three bytes for "aé".
        size_t m = std::min(Utf16Length(entry.path), entry.path.size());
        Put32(p + 2, Crc(reinterpret_cast<const uint8_t *>(entry.path.data()), m));
        DecodeHex(entry.newMd5, p + 6);
        DecodeHex(entry.localMd5, p + 22);
        p += 38;
    }
    Put16(out.data() + 4, uint32_t(out.size()));
    Put16(out.data() + 6, 1);
    Put16(out.data() + 8, uint32_t(n));
    // Must come last, as it covers everything from byte 4 on, the other header fields included.
    Put32(out.data(), Crc(out.data() + 4, out.size() - 4));
    return out;
}

int KPatchFiles::VerifyData(const std::vector<uint8_t> &reply) const
{
    const size_t n = m_table.size();
    int rc = 2;
    // The size tests come first so that a short reply is not read past its end. Three files need
    // at least 13 bytes; a longer reply is accepted.
    if (reply.size() >= 11 && reply.size() >= 10 + n && Get32(reply.data()) == Crc(reply.data() + 4, reply.size() - 4)
        && size_t(reply[8] | reply[9] << 8) == n)
        rc = 0;
    NetLog("KPatchFiles::VerifyData return %d", rc);
    return rc;
}

void KPatchFiles::ParseStreamData(const std::vector<uint8_t> &reply)
{
    size_t i = 0;
    for (auto &[key, entry] : m_table) {
        // Relies on VerifyData having accepted the reply, which guarantees a flag byte for each
        // entry after the 10-byte header.
        entry.patchFlag = reply[10 + i++];
        NetLog("KPatchFiles::ParseStreamData file:%s bpatch:%d", entry.path.c_str(), entry.patchFlag);
    }
}

int KPatchFiles::QueryAllPatchFiles()
{
    if (m_table.empty()) {
        NetLog("KPatchFiles::QueryAllPatchFiles return %d", 0);
        return 0;
    }
    const std::vector<uint8_t> request = BuildRequest();
    int rc = -1;
    std::vector<uint8_t> reply;
    for (const auto &server : m_servers) {
        // Drops whatever a failed server sent, since the stream only appends.
        reply.clear();
        VectorStream stream(&reply);
        KCurlHttpWrap http;
        // The first server with a valid reply ends the search. If none has one, the result is -1
        // and the flags keep their previous values.
        if (http.Post(server, request.data(), int64_t(request.size()), &stream) && VerifyData(reply) == 0) {
            rc = 0;
            break;
        }
    }
    NetLog("KPatchFiles::PostStreamData return %d", rc);
    if (rc == 0)
        ParseStreamData(reply);
    NetLog("KPatchFiles::QueryAllPatchFiles return %d", rc);
    return rc;
}

} // namespace upwell
