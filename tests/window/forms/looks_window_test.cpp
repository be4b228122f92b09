#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "base/names.h"
#include "forms/about_window.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

using test::GuiTest;

// The controls of the program's own, not the parts Qt builds inside them; the page control
// of the MP3 options tab and the radio buttons of the encoder choice have no name.
bool ours(const QWidget* control) {
    const QString name = control->objectName();
    return !name.startsWith(QStringLiteral("qt_")) &&
           (!name.isEmpty() || qobject_cast<const QRadioButton*>(control) != nullptr ||
            qobject_cast<const QTabWidget*>(control) != nullptr);
}

QString describe(const QWidget* control) {
    return control->objectName().isEmpty()
               ? QStringLiteral("(a %1 in %2)")
                     .arg(QString::fromLatin1(control->metaObject()->className()),
                          control->parentWidget()->objectName())
               : control->objectName();
}

int advance(const QWidget* control, const QString& text) {
    return QFontMetrics(control->font()).horizontalAdvance(text);
}

// Where the caption of a check box or radio button is drawn, after its mark and the style's
// spacing.
QRect captionArea(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    return button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
}

// What is wrong with the caption of a control: empty when it fits its width.
QString captionProblem(const QWidget* control) {
    const auto tooNarrow = [&](const QString& caption, int needed, int has) {
        return QStringLiteral("%1: \"%2\" needs %3 pixels, has %4")
            .arg(describe(control), caption)
            .arg(needed)
            .arg(has);
    };
    if (const auto* button = qobject_cast<const QCheckBox*>(control);
        button != nullptr || qobject_cast<const QRadioButton*>(control) != nullptr) {
        const auto* box = static_cast<const QAbstractButton*>(control);
        const QRect area = captionArea(box);
        const int needed = area.left() + advance(box, box->text());
        return needed <= box->width() ? QString() : tooNarrow(box->text(), needed, box->width());
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        // The style's margin on each side of the caption, within the frame; the style's least
        // width for push buttons is a habit, not the caption's need.
        const QStyle* style = button->style();
        const int needed = advance(button, button->text()) +
                           2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                                style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
        return needed <= button->width() ? QString()
                                         : tooNarrow(button->text(), needed, button->width());
    }
    if (const auto* button = qobject_cast<const QToolButton*>(control)) {
        if (button->text().isEmpty()) {
            return {};
        }
        const QSize needed = button->sizeHint();
        return needed.width() <= button->width() && needed.height() <= button->height()
                   ? QString()
                   : tooNarrow(button->text(), needed.width(), button->width());
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || label->wordWrap()) {
            return {};
        }
        const int has = label->contentsRect().width();
        return advance(label, label->text()) <= has
                   ? QString()
                   : tooNarrow(label->text(), advance(label, label->text()), has);
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        return title.right() < group->width()
                   ? QString()
                   : tooNarrow(group->title(), title.right() + 1, group->width());
    }
    if (const auto* list = qobject_cast<const QComboBox*>(control); list && !list->isEditable()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.frame = list->hasFrame();
        const int has =
            list->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                .width();
        for (int i = 0; i < list->count(); ++i) {
            if (advance(list, list->itemText(i)) > has) {
                return tooNarrow(list->itemText(i), advance(list, list->itemText(i)), has);
            }
        }
        return {};
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        // The frame and the edit's own margin of two pixels on each side.
        const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        const int has = edit->width() - 2 * (frame + 2);
        return advance(edit, edit->text()) <= has
                   ? QString()
                   : tooNarrow(edit->text(), advance(edit, edit->text()), has);
    }
    if (const auto* pages = qobject_cast<const QTabWidget*>(control)) {
        const int needed = pages->tabBar()->sizeHint().width();
        QStringList captions;
        for (int i = 0; i < pages->count(); ++i) {
            captions.append(pages->tabText(i));
        }
        return needed <= pages->width()
                   ? QString()
                   : tooNarrow(captions.join(QStringLiteral(" | ")), needed, pages->width());
    }
    return {};
}

// What is wrong with where a shown control stands: empty when it lies inside its parent. The
// about window's banner is as wide as its picture, which the window cuts at its right edge.
QString placeProblem(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    if (parent == nullptr || control->isWindow() || parent->rect().contains(control->geometry()) ||
        control->objectName() == test::objectName(names::Image1)) {
        return {};
    }
    return QStringLiteral("%1 at (%2,%3 %4x%5) leaves %6 (%7x%8)")
        .arg(describe(control))
        .arg(control->x())
        .arg(control->y())
        .arg(control->width())
        .arg(control->height())
        .arg(describe(parent))
        .arg(parent->width())
        .arg(parent->height());
}

// Every problem of the window's controls: captions that do not fit, hidden ones included,
// and shown controls that stick out of their parent.
QStringList problems(const QWidget* window) {
    QStringList found;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!ours(control)) {
            continue;
        }
        if (QString caption = captionProblem(control); !caption.isEmpty()) {
            found.append(caption);
        }
        if (control->isVisibleTo(window)) {
            if (QString place = placeProblem(control); !place.isEmpty()) {
                found.append(place);
            }
        }
    }
    return found;
}

// A state of the window that moves, shows or relabels controls: a click on a control, or a
// pick in a drop-down list.
struct Layout {
    const char* name;
    std::string_view clicked;
    std::string_view list = {};
    int item = 0;
};

class Looks : public GuiTest, public testing::WithParamInterface<Layout> {};

TEST_P(Looks, EveryCaptionFitsAndEveryShownControlLiesInsideItsParent) {
    const Layout& layout = GetParam();
    if (!layout.clicked.empty()) {
        bringToFront(layout.clicked);
        click(layout.clicked);
    }
    if (!layout.list.empty()) {
        pick(layout.list, layout.item);
    }
    for (OutputFormat format : {OutputFormat::Mp3, OutputFormat::Faac, OutputFormat::Nero,
                                OutputFormat::WavPack, OutputFormat::Tta, OutputFormat::Wav}) {
        // Every panel is checked in the layout, whichever of them is seen.
        form->panelWidget(format)->setVisible(true);
    }
    const QStringList found = problems(form.get());
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Window, Looks,
                         testing::Values(Layout{"AtStart", {}},
                                         Layout{"Mp3Abr", names::RadioButtonABR},
                                         Layout{"Mp3Vbr", names::RadioButtonVBR},
                                         Layout{"Mp3FreeFormatCbr", names::CheckBoxCBR_format},
                                         Layout{"Mp3Mpeg2", {}, names::ComboBoxLame, 1},
                                         Layout{"FaacAbr", names::RadioButtonAAC_abr},
                                         Layout{"NeroAbr", names::RadioButtonNeroA},
                                         Layout{"NeroCbr", names::RadioButtonNeroC},
                                         Layout{"WavPackHybrid", names::RadioButtonWV_hybrid},
                                         Layout{"LargeInputView", names::SpeedButtonView},
                                         Layout{"CodecPanel", names::SpeedButtonCodec}),
                         [](const auto& row) { return row.param.name; });

using Captions = GuiTest;

// The suite runs again with QT_SCALE_FACTOR=2 (see tests/CMakeLists.txt).
TEST_F(Captions, AreCheckedAtTheScaleAsked) {
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    EXPECT_EQ(form->devicePixelRatioF(), scale);
    EXPECT_EQ(form->grab().size(), form->size() * scale);
}

TEST_F(Captions, OfTheAboutWindowFitAndItsControlsLieInside) {
    AboutWindow about(form.get(), seams);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QStringList found = problems(&about);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Captions, OfEverySliderLabelFitAtEveryPosition) {
    for (std::string_view name :
         {names::TrackBarCBR, names::TrackBarSpeed, names::TrackBarVBR, names::TrackBarAAC,
          names::TrackBarWV, names::TrackBarWV_sn, names::TrackBarNero}) {
        auto* slider = find<QSlider>(name);
        ASSERT_NE(slider, nullptr);
        for (int version : {0, 1}) {
            pick(names::ComboBoxLame, version);
            for (int position = slider->minimum(); position <= slider->maximum(); ++position) {
                // Dragged there, so that the label follows as the user sees it.
                slider->setSliderDown(true);
                slider->setSliderPosition(position);
                slider->setSliderDown(false);
                for (const QLabel* label : slider->parentWidget()->findChildren<QLabel*>()) {
                    const QString problem = captionProblem(label);
                    EXPECT_TRUE(problem.isEmpty())
                        << name << " at " << position << ": " << problem.toStdString();
                }
            }
        }
    }
}

// A caption with a run of blanks that another control fills, so that the line reads on.
struct Overlay {
    std::string_view box;
    std::vector<std::string_view> controls;  // side by side, in the gap
};

class CaptionGaps : public GuiTest, public testing::WithParamInterface<Overlay> {};

TEST_P(CaptionGaps, TheOverlaidControlLiesInsideTheCaptionsBlankRun) {
    auto* box = find<QCheckBox>(GetParam().box);
    ASSERT_NE(box, nullptr);
    const QString caption = box->text();
    // The longest run of blanks, ideographic ones included.
    qsizetype start = -1;
    qsizetype length = 0;
    for (qsizetype i = 0; i < caption.size();) {
        qsizetype end = i;
        while (end < caption.size() && caption[end].isSpace()) {
            ++end;
        }
        if (end - i > length) {
            start = i;
            length = end - i;
        }
        i = end > i ? end : i + 1;
    }
    ASSERT_GE(length, 2) << "a caption with a gap";
    const int left = box->x() + captionArea(box).left() + advance(box, caption.left(start));
    const int right = left + advance(box, caption.mid(start, length));

    QRect filled;
    for (std::string_view name : GetParam().controls) {
        auto* control = find<QWidget>(name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget(), box->parentWidget()) << name;
        filled = filled.united(control->geometry());
    }
    EXPECT_GE(filled.left(), left) << "the control leaves the words before the gap in sight";
    EXPECT_LE(filled.right(), right) << "and those after it";
    EXPECT_LT(filled.top(), box->geometry().bottom());
    EXPECT_GT(filled.bottom(), box->geometry().top()) << "on the caption's line";
}

INSTANTIATE_TEST_SUITE_P(
    Panels, CaptionGaps,
    testing::Values(Overlay{names::CheckBoxATHlower, {names::EditATH, names::UpDownATH}},
                    Overlay{names::CheckBoxMpeg, {names::ComboBoxMpeg}},
                    Overlay{names::CheckBoxNero2pass2, {names::EditNero2pass}}),
    [](const auto& row) { return std::string(row.param.box); });

}  // namespace
}  // namespace korvalen
