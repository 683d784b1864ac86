# `hostsim inventory MODULE` of a module with a level map: it names each script and
# each value of the save layout from the map, and every line it prints about an item
# is a step, so its whole output runs as a scenario. Called by ctest with -DHOST=...
# -DEMULATOR=... -DMODULES=... -DMODULE=...
execute_process(
    COMMAND ${EMULATOR} ${HOST} inventory ${MODULE} --modules ${MODULES}
    OUTPUT_VARIABLE inventory
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "hostsim inventory exited with ${status}\n${errors}")
endif()
if(NOT inventory MATCHES "\ncreate 0  # [A-Za-z0-9_]+, level" OR NOT inventory MATCHES "\n#   1: int ScriptActionCtr_")
    message(FATAL_ERROR "the inventory names no level script or no first counter from the map:\n${inventory}")
endif()
if(inventory MATCHES "no level map|value [0-9]")
    message(FATAL_ERROR "the inventory lacks names the map gives:\n${inventory}")
endif()
set(scenario ${CMAKE_CURRENT_BINARY_DIR}/${MODULE}.inventory.scn)
file(WRITE ${scenario} "${inventory}")
execute_process(
    COMMAND ${EMULATOR} ${HOST} ${scenario} --modules ${MODULES}
    OUTPUT_VARIABLE trace
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
# The inventory gives no message file (it names the one the module opens), so a module
# that reports the file missing ends the run with exit 5 for that one error only.
if(status EQUAL 5 AND errors MATCHES "the run ended with 1 error \\(0 from the host, 1 from the module\\); the first at [^\n]*Could not load message file")
    set(status 0)
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the inventory of ${MODULE} does not run as a scenario (exit ${status}):\n${errors}")
endif()
