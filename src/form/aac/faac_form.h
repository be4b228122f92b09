#pragma once

#include <string_view>

#include "aac/faac_command.h"
#include "base/form.h"
#include "lang/catalog.h"

namespace korvalen {

// The long hint of CheckBoxTNS: what temporal noise shaping does, lines split by a line feed.
namespace faac_hints {
inline constexpr std::string_view CheckBoxTNS =
    N_("圧縮処理に伴う雑音のレベルを、音の大きさに合わせて変化させ、\n"
       "音が小さな部分では雑音も小さくして聴感を向上させます。");
}  // namespace faac_hints

// The FAAC panel's controls as the faac line reads them.
FaacSettings readFaacSettings(const FormView& view);

// Shows the quality slider or the bitrate edit for the mode button clicked (by its Tag: 0 VBR,
// 1 ABR) and moves the band and object-type groups so that no gap remains; another Tag does
// nothing.
void RadioButtonAAC_vbrClick(Form& form, const Control& sender);
// The MPEG version list can be chosen only while its box is checked; it keeps its item.
void CheckBoxMpegClick(Form& form, const Control& sender);

}  // namespace korvalen
