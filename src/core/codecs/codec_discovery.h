#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/path_style.h"

namespace korvalen {

// The full paths of the outside programs found in the Codec folder; empty when absent.
struct CodecPaths {
    std::string lame;
    std::string faac;
    std::string wavPack;
    std::string wvUnpack;
    std::string ttaEnc;
    std::string neroEnc;
    std::string neroDec;
};

// What a scan of the Codec folder found: the names to list, in scan order, and the paths.
struct CodecScan {
    std::vector<std::string> listed;
    CodecPaths paths;
};

// The file name of an outside program: "lame.exe" in the Windows style, "lame" in POSIX.
std::string programFileName(std::string_view baseName, PathStyle style);

// The path of an outside program in the Codec folder of programFolder (which ends in a
// separator).
std::string codecPath(std::string_view programFolder, std::string_view baseName, PathStyle style);

// Probes the Codec folder of programFolder for the nine programs, in their fixed order.
// exists tells whether an existing file (not a folder) is at a path.
CodecScan searchCodecs(std::string_view programFolder, PathStyle style,
                       const std::function<bool(const std::string& path)>& exists);

}  // namespace korvalen
