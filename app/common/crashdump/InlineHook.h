// Inline function hook: patches the entry of a function in the running process
// with a jump to a replacement, and keeps a trampoline (the displaced first
// instructions, rewritten for their new place, then a jump back) through which
// the original can still be called. Carries its own instruction-length decoder
// for x86-64 (mode 1) and 32-bit x86 (mode 0).
//
// Memory is never writable and executable at once: the trampoline and the
// relay are written into fresh private pages that become read+execute before
// use, and the target's code is patched through /proc/self/mem, which leaves
// the protection of its pages unchanged.
#pragma once

#include <cstdint>

struct HookModeWord {
    uint32_t current = 0;
    uint32_t requested = 0;
};

struct InlineHook {
    uint64_t pTargetFunc = 0;
    uint64_t pDetourFunc = 0;
    uint64_t pRelay = 0;     // x86-64: 14-byte jump to pDetourFunc, near the target
    uint8_t trampoline[44] = {};
    int32_t trampolineLength = 0;
    uint8_t savedBytes[20] = {};
    int32_t patchLength = 0;
    uint64_t pTrampoline = 0; // executable copy of trampoline[]; call the original through it
};

void SelectHookMode64(HookModeWord *mode);
bool InstallInlineHook(HookModeWord *mode, InlineHook *hook);
// Puts the saved bytes back and frees the relay and the trampoline page.
bool RemoveInlineHook(InlineHook *hook);

bool GetInstructionLength(const HookModeWord *mode, const uint8_t *code, int available, int *length);
bool GetRelocatedSize(const HookModeWord *mode, const uint8_t *code, int length, int *size);
// destAddress is where the bytes will run (the address relative branches are
// computed against); 0 means dest itself.
bool RelocateInstruction(const HookModeWord *mode, const uint8_t *source, int length, uint8_t *dest, int capacity,
                         uint64_t destAddress = 0);
bool RelocateInstructions(const HookModeWord *mode, const uint8_t *source, int runLength, uint8_t *dest,
                          int *written, int capacity, uint64_t destAddress = 0);
bool BuildTrampoline(HookModeWord *mode, InlineHook *hook);
bool WriteHookJump(HookModeWord *mode, InlineHook *hook);
bool CommitHook(HookModeWord *mode, InlineHook *hook);
