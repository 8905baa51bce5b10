#pragma once
// What every fuzz target uses to fail: a trap, so the fuzzer keeps the input
// and a sanitizer's report is never mistaken for a broken check.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond)                                                                              \
    do {                                                                                              \
        if (!(cond)) {                                                                                \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);             \
            std::abort();                                                                             \
        }                                                                                             \
    } while (0)
