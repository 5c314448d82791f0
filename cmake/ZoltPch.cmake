# Precompiled headers. The standard library and fmt are much of what a
# translation unit of ours parses, so they are compiled once per build tree and
# reused by every target. Only standard and third-party headers go in: a header
# of ours here would make it visible to layers below the one that owns it.
set(ZOLT_PCH_HEADERS
  <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <cstring> <deque>
  <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <span> <sstream>
  <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility>
  <variant> <vector> <fmt/format.h>)

function(zolt_collect_targets dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    zolt_collect_targets(${sub} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Called once, after every target is defined. Targets with compile options of
# their own (the fuzz target and what it instruments) compile as they are, since
# a precompiled header is only valid for the flags it was compiled with.
function(zolt_precompile_all)
  zolt_collect_targets(${CMAKE_SOURCE_DIR} targets)
  get_property(common_options DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY COMPILE_OPTIONS)
  # The headers' own target: nothing but them, for the others to reuse.
  set(src ${CMAKE_BINARY_DIR}/zolt_pch.cpp)
  if(NOT EXISTS ${src})
    file(WRITE ${src} "")
  endif()
  add_library(zolt_pch OBJECT ${src})
  target_link_libraries(zolt_pch PRIVATE fmt::fmt)
  target_precompile_headers(zolt_pch PRIVATE ${ZOLT_PCH_HEADERS})
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(options ${t} COMPILE_OPTIONS)
    if(NOT "${options}" STREQUAL "${common_options}")
      continue()
    endif()
    target_precompile_headers(${t} REUSE_FROM zolt_pch)
  endforeach()
endfunction()
