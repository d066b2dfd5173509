# The few kinds of target that this project has.

# Where the bakers put the game's resources; the program finds them at ../share/mahjong from itself.
set(MAHJONG_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/mahjong)
add_custom_target(resources ALL)

# Adds baked files, the outputs of custom commands in the calling folder, to the `resources` target.
function(mahjong_add_resources name)
  add_custom_target(resources_${name} DEPENDS ${ARGN})
  add_dependencies(resources resources_${name})
  set_property(GLOBAL APPEND PROPERTY MAHJONG_RESOURCE_PARTS resources_${name})
  foreach(file IN LISTS ARGN)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
    set_property(GLOBAL APPEND PROPERTY MAHJONG_RESOURCE_FILES "${file}")
  endforeach()
endfunction()

# Once every folder has added its resources: the list of what was shipped, which the game checks its files against.
# It is made anew only when a baker has made its files anew.
function(mahjong_add_manifest)
  get_property(parts GLOBAL PROPERTY MAHJONG_RESOURCE_PARTS)
  get_property(files GLOBAL PROPERTY MAHJONG_RESOURCE_FILES)
  set(manifest ${MAHJONG_RESOURCE_DIR}/manifest.txt)
  add_custom_command(OUTPUT ${manifest}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${MAHJONG_RESOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/Manifest.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/Manifest.cmake
    COMMENT "Listing the shipped files"
    VERBATIM)
  add_custom_target(resources_manifest DEPENDS ${manifest})
  add_dependencies(resources_manifest ${parts})
  add_dependencies(resources resources_manifest)
endfunction()

# Records that the game holds <item> of the work <title>, a copy of it or something made from it, and that the work
# comes from the Debian package <package>. The package's copyright file then goes into the licences that ship with the
# game, and the build stops here without it.
function(mahjong_add_notice title package item)
  set(file MAHJONG_COPYRIGHT_${package})
  find_file(${file} copyright NO_DEFAULT_PATH PATHS /usr/share/doc/${package}
    DOC "The copyright file of ${package}, whose notice ships with the game")
  if(NOT EXISTS "${${file}}")
    message(FATAL_ERROR "The game's licences need the copyright file of the package ${package}: install it "
      "(tools/packages.txt), or set ${file} to a file that holds its notice.")
  endif()
  set_property(TARGET resources APPEND PROPERTY MAHJONG_NOTICES "${title}|${package}|${${file}}|${item}")
  set_property(TARGET resources APPEND PROPERTY MAHJONG_NOTICE_FILES "${${file}}")
endfunction()

# The precompiled header is built once, by this target, and shared. The JSON library stays out of it: its templates
# would be instantiated anew in every file, and few files need them.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(mahjong_precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(mahjong_precompiled PRIVATE
  <algorithm> <any> <array> <atomic> <chrono> <cmath> <condition_variable> <coroutine> <deque> <filesystem>
  <fstream> <functional> <map> <memory> <mutex> <numeric> <optional> <random> <ranges> <set> <span> <sstream>
  <string> <thread> <unordered_map> <unordered_set> <variant> <vector>
  <fmt/format.h> <glm/vec2.hpp> <glm/common.hpp> <glm/geometric.hpp> <nlohmann/json_fwd.hpp>)

function(mahjong_use_precompiled target)
  target_precompile_headers(${target} REUSE_FROM mahjong_precompiled)
endfunction()

# Optimises a target in every preset: for code that the build itself runs many times over.
function(mahjong_always_optimize target)
  target_compile_options(${target} PRIVATE -O2)
endfunction()

# Makes the library mahjong_<folder> of everything under src/<folder>/.
function(mahjong_add_layer folder)
  cmake_parse_arguments(layer "OPTIMIZED" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(mahjong_${folder} STATIC ${sources} ${PROJECT_BINARY_DIR}/Precompiled.cpp)
  target_include_directories(mahjong_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(mahjong_${folder} PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
  if(layer_OPTIMIZED)
    mahjong_always_optimize(mahjong_${folder})
  else()
    mahjong_use_precompiled(mahjong_${folder})
  endif()
endfunction()
