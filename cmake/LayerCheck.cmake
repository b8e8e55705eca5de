# Layers include only what lies below them. quintrix_layer_uses(LAYER...) in a layer's folder
# (src/<layer>/CMakeLists.txt) names the layers its files may include from; the configuration
# stops when a source or header under the folder includes a file of any other layer
# ("OTHER/...", quoted or angle-bracketed), or names a file by a path with ".." or by an
# absolute path, either of which would reach another layer past the check. Every folder under
# src/ is a layer, so a new one is refused everywhere until the layers that use it name it. Every
# file checked is a configure dependency, so an edit that adds such an include fails the next
# build.
function(quintrix_layer_uses)
    set(src ${PROJECT_SOURCE_DIR}/src)
    file(RELATIVE_PATH here ${src} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" own "${here}")
    if(own STREQUAL "" OR own MATCHES "^\\.\\.")
        message(FATAL_ERROR
            "quintrix_layer_uses: ${CMAKE_CURRENT_SOURCE_DIR} is no layer under ${src}")
    endif()
    file(GLOB entries RELATIVE ${src} ${src}/*)
    set(layers)
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY ${src}/${entry})
            list(APPEND layers ${entry})
        endif()
    endforeach()
    foreach(layer IN LISTS ARGN)
        if(NOT layer IN_LIST layers)
            message(FATAL_ERROR
                "quintrix_layer_uses: ${own} names ${layer}, which is no folder of src/")
        endif()
    endforeach()
    set(forbidden ${layers})
    list(REMOVE_ITEM forbidden ${own} ${ARGN})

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
