# kavrin_test(NAME sources... LIBS libs...): a GoogleTest program registered with ctest.
# In the win32 build ctest runs it under Wine (CMAKE_CROSSCOMPILING_EMULATOR).
function(kavrin_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name})
endfunction()

# The host, framework and library directories register the sources of the shared
# module code here; kavrin_variant compiles them. Sources after ON_DEMAND are linked
# into a module only when something in it names what they define (see
# kavrin_variant).
function(kavrin_add_shared_sources)
    cmake_parse_arguments(S "" "" "ON_DEMAND" ${ARGN})
    foreach(src ${S_UNPARSED_ARGUMENTS})
        get_filename_component(abs ${src} ABSOLUTE)
        set_property(GLOBAL APPEND PROPERTY KAVRIN_SHARED_SOURCES ${abs})
    endforeach()
    foreach(src ${S_ON_DEMAND})
        get_filename_component(abs ${src} ABSOLUTE)
        set_property(GLOBAL APPEND PROPERTY KAVRIN_SHARED_ON_DEMAND_SOURCES ${abs})
    endforeach()
endfunction()

# kavrin_variant(NAME SETTINGS header): the shared code (host binding, framework,
# library) compiled once with one settings header, which sizes the library state,
# as the library kavrin_shared_NAME. The shared sources include "module_settings.h";
# for the variant's objects that is a one-line header in the build tree that
# includes SETTINGS.
#
# An OBJECT library, not a STATIC one: nothing in a module refers to the nine exports
# of framework/exports.cpp (the host looks them up by name), so the linker would
# never take them out of an archive. Objects are always linked; --gc-sections then
# drops what the exports do not reach. What a section drop cannot take back, the
# imports of a run-time object that an object merely names, is kept out by the
# on-demand sources: they form a STATIC library kavrin_shared_NAME_on_demand, linked
# after the objects, from which the linker takes a member only for a module that
# names it.
function(kavrin_variant name)
    cmake_parse_arguments(V "" "SETTINGS" "" ${ARGN})
    set(settings_dir ${CMAKE_BINARY_DIR}/settings/${name})
    set(settings_header ${V_SETTINGS})
    file(CONFIGURE OUTPUT ${settings_dir}/module_settings.h @ONLY CONTENT
"// Written by kavrin_variant: the settings of the @name@ modules.
#pragma once
#include \"@settings_header@\"
")
    get_property(sources GLOBAL PROPERTY KAVRIN_SHARED_SOURCES)
    get_property(on_demand_sources GLOBAL PROPERTY KAVRIN_SHARED_ON_DEMAND_SOURCES)
    add_library(kavrin_shared_${name} OBJECT ${sources})
    add_library(kavrin_shared_${name}_on_demand STATIC ${on_demand_sources})
    foreach(target kavrin_shared_${name} kavrin_shared_${name}_on_demand)
        target_include_directories(${target} PRIVATE ${settings_dir}
            PUBLIC ${CMAKE_SOURCE_DIR}/host ${CMAKE_SOURCE_DIR}/framework ${CMAKE_SOURCE_DIR}/library)
        target_link_libraries(${target} PUBLIC kavrin_math)
        target_compile_options(${target} PUBLIC -ffunction-sections
            PRIVATE ${KAVRIN_MODULE_CODE_FLAGS})
    endforeach()
    target_link_libraries(kavrin_shared_${name} PUBLIC kavrin_shared_${name}_on_demand)
    set_target_properties(kavrin_shared_${name} PROPERTIES
        KAVRIN_SETTINGS ${V_SETTINGS} KAVRIN_SETTINGS_DIR ${settings_dir})
    set_property(GLOBAL APPEND PROPERTY KAVRIN_VARIANTS ${name})
endfunction()

# The shared-code target of a variant (default generated); a name that is no
# variant stops the configuration.
function(kavrin_variant_target out variant)
    if(NOT variant)
        set(variant generated)
    endif()
    if(NOT TARGET kavrin_shared_${variant})
        message(FATAL_ERROR "no settings variant '${variant}' (kavrin_variant in the root CMakeLists.txt)")
    endif()
    set(${out} kavrin_shared_${variant} PARENT_SCOPE)
endfunction()

# kavrin_link_variant(TARGET VARIANT SETTINGS_DIR): TARGET's own sources are compiled
# with the module_settings.h of SETTINGS_DIR and linked with the objects of VARIANT.
# The two must agree: that module_settings.h is, or includes, the variant's settings
# header. Were it a different set of sizes, the second include of the check file
# would redefine them and the check would not compile.
function(kavrin_link_variant target variant settings_dir)
    kavrin_variant_target(shared "${variant}")
    get_target_property(settings ${shared} KAVRIN_SETTINGS)
    set(check ${CMAKE_CURRENT_BINARY_DIR}/${target}_settings_check.cpp)
    file(CONFIGURE OUTPUT ${check} @ONLY CONTENT
"// Written by kavrin_link_variant: fails to compile unless the module_settings.h
// that @target@ is compiled with is, or includes, its variant's settings header.
#include \"module_settings.h\"
#include \"@settings@\"
")
    target_sources(${target} PRIVATE ${check})
    target_include_directories(${target} PRIVATE ${settings_dir})
    target_link_libraries(${target} PRIVATE ${shared})
endfunction()

# kavrin_module_code(TARGET SETTINGS_DIR): for a test program that compiles a module's
# own sources: links the variant whose settings header is SETTINGS_DIR's
# module_settings.h (generated when there is none such), as kavrin_link_variant.
function(kavrin_module_code target settings_dir)
    kavrin_variant_of(variant ${settings_dir})
    kavrin_link_variant(${target} ${variant} ${settings_dir})
endfunction()

# kavrin_variant_of(OUT SETTINGS_DIR): the variant whose settings header is
# SETTINGS_DIR's module_settings.h; generated when there is none such.
function(kavrin_variant_of out settings_dir)
    set(variant generated)
    get_property(variants GLOBAL PROPERTY KAVRIN_VARIANTS)
    foreach(v ${variants})
        get_target_property(settings kavrin_shared_${v} KAVRIN_SETTINGS)
        if(settings STREQUAL "${settings_dir}/module_settings.h")
            set(variant ${v})
        endif()
    endforeach()
    set(${out} ${variant} PARENT_SCOPE)
endfunction()

# The linker script of the win32 module DLLs: the linker's own script for DLLs, with
# these changes.
# - It keeps every .eh_frame, and through it every function an unwind record names,
#   so each run-time object a module pulls in would stay whole even where
#   --gc-sections finds it unreachable. Nothing in a DLL unwinds (the module code has
#   no unwind tables and never throws), so here unwind records are kept only where
#   something refers to them.
# - Each section of the image takes at least one 512-byte block of the file, and
#   four of them hold a few dozen bytes: the unwind records go into .rdata, and the
#   initialiser lists (.CRT) and the thread-local template (.tls) into .data, which
#   keeps the writable data in one block. The template opens .data because its
#   variables are addressed relative to the start of their section. The .CRT parts
#   the script does not name (the thread-local initialisers, .CRT$XD*) followed
#   the named ones in .CRT, and follow them in .data.
# Every change must find its text: a linker whose script reads otherwise stops the
# configuration instead of giving a DLL laid out some other way.
function(kavrin_script_replace var from to)
    string(FIND "${${var}}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the linker script of ${CMAKE_LINKER} has no '${from}'")
    endif()
    string(REPLACE "${from}" "${to}" changed "${${var}}")
    set(${var} "${changed}" PARENT_SCOPE)
endfunction()

# The text between BEGIN and END (both included) cut out of the script in VAR, into OUT.
function(kavrin_script_cut var out begin end)
    string(FIND "${${var}}" "${begin}" first)
    if(first EQUAL -1)
        message(FATAL_ERROR "the linker script of ${CMAKE_LINKER} has no '${begin}'")
    endif()
    string(SUBSTRING "${${var}}" ${first} -1 rest)
    string(FIND "${rest}" "${end}" length)
    if(length EQUAL -1)
        message(FATAL_ERROR "the linker script of ${CMAKE_LINKER} has no '${end}' after '${begin}'")
    endif()
    string(LENGTH "${end}" end_length)
    math(EXPR length "${length} + ${end_length}")
    string(SUBSTRING "${rest}" 0 ${length} piece)
    string(REPLACE "${piece}" "" changed "${${var}}")
    set(${var} "${changed}" PARENT_SCOPE)
    set(${out} "${piece}" PARENT_SCOPE)
endfunction()

# The body of an output section (what lies between its braces) from its text.
function(kavrin_script_body out section_text)
    string(FIND "${section_text}" "{" open)
    string(FIND "${section_text}" "}" close REVERSE)
    math(EXPR open "${open} + 1")
    math(EXPR length "${close} - ${open}")
    string(SUBSTRING "${section_text}" ${open} ${length} body)
    set(${out} "${body}" PARENT_SCOPE)
endfunction()

function(kavrin_module_linker_script out)
    execute_process(COMMAND ${CMAKE_LINKER} --verbose -shared
        OUTPUT_VARIABLE verbose RESULT_VARIABLE status)
    string(FIND "${verbose}" "==================================================" first)
    string(FIND "${verbose}" "==================================================" last REVERSE)
    if(NOT status EQUAL 0 OR first EQUAL -1 OR last EQUAL first)
        message(FATAL_ERROR "${CMAKE_LINKER} --verbose gave no linker script")
    endif()
    math(EXPR begin "${first} + 50")
    math(EXPR length "${last} - ${begin}")
    string(SUBSTRING "${verbose}" ${begin} ${length} script)

    kavrin_script_cut(script eh_frame "  .eh_frame BLOCK(__section_alignment__) :" "KEEP(*(.eh_frame*))\n  }\n")
    kavrin_script_cut(script crt "  .CRT BLOCK(__section_alignment__) :" "___crt_xt_end__ = . ;\n  }\n")
    kavrin_script_cut(script tls "  .tls BLOCK(__section_alignment__) :" "___tls_end__ = . ;\n  }\n")
    kavrin_script_body(crt_body "${crt}")
    kavrin_script_body(tls_body "${tls}")
    # Before the pseudo-relocation list, whose end the symbols after .rdata mark.
    kavrin_script_replace(script "    . = ALIGN(4);\n    __rt_psrelocs_start = .;"
        "    *(.eh_frame*)\n    . = ALIGN(4);\n    __rt_psrelocs_start = .;")
    kavrin_script_replace(script "    __data_start__ = . ;\n"
        "${tls_body}    __data_start__ = . ;\n")
    kavrin_script_replace(script "    *(.data_cygwin_nocopy)\n"
        "    *(.data_cygwin_nocopy)\n    . = ALIGN(4);${crt_body}    KEEP (*(SORT(.CRT$*)))\n")
    set(path ${CMAKE_BINARY_DIR}/module_dll.ld)
    file(WRITE ${path} "/* Written by kavrin_module_linker_script (cmake/kavrin.cmake). */\n${script}")
    set(${out} ${path} PARENT_SCOPE)
endfunction()
if(NOT KAVRIN_NATIVE)
    kavrin_module_linker_script(KAVRIN_MODULE_LINKER_SCRIPT)
endif()

# A module library of one variant, in output_dir. win32: NAME.dll exporting exactly
# the nine decorated names; native: NAME.so with its symbols bound locally, so that
# two modules in one process never share a global. The module's own sources are
# compiled once (NAME_objects) for the library and for its level-map writer.
#
# With MAP_SOURCE (the module's level_map.cpp) the build also writes the level map
# NAME.levelmap beside the library (docs/level-map.md): NAME_levelmap_writer, the
# module's objects with framework/level_map_writer.cpp, run on the build machine
# (under Wine for the win32 build).
function(kavrin_module_library name variant output_dir map_source)
    add_library(${name}_objects OBJECT ${ARGN})
    kavrin_link_variant(${name}_objects "${variant}" ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_options(${name}_objects PRIVATE ${KAVRIN_MODULE_OWN_CODE_FLAGS})
    kavrin_variant_target(shared "${variant}")

    add_library(${name} SHARED)
    target_link_libraries(${name} PRIVATE ${name}_objects ${shared})
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name}
        LIBRARY_OUTPUT_DIRECTORY ${output_dir}
        RUNTIME_OUTPUT_DIRECTORY ${output_dir})
    target_link_options(${name} PRIVATE -Wl,--gc-sections)
    if(KAVRIN_NATIVE)
        target_link_options(${name} PRIVATE -Wl,-Bsymbolic)
    else()
        # -s: a DLL ships without its symbol table and debug information.
        target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/framework/exports.def
            ${CMAKE_SOURCE_DIR}/library/allocation_dll.cpp)
        target_link_options(${name} PRIVATE -s -Wl,-T,${KAVRIN_MODULE_LINKER_SCRIPT})
        # The same bytes from every build of one commit: no link time in the
        # headers (the linker's default), and an image base from the module's name
        # instead of the linker's hash of the output path it was given. The checksum
        # the linker writes is then a function of those bytes alone.
        string(SHA256 name_hash ${name})
        string(SUBSTRING ${name_hash} 0 3 base_bits)
        math(EXPR image_base "0x60000000 + 0x${base_bits} * 0x10000" OUTPUT_FORMAT HEXADECIMAL)
        target_link_options(${name} PRIVATE -Wl,--no-insert-timestamp -Wl,--image-base,${image_base})
        set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${KAVRIN_MODULE_LINKER_SCRIPT})
    endif()

    if(map_source)
        if(NOT variant)
            set(variant generated)
        endif()
        set(writer ${name}_levelmap_writer)
        add_executable(${writer} ${map_source} ${CMAKE_SOURCE_DIR}/framework/level_map_writer.cpp)
        target_link_libraries(${writer} PRIVATE ${name}_objects ${shared})
        target_include_directories(${writer} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
        get_target_property(settings_dir ${shared} KAVRIN_SETTINGS_DIR)
        target_include_directories(${writer} PRIVATE ${settings_dir})
        target_compile_definitions(${writer} PRIVATE KAVRIN_MAP_MODULE="${name}" KAVRIN_MAP_VARIANT="${variant}")
        set(map ${output_dir}/${name}.levelmap)
        if(KAVRIN_NATIVE)
            set(run $<TARGET_FILE:${writer}>)
        else()
            set(run bash ${CMAKE_SOURCE_DIR}/tools/wine_run.sh $<TARGET_FILE:${writer}>)
        endif()
        add_custom_command(OUTPUT ${map} COMMAND ${run} ${map} DEPENDS ${writer}
            COMMENT "Writing the level map ${name}.levelmap" VERBATIM)
        add_custom_target(${name}_levelmap ALL DEPENDS ${map})
        add_dependencies(${name} ${name}_levelmap)
        set_target_properties(${name} PROPERTIES KAVRIN_LEVEL_MAP ${map})
    endif()
endfunction()

# kavrin_module(NAME SOURCES ... MAP level_map.cpp [VARIANT generated|veskar|zandoric2]):
# one deliverable with its level map, in KAVRIN_MODULE_DIR. The variant defaults to
# generated.
function(kavrin_module name)
    cmake_parse_arguments(M "" "VARIANT;MAP" "SOURCES" ${ARGN})
    if(NOT M_MAP)
        message(FATAL_ERROR "kavrin_module(${name}): a deliverable has a level map (MAP level_map.cpp)")
    endif()
    kavrin_module_library(${name} "${M_VARIANT}" ${KAVRIN_MODULE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${M_MAP}
        ${M_SOURCES})
    set_property(GLOBAL APPEND PROPERTY KAVRIN_MODULES ${name})
    set_property(GLOBAL APPEND PROPERTY KAVRIN_LEVEL_MAPS ${KAVRIN_MODULE_DIR}/${name}.levelmap)
endfunction()

# kavrin_test_module(NAME SOURCES ... [MAP level_map.cpp] [VARIANT ...]): a module
# built only for the tests, in KAVRIN_TEST_MODULE_DIR, so that nothing but the
# deliverables lies in KAVRIN_MODULE_DIR.
function(kavrin_test_module name)
    cmake_parse_arguments(M "" "VARIANT;MAP" "SOURCES" ${ARGN})
    set(map "")
    if(M_MAP)
        set(map ${CMAKE_CURRENT_SOURCE_DIR}/${M_MAP})
    endif()
    kavrin_module_library(${name} "${M_VARIANT}" ${KAVRIN_TEST_MODULE_DIR} "${map}" ${M_SOURCES})
    set_property(GLOBAL APPEND PROPERTY KAVRIN_TEST_MODULES ${name})
endfunction()

# kavrin_unit_test(NAME SOURCES ... [VARIANT ...]): a GoogleTest program that links
# the shared code of one variant (default generated) directly, with the small test
# module of tests/support and the recording host. Its own sources see the variant's
# module_settings.h.
function(kavrin_unit_test name)
    cmake_parse_arguments(T "" "VARIANT" "SOURCES" ${ARGN})
    kavrin_variant_target(shared "${T_VARIANT}")
    get_target_property(settings_dir ${shared} KAVRIN_SETTINGS_DIR)
    kavrin_test(${name} SOURCES ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/test_module.cpp
        LIBS ${shared} hostsim_core)
    target_include_directories(${name} PRIVATE ${settings_dir} ${CMAKE_SOURCE_DIR}/tests/support ${CMAKE_SOURCE_DIR}/hostsim)
endfunction()
