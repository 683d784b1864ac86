# Runs hostsim explore on one module. With -DPLANTED=ON each planted fault of
# explore_faults (explore_faults.h) must be found, and each finding's scenario must
# replay as it says, failing at its own expectation: the beacon's continuation (a host
# call differs after a reload), the tally's (only a saved value differs), the door's
# (only the world differs: the restore locked it again), the alarm's (the restore lost
# its timer: the worlds differ in it, and time passing rings it only without a reload;
# the goal that waits for one ring more than is recorded is never completable), the
# tally's restore (the key's touch after the tally's, with the world put back and the
# save restored without a reload, plays otherwise than in a fresh module), the crank's
# counter (saved past its stop; the ship's touch, which sets it to the stop, is no
# finding), the bell's cut (below the touch its rule compares with: the state above the
# cut turns the other variable over where the state at it does not), the soft-lock (the
# goal's moves after the lever no longer complete it); the
# goal's scenario runs to its end. Each includes its world by a path relative to itself,
# and a scenario an earlier run left in the folder is gone. Otherwise the exploration
# must finish with no finding, and with -DEXHAUSTIVE=ON say that it explored every
# reachable state.
set(out ${CMAKE_CURRENT_BINARY_DIR}/${MODULE}.findings)
file(REMOVE_RECURSE ${out})
if(PLANTED)
    file(WRITE ${out}/soft-lock-99.scn "# an earlier run's\n")
endif()
set(args explore ${MODULE})
if(WORLD)
    list(APPEND args ${WORLD})
endif()
separate_arguments(bounds UNIX_COMMAND "${BOUNDS}")
list(APPEND args --modules ${MODULES} --findings ${out} --json ${out}.json --report ${out}.html ${bounds})
if(MAP)
    list(APPEND args --map ${MAP})
endif()
execute_process(COMMAND ${EMULATOR} ${HOST} ${args} RESULT_VARIABLE status ERROR_VARIABLE summary)
message("${summary}")
if(NOT PLANTED)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "explore ${MODULE} exited with ${status}")
    endif()
    if(EXHAUSTIVE AND NOT summary MATCHES "\n  every reachable state explored: [0-9]+ states?, depth [0-9]+")
        message(FATAL_ERROR "explore ${MODULE} did not explore every reachable state within its bounds")
    endif()
    return()
endif()
if(NOT status EQUAL 1)
    message(FATAL_ERROR "explore ${MODULE} exited with ${status}, expected 1 (findings)")
endif()
file(READ ${out}.json json)
foreach(want "\"rules_unreached\": [\"level (timer 7: the vault hums) [ScriptActionCtr_001]\", \"level (timer 9: the ring recorded, the alarm disarmed) [ScriptActionCtr_010]\"]"
             "\"name\": \"Sound the alarm\", \"reached\": false, \"verdict\": \"never completable\""
             "\"soft_locks_checked\": true" "\"kind\": \"restore\""
             "\"name\": \"Leave the vault\", \"reached\": true, \"verdict\": \"completed in 2 moves\", \"moves\": 2")
    string(FIND "${json}" "${want}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the explorer's JSON lacks ${want}:\n${json}")
    endif()
endforeach()
file(READ ${out}.html page)
string(FIND "${page}" "soft-lock" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the report names no soft-lock")
endif()
if(EXISTS ${out}/soft-lock-99.scn)
    message(FATAL_ERROR "an earlier run's soft-lock-99.scn is still in ${out}")
endif()
# each planted fault's scenario, found by what its first line says: the one scenario
# whose header matches, the exit its replay must give and what it must say
foreach(case "Beacon.* touched by player ship after a save and reload: without a reload;2;expected 1 host calls containing"
             "Tally.* touched by player ship after a save and reload: the saved blocks after it differ;2;File_WriteFloat(2, "
             "Key.* then .Door. touched by player ship after a save and reload: the worlds after it differ;2;expected door Door unlocked but it is locked"
             "counter: .Crank. touched by player shot: .*past its limit;2;expected 0 host calls containing \"File_WriteInt(100001, \""
             "Alarm.* then .Key. touched by player ship after a save and reload: the worlds after it differ: timers;2;expected timer \"id 9\" level but no timer \"id 9\" is pending"
             "Alarm.* then time passes 20 s after a save and reload: without a reload = time 20: timer id 9 of the level fires;2;host calls containing \"File_Write"
             "restore: .Key. touched by player ship: played into the module kept loaded after a restore, it differs.*found after .Tally.;2;host calls containing \"File_WriteFloat("
             "cut: the abstraction is unsound at User_vars.1. 3 taken as 2: .Bell. touched by player ship leads elsewhere;2;host calls containing \"File_WriteFloat("
             "soft-lock: goal .Leave the vault. can no longer be completed after: .Lever.;2;expected goal \"Leave the vault\" completed"
             "the shortest path that completes the goal;0;")
    list(GET case 0 header)
    list(GET case 1 want)
    list(LENGTH case n)
    set(found "")
    file(GLOB scenarios ${out}/*.scn)
    foreach(scenario ${scenarios})
        file(STRINGS ${scenario} first LIMIT_COUNT 1)
        if(first MATCHES "${header}")
            list(APPEND found ${scenario})
        endif()
    endforeach()
    list(LENGTH found count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "expected one finding scenario whose first line matches /${header}/, found ${count}: ${found}")
    endif()
    file(STRINGS ${found} include REGEX "^include ")
    if(NOT include MATCHES "^include \"\\.\\./[^:]*explore_faults/world.inc\"$")
        message(FATAL_ERROR "${found} does not include its world by a path relative to itself: ${include}")
    endif()
    execute_process(COMMAND ${EMULATOR} ${HOST} ${found} --modules ${MODULES}
                    RESULT_VARIABLE replay OUTPUT_VARIABLE trace ERROR_VARIABLE errors)
    if(NOT replay EQUAL want)
        message(FATAL_ERROR "replaying ${found} exited with ${replay}, expected ${want}\n${errors}")
    endif()
    if(n GREATER 2)
        list(GET case 2 text)
        string(FIND "${errors}" "${text}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "replaying ${found} did not say \"${text}\":\n${errors}")
        endif()
    endif()
endforeach()
file(GLOB counters ${out}/counter-*.scn)
list(LENGTH counters count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one counter finding (the crank's shot), found: ${counters}")
endif()
file(READ ${out}/goal-1.scn goal)
string(FIND "${goal}" "event 1 COLLIDE me=1000 it=100\nnote \"\\\"Door\\\" touched by player ship\"\nevent 2 COLLIDE me=1001 it=100\nexpect goal" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the goal's path is not key then door:\n${goal}")
endif()
