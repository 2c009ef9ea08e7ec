# Helpers shared by the folders' CMakeLists: each library is made from the
# sources its folder holds, so adding a unit needs no build-file edit.

set(MOXLYR_EXPORTED_TARGETS "" CACHE INTERNAL "")
# The libFuzzer build (fuzz/run-libfuzzer.sh) instruments the libraries with
# coverage hooks that only the fuzzer program defines, so it turns this off.
option(MOXLYR_LINK_NO_UNDEFINED "Link each library with --no-undefined" ON)

# moxlyr_library(NAME [NOT_INSTALLED] [SOURCES files...] [OBJECTS objlib]
#                [LINKS libs...] [DEFINES defs...])
# Builds a shared library with the repository root as its include root, and
# records it for installation unless NOT_INSTALLED. Does nothing when no
# source exists yet.
function(moxlyr_library name)
  cmake_parse_arguments(ARG "NOT_INSTALLED" "OBJECTS" "SOURCES;LINKS;DEFINES" ${ARGN})
  set(existing "")
  foreach(src IN LISTS ARG_SOURCES)
    if(EXISTS "${src}")
      list(APPEND existing "${src}")
    endif()
  endforeach()
  if(ARG_OBJECTS)
    list(APPEND existing $<TARGET_OBJECTS:${ARG_OBJECTS}>)
  endif()
  if(NOT existing)
    return()
  endif()
  add_library(${name} SHARED ${existing})
  add_library(Moxlyr::${name} ALIAS ${name})
  # Every library resolves its symbols against the ones it links, so a
  # layer that reaches upwards fails to link instead of loading by luck.
  if(MOXLYR_LINK_NO_UNDEFINED)
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
  endif()
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/moxlyr>)
  foreach(lib IN LISTS ARG_LINKS)
    if(TARGET ${lib} OR lib MATCHES "::")
      target_link_libraries(${name} PUBLIC ${lib})
    endif()
  endforeach()
  if(ARG_DEFINES)
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
  endif()
  if(NOT ARG_NOT_INSTALLED)
    set(MOXLYR_EXPORTED_TARGETS ${MOXLYR_EXPORTED_TARGETS} ${name} CACHE INTERNAL "")
  endif()
endfunction()
