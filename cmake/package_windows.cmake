# The Windows release that `scripts/package --windows` makes with CPack from what the install
# rules lay out (cmake/install.cmake): a portable zip, and an installer made by NSIS from the
# template in cmake/nsis (a welcome page, the licence, per user or for all users, a Start menu
# entry, an uninstaller).
set(CPACK_PACKAGE_NAME Korvalen)
set(CPACK_PACKAGE_VENDOR "The Korvalen developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Korvalen)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Korvalen)
set(CPACK_PACKAGE_FILE_NAME korvalen-${PROJECT_VERSION}-windows-x64)
set(CPACK_STRIP_FILES ON)

set(CPACK_NSIS_PACKAGE_NAME Korvalen)
set(CPACK_NSIS_DISPLAY_NAME Korvalen)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/src/win32/pictures/korvalen.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/src/win32/pictures/korvalen.ico)
# The licence page shows the licence that the program folder gets, each paragraph on one line
# so that the page wraps it to its own width; the welcome and finish pages show Korvalen's own
# picture.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE _licence)
string(REGEX REPLACE "([^\n])\n([^\n])" "\\1 \\2" _licence "${_licence}")
string(REPLACE "\n" "\r\n" _licence "${_licence}")
file(WRITE ${CMAKE_BINARY_DIR}/windows/licence_page.txt "${_licence}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_BINARY_DIR}/windows/licence_page.txt)
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP
    ${CMAKE_BINARY_DIR}/src/win32/pictures/installer_side.bmp)
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)
# What differs between the zip and the installer, set when CPack runs each generator.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_generator.cmake)

set(CPACK_GENERATOR ZIP NSIS)
include(CPack)
