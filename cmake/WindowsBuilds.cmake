# Windows builds of programs for the tests that play them through Wine: pbrain-quintrix and the
# Windows stand-in, cross-compiled with Debian's mingw-w64 and linked statically, so that Wine
# needs no runtime library beside them. Nothing is built when the cross compiler is missing; the
# tests then skip and say why.
find_program(QUINTRIX_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++
    DOC "The cross compiler for the Windows builds the Wine tests play")
set(QUINTRIX_WINDOWS_DIR ${CMAKE_BINARY_DIR}/windows)

# quintrix_windows_program(NAME SOURCES...): ${QUINTRIX_WINDOWS_DIR}/NAME.exe from the sources,
# with src/ on the include path; the target windows-NAME builds it.
function(quintrix_windows_program name)
    if(NOT QUINTRIX_MINGW_CXX)
        return()
    endif()
    set(output ${QUINTRIX_WINDOWS_DIR}/${name}.exe)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${QUINTRIX_WINDOWS_DIR}
        COMMAND ${QUINTRIX_MINGW_CXX} -std=c++20 -O2 -static -s
            -DQUINTRIX_VERSION="${PROJECT_VERSION}" -I${PROJECT_SOURCE_DIR}/src
            ${ARGN} -o ${output}
        DEPENDS ${ARGN}
        COMMENT "Cross-compiling ${name}.exe for Windows"
        VERBATIM)
    add_custom_target(windows-${name} ALL DEPENDS ${output})
endfunction()

# The sources of a library target, as full paths.
function(quintrix_target_sources out target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    set(full)
    foreach(source IN LISTS sources)
        if(IS_ABSOLUTE ${source})
            list(APPEND full ${source})
        else()
            list(APPEND full ${dir}/${source})
        endif()
    endforeach()
    set(${out} ${full} PARENT_SCOPE)
endfunction()
