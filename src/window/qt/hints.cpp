/*
 * Sets how hints time themselves across the whole application. A proxy style answers the tooltip
 * wake-up delay with kHintPause and leaves every other style question to the base style. An event
 * filter on the application catches each tooltip event and shows the widget's hint itself, with
 * kHintHidePause as its display time. installHintTiming puts both in place and should run once,
 * before any hint is shown.
 */
#include "qt/hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace korvalen {
namespace {

class HintStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Only the pause before a hint appears is changed; every other hint passes through to the
        // base style below.
        if (hint == SH_ToolTip_WakeUpDelay) {
            return kHintPause;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Shows every hint for the same time, whatever its length.
class HintFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The event is taken (true) only when a widget has hint text; events without one, or aimed
        // at objects that are not widgets, go on to the usual handling.
        if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (!widget->toolTip().isEmpty()) {
                const auto* help = static_cast<QHelpEvent*>(event);
                QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(),
                                   kHintHidePause);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void installHintTiming(QApplication& application, QStyle* baseStyle) {
    // QApplication takes ownership of the style, and the proxy takes ownership of baseStyle. The
    // filter is parented to the application, so it lives as long as the application does.
    QApplication::setStyle(new HintStyle(baseStyle));
    application.installEventFilter(new HintFilter(&application));
}

}  // namespace korvalen
