/*
 * Decodes x86 instructions, rewrites them for a new address, and uses both to divert a function's
 * entry. InstallInlineHook measures whole instructions until five bytes are covered, saves them,
 * lets BuildTrampoline relocate them into an executable page, and only then lets CommitHook write
 * the entry jump; the order matters because the trampoline is made from the bytes which that jump
 * overwrites. decode fills a Decoded, formOf picks a rewriting from it, and sizeOf tells how long
 * that rewriting is. The HookModeWord selects 32-bit or 64-bit rules throughout, and the
 * InlineHook keeps what RemoveInlineHook needs to undo the work.
 */
#include "InlineHook.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// ---------------------------------------------------------------- tables

struct Tables {
    // Each entry is a class number that only decode's switch gives a meaning to, so a class
    // changed here has to be changed there too. Class 0 means the byte is refused.
    uint8_t one[256] = {};
    uint8_t two[256] = {};
    uint8_t three38[256] = {};
    // In the two third-byte tables the numbers have their own meaning: 0 refuses the byte, 2 and 3
    // demand a 66 prefix, and 3 also adds one immediate byte.
    uint8_t three3A[256] = {};

    // Both ends of the range are included. The loop counter is an int because a uint8_t could
    // never exceed 0xFF and the loop up to 0xFF would not end.
    static void set(uint8_t *t, int from, int to, uint8_t cls)
    {
        for (int b = from; b <= to; ++b)
            t[b] = cls;
    }
    static void set(uint8_t *t, std::initializer_list<int> bytes, uint8_t cls)
    {
        for (int b : bytes)
            t[b] = cls;
    }

    // Later calls overwrite earlier ones, so the order counts: the two-byte table is first filled
    // with class 9 and the exceptions are then put on top.
    Tables()
    {
        // One-byte opcodes.
        set(one, {0x0F}, 1);
        set(one, 0xD8, 0xDF, 3);
        set(one, {0x8F, 0xF6, 0xF7, 0xFE, 0xFF}, 4);
        set(one, 0x50, 0x61, 5);
        set(one, 0x6C, 0x6F, 5);
        set(one, 0x90, 0x99, 5);
        set(one, 0x9B, 0x9F, 5);
        set(one, 0xA4, 0xA7, 5);
        set(one, 0xAA, 0xAF, 5);
        set(one, {0xC3, 0xC9, 0xCB, 0xCC, 0xCF, 0xD6, 0xD7}, 5);
        set(one, 0xEC, 0xEF, 5);
        set(one, {0xF1, 0xF4, 0xF5}, 5);
        set(one, 0xF8, 0xFD, 5);
        set(one, {0x06, 0x07, 0x0E, 0x16, 0x17, 0x1E, 0x1F, 0x27, 0x2F, 0x37, 0x3F, 0xCE}, 6);
        set(one, {0x04, 0x0C, 0x14, 0x1C, 0x24, 0x2C, 0x34, 0x3C, 0x6A, 0xA8, 0xCD, 0xEB}, 7);
        set(one, 0x70, 0x7F, 7);
        set(one, 0xB0, 0xB7, 7);
        set(one, 0xE0, 0xE7, 7);
        set(one, {0x05, 0x0D, 0x15, 0x1D, 0x25, 0x2D, 0x35, 0x3D, 0xA9, 0xE8, 0xE9}, 8);
        // The eight arithmetic groups repeat every 8 opcodes: the first four of each take a ModRM
        // byte, while base+4 and base+5 take immediates and are listed in classes 7 and 8 above.
        for (int base : {0x00, 0x08, 0x10, 0x18, 0x20, 0x28, 0x30, 0x38})
            set(one, base, base + 3, 9);
        set(one, {0x63}, 9);
        set(one, 0x84, 0x8E, 9);
        set(one, 0xD0, 0xD3, 9);
        set(one, {0x62, 0xC4, 0xC5}, 10);
        set(one, {0x6B, 0x80, 0x83, 0xC0, 0xC1, 0xC6}, 11);
        set(one, {0x82}, 12);
        set(one, {0x69, 0x81, 0xC7}, 13);
        set(one, 0x40, 0x47, 14);
        set(one, 0x48, 0x4F, 15);
        set(one, {0x26, 0x2E, 0x36, 0x3E, 0x64, 0x65, 0x66, 0x67, 0xF0, 0xF2, 0xF3}, 16);
        set(one, 0xB8, 0xBF, 17);
        set(one, {0xA1, 0xA3}, 18);
        set(one, {0xA0, 0xA2}, 19);
        set(one, {0xD4, 0xD5}, 22);
        set(one, {0x9A, 0xEA}, 23);
        set(one, {0x68}, 24);
        set(one, {0xC2, 0xCA}, 25);
        set(one, {0xC8}, 26);

        // Two-byte opcodes (after 0F): ModRM unless listed.
        set(two, 0x00, 0xFF, 9);
        set(two, {0x04, 0x0A, 0x0C, 0x0F, 0x36, 0x37, 0x39, 0x7A, 0x7B, 0xA6, 0xA7, 0xFF}, 0);
        set(two, 0x24, 0x27, 0);
        set(two, 0x3B, 0x3F, 0);
        set(two, {0x38, 0x3A}, 2);
        set(two, {0x00, 0x01, 0x18, 0xAE, 0xBA, 0xC7}, 4);
        set(two, 0x71, 0x73, 4);
        set(two, 0x05, 0x09, 5);
        set(two, {0x0B, 0x0E, 0x77, 0xB9}, 5);
        set(two, 0x30, 0x35, 5);
        set(two, 0xA0, 0xA2, 5);
        set(two, 0xA8, 0xAA, 5);
        set(two, 0xC8, 0xCF, 5);
        set(two, {0x80, 0x81}, 8);
        set(two, 0x86, 0x8F, 8);
        set(two, {0xA4, 0xAC}, 11);
        set(two, 0x20, 0x23, 20);
        set(two, 0x82, 0x85, 21);
        set(two, {0xF0}, 27);
        set(two, {0xD6, 0xE6}, 28);
        set(two, {0x6C, 0x6D}, 29);
        set(two, {0x7C, 0x7D, 0xD0}, 30);

        // Third byte after 0F 38 and 0F 3A.
        set(three38, 0x00, 0x0B, 1);
        set(three38, 0x1C, 0x1E, 1);
        set(three38, {0xF0, 0xF1}, 1);
        set(three38, {0x10, 0x14, 0x15, 0x17, 0x80, 0x81}, 2);
        set(three38, 0x20, 0x25, 2);
        set(three38, 0x28, 0x2B, 2);
        set(three38, 0x30, 0x35, 2);
        set(three38, 0x37, 0x41, 2);
        set(three3A, {0x0F}, 1);
        set(three3A, 0x08, 0x0E, 3);
        set(three3A, 0x14, 0x17, 3);
        set(three3A, 0x20, 0x22, 3);
        set(three3A, 0x40, 0x42, 3);
        set(three3A, 0x60, 0x63, 3);
    }
};

// Built on the first call and only read afterwards. C++ guarantees that a local static is
// initialized once even when several threads arrive together.
const Tables &tables()
{
    static const Tables t;
    return t;
}

// ---------------------------------------------------------------- decoder

struct Decoded {
    // Whole instruction in bytes, prefixes included; decode sets it last, so it stays 0 when
    // decoding fails after the reset.
    int length = 0;
    bool mode64 = false;
    int opcodePos = 0;   // position of the last opcode byte
    int opcodeBytes = 0; // 1, 2 or 3
    uint8_t opcode = 0;  // the last opcode byte
    uint8_t first = 0;   // the first opcode byte
    // The ModRM fields below mean something only when this is true; otherwise they keep their
    // zeros, which would look like a real memory form.
    bool hasModrm = false;
    int modrmPos = 0;
    uint8_t mod = 0, reg = 0, rm = 0;
    bool prefix66 = false;
};

// Bytes of ModRM, SIB and displacement starting at pos; -1 when past the end.
int modrmLength(const uint8_t *buf, int pos, int addressSize, Decoded *d)
{
    // The limit is the 15-byte buffer in decode. Only the ModRM and SIB bytes are read here; a
    // displacement running past the end is caught by decode's final length check.
    if (pos >= 15)
        return -1;
    const uint8_t m = buf[pos];
    d->hasModrm = true;
    d->modrmPos = pos;
    d->mod = m >> 6;
    d->reg = (m >> 3) & 7;
    d->rm = m & 7;
    int n = 1;
    // 16-bit addressing has no SIB byte, and its displacements are 1 or 2 bytes. Mode 0 with rm 6
    // is a bare 16-bit address.
    if (addressSize == 16) {
        if ((d->mod == 0 && d->rm == 6) || d->mod == 2)
            n += 2;
        else if (d->mod == 1)
            n += 1;
        return n;
    }
    // With 32-bit or 64-bit addressing, rm 4 in a memory form announces a SIB byte. For 8B 44 24
    // 08 the ModRM 44 has mod 1 and rm 4, so n is 1 + 1 for SIB + 1 for the displacement, or 3,
    // and the instruction is 4 bytes long.
    if (d->mod != 3 && d->rm == 4) {
        if (pos + 1 >= 15)
            return -1;
        const uint8_t sib = buf[pos + 1];
        n += 1;
        // A SIB base of 5 under mod 0 means no base register but a 32-bit displacement. Under mod
        // 1 and 2 the displacement is counted further down, so it must not be added here.
        if (d->mod == 0 && (sib & 7) == 5)
            n += 4;
    }
    // This form is an absolute address in 32-bit mode and relative to the next instruction in
    // 64-bit mode. The length is the same, but formOf has to tell them apart.
    if (d->mod == 0 && d->rm == 5)
        n += 4;
    else if (d->mod == 1)
        n += 1;
    else if (d->mod == 2)
        n += 4;
    return n;
}

// Tells whether an x87 escape (D8 to DF) is a form the decoder accepts. Memory forms are judged by
// the reg field, register forms by the whole ModRM byte m, because there its low bits select the
// operation as well.
bool x87Allowed(uint8_t op, const Decoded &d, uint8_t m)
{
    if (d.mod != 3) {
        return !((op == 0xD9 && d.reg == 1) || (op == 0xDB && (d.reg == 4 || d.reg == 6)) ||
                 (op == 0xDD && d.reg == 5));
    }
    switch (op) {
    case 0xD9: return !((m >= 0xD1 && m <= 0xDF) || m == 0xE2 || m == 0xE3 || m == 0xE6 || m == 0xE7 || m == 0xEF);
    case 0xDA: return !((m >= 0xE0 && m <= 0xE8) || m >= 0xEA);
    case 0xDB: return !(m == 0xE0 || m == 0xE1 || (m >= 0xE4 && m <= 0xE7) || m >= 0xF8);
    case 0xDC: return !(m >= 0xD0 && m <= 0xDF);
    case 0xDD: return !((m >= 0xC8 && m <= 0xCF) || m >= 0xF0);
    case 0xDE: return !((m >= 0xD0 && m <= 0xD8) || (m >= 0xDA && m <= 0xDF));
    case 0xDF: return m == 0xE0 || (m >= 0xE8 && m <= 0xF7);
    default: return true;
    }
}

// Extra bytes a group opcode adds after its ModRM form, or -1 when the form is undefined.
int groupExtra(const Decoded &d, bool twoByte, uint8_t m, int operandSize)
{
    // mod 3 names a register, anything lower a memory operand; several groups allow only one of
    // the two.
    const bool memory = d.mod < 3;
    const uint8_t r = d.reg;
    if (!twoByte) {
        switch (d.opcode) {
        case 0x8F: return r == 0 ? 0 : -1;
        case 0xF6: return r == 1 ? -1 : (r == 0 ? 1 : 0);
        // Only the /0 form of F6 and F7 carries an immediate. F7 C0 has reg 0 and takes 4 more
        // bytes, 6 in all, while F7 D0 has reg 2 and ends after the ModRM byte.
        case 0xF7: return r == 1 ? -1 : (r == 0 ? (operandSize == 16 ? 2 : 4) : 0);
        case 0xFE: return r <= 1 ? 0 : -1;
        case 0xFF: return r == 7 ? -1 : 0;
        }
        return -1;
    }
    switch (d.opcode) {
    case 0x00: return r <= 5 ? 0 : -1;
    case 0x01:
        if (memory)
            return r == 5 ? -1 : 0;
        // Register forms of 0F 01 are separate instructions chosen by the complete byte, so they
        // are listed one by one; F8 is accepted in 64-bit mode only.
        if ((m >= 0xC1 && m <= 0xC4) || m == 0xC8 || m == 0xC9 || m == 0xD0 || m == 0xD1 ||
            (m >= 0xE0 && m <= 0xE7) || (m >= 0xF0 && m <= 0xF7) || (m == 0xF8 && d.mode64))
            return 0;
        return -1;
    case 0x18: return memory && r <= 3 ? 0 : -1;
    case 0x71:
    case 0x72: return !memory && (r == 2 || r == 4 || r == 6) ? 1 : -1;
    // The /3 and /7 shifts count only with a 66 prefix, which is why Decoded remembers it.
    case 0x73: return !memory && (r == 2 || r == 6 || ((r == 3 || r == 7) && d.prefix66)) ? 1 : -1;
    case 0xAE:
        if (memory)
            return r == 6 ? -1 : 0;
        return r >= 5 ? 0 : -1;
    case 0xBA: return r >= 4 ? 1 : -1;
    case 0xC7: return memory && (r == 1 || r == 6 || r == 7) ? 0 : -1;
    }
    return -1;
}

// Measures one instruction and records its parts, or returns false for anything it does not know.
// It goes by mode->current, not mode->requested. The caller must make min(available, 15) bytes
// readable at code.
bool decode(const HookModeWord *mode, const uint8_t *code, int available, Decoded *d)
{
    if (!mode || !code || available <= 0 || mode->current > 1)
        return false;
    const bool mode64 = mode->current == 1;
    uint8_t buf[15] = {};
    // An x86 instruction is at most 15 bytes long. The rest of the buffer stays zero, so parsing
    // may run into the padding, but the length check at the end refuses any result that used it.
    const int have = available > 14 ? 15 : available;
    std::memcpy(buf, code, static_cast<size_t>(have));

    const Tables &t = tables();
    *d = Decoded();
    d->mode64 = mode64;
    int addressSize = mode64 ? 64 : 32;
    bool seen66 = false, seen67 = false, rexW = false;
    uint8_t repeat = 0;
    int i = 0;
    // Consumes prefixes in any order and number; i is left on the first byte that is not one. A
    // run of 15 prefixes fails because no room remains for an opcode.
    for (;; ++i) {
        if (i >= 15)
            return false;
        const uint8_t b = buf[i];
        if (b == 0x26 || b == 0x2E || b == 0x36 || b == 0x3E || b == 0x64 || b == 0x65 || b == 0xF0) {
            rexW = false; // a REX counts only right before the opcode
            continue;
        }
        if (b == 0x66) {
            seen66 = true;
            rexW = false;
            continue;
        }
        if (b == 0x67) {
            // 64 becomes 32 in 64-bit mode, and 32 becomes 16 in 32-bit mode.
            if (!seen67)
                addressSize /= 2; // a repeated 67 does not halve again
            seen67 = true;
            rexW = false;
            continue;
        }
        if (b == 0xF2 || b == 0xF3) {
            repeat = b;
            rexW = false;
            continue;
        }
        // 40 to 4F are REX prefixes only in 64-bit mode. In 32-bit mode they are one-byte
        // instructions, so they must leave the loop and reach classes 14 and 15.
        if (mode64 && b >= 0x40 && b <= 0x4F) {
            rexW = (b & 0x08) != 0;
            continue;
        }
        break;
    }
    // REX.W wins over a 66 prefix, so with both present the operand size is 64.
    const int operandSize = rexW ? 64 : (seen66 ? 16 : 32);
    d->prefix66 = seen66;

    d->first = buf[i];
    d->opcode = buf[i];
    d->opcodePos = i;
    d->opcodeBytes = 1;
    uint8_t cls = t.one[d->opcode];
    bool twoByte = false;
    int extra = 0; // bytes after the last opcode byte

    // 0F leads to the two-byte table, and 0F 38 or 0F 3A to a third byte. opcode and opcodePos
    // move along each time, so they describe the last opcode byte while first keeps the original
    // one.
    if (cls == 1) {
        if (++i >= 15)
            return false;
        twoByte = true;
        d->opcode = buf[i];
        d->opcodePos = i;
        d->opcodeBytes = 2;
        cls = t.two[d->opcode];
        if (cls == 2) {
            const bool is38 = d->opcode == 0x38;
            if (++i >= 15)
                return false;
            d->opcode = buf[i];
            d->opcodePos = i;
            d->opcodeBytes = 3;
            const uint8_t v = is38 ? t.three38[d->opcode] : t.three3A[d->opcode];
            // Entries 2 and 3 exist only with the 66 prefix; without it the same bytes are treated
            // as undefined.
            if (v == 0 || ((v == 2 || v == 3) && !seen66))
                return false;
            const int m = modrmLength(buf, i + 1, addressSize, d);
            if (m < 0)
                return false;
            extra = m + (v == 3 ? 1 : 0);
            cls = 255; // handled
        }
    }

    // Sets extra to the ModRM form plus the given number of immediate bytes. It also fills the
    // ModRM fields of d, so it has to run before x87Allowed, groupExtra or the mod test of class
    // 20.
    auto withModrm = [&](int after) {
        const int m = modrmLength(buf, d->opcodePos + 1, addressSize, d);
        if (m < 0)
            return false;
        extra = m + after;
        return true;
    };

    switch (cls) {
    case 255: break;
    case 0:
    case 16: return false;
    case 3: {
        if (!withModrm(0))
            return false;
        if (!x87Allowed(d->opcode, *d, buf[d->modrmPos]))
            return false;
        break;
    }
    case 4: {
        if (!withModrm(0))
            return false;
        const int g = groupExtra(*d, twoByte, buf[d->modrmPos], operandSize);
        if (g < 0)
            return false;
        extra += g;
        break;
    }
    case 5:
    case 14:
    case 15: extra = 0; break;
    case 6:
        // These one-byte instructions were dropped from 64-bit mode.
        if (mode64)
            return false;
        extra = 0;
        break;
    case 7: extra = 1; break;
    // REX.W does not widen this immediate: 48 05 still has 4 bytes after the opcode, as 05 has,
    // while 66 05 has 2.
    case 8: extra = operandSize == 16 ? 2 : 4; break;
    case 9:
        if (!withModrm(0))
            return false;
        break;
    case 10:
        // In 64-bit mode these bytes begin VEX and EVEX encodings, which have another layout, so
        // they are refused rather than measured wrongly.
        if (mode64 || !withModrm(0))
            return false;
        break;
    case 11:
        if (!withModrm(1))
            return false;
        break;
    case 12:
        if (mode64 || !withModrm(1))
            return false;
        break;
    case 13:
        if (!withModrm(operandSize == 16 ? 2 : 4))
            return false;
        break;
    // The one class whose immediate grows to the full operand size: 48 B8 takes 8 bytes, 10 in
    // all, B8 takes 4 and 66 B8 takes 2.
    case 17: extra = operandSize / 8; break;
    // The operand is a bare address, so its size follows the address size, not the operand size:
    // in 32-bit mode 4 bytes, or 2 after a 67 prefix.
    case 18: extra = addressSize / 8; break;
    case 19: extra = addressSize == 64 ? 8 : 4; break;
    case 20:
        if (!withModrm(0) || d->mod != 3)
            return false;
        break;
    case 21: extra = 4; break;
    case 22:
        if (mode64)
            return false;
        extra = 1;
        break;
    case 23:
        if (mode64)
            return false;
        // A far pointer is an offset of 4 or 2 bytes followed by a 2-byte segment selector.
        extra = operandSize == 32 ? 6 : 4;
        break;
    case 24: extra = mode64 ? 4 : (operandSize == 16 ? 2 : 4); break;
    case 25: extra = 2; break;
    // A 16-bit and an 8-bit immediate.
    case 26: extra = 3; break;
    case 27:
        // Classes 27 to 30 are opcodes that exist only behind certain prefixes, here F2; the
        // prefix is part of what identifies the instruction.
        if (repeat != 0xF2 || !withModrm(0))
            return false;
        break;
    case 28:
        if ((repeat == 0 && !seen66) || !withModrm(0))
            return false;
        break;
    case 29:
        if (!seen66 || !withModrm(0))
            return false;
        break;
    case 30:
        if ((!seen66 && repeat != 0xF2) || !withModrm(0))
            return false;
        break;
    default: return false;
    }

    // opcodePos already counts the prefixes and earlier opcode bytes, so one is added for the last
    // opcode byte and then everything behind it.
    const int length = d->opcodePos + 1 + extra;
    if (length > 15 || length > available)
        return false;
    d->length = length;
    return true;
}

// ---------------------------------------------------------------- code emission

void put32(uint8_t *p, uint32_t v)
{
    // Lowest byte first, the order x86 uses for immediates. Writing bytes avoids any demand on the
    // alignment of p.
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

int32_t get32(const uint8_t *p)
{
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

uint64_t get64(const uint8_t *p)
{
    uint64_t v = 0;
    // Starts at the highest byte and shifts it up as the lower ones follow, which reads a
    // little-endian value.
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// push low32; mov dword [rsp+4], high32; ret
void writeAbsoluteJump(uint8_t *p, uint64_t destination)
{
    // The push stores 8 bytes, with the upper half sign-extended from the low one; the mov then
    // overwrites that upper half, and ret pops the full address. No register changes, so arguments
    // reach the destination intact. The size is 5 + 8 + 1 = 14 bytes.
    p[0] = 0x68;
    put32(p + 1, static_cast<uint32_t>(destination));
    p[5] = 0xC7;
    p[6] = 0x44;
    p[7] = 0x24;
    p[8] = 0x04;
    put32(p + 9, static_cast<uint32_t>(destination >> 32));
    p[13] = 0xC3;
}

bool fitsRel32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// The ways to rewrite an instruction. The first group of jumps ends in a 14-byte absolute jump for
// 64-bit mode, the Rel32 and Near forms serve 32-bit mode, and Copy serves both.
enum class Form { Copy, JumpThroughPointer, AbsoluteJump, ConditionalShort, ConditionalNear, Rel32Same, ShortToNear,
                  CondShortToNear, Fail };

Form formOf(const Decoded &d, const uint8_t *code)
{
    // The first opcode byte without prefixes: for 0F 84 at the start, opcodePos is 1 and
    // opcodeBytes 2, so this reads code[0], the 0F.
    const uint8_t b0 = code[d.opcodePos - (d.opcodeBytes - 1)];
    if (d.mode64) {
        // An indirect jump through a pointer, as import stubs use. It must be tested before the
        // general check for RIP-relative operands below, which would refuse it. Length 7 leaves
        // room for one prefix.
        if (d.opcodeBytes == 1 && d.first == 0xFF && d.hasModrm && d.mod == 0 && d.rm == 5 && d.reg == 4 &&
            (d.length == 6 || d.length == 7))
            return Form::JumpThroughPointer;
        if (d.opcodeBytes == 1 && (d.first == 0xE9 || d.first == 0xEB))
            return Form::AbsoluteJump;
        if (d.opcodeBytes == 1 && d.first >= 0x70 && d.first <= 0x7F)
            return Form::ConditionalShort;
        if (d.opcodeBytes == 2 && b0 == 0x0F && d.opcode >= 0x80 && d.opcode <= 0x8F)
            return Form::ConditionalNear;
        // A call needs a return address that the push and ret sequence does not leave behind, and
        // the E0 to E3 branches have only a one-byte distance, so neither has a rewriting here.
        if (d.opcodeBytes == 1 && (d.first == 0xE8 || (d.first >= 0xE0 && d.first <= 0xE3)))
            return Form::Fail;
        if (d.hasModrm && d.mod == 0 && d.rm == 5)
            return Form::Fail; // RIP-relative operand
        return Form::Copy;
    }
    // A 32-bit target needs no test for mod 0 with rm 5, since that is an absolute address there
    // and stays right after a plain copy.
    if (d.opcodeBytes == 1 && (d.first == 0xE8 || d.first == 0xE9))
        return Form::Rel32Same;
    if (d.opcodeBytes == 1 && d.first == 0xEB)
        return Form::ShortToNear;
    if (d.opcodeBytes == 1 && d.first >= 0x70 && d.first <= 0x7F)
        return Form::CondShortToNear;
    if (d.opcodeBytes == 2 && b0 == 0x0F && d.opcode >= 0x80 && d.opcode <= 0x8F)
        return Form::Rel32Same;
    if (d.opcodeBytes == 1 && d.first >= 0xE0 && d.first <= 0xE3)
        return Form::Fail;
    return Form::Copy;
}

int sizeOf(Form f, int length)
{
    switch (f) {
    case Form::JumpThroughPointer:
    case Form::AbsoluteJump: return 14;
    case Form::ConditionalShort:
    // A 2-byte conditional jump, a 2-byte short jump and the 14-byte absolute jump.
    case Form::ConditionalNear: return 18;
    case Form::Rel32Same: return length;
    case Form::ShortToNear: return 5;
    case Form::CondShortToNear: return 6;
    case Form::Copy: return length;
    case Form::Fail: return -1;
    }
    return -1;
}

// Writes bytes into the target's code through /proc/self/mem, which needs no
// change of the pages' protection.
bool writeCode(uint64_t address, const uint8_t *bytes, int count)
{
    const int fd = ::open("/proc/self/mem", O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const ssize_t n = ::pwrite(fd, bytes, static_cast<size_t>(count), static_cast<off_t>(address));
    ::close(fd);
    if (n != count)
        return false;
    // The bytes went in as data through a file, so the instruction fetch side is told that this
    // range changed.
    __builtin___clear_cache(reinterpret_cast<char *>(address), reinterpret_cast<char *>(address + count));
    return true;
}

// A private page filled with bytes, then made read+execute.
void *executablePage(void *hint, const uint8_t *bytes, int count, bool fixed)
{
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    int flags = MAP_PRIVATE | MAP_ANONYMOUS;
    // With this flag the kernel fails the call when the range is in use instead of replacing the
    // mapping, which lets CommitHook probe address after address.
    if (fixed)
        flags |= MAP_FIXED_NOREPLACE;
    void *page = ::mmap(hint, static_cast<size_t>(pageSize), PROT_READ | PROT_WRITE, flags, -1, 0);
    if (page == MAP_FAILED)
        return nullptr;
    if (fixed && page != hint) { // an old kernel took the hint as a hint only
        ::munmap(page, static_cast<size_t>(pageSize));
        return nullptr;
    }
    std::memcpy(page, bytes, static_cast<size_t>(count));
    // The copy has to come first, because the page is no longer writable after this call.
    if (::mprotect(page, static_cast<size_t>(pageSize), PROT_READ | PROT_EXEC) != 0) {
        ::munmap(page, static_cast<size_t>(pageSize));
        return nullptr;
    }
    return page;
}

} // namespace

void SelectHookMode64(HookModeWord *mode)
{
    // Only the request is set to 64-bit; current stays 0 until InstallInlineHook takes the request
    // over. The functions that decode or relocate look at current, so called before that they
    // still follow 32-bit rules.
    mode->current = 0;
    mode->requested = 1;
}

bool GetInstructionLength(const HookModeWord *mode, const uint8_t *code, int available, int *length)
{
    Decoded d;
    if (!decode(mode, code, available, &d))
        return false;
    *length = d.length;
    return true;
}

bool GetRelocatedSize(const HookModeWord *mode, const uint8_t *code, int length, int *size)
{
    Decoded d;
    // Passing length as the available count and then requiring equality accepts exactly one whole
    // instruction, neither cut short nor followed by more bytes.
    if (!decode(mode, code, length, &d) || d.length != length)
        return false;
    const int s = sizeOf(formOf(d, code), length);
    if (s < 0)
        return false;
    *size = s;
    return true;
}

bool RelocateInstruction(const HookModeWord *mode, const uint8_t *source, int length, uint8_t *dest, int capacity,
                         uint64_t destAddress)
{
    Decoded d;
    if (!decode(mode, source, length, &d) || d.length != length)
        return false;
    const Form form = formOf(d, source);
    const int size = sizeOf(form, length);
    // The capacity is tested before the first write, so the cases below can fill dest without
    // further checks.
    if (size < 0 || capacity < size)
        return false;
    const uint64_t src = reinterpret_cast<uint64_t>(source);
    // The bytes may be built in one place and run in another. Relative distances are measured from
    // at, while writes go to dest.
    const uint64_t at = destAddress ? destAddress : reinterpret_cast<uint64_t>(dest);
    const uint64_t next = src + static_cast<uint64_t>(length);
    const int op = d.opcodePos; // position of the (last) opcode byte

    switch (form) {
    case Form::Copy: std::memcpy(dest, source, static_cast<size_t>(length)); return true;
    case Form::JumpThroughPointer: {
        // The displacement counts from the end of the instruction. The pointer is read now, so the
        // copy jumps to the value it holds at this moment and does not follow later changes of the
        // slot.
        const uint64_t slot = next + static_cast<int64_t>(get32(source + d.modrmPos + 1));
        writeAbsoluteJump(dest, get64(reinterpret_cast<const uint8_t *>(slot)));
        return true;
    }
    case Form::AbsoluteJump: {
        // Both distances are signed: EB FE gives -2, which added to the end of that 2-byte
        // instruction leads back to its own start.
        const int64_t rel = d.first == 0xEB ? static_cast<int8_t>(source[op + 1]) : get32(source + op + 1);
        writeAbsoluteJump(dest, next + static_cast<uint64_t>(rel));
        return true;
    }
    case Form::ConditionalShort:
    case Form::ConditionalNear: {
        const bool shortForm = form == Form::ConditionalShort;
        const int64_t rel = shortForm ? static_cast<int8_t>(source[op + 1]) : get32(source + op + 1);
        // Turns the near opcode into its short twin, 84 into 74. When the condition holds, it
        // skips 2 bytes to the absolute jump; otherwise EB 0E skips the 14 bytes of that jump and
        // execution goes on behind it. The condition is kept and need not be inverted.
        dest[0] = shortForm ? d.opcode : static_cast<uint8_t>(d.opcode - 0x10);
        dest[1] = 0x02;
        dest[2] = 0xEB;
        dest[3] = 0x0E;
        writeAbsoluteJump(dest + 4, next + static_cast<uint64_t>(rel));
        return true;
    }
    case Form::Rel32Same: {
        const uint64_t target = next + static_cast<int64_t>(get32(source + op + 1));
        std::memcpy(dest, source, static_cast<size_t>(length));
        // The target stays the same and only the distance changes. A call at 0x1000 with distance
        // 0x100 goes to 0x1105; run from 0x3000 its end is 0x3005, so the new distance is -0x1F00.
        const int64_t rel = static_cast<int64_t>(target - (at + static_cast<uint64_t>(length)));
        if (!fitsRel32(rel))
            return false;
        put32(dest + op + 1, static_cast<uint32_t>(rel));
        return true;
    }
    case Form::ShortToNear:
    case Form::CondShortToNear: {
        const uint64_t target = next + static_cast<int64_t>(static_cast<int8_t>(source[op + 1]));
        int n = 0;
        if (form == Form::ShortToNear) {
            dest[n++] = 0xE9;
        } else {
            dest[n++] = 0x0F;
            // The reverse of the step above: the short 75 becomes 0F 85 with a 4-byte distance.
            dest[n++] = static_cast<uint8_t>(d.opcode + 0x10);
        }
        // n is the opcode's length, so n + 4 is the end of the new instruction, 5 or 6 bytes after
        // at.
        const int64_t rel = static_cast<int64_t>(target - (at + static_cast<uint64_t>(n + 4)));
        if (!fitsRel32(rel))
            return false;
        put32(dest + n, static_cast<uint32_t>(rel));
        return true;
    }
    case Form::Fail: return false;
    }
    return false;
}

bool RelocateInstructions(const HookModeWord *mode, const uint8_t *source, int runLength, uint8_t *dest,
                          int *written, int capacity, uint64_t destAddress)
{
    int in = 0;
    int out = 0;
    const uint64_t at = destAddress ? destAddress : reinterpret_cast<uint64_t>(dest);
    while (in < runLength) {
        int length = 0, size = 0;
        // Decoding may look at 15 bytes even near the end of the run, so that many must be
        // readable; the second test refuses a run that ends inside an instruction.
        if (!GetInstructionLength(mode, source + in, 15, &length) || in + length > runLength)
            return false;
        if (!GetRelocatedSize(mode, source + in, length, &size) || out + size > capacity)
            return false;
        // at moves on with out, since a rewritten instruction can be longer than its source and
        // each distance depends on its own final place.
        if (!RelocateInstruction(mode, source + in, length, dest + out, capacity - out, at + out))
            return false;
        in += length;
        out += size;
    }
    *written = out;
    return true;
}

// Needs pTargetFunc, patchLength and mode->current set, and the target not yet patched, because it
// reads the displaced instructions from the target itself. A missing hook or target throws, while
// other failures return false with the page released.
bool BuildTrampoline(HookModeWord *mode, InlineHook *hook)
{
    if (!hook)
        throw std::runtime_error("pHook != NULL");
    if (!hook->pTargetFunc)
        throw std::runtime_error("pHook->pTargetFunc != NULL");
    const bool mode64 = mode->current == 1;
    // Room for the jump back: an absolute jump in 64-bit mode, E9 with a 4-byte distance in 32-bit
    // mode.
    const int back = mode64 ? 14 : 5;

    // The trampoline runs from a page of its own; reserve it first, since the
    // 32-bit forms are relative to where they run.
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    void *page = ::mmap(nullptr, static_cast<size_t>(pageSize), PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        return false;
    const uint64_t at = reinterpret_cast<uint64_t>(page);

    int written = 0;
    const auto *target = reinterpret_cast<const uint8_t *>(hook->pTargetFunc);
    // 44 is the size of hook->trampoline. In 64-bit mode 30 bytes remain for relocated code, so
    // one widened conditional jump of 18 bytes fits and two do not.
    if (!RelocateInstructions(mode, target, hook->patchLength, hook->trampoline, &written, 44, at) ||
        written + back > 44) {
        ::munmap(page, static_cast<size_t>(pageSize));
        return false;
    }
    // Five bytes is the length of the entry jump. When patchLength is larger, WriteHookJump fills
    // the rest with NOPs, so resuming here runs through those to the first instruction that was
    // not displaced.
    const uint64_t resume = hook->pTargetFunc + 5;
    if (mode64) {
        writeAbsoluteJump(hook->trampoline + written, resume);
    } else {
        // The jump back ends 5 bytes after its own start, which lies written bytes into the page.
        const int64_t rel = static_cast<int64_t>(resume - (at + static_cast<uint64_t>(written) + 5));
        if (!fitsRel32(rel)) {
            ::munmap(page, static_cast<size_t>(pageSize));
            return false;
        }
        hook->trampoline[written] = 0xE9;
        put32(hook->trampoline + written + 1, static_cast<uint32_t>(rel));
    }
    hook->trampolineLength = written + back;
    std::memcpy(page, hook->trampoline, static_cast<size_t>(hook->trampolineLength));
    if (::mprotect(page, static_cast<size_t>(pageSize), PROT_READ | PROT_EXEC) != 0) {
        ::munmap(page, static_cast<size_t>(pageSize));
        return false;
    }
    // Set only after everything succeeded, so a failed build leaves no pointer to an unmapped
    // page.
    hook->pTrampoline = at;
    return true;
}

bool WriteHookJump(HookModeWord *mode, InlineHook *hook)
{
    if (!hook)
        throw std::runtime_error("pHook != NULL");
    if (!hook->pTargetFunc)
        throw std::runtime_error("pHook->pTargetFunc != NULL");
    // The 64-bit entry jump goes to the nearby relay because the replacement may lie farther away
    // than a 32-bit distance reaches. pRelay must therefore be set first, which CommitHook does.
    const uint64_t destination = mode->current == 1 ? hook->pRelay : hook->pDetourFunc;
    if (!destination)
        return false;
    const int64_t rel = static_cast<int64_t>(destination - (hook->pTargetFunc + 5));
    if (!fitsRel32(rel))
        return false;
    uint8_t patch[20];
    patch[0] = 0xE9;
    put32(patch + 1, static_cast<uint32_t>(rel));
    // Covers what is left of the last displaced instruction, so that no fragment of it can be
    // executed when the trampoline resumes at byte 5.
    for (int i = 5; i < hook->patchLength; ++i)
        patch[i] = 0x90;
    return writeCode(hook->pTargetFunc, patch, hook->patchLength);
}

bool CommitHook(HookModeWord *mode, InlineHook *hook)
{
    if (mode->current == 1) {
        if (!hook->pDetourFunc)
            return false;
        uint8_t jump[14];
        writeAbsoluteJump(jump, hook->pDetourFunc);
        // Clears the low 28 bits to get the 256 MB block holding the target: 0x7F1234567890 gives
        // 0x7F1230000000. Any page in that block is within reach of a 32-bit distance from the
        // target.
        const uint64_t base = hook->pTargetFunc & ~static_cast<uint64_t>(0xFFFFFFF);
        void *relay = nullptr;
        // Takes the first free page, trying up to 65536 addresses. Occupied ones make
        // executablePage return null, and the loop moves on.
        for (uint64_t a = base; a < base + 0x10000000 && !relay; a += 4096)
            relay = executablePage(reinterpret_cast<void *>(a), jump, 14, true);
        if (!relay)
            return false;
        hook->pRelay = reinterpret_cast<uint64_t>(relay);
    }
    return WriteHookJump(mode, hook);
}

bool InstallInlineHook(HookModeWord *mode, InlineHook *hook)
{
    if (!mode || !hook || !hook->pDetourFunc || !hook->pTargetFunc || mode->requested > 1)
        return false;
    // From here on the decoder and the writers use the requested mode.
    mode->current = mode->requested;

    const auto *target = reinterpret_cast<const uint8_t *>(hook->pTargetFunc);
    hook->patchLength = 0;
    // Only whole instructions can be moved, so the patch may exceed five bytes. For 55, 48 89 E5,
    // 48 83 EC 20 the length grows 1, 4, 8; the patch is then 8 bytes with 3 NOPs, and a 64-bit
    // trampoline is 8 + 14 = 22 bytes.
    while (hook->patchLength < 5) {
        // Each instruction the patch covers must be one the trampoline can
        // relocate; its relocated size is the trampoline's concern.
        int length = 0, size = 0;
        if (!GetInstructionLength(mode, target + hook->patchLength, 15, &length) ||
            !GetRelocatedSize(mode, target + hook->patchLength, length, &size))
            return false;
        hook->patchLength += length;
    }
    // At most 4 bytes are covered before the last instruction, which adds no more than 15. That
    // keeps the length within the 20 bytes of savedBytes and of the patch buffer in WriteHookJump.
    if (hook->patchLength > 19)
        return false;
    // Must happen before CommitHook, while the target still has its original bytes.
    std::memcpy(hook->savedBytes, target, static_cast<size_t>(hook->patchLength));
    if (!BuildTrampoline(mode, hook))
        return false;
    if (!CommitHook(mode, hook)) {
        ::munmap(reinterpret_cast<void *>(hook->pTrampoline), static_cast<size_t>(::sysconf(_SC_PAGESIZE)));
        hook->pTrampoline = 0;
        return false;
    }
    return true;
}

bool RemoveInlineHook(InlineHook *hook)
{
    if (!hook || !hook->pTargetFunc || hook->patchLength < 5)
        return false;
    // The entry is restored before anything is unmapped, since until then it jumps into the relay.
    // If the write fails, both pages stay so that the jump still leads somewhere.
    if (!writeCode(hook->pTargetFunc, hook->savedBytes, hook->patchLength))
        return false;
    const size_t pageSize = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    if (hook->pRelay)
        ::munmap(reinterpret_cast<void *>(hook->pRelay), pageSize);
    if (hook->pTrampoline)
        ::munmap(reinterpret_cast<void *>(hook->pTrampoline), pageSize);
    // The caller's copies of the trampoline address are invalid from now on; the zeros keep a
    // later call from unmapping the same pages again.
    hook->pRelay = 0;
    hook->pTrampoline = 0;
    return true;
}
