/*
 * Turns a signed index body back into text with an RSA public key and gives the result its final
 * name. RsaDecrypt builds a DatxKey from the configured PEM, DecryptDatxBuffer walks the body one
 * key-sized block at a time, and PublicDecryptBlock strips the padding from what
 * PublicKeyOperation yields. One bad block fails the whole body, and the target is touched only by
 * a rename after the full text is written.
 */
#include "Datx.h"

#include "NetSettings.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <unistd.h>

namespace upwell {

DatxKey::DatxKey(const std::string &pem)
{
    BIO *bio = BIO_new_mem_buf(pem.data(), int(pem.size()));
    if (!bio)
        return;
    EVP_PKEY *key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!key)
        return;
    BIGNUM *n = nullptr, *e = nullptr;
    if (EVP_PKEY_is_a(key, "RSA") && EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_RSA_N, &n) == 1
        && EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_RSA_E, &e) == 1 && !BN_is_zero(n)) {
        // The two numbers are fresh copies owned by this object, so the key can be freed below. A
        // PEM that fails to parse leaves m_n null, which is what IsValid tests. A 1024-bit modulus
        // gives m_k = 128.
        m_n = n;
        m_e = e;
        m_k = size_t(BN_num_bytes(n));
    } else {
        BN_free(n);
        BN_free(e);
    }
    EVP_PKEY_free(key);
}

DatxKey::~DatxKey()
{
    BN_free(m_n);
    BN_free(m_e);
}

int DatxKey::PublicKeyOperation(const uint8_t *block, size_t length, std::string *out) const
{
    if (!IsValid())
        return kDatxDataError;
    BIGNUM *b = BN_bin2bn(block, int(length), nullptr);
    BIGNUM *r = BN_new();
    BN_CTX *ctx = BN_CTX_new();
    int rc = kDatxDataError;
    if (b && r && ctx && BN_cmp(b, m_n) < 0 && BN_mod_exp(r, b, m_e, m_n, ctx) == 1) {
        out->assign(m_k, '\0');
        // Left-pads with zeros to exactly m_k bytes. The padded block starts with 0x00, which a
        // plain conversion would drop, shifting every index the caller checks.
        if (BN_bn2binpad(r, reinterpret_cast<unsigned char *>(out->data()), int(m_k)) == int(m_k))
            rc = kDatxOk;
    }
    BN_CTX_free(ctx);
    BN_free(r);
    BN_free(b);
    return rc;
}

int PublicDecryptBlock(const DatxKey &key, const uint8_t *block, size_t length, std::string *data)
{
    const size_t k = key.BlockSize();
    if (length > k)
        return kDatxLengthError;
    std::string plain;
    int rc = key.PublicKeyOperation(block, length, &plain);
    if (rc != kDatxOk)
        return rc;
    if (plain.size() != k)
        return kDatxLengthError;
    auto *p = reinterpret_cast<const uint8_t *>(plain.data());
    if (p[0] != 0x00 || p[1] != 0x01)
        return kDatxDataError;
    // The filler scan stops one short of the end, so p[i] below stays inside the block even if
    // everything is 0xFF.
    size_t i = 2;
    while (i < k - 1 && p[i] == 0xFF)
        ++i;
    if (p[i] != 0x00)
        return kDatxDataError;
    // At least eight filler bytes put the separator at index 10 or later, so a 128-byte block
    // carries at most 128 - 11 = 117 bytes of text.
    if (i - 2 < 8)
        return kDatxDataError;
    data->assign(plain, i + 1, std::string::npos);
    return kDatxOk;
}

int DecryptDatxBuffer(const DatxKey &key, const uint8_t *bytes, size_t length, std::string *out)
{
    const size_t k = key.BlockSize();
    // An invalid key has block size 0 and must be caught before the modulo. An empty buffer passes
    // and decodes to empty text.
    if (k == 0 || length % k != 0)
        return kDatxBadInput;
    out->clear();
    std::string data;
    for (size_t at = 0; at < length; at += k) {
        int rc = PublicDecryptBlock(key, bytes + at, k, &data);
        if (rc != kDatxOk)
            return rc;
        if (out->size() + data.size() > kMaxIndexText)
            return kDatxLengthError;
        out->append(data);
    }
    return kDatxOk;
}

bool RsaDecrypt(const std::string &bytes, const std::string &target, int *error)
{
    auto settings = CurrentNetSettings();
    DatxKey key(settings->datxPublicKeyPem);
    std::string text;
    int rc = key.IsValid() ? DecryptDatxBuffer(key, reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size(), &text)
                           : kDatxBadInput;
    if (rc == kDatxOk) {
        // The index reaches its name only whole.
        const std::string temp = target + ".part";
        FILE *f = std::fopen(temp.c_str(), "wb");
        bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
        // Buffered bytes may reach the disk only at fclose, so its result counts as part of the
        // write.
        if (f && std::fclose(f) != 0)
            ok = false;
        if (ok && std::rename(temp.c_str(), target.c_str()) == 0) {
            if (error)
                *error = 0;
            return true;
        }
        ::unlink(temp.c_str());
        rc = kDatxBadInput;
    }
    NetLog("RsaDecrypt return :%d  szDstFile=%s", rc, target.c_str());
    if (error)
        *error = rc;
    return false;
}

} // namespace upwell
