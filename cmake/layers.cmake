# ov_add_layer(<name> [FOLDERS <folder>...] [LINKS <target>...] [HARNESS_FROM <library>...]): the
# static library of the folder that calls it, from every source under src/ (or only under the
# given folders of src/), with src/ as its one include root, and its tests from tests/ (see
# ov_add_test_dirs). The targets it LINKS are public: a library sees its own headers and those of
# the layers below it, never those above, so an upward include does not compile.
function(ov_add_layer name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS;HARNESS_FROM" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  if(ARG_FOLDERS)
    list(TRANSFORM ARG_FOLDERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/src/ OUTPUT_VARIABLE globs)
    list(TRANSFORM globs APPEND /*.cpp)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${globs})
  add_library(${name} ${OV_LIBRARY_KIND} ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  ov_add_test_dirs(${name} ${CMAKE_CURRENT_SOURCE_DIR}/tests HARNESS_FROM ${ARG_HARNESS_FROM})
endfunction()
