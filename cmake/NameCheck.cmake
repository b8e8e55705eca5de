# Two paths that differ only in case are one path on a case-insensitive file system, where a
# checkout keeps only one of the two files. quintrix_forbid_case_clashes(ROOT FOLDER...) stops
# the configuration when two files or folders under ROOT/FOLDER... have such paths; every folder
# checked is globbed as a configure dependency, so a file added later is checked at the next
# build. As a script it checks the folders given:
#   cmake -DROOT=<dir> -DFOLDERS="src;tests" -P cmake/NameCheck.cmake
function(quintrix_forbid_case_clashes root)
    set(paths)
    foreach(folder IN LISTS ARGN)
        if(CMAKE_SCRIPT_MODE_FILE)
            file(GLOB_RECURSE found LIST_DIRECTORIES true RELATIVE ${root} ${root}/${folder}/*)
        else()
            file(GLOB_RECURSE found LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${root}
                ${root}/${folder}/*)
        endif()
        list(APPEND paths ${found})
    endforeach()
    # Sorted by their lower-case form, paths that differ only in case stand side by side.
    set(keyed)
    foreach(path IN LISTS paths)
        string(TOLOWER "${path}" key)
        list(APPEND keyed "${key}|${path}")
    endforeach()
    list(SORT keyed)
    set(clashes)
    set(lastKey "")
    set(lastPath "")
    foreach(entry IN LISTS keyed)
        string(FIND "${entry}" "|" bar)
        string(SUBSTRING "${entry}" 0 ${bar} key)
        math(EXPR start "${bar} + 1")
        string(SUBSTRING "${entry}" ${start} -1 path)
        if(key STREQUAL lastKey)
            list(APPEND clashes "${lastPath} and ${path}")
        endif()
        set(lastKey "${key}")
        set(lastPath "${path}")
    endforeach()
    if(clashes)
        list(JOIN clashes "; " shown)
        message(FATAL_ERROR "Paths that differ only in case: ${shown}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED ROOT)
    quintrix_forbid_case_clashes(${ROOT} ${FOLDERS})
endif()
