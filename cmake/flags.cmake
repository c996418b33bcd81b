# Results are specified to the last bit: no fused multiply-add contraction, no fast-math.
set(OV_COMMON_FLAGS -Wall -Wextra -ffp-contract=off)
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g")

if(OV_SANITIZE)
  # The sanitizer build exists to run the tests once; unoptimised code compiles in about half
  # the time, and the tests still run in well under a minute.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O0 -g")
  list(APPEND OV_COMMON_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
       -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(OV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "OV_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # libFuzzer's coverage on every library (the programs link the fuzzer itself), with the same
  # sanitizers as the sanitizer tree, at the same -O1.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g")
  list(APPEND OV_COMMON_FLAGS -fsanitize=fuzzer-no-link,address,undefined
       -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
endif()

add_compile_options(${OV_COMMON_FLAGS})
