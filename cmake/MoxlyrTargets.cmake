# Helpers shared by the folders' CMakeLists: each library is made from the
# sources its folder holds, so adding a unit needs no build-file edit.

set(MOXLYR_EXPORTED_TARGETS "" CACHE INTERNAL "")
# The libFuzzer build (fuzz/run-libfuzzer.sh) instruments the libraries with
# coverage hooks that only the fuzzer program defines, so it turns this off.
option(MOXLYR_LINK_NO_UNDEFINED "Link each library with --no-undefined" ON)

# moxlyr_library(NAME [SOURCES files...] [OBJECTS objlib] [LINKS libs...]
#                [PRIVATE_LINKS libs...] [DEFINES defs...])
# Builds a shared library with the repository root as its include root, and
# records it for installation. Does nothing when no source exists yet. The
# same objects also make NAME_static, an archive (built only when a target
# links it) for programs that should not pay the shared libraries' start-up:
# it links the archives of the libraries it depends on.
function(moxlyr_library name)
  cmake_parse_arguments(ARG "" "OBJECTS" "SOURCES;LINKS;PRIVATE_LINKS;DEFINES" ${ARGN})
  set(existing "")
  foreach(src IN LISTS ARG_SOURCES)
    if(EXISTS "${src}")
      list(APPEND existing "${src}")
    endif()
  endforeach()
  if(NOT existing AND NOT ARG_OBJECTS)
    return()
  endif()
  set(links "")
  foreach(lib IN LISTS ARG_LINKS)
    if(TARGET ${lib} OR lib MATCHES "::")
      list(APPEND links ${lib})
    endif()
  endforeach()
  set(objects ${ARG_OBJECTS})
  if(NOT objects)
    set(objects ${name}_objects)
    add_library(${objects} OBJECT ${existing})
    target_include_directories(${objects} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
    target_link_libraries(${objects} PUBLIC ${links} PRIVATE ${ARG_PRIVATE_LINKS})
    if(ARG_DEFINES)
      target_compile_definitions(${objects} PRIVATE ${ARG_DEFINES})
    endif()
  endif()

  add_library(${name} SHARED $<TARGET_OBJECTS:${objects}>)
  add_library(Moxlyr::${name} ALIAS ${name})
  # Every library resolves its symbols against the ones it links, so a
  # layer that reaches upwards fails to link instead of loading by luck.
  if(MOXLYR_LINK_NO_UNDEFINED)
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
  endif()
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/moxlyr>)
  target_link_libraries(${name} PUBLIC ${links} PRIVATE ${ARG_PRIVATE_LINKS})
  set(MOXLYR_EXPORTED_TARGETS ${MOXLYR_EXPORTED_TARGETS} ${name} CACHE INTERNAL "")

  add_library(${name}_static STATIC EXCLUDE_FROM_ALL $<TARGET_OBJECTS:${objects}>)
  target_include_directories(${name}_static PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
  target_link_libraries(${name}_static PUBLIC ${ARG_PRIVATE_LINKS})
  foreach(lib IN LISTS links)
    if(TARGET ${lib}_static)
      target_link_libraries(${name}_static PUBLIC ${lib}_static)
    else()
      target_link_libraries(${name}_static PUBLIC ${lib})
    endif()
  endforeach()
endfunction()
