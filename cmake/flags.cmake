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

add_compile_options(${OV_COMMON_FLAGS})
