# Run by `cmake --install` once the programs and the desktop's files are in place. An install into
# a prefix of the user's own (~/.local, say) has no package manager behind it: nothing refreshes the
# desktop's caches of menu entries and file types, and the prefix's bin/ is often not on the PATH
# the desktop session was started with. So there the menu entry is made to start the installed
# game by its full path, and the desktop's tools are run over the prefix. A staged install
# (DESTDIR, as the package build does it) and a system prefix (under /usr) keep the files exactly
# as they are: the package sets its own Exec, and the packages' triggers refresh the caches.
#
# Set before this is included, each relative to the prefix (or absolute):
#   QUINTRIX_ENTRY     the installed menu entry
#   QUINTRIX_PROGRAM   the installed game
#   QUINTRIX_DATAROOT  the folder of applications/, mime/ and icons/
# As a script, `cmake -DPREFIX=P [-DDESTDIR=D] [-DPROGRAM=PATH] -P DesktopRegistration.cmake`
# prints whether an install to P is the user's own and the Exec program it would get.

# Sets RESULT to TRUE when an install to PREFIX, staged under DESTDIR (empty for none), is one of
# the user's own, which this script registers with the desktop.
function(quintrix_is_user_install prefix destdir result)
    set(own TRUE)
    if(NOT destdir STREQUAL "")
        set(own FALSE)
    else()
        cmake_path(SET path NORMALIZE "${prefix}")
        if(path MATCHES "^/usr(/|$)")
            set(own FALSE)
        endif()
    endif()
    set(${result} ${own} PARENT_SCOPE)
endfunction()

# Sets RESULT to the program PATH as the first word of a desktop entry's Exec value: quoted when
# it holds a character the desktop-entry rules reserve, then with the escapes of every string
# value. Sets RESULT to empty for a path the game itself would not write into an entry (not
# absolute, a control character, a '%' or a '='), as its own registration refuses those too.
function(quintrix_exec_program path result)
    set(${result} "" PARENT_SCOPE)
    string(ASCII 127 delete)
    if(NOT path MATCHES "^/" OR path MATCHES "[%=${delete}]")
        return()
    endif()
    foreach(code RANGE 1 31)
        string(ASCII ${code} control)
        string(FIND "${path}" "${control}" at)
        if(at GREATER_EQUAL 0)
            return()
        endif()
    endforeach()
    set(word "${path}")
    if(word MATCHES "[ \"'\\\\><~|&;$*?#()`]")
        string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" word "${word}")
        set(word "\"${word}\"")
    endif()
    string(REPLACE "\\" "\\\\" word "${word}")
    set(${result} "${word}" PARENT_SCOPE)
endfunction()

# Runs one of the desktop's tools, when it is installed, with the arguments given; says what it
# did, and warns (without failing the install) when the tool fails.
function(quintrix_run_desktop_tool tool)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
        message(STATUS "Not run: ${tool} (not installed)")
        return()
    endif()
    execute_process(COMMAND ${found_${tool}} ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(status EQUAL 0)
        message(STATUS "Ran: ${tool} ${ARGN}")
    else()
        string(STRIP "${output}" output)
        message(WARNING "${tool} ${ARGN} failed (${status}): ${output}\n"
            "The install itself is complete; run it again by hand to register the game.")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND NOT CMAKE_INSTALL_PREFIX)
    quintrix_is_user_install("${PREFIX}" "${DESTDIR}" own)
    message("user install: ${own}")
    if(DEFINED PROGRAM)
        quintrix_exec_program("${PROGRAM}" word)
        message("exec: ${word}")
    endif()
    return()
endif()

quintrix_is_user_install("${CMAKE_INSTALL_PREFIX}" "$ENV{DESTDIR}" own)
if(NOT own)
    return()
endif()

# A relative prefix (--prefix local) was taken from the folder the install ran in.
set(prefix "${CMAKE_INSTALL_PREFIX}")
if(NOT IS_ABSOLUTE "${prefix}")
    file(REAL_PATH "${prefix}" prefix)
endif()
foreach(name IN ITEMS ENTRY PROGRAM DATAROOT)
    if(IS_ABSOLUTE "${QUINTRIX_${name}}")
        set(${name} "${QUINTRIX_${name}}")
    else()
        set(${name} "${prefix}/${QUINTRIX_${name}}")
    endif()
    cmake_path(NORMAL_PATH ${name})
endforeach()

quintrix_exec_program("${PROGRAM}" word)
if(word STREQUAL "")
    message(WARNING "The menu entry ${ENTRY} keeps starting the game by its name (quintrix), "
        "which works only with ${PROGRAM} on the desktop's PATH: a menu entry cannot name a "
        "program path that has a control character, '%' or '='.")
elseif(EXISTS "${ENTRY}")
    file(READ "${ENTRY}" text)
    # The program is the first word of the packaged Exec; its field codes stay.
    string(REGEX MATCH "\nExec=[^ \n]*" line "${text}")
    string(REPLACE "${line}" "\nExec=${word}" text "${text}")
    file(WRITE "${ENTRY}" "${text}")
    message(STATUS "Menu entry starts: ${PROGRAM}")
endif()

quintrix_run_desktop_tool(update-mime-database "${DATAROOT}/mime")
quintrix_run_desktop_tool(update-desktop-database "${DATAROOT}/applications")
# A theme's icon cache, once made, hides the icons it does not list; one that is not there is not
# made, as the desktop then looks in the folders themselves.
if(EXISTS "${DATAROOT}/icons/hicolor/icon-theme.cache")
    quintrix_run_desktop_tool(gtk-update-icon-cache -q -t -f "${DATAROOT}/icons/hicolor")
endif()
