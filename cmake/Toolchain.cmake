# Compiler and linker settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Runs must repeat bit for bit, so the compiler may not fuse or reorder floating-point work.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
# g++ 12 raises these two falsely inside the standard library's strings and optionals.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)

if(MISHMASH_TESTS)
  add_compile_options(-Werror)
endif()

if(MISHMASH_SANITIZE)
  set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -D_GLIBCXX_ASSERTIONS")
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
else()
  set(CMAKE_CXX_FLAGS_RELEASE "-O2")
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # The settings let ccache see through the precompiled header, and share results between checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Adds every .cpp file below the given folders to a target, except for programs' main.cpp.
function(add_folders target)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
endfunction()

# Parses once the library headers that nearly every file needs, and any others that are named.
function(precompile_common target)
  set(headers <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
      <optional> <span> <string> <unordered_map> <utility> <vector> <fmt/core.h> <glm/glm.hpp>
      <glm/gtc/quaternion.hpp> ${ARGN})
  target_precompile_headers(${target} PRIVATE ${headers})
  # ccache reads this description in place of hashing 100 MB of precompiled header for every file.
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
       CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${glm_VERSION} ${GTest_VERSION} @headers@")
endfunction()
