// Functions the hook tests patch and disassemble; built without optimisation
// so each keeps a plain prologue and its own body.
extern "C" {

__attribute__((noinline)) int hook_target_add(int x)
{
    volatile int y = x;
    return y + 1;
}

__attribute__((noinline)) long hook_target_mix(long a, long b, double c)
{
    long s = 0;
    for (long i = 0; i < a; ++i)
        s += (i * b) ^ (s >> 3);
    if (c > 2.5)
        s = -s;
    static const long table[] = {1, 1LL << 40, -7};
    return s + table[a & 1] + static_cast<long>(c * 3.0);
}

__attribute__((noinline)) unsigned hook_target_switch(unsigned v, unsigned char *p)
{
    switch (v & 7) {
    case 0: return p[0] * 3u;
    case 1: return static_cast<unsigned short>(v) << 2;
    case 2: return v / 7u;
    case 3: return static_cast<unsigned>(static_cast<signed char>(p[1]));
    case 4: return 0x12345678u ^ v;
    default: return __builtin_popcount(v);
    }
}
}
