/*
 * Keeps one window's control tables and the rules bound to control events, and runs those rules
 * when the user acts. addTable translates rows into the current language when a catalog is loaded,
 * keeping the copies in deques so that earlier spans and views stay valid, then indexes each row
 * by name. addBindings maps a name-and-event key to a rule. userEvent and userStep are the entry
 * points and catch every exception for the seams' error display, while raise runs follow-ups and
 * lets exceptions pass. changing and refuseChange share allowChange_, which lets a Changing rule
 * veto a step.
 */
#include "base/form.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "base/up_down.h"
#include "lang/catalog.h"
#include "lang/language.h"

namespace korvalen {
namespace {

// Where the blanks of a caption lie, in characters: the longest run of blanks and
// ideographic blanks. Length 0 when it has none.
CaptionGap blanksOf(std::string_view caption) {
    // An ideographic blank is one character of three UTF-8 bytes.
    constexpr std::string_view kIdeographicBlank = "\u3000";
    CaptionGap best{};
    int character = 0;
    int runStart = 0;
    int runLength = 0;
    for (std::size_t at = 0; at < caption.size();) {
        std::size_t size = 1;
        bool blank = caption[at] == ' ';
        if (caption.substr(at).starts_with(kIdeographicBlank)) {
            size = kIdeographicBlank.size();
            blank = true;
        } else {
            // The lead byte of UTF-8 tells the character's length.
            const auto lead = static_cast<unsigned char>(caption[at]);
            // Continuation bytes (0x80 to 0xbf) fall through to a size of 1.
            size = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
        }
        if (blank) {
            // runStart is taken only at the first blank of a run. For "a  b" the run starts at
            // character 1.
            runStart = runLength == 0 ? character : runStart;
            ++runLength;
            // Strictly greater, so of two equally long runs the first wins; "a  b" gives start 1
            // and length 2.
            if (runLength > best.length) {
                best.start = runStart;
                best.length = runLength;
            }
        } else {
            runLength = 0;
        }
        ++character;
        at += size;
    }
    return best;
}

// The key joins the name and the event's number, for example "Button1/0" for Click, the first
// enumerator. Rules are therefore found by a plain string lookup.
std::string ruleKey(std::string_view name, Event event) {
    std::string key(name);
    key += '/';
    key += std::to_string(static_cast<int>(event));
    return key;
}

}  // namespace

Form::Form(FormView& view, Seams& seams) : view_(view), seams_(seams) {}

std::span<const Control> Form::translated(std::span<const Control> rows) {
    // With no catalog, the caller's rows are used as they are, and no copy is kept.
    if (lang::currentCatalog() == nullptr) {
        return rows;
    }
    // Each table's copy gets its own deque element. Appending to a deque leaves earlier elements
    // in place, so spans handed out before stay valid.
    std::vector<Control>& copy = translatedRows_.emplace_back(rows.begin(), rows.end());
    for (Control& row : copy) {
        row.caption = lang::translate(row.caption);
        row.hint = lang::translate(row.hint);
        row.accessibleName = lang::translate(row.accessibleName);
        if (!row.items.empty()) {
            // Translated item lists live in translatedItems_ for the form's whole life, so
            // row.items can refer to them.
            std::vector<std::string_view>& items = translatedItems_.emplace_back();
            for (const std::string_view item : row.items) {
                items.push_back(lang::translate(item));
            }
            row.items = items;
        }
    }
    // A control over a caption's blanks lies over the blanks of the translated caption.
    for (Control& row : copy) {
        if (row.gap.owner.empty()) {
            continue;
        }
        // The owner is sought in this table's copy first, because this table's rows are not yet in
        // rows_. That search also finds the translated caption.
        const auto owner = std::find_if(copy.begin(), copy.end(), [&](const Control& other) {
            return other.name == row.gap.owner;
        });
        // Otherwise an earlier table's row is used through find.
        const Control* ownerRow = owner != copy.end() ? &*owner : find(row.gap.owner);
        if (ownerRow != nullptr) {
            const CaptionGap blanks = blanksOf(ownerRow->caption);
            // If the translated caption has no blanks, the gap keeps the position it was tabled
            // with.
            if (blanks.length > 0) {
                row.gap.start = blanks.start;
                row.gap.length = blanks.length;
            }
        }
    }
    return copy;
}

void Form::addTable(std::span<const Control> source) {
    // The table is recorded before its names are indexed. A duplicate name throws after earlier
    // rows of the same table were already added.
    const std::span<const Control> rows = translated(source);
    tables_.push_back(rows);
    for (const Control& row : rows) {
        // rows_ keys are views of the row's own name, so the rows must stay where they are.
        if (!rows_.emplace(row.name, &row).second) {
            throw std::logic_error("the control " + std::string(row.name) + " is tabled twice");
        }
    }
}

void Form::addBindings(std::span<const Binding> bindings) {
    for (const Binding& binding : bindings) {
        bindings_.push_back(binding);
        // A second binding of the same control and event replaces the rule in rules_, while
        // bindings_ keeps both.
        rules_[ruleKey(binding.control, binding.event)] = binding.rule;
    }
}

const Control* Form::find(std::string_view name) const {
    const auto found = rows_.find(name);
    return found != rows_.end() ? found->second : nullptr;
}

const Control& Form::control(std::string_view name) const {
    if (const Control* row = find(name)) {
        return *row;
    }
    throw std::out_of_range("no control " + std::string(name));
}

std::vector<const Control*> Form::children(std::string_view parent) const {
    std::vector<const Control*> found;
    for (const std::span<const Control> table : tables_) {
        for (const Control& row : table) {
            // Unnamed rows are left out; tables are scanned in the order they were added.
            if (row.parent == parent && !row.name.empty()) {
                found.push_back(&row);
            }
        }
    }
    return found;
}

bool Form::binds(std::string_view name, Event event) const {
    return rules_.contains(ruleKey(name, event));
}

void Form::raise(std::string_view name, Event event) {
    const auto found = rules_.find(ruleKey(name, event));
    if (found == rules_.end()) {
        // An event with no rule does nothing.
        return;
    }
    // A control the rules know only by its binding (a toolkit's own) has no row: its sender
    // then carries only its name.
    const Control* row = find(name);
    const Control unnamed{.name = name};
    // The rule gets the control's row when a table holds it.
    found->second(*this, row != nullptr ? *row : unnamed);
}

bool Form::changing(std::string_view name) {
    // Reset before each rule so that an earlier refusal does not carry over; with no Changing rule
    // the answer is true.
    allowChange_ = true;
    raise(name, Event::Changing);
    return allowChange_;
}

void Form::userEvent(std::string_view name, Event event) {
    try {
        raise(name, event);
    } catch (...) {
        showException();
    }
}

void Form::userStep(std::string_view upDown, int direction) {
    try {
        stepUpDown(*this, control(upDown), direction);
    } catch (...) {
        showException();
    }
}

void Form::showException() {
    try {
        // A bare rethrow works only while an exception is being handled, so this is called only
        // from catch blocks.
        throw;
    } catch (const std::exception& exception) {
        seams_.showError(exception.what());
    } catch (...) {
        // Not a standard exception: shown with an empty text.
        seams_.showError({});
    }
}

void movePosition(Form& form, std::string_view name, int position) {
    // The view replaces a position beyond an end with that end. A slider at max 10 moved to 12
    // stays at 10, and no Change is raised.
    const int before = form.view().position(name);
    form.view().setPosition(name, position);
    if (form.view().position(name) != before) {
        form.raise(name, Event::Change);
    }
}

std::string_view windowCaption(const Window& window) {
    return lang::translate(window.caption);
}

void setTop(FormView& view, std::string_view name, int top) {
    // Read the whole place first so that only top changes.
    Place place = view.place(name);
    place.top = top;
    view.setPlace(name, place);
}

}  // namespace korvalen
