#include "qt/style.h"

#include <QProxyStyle>
#include <QStyleFactory>

namespace korvalen {
namespace {

// Seven pixels either side of a tab's caption; Fusion's own twelve make the three tabs of the
// MP3 options and of the decode panel wider than their panel.
constexpr int kTabCaptionMargins = 14;
// Between the mark of a check box or radio button and its caption, as in the window this
// program follows; Fusion's six leave the longest captions a few pixels short of their place.
constexpr int kMarkSpacing = 4;

class ProgramStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
            case PM_TabBarTabHSpace:
                return kTabCaptionMargins;
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing:
                return kMarkSpacing;
            default:
                break;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

QStyle* createProgramStyle() {
    return new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

}  // namespace korvalen
