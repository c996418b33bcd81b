# ov_add_layer(<name> [LINKS <target>...] [HARNESS_FROM <library>...]): the static library of the
# folder that calls it, from every source under src/, with src/ as its one include root, and its
# tests from tests/ (see ov_add_test_dirs). The targets it LINKS are public: a library sees its own
# headers and those of the layers below it, never those above, so an upward include does not
# compile.
function(ov_add_layer name)
  cmake_parse_arguments(ARG "" "" "LINKS;HARNESS_FROM" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  add_library(${name} ${OV_LIBRARY_KIND} ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  ov_add_test_dirs(${name} ${CMAKE_CURRENT_SOURCE_DIR}/tests HARNESS_FROM ${ARG_HARNESS_FROM})
endfunction()
