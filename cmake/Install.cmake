# The game finds its content beside its executable, so both go into one folder and a link goes on the path.
set(home lib/parlow)
install(TARGETS parlow DESTINATION ${home})
install(FILES content/settings.json DESTINATION ${home})
install(DIRECTORY ${CMAKE_BINARY_DIR}/catalogue/ DESTINATION ${home}/catalogue)

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/links)
file(CREATE_LINK ../${home}/parlow ${CMAKE_BINARY_DIR}/links/parlow SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/links/parlow DESTINATION bin)

install(FILES packaging/parlow.desktop DESTINATION share/applications)
install(FILES packaging/parlow.svg DESTINATION share/icons/hicolor/scalable/apps)

set(licences share/doc/parlow/licences)
install(DIRECTORY packaging/licences/ DESTINATION ${licences})
# The fonts and sounds in the catalogue, and the header-only libraries built into the game; the shared libraries come
# with their own.
foreach(package fonts-noto-core fonts-noto-cjk musescore-general-soundfont-small libcli11-dev libglm-dev
                nlohmann-json3-dev)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION ${licences} RENAME ${package}.txt)
endforeach()
