# Renders an SVG picture into a Windows icon file holding one picture for each size, or into a
# bitmap of one size, with rsvg-convert and ImageMagick. Run with cmake -P and:
#   SVG      the picture
#   OUTPUT   the .ico or .bmp file made
#   SIZES    the sides of the icon's pictures (a list), or WIDTHxHEIGHT of the bitmap
#   RSVG     rsvg-convert
#   CONVERT  ImageMagick's convert
get_filename_component(_name "${OUTPUT}" NAME_WE)
get_filename_component(_folder "${OUTPUT}" DIRECTORY)
set(_work "${_folder}/${_name}.render")
file(REMOVE_RECURSE "${_work}")
file(MAKE_DIRECTORY "${_work}")

function(render width height png)
    execute_process(COMMAND "${RSVG}" -w ${width} -h ${height} -o "${png}" "${SVG}"
                    RESULT_VARIABLE _result ERROR_VARIABLE _error)
    if(NOT _result EQUAL 0)
        message(FATAL_ERROR "rsvg-convert could not render ${SVG}: ${_error}")
    endif()
endfunction()

if(OUTPUT MATCHES "\\.bmp$")
    string(REPLACE "x" ";" _size "${SIZES}")
    list(GET _size 0 _width)
    list(GET _size 1 _height)
    render(${_width} ${_height} "${_work}/picture.png")
    # A plain 24-bit bitmap, as every version of the system reads it.
    set(_inputs "${_work}/picture.png" -background white -flatten -type TrueColor
                "BMP3:${OUTPUT}")
else()
    set(_inputs)
    foreach(_side IN LISTS SIZES)
        render(${_side} ${_side} "${_work}/${_side}.png")
        list(APPEND _inputs "${_work}/${_side}.png")
    endforeach()
    list(APPEND _inputs "${OUTPUT}")
endif()
execute_process(COMMAND "${CONVERT}" ${_inputs} RESULT_VARIABLE _result ERROR_VARIABLE _error)
if(NOT _result EQUAL 0)
    message(FATAL_ERROR "ImageMagick could not write ${OUTPUT}: ${_error}")
endif()
file(REMOVE_RECURSE "${_work}")
