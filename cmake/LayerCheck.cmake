# Layers include only what lies below them. quintrix_layer_uses(LAYER...) in a layer's folder
# (src/<layer>/CMakeLists.txt) names the layers its files may include from; the configuration
# stops when a source or header under the folder includes a file of any other layer
# ("OTHER/...", quoted or angle-bracketed), or names a file by a path with ".." or by an
# absolute path, either of which would reach another layer past the check. Every folder under
# src/ is a layer, so a new one is refused everywhere until the layers that use it name it. Every
# file checked is a configure dependency, so an edit that adds such an include fails the next
# build.
# The folders beside `own` under `parent` that `own` may not include from: every folder there
# but `own` and those named in the remaining arguments, each of which must be such a folder
# (`what` names the caller in its message, `shown` the parent).
function(quintrix_forbidden_folders out parent own what shown)
    file(GLOB entries RELATIVE ${parent} ${parent}/*)
    set(folders)
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY ${parent}/${entry})
            list(APPEND folders ${entry})
        endif()
    endforeach()
    foreach(folder IN LISTS ARGN)
        if(NOT folder IN_LIST folders)
            message(FATAL_ERROR "${what}: ${own} names ${folder}, which is no folder of ${shown}/")
        endif()
    endforeach()
    list(REMOVE_ITEM folders ${own} ${ARGN})
    set(${out} ${folders} PARENT_SCOPE)
endfunction()

function(quintrix_layer_uses)
    set(src ${PROJECT_SOURCE_DIR}/src)
    file(RELATIVE_PATH here ${src} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" own "${here}")
    if(own STREQUAL "" OR own MATCHES "^\\.\\.")
        message(FATAL_ERROR
            "quintrix_layer_uses: ${CMAKE_CURRENT_SOURCE_DIR} is no layer under ${src}")
    endif()
    quintrix_forbidden_folders(forbidden ${src} ${own} quintrix_layer_uses src ${ARGN})

    set(include "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(source IN LISTS sources)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
        file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
        file(STRINGS ${source} hits REGEX "${include}([^\">]*/)?\\.\\.[/\">]")
        if(hits)
            message(FATAL_ERROR "${shown} includes by a path with \"..\": ${hits}")
        endif()
        file(STRINGS ${source} hits REGEX "${include}/")
        if(hits)
            message(FATAL_ERROR "${shown} includes by an absolute path: ${hits}")
        endif()
        foreach(layer IN LISTS forbidden)
            file(STRINGS ${source} hits REGEX "${include}${layer}/")
            if(hits)
                message(FATAL_ERROR
                    "${shown} includes from ${layer}/, a layer ${own} may not use: ${hits}")
            endif()
        endforeach()
    endforeach()
endfunction()

# Rooms of a layer's folder (src/platform/qt/<room>) are checked the same way one level down:
# quintrix_room_uses(ROOM...) in a room's folder names the rooms beside it that its files may
# include from; the configuration stops when a file includes from any other room of the folder
# above, or from that folder's own files (the shell that puts the rooms together sits above them
# all). The layer's own check still covers the rooms' files.
function(quintrix_room_uses)
    get_filename_component(above ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
    get_filename_component(own ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    file(RELATIVE_PATH prefix ${PROJECT_SOURCE_DIR}/src ${above})
    quintrix_forbidden_folders(forbidden ${above} ${own} quintrix_room_uses ${prefix} ${ARGN})

    set(include "^[ \t]*#[ \t]*include[ \t]*[\"<]${prefix}/")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(source IN LISTS sources)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
        file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
        file(STRINGS ${source} hits REGEX "${include}[^/\">]*[\">]")
        if(hits)
            message(FATAL_ERROR
                "${shown} includes from ${prefix}/ itself, above the room ${own}: ${hits}")
        endif()
        foreach(room IN LISTS forbidden)
            file(STRINGS ${source} hits REGEX "${include}${room}/")
            if(hits)
                message(FATAL_ERROR
                    "${shown} includes from ${prefix}/${room}/, a room ${own} may not use: ${hits}")
            endif()
        endforeach()
    endforeach()
endfunction()
