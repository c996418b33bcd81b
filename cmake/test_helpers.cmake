# ov_add_test_dirs(<library> <tests-root>): every sub-folder of <tests-root> becomes one GoogleTest
# executable named <library>-<folder>-tests, registered with CTest. Files are globbed so that adding a
# test file needs no CMake edit.
function(ov_add_test_dirs lib root)
  if(NOT OV_BUILD_TESTS)
    return()
  endif()
  file(GLOB dirs LIST_DIRECTORIES true ${root}/*)
  foreach(dir ${dirs})
    if(IS_DIRECTORY ${dir})
      get_filename_component(name ${dir} NAME)
      file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
      if(srcs)
        set(target ${lib}-${name}-tests)
        add_executable(${target} ${srcs})
        target_link_libraries(${target} PRIVATE ${lib} GTest::gtest GTest::gtest_main GTest::gmock)
        target_include_directories(${target} PRIVATE ${root})
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES
          ENVIRONMENT "OV_SOURCE_DIR=${CMAKE_SOURCE_DIR};OV_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
      endif()
    endif()
  endforeach()
endfunction()
