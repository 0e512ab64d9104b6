// Binary patches: the query that asks the patch service which files have a
// patch, and the patch itself (an LZMA-alone stream holding a "GBSDIF42" patch:
// bsdiff's copy-with-add / insert / seek scheme in six varint streams).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace upwell {

// Bounded little-endian reader over patch bytes.
class PatchReader {
public:
    PatchReader(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    // Unsigned 32-bit varint, at most 5 bytes; false past the end or on a fifth
    // byte with bit 7 set.
    bool Varint(uint32_t *value);
    // Zigzag form of Varint.
    bool SignedVarint(int64_t *value);
    bool Bytes(size_t count, const uint8_t **out);
    size_t Left() const { return m_size - m_pos; }
    const uint8_t *Here() const { return m_data + m_pos; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

enum : int {
    kPatchOk = 0,
    kPatchUnreadable = 3, // header or stream set cannot be read
    kPatchMismatch = 4,   // wrong tag, wrong old length, inconsistent data
};

constexpr uint32_t kPatchStreamVersion = 20090218;

// Applies a decoded patch to the old bytes. The output must come out exactly at
// the patch's new length; `maxNewLength` (0 = none) refuses larger patches
// before any memory is taken.
int ApplyBinaryPatch(const std::vector<uint8_t> &oldBytes, const std::vector<uint8_t> &patch,
                     std::vector<uint8_t> *output, uint64_t maxNewLength = 0);

// Decodes an LZMA-alone stream (size known or end-marked); false on a decoding
// error or when the output would pass `maxOutput`.
bool DecodeLzmaAlone(const std::string &path, std::vector<uint8_t> *out, uint64_t maxOutput);

// 0 ok; 1 patch unreadable; 2 LZMA decoding failed; 3 old file unreadable;
// 4 patch does not apply; 5 new file cannot be created; 404 write failed.
// The new file is written through a temporary name and is absent on failure.
int Merge7ZBsDiffFile(const std::string &oldPath, const std::string &patchPath, const std::string &newPath,
                      uint64_t maxNewLength = 0);

bool ReadWholeFile(const std::string &path, std::vector<uint8_t> *out, uint64_t maxBytes = 0);
bool GetFileMd5Upper(const std::string &path, std::string *text);

// The patch service query.
class KPatchFiles {
public:
    struct Entry {
        std::string path; // lower-cased relative path
        std::string localMd5;
        std::string newMd5;
        uint8_t patchFlag = 0;
        uint16_t tag = 0;
    };
    static KPatchFiles &Instance();
    void SetServers(std::vector<std::string> servers) { m_servers = std::move(servers); }
    int AddPatchFile(const std::string &relativePath, const std::string &localMd5, const std::string &newMd5,
                     uint16_t tag);
    int QueryAllPatchFiles();
    uint8_t GetPatchFlag(const std::string &relativePath) const;
    void Clear() { m_table.clear(); m_servers.clear(); }

    std::vector<uint8_t> BuildRequest() const;
    int VerifyData(const std::vector<uint8_t> &reply) const;
    void ParseStreamData(const std::vector<uint8_t> &reply);

private:
    std::map<std::string, Entry> m_table;
    std::vector<std::string> m_servers;
};

} // namespace upwell
