// The download operations of the update engine: four transports combined into
// a fixed ladder of seven attempts, checks of what arrived (inflate, digest,
// CRC-32, signature), reuse of a cached copy that already matches, and one log
// line per step. Every file is written under a temporary name and reaches its
// real name only after its checks passed.
#pragma once

#include <cstdint>
#include <string>

namespace upwell {

enum : int {
    kDlOk = 0,
    kDlDecrypt = 3,
    kDlDecompress = 4,
    kDlDigestNotComputable = 5,
    kDlDigestDiffers = 6,
    kDlAllAttemptsFailed = 7,
    kDlCrcNotComputable = 8,
    kDlCrcDiffers = 9,
    kDlEmptyBody = 18,
};

// MD5 of the file's bytes as 32 hexadecimal digits, with the run's pause after
// each 16 KiB block.
bool FileMd5Hex(const std::string &path, bool upper, std::string *hex);
// MD5 of the file, salted: md5(lower(hex(md5(file)) + salt)), 32 lower-case digits.
bool GetFileMd5(const std::string &path, const std::string &salt, std::string *digest);
// CRC-32 of the file (start value 0).
bool GetFileCrc(const std::string &path, uint32_t *crc);

namespace KHelper {

int DownloadSimpleCurl(const std::string &url, const std::string &file, int64_t expectedSize);
int DownloadSimpleCurlMem(const std::string &url, std::string *body, int64_t expectedSize, int64_t limit = 0);
int DownloadWithToolUpd(const std::string &url, const std::string &file, int64_t expectedSize);
int DownloadFileWithToolUpd(const std::string &url, std::string *body, int64_t limit = 0);
int DownloadFileHttp(const std::string &url, const std::string &file);
int DownloadFileHttpMem(const std::string &url, std::string *body, int64_t limit = 0);

int DownloadFile(const std::string &url, const std::string &file, int64_t expectedSize);
int DownloadIndexAndDecompress(const std::string &url, const std::string &file, const std::string &expectedMd5);
int DownloadFileAndDecompressCrc(const std::string &url, const std::string &file, const std::string &expectedCrc,
                                 int64_t expectedSize);
int DownloadAndDecryptDatx(const std::string &url, const std::string &file);
int DownloadPatchAndMerge(const std::string &url, const std::string &source, const std::string &output,
                          const std::string &expectedMd5, int64_t expectedSize);

// Inflates a zlib stream into `file` (through a temporary name). The stream
// must reach its end marker; its output may not pass `maxOutput` (0 = none).
bool DecompressToFile(const std::string &file, const std::string &bytes, int64_t maxOutput);

// True when the URL's host is a literal IP address.
bool HostIsLiteral(const std::string &url);

} // namespace KHelper

} // namespace upwell
