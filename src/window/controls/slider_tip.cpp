/*
 * Shows a slider's position in a tooltip beside the thumb while the user drags it. showTip builds
 * a style option carrying the given position, then asks the style for the thumb's rectangle at
 * that point.
 */
#include "controls/slider_tip.h"

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

namespace korvalen {
namespace {

void showTip(QSlider* slider, int position) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    // The dragged position is used instead of the slider's value, so the thumb rectangle matches
    // where it is being dragged.
    option.sliderPosition = position;
    option.sliderValue = position;
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.upsideDown = slider->invertedAppearance();
    option.subControls = QStyle::SC_SliderHandle;
    const QRect thumb = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                        QStyle::SC_SliderHandle, slider);
    // The tip is placed 4 pixels right of the thumb, level with its top.
    QToolTip::showText(slider->mapToGlobal(QPoint(thumb.right() + 4, thumb.top())),
                       QString::number(position), slider);
}

}  // namespace

void showPositionWhileDragged(QSlider* slider) {
    // The slider is the context, so these connections end when it is destroyed.
    QObject::connect(slider, &QSlider::sliderPressed, slider,
                     [slider] { showTip(slider, slider->sliderPosition()); });
    QObject::connect(slider, &QSlider::sliderMoved, slider,
                     [slider](int position) { showTip(slider, position); });
    QObject::connect(slider, &QSlider::sliderReleased, slider, [] { QToolTip::hideText(); });
}

}  // namespace korvalen
