// What the version check, the channel lists and the index trees need from the
// rest of upwell, kept to a few narrow calls so that each neighbour (the update
// log, the settings, the HTTPS transport and the index decoders) plugs in
// without this library knowing how it is built.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace upwell::check {

// One formatted log line ("KUpdateProtocol::... return 0"); the update log
// adds time and thread. An empty sink drops the line.
using LogSink = std::function<void(const QString &line)>;

// POST body to an https:// address; the response body goes to *response.
// False on any transport failure (no connection, TLS refusal, HTTP status
// other than 200).
using PostFn = std::function<bool(const QString &url, const QByteArray &body, QByteArray *response)>;

// The two index downloads of the transport, each with its own attempts,
// answering the transport's result codes (0 success; 3 decrypt, 4 decompress,
// 5 digest not computable, 6 digest differs, 7 every attempt failed, 18 empty
// body):
//  - datx: fetch a signed ".datx" top index and write its decoded text to file;
//  - object: fetch a zlib object and write it inflated to file, reusing an
//    existing file whose salted digest (SaltedFileDigest, salt: the file's
//    name) already equals expectedDigest, and failing with 6 when the inflated
//    file's digest differs from it.
struct IndexTransport {
    std::function<int(const QString &url, const QString &file)> datx;
    std::function<int(const QString &url, const QString &file, const QString &expectedDigest)> object;
};

// The same two downloads put together from lower calls: fetch one https
// address into bytes (with whatever attempts the transport makes; false when
// they all failed), and decode a body (a ".datx" signature check and decode,
// or zlib inflate; false when it does not decode). The result codes are the
// ones above.
using FetchFn = std::function<bool(const QString &url, QByteArray *body)>;
using DecodeFn = std::function<bool(const QByteArray &in, QByteArray *out)>;
IndexTransport MakeIndexTransport(FetchFn fetch, DecodeFn decodeDatx, DecodeFn inflate, LogSink log);

// Progress of an index download for the update window: the two short texts of
// the event reporter and event 8 with its file record.
struct IndexFileEvent {
    QString address;
    QString localFile;
    int result = 0;
    uint32_t size = 0;
};
struct IndexReporter {
    std::function<void(const QString &text)> text;
    // The address of the server that answered for a URL ("(1.2.3.4)"), from
    // the update state; empty when unknown.
    std::function<QString(const QString &url)> addressText;
    std::function<void(const IndexFileEvent &event)> fileEvent;
};

// The settings the version check reads, filled by the caller from the update
// state, the registry and the shared settings file.
struct CheckSettings {
    QString programDir;      // the program folder, ending in '/'
    QString queryAddress;    // https address of the version service, path "/query"
    QByteArray requestKey;   // 16 ASCII characters shared with the service
    QByteArray responseKey;  // 16 ASCII characters shared with the service
    QString installId;       // 32 hexadecimal digits, or empty
    QStringList installRoots; // folders a channel may install into besides programDir
};

// The two protocol keys the product ships with. They make neither secret nor
// signature (the answer is trusted because it comes over verified HTTPS from
// the configured host); they are settings so that a test service and the
// real one can be told apart.
QByteArray DefaultRequestKey();
QByteArray DefaultResponseKey();

} // namespace upwell::check
