#include "base/form.h"

#include <exception>
#include <stdexcept>

#include "base/up_down.h"

namespace korvalen {
namespace {

std::string ruleKey(std::string_view name, Event event) {
    std::string key(name);
    key += '/';
    key += std::to_string(static_cast<int>(event));
    return key;
}

}  // namespace

Form::Form(FormView& view, Seams& seams) : view_(view), seams_(seams) {}

void Form::addTable(std::span<const Control> rows) {
    tables_.push_back(rows);
    for (const Control& row : rows) {
        if (!rows_.emplace(row.name, &row).second) {
            throw std::logic_error("the control " + std::string(row.name) + " is tabled twice");
        }
    }
}

void Form::addBindings(std::span<const Binding> bindings) {
    for (const Binding& binding : bindings) {
        bindings_.push_back(binding);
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
        return;
    }
    // A control the rules know only by its binding (a toolkit's own) has no row: its sender
    // then carries only its name.
    const Control* row = find(name);
    const Control unnamed{.name = name};
    found->second(*this, row != nullptr ? *row : unnamed);
}

bool Form::changing(std::string_view name) {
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
        throw;
    } catch (const std::exception& exception) {
        seams_.showError(exception.what());
    } catch (...) {
        // Not a standard exception: shown with an empty text.
        seams_.showError({});
    }
}

void movePosition(Form& form, std::string_view name, int position) {
    const int before = form.view().position(name);
    form.view().setPosition(name, position);
    if (form.view().position(name) != before) {
        form.raise(name, Event::Change);
    }
}

void setTop(FormView& view, std::string_view name, int top) {
    Place place = view.place(name);
    place.top = top;
    view.setPlace(name, place);
}

}  // namespace korvalen
