#include "decode/decode_command.h"

#include <array>

namespace korvalen {
namespace {

constexpr std::string_view kWav = ".wav";

// wvunpack's switches in the alphabetical order of their letters, which is their order on
// the line.
struct WvUnpackSwitch {
    std::string_view fragment;
    bool WvUnpackOptions::*checked;
};
constexpr std::array<WvUnpackSwitch, 14> kWvUnpackSwitches{{
    {" -b", &WvUnpackOptions::b},
    {" -c", &WvUnpackOptions::c},
    {" -cc", &WvUnpackOptions::cc},
    {" -d", &WvUnpackOptions::d},
    {" -i", &WvUnpackOptions::i},
    {" -m", &WvUnpackOptions::m},
    {" -q", &WvUnpackOptions::q},
    {" -r", &WvUnpackOptions::r},
    {" -s", &WvUnpackOptions::s},
    {" -ss", &WvUnpackOptions::ss},
    {" -t", &WvUnpackOptions::t},
    {" -v", &WvUnpackOptions::v},
    {" -w", &WvUnpackOptions::w},
    {" -y", &WvUnpackOptions::y},
}};

using DecoderLine = std::string (*)(const DecodeSettings&, const Job&, std::size_t);

std::string neroLine(const DecodeSettings&, const Job& job, std::size_t i) {
    return composeNeroDecodeCommand(job, i);
}

// The decoder of each extension; whatever is not listed goes to the Nero decoder.
struct DecoderRow {
    std::string_view extension;
    DecoderLine line;
};
constexpr std::array<DecoderRow, 3> kDecoders{{
    {".MP3", &composeLameDecodeCommand},
    {".WV", &composeWvUnpackCommand},
    {".TTA", &composeTtaDecodeCommand},
}};

}  // namespace

std::string decodeItemExtension(const Job& job, std::size_t i) {
    std::string extension(extensionOf(fileNamePart(job.items[i], job.style)));
    // Only ASCII letters change: the bytes of a multi-byte character stay as they are.
    for (char& c : extension) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return extension;
}

std::string composeDecodeCommand(const DecodeSettings& settings, const Job& job, std::size_t i) {
    const std::string extension = decodeItemExtension(job, i);
    DecoderLine line = &neroLine;
    for (const DecoderRow& row : kDecoders) {
        if (extension == row.extension) {
            line = row.line;
            break;
        }
    }
    return line(settings, job, i);
}

std::string composeLameDecodeCommand(const DecodeSettings& settings, const Job& job,
                                     std::size_t i) {
    std::string line = startLine(job.codecs.lame, job.style);
    line += " --decode";
    if (settings.lameNoHeader) {
        line += " -t";
    }
    if (settings.lameByteSwap) {
        line += " -x";
    }
    appendInputFile(line, job, i);
    appendOutputFile(line, job, i, kWav);
    return line;
}

std::string composeWvUnpackCommand(const DecodeSettings& settings, const Job& job, std::size_t i) {
    std::string line = startLine(job.codecs.wvUnpack, job.style);
    for (const WvUnpackSwitch& option : kWvUnpackSwitches) {
        if (settings.wvUnpack.*option.checked) {
            line += option.fragment;
        }
    }
    appendInputFile(line, job, i);
    // wvunpack on POSIX systems reads every plain name as another input and writes beside
    // it; the output file has to follow -o there.
    appendOutputFile(line, job, i, kWav, job.style == PathStyle::Posix ? "-o " : "");
    return line;
}

std::string composeTtaDecodeCommand(const DecodeSettings& settings, const Job& job, std::size_t i) {
    // Each fragment ends in a blank and the next brings its own: two blanks between them.
    std::string line = startLine(job.codecs.ttaEnc, job.style);
    line += settings.ttaExtensible ? " -dx " : " -d ";
    if (settings.ttaDeleteInput) {
        line += " -u ";
    }
    if (settings.ttaQuiet) {
        line += " -s ";
    }
    appendInputFile(line, job, i);
    appendOutputFile(line, job, i, kWav);
    return line;
}

std::string composeNeroDecodeCommand(const Job& job, std::size_t i) {
    std::string line = startLine(job.codecs.neroDec, job.style);
    appendInputFile(line, job, i, "-if ");
    appendOutputFile(line, job, i, kWav, "-of ");
    return line;
}

}  // namespace korvalen
