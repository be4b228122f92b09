#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace korvalen {

// How paths are written into command lines and the batch file: Windows (backslash,
// temp.bat run by the command interpreter) or POSIX (slash, temp.sh run by /bin/sh).
enum class PathStyle { Windows, Posix };

// The style of the platform the program was built for.
constexpr PathStyle hostPathStyle() {
#ifdef _WIN32
    return PathStyle::Windows;
#else
    return PathStyle::Posix;
#endif
}

// The folder separator written between a folder and a name.
char separator(PathStyle style);

// The file-name part: what follows the last separator (or, in the Windows style, the last
// separator or colon); the whole text when there is none.
std::string_view fileNamePart(std::string_view path, PathStyle style);

// The extension of a file name: from its last full stop on, the stop included; empty when
// the name has none.
std::string_view extensionOf(std::string_view fileName);

// The file name with its extension replaced by newExtension (which carries its full stop),
// or with newExtension appended when the name has none.
std::string replaceExtension(std::string_view fileName, std::string_view newExtension);

// A path or file name enclosed in double quotes as the batch file's interpreter reads it:
// in the Windows style with each " doubled (the text stays inside the quotes to the command
// interpreter), otherwise unchanged; in the POSIX style with \ " $ and ` each escaped by a
// backslash, so that the shell hands the program exactly the text. A text that begins with a
// dash, which the program would take for an option, is led by "./" (".\" in the Windows style).
std::string quoted(std::string_view text, PathStyle style);

// Appends to out what quoted() makes of the pieces joined, without joining them first.
void appendQuoted(std::string& out, std::initializer_list<std::string_view> pieces,
                  PathStyle style);

// An option value typed by the user as it goes into the line after its option word, made
// plain to the interpreter so that a value can never run a command: in the Windows style each
// of ^ & | < > " takes a caret; in the POSIX style every character the shell would treat
// specially is escaped. Ordinary values (digits, a decimal number) come out unchanged.
std::string optionValue(std::string_view text, PathStyle style);

}  // namespace korvalen
