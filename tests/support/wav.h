#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvalen::test {

// A 16-bit PCM WAV file holding a sine tone.
std::string sineWav(double seconds, double frequency = 440.0, int rate = 44100, int channels = 2);

// The samples of a 16-bit PCM WAV file (all channels interleaved); empty when it is not one.
std::vector<std::int16_t> wavSamples(const std::string& bytes);

}  // namespace korvalen::test
