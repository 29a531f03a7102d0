include(GoogleTest)

# precompile(<target> [<header>...]): parses the library headers that nearly every source includes, and those given,
# once for the whole target. A compiler cache saves more than this does, and is defeated by it.
function(precompile target)
    if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
        target_precompile_headers(${target} PRIVATE
            <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
            <stdexcept> <string> <vector> <fmt/format.h> <glm/geometric.hpp> <glm/ext/quaternion_float.hpp> ${ARGN})
    endif()
endfunction()

# add_layer(<folder> [ABOVE <layer>]): a library of every source in the folder but main.cpp.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" ABOVE "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC sanitizers ${arg_ABOVE})
    precompile(${name})
endfunction()

# add_test_suite(<folder> <library>...): the program <folder>_tests, of every source in that folder of tests/.
function(add_test_suite folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    precompile(${folder}_tests <gmock/gmock.h>)
    set_target_properties(${folder}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    add_dependencies(${folder}_tests content)
    if(TAMBERQUILL_SANITIZE)
        # Runs each test program again should the leak checker's tracer fault; the script says why.
        set_target_properties(${folder}_tests PROPERTIES
            CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/sanitize/run-test)
    endif()
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
