#ifndef FUZZ_FUZZ_CHECK_H
#define FUZZ_FUZZ_CHECK_H

#include <cstdio>
#include <cstdlib>
#include <string>

// A broken promise of the core: say which, and crash so libFuzzer keeps the input.
#define FUZZ_CHECK(condition, what)                                                                      \
    do {                                                                                                 \
        if (!(condition)) {                                                                              \
            std::fprintf(stderr, "FUZZ_CHECK failed: %s (%s)\n", #condition, std::string(what).c_str()); \
            std::abort();                                                                                \
        }                                                                                                \
    } while (0)

// No text a box or the report shows may spell out a NaN or an infinity.
inline bool plainText(const std::string &text)
{
    for (const char *bad : {"nan", "NaN", "NAN", "inf", "Inf", "INF"})
        if (text.find(bad) != std::string::npos) return false;
    return true;
}

#endif
