#pragma once

#include <array>
#include <string_view>

#include "formats/output_format.h"

namespace korvalen::bench {

// The formats Convert is measured for: the benchmark's name part and the format list's
// caption.
struct FormatCase {
    OutputFormat format;
    std::string_view key;
    std::string_view caption;
};
inline constexpr std::array<FormatCase, kOutputFormatCount> kFormatCases{{
    {OutputFormat::Mp3, "mp3", "MP3(LAME)"},
    {OutputFormat::Faac, "faac", "AAC(FAAC)"},
    {OutputFormat::Nero, "nero", "AAC(Nero)"},
    {OutputFormat::WavPack, "wavpack", "WV(WavPack)"},
    {OutputFormat::Tta, "tta", "TTA(TTA)"},
    {OutputFormat::Wav, "wav", "WAV"},
}};

// The list sizes Convert is measured at; the targets hold at the largest.
inline constexpr std::array<int, 3> kConvertSizes{1000, 10000, 100000};
inline constexpr int kLargeList = 100000;
// The files dropped onto the list at once, as single files and as one folder holding them.
inline constexpr int kDropSize = 10000;

// The targets.
inline constexpr double kConvertFloorRatio = 5;  // Convert within this many times the floor
inline constexpr double kAddFilesMs = 200;       // the large list added in one dialog
inline constexpr double kDropMs = kAddFilesMs;   // the dropped files added, as from the dialog
inline constexpr double kWindowMs = 150;         // the window built and shown
inline constexpr double kPeakMemoryMb = 150;     // the peak memory with the large list

// The benchmarks' names.
inline constexpr std::string_view kConvertPrefix = "convert/";
inline constexpr std::string_view kAddFiles = "add_files";
inline constexpr std::string_view kDropFiles = "drop_files";
inline constexpr std::string_view kDropFolder = "drop_folder";
inline constexpr std::string_view kStartup = "window_shown";
inline constexpr std::string_view kMemory = "peak_memory";

}  // namespace korvalen::bench
