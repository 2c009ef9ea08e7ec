# Script mode: install BUILD_DIR into WORK_DIR/prefix, then configure, build
# and run the downstream project in SOURCE_DIR against it.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run_step)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "step failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
endfunction()

run_step(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
# The tests' own driver library ships only when the build asks for it.
file(GLOB_RECURSE testing_files ${prefix}/*vcl_testing* ${prefix}/include/moxlyr/vcl/testing/*)
if(testing_files AND NOT INSTALL_TESTING)
  message(FATAL_ERROR "the test driver library was installed: ${testing_files}")
endif()
run_step(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build
  -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release
  # The same instrumentation as the installed libraries, which a sanitizer
  # build needs in every program that loads them.
  "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}")
run_step(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run_step(${WORK_DIR}/build/downstream)
