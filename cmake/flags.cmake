# Results are specified to the last bit: no fused multiply-add contraction, no fast-math.
set(OV_COMMON_FLAGS -Wall -Wextra -ffp-contract=off)
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC's tracking of where optimised variables live was a sixth of a file's compile time. Debug
  # information keeps the types, functions, lines and variables; an optimised variable's value
  # is more often shown as optimised out. The code generated is the same.
  string(APPEND CMAKE_CXX_FLAGS_RELWITHDEBINFO " -fno-var-tracking-assignments")
  string(APPEND CMAKE_CXX_FLAGS_RELEASE " -fno-var-tracking-assignments")
endif()
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g")
# Every test program links most of the model: compressed debug sections keep a tree near a
# third of its size, and gdb, addr2line and the sanitizers read them as they are.
add_compile_options(-gz)
add_link_options(-gz)
# Our own libraries: static, except in the sanitizer tree (below).
set(OV_LIBRARY_KIND STATIC)
# The test programs' own files: unoptimised, with line tables. They check the libraries, which
# keep the flags above; their own code is assertion scaffolding, whose optimisation and full
# debug information were a third of the whole build's time. A failure still reports its file and
# line, and a backtrace names every function.
set(OV_TEST_FLAGS -O0 -g1)

if(OV_SANITIZE)
  # The sanitizer build exists to run the tests once; unoptimised code compiles in about half
  # the time, and the tests still run in well under a minute. Instrumented code is large: shared
  # libraries hold one copy of it instead of one per test program (5 GB against 1.3 GB), and line
  # tables are all a report needs.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O0 -g1")
  set(OV_LIBRARY_KIND SHARED)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  list(APPEND OV_COMMON_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
       -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(OV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "OV_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # libFuzzer's coverage on every library (the programs link the fuzzer itself), with the same
  # sanitizers as the sanitizer tree, at -O1.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g")
  list(APPEND OV_COMMON_FLAGS -fsanitize=fuzzer-no-link,address,undefined
       -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
endif()

add_compile_options(${OV_COMMON_FLAGS})
