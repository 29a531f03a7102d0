if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR
        "GCC ${CMAKE_CXX_COMPILER_VERSION} frees temporaries inside co_await expressions twice. "
        "Configure with a preset, which uses clang-16: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Prices are worked out in single precision, so no multiply and add may be fused.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -ffp-contract=off)
include_directories(${PROJECT_SOURCE_DIR})

# Everything that runs as part of the game links this. The tools that the build runs do not.
option(TAMBERQUILL_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
add_library(sanitizers INTERFACE)
if(TAMBERQUILL_SANITIZE)
    set(flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(sanitizers INTERFACE ${flags})
    target_link_options(sanitizers INTERFACE ${flags})
    target_compile_definitions(sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
    add_library(leak_checker OBJECT tests/sanitize/LeakChecker.cpp)
    target_link_libraries(sanitizers INTERFACE leak_checker $<TARGET_OBJECTS:leak_checker>)
endif()

option(TAMBERQUILL_THREAD_SANITIZER "Build with ThreadSanitizer" OFF)
if(TAMBERQUILL_THREAD_SANITIZER)
    if(TAMBERQUILL_SANITIZE)
        message(FATAL_ERROR "ThreadSanitizer cannot be combined with AddressSanitizer")
    endif()
    set(flags -fsanitize=thread -fno-omit-frame-pointer)
    target_compile_options(sanitizers INTERFACE ${flags})
    target_link_options(sanitizers INTERFACE ${flags})
    add_library(thread_checker OBJECT tests/sanitize/ThreadChecker.cpp)
    target_link_libraries(sanitizers INTERFACE thread_checker $<TARGET_OBJECTS:thread_checker>)
endif()

option(TAMBERQUILL_FUZZ "Let libFuzzer see which branches an input takes, and build the fuzzers" OFF)
if(TAMBERQUILL_FUZZ)
    target_compile_options(sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()
