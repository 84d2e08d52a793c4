// The one entry every fuzz target defines.  Built with clang's
// -fsanitize=fuzzer it is driven by libFuzzer; otherwise corpus_main.cpp
// runs it once on every file of the corpus given on the command line, so the
// seed corpus is an ordinary test with any compiler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// A broken property: reported and fatal, under libFuzzer as in the corpus run.
#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)
