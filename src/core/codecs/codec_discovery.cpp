/*
 * Finds the outside programs that the lines run. searchCodecs walks a fixed probe table, and for
 * each program it tries the user's Codec folder (when it passes the check), then the program
 * folder's Codec folder, then the PATH. The first hit goes into a CodecPaths field through a
 * member pointer, and a line goes into the listed names. Notes about rejected user places go into
 * the same list. scanCodecs and the short overload only adapt their inputs to this one search.
 */
#include "codecs/codec_discovery.h"

#include "platform/places.h"

namespace korvalen {
namespace {

// One table row; the member pointers let one loop fill any CodecPaths field without a switch.
struct Probe {
    std::string_view baseName;
    std::string CodecPaths::*field;  // nullptr: the program is only listed
    std::string CodecPaths::*found;  // where a Nero encoder build was found, else nullptr
};

// The scan order. The two Nero encoder builds share one field: when both are present the
// later one, neroAacEnc, is the one kept.
constexpr Probe kProbes[] = {
    {"lame", &CodecPaths::lame, nullptr},
    {"faac", &CodecPaths::faac, nullptr},
    {"wavpack", &CodecPaths::wavPack, nullptr},
    {"wvunpack", &CodecPaths::wvUnpack, nullptr},
    {"wvselfx", nullptr, nullptr},
    {"ttaenc", &CodecPaths::ttaEnc, nullptr},
    {"neroAacEnc_SSE2", &CodecPaths::neroEnc, &CodecPaths::neroEncSse2Found},
    {"neroAacEnc", &CodecPaths::neroEnc, &CodecPaths::neroEncPlainFound},
    {"neroAacDec", &CodecPaths::neroDec, nullptr},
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
    // The folder is joined without adding a separator, so it must already end in one: in the POSIX
    // style, "/opt/k/" and "lame" give "/opt/k/Codec/lame".
    std::string path(programFolder);
    path += "Codec";
    path += separator(style);
    path += programFileName(baseName, style);
    return path;
}

CodecScan searchCodecs(const CodecPlaces& places, PathStyle style, const FileTest& exists,
                       const FileTest& runnable, const PathCheck& check) {
    const bool windows = style == PathStyle::Windows;
    // In the Windows style the PATH is never searched; elsewhere a PATH hit must both exist and be
    // runnable.
    const auto onPath = [&](std::string_view baseName) {
        return windows ? std::string()
                       : findOnPath(baseName, places.searchPath, [&](const std::string& path) {
                             return exists(path) && runnable(path);
                         });
    };
    const auto judge = [&](const std::string& path, PathKind kind) {
        // With no check function a default FolderCheck stands in for the verdict.
        return check ? check(path, kind) : FolderCheck{};
    };

    CodecScan scan;
    // The user's Codec folder is judged once, before the loop. If it fails, every probe skips it,
    // and only a fault other than Missing leaves a note.
    bool userCodec = !windows && !places.userFolder.empty();
    if (userCodec) {
        const std::string folder = places.userFolder + "Codec";
        const FolderCheck folderCheck = judge(folder, PathKind::Folder);
        if (!folderCheck.ok()) {
            userCodec = false;
            if (folderCheck.fault != FolderFault::Missing) {
                scan.listed.push_back(codecPassedByNote(folder, PathKind::Folder, folderCheck));
            }
        }
    }
    for (const Probe& probe : kProbes) {
        std::string path;
        bool inProgramFolder = false;
        if (userCodec) {
            path = codecPath(places.userFolder, probe.baseName, style);
            // A program absent from the user's folder falls through without a note; one present
            // but failing its check leaves a note and also falls through.
            if (!exists(path)) {
                path.clear();
            } else if (const FolderCheck program = judge(path, PathKind::Program); !program.ok()) {
                scan.listed.push_back(codecPassedByNote(path, PathKind::Program, program));
                path.clear();
            }
        }
        if (path.empty()) {
            path = codecPath(places.programFolder, probe.baseName, style);
            // Only a hit here counts as in the program folder, which keeps the listed name bare.
            inProgramFolder = exists(path);
            if (!inProgramFolder) {
                path = onPath(probe.baseName);
            }
        }
        if (path.empty()) {
            continue;
        }
        std::string name = programFileName(probe.baseName, style);
        if (!inProgramFolder) {
            // For example "lame (/usr/bin/lame)".
            name += " (" + path + ")";
        }
        scan.listed.push_back(std::move(name));
        // found is copied before field takes path by move. Both encoder builds share neroEnc, so
        // the later probe overwrites it when both are present, while each build keeps its own
        // found slot.
        if (probe.found != nullptr) {
            scan.paths.*probe.found = path;
        }
        if (probe.field != nullptr) {
            scan.paths.*probe.field = std::move(path);
        }
    }
    return scan;
}

CodecScan searchCodecs(std::string_view programFolder, PathStyle style, const FileTest& exists) {
    // The user folder and the search path are empty and there is no check, and exists serves as
    // the runnable test too.
    return searchCodecs({{}, std::string(programFolder), {}}, style, exists, exists);
}

CodecScan scanCodecs(const Host& host, PathStyle style) {
    // The lambdas hold host by reference, so host must outlive this call only.
    return searchCodecs(
        {host.userFolder(), host.programFolder(), host.searchPath()}, style,
        [&host](const std::string& path) { return host.fileExists(path); },
        [&host](const std::string& path) { return host.isRunnable(path); },
        [&host](const std::string& path, PathKind kind) { return host.checkUserPath(path, kind); });
}

}  // namespace korvalen
