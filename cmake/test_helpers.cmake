# ov_add_test_dirs(<library> <tests-root> [NAME <name>] [HARNESS_FROM <library>...]): the tests of
# <library> are one GoogleTest program, <name>-tests (<name> is the library's name unless given),
# built from every sub-folder of <tests-root>. Each sub-folder is a subject: one CTest test,
# <name>-<folder>-tests, runs the program on the tests written in that folder's files (see
# test_subject_main.cpp). Files are globbed so that adding a test file or folder needs no CMake
# edit. One program per library links the libraries once, not once per folder.
#
# The folder `harness` holds header-only helpers instead: the library's tests include them as
# "harness/<file>.h", and so do the tests of every library that names this one in HARNESS_FROM
# (directly or through another harness). Harness file names are unique across libraries. The
# files of one program are compiled several to a unit: a name in a file's anonymous namespace is
# unique among the library's test files, as is a test's name.
function(ov_add_test_dirs lib root)
  if(NOT OV_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "NAME" "HARNESS_FROM" ${ARGN})
  set(name ${lib})
  if(ARG_NAME)
    set(name ${ARG_NAME})
  endif()
  add_library(${name}-test-harness INTERFACE)
  target_include_directories(${name}-test-harness INTERFACE ${root})
  foreach(lower ${ARG_HARNESS_FROM})
    target_link_libraries(${name}-test-harness INTERFACE ${lower}-test-harness)
  endforeach()
  set(subjects)
  set(sources)
  file(GLOB dirs LIST_DIRECTORIES true ${root}/*)
  foreach(dir ${dirs})
    get_filename_component(folder ${dir} NAME)
    if(IS_DIRECTORY ${dir} AND NOT folder STREQUAL "harness")
      file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
      if(srcs)
        list(APPEND sources ${srcs})
        list(APPEND subjects ${dir})
      endif()
    endif()
  endforeach()
  if(NOT sources)
    return()
  endif()
  set(program ${name}-tests)
  add_executable(${program} ${sources})
  target_link_libraries(${program} PRIVATE ${lib} ${name}-test-harness ov-test-main)
  target_compile_options(${program} PRIVATE ${OV_TEST_FLAGS})
  # Eight test files to a compiled unit: each file alone spent most of its time reading the same
  # headers (GoogleTest's and ours) again. So the names of a program's test files share one
  # anonymous namespace and must differ; a shared helper belongs in harness/.
  set_target_properties(${program} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  set(subject_paths)
  foreach(dir ${subjects})
    get_filename_component(folder ${dir} NAME)
    file(RELATIVE_PATH subject ${CMAKE_SOURCE_DIR} ${dir})
    list(APPEND subject_paths ${subject})
    add_test(NAME ${name}-${folder}-tests COMMAND ${program} --subject=${subject})
    set_tests_properties(${name}-${folder}-tests PROPERTIES
      ENVIRONMENT "OV_SOURCE_DIR=${CMAKE_SOURCE_DIR};OV_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
  endforeach()
  # Every test of the program is written in one of the subjects, so some CTest test runs it.
  list(JOIN subject_paths ":" subject_list)
  add_test(NAME ${name}-subjects COMMAND ${program} --subjects=${subject_list})
  set_tests_properties(${name}-subjects PROPERTIES
    ENVIRONMENT "OV_SOURCE_DIR=${CMAKE_SOURCE_DIR};OV_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
endfunction()

# The main of every test program: GoogleTest and GoogleMock, and the choice of a subject.
if(OV_BUILD_TESTS)
  add_library(ov-test-main STATIC ${CMAKE_CURRENT_LIST_DIR}/test_subject_main.cpp)
  target_link_libraries(ov-test-main PUBLIC GTest::gtest GTest::gmock)
  target_compile_options(ov-test-main PRIVATE ${OV_TEST_FLAGS})
endif()
