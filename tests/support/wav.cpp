/*
 * Writes and reads little-endian 16-bit PCM WAV data held in memory. sineWav builds a 44-byte
 * header (RIFF tag, a 16-byte fmt chunk, then the data chunk's tag and size) followed by one sine
 * sample per frame, repeated for every channel. wavSamples checks the RIFF and WAVE tags, walks
 * the chunks from byte 12 until it meets data, and decodes that chunk's bytes in pairs. Both go
 * through put and get, which store and load an integer of up to 4 bytes, lowest byte first.
 */
#include "support/wav.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace korvalen::test {
namespace {

void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::uint32_t get(const std::string& in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value |= static_cast<std::uint32_t>(
                     static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]))
                 << (8 * i);
    }
    return value;
}

}  // namespace

std::string sineWav(double seconds, double frequency, int rate, int channels) {
    // The frame count is truncated: 0.5 s at 44100 Hz gives 22050 frames, and in stereo dataSize
    // is 22050 * 2 * 2 = 88200 bytes.
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataSize = frames * static_cast<std::uint32_t>(channels) * 2;
    std::string out = "RIFF";
    // The RIFF size counts what follows its own 8 bytes: the 36 header bytes left plus the data.
    put(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    // Format 1 is PCM, then the channels, the rate, the bytes per second (176400 for 44100 Hz
    // stereo), the bytes per frame (4) and 16 bits per sample.
    put(out, 1, 2);
    put(out, static_cast<std::uint32_t>(channels), 2);
    put(out, static_cast<std::uint32_t>(rate), 4);
    put(out, static_cast<std::uint32_t>(rate * channels * 2), 4);
    put(out, static_cast<std::uint32_t>(channels * 2), 2);
    put(out, 16, 2);
    out += "data";
    put(out, dataSize, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // An amplitude of 12000 keeps every sample well inside the int16 range.
        const auto sample = static_cast<std::int16_t>(
            std::lround(12000.0 * std::sin(2.0 * std::numbers::pi * frequency * t)));
        for (int c = 0; c < channels; ++c) {
            put(out, static_cast<std::uint16_t>(sample), 2);
        }
    }
    return out;
}

std::vector<std::int16_t> wavSamples(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return {};
    }
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = get(bytes, at + 4, 4);
        if (bytes.compare(at, 4, "data") == 0) {
            // A data size that runs past the bytes is cut to what is there; an odd last byte is
            // dropped by the i + 1 < end test.
            const std::size_t end = std::min(bytes.size(), at + 8 + size);
            std::vector<std::int16_t> samples;
            for (std::size_t i = at + 8; i + 1 < end; i += 2) {
                samples.push_back(static_cast<std::int16_t>(get(bytes, i, 2)));
            }
            return samples;
        }
        // A chunk of odd size is followed by one pad byte: a 5-byte chunk at 12 moves the next one
        // to 12 + 8 + 5 + 1 = 26.
        at += 8 + size + (size & 1);
    }
    return {};
}

}  // namespace korvalen::test
