#pragma once

class QSlider;

namespace korvalen {

// While the user drags the slider's thumb, a hint right of the thumb shows the position.
void showPositionWhileDragged(QSlider* slider);

}  // namespace korvalen
