#pragma once

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/control.h"
#include "base/form.h"

namespace korvalen {

// An up-down's width beside its edit, and the narrowest a control laid over a caption's blanks
// gets, at 96 DPI.
inline constexpr int kUpDownWidth = 16;
inline constexpr int kGapMinimumWidth = 24;

// What a toolkit does for the walk over a form's tables: it makes its own control for a row
// and reports what the user does with it; the walk decides the order of everything.
class ControlMaker {
  public:
    virtual ~ControlMaker() = default;
    // Makes the control of a row inside its parent's control, which is made already; an
    // up-down beside its buddy edit, in the edit's parent, right after the edit.
    virtual void make(const Control& row) = 0;
    // Tab stops at the control next, among the reachable ones; containers are those it lies
    // in, outermost first.
    virtual void stopTab(const Control& row, std::span<const std::string_view> containers) = 0;
    // Shows a Pages control's page other than its first at start.
    virtual void openPage(const Control& pages, int page) = 0;
    // Puts the control on top of its siblings made so far.
    virtual void raise(const Control& row) = 0;
    // The run of characters of a check box's caption, as its font draws it, in the check
    // box's parent.
    virtual Place captionGap(const Control& owner, int start, int length) = 0;
    // Moves a made control to place, in its parent.
    virtual void setPlace(const Control& row, const Place& place) = 0;
    // Sends the user's event of the control to the form: form.userEvent(row.name, event),
    // or for an up-down's step form.userStep(row.name, direction).
    virtual void report(const Control& row, Event event) = 0;
};

// Walks a form's tables and has the maker build them: each parent before its rows, the rows
// of one parent made in Tab order (a container's rows right after it) and then stacked in row
// order, the first at the bottom; an up-down right after its edit; a control laid over a
// caption moved over its blanks once the caption is made; and each event that a rule takes
// reported (an up-down's step always).
void walkTables(const Form& form, ControlMaker& maker);

// The events a control of the kind reports: a click for buttons, check boxes, radio buttons
// that become checked and an option frame's options; a change for sliders, lists and edits;
// the mouse coming and going over a label, and its click; an up-down's step (Changing).
std::span<const Event> eventsOf(Kind kind);

// Where a control laid over the blanks gap of its owner's caption stands. Blanks that open the
// caption are taken whole; between words, a control keeps a pixel clear on either side and an
// edit with an up-down two, so that the arrows' frame does not touch the text. The up-down, if
// any, stands within the blanks too, right of the edit.
struct OverCaption {
    Place control;
    Place upDown;
};
OverCaption overCaptionPlace(const Control& row, const Place& gap, bool withUpDown);

}  // namespace korvalen
