# `cmake --install`: the program, its data, a desktop entry, and the licences of what is built into it.

install(TARGETS pane-pilot DESTINATION bin)
install(DIRECTORY ${INSTALLATION_DIR}/ DESTINATION share/pane-pilot)
install(FILES packaging/pane-pilot.desktop DESTINATION share/applications)
install(FILES ${INSTALLATION_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME pane-pilot.png)

# The documents, and every file that they link to, keep their places beside the README, so that the links hold.
# The licences go beside the notices, which name them.
set(documents share/doc/pane-pilot)
install(FILES README.md packages.txt DESTINATION ${documents})
install(DIRECTORY docs/ DESTINATION ${documents}/docs)
install(FILES packaging/NOTICES.md DESTINATION ${documents}/packaging)
install(FILES content/art/README.md DESTINATION ${documents}/content/art)
foreach(package fonts-lato fonts-liberation2 fonts-nanum)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION ${documents}/packaging RENAME ${package}.licence)
endforeach()
