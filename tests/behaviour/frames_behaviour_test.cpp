// Every control of a frame stands within the frame's inner edge, on every panel of the main
// window: the controls inside the frame, and the controls of its
// parent laid over it (the radio buttons over a frame that groups them), so that none paints
// over the frame's line. A control hidden at start and a frame laid over another (the groups
// that take each other's place) are left out. And no control lies over an up-down's arrows.
#include "behaviour/window_test.h"

namespace korvalen {
namespace {

// The frame's line lies within its place, this far in from each side but the top.
constexpr int kFrameEdge = 2;

struct Row {
    const Control* control;
    std::string_view parent;  // an up-down's is its edit's
};

std::vector<Row> rowsOf(const std::vector<std::span<const Control>>& tables) {
    std::vector<Row> rows;
    for (const std::span<const Control> table : tables) {
        for (const Control& row : table) {
            rows.push_back({&row, row.parent});
        }
    }
    for (Row& row : rows) {
        if (row.control->kind == Kind::UpDown) {
            for (const Row& edit : rows) {
                if (edit.control->name == row.control->buddy) {
                    row.parent = edit.parent;
                }
            }
        }
    }
    return rows;
}

bool startsInside(const Place& outer, const Place& place) {
    return place.left >= outer.left && place.left < outer.left + outer.width &&
           place.top >= outer.top && place.top < outer.top + outer.height;
}

// The controls that reach past the inner edge of a frame, each as "control in frame".
std::vector<std::string> pastTheirFrames(const test::WindowDriver& window,
                                         const std::vector<Row>& rows) {
    std::vector<std::string> past;
    for (auto frame = rows.begin(); frame != rows.end(); ++frame) {
        const Control& box = *frame->control;
        if (box.kind != Kind::Frame && box.kind != Kind::OptionFrame) {
            continue;
        }
        const Place outer = window.place(box.name);
        for (auto row = rows.begin(); row != rows.end(); ++row) {
            if (!window.visible(row->control->name)) {
                continue;
            }
            Place place = window.place(row->control->name);
            if (row->parent == box.name) {
                place.left += outer.left;
                place.top += outer.top;
            } else if (row <= frame || row->parent != frame->parent ||
                       row->control->kind == Kind::Frame || !startsInside(outer, place)) {
                continue;
            }
            if (place.left < outer.left + kFrameEdge ||
                place.left + place.width > outer.left + outer.width - kFrameEdge ||
                place.top + place.height > outer.top + outer.height - kFrameEdge) {
                past.push_back(std::string(row->control->name) + " in " + std::string(box.name));
            }
        }
    }
    return past;
}

bool overlap(const Place& a, const Place& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The controls that lie over an up-down's arrows, each as "control over up-down".
std::vector<std::string> overUpDowns(const test::WindowDriver& window,
                                     const std::vector<Row>& rows) {
    std::vector<std::string> over;
    for (const Row& upDown : rows) {
        if (upDown.control->kind != Kind::UpDown || !window.visible(upDown.control->name)) {
            continue;
        }
        const Place arrows = window.place(upDown.control->name);
        for (const Row& row : rows) {
            const std::string_view name = row.control->name;
            if (row.control == upDown.control || row.parent != upDown.parent ||
                !window.visible(name) || !overlap(window.place(name), arrows)) {
                continue;
            }
            if (!window.liesAbove(upDown.control->name, name)) {
                over.push_back(std::string(name) + " over " + std::string(upDown.control->name));
            }
        }
    }
    return over;
}

using FrameEdges = test::WindowTest;

TEST_F(FrameEdges, NoControlOfAFrameReachesPastItsInnerEdgeOnAnyPanel) {
    EXPECT_EQ(pastTheirFrames(*window, rowsOf(form().tables())), test::Strings());
}

// An up-down whose edit lies over a check box's caption is reached by a click on its arrows,
// not the check box it lies over.
TEST_F(FrameEdges, NoControlLiesOverTheArrowsOfAnUpDown) {
    EXPECT_EQ(overUpDowns(*window, rowsOf(form().tables())), test::Strings());
}

}  // namespace
}  // namespace korvalen
