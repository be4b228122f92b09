#include "codecs/codec_discovery.h"

namespace korvalen {
namespace {

struct Probe {
    std::string_view baseName;
    std::string CodecPaths::*field;  // nullptr: the program is only listed
};

// The scan order. The two Nero encoder builds share one field: when both are present the
// later one, neroAacEnc, is the one kept.
constexpr Probe kProbes[] = {
    {"lame", &CodecPaths::lame},
    {"faac", &CodecPaths::faac},
    {"wavpack", &CodecPaths::wavPack},
    {"wvunpack", &CodecPaths::wvUnpack},
    {"wvselfx", nullptr},
    {"ttaenc", &CodecPaths::ttaEnc},
    {"neroAacEnc_SSE2", &CodecPaths::neroEnc},
    {"neroAacEnc", &CodecPaths::neroEnc},
    {"neroAacDec", &CodecPaths::neroDec},
};

}  // namespace

std::string programFileName(std::string_view baseName, PathStyle style) {
    std::string name(baseName);
    if (style == PathStyle::Windows) {
        name += ".exe";
    }
    return name;
}

std::string codecPath(std::string_view programFolder, std::string_view baseName, PathStyle style) {
    std::string path(programFolder);
    path += "Codec";
    path += separator(style);
    path += programFileName(baseName, style);
    return path;
}

CodecScan searchCodecs(std::string_view programFolder, PathStyle style,
                       const std::function<bool(const std::string& path)>& exists) {
    CodecScan scan;
    for (const Probe& probe : kProbes) {
        std::string path = codecPath(programFolder, probe.baseName, style);
        if (!exists(path)) {
            continue;
        }
        scan.listed.push_back(programFileName(probe.baseName, style));
        if (probe.field != nullptr) {
            scan.paths.*probe.field = std::move(path);
        }
    }
    return scan;
}

}  // namespace korvalen
