# ov_add_test_dirs(<library> <tests-root> [HARNESS_FROM <library>...]): every sub-folder of
# <tests-root> becomes one GoogleTest executable named <library>-<folder>-tests, registered with
# CTest. Files are globbed so that adding a test file needs no CMake edit.
#
# The folder `harness` holds header-only helpers instead: the library's tests include them as
# "harness/<file>.h", and so do the tests of every library that names this one in HARNESS_FROM
# (directly or through another harness). Harness file names are unique across libraries.
function(ov_add_test_dirs lib root)
  if(NOT OV_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "HARNESS_FROM" ${ARGN})
  add_library(${lib}-test-harness INTERFACE)
  target_include_directories(${lib}-test-harness INTERFACE ${root})
  foreach(lower ${ARG_HARNESS_FROM})
    target_link_libraries(${lib}-test-harness INTERFACE ${lower}-test-harness)
  endforeach()
  file(GLOB dirs LIST_DIRECTORIES true ${root}/*)
  foreach(dir ${dirs})
    get_filename_component(name ${dir} NAME)
    if(IS_DIRECTORY ${dir} AND NOT name STREQUAL "harness")
      file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
      if(srcs)
        set(target ${lib}-${name}-tests)
        add_executable(${target} ${srcs})
        target_link_libraries(${target} PRIVATE ${lib} ${lib}-test-harness GTest::gtest
                              GTest::gtest_main GTest::gmock)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES
          ENVIRONMENT "OV_SOURCE_DIR=${CMAKE_SOURCE_DIR};OV_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
      endif()
    endif()
  endforeach()
endfunction()
