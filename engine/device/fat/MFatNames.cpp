// Short-name code page: 8.3 names are bytes in the code page of the system
// that wrote them. CP437 (the original PC code page and what most tools
// default to) is built in; any other code page Qt knows can be chosen.
#include <mutex>
#include <QTextCodec>

#include "device/fat/MFat.h"

namespace {

// Indexed by the byte value minus 0x80, so the order of the entries is the mapping itself. Every
// value fits one UTF-16 unit, which lets the decoder append one QChar per byte.
const char16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// One instance serves all threads. The name and codec change together under the lock, so a reader
// never sees one without the other.
struct CodePageState {
    std::mutex lock;
    bool initialised = false;
    QByteArray name;
    QTextCodec *codec = nullptr; // null: built-in CP437
};

CodePageState &State()
{
    static CodePageState state;
    return state;
}

bool IsCp437Name(const QByteArray &name)
{
    // Spelling variants collapse before the comparison: "IBM-437" becomes "ibm437". An empty name
    // also selects the built-in table.
    const QByteArray n = name.toLower().replace(" ", "").replace("-", "").replace("_", "");
    return n.isEmpty() || n == "cp437" || n == "ibm437" || n == "437";
}

// The caller must hold state.lock; std::mutex is not recursive, so locking again here would
// deadlock.
void SetLocked(CodePageState &state, const QByteArray &name)
{
    // Set on every path, so an explicit choice made before first use keeps the environment from
    // being read, and an unknown name is not looked up again.
    state.initialised = true;
    if (IsCp437Name(name)) {
        state.name = "CP437";
        state.codec = nullptr;
        return;
    }
    QTextCodec *codec = QTextCodec::codecForName(name);
    if (!codec) {
        // An unknown name keeps the default rather than guessing.
        state.name = "CP437";
        state.codec = nullptr;
        return;
    }
    state.name = name;
    // Qt owns the codec, so it is never deleted here.
    state.codec = codec;
}

void EnsureInitialised(CodePageState &state)
{
    // An unset variable yields an empty name, which ends up as CP437.
    if (!state.initialised)
        SetLocked(state, qgetenv("FM_FAT_CODEPAGE"));
}

} // namespace

namespace MFAT {

void SetShortNameCodePage(const QByteArray &name)
{
    CodePageState &state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    SetLocked(state, name);
}

QByteArray ShortNameCodePage()
{
    CodePageState &state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    EnsureInitialised(state);
    // The copy is made before the guard releases the lock.
    return state.name;
}

QString DecodeShortNameBytes(const QByteArray &bytes)
{
    CodePageState &state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    EnsureInitialised(state);
    if (state.codec)
        return state.codec->toUnicode(bytes);
    QString out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Where char is signed, byte 0x81 would be -127 and pass the test below as ASCII;
        // unsigned, it is 129 and takes slot 1, U+00FC.
        const quint8 b = quint8(c);
        out.append(b < 0x80 ? QChar(b) : QChar(kCp437High[b - 0x80]));
    }
    return out;
}

} // namespace MFAT
