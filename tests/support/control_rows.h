#pragma once

#include <QString>

class QWidget;

// The table check the panel tests share: a control's caption, visibility, Top and parent.
namespace korvalen::test {

struct ControlRow {
    const char* name;
    const char* caption;
    bool visible;
    int top = -1;                  // -1 where the window's tables give none
    const char* parent = nullptr;  // the sheet or group it lies on, where the test names one
};

// The text a control shows: a button's or label's text, a group's title, an edit's text.
QString captionOf(const QWidget* control);

// Checks the control of the row, found by name under root, against the row.
void expectControlRow(const QWidget* root, const ControlRow& row);

}  // namespace korvalen::test
