#pragma once

#include <span>
#include <string_view>

#include "base/names.h"

// The window as data: one row per control, written once for every toolkit. A row says what
// the control is, where it lies and how it starts; the rules (base/form.h) say what it does.
namespace korvalen {

// What a control is. Each kind is described here once, so that every toolkit builds the
// same control from a row.
enum class Kind {
    // A stack of pages with a tab each; one page shows at a time, chosen by its tab.
    Pages,
    // One page of a Pages control; holds controls. Its caption is its tab's.
    Page,
    // A frame with a caption along its top edge, drawn with the system's group look. It holds
    // the controls whose parent it is: they move, hide and clip with it. Controls of its own
    // parent may be laid over it (a frame around radio buttons that are its siblings).
    Frame,
    // A frame with a caption that holds radio buttons of its own, one per item; the chosen
    // item is its item index, and the buttons have no names of their own.
    OptionFrame,
    // Text the user reads; its caption.
    Label,
    // A mark the user sets and clears, with its caption beside it; a click anywhere in its
    // place toggles it.
    CheckBox,
    // A mark that is one of the radio buttons sharing its parent: checking one clears the
    // others. A click anywhere in its place checks it; the arrow keys move the check.
    RadioButton,
    // A button with a caption, drawn with the system's button look.
    Button,
    // A button showing a picture, and at most a short caption beside it. Flat unless raised:
    // a flat one draws no border until the mouse is over it. Tab reaches it; Space, Enter and
    // Return press it. Its hint is also its name for a screen reader.
    PictureButton,
    // A horizontal slider with ticks below it: a position from min to max. The arrow keys
    // move it by the line size, the page keys and clicks beside the thumb by the page size,
    // Home and End to its ends.
    Slider,
    // One line of text the user types. Text the program sets is not checked.
    Edit,
    // Two arrows standing right beside its buddy edit, as tall as it, stepping the whole
    // number in the edit; the Up and Down keys in the edit step it too.
    UpDown,
    // A closed list of items of which one is chosen: its item index.
    DropDownList,
    // An edit with a drop-down list of earlier entries; its text is what counts. Picking an
    // entry takes its text; typing never completes or changes the text.
    EditableList,
    // A list of texts of a fixed item height, one or several of them selected.
    ListBox,
    // A sunken line along the bottom edge of its place, or along the left edge when vertical.
    Line,
    // A picture, drawn to fill its place.
    Picture,
};

// A place in the parent's client area, in pixels at 96 dots per inch.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const Place&) const = default;
};

// The system colours a control's text can take: the text of windows, the dimmed text of an
// inactive caption (a label beside a disabled edit), and the pure blue of a link under the
// mouse.
enum class FontColour { WindowText, InactiveCaptionText, LinkBlue };

enum class Align { Left, Centre, Right };

// A control laid over the blanks of a check box's caption, so that it reads as part of the
// caption's line: the blanks start at character start of the owner's caption and run for
// length characters. Each toolkit measures them with its own font.
struct CaptionGap {
    std::string_view owner;
    int start = 0;
    int length = 0;
};

// One control. Rows of one parent stand in their stacking order, bottom to top: a later row
// lies above an earlier one where they overlap. Tab visits a parent's rows in row order,
// unless they carry Tab orders of their own (all of a parent's rows, or none).
struct Control {
    Kind kind = Kind::Label;
    std::string_view name{};    // the objectName; what rules and tests know it by
    std::string_view parent{};  // a Pages, Page, Frame or OptionFrame; "" for the window
    // UTF-8. A label's, button's, frame's or page's caption; an edit's text at start.
    std::string_view caption{};
    Place place{};
    int min = 0;  // sliders and up-downs
    int max = 0;
    // A slider's or up-down's position, or a list's item index, at start (-1: none chosen);
    // the page a Pages control shows at start.
    int position = 0;
    std::span<const std::string_view> items{};  // drop-down lists and option frames
    bool checked = false;
    std::string_view hint{};  // shown by the control itself, lines split by a line feed
    bool visible = true;
    bool enabled = true;
    int tabOrder = -1;  // the place in its parent's Tab order; -1: in row order
    bool tabStop = true;
    FontColour fontColour = FontColour::WindowText;
    bool digitsOnly = false;  // an edit refuses typed characters other than 0 to 9
    int maxLength = 0;        // an edit's longest text; 0 for no limit
    int tag = 0;              // a number a shared rule tells its senders apart by
    // A picture button's or picture's image, by its name ("convert"); each toolkit draws it
    // from the same source.
    std::string_view picture{};
    // What a screen reader says for a picture button that has no hint.
    std::string_view accessibleName{};
    bool flat = true;          // picture buttons
    bool multiSelect = false;  // list boxes
    // A list box of a few lines that differ in length: each is measured, so that the list
    // scrolls to the widest. A long list measures its first line for all.
    bool measureEachLine = false;
    int lineSize = 1;           // sliders: the arrow keys' step, and the tick interval
    int pageSize = 1;           // sliders: the page keys' step
    bool positionTip = false;   // a slider shows its position beside the thumb while dragged
    std::string_view buddy{};   // an up-down's edit
    bool wrap = false;          // an up-down goes round from one end to the other
    int increment = 1;          // an up-down's step
    Align align = Align::Left;  // labels
    bool autoSize = false;      // a label as wide as its caption, never narrower than its place
    bool opaque = false;        // a frame that covers what lies beneath it
    bool vertical = false;      // lines
    CaptionGap gap{};           // where the control lies over another's caption
    // Whether the toolkit gives the control its name. A control that the window this program
    // follows leaves unnamed (an inner page control) keeps the name only as its key here.
    bool named = true;

    // Modifiers, so that a table's row reads on one line: each returns the row changed.
    constexpr Control hidden() const { return with(&Control::visible, false); }
    constexpr Control disabled() const { return with(&Control::enabled, false); }
    constexpr Control ticked() const { return with(&Control::checked, true); }
    constexpr Control captioned(std::string_view text) const {
        return with(&Control::caption, text);
    }
    constexpr Control hinted(std::string_view text) const { return with(&Control::hint, text); }
    constexpr Control tagged(int value) const { return with(&Control::tag, value); }
    constexpr Control tabbed(int order) const { return with(&Control::tabOrder, order); }
    constexpr Control untabbed() const { return with(&Control::tabStop, false); }
    constexpr Control coloured(FontColour colour) const {
        return with(&Control::fontColour, colour);
    }
    constexpr Control digits() const { return with(&Control::digitsOnly, true); }
    constexpr Control limited(int length) const { return with(&Control::maxLength, length); }
    constexpr Control raised() const { return with(&Control::flat, false); }
    constexpr Control aligned(Align to) const { return with(&Control::align, to); }
    constexpr Control autoSized() const { return with(&Control::autoSize, true); }
    constexpr Control covering() const { return with(&Control::opaque, true); }
    constexpr Control overCaption(std::string_view owner, int start, int length) const {
        return with(&Control::gap, CaptionGap{owner, start, length});
    }
    constexpr Control steps(int line, int page) const {
        return with(&Control::lineSize, line).with(&Control::pageSize, page);
    }
    constexpr Control tipped() const { return with(&Control::positionTip, true); }
    constexpr Control measuringEachLine() const { return with(&Control::measureEachLine, true); }
    constexpr Control wrapping() const { return with(&Control::wrap, true); }
    constexpr Control spoken(std::string_view words) const {
        return with(&Control::accessibleName, words);
    }
    // A Pages control that shows another page than its first at start.
    constexpr Control onPage(int page) const { return with(&Control::position, page); }
    constexpr Control nameless() const { return with(&Control::named, false); }

    // The row with one field changed.
    template <typename Field, typename Value>
    constexpr Control with(Field Control::*field, Value value) const {
        Control changed = *this;
        changed.*field = value;
        return changed;
    }
};

// Row makers, one per kind: the name, the parent and what every control of the kind has.
constexpr Control pages(std::string_view name, std::string_view parent, Place place) {
    return {.kind = Kind::Pages, .name = name, .parent = parent, .place = place};
}
// A page's place is its Pages control's; its rows stand in the order of the tabs.
constexpr Control page(std::string_view name, std::string_view parent, std::string_view caption) {
    return {.kind = Kind::Page, .name = name, .parent = parent, .caption = caption};
}
constexpr Control frame(std::string_view name, std::string_view parent, std::string_view caption,
                        Place place) {
    return {
        .kind = Kind::Frame, .name = name, .parent = parent, .caption = caption, .place = place};
}
constexpr Control optionFrame(std::string_view name, std::string_view parent,
                              std::string_view caption, std::span<const std::string_view> items,
                              int itemIndex, Place place) {
    return {.kind = Kind::OptionFrame,
            .name = name,
            .parent = parent,
            .caption = caption,
            .place = place,
            .position = itemIndex,
            .items = items};
}
constexpr Control label(std::string_view name, std::string_view parent, std::string_view caption,
                        Place place) {
    return {
        .kind = Kind::Label, .name = name, .parent = parent, .caption = caption, .place = place};
}
constexpr Control checkBox(std::string_view name, std::string_view parent, std::string_view caption,
                           Place place) {
    return {
        .kind = Kind::CheckBox, .name = name, .parent = parent, .caption = caption, .place = place};
}
constexpr Control radioButton(std::string_view name, std::string_view parent,
                              std::string_view caption, Place place) {
    return {.kind = Kind::RadioButton,
            .name = name,
            .parent = parent,
            .caption = caption,
            .place = place};
}
constexpr Control button(std::string_view name, std::string_view parent, std::string_view caption,
                         Place place) {
    return {
        .kind = Kind::Button, .name = name, .parent = parent, .caption = caption, .place = place};
}
constexpr Control pictureButton(std::string_view name, std::string_view parent,
                                std::string_view picture, Place place) {
    return {.kind = Kind::PictureButton,
            .name = name,
            .parent = parent,
            .place = place,
            .picture = picture};
}
constexpr Control slider(std::string_view name, std::string_view parent, int min, int max,
                         int position, Place place) {
    return {.kind = Kind::Slider,
            .name = name,
            .parent = parent,
            .place = place,
            .min = min,
            .max = max,
            .position = position};
}
constexpr Control edit(std::string_view name, std::string_view parent, std::string_view text,
                       Place place) {
    return {.kind = Kind::Edit, .name = name, .parent = parent, .caption = text, .place = place};
}
// Its place is beside its buddy: the toolkit puts it there, 16 pixels wide.
constexpr Control upDown(std::string_view name, std::string_view buddy, int min, int max,
                         int position) {
    return {.kind = Kind::UpDown,
            .name = name,
            .min = min,
            .max = max,
            .position = position,
            .buddy = buddy};
}
constexpr Control dropDownList(std::string_view name, std::string_view parent,
                               std::span<const std::string_view> items, int itemIndex,
                               Place place) {
    return {.kind = Kind::DropDownList,
            .name = name,
            .parent = parent,
            .place = place,
            .position = itemIndex,
            .items = items};
}
constexpr Control editableList(std::string_view name, std::string_view parent, Place place) {
    return {.kind = Kind::EditableList, .name = name, .parent = parent, .place = place};
}
constexpr Control listBox(std::string_view name, std::string_view parent, Place place,
                          bool multiSelect) {
    return {.kind = Kind::ListBox,
            .name = name,
            .parent = parent,
            .place = place,
            .multiSelect = multiSelect};
}
constexpr Control line(std::string_view name, std::string_view parent, Place place,
                       bool vertical = false) {
    return {
        .kind = Kind::Line, .name = name, .parent = parent, .place = place, .vertical = vertical};
}
constexpr Control picture(std::string_view name, std::string_view parent, std::string_view image,
                          Place place) {
    return {
        .kind = Kind::Picture, .name = name, .parent = parent, .place = place, .picture = image};
}

// Whether controls of the kind hold other controls.
constexpr bool isContainer(Kind kind) {
    return kind == Kind::Pages || kind == Kind::Page || kind == Kind::Frame ||
           kind == Kind::OptionFrame;
}

// A window: its caption, its client size (fixed) and where it opens.
struct Window {
    std::string_view name{};
    std::string_view caption{};
    int width = 0;
    int height = 0;
    bool minimizeButton = false;    // beside the system menu; no window has a maximise button
    bool centredOverOwner = false;  // else centred on the desktop
    // The font of its controls: its face, where the system has it, and its height in pixels
    // at 96 dots per inch (8 points). Japanese captions come from the system's Japanese font.
    std::string_view font = "Tahoma";
    int fontPixels = 11;
};

}  // namespace korvalen
