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

# dye_test(<target> [DEPS <libs>...]): one GoogleTest program from the .cpp files of the calling folder.
function(dye_test target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} dye_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "DYE_SOURCE_DIR=${CMAKE_SOURCE_DIR};DYE_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()
