# Layers include only what lies below them. quintrix_forbid_includes(LAYER...) stops the
# configuration when a source or header in the current folder includes a file of one of the
# named layers ("LAYER/..."); every file checked is a configure dependency, so an edit that adds
# such an include fails the next build.
function(quintrix_forbid_includes)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(source IN LISTS sources)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
        foreach(layer IN LISTS ARGN)
            file(STRINGS ${source} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]${layer}/")
            if(hits)
                file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
                message(FATAL_ERROR "${shown} includes from ${layer}/, a layer above it: ${hits}")
            endif()
        endforeach()
    endforeach()
endfunction()
