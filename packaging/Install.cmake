# `cmake --install`: the program, its data, a desktop entry, and the licences of what is built into it.

install(TARGETS pane-pilot DESTINATION bin)
install(DIRECTORY ${INSTALLATION_DIR}/ DESTINATION share/pane-pilot)
install(FILES packaging/pane-pilot.desktop DESTINATION share/applications)
install(FILES ${INSTALLATION_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME pane-pilot.png)

# The documents keep their places beside the README, so that its links hold.
install(FILES README.md packaging/NOTICES.md DESTINATION share/doc/pane-pilot)
install(DIRECTORY docs/ DESTINATION share/doc/pane-pilot/docs)
foreach(package fonts-lato fonts-liberation2 fonts-nanum)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/pane-pilot RENAME ${package}.licence)
endforeach()
