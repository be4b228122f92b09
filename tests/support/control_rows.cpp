/*
 * Checks a panel's controls against rows of a table. Each row names a control, which is found
 * under a root widget. Its caption is read according to its widget type, then compared with the
 * row together with its visibility and, where the row gives them, its Top and its parent's name.
 */
#include "support/control_rows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace korvalen::test {

QString captionOf(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        return group->title();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    return {};
}

void expectControlRow(const QWidget* root, const ControlRow& row) {
    const auto* control = root->findChild<const QWidget*>(QString::fromLatin1(row.name));
    ASSERT_NE(control, nullptr) << "no control " << row.name;
    EXPECT_EQ(captionOf(control), QString::fromUtf8(row.caption));
    // isHidden reads only the control's own hidden flag, so a control inside a hidden parent still
    // counts as visible.
    EXPECT_EQ(!control->isHidden(), row.visible);
    // A negative Top means the table gives none, and the check is skipped; y() is measured from
    // the parent widget.
    if (row.top >= 0) {
        EXPECT_EQ(control->y(), row.top);
    }
    if (row.parent != nullptr) {
        EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(row.parent));
    }
}

}  // namespace korvalen::test
