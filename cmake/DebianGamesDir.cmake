# Run by CPack on the staged package before it is built: Debian keeps the programs of the games
# section in /usr/games, so they move there from /usr/bin, and the menu entry starts the game by
# its full path, which works whatever PATH the desktop session was given.
set(staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(GLOB programs "${staged}/bin/*")
file(MAKE_DIRECTORY "${staged}/games")
foreach(program IN LISTS programs)
    get_filename_component(name "${program}" NAME)
    file(RENAME "${program}" "${staged}/games/${name}")
endforeach()
file(REMOVE_RECURSE "${staged}/bin")

set(entry "${staged}/share/applications/org.quintrix.Quintrix.desktop")
if(EXISTS "${entry}")
    file(READ "${entry}" text)
    string(REPLACE "\nExec=quintrix " "\nExec=${CPACK_PACKAGING_INSTALL_PREFIX}/games/quintrix " text "${text}")
    file(WRITE "${entry}" "${text}")
endif()
