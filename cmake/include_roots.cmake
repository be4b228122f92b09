# A header's path below its tree's include root must be its own among the trees that one
# program's sources see together: the core, the form library and one front-end. With two such
# trees holding "platform/host.h" (the core's and the Win32 front-end's platform/ folders), an
# include would reach whichever root comes first. The two front-ends never share an include
# path, so they may hold the same paths ("forms/main_window.h").
function(korvalen_check_include_roots)
    set(_seen "")
    foreach(_root ${ARGN})
        file(GLOB_RECURSE _headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src/${_root}
             ${PROJECT_SOURCE_DIR}/src/${_root}/*.h)
        foreach(_header ${_headers})
            if(_header IN_LIST _seen)
                message(FATAL_ERROR "src/${_root}/${_header}: another tree that the same sources "
                                    "see has a header at the same path below its include root; "
                                    "give it another name")
            endif()
            list(APPEND _seen ${_header})
        endforeach()
    endforeach()
endfunction()

korvalen_check_include_roots(core form window)
korvalen_check_include_roots(core form win32)
