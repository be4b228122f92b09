#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "codecs/codec_discovery.h"
#include "codecs/command.h"

// What the composer tests share: one sample job in each path style, and the naming of cases
// that run in both styles.
namespace korvalen::test {

// The program in C:\Tools\ (or /opt/korvalen/) with every codec in its Codec folder, the one
// item C:\in\song.wav (or /in/song.wav) and the output folder D:\out (or /out).
inline Job sampleJob(PathStyle style) {
    Job job;
    job.style = style;
    const bool windows = style == PathStyle::Windows;
    job.programFolder = windows ? R"(C:\Tools\)" : "/opt/korvalen/";
    job.items = {windows ? R"(C:\in\song.wav)" : "/in/song.wav"};
    job.outputFolder = windows ? R"(D:\out)" : "/out";
    CodecPaths& codecs = job.codecs;
    codecs.lame = codecPath(job.programFolder, "lame", style);
    codecs.faac = codecPath(job.programFolder, "faac", style);
    codecs.wavPack = codecPath(job.programFolder, "wavpack", style);
    codecs.wvUnpack = codecPath(job.programFolder, "wvunpack", style);
    codecs.ttaEnc = codecPath(job.programFolder, "ttaenc", style);
    codecs.neroEnc = codecPath(job.programFolder, "neroAacEnc", style);
    codecs.neroDec = codecPath(job.programFolder, "neroAacDec", style);
    return job;
}

inline auto bothStyles() {
    return testing::Values(PathStyle::Windows, PathStyle::Posix);
}

inline std::string styleName(PathStyle style) {
    return style == PathStyle::Windows ? "Windows" : "Posix";
}

// Names a case that runs in both styles after the case and the style: "SpeedAtZeroPosix".
struct CaseAndStyleName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<std::tuple<Case, PathStyle>>& info) const {
        return std::string(std::get<0>(info.param).name) + styleName(std::get<1>(info.param));
    }
};

}  // namespace korvalen::test
