# What a Windows build adds: the resources compiled into the executables, and, when the
# build is made here with MinGW-w64, wine64 to run the tests.
enable_language(RC)

# The version block, made from the project version, and the program's manifest. Compiled
# apart from the C++ targets, whose warning options the resource compiler does not take.
set(_resources ${CMAKE_CURRENT_SOURCE_DIR}/resources/windows)
foreach(_file version.rc manifest.rc korvalen.manifest)
    configure_file(${_resources}/${_file}.in ${CMAKE_BINARY_DIR}/windows/${_file} @ONLY)
endforeach()
add_library(korvalen_version_block OBJECT ${CMAKE_BINARY_DIR}/windows/version.rc)
add_library(korvalen_manifest OBJECT ${CMAKE_BINARY_DIR}/windows/manifest.rc)

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    find_program(KORVALEN_WINE NAMES wine64 wine PATHS /usr/lib/wine /usr/lib64/wine REQUIRED)
    find_program(KORVALEN_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine
                 /usr/lib64/wine REQUIRED)
    set(KORVALEN_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
    set(KORVALEN_WINE_SETTINGS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/wine-prefix.reg)
    # A prefix made with other settings, or by another script, is set up anew.
    file(READ ${KORVALEN_WINE_SETTINGS} _settings)
    file(READ ${CMAKE_CURRENT_SOURCE_DIR}/cmake/wine-run.in _script)
    string(SHA1 KORVALEN_WINE_SETTINGS_HASH "${_settings}${_script}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KORVALEN_WINE_SETTINGS})
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
                   @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                   GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
endif()

# GoogleTest is built from its sources by this build.
if(CMAKE_CROSSCOMPILING AND NOT KORVALEN_GTEST_SOURCE AND EXISTS /usr/src/googletest)
    set(KORVALEN_GTEST_SOURCE /usr/src/googletest)
endif()
