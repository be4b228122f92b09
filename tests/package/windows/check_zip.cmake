# Checks the portable zip of the Windows release as a user unpacks it: one folder holding
# korvalen.exe (and the runner korvalen-batch.exe beside it, when the build has it), an empty
# Codec folder, the readme in Japanese (UTF-8 with a byte-order mark, CR LF) and the licence,
# and programs that need no DLL but the system's. Run with cmake -P and:
#   ZIP      the zip
#   VERSION  the project version
#   OBJDUMP  MinGW-w64's objdump
#   WORK     a folder to unpack into
#   LICENSE  the repository's LICENSE, which LICENSE.txt holds with CR LF
#   RUNNER   1 when the build makes korvalen-batch.exe
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(ARCHIVE_EXTRACT INPUT "${ZIP}" DESTINATION "${WORK}")
set(_top "${WORK}/korvalen-${VERSION}-windows-x64")
file(GLOB_RECURSE _entries LIST_DIRECTORIES true RELATIVE "${WORK}" "${WORK}/*")
list(SORT _entries)
set(_expected "korvalen-${VERSION}-windows-x64" "korvalen-${VERSION}-windows-x64/Codec"
              "korvalen-${VERSION}-windows-x64/LICENSE.txt"
              "korvalen-${VERSION}-windows-x64/korvalen.exe"
              "korvalen-${VERSION}-windows-x64/readme.txt")
set(_programs korvalen.exe)
if(RUNNER)
    list(APPEND _expected "korvalen-${VERSION}-windows-x64/korvalen-batch.exe")
    list(APPEND _programs korvalen-batch.exe)
endif()
list(SORT _expected)
if(NOT _entries STREQUAL _expected)
    message(FATAL_ERROR "The zip holds\n  ${_entries}\nnot\n  ${_expected}")
endif()
if(NOT IS_DIRECTORY "${_top}/Codec")
    message(FATAL_ERROR "Codec is no folder")
endif()

file(READ "${_top}/readme.txt" _bytes HEX)
if(NOT _bytes MATCHES "^efbbbf")
    message(FATAL_ERROR "readme.txt does not begin with a UTF-8 byte-order mark")
endif()
string(REGEX REPLACE "0d0a" "" _without_crlf "${_bytes}")
if(_without_crlf MATCHES "^(..)*0a")
    message(FATAL_ERROR "readme.txt has a line that does not end in CR LF")
endif()
file(READ "${_top}/readme.txt" _text)
if(NOT _text MATCHES "Korvalen ${VERSION}" OR NOT _text MATCHES "Codec")
    message(FATAL_ERROR "readme.txt names neither the version nor the Codec folder")
endif()

# The licence as the repository holds it, each line ended by CR LF for Notepad.
file(READ "${_top}/LICENSE.txt" _bytes HEX)
string(REGEX REPLACE "0d0a" "" _without_crlf "${_bytes}")
if(_without_crlf MATCHES "^(..)*0a")
    message(FATAL_ERROR "LICENSE.txt has a line that does not end in CR LF")
endif()
file(READ "${_top}/LICENSE.txt" _licence)
string(REPLACE "\r\n" "\n" _licence "${_licence}")
file(READ "${LICENSE}" _repository_licence)
if(NOT _licence STREQUAL _repository_licence)
    message(FATAL_ERROR "LICENSE.txt is not the repository's LICENSE")
endif()

# Only DLLs that every Windows has: the runtime is linked into the programs.
set(_system comctl32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll shell32.dll
            user32.dll version.dll advapi32.dll comdlg32.dll)
set(_all_imports)
foreach(_program IN LISTS _programs)
    execute_process(COMMAND "${OBJDUMP}" -p "${_top}/${_program}" OUTPUT_VARIABLE _headers
                    RESULT_VARIABLE _result)
    if(NOT _result EQUAL 0)
        message(FATAL_ERROR "objdump cannot read ${_program}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\n]+" _imports "${_headers}")
    foreach(_import IN LISTS _imports)
        string(REPLACE "DLL Name: " "" _dll "${_import}")
        string(TOLOWER "${_dll}" _dll)
        if(NOT _dll IN_LIST _system)
            message(FATAL_ERROR "${_program} needs ${_dll}, which Windows does not bring")
        endif()
    endforeach()
    list(APPEND _all_imports "${_program}: ${_imports}")
endforeach()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "The zip holds ${_entries}; ${_all_imports}")
