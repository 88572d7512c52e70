# The precompiled header holds only what never changes, so that editing the engine does not rebuild it.
set(KIVO_PRECOMPILED
  <algorithm> <array> <bit> <chrono> <cmath> <coroutine> <cstring> <filesystem> <functional> <map> <memory> <numbers>
  <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
  <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

# A target of its own that only precompiles, for others to reuse.
function(kivo_precompiled name)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PRIVATE kivo_options)
  target_precompile_headers(${name} PRIVATE ${KIVO_PRECOMPILED} ${ARGN})
endfunction()
kivo_precompiled(kivo_precompiled)

# The library of everything in src/<folder>. It is a library of objects, because a component registers itself and
# must be linked though nothing names it.
function(kivo_folder folder)
  set(name kivo_${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(TRANSFORM ARGN PREPEND kivo_ OUTPUT_VARIABLE below)
  add_library(${name} OBJECT ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PUBLIC kivo_options ${below})
  # As sources, not link items: only so are they linked once, whether a program names the library or one above it.
  target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
  target_precompile_headers(${name} REUSE_FROM kivo_precompiled)
endfunction()

# A program made of every source under `folder`.
function(kivo_program name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE kivo_options ${ARGN})
    target_precompile_headers(${name} REUSE_FROM kivo_precompiled)
  endif()
endfunction()
