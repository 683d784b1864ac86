# compat and diff on compat_level's versions (compat_level/compat_level.h). Each version
# is laid out as compat_level in a folder of its own, as two builds of one level are;
# each planted change must be found by the command that can see it, each finding's
# scenario must replay as its first comment says, and the old build compared with
# itself must give no finding.
cmake_policy(SET CMP0007 NEW)  # the cases keep their empty fields
set(work ${CMAKE_CURRENT_BINARY_DIR}/proof)
file(REMOVE_RECURSE ${work})
foreach(version base message moved effect meaning)
    file(MAKE_DIRECTORY ${work}/${version})
    file(COPY_FILE ${MODULES}/compat_level_${version}${SUFFIX} ${work}/${version}/compat_level${SUFFIX})
    file(READ ${MODULES}/compat_level_${version}.levelmap map)
    string(REPLACE "module compat_level_${version}\n" "module compat_level\n" map "${map}")
    file(WRITE ${work}/${version}/compat_level.levelmap "${map}")
endforeach()

# Runs hostsim with the words given; `status`, `out` and `log` in the caller.
macro(hostsim)
    execute_process(COMMAND ${EMULATOR} ${HOST} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE log)
endmacro()

function(want what status expected text haystack)
    if(NOT status EQUAL expected)
        message(FATAL_ERROR "${what}: exit ${status}, expected ${expected}\n${haystack}")
    endif()
    if(NOT text STREQUAL "")
        string(FIND "${haystack}" "${text}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${what}: no \"${text}\" in:\n${haystack}")
        endif()
    endif()
endfunction()

# compat: only the moved counters break an old save's layout
foreach(case "base;0;an old save loads into the new build value for value" "message;0;value for value"
             "effect;0;value for value" "meaning;0;value for value"
             "moved;1;COUNTER_ORDER_CHANGED: saved 2 int ScriptActionCtr_000 (level: level start")
    list(GET case 0 version)
    list(GET case 1 code)
    list(GET case 2 text)
    hostsim(compat ${work}/base/compat_level.levelmap ${work}/${version}/compat_level.levelmap)
    want("compat base ${version}" ${status} ${code} "${text}" "${out}${log}")
    message("compat base ${version}: exit ${status}\n${out}${log}")
endforeach()

# diff: each version against the old build, with its declared differences
foreach(case "base;;0;no difference found (every state explored)"
             "message;message.expected;0;declared differences: 1 seen, 0 not seen"
             "message;;1;calls at depth 1: \"Key\" touched by player ship"
             "moved;;1;saved at depth 0: the level start: the saved blocks after it part at saved value 1: ScriptActionCtr_000 int 1 against ScriptActionCtr_001 int 0"
             "effect;;1;calls at depth 1: \"Key\" touched by player ship"
             "meaning;meaning.expected;1;restore at depth 2: \"Door\" touched by player ship")
    list(GET case 0 version)
    list(GET case 1 expected)
    list(GET case 2 code)
    list(GET case 3 text)
    set(findings ${work}/findings-${version}${expected})
    set(args diff ${work}/base ${work}/${version} compat_level ${SOURCE}/world.inc --depth 6 --findings ${findings})
    if(expected)
        list(APPEND args --expected ${SOURCE}/${expected})
    endif()
    hostsim(${args})
    want("diff base ${version} ${expected}" ${status} ${code} "${text}" "${log}")
    message("diff base ${version} ${expected}: exit ${status}\n${log}")
    if(version STREQUAL "meaning")
        string(REGEX MATCH "\n  (calls|saved) at" undeclared "${log}")
        if(undeclared)
            message(FATAL_ERROR "diff base meaning: the declared saved value was reported:\n${log}")
        endif()
    endif()
    # each finding replays: a calls scenario holds with the old build and fails at its
    # expectation with the new; a saved one lists tapes that differ; a restore one,
    # with the new build, fails at its expectation or finds its last two tapes differ
    file(GLOB scenarios ${findings}/*.scn)
    foreach(scenario ${scenarios})
        hostsim(${scenario} --modules ${work}/base)
        set(old_status ${status})
        set(old_trace "${out}")
        hostsim(${scenario} --modules ${work}/${version})
        want("${scenario} with the old build" ${old_status} 0 "" "${old_trace}")
        file(READ ${scenario} text)
        if(scenario MATCHES "-saved-")
            want("${scenario} with the new build" ${status} 0 "" "${log}")
            if(old_trace STREQUAL out)
                message(FATAL_ERROR "${scenario}: the same trace with both builds")
            endif()
        elseif(text MATCHES "expect since_mark")
            want("${scenario} with the new build" ${status} 2 "host calls containing" "${log}")
        else()
            want("${scenario} with the new build" ${status} 0 "compare_tapes 3 4: differ" "${out}")
            want("${scenario} with the old build" ${old_status} 0 "compare_tapes 3 4: identical" "${old_trace}")
        endif()
    endforeach()
endforeach()

# the JSON of a run with findings, and the inputs diff refuses (exit 2, naming what)
hostsim(diff ${work}/base ${work}/meaning compat_level ${SOURCE}/world.inc --expected ${SOURCE}/meaning.expected
        --json - --report ${work}/meaning.html)
want("diff --json -" ${status} 1 "{\"kind\": \"restore\", \"depth\": 2, \"move\": \"\\\"Door\\\" touched by player ship\"" "${out}")
file(READ ${work}/meaning.html page)
want("diff --report" 0 0 "<td class=\"miss\">restore</td><td>2</td><td>&quot;Door&quot; touched by player ship</td>" "${page}")
file(WRITE ${work}/bad.expected "# a declaration without what it declares\nsaved \"\"\n")
foreach(case "${work}/base;${work}/base;--expected;${work}/bad.expected;bad.expected:2: calls|saved|restore \"MOVE\""
             "${work}/base;${work}/none;compat_level.levelmap: cannot read the level map"
             "${work}/base;give two module folders and a module name")
    set(args ${case})
    list(POP_BACK args text)
    list(LENGTH args n)
    if(n GREATER 1)
        list(INSERT args 2 compat_level)
    endif()
    hostsim(diff ${args})
    want("diff ${args}" ${status} 2 "${text}" "${log}")
endforeach()
