# Read by CPack for each generator it runs: the zip unpacks into a folder of the program's
# own; the installer is named as one.
if(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
elseif(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    set(CPACK_PACKAGE_FILE_NAME "korvalen-${CPACK_PACKAGE_VERSION}-setup")
endif()
