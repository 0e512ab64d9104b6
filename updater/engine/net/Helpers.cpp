/*
 * Downloads update files, compressed packages, signed indexes and binary patches, and gives each
 * its final name after the checks that apply to it. The larger entry points share a ladder of
 * seven attempts that moves through three HTTP implementations and ends with a changed URL;
 * MemAttempt runs it into memory, DownloadFile into a temporary file. Arrived bodies are then
 * inflated or decrypted and compared with an expected digest or CRC, and a mismatch uses up an
 * attempt just as a network error does. Settings come from CurrentNetSettings, which also supplies
 * the callbacks for server addresses and failures.
 */
#include "Helpers.h"

#include "Datx.h"
#include "Downloader.h"
#include "Http.h"
#include "NetSettings.h"
#include "Patch.h"
#include "TlsHttp.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <arpa/inet.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <strings.h>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

namespace upwell {

namespace {

constexpr int64_t kMiB = 1048576;
constexpr int64_t kIndexBodyLimit = 4 * kMiB; // compressed or signed index bodies
// Must agree with the switches in MemAttempt and DownloadFile: attempts 0 to 2, 3 and 4, 5, and
// the default case for 6.
constexpr int kAttempts = 7;

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A negative value skips the pause entirely, while 0 is still reported to ObservePause. The file
// and inflate loops call this once per block, so a large pauseMs multiplies with file size.
void Pause(int ms)
{
    if (ms < 0)
        return;
    ObservePause(ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void MakeFolderOf(const std::string &file)
{
    // Errors land in ec and are dropped; a folder that could not be made shows up when the file in
    // it fails to open.
    std::error_code ec;
    auto parent = std::filesystem::path(file).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
}

std::string BaseName(const std::string &path)
{
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TempOf(const std::string &file) { return file + ".part"; }

void RemoveFile(const std::string &file)
{
    // A file that was not there to begin with is no error, so the log line appears only when the
    // file still exists after the unlink.
    if (::unlink(file.c_str()) != 0 && ::access(file.c_str(), F_OK) == 0)
        NetLog("could not delete file:%s", file.c_str());
}

int Timeout(int64_t expectedSize, const NetSettings &s)
{
    // One unit per whole MiB plus one, capped at a day in seconds. With a limit of 10, a file of
    // 5,500,000 bytes gives 5 + 1 = 6 units, or 60 seconds; an unknown size gives one unit. The
    // product is 64-bit so it cannot wrap before the cap applies.
    int64_t units = (expectedSize > 0 ? expectedSize / kMiB : 0) + 1;
    return int(std::min<int64_t>(units * s.netTimeoutLimit, 24 * 3600));
}

int64_t SpeedLimit(int64_t expectedSize, const NetSettings &s)
{
    return s.speedLimit ? s.speedLimit(expectedSize) : 0;
}

void RecordServer(const NetSettings &s, const std::string &url, const std::string &address)
{
    if (s.onServerAddress && !address.empty())
        s.onServerAddress(url, address);
}

std::string CidUrl(const std::string &url, const NetSettings &s)
{
    uint32_t tick = s.tickCount ? s.tickCount()
                                : uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               Clock::now().time_since_epoch()).count());
    // The URL must not carry a query of its own, since the question mark is appended
    // unconditionally. The tick is printed as signed: 3000000000 becomes -1294967296. The changing
    // value gives caches along the way an address they have not seen.
    return url + "?cid=" + std::to_string(int32_t(tick));
}

// One attempt of the ladder into memory.
int MemAttempt(int attempt, const std::string &url, std::string *body, int64_t expectedSize, int64_t limit)
{
    // Bytes left by a failed attempt must not end up in front of the next one's body.
    body->clear();
    auto s = CurrentNetSettings();
    switch (attempt) {
    case 0: case 1: case 2: return KHelper::DownloadSimpleCurlMem(url, body, expectedSize, limit);
    case 3: case 4: return KHelper::DownloadFileWithToolUpd(url, body, limit);
    case 5: return KHelper::DownloadFileHttpMem(url, body, limit);
    default: return KHelper::DownloadSimpleCurlMem(CidUrl(url, *s), body, expectedSize, limit);
    }
}

// A proxy description for this run's transfers.
std::unique_ptr<KProxyWrapper> RunProxy(const NetSettings &s)
{
    // The wrapper receives a pointer into the settings, so callers hold on to the settings and the
    // wrapper until the transfer is over.
    return std::make_unique<KProxyWrapper>(s.proxyInUse ? &s.proxy : nullptr);
}

} // namespace

namespace {

// Inflates an arrived body into the temporary file, runs the check on it and
// only then gives the file its name; the attempt's result code.
int PlaceInflated(const std::string &body, const std::string &temp, const std::string &file, int64_t cap,
                  const std::function<int()> &check)
{
    // When the check fails the temporary file stays behind; the callers delete it after their
    // loop, and the next attempt clears it here. A failed rename is reported with the same code as
    // a failed inflate.
    RemoveFile(temp);
    if (!KHelper::DecompressToFile(temp, body, cap)) {
        NetLog("Decompress return:%d, path:%s", 0, file.c_str());
        return kDlDecompress;
    }
    int rc = check();
    if (rc != kDlOk)
        return rc;
    return std::rename(temp.c_str(), file.c_str()) == 0 ? int(kDlOk) : int(kDlDecompress);
}

} // namespace

bool FileMd5Hex(const std::string &path, bool upper, std::string *hex)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::unique_ptr<FILE, int (*)(FILE *)> hold(f, std::fclose);
    const int pause = CurrentNetSettings()->pauseMs;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    EVP_DigestInit_ex(ctx, EVP_md5(), nullptr);
    std::vector<char> block(16384);
    size_t n;
    while ((n = std::fread(block.data(), 1, block.size(), f)) > 0) {
        EVP_DigestUpdate(ctx, block.data(), n);
        Pause(pause);
    }
    unsigned char raw[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_DigestFinal_ex(ctx, raw, &size);
    EVP_MD_CTX_free(ctx);
    // fread returns 0 both at the end of the file and on an error, so only this test tells a
    // finished digest from a cut one. On failure the caller's string is left as it was.
    if (std::ferror(f))
        return false;
    hex->clear();
    char pair[3];
    for (unsigned i = 0; i < size; ++i) {
        std::snprintf(pair, sizeof pair, upper ? "%02X" : "%02x", raw[i]);
        *hex += pair;
    }
    return true;
}

bool GetFileMd5(const std::string &path, const std::string &salt, std::string *digest)
{
    std::string text;
    if (!FileMd5Hex(path, false, &text))
        return false;
    // The result is not the file's own MD5 but the MD5 of its hex text followed by the salt, all
    // in lower case. An empty file with salt "Index.DAT" hashes
    // "d41d8cd98f00b204e9800998ecf8427eindex.dat". The same content under another name therefore
    // gives another digest.
    text = LowerAscii(text + salt);
    *digest = Md5Hex(text.data(), text.size());
    return true;
}

bool GetFileCrc(const std::string &path, uint32_t *crc)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::unique_ptr<FILE, int (*)(FILE *)> hold(f, std::fclose);
    const int pause = CurrentNetSettings()->pauseMs;
    std::vector<unsigned char> block(153600);
    // The running value is fed back into crc32 block by block, which equals one pass over the
    // whole file. An empty file gives 0 and counts as success.
    uLong value = crc32(0L, Z_NULL, 0);
    size_t n;
    while ((n = std::fread(block.data(), 1, block.size(), f)) > 0) {
        value = crc32(value, block.data(), uInt(n));
        Pause(pause);
    }
    if (std::ferror(f))
        return false;
    *crc = uint32_t(value);
    return true;
}

namespace KHelper {

bool HostIsLiteral(const std::string &url)
{
    UrlParts parts;
    if (!ParseUrl(url, &parts))
        return false;
    // Large enough for either address family; only whether the text parses matters, not the parsed
    // value.
    in6_addr scratch;
    return inet_pton(AF_INET, parts.host.c_str(), &scratch) == 1 || inet_pton(AF_INET6, parts.host.c_str(), &scratch) == 1;
}

bool DecompressToFile(const std::string &file, const std::string &bytes, int64_t maxOutput)
{
    // Window bits of 15 accept the zlib wrapper, not gzip or raw deflate, and make inflate verify
    // the stream's checksum before it reports the end.
    z_stream z{};
    if (inflateInit2(&z, 15) != Z_OK)
        return false;
    std::unique_ptr<z_stream, int (*)(z_stream *)> end(&z, inflateEnd);
    const int pause = CurrentNetSettings()->pauseMs;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
    z.avail_in = uInt(bytes.size());
    // Output is collected in memory in pieces of up to 1 MiB and written after the stream has
    // ended properly, so damaged input creates no file. An output of 2.5 MiB fills two pieces and
    // half of a third.
    std::vector<std::pair<std::unique_ptr<char[]>, size_t>> chunks;
    int64_t total = 0;
    int rc = Z_OK;
    while (rc == Z_OK) {
        auto chunk = std::make_unique<char[]>(size_t(kMiB));
        z.next_out = reinterpret_cast<Bytef *>(chunk.get());
        z.avail_out = uInt(kMiB);
        uInt inBefore = z.avail_in;
        rc = inflate(&z, Z_NO_FLUSH);
        size_t produced = size_t(kMiB) - z.avail_out;
        total += int64_t(produced);
        // Tested before the piece is kept, so memory use stays within about one piece of the cap.
        // A cap of 0 means no limit.
        if (maxOutput > 0 && total > maxOutput)
            return false; // more than the file can be: a bomb or the wrong object
        chunks.emplace_back(std::move(chunk), produced);
        Pause(pause);
        // A round without progress (truncated input) ends the loop instead of spinning.
        if (rc == Z_BUF_ERROR || (rc == Z_OK && produced == 0 && z.avail_in == inBefore))
            break;
    }
    if (rc != Z_STREAM_END)
        return false; // damaged or cut stream: no file
    FILE *f = std::fopen(file.c_str(), "wb");
    if (!f)
        return false;
    bool ok = true;
    for (auto &[data, used] : chunks)
        if (used && std::fwrite(data.get(), 1, used, f) != used)
            ok = false;
    if (std::fclose(f) != 0)
        ok = false;
    if (!ok)
        ::unlink(file.c_str());
    return ok;
}

// Writes straight to the given name and leaves whatever arrived there on failure. DownloadFile
// therefore passes a temporary name and does the renaming and cleaning up itself.
int DownloadSimpleCurl(const std::string &url, const std::string &file, int64_t expectedSize)
{
    auto s = CurrentNetSettings();
    MakeFolderOf(file);
    auto proxy = RunProxy(*s);
    KSimpleCurl get;
    get.SetProxy(proxy.get());
    get.SetTimeout(Timeout(expectedSize, *s));
    get.SetMaxRecvSpeed(SpeedLimit(expectedSize, *s));
    bool ok;
    {
        // The inner block ends the writer's life before the function returns, ahead of any rename
        // by the caller.
        KFileWrite writer(file, "wb");
        ok = get.Get(url, &writer);
    }
    if (ok) {
        RecordServer(*s, url, get.ServerIp());
        return 0;
    }
    NetLog("KHelper::DownloadSimpleCurl return %d, addr:%s errorcode:%d", 0, get.ServerIp().c_str(), get.Status());
    if (s->onProxyDownloadFailed)
        s->onProxyDownloadFailed(get.Status());
    return -1;
}

int DownloadSimpleCurlMem(const std::string &url, std::string *body, int64_t expectedSize, int64_t limit)
{
    auto s = CurrentNetSettings();
    auto proxy = RunProxy(*s);
    KSimpleCurl get;
    get.SetProxy(proxy.get());
    get.SetTimeout(Timeout(expectedSize, *s));
    get.SetMaxRecvSpeed(SpeedLimit(expectedSize, *s));
    KMemWrite writer(body, limit);
    if (get.Get(url, &writer)) {
        RecordServer(*s, url, get.ServerIp());
        NetLog("DownloadSimpleCurl memory, url:%s, %s", url.c_str(), get.ServerIp().c_str());
        return 0;
    }
    NetLog("KHelper::DownloadSimpleCurl return %d, addr:%s errorcode:%d", 0, get.ServerIp().c_str(), get.Status());
    if (s->onProxyDownloadFailed)
        s->onProxyDownloadFailed(get.Status());
    return -1;
}

int DownloadWithToolUpd(const std::string &url, const std::string &file, int64_t expectedSize)
{
    auto s = CurrentNetSettings();
    MakeFolderOf(file);
    auto downloader = std::make_unique<TDownloader<KCurlHttpImpl>>();
    downloader->SetTimeout(Timeout(expectedSize, *s));
    // The flag together with the downloader's own proxy object selects its retrying,
    // range-resuming mode unless that proxy reports type 1. Each attempt of the outer ladder can
    // thus cover several requests.
    downloader->SetUseProxy(1);
    downloader->UseOwnProxy();
    if (downloader->Download(url, file)) {
        RecordServer(*s, url, downloader->GetServerIp());
        return 0;
    }
    NetLog("KHelper::DownloadWithToolUpd Navigate return %d, ipAddr:%s, errorCode:%d", 0,
           downloader->GetServerIp().c_str(), downloader->GetErrorCode());
    if (s->onProxyDownloadFailed)
        s->onProxyDownloadFailed(downloader->GetErrorCode());
    return -1;
}

int DownloadFileWithToolUpd(const std::string &url, std::string *body, int64_t limit)
{
    auto s = CurrentNetSettings();
    auto proxy = RunProxy(*s);
    KMemWrite writer(body, limit);
    KCurlHttpImpl request;
    // No expected size is passed in here, so the timeout is the plain limit however large the body
    // is. Unlike the simple variants, a failure does not call onProxyDownloadFailed.
    request.SetTimeout(s->netTimeoutLimit);
    request.SetProxy(proxy.get());
    request.SetHeader("");
    request.SetMaxRecvSpeed(SpeedLimit(0, *s));
    request.SetWriter(&writer);
    if (request.Request(url)) {
        RecordServer(*s, url, request.GetServerIp());
        NetLog("DownloadFileWithToolUpd memory, url:%s", url.c_str());
        return 0;
    }
    NetLog("KHelper::DownloadFileWithToolUpd return %d, IpAddr:%s, errorCode:%d", 0, request.GetServerIp().c_str(),
           request.GetStatusCode());
    return -1;
}

namespace {

int TlsGet(const std::string &url, IKWrite *sink, std::string *address)
{
    auto s = CurrentNetSettings();
    auto &client = KWinHttpClient::Instance();
    if (!client.EnsureLoaded())
        return -1;
    // The client is one shared instance, so the proxy is set on it and not on the request. Only
    // method 1 with a host is handed over, and user and password are blank unless credentials are
    // enabled.
    if (s->proxyInUse && (s->proxy.method == 1) && !s->proxy.host.empty())
        client.SetProxy(s->proxy.host + ":" + s->proxy.portText, s->proxy.credentials ? s->proxy.user : "",
                        s->proxy.credentials ? s->proxy.password : "");
    KWinHttpRequest request;
    int rc = request.Open(url);
    if (rc == 0)
        rc = request.Send(sink);
    *address = request.ServerIp();
    return rc;
}

} // namespace

int DownloadFileHttp(const std::string &url, const std::string &file)
{
    MakeFolderOf(file);
    // Uses its own temporary name on top of the caller's: when DownloadFile passes "x.part", the
    // bytes go to "x.part.part" first.
    const std::string temp = TempOf(file);
    std::string address;
    int rc;
    {
        KWriteHttpFile sink(temp);
        rc = sink.IsOpen() ? TlsGet(url, &sink, &address) : -1;
    }
    if (rc == 0 && std::rename(temp.c_str(), file.c_str()) != 0)
        rc = -1;
    if (rc != 0) {
        ::unlink(temp.c_str());
        NetLog("KHelper::DownloadFileHttp return:%d", rc);
        return rc;
    }
    RecordServer(*CurrentNetSettings(), url, address);
    return 0;
}

int DownloadFileHttpMem(const std::string &url, std::string *body, int64_t limit)
{
    KWriteMemHttpFile sink(body, limit);
    std::string address;
    int rc = TlsGet(url, &sink, &address);
    if (rc != 0) {
        NetLog("KHelper::DownloadFileHttp return:%d", rc);
        return rc;
    }
    RecordServer(*CurrentNetSettings(), url, address);
    NetLog("DownloadFileHttp memory, url:%s", url.c_str());
    return 0;
}

// Nothing here inspects the content: success means a transfer reported success and the rename
// worked. The expected size only shapes the timeout and the speed limit, so callers that need
// integrity must check the file themselves, as DownloadPatchAndMerge does with the merged result.
int DownloadFile(const std::string &url, const std::string &file, int64_t expectedSize)
{
    auto start = Clock::now();
    auto s = CurrentNetSettings();
    NetLog("KHelper::DownloadFile url:%s file:%s", url.c_str(), file.c_str());
    int result = kDlAllAttemptsFailed;
    const std::string temp = TempOf(file);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        RemoveFile(temp);
        int rc;
        switch (attempt) {
        case 0: case 1: case 2: rc = DownloadSimpleCurl(url, temp, expectedSize); break;
        case 3: case 4: rc = DownloadWithToolUpd(url, temp, expectedSize); break;
        case 5: rc = DownloadFileHttp(url, temp); break;
        default: rc = DownloadSimpleCurl(CidUrl(url, *s), temp, expectedSize); break;
        }
        if (rc == 0) {
            // An existing file is kept until a complete replacement has arrived. If the rename
            // then fails, the attempt counts as failed and the ladder goes on.
            RemoveFile(file);
            if (std::rename(temp.c_str(), file.c_str()) == 0) {
                result = kDlOk;
                break;
            }
        }
    }
    if (result != kDlOk)
        RemoveFile(temp);
    NetLog("DownloadFile return:%d, cost time:%lld, url:%s, path:%s", result, MsSince(start), url.c_str(), file.c_str());
    return result;
}

int DownloadIndexAndDecompress(const std::string &url, const std::string &file, const std::string &expectedMd5)
{
    auto start = Clock::now();
    NetLog("KHelper::DownloadIndexAndDecompress url:%s file:%s", url.c_str(), file.c_str());
    // The salt is the final name, not the temporary one. The digest of "a/x.dat.part" must be
    // computed as for "x.dat", or it would never match the expected value.
    const std::string salt = BaseName(file);
    std::string digest;
    // An existing file is reused only if its salted digest matches. Without an expected digest
    // there is nothing to compare, so the index is always fetched again.
    if (!expectedMd5.empty() && ::access(file.c_str(), F_OK) == 0 && GetFileMd5(file, salt, &digest)
        && strcasecmp(digest.c_str(), expectedMd5.c_str()) == 0) {
        NetLog("cache file, reuse:%s", file.c_str());
        return kDlOk;
    }
    MakeFolderOf(file);
    const std::string temp = TempOf(file);
    std::string body;
    body.reserve(102400);
    int result = kDlAllAttemptsFailed;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        int rc = MemAttempt(attempt, url, &body, 0, kIndexBodyLimit);
        if (rc != 0) {
            NetLog("Download %d  times, error:%d", attempt, rc);
            result = kDlAllAttemptsFailed;
            continue;
        }
        // Two limits apply: the arrived body may be up to 4 MiB, the inflated text up to 2 MiB. A
        // digest mismatch sends the loop to the next attempt, and the code returned at the end is
        // that of the last one.
        result = PlaceInflated(body, temp, file, int64_t(kMaxIndexText), [&] {
            if (expectedMd5.empty())
                return int(kDlOk);
            if (!GetFileMd5(temp, salt, &digest)) {
                NetLog("GetFileMd5 return:%d, path:%s", 0, file.c_str());
                return int(kDlDigestNotComputable);
            }
            if (strcasecmp(digest.c_str(), expectedMd5.c_str()) != 0) {
                NetLog("Compare md5 not matched, expected:%s, actually:%s", expectedMd5.c_str(), digest.c_str());
                return int(kDlDigestDiffers);
            }
            return int(kDlOk);
        });
        if (result == kDlOk)
            break;
    }
    // After a success the temporary file has already been renamed, so this only cleans up after
    // failures.
    RemoveFile(temp);
    NetLog("DownloadIndexAndDecompress return:%d, cost time:%lld, url:%s, path:%s", result, MsSince(start),
           url.c_str(), file.c_str());
    return result;
}

int DownloadFileAndDecompressCrc(const std::string &url, const std::string &file, const std::string &expectedCrc,
                                 int64_t expectedSize)
{
    auto start = Clock::now();
    NetLog("KHelper::DownloadFileAndDecompressCrc url:%s file:%s", url.c_str(), file.c_str());
    uint32_t crc = 0;
    char crcText[16];
    if (!expectedCrc.empty() && ::access(file.c_str(), F_OK) == 0 && GetFileCrc(file, &crc)) {
        // The expected CRC is unsigned decimal text without leading zeros, compared as a string:
        // 0xCBF43926 must be given as "3421780262". The longest value has ten digits and fits the
        // buffer.
        std::snprintf(crcText, sizeof crcText, "%u", crc);
        if (expectedCrc == crcText) {
            NetLog("DownloadFileAndDecompressCrc, cache file, reuse:%s", file.c_str());
            return kDlOk;
        }
    }
    const bool literal = HostIsLiteral(url);
    MakeFolderOf(file);
    const std::string temp = TempOf(file);
    std::string body;
    // The reservation stops at 64 MiB even when a larger file is announced. For a 10 MiB file the
    // body limit below is 10485760 + 104857 + 1048576 = 11639193 bytes; an unknown size passes 0.
    if (expectedSize > 0)
        body.reserve(size_t(std::min<int64_t>(expectedSize, 64 * kMiB)));
    // A compressed body is at most a little larger than the file it holds.
    const int64_t bodyLimit = expectedSize > 0 ? expectedSize + expectedSize / 100 + kMiB : 0;
    int result = kDlAllAttemptsFailed;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // With a literal IP address in the URL, the simple transfer is tried once instead of three
        // times, leaving attempts 0, 3, 4, 5 and 6.
        if (literal && (attempt == 1 || attempt == 2)) {
            result = kDlAllAttemptsFailed;
            continue;
        }
        if (MemAttempt(attempt, url, &body, expectedSize, bodyLimit) != 0) {
            result = kDlAllAttemptsFailed;
            continue;
        }
        // The announced size is also the inflate cap, so one byte more fails the attempt. A
        // shorter result gets past the cap and is left to the CRC comparison.
        result = PlaceInflated(body, temp, file, expectedSize > 0 ? expectedSize : 0, [&] {
            if (expectedCrc.empty())
                return int(kDlOk);
            if (!GetFileCrc(temp, &crc))
                return int(kDlCrcNotComputable);
            std::snprintf(crcText, sizeof crcText, "%u", crc);
            return int(expectedCrc == crcText ? kDlOk : kDlCrcDiffers);
        });
        if (result == kDlOk)
            break;
    }
    RemoveFile(temp);
    NetLog("DownloadFileAndDecompressCrc return:%d, cost time:%lld, url:%s, path:%s", result, MsSince(start),
           url.c_str(), file.c_str());
    return result;
}

// No digest is passed in; the block decoding in RsaDecrypt decides whether a body is accepted. It
// also does its own temporary file and rename, so an older index survives when every attempt
// fails.
int DownloadAndDecryptDatx(const std::string &url, const std::string &file)
{
    auto start = Clock::now();
    NetLog("KHelper::DownloadAndDecryptDatx url:%s file:%s", url.c_str(), file.c_str());
    MakeFolderOf(file);
    std::string body;
    body.reserve(102400);
    int result = kDlAllAttemptsFailed;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        int rc = MemAttempt(attempt, url, &body, 0, kIndexBodyLimit);
        if (rc != 0) {
            NetLog("Download %d  times, net error:%d", attempt, rc);
            result = kDlAllAttemptsFailed;
        } else if (body.empty()) {
            // An empty body needs its own case: zero is a multiple of the block size, so decoding
            // would succeed and produce an empty index.
            NetLog("Download %d  times, zeror size error:%d", attempt, 0);
            result = kDlEmptyBody;
        } else if (RsaDecrypt(body, file)) {
            result = kDlOk;
            break;
        } else {
            NetLog("Download %d  times, decrypt error:%d", attempt, 0);
            result = kDlDecrypt;
        }
    }
    NetLog("DownloadAndDecryptDatx return:%d, cost time:%lld, url:%s, path:%s", result, MsSince(start), url.c_str(),
           file.c_str());
    return result;
}

// Returns 0 or -1, not the kDl codes the other downloads use. The patch goes to output + ".p" and
// the merge result to output + ".m", so the output name changes only in the final rename.
int DownloadPatchAndMerge(const std::string &url, const std::string &source, const std::string &output,
                          const std::string &expectedMd5, int64_t expectedSize)
{
    const std::string patch = output + ".p";
    if (DownloadFile(url, patch, expectedSize) != kDlOk) {
        NetLog("DownloadPatchAndMerge DownloadFile fail, file:%s", patch.c_str());
        return -1;
    }
    // The merged file stays under a temporary name until its digest matched.
    const std::string merged = output + ".m";
    int rc = Merge7ZBsDiffFile(source, patch, merged, expectedSize > 0 ? uint64_t(expectedSize) : 0);
    if (rc != 0) {
        NetLog("DownloadPatchAndMerge Merge7ZBsDiffFile return:%d, file:%s", rc, source.c_str());
        ::unlink(merged.c_str());
        return -1;
    }
    if (!expectedMd5.empty()) {
        std::string digest;
        // Salted with the output's own name, since the file being hashed still ends in ".m". An
        // empty expected digest skips the comparison altogether.
        if (!GetFileMd5(merged, BaseName(output), &digest) || strcasecmp(digest.c_str(), expectedMd5.c_str()) != 0) {
            NetLog("DownloadPatchAndMerge md5 is dismatch, filename:%s expect md5:%s calc md5:%s",
                   BaseName(output).c_str(), expectedMd5.c_str(), digest.c_str());
            ::unlink(merged.c_str());
            return -1;
        }
    }
    if (std::rename(merged.c_str(), output.c_str()) != 0) {
        ::unlink(merged.c_str());
        return -1;
    }
    ::unlink(patch.c_str());
    return 0;
}

} // namespace KHelper

} // namespace upwell
