#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder_check.h"
#include "platform/host.h"
#include "platform/path_style.h"

namespace korvalen {

// The full paths of the outside programs that the last scan found; empty when absent.
struct CodecPaths {
    std::string lame;
    std::string faac;
    std::string wavPack;
    std::string wvUnpack;
    std::string ttaEnc;
    std::string neroEnc;
    std::string neroDec;
    // Where the scan found each of the two Nero encoder builds, whichever neroEnc kept; empty
    // when absent. The Nero composer takes the build its panel chooses from here.
    std::string neroEncSse2Found;
    std::string neroEncPlainFound;
};

// What a scan found: the codec list's lines (the names found, in scan order, each after the
// note of a place of the user's passed by on the way to it), and the paths.
struct CodecScan {
    std::vector<std::string> listed;
    CodecPaths paths;
};

// Where a scan looks for each program, in this order; the first place that holds it wins.
// Folders end in a separator.
struct CodecPlaces {
    std::string userFolder;     // the user's own folder, whose Codec folder comes first; or ""
    std::string programFolder;  // the program's folder, whose Codec folder comes next
    std::string searchPath;     // a PATH value, whose absolute folders come last
};

// A test of a path: true when there is such a file.
using FileTest = std::function<bool(const std::string& path)>;
// The check of a path of the user's folder (Host::checkUserPath).
using PathCheck = std::function<FolderCheck(const std::string& path, PathKind kind)>;

// The file name of an outside program: "lame.exe" in the Windows style, "lame" in POSIX.
std::string programFileName(std::string_view baseName, PathStyle style);

// The path of an outside program in the Codec folder of programFolder (which ends in a
// separator).
std::string codecPath(std::string_view programFolder, std::string_view baseName, PathStyle style);

// Probes the places for the nine programs, in their fixed order. In a Codec folder a file
// counts when exists says so (a file, not a folder); on the PATH only when runnable says so
// as well (a file that may be run). The list names a program of the program folder's Codec
// folder bare, as "lame", and one found anywhere else with the path that the lines will run,
// as "lame (/usr/bin/lame)". The Windows style looks in the program folder's Codec only.
// The user's Codec folder, and each program found in it, is used only when check passes it
// (no check: always); one that fails is passed by, and a note in the list says why: first the
// folder's, or a program's just before the line of the program found elsewhere. A Codec
// folder that is missing is passed by without a note.
CodecScan searchCodecs(const CodecPlaces& places, PathStyle style, const FileTest& exists,
                       const FileTest& runnable, const PathCheck& check = {});

// The scan over the host's places, files and checks.
CodecScan scanCodecs(const Host& host, PathStyle style);

// Probes the Codec folder of programFolder only, as the Windows style always does.
CodecScan searchCodecs(std::string_view programFolder, PathStyle style, const FileTest& exists);

}  // namespace korvalen
