#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRect>
#include <QSlider>
#include <QStringList>
#include <QTabWidget>

#include "base/control.h"

// Builders for the controls of the window: each gives the control its objectName (the name
// handlers and tests know it by), its parent and its place in the parent's client area.
namespace korvalen {

QGroupBox* makeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect place);
// Check boxes and radio buttons react to a click anywhere in their place.
QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption, QRect place,
                        bool checked = false);
QRadioButton* makeRadioButton(QWidget* parent, const char* name, const QString& caption,
                              QRect place, bool checked = false);
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect place);
// A drop-down list: the user picks one of the items.
QComboBox* makeDropDownList(QWidget* parent, const char* name, const QStringList& items,
                            int itemIndex, QRect place);
// An edit that takes typed and pasted text, but no drops.
QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& text, QRect place);
// A horizontal slider with ticks below it; line and page size as given.
QSlider* makeTrackBar(QWidget* parent, const char* name, int min, int max, int position,
                      QRect place, int lineSize = 1, int pageSize = 1);
// A sunken line along the bottom edge (horizontal) or the left edge (vertical) of place.
QFrame* makeBevel(QWidget* parent, const char* name, QRect place, bool vertical = false);

// Gives a control's text one of the colours of the tables; fontColourOf reads it back.
void setFontColour(QWidget* control, FontColour colour);
FontColour fontColourOf(const QWidget* control);

// Makes a control on a tab sheet opaque in the sheet's own colour, so that it covers the
// controls beneath it (Qt draws a control with no background of its own transparent).
void coverLikeTabSheet(QWidget* control);

// Takes the controls inside container out of the Tab order (a control that covers them hides
// them from the user), or gives them back their places.
void setTabStops(QWidget* container, bool stops);

}  // namespace korvalen
