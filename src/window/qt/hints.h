#pragma once

class QApplication;
class QStyle;

namespace korvalen {

// A hint shows this many milliseconds after the mouse comes to rest on its control...
inline constexpr int kHintPause = 10;
// ...and hides after this many.
inline constexpr int kHintHidePause = 4000;

// Makes the application show hints with these pauses, drawing with the given base style.
void installHintTiming(QApplication& application, QStyle* baseStyle);

}  // namespace korvalen
