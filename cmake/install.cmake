# What `cmake --install` lays out, and what the Debian package holds (cmake/package.cmake). On
# Linux: the program folder PREFIX/lib/korvalen holding the executable and the runner
# korvalen-batch that its terminal starts on the batch file, a launcher PREFIX/bin/korvalen
# linked to the executable, and under PREFIX/share the desktop entry, icon, AppStream
# metadata, manual page, copyright and changelog. In a prefix outside the installing user's
# home the program folder also holds the marker of an install for the system (the program
# then writes nothing there, see kSystemInstallMarker). No Codec folder: the user's own
# (~/.local/share/korvalen/Codec) and the PATH serve where the program folder's has nothing.
# On Windows: the executable with the runner korvalen-batch.exe beside it (when the build has
# it), the empty Codec folder for the encoders, a readme in Japanese (UTF-8 with a byte-order
# mark and CR LF, as Notepad reads it on every version) and the licence as LICENSE.txt (CR LF)
# in PREFIX itself.
set(KORVALEN_APP_ID org.example.korvalen)

if(WIN32)
    install(TARGETS korvalen RUNTIME DESTINATION .)
    if(TARGET korvalen-batch)
        install(TARGETS korvalen-batch RUNTIME DESTINATION .)
    endif()
    install(DIRECTORY DESTINATION Codec)
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/resources/windows/readme.txt.in
                   ${CMAKE_BINARY_DIR}/windows/readme.txt @ONLY NEWLINE_STYLE WIN32)
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/windows/LICENSE.txt
                   @ONLY NEWLINE_STYLE WIN32)
    install(FILES ${CMAKE_BINARY_DIR}/windows/readme.txt ${CMAKE_BINARY_DIR}/windows/LICENSE.txt
            DESTINATION .)
    return()
endif()

include(GNUInstallDirs)
set(_program_folder lib/korvalen)
install(TARGETS korvalen korvalen-batch RUNTIME DESTINATION ${_program_folder})

set(_linux ${CMAKE_CURRENT_SOURCE_DIR}/resources/linux)
configure_file(${_linux}/korvalen.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/linux/${KORVALEN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/linux/${KORVALEN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/korvalen.svg
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
        RENAME ${KORVALEN_APP_ID}.svg)

# The manual pages, English and Japanese, and the changelog as Debian keeps them: compressed,
# without a time stamp.
configure_file(${_linux}/korvalen.1.in ${CMAKE_BINARY_DIR}/linux/korvalen.1 @ONLY)
configure_file(${_linux}/korvalen.ja.1.in ${CMAKE_BINARY_DIR}/linux/ja/korvalen.1 @ONLY)
set(_compressed)
set(_docs ${CMAKE_BINARY_DIR}/linux/korvalen.1 ${CMAKE_BINARY_DIR}/linux/ja/korvalen.1
    ${_linux}/changelog)
set(_doc_names korvalen.1 ja/korvalen.1 changelog)
foreach(_file _name IN ZIP_LISTS _docs _doc_names)
    set(_copy ${CMAKE_BINARY_DIR}/linux/compressed/${_name})
    get_filename_component(_copy_folder ${_copy} DIRECTORY)
    file(MAKE_DIRECTORY ${_copy_folder})
    add_custom_command(OUTPUT ${_copy}.gz
                       COMMAND ${CMAKE_COMMAND} -E copy ${_file} ${_copy}
                       COMMAND gzip -9 -n -f ${_copy}
                       DEPENDS ${_file} VERBATIM)
    list(APPEND _compressed ${_copy}.gz)
endforeach()
add_custom_target(korvalen_compressed_docs ALL DEPENDS ${_compressed})
# So that building the program alone is enough to install it.
add_dependencies(korvalen korvalen_compressed_docs)
install(FILES ${CMAKE_BINARY_DIR}/linux/compressed/korvalen.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/linux/compressed/ja/korvalen.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
set(_doc_folder ${CMAKE_INSTALL_DATAROOTDIR}/doc/korvalen)
install(FILES ${_linux}/copyright ${CMAKE_BINARY_DIR}/linux/compressed/changelog.gz
        DESTINATION ${_doc_folder})

# The launcher and the desktop entry are made at install time, for the prefix given then.
set(KORVALEN_PROGRAM_FOLDER ${_program_folder})
set(KORVALEN_DESKTOP_ENTRY ${_linux}/korvalen.desktop.in)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/install_launcher.cmake.in
               ${CMAKE_BINARY_DIR}/linux/install_launcher.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/linux/install_launcher.cmake)
# The marker of an install for the system, decided for the prefix given at install time.
set(KORVALEN_SYSTEM_MARKER system-install)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/install_marker.cmake.in
               ${CMAKE_BINARY_DIR}/linux/install_marker.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/linux/install_marker.cmake)
