#pragma once

#include <string_view>

class QWidget;

namespace korvalen {

class FormatPanel;

// Builds, under window, a panel that the window still builds itself, by the name of its page
// control; null for a panel whose tables are in the form library.
FormatPanel* buildToolkitPanel(std::string_view pages, QWidget* window);

}  // namespace korvalen
