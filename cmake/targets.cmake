# Compiler settings and the two helpers that every target of the project is made with.

option(SHIFTWORK_WERROR "Treat compiler warnings as errors" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# GCC 12 reports variants and optionals as maybe uninitialised where they are not.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-maybe-uninitialized -ffp-contract=off $<$<BOOL:${SHIFTWORK_WERROR}>:-Werror>)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(SHIFTWORK_PRECOMPILED
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string> <string_view>
    <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Every .cpp file below the given folders.
function(collect_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library of the FOLDERS of src/. It can include its own headers and those of SEES (folders, or single headers) and
# no others, because its include path is a folder of links to just these. An OBJECT layer is compiled on its own
# include path and linked into the layer that links it, so that layers calling each other at run time still link.
function(add_layer name)
  cmake_parse_arguments(LAYER "OBJECT" "" "FOLDERS;SEES" ${ARGN})
  set(view ${CMAKE_BINARY_DIR}/include/${name})
  foreach(folder IN LISTS LAYER_FOLDERS LAYER_SEES)
    get_filename_component(parent ${view}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()

  list(TRANSFORM LAYER_FOLDERS PREPEND ${CMAKE_SOURCE_DIR}/src/)
  collect_sources(sources ${LAYER_FOLDERS})
  if(LAYER_OBJECT)
    add_library(${name} OBJECT ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_include_directories(${name} PRIVATE ${view})
  target_precompile_headers(${name} PRIVATE ${SHIFTWORK_PRECOMPILED})
endfunction()

# Folders that share a layer may include one another, all but the headers that FORBID names (prefixes of include
# paths, less those that ALLOW names). The check runs in the build before the layer compiles and fails it on a
# wrong include.
function(check_includes layer)
  cmake_parse_arguments(CHECK "" "" "FOLDERS;FORBID;ALLOW" ${ARGN})
  list(TRANSFORM CHECK_FOLDERS PREPEND ${CMAKE_SOURCE_DIR}/src/)
  set(patterns ${CHECK_FOLDERS})
  list(TRANSFORM patterns APPEND /*.h OUTPUT_VARIABLE headers)
  list(TRANSFORM patterns APPEND /*.cpp OUTPUT_VARIABLE sources)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${headers} ${sources})
  set(stamp ${CMAKE_BINARY_DIR}/include_rules/${layer}.stamp)
  string(REPLACE ";" "|" forbid "${CHECK_FORBID}")
  string(REPLACE ";" "|" allow "${CHECK_ALLOW}")
  string(REPLACE ";" "|" checked "${files}")
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${CMAKE_COMMAND} "-DFILES=${checked}" "-DFORBID=${forbid}" "-DALLOW=${allow}"
                             -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake
                     DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake
                     COMMENT "Checking the includes of ${layer}" VERBATIM)
  add_custom_target(${layer}_includes DEPENDS ${stamp})
  add_dependencies(${layer} ${layer}_includes)
endfunction()
