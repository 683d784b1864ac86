# kavrin_test(NAME sources... LIBS libs...): a GoogleTest program registered with ctest.
# In the win32 build ctest runs it under Wine (CMAKE_CROSSCOMPILING_EMULATOR).
function(kavrin_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name})
endfunction()

# The shared code of every module (host binding, framework, library) is compiled
# into each module with that module's settings: its module_settings.h sizes the
# library state. The framework and library directories register their sources.
function(kavrin_add_shared_sources)
    foreach(src ${ARGN})
        get_filename_component(abs ${src} ABSOLUTE)
        set_property(GLOBAL APPEND PROPERTY KAVRIN_SHARED_SOURCES ${abs})
    endforeach()
endfunction()

# kavrin_module_code(TARGET SETTINGS_DIR): adds the shared code to a target, with the
# module_settings.h found in SETTINGS_DIR.
function(kavrin_module_code target settings_dir)
    get_property(srcs GLOBAL PROPERTY KAVRIN_SHARED_SOURCES)
    target_sources(${target} PRIVATE ${srcs})
    target_include_directories(${target} PRIVATE ${settings_dir}
        ${CMAKE_SOURCE_DIR}/host ${CMAKE_SOURCE_DIR}/framework ${CMAKE_SOURCE_DIR}/library)
    target_link_libraries(${target} PRIVATE kavrin_math)
    target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
endfunction()

# kavrin_module(NAME SOURCES ...): one deliverable. win32: NAME.dll exporting exactly
# the nine decorated names; native: NAME.so with the same code, symbols bound locally.
function(kavrin_module name)
    cmake_parse_arguments(M "" "" "SOURCES" ${ARGN})
    add_library(${name} SHARED ${M_SOURCES})
    kavrin_module_code(${name} ${CMAKE_CURRENT_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name}
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/modules
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/modules)
    target_link_options(${name} PRIVATE -Wl,--gc-sections)
    if(KAVRIN_NATIVE)
        target_link_options(${name} PRIVATE -Wl,-Bsymbolic)
    else()
        target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/framework/exports.def)
    endif()
    set_property(GLOBAL APPEND PROPERTY KAVRIN_MODULES ${name})
endfunction()

# kavrin_unit_test(NAME SOURCES ...): a native-or-win32 GoogleTest program that links the
# shared module code directly (sized as a generated module, with the small test
# module of tests/support) and the recording host.
function(kavrin_unit_test name)
    cmake_parse_arguments(T "" "" "SOURCES" ${ARGN})
    kavrin_test(${name} SOURCES ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/test_module.cpp LIBS hostsim_core)
    kavrin_module_code(${name} ${CMAKE_SOURCE_DIR}/tests/support)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support ${CMAKE_SOURCE_DIR}/hostsim)
endfunction()
