#ifndef FUZZ_EXPECT_H
#define FUZZ_EXPECT_H

#include <cstdio>
#include <cstdlib>

// A broken promise of a reader is a finding: report it and crash, so that
// libFuzzer keeps the input.
#define FUZZ_EXPECT(condition)                                                                       \
    do {                                                                                             \
        if (!(condition)) {                                                                          \
            std::fprintf(stderr, "%s:%d: expectation failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                            \
        }                                                                                            \
    } while (0)

#endif
