#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/control.h"

namespace korvalen {

// What a toolkit offers the rules of one window: the state of its controls, by name. Texts
// are UTF-8. A setter changes the control and nothing else: it raises no event of its own,
// so a rule that wants a follow-up runs it itself (Form::raise). A name that the window does
// not hold, or a control of a kind that has no such state, throws std::out_of_range.
class FormView {
  public:
    virtual ~FormView() = default;

    // An edit's or editable list's text; the caption of a label, button, frame or page.
    virtual std::string text(std::string_view name) const = 0;
    virtual void setText(std::string_view name, std::string_view text) = 0;

    // Check boxes and radio buttons; checking a radio button clears the others of its parent.
    virtual bool checked(std::string_view name) const = 0;
    virtual void setChecked(std::string_view name, bool checked) = 0;

    // Sliders and up-downs; a position beyond an end is replaced by that end.
    virtual int position(std::string_view name) const = 0;
    virtual void setPosition(std::string_view name, int position) = 0;

    // Drop-down lists and option frames: the chosen item, -1 for none; a list box's first
    // selected item. The page shown of a Pages control.
    virtual int itemIndex(std::string_view name) const = 0;
    virtual void setItemIndex(std::string_view name, int index) = 0;

    // The items of a list box, drop-down list or editable list, in order.
    virtual std::vector<std::string> items(std::string_view name) const = 0;
    virtual int itemCount(std::string_view name) const = 0;
    // Appends items; an editable list keeps its text.
    virtual void addItems(std::string_view name, std::vector<std::string> items) = 0;
    virtual void clearItems(std::string_view name) = 0;
    // The rows selected in a list box, in order; deleting them keeps the others' order.
    virtual std::vector<int> selectedRows(std::string_view name) const = 0;
    virtual void deleteSelectedItems(std::string_view name) = 0;

    // The control's own flag, whatever its parents are.
    virtual bool visible(std::string_view name) const = 0;
    virtual void setVisible(std::string_view name, bool visible) = 0;
    virtual bool enabled(std::string_view name) const = 0;
    virtual void setEnabled(std::string_view name, bool enabled) = 0;

    // Where the control lies in its parent, in pixels at 96 dots per inch.
    virtual Place place(std::string_view name) const = 0;
    virtual void setPlace(std::string_view name, Place place) = 0;

    virtual std::string hint(std::string_view name) const = 0;
    virtual void setHint(std::string_view name, std::string_view hint) = 0;

    virtual FontColour fontColour(std::string_view name) const = 0;
    virtual void setFontColour(std::string_view name, FontColour colour) = 0;
    virtual bool underlined(std::string_view name) const = 0;
    virtual void setUnderlined(std::string_view name, bool underlined) = 0;

    // Takes the controls inside a container out of Tab's way (another control covers them),
    // or gives them back their stops; a control tabled without a stop stays without.
    virtual void setTabStops(std::string_view container, bool stops) = 0;

    // The window itself: closes it (the main window's closing ends the program).
    virtual void close() = 0;
    // Opens a new about window over this one and returns when it is closed.
    virtual void showAboutWindow() = 0;
    // Runs work once the current event is over (a message after a drop, which must not keep
    // the program the files came from waiting).
    virtual void runLater(std::function<void()> work) = 0;
};

// What a person answers and what the desktop does for the window: the real dialogs in the
// program, answers given in advance and records in tests.
class Seams {
  public:
    virtual ~Seams() = default;

    // The file-open dialog: several existing files, full paths; empty when cancelled. The
    // filter is "description|patterns", patterns separated by semicolons.
    virtual std::vector<std::string> openFiles(std::string_view filter) = 0;
    // The folder browser under the instruction; only folders can be chosen. Nothing when it
    // was cancelled.
    virtual std::optional<std::string> chooseFolder(std::string_view instruction) = 0;
    // A plain message box with one OK button, the application title as its caption.
    virtual void message(std::string_view text) = 0;
    // The exception display: a message box with a stop icon and the application title.
    virtual void showError(std::string_view text) = 0;
    // Hands a web or mail link to the desktop's default program; the result is not examined.
    virtual void openLink(std::string_view url) = 0;
};

}  // namespace korvalen
