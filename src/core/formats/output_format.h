#pragma once

namespace korvalen {

// The item index of ComboBoxFormat.
enum class OutputFormat { Mp3 = 0, Faac = 1, Nero = 2, WavPack = 3, Tta = 4, Wav = 5 };

constexpr int kOutputFormatCount = 6;

}  // namespace korvalen
