# How a folder becomes a library, a program or a set of tests.

# What all code shares: the maths conventions and one precompiled header.
add_library(common INTERFACE)
target_link_libraries(common INTERFACE fmt::fmt Threads::Threads)
target_compile_definitions(common INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
# SDL's flags define this, and a precompiled header only serves code that is built alike.
target_compile_definitions(common INTERFACE _REENTRANT)

file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <any> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
  <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# src/FOLDER becomes a library, and tests/FOLDER, if there is one, its test program.
function(kerbside_library folder)
  cmake_parse_arguments(ARG "" "" "USES;WRAPS" ${ARGN})
  string(REPLACE "/" "_" name ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_link_libraries(${name} PUBLIC common ${ARG_USES} PRIVATE ${ARG_WRAPS})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  target_compile_definitions(${name} PRIVATE KERBSIDE_VERSION="${PROJECT_VERSION}")

  set(visible ${folder})
  foreach(used IN LISTS ARG_USES)
    get_target_property(inherited ${used} VISIBLE_FOLDERS)
    list(APPEND visible ${inherited})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${visible}")
  add_test(NAME includes/${folder}
    COMMAND ${PROJECT_SOURCE_DIR}/tools/check_includes ${PROJECT_SOURCE_DIR}/src/${folder} ${visible})

  kerbside_program(${name}_tests tests/${folder}/*.cpp ${name} ${ARG_WRAPS} GTest::gmock GTest::gtest_main)
  if(TARGET ${name}_tests)
    target_include_directories(${name}_tests PRIVATE tests)
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${folder}/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# The files that match PATTERN become a program linked with the remaining arguments.
function(kerbside_program name pattern)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${pattern})
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
  endif()
endfunction()

# Play-through scripts run in playtest; shell tests are given the build folder.
function(kerbside_script_tests)
  file(GLOB plays CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/play/*.play)
  foreach(play IN LISTS plays)
    add_test(NAME ${play} COMMAND ${PROJECT_BINARY_DIR}/playtest ${PROJECT_SOURCE_DIR}/tests/${play})
  endforeach()
  file(GLOB scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/play/*.sh tests/desktop/*.sh)
  foreach(script IN LISTS scripts)
    add_test(NAME ${script} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/${script} ${PROJECT_BINARY_DIR})
  endforeach()
endfunction()
