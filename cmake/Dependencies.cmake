# The system's libraries. tools/packages.txt names the packages that hold them.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Makes the target deps::<name> from pkg-config modules. Only their include folders and libraries are taken: any
# other compiler flag would keep the shared precompiled header from being used.
function(mahjong_find name)
  pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
  add_library(deps::${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(deps::${name} INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(deps::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

mahjong_find(fmt fmt)
mahjong_find(fluidsynth fluidsynth)
mahjong_find(sdl sdl2 SDL2_mixer)
mahjong_find(png libpng)
mahjong_find(sqlite sqlite3)
mahjong_find(curl libcurl)
mahjong_find(crypto libcrypto)
mahjong_find(fonts freetype2 harfbuzz)
mahjong_find(icu icu-uc icu-i18n)
mahjong_find(imgui imgui stb)
mahjong_find(httplib cpp-httplib)
