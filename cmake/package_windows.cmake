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
# The licence page shows the licence that the program folder gets; the welcome and finish
# pages show Korvalen's own picture.
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_BINARY_DIR}/windows/LICENSE.txt)
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP
    ${CMAKE_BINARY_DIR}/src/win32/pictures/installer_side.bmp)
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)
# What differs between the zip and the installer, set when CPack runs each generator.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_generator.cmake)

set(CPACK_GENERATOR ZIP NSIS)
include(CPack)
