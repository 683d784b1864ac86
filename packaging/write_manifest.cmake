# Run last by the package's install step: writes MANIFEST.txt at the top of the
# installed tree, one line per file (its size in bytes, its SHA-256 and its path,
# sorted by path) under a header that names the package and the commit its files
# were built from. KAVRIN_SOURCE_DIR and KAVRIN_PACKAGE_NAME are set by the caller.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# The commit, and whether the tree it was built from differed from it; "unknown"
# outside a git checkout.
set(commit unknown)
execute_process(COMMAND git -C ${KAVRIN_SOURCE_DIR} rev-parse HEAD
    OUTPUT_VARIABLE head RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(status EQUAL 0)
    set(commit ${head})
    execute_process(COMMAND git -C ${KAVRIN_SOURCE_DIR} status --porcelain --untracked-files=no
        OUTPUT_VARIABLE changes RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0 OR NOT changes STREQUAL "")
        string(APPEND commit " with local changes")
    endif()
endif()

file(GLOB_RECURSE files RELATIVE ${root} LIST_DIRECTORIES false ${root}/*)
list(REMOVE_ITEM files MANIFEST.txt)
list(SORT files)
set(manifest "# ${KAVRIN_PACKAGE_NAME}\n# commit ${commit}\n# bytes sha256 file\n")
foreach(file ${files})
    file(SIZE ${root}/${file} size)
    file(SHA256 ${root}/${file} hash)
    string(APPEND manifest "${size} ${hash} ${file}\n")
endforeach()
file(WRITE ${root}/MANIFEST.txt "${manifest}")
message(STATUS "Manifest: ${root}/MANIFEST.txt (${KAVRIN_PACKAGE_NAME}, commit ${commit})")
