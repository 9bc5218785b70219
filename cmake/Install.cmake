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
# Not every launcher draws SVG, and the icon theme wants a 48-pixel one at least.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon ${CMAKE_SOURCE_DIR}/packaging/parlow.svg)
foreach(size 48 128 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}/parlow.png)
    add_custom_command(OUTPUT ${png} DEPENDS ${icon}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
                       COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon})
    list(APPEND icons ${png})
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})

set(licences share/doc/parlow/licences)
install(DIRECTORY packaging/licences/ DESTINATION ${licences})
# The fonts and sounds in the catalogue, and the header-only libraries built into the game; the shared libraries come
# with their own.
foreach(package fonts-noto-core fonts-noto-cjk musescore-general-soundfont-small libcli11-dev libglm-dev
                nlohmann-json3-dev)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION ${licences} RENAME ${package}.txt)
endforeach()
