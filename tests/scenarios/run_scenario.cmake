# Runs one scenario in the simulated host and compares its trace with the expected
# one, byte for byte. Called by ctest with -DHOST=... -DEMULATOR=... -DMODULES=...
# -DSCENARIO=... -DEXPECTED=...
# A scenario whose trace holds errors that the module or the host reported (a bad-input
# scenario's ERROR lines) must end with exit code 5, any other with 0.
# A failing scenario leaves its actual trace as <module>_<name>.actual.trace in the
# working directory: scenarios of two modules may share a name.
execute_process(
    COMMAND ${EMULATOR} ${HOST} ${SCENARIO} --modules ${MODULES}
    OUTPUT_VARIABLE trace
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
get_filename_component(name ${SCENARIO} NAME_WE)
get_filename_component(dir ${SCENARIO} DIRECTORY)
get_filename_component(module ${dir} NAME)
set(actual_file ${CMAKE_CURRENT_BINARY_DIR}/${module}_${name}.actual.trace)
file(READ ${EXPECTED} expected)
set(want_status 0)
if(expected MATCHES "\n  mprintf\\([0-9]+, \"ERROR| ERROR: ")
    set(want_status 5)
endif()
if(NOT status EQUAL want_status)
    file(WRITE ${actual_file} "${trace}")
    message(FATAL_ERROR "hostsim exited with ${status}, expected ${want_status}\n${errors}\n${trace}\n(trace so far: ${actual_file})")
endif()
if(NOT trace STREQUAL expected)
    file(WRITE ${actual_file} "${trace}")
    execute_process(COMMAND diff -u ${EXPECTED} ${actual_file})
    message(FATAL_ERROR "trace differs from ${EXPECTED} (actual: ${actual_file})")
endif()
file(REMOVE ${actual_file})
