// ".datx" index files: the index text cut into blocks of at most 117 bytes, each
// signed with the release key (PKCS #1 v1.5 block type 1, 1024-bit key). The
// public key turns each block back into its text; a block the key did not sign
// does not decode.
#pragma once

#include <cstdint>
#include <string>

struct bignum_st;

namespace upwell {

enum : int {
    kDatxOk = 0,
    kDatxDataError = 1025,
    kDatxLengthError = 1030,
    kDatxBadInput = -1,
};

// The RSA public key in PEM ("BEGIN PUBLIC KEY", as `openssl rsa -pubout` writes it).
class DatxKey {
public:
    explicit DatxKey(const std::string &pem);
    ~DatxKey();
    DatxKey(const DatxKey &) = delete;
    DatxKey &operator=(const DatxKey &) = delete;
    bool IsValid() const { return m_n != nullptr; }
    size_t BlockSize() const { return m_k; }
    // block^e mod n as k bytes; 1025 when the block is not smaller than n.
    int PublicKeyOperation(const uint8_t *block, size_t length, std::string *out) const;

private:
    ::bignum_st *m_n = nullptr;
    ::bignum_st *m_e = nullptr;
    size_t m_k = 0;
};

int PublicDecryptBlock(const DatxKey &key, const uint8_t *block, size_t length, std::string *data);
// Decodes a whole buffer into `out`; -1 unless its length is a multiple of the block size.
int DecryptDatxBuffer(const DatxKey &key, const uint8_t *bytes, size_t length, std::string *out);
// Largest decoded index text taken.
constexpr size_t kMaxIndexText = 2 * 1024 * 1024;

// Decodes with the installed key and writes the text to `target` (through a
// temporary name, so the file is either the whole text or absent). Logs failures.
bool RsaDecrypt(const std::string &bytes, const std::string &target, int *error = nullptr);

} // namespace upwell
