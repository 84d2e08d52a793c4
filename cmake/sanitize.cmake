# -DVEXLOR_SANITIZE=ON: everything (program, platform, tests, tools) built
# with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer,
# any finding fatal.  `./test.sh --sanitize` builds this into build-asan/ and
# runs the whole suite with tests/sanitizers/lsan.supp.
option(VEXLOR_SANITIZE "Build with ASan and UBSan" OFF)
if(VEXLOR_SANITIZE)
  set(vexlor_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${vexlor_sanitize_flags})
  add_link_options(${vexlor_sanitize_flags})
  # -O1 with line tables: the usual choice for sanitizer builds, and half
  # the compile time of -O2 -g, which instrumented code makes three times
  # as slow to compile.
  set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
endif()

# -DVEXLOR_TSAN=ON: everything built with ThreadSanitizer, for a run of the
# whole suite by hand (`./test.sh --tsan`, into build-tsan/, with
# tests/sanitizers/tsan.supp); it cannot be combined with VEXLOR_SANITIZE.
option(VEXLOR_TSAN "Build with ThreadSanitizer" OFF)
if(VEXLOR_TSAN)
  if(VEXLOR_SANITIZE)
    message(FATAL_ERROR "VEXLOR_TSAN and VEXLOR_SANITIZE exclude each other")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
endif()

# -DVEXLOR_FUZZ=ON (clang): coverage for libFuzzer in everything, and the
# fuzz targets in fuzz/ linked with libFuzzer's main.
option(VEXLOR_FUZZ "Build the fuzz targets for libFuzzer (clang)" OFF)
if(VEXLOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VEXLOR_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
