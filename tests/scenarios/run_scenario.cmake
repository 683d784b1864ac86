# Runs one scenario in the simulated host and compares its trace with the expected
# one, byte for byte. Called by ctest with -DHOST=... -DEMULATOR=... -DMODULES=...
# -DSCENARIO=... -DEXPECTED=...
execute_process(
    COMMAND ${EMULATOR} ${HOST} ${SCENARIO} --modules ${MODULES}
    OUTPUT_VARIABLE trace
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "hostsim exited with ${status}\n${errors}\n${trace}")
endif()
file(READ ${EXPECTED} expected)
if(NOT trace STREQUAL expected)
    get_filename_component(name ${SCENARIO} NAME_WE)
    set(actual_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual.trace)
    file(WRITE ${actual_file} "${trace}")
    execute_process(COMMAND diff -u ${EXPECTED} ${actual_file})
    message(FATAL_ERROR "trace differs from ${EXPECTED} (actual: ${actual_file})")
endif()
