# Engine libraries publish an include root that holds the engine alone, so that nothing built on
# them sees the game's folders through them.
set(DYE_ENGINE_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include/engine)
file(MAKE_DIRECTORY ${DYE_ENGINE_INCLUDE_ROOT})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/engine ${DYE_ENGINE_INCLUDE_ROOT}/engine SYMBOLIC)

# dye_module(<target> [DEPS <libs>...]): an engine library from the .cpp files of the calling folder.
function(dye_module target)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(APPEND sources ${ARG_SOURCES})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${DYE_ENGINE_INCLUDE_ROOT}>)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# dye_test(<target> [EACH_CASE] [DEPS <libs>...]): one GoogleTest program from the .cpp files of the calling
# folder. EACH_CASE makes every TEST and TEST_F of the program a ctest test of its own, so that a slow
# program's cases run in parallel; a last test runs whatever the sources' scan missed.
function(dye_test target)
  cmake_parse_arguments(ARG "EACH_CASE" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} dye_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  set(tests ${target})
  if(ARG_EACH_CASE)
    set(tests "")
    set(listed "")
    # A new case in a source configures again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
    foreach(source IN LISTS sources)
      file(STRINGS ${source} lines REGEX "^TEST(_F)?\\([A-Za-z0-9_]+, *[A-Za-z0-9_]+\\)")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "^TEST(_F)?\\(([A-Za-z0-9_]+), *([A-Za-z0-9_]+)\\).*" "\\2.\\3" case "${line}")
        add_test(NAME ${target}.${case} COMMAND ${target} --gtest_filter=${case})
        list(APPEND tests ${target}.${case})
        string(APPEND listed ":${case}")
      endforeach()
    endforeach()
    string(SUBSTRING "${listed}" 1 -1 listed)
    add_test(NAME ${target}.unlisted COMMAND ${target} --gtest_filter=-${listed})
    list(APPEND tests ${target}.unlisted)
  else()
    add_test(NAME ${target} COMMAND ${target})
  endif()
  set_tests_properties(${tests} PROPERTIES
    ENVIRONMENT "DYE_SOURCE_DIR=${CMAKE_SOURCE_DIR};DYE_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()
