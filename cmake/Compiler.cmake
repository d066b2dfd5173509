# Language level, warnings, sanitizers and the tools that make rebuilding quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# GCC 12 raises the last two falsely, inside std::string and std::optional, once it optimises.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized)

set(MAHJONG_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(MAHJONG_SANITIZE)
  add_compile_options(-fsanitize=${MAHJONG_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${MAHJONG_SANITIZE})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Relative paths let checkouts share one cache; the sloppiness lets precompiled headers be cached at all.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
  add_compile_options(-fpch-preprocess)
endif()

# The system's linker, not a faster one: Debian 12's mold lays an empty thread-local segment out at an address that
# leaves the read-only-after-relocation range unaligned, and such a program can fail to start at random.
