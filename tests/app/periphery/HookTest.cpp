// The inline hook: the instruction-length decoder against objdump on a table of
// functions and on encodings with a known length, the relocation rules, and a
// hook that redirects a function of this process and is removed again, with no
// page ever writable and executable at once.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <cstring>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "InlineHook.h"

extern "C" int hook_target_add(int x);
extern "C" long hook_target_mix(long a, long b, double c);
extern "C" unsigned hook_target_switch(unsigned v, unsigned char *p);

namespace {

HookModeWord mode64()
{
    HookModeWord m;
    m.current = 1;
    m.requested = 1;
    return m;
}

HookModeWord mode32()
{
    HookModeWord m;
    return m;
}

int lengthOf(const HookModeWord &m, const QByteArray &bytes)
{
    int n = -1;
    if (!GetInstructionLength(&m, reinterpret_cast<const uint8_t *>(bytes.constData()), bytes.size(), &n))
        return -1;
    return n;
}

// objdump's instruction boundaries of the named functions of a binary: for
// each function, the byte strings of its instructions in order.
QMap<QString, QList<QByteArray>> objdumpFunctions(const QString &binary, const QStringList &prefixes)
{
    QMap<QString, QList<QByteArray>> out;
    QProcess p;
    p.start("objdump", {"-d", "-C", "--insn-width=16", binary});
    if (!p.waitForFinished(120000))
        return out;
    const QRegularExpression header("^[0-9a-f]+ <(.*)>:$");
    const QRegularExpression insn("^\\s*[0-9a-f]+:\\t([0-9a-f ]+)\\t");
    QString current;
    for (const QByteArray &raw : p.readAllStandardOutput().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        const auto h = header.match(line);
        if (h.hasMatch()) {
            current.clear();
            for (const QString &prefix : prefixes)
                if (h.captured(1).startsWith(prefix))
                    current = h.captured(1);
            continue;
        }
        if (current.isEmpty())
            continue;
        const auto m = insn.match(line);
        if (m.hasMatch())
            out[current].append(QByteArray::fromHex(m.captured(1).remove(' ').toLatin1()));
    }
    return out;
}

// The mappings that are writable and executable at once (other libraries, such
// as a regular-expression JIT, may have some of their own), and the protection
// of the mapping that holds an address.
QStringList writableExecutableMappings()
{
    QStringList out;
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() > 1 && parts[1].size() >= 3 && parts[1][1] == 'w' && parts[1][2] == 'x')
            out << QString::fromLatin1(line);
    }
    return out;
}

QByteArray protectionAt(uint64_t address)
{
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        const QList<QByteArray> range = parts.value(0).split('-');
        if (range.size() == 2 && address >= range[0].toULongLong(nullptr, 16) &&
            address < range[1].toULongLong(nullptr, 16))
            return parts.value(1);
    }
    return QByteArray();
}

// An executable page holding code, for targets with chosen first bytes.
struct CodePage {
    explicit CodePage(const QByteArray &code, int offset = 0x800)
    {
        page = static_cast<uint8_t *>(::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        std::memset(page, 0xCC, 4096);
        std::memcpy(page + offset, code.constData(), static_cast<size_t>(code.size()));
        entry = page + offset;
    }
    void seal() { ::mprotect(page, 4096, PROT_READ | PROT_EXEC); }
    ~CodePage() { ::munmap(page, 4096); }
    uint8_t *page;
    uint8_t *entry;
};

void put64(uint8_t *p, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

} // namespace

TEST(InlineHookDecoder, AgreesWithObjdumpOnFunctions)
{
    if (QStandardPaths::findExecutable("objdump").isEmpty())
        GTEST_SKIP() << "needs objdump (binutils)";
    // Functions of this test program: the targets, the hook engine itself and the test server.
    const QStringList table = {
        "hook_target_add",         "hook_target_mix",       "hook_target_switch",
        "RelocateInstructions(",   "RelocateInstruction(",  "InstallInlineHook(",
        "BuildTrampoline(",        "RemoveInlineHook(",     "TestServerWorker::serve(",
        "ClosedLocalPort(",        "periphery::RegistryRoot(",
    };
    const auto functions = objdumpFunctions(QCoreApplication::applicationFilePath(), table);
    for (const QString &prefix : table) {
        bool seen = false;
        for (auto it = functions.begin(); it != functions.end(); ++it) {
            if (!it.key().startsWith(prefix))
                continue;
            seen = true;
            QByteArray all;
            for (const QByteArray &i : it.value())
                all += i;
            int offset = 0;
            const HookModeWord m = mode64();
            for (const QByteArray &expected : it.value()) {
                const QByteArray rest = all.mid(offset);
                int n = -1;
                ASSERT_TRUE(GetInstructionLength(&m, reinterpret_cast<const uint8_t *>(rest.constData()),
                                                 rest.size(), &n))
                    << it.key().toStdString() << " at +" << offset << ": " << expected.toHex().constData();
                ASSERT_EQ(n, expected.size())
                    << it.key().toStdString() << " at +" << offset << ": " << expected.toHex().constData();
                offset += n;
            }
        }
        EXPECT_TRUE(seen) << prefix.toStdString();
    }
}

TEST(InlineHookDecoder, KnownEncodings)
{
    struct Case {
        const char *hex;
        int len64; // -1: failure
        int len32;
    };
    const Case cases[] = {
        {"4805efbeadde", 6, 1},            // REX.W add rax, imm32 (32-bit: the one-byte dec eax)
        {"483d00010000", 6, 1},            // REX.W cmp rax, imm32
        {"66053412", 4, 4},                // add ax, imm16
        {"b878563412", 5, 5},              // mov eax, imm32
        {"48b8efcdab8967452301", 10, 1},   // mov rax, imm64
        {"0f1f440000", 5, 5},              // nop dword [rax+rax]
        {"f30f1efa", 4, 4},                // endbr64
        {"678b00", 3, 3},                  // mov eax, [eax]
        {"8b0424", 3, 3},                  // mov eax, [rsp] (SIB)
        {"8b042500100000", 7, 7},          // SIB without base: disp32
        {"8b0500000000", 6, 6},            // RIP-relative / absolute disp32
        {"8b4508", 3, 3},                  // disp8
        {"8b8500010000", 6, 6},            // disp32
        {"f6c101", 3, 3},                  // test cl, imm8
        {"f7c101000000", 6, 6},            // test ecx, imm32
        {"66f7c10100", 5, 5},              // test cx, imm16
        {"f7d8", 2, 2},                    // neg eax
        {"ffe0", 2, 2},                    // jmp rax
        {"fff8", -1, -1},                  // FF /7 is undefined
        {"f6c8", -1, -1},                  // F6 /1 is undefined
        {"d9c8", 2, 2},                    // fxch st0
        {"d908", -1, -1},                  // D9 /1 memory form
        {"dfc0", -1, -1},                  // DF C0 is not taken
        {"dfe0", 2, 2},                    // fnstsw ax
        {"c5f877", -1, 2},                 // VEX in x86-64 mode; LDS register form in 32-bit mode
        {"06", -1, 1},                     // push es
        {"e8 00000000", 5, 5},             // call rel32
        {"c20800", 3, 3},                  // ret imm16
        {"c8100000", 4, 4},                // enter imm16, imm8
        {"a1efcdab8967452301", 9, 5},      // mov eax, moffs
        {"660f3800c1", 5, 5},              // pshufb xmm0, xmm1
        {"0f3800c1", 4, 4},                // pshufb mm0, mm1
        {"0f3810c1", -1, -1},              // 0F 38 10 needs 66
        {"660f3a0ec102", 6, 6},            // pblendw xmm0, xmm1, 2
        {"0fbae105", 4, 4},                // bt ecx, 5
        {"0fbac105", -1, -1},              // 0F BA /0 is undefined
        {"0f20c0", 3, 3},                  // mov eax, cr0
        {"0f2000", -1, -1},                // 0F 20 has a register form only
        {"f20ff000", 4, 4},                // lddqu xmm0, [rax]
        {"0ff000", -1, -1},                // 0F F0 needs F2
        {"0f0b", 2, 2},                    // ud2
        {"0f04", -1, -1},                  // undefined
        {"6a01", 2, 2},                    // push imm8
        {"68 44332211", 5, 5},             // push imm32
        {"0f8400010000", 6, 6},            // jz rel32
        {"2e2e2e2e2e2e2e2e2e2e2e2e2e2e90", 15, 15}, // 14 prefixes and the opcode: 15 bytes
        {"2e2e2e2e2e2e2e2e2e2e2e2e2e2e2e90", -1, -1}, // one more is too long
    };
    for (const Case &c : cases) {
        const QByteArray bytes = QByteArray::fromHex(QByteArray(c.hex).replace(' ', ""));
        EXPECT_EQ(lengthOf(mode64(), bytes), c.len64) << c.hex << " (x86-64)";
        EXPECT_EQ(lengthOf(mode32(), bytes), c.len32) << c.hex << " (32-bit)";
    }
    // Running past the available bytes fails; more than 15 count as 15.
    EXPECT_EQ(lengthOf(mode64(), QByteArray::fromHex("b87856")), -1);
    HookModeWord bad;
    bad.current = 2;
    EXPECT_EQ(lengthOf(bad, QByteArray::fromHex("90")), -1);
}

TEST(InlineHookRelocation, Rules)
{
    // Jump through a RIP-relative pointer, with a positive and a negative displacement.
    alignas(16) uint8_t buf[64] = {};
    const uint64_t target = 0x1122334455667788ULL;
    put64(buf + 0, target);         // slot before the instruction
    put64(buf + 40, target + 1);    // slot after it
    uint8_t *insn = buf + 16;       // 48 FF 25 disp32, next instruction at +23
    const uint8_t negative[] = {0x48, 0xFF, 0x25, 0xE9, 0xFF, 0xFF, 0xFF}; // -23 -> buf+0
    const uint8_t positive[] = {0xFF, 0x25, 0x12, 0x00, 0x00, 0x00};       // +18 from +22 -> buf+40
    const HookModeWord m = mode64();
    uint8_t out[32];
    std::memcpy(insn, negative, sizeof(negative));
    int size = 0;
    ASSERT_TRUE(GetRelocatedSize(&m, insn, 7, &size));
    EXPECT_EQ(size, 14);
    ASSERT_TRUE(RelocateInstruction(&m, insn, 7, out, 32));
    EXPECT_EQ(QByteArray(reinterpret_cast<char *>(out), 14).toHex(), QByteArray("688877665" "5c744240444332211c3"));
    std::memcpy(insn, positive, sizeof(positive));
    ASSERT_TRUE(RelocateInstruction(&m, insn, 6, out, 32));
    EXPECT_EQ(out[1], 0x89);
    EXPECT_FALSE(RelocateInstruction(&m, insn, 6, out, 13)) << "capacity below the size";

    struct Case {
        const char *hex;
        int size64;
    };
    const Case cases[] = {
        {"e900000000", 14}, {"eb10", 14}, {"7410", 18}, {"0f8410000000", 18},
        {"e800000000", -1}, {"e310", -1}, {"488b0500000000", -1}, {"8b4508", 3},
    };
    for (const Case &c : cases) {
        const QByteArray b = QByteArray::fromHex(c.hex);
        int s = -1;
        const bool ok = GetRelocatedSize(&m, reinterpret_cast<const uint8_t *>(b.constData()), b.size(), &s);
        EXPECT_EQ(ok ? s : -1, c.size64) << c.hex;
    }

    // Conditional short jump: same condition over a 14-byte absolute jump.
    uint8_t jz[2] = {0x74, 0x10};
    ASSERT_TRUE(RelocateInstruction(&m, jz, 2, out, 32));
    EXPECT_EQ(QByteArray(reinterpret_cast<char *>(out), 4).toHex(), "7402eb0e");
    const uint64_t dest = reinterpret_cast<uint64_t>(jz) + 2 + 0x10;
    uint64_t low = 0, high = 0;
    std::memcpy(&low, out + 5, 4);
    std::memcpy(&high, out + 13, 4);
    EXPECT_EQ(low | (high << 32), dest);

    // 32-bit forms are rewritten relative to where they run.
    const HookModeWord m32 = mode32();
    uint8_t code32[8] = {0xEB, 0x05, 0x70, 0x05, 0xE3, 0x01};
    const uint64_t at = reinterpret_cast<uint64_t>(code32) + 0x100;
    ASSERT_TRUE(RelocateInstruction(&m32, code32, 2, out, 32, at));
    EXPECT_EQ(out[0], 0xE9);
    int32_t rel = 0;
    std::memcpy(&rel, out + 1, 4);
    EXPECT_EQ(at + 5 + rel, reinterpret_cast<uint64_t>(code32) + 2 + 5);
    ASSERT_TRUE(RelocateInstruction(&m32, code32 + 2, 2, out, 32, at));
    EXPECT_EQ(out[0], 0x0F);
    EXPECT_EQ(out[1], 0x80);
    EXPECT_FALSE(RelocateInstruction(&m32, code32 + 4, 2, out, 32, at));
}

TEST(InlineHook, RedirectsAndRestoresAFunction)
{
    static int (*detour)(int) = [](int x) { return 1000 + x; };
    int (*volatile call)(int) = hook_target_add;
    ASSERT_EQ(call(5), 6);
    const QStringList wxBefore = writableExecutableMappings();
    const QByteArray targetProtection = protectionAt(reinterpret_cast<uint64_t>(&hook_target_add));

    HookModeWord mode;
    SelectHookMode64(&mode);
    InlineHook hook;
    hook.pTargetFunc = reinterpret_cast<uint64_t>(&hook_target_add);
    hook.pDetourFunc = reinterpret_cast<uint64_t>(detour);
    ASSERT_TRUE(InstallInlineHook(&mode, &hook));
    EXPECT_EQ(mode.current, 1u);
    EXPECT_GE(hook.patchLength, 5);
    EXPECT_LE(hook.patchLength, 19);
    EXPECT_EQ(call(5), 1005) << "calls land in the replacement";
    auto original = reinterpret_cast<int (*)(int)>(hook.pTrampoline);
    EXPECT_EQ(original(5), 6) << "the trampoline runs the original";
    const auto *entry = reinterpret_cast<const uint8_t *>(&hook_target_add);
    EXPECT_EQ(entry[0], 0xE9);
    for (int i = 5; i < hook.patchLength; ++i)
        EXPECT_EQ(entry[i], 0x90);
    // Never writable and executable at once: no such mapping is added, the
    // target keeps its protection, the trampoline and the relay run read-only.
    EXPECT_EQ(writableExecutableMappings(), wxBefore);
    EXPECT_EQ(protectionAt(reinterpret_cast<uint64_t>(&hook_target_add)), targetProtection);
    EXPECT_EQ(protectionAt(hook.pTrampoline), "r-xp");
    EXPECT_EQ(protectionAt(hook.pRelay), "r-xp");

    ASSERT_TRUE(RemoveInlineHook(&hook));
    EXPECT_EQ(call(5), 6);
    EXPECT_EQ(std::memcmp(entry, hook.savedBytes, static_cast<size_t>(hook.patchLength)), 0);
    EXPECT_EQ(hook_target_mix(3, 2, 1.0) , hook_target_mix(3, 2, 1.0)); // still callable
}

TEST(InlineHook, JumpThroughPointerTarget)
{
    // A target whose entry is "jmp [rip+disp]" (as an import stub is).
    static int (*detour)(int) = [](int x) { return -x; };
    CodePage page(QByteArray::fromHex("48ff2500010000"));
    const uint64_t pointer = reinterpret_cast<uint64_t>(&hook_target_add);
    put64(page.entry + 7 + 0x100, pointer);
    page.seal();

    HookModeWord mode;
    SelectHookMode64(&mode);
    InlineHook hook;
    hook.pTargetFunc = reinterpret_cast<uint64_t>(page.entry);
    hook.pDetourFunc = reinterpret_cast<uint64_t>(detour);
    ASSERT_TRUE(InstallInlineHook(&mode, &hook));
    EXPECT_EQ(hook.patchLength, 7);
    EXPECT_EQ(hook.trampolineLength, 28);
    uint8_t expectFirst[14];
    expectFirst[0] = 0x68;
    std::memcpy(expectFirst + 1, &pointer, 4);
    EXPECT_EQ(std::memcmp(hook.trampoline, expectFirst, 5), 0);
    EXPECT_EQ(page.entry[0], 0xE9);
    int32_t rel = 0;
    std::memcpy(&rel, page.entry + 1, 4);
    EXPECT_EQ(hook.pTargetFunc + 5 + static_cast<int64_t>(rel), hook.pRelay);
    EXPECT_EQ(page.entry[5], 0x90);
    EXPECT_EQ(page.entry[6], 0x90);
    EXPECT_EQ(reinterpret_cast<int (*)(int)>(page.entry)(9), -9);
    EXPECT_EQ(reinterpret_cast<int (*)(int)>(hook.pTrampoline)(9), 10) << "through the pointer to the original";
    EXPECT_TRUE(RemoveInlineHook(&hook));
}

TEST(InlineHook, TargetsThatAreNotHooked)
{
    static int (*detour)(int) = [](int x) { return x; };
    struct Case {
        const char *name;
        const char *hex;
        uint32_t mode;
    };
    const Case cases[] = {
        {"call rel32 first", "e800000000c3", 1},
        {"RIP-relative operand", "488b0500000000c3", 1},
        {"relocation plus jump back over 44 bytes", "741074107410c3", 1},
        {"mode neither 0 nor 1", "554889e5c3", 7},
    };
    for (const Case &c : cases) {
        CodePage page(QByteArray::fromHex(c.hex));
        page.seal();
        HookModeWord mode;
        mode.requested = c.mode;
        InlineHook hook;
        hook.pTargetFunc = reinterpret_cast<uint64_t>(page.entry);
        hook.pDetourFunc = reinterpret_cast<uint64_t>(detour);
        const QByteArray before(reinterpret_cast<char *>(page.entry), 8);
        EXPECT_FALSE(InstallInlineHook(&mode, &hook)) << c.name;
        EXPECT_EQ(QByteArray(reinterpret_cast<char *>(page.entry), 8), before) << c.name << ": nothing patched";
    }
    HookModeWord mode;
    SelectHookMode64(&mode);
    InlineHook empty;
    EXPECT_FALSE(InstallInlineHook(&mode, &empty));
    EXPECT_THROW(BuildTrampoline(&mode, nullptr), std::runtime_error);
    EXPECT_THROW(WriteHookJump(&mode, &empty), std::runtime_error);
}
