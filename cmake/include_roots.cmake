# A header's path below its tree's include root must be its own: with two trees holding
# "mp3/lame_panel.h", an include would reach whichever root comes first.
set(_roots core form window)
set(_seen "")
foreach(_root ${_roots})
    file(GLOB_RECURSE _headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src/${_root}
         ${PROJECT_SOURCE_DIR}/src/${_root}/*.h)
    foreach(_header ${_headers})
        if(_header IN_LIST _seen)
            message(FATAL_ERROR "src/${_root}/${_header}: another tree has a header at the same "
                                "path below its include root; give it another name")
        endif()
        list(APPEND _seen ${_header})
    endforeach()
endforeach()
