/*
 * Factory helpers that create Qt controls as children of a given parent, name them, give them a
 * fixed geometry and apply the few start-up properties each kind takes. Every maker goes through
 * placed, so naming and positioning happen in one place before the control's own setters run.
 * Under Qt's parent-child rules the parent passed to each constructor owns the new widget.
 */
#include "controls/build.h"

namespace korvalen {
namespace {

// Shared by the makers: the name's bytes are read as Latin-1, and the same pointer is returned so
// that a maker can go on setting it up.
template <typename W>
W* placed(W* control, const char* name, QRect place) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

}  // namespace

QGroupBox* makeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect place) {
    return placed(new QGroupBox(caption, parent), name, place);
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption, QRect place,
                        bool checked) {
    auto* box = placed(new QCheckBox(caption, parent), name, place);
    box->setChecked(checked);
    return box;
}

QRadioButton* makeRadioButton(QWidget* parent, const char* name, const QString& caption,
                              QRect place, bool checked) {
    auto* button = placed(new QRadioButton(caption, parent), name, place);
    button->setChecked(checked);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect place) {
    return placed(new QLabel(caption, parent), name, place);
}

QComboBox* makeDropDownList(QWidget* parent, const char* name, const QStringList& items,
                            int itemIndex, QRect place) {
    // Items are added before the index is set, so itemIndex refers to one of them; up to 20 rows
    // show before the popup scrolls.
    auto* list = placed(new QComboBox(parent), name, place);
    list->addItems(items);
    list->setCurrentIndex(itemIndex);
    list->setMaxVisibleItems(20);
    return list;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& text, QRect place) {
    return placed(new QLineEdit(text, parent), name, place);
}

QSlider* makeTrackBar(QWidget* parent, const char* name, int min, int max, int position,
                      QRect place, int lineSize, int pageSize) {
    auto* slider = placed(new QSlider(Qt::Horizontal, parent), name, place);
    // The range is set before the value so that position is clamped into min..max, not into the
    // default range; ticks fall every lineSize, so 0..320 with lineSize 32 draws 11 ticks.
    slider->setRange(min, max);
    slider->setValue(position);
    slider->setSingleStep(lineSize);
    slider->setPageStep(pageSize);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(lineSize);
    return slider;
}

QFrame* makeBevel(QWidget* parent, const char* name, QRect place, bool vertical) {
    auto* line = placed(new QFrame(parent), name, place);
    // A sunken line drawn by the frame itself, vertical or horizontal as asked.
    line->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QWidget* addTabSheet(QTabWidget* pageControl, const char* name, const QString& caption) {
    // Unlike the other makers the sheet gets no geometry, because the tab widget lays out its
    // pages.
    auto* sheet = new QWidget(pageControl);
    sheet->setObjectName(QString::fromLatin1(name));
    pageControl->addTab(sheet, caption);
    return sheet;
}

}  // namespace korvalen
