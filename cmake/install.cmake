# What `cmake --install` lays out. On Linux: the program folder PREFIX/lib/korvalen holding
# the executable and an empty Codec folder (the program writes its batch file there and finds
# its encoders there), a launcher PREFIX/bin/korvalen linked to the executable, and the desktop
# entry, icon and AppStream metadata under PREFIX/share. On Windows: the executable and the
# Codec folder in PREFIX itself.
set(KORVALEN_APP_ID org.example.korvalen)

if(WIN32)
    install(TARGETS korvalen RUNTIME DESTINATION .)
    install(DIRECTORY DESTINATION Codec)
    return()
endif()

include(GNUInstallDirs)
set(_program_folder lib/korvalen)
install(TARGETS korvalen RUNTIME DESTINATION ${_program_folder})
install(DIRECTORY DESTINATION ${_program_folder}/Codec)

set(_linux ${CMAKE_CURRENT_SOURCE_DIR}/resources/linux)
configure_file(${_linux}/korvalen.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/linux/${KORVALEN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/linux/${KORVALEN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/korvalen.svg
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
        RENAME ${KORVALEN_APP_ID}.svg)

# The launcher and the desktop entry are made at install time, for the prefix given then.
set(KORVALEN_PROGRAM_FOLDER ${_program_folder})
set(KORVALEN_DESKTOP_ENTRY ${_linux}/korvalen.desktop.in)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/install_launcher.cmake.in
               ${CMAKE_BINARY_DIR}/linux/install_launcher.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/linux/install_launcher.cmake)
