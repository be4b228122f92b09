#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/control.h"
#include "base/view.h"
#include "forms/main_form.h"
#include "platform/host.h"

// The window as its user meets it, whatever the toolkit: its real controls found by name,
// acted on as a person acts (a click in the middle, a pick from a list, typing, a key) and
// read back as they show. Window behaviour tests are written against this alone, so that the
// same test runs on each toolkit's window; each toolkit implements it (the Qt one in qt/).
namespace korvalen::test {

// The keys a test presses.
enum class Key { Tab, Return, Enter, Space, Up, Down, Left, Right, Home, End, PageUp, PageDown };

// How a drag of files over a control and their drop onto it were answered.
struct DropAnswer {
    bool takenWhileOver;  // the pointer showed the drop as taken during the drag
    bool dropped;         // the drop was taken
};

class WindowDriver {
  public:
    virtual ~WindowDriver() = default;

    // The window itself.
    virtual std::string title() const = 0;
    // Its client area's size, in pixels at 96 dots per inch.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool resizable() const = 0;
    virtual bool hasMinimizeButton() const = 0;
    virtual bool hasMaximizeButton() const = 0;
    // Whether it is shown.
    virtual bool isOpen() const = 0;
    // Its frame on the screen, borders and title bar included.
    virtual Place frame() const = 0;

    // Whether the window shows the settings panel of the format. A toolkit may build only the
    // panels whose tables are in the form library (the Win32 window does); a test of a panel
    // it does not build is skipped there.
    virtual bool showsPanel(OutputFormat format) const = 0;

    // Whether the window holds a control of that name.
    virtual bool has(std::string_view name) const = 0;
    // The kind of control the toolkit built for the name.
    virtual Kind kind(std::string_view name) const = 0;

    // Acting as the user does. Each step on a named control throws Unreachable when no user
    // could take it: the control is hidden, disabled, covered by another, or on a page not
    // shown (itself or any control it lies in).
    // A left click in the middle of a button, check box, radio button or label.
    virtual void click(std::string_view name) = 0;
    // Picks the item of a drop-down list, even the one already chosen, or the option of an
    // option frame.
    virtual void pick(std::string_view name, int index) = 0;
    // Drags a slider's thumb to the position.
    virtual void moveSlider(std::string_view name, int position) = 0;
    // Gives an edit or editable list the focus and types text over what it holds.
    virtual void type(std::string_view name, std::string_view text) = 0;
    // Gives an edit the focus and pastes text from the clipboard over what it holds; a
    // digits-only edit takes pasted text whole.
    virtual void paste(std::string_view name, std::string_view text) = 0;
    // A click on the up (+1) or down (-1) arrow of an up-down.
    virtual void clickArrow(std::string_view upDown, int direction) = 0;
    // A key pressed on the control, or (name empty) on the control that has the focus.
    virtual void press(std::string_view name, Key key) = 0;
    // Gives the control the focus, as Tab would.
    virtual void focus(std::string_view name) = 0;
    // The name of the control that has the focus (or of the named control it is part of);
    // empty when the focus is elsewhere.
    virtual std::string focused() const = 0;
    // Selects rows of a list box, as clicks with the Control key do.
    virtual void select(std::string_view name, const std::vector<int>& rows) = 0;
    // Brings the pages that hold the control to the front, as the user does to reach it.
    virtual void showPage(std::string_view name) = 0;
    // The mouse comes onto the control, and goes off it.
    virtual void hover(std::string_view name) = 0;
    virtual void unhover(std::string_view name) = 0;
    // Files and folders (full paths) dragged from a file manager over the control and
    // dropped onto it.
    virtual DropAnswer drop(std::string_view name, const std::vector<std::string>& paths) = 0;
    // Clicks the control, which opens a window modally, and runs inside on that window while
    // it is shown; a window that inside leaves open is closed from its title bar afterwards.
    virtual void clickOpeningModal(std::string_view name,
                                   const std::function<void(WindowDriver& modal)>& inside) = 0;
    // Lets the window handle what waits for the current event to end.
    virtual void settle() = 0;

    // Reading what the controls show.
    // An edit's or list's text; the caption of a label, button, frame or page.
    virtual std::string text(std::string_view name) const = 0;
    virtual bool checked(std::string_view name) const = 0;
    virtual int position(std::string_view name) const = 0;
    // A slider's or up-down's lowest and highest position.
    virtual std::pair<int, int> range(std::string_view name) const = 0;
    // A drop-down list's chosen item, an option frame's checked option; the page shown of a
    // Pages control.
    virtual int itemIndex(std::string_view name) const = 0;
    // The items of a list, or the options of an option frame.
    virtual std::vector<std::string> items(std::string_view name) const = 0;
    // The control's own flag, whatever its parents are.
    virtual bool visible(std::string_view name) const = 0;
    // Whether the user can use it: enabled, and every parent too.
    virtual bool enabled(std::string_view name) const = 0;
    // Why no user can reach the control now, in the words of barrierText; empty when one can.
    virtual std::string barrier(std::string_view name) const = 0;
    // Where it lies in its parent.
    virtual Place place(std::string_view name) const = 0;
    virtual std::string hint(std::string_view name) const = 0;
    virtual FontColour fontColour(std::string_view name) const = 0;
    virtual bool underlined(std::string_view name) const = 0;
    // Whether the caption shows whole in the control's width.
    virtual bool captionFits(std::string_view name) const = 0;
    // The control the user sees at a point of the client area (or the named control it is
    // part of).
    virtual std::string controlAt(int x, int y) const = 0;
    // Whether the first control lies above the second where they overlap (both of one
    // parent).
    virtual bool liesAbove(std::string_view upper, std::string_view lower) const = 0;
};

// The main window, and the rules it runs.
class MainWindowDriver : public virtual WindowDriver {
  public:
    virtual TMainForm& mainForm() = 0;
};

// Builds the program's main window in this toolkit over host and seams, both to outlive it,
// and shows it.
std::unique_ptr<MainWindowDriver> openMainWindow(Host& host, Seams& seams);

}  // namespace korvalen::test
