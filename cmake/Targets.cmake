# The few kinds of target that this project has.

# Where the bakers put the game's resources; the program finds them at ../share/mahjong from itself.
set(MAHJONG_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/mahjong)
add_custom_target(resources ALL)

# Adds baked files, the outputs of custom commands in the calling folder, to the `resources` target.
function(mahjong_add_resources name)
  add_custom_target(resources_${name} DEPENDS ${ARGN})
  add_dependencies(resources resources_${name})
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
