#pragma once

class QStyle;

namespace korvalen {

// The style the window is drawn with: Fusion, with the tabs of the page controls only as
// wide as their captions need, so that every tab of a panel shows without scroll buttons, and
// the captions of check boxes and radio buttons close to their marks.
QStyle* createProgramStyle();

}  // namespace korvalen
