// The up-down's behaviour over a view held in memory: the number in its edit, the Changing
// rule before a step, the ends, the wrap and the edit's Change rule after it.
#include "base/up_down.h"

#include <gtest/gtest.h>

#include "base/form.h"
#include "support/form/memory_view.h"
#include "support/form/scripted_seams.h"

namespace korvalen {
namespace {

// Two edit and up-down pairs with range 1 to 1000 starting at 500, and only the second wraps. The
// up-down has no place of its own: the first test expects it at the edit's right edge, left 10 +
// 50 = 60, 16 wide and as tall as the edit, 21.
constexpr Control kControls[] = {
    edit("EditPlain", "", "", {10, 10, 50, 21}),
    upDown("UpDownPlain", "EditPlain", 1, 1000, 500),
    edit("EditWrap", "", "", {10, 40, 50, 21}),
    upDown("UpDownWrap", "EditWrap", 1, 1000, 500).wrapping(),
};

// What the rules bound below saw, in order.
std::vector<std::string> seen;
// What the Changing rule does: nothing, refuse, or put 700 into the edit and adopt it.
enum class Changing { Allow, Refuse, Adopt700, Throw };
// Both this and seen are globals shared by every test, so the fixture resets them before each one.
Changing changing = Changing::Allow;

void upDownChanging(Form& form, const Control& sender) {
    // Records the edit's text before the step, so the tests can see which number a step starts
    // from.
    seen.push_back("changing at " + form.view().text(sender.buddy));
    switch (changing) {
        case Changing::Allow:
            break;
        case Changing::Refuse:
            form.refuseChange();
            break;
        case Changing::Adopt700:
            form.view().setText(sender.buddy, "700");
            // Writing 700 and then adopting it moves the up-down's position to 700, so the pending
            // step starts there and gives 701.
            upDownPosition(form.view(), sender);
            break;
        case Changing::Throw:
            // The text of this exception is the text the Stop message must carry.
            throw std::runtime_error("'x' is not a valid number");
    }
}

void editChange(Form& form, const Control& sender) {
    seen.push_back("change to " + form.view().text(sender.name));
}

// Only the plain pair has rules; the wrapping pair steps with none bound.
constexpr Binding kBindings[] = {
    {"UpDownPlain", Event::Changing, upDownChanging},
    {"EditPlain", Event::Change, editChange},
};

class UpDownForm : public Form {
  public:
    UpDownForm(FormView& view, Seams& seams) : Form(view, seams) {
        addTable(kControls);
        addBindings(kBindings);
    }
};

class UpDownRules : public testing::Test {
  protected:
    UpDownRules() {
        view.load(form);
        seen.clear();
        changing = Changing::Allow;
    }
    // Steps as the user would, through the form, then reads back the buddy edit's text.
    std::string stepped(std::string_view upDown, int direction) {
        form.userStep(upDown, direction);
        return view.text(view.row(upDown).buddy);
    }
    test::MemoryView view;
    test::ScriptedSeams seams;
    UpDownForm form{view, seams};
};

TEST_F(UpDownRules, ShowItsPositionInItsEditBesideWhichItStands) {
    EXPECT_EQ(view.text("EditPlain"), "500");
    EXPECT_EQ(view.place("UpDownPlain"), (Place{60, 10, 16, 21}));
}

TEST_F(UpDownRules, AdoptAWholeNumberInRangeFromTheEdit) {
    const auto adopted = [&](const char* text) {
        view.setText("EditPlain", text);
        return upDownPosition(view, view.row("UpDownPlain"));
    };
    EXPECT_EQ(adopted("700"), 700);
    // Text that is not a whole number in range 1 to 1000 leaves the last adopted position, 700,
    // while blanks around the digits are accepted.
    EXPECT_EQ(adopted("555.5"), 700);
    EXPECT_EQ(adopted("1001"), 700);
    EXPECT_EQ(adopted(""), 700);
    EXPECT_EQ(adopted(" 42 "), 42);
    EXPECT_EQ(adopted("1"), 1);
}

TEST_F(UpDownRules, StepFromTheAdoptedNumberAndStopAtTheEnds) {
    view.setText("EditPlain", "999");
    EXPECT_EQ(stepped("UpDownPlain", +1), "1000");
    EXPECT_EQ(stepped("UpDownPlain", +1), "1000");
    // With the position out of range and no number in the edit, a down step still lands on the
    // lower end, 1.
    view.setPosition("UpDownPlain", -5);
    view.setText("EditPlain", "abc");
    EXPECT_EQ(stepped("UpDownPlain", -1), "1");
    EXPECT_EQ(stepped("UpDownPlain", -1), "1");
    // At an end the Changing rule still runs; the edit, written unchanged, tells no change.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"changing at 999", "change to 1000", "changing at 1000",
                                        "changing at abc", "change to 1", "changing at 1"}));
}

TEST_F(UpDownRules, WrapRoundWhenTheyWrap) {
    view.setText("EditWrap", "1000");
    // Wrapping takes an up step from 1000 to the lower end 1, and a down step from 1 back to 1000.
    EXPECT_EQ(stepped("UpDownWrap", +1), "1");
    EXPECT_EQ(stepped("UpDownWrap", -1), "1000");
}

TEST_F(UpDownRules, RunTheChangingRuleBeforeAndTheEditsChangeRuleAfterTheStep) {
    EXPECT_EQ(stepped("UpDownPlain", +1), "501");
    changing = Changing::Adopt700;
    EXPECT_EQ(stepped("UpDownPlain", +1), "701") << "the step starts where Changing left it";
    EXPECT_EQ(seen, (std::vector<std::string>{"changing at 500", "change to 501", "changing at 501",
                                              "change to 701"}));
}

TEST_F(UpDownRules, ARefusedStepLeavesThePositionAndTheEdit) {
    changing = Changing::Refuse;
    // Refusing in the Changing rule stops the step before the edit is written, so the edit's
    // Change rule never runs.
    EXPECT_EQ(stepped("UpDownPlain", +1), "500");
    EXPECT_EQ(seen, (std::vector<std::string>{"changing at 500"}));
}

TEST_F(UpDownRules, AnExceptionOfTheChangingRuleIsShownAndStopsTheStep) {
    changing = Changing::Throw;
    EXPECT_EQ(stepped("UpDownPlain", +1), "500");
    // The exception does not leave userStep; it becomes exactly one Stop message with the
    // exception's text.
    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_EQ(seams.messages[0].icon, test::ScriptedSeams::Icon::Stop);
    EXPECT_EQ(seams.messages[0].text, "'x' is not a valid number");
}

TEST_F(UpDownRules, ADisabledUpDownDoesNotStep) {
    view.setEnabled("UpDownPlain", false);
    // A disabled up-down does not even run its Changing rule, so nothing is seen.
    EXPECT_EQ(stepped("UpDownPlain", +1), "500");
    EXPECT_TRUE(seen.empty());
}

struct NumberCase {
    const char* name;
    const char* text;
    std::optional<int> number;
};

class WholeNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(WholeNumbers, AreDecimalDigitsWithASignAndBlanksAround) {
    EXPECT_EQ(wholeNumber(GetParam().text), GetParam().number);
}

// Only ASCII digits with at most one sign and ASCII blanks around count; full-width digits and the
// ideographic blank do not. The smallest int is written -2147483647 - 1 because the literal
// 2147483648 does not fit an int, and that same value as text is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, WholeNumbers,
    testing::Values(NumberCase{"Plain", "128", 128}, NumberCase{"LeadingZeros", "007", 7},
                    NumberCase{"Plus", "+5", 5}, NumberCase{"Minus", " -3", -3},
                    NumberCase{"Blanks", "\t9\n", 9}, NumberCase{"Empty", "", std::nullopt},
                    NumberCase{"OnlyBlanks", "  ", std::nullopt},
                    NumberCase{"Fraction", "1.5", std::nullopt},
                    NumberCase{"Exponent", "1e3", std::nullopt},
                    NumberCase{"Hexadecimal", "0x10", std::nullopt},
                    NumberCase{"TwoNumbers", "7 8", std::nullopt},
                    NumberCase{"SignAlone", "+", std::nullopt},
                    NumberCase{"TwoSigns", "+-1", std::nullopt},
                    NumberCase{"FullWidthDigits", "１２", std::nullopt},
                    NumberCase{"IdeographicBlank", "\u30005", std::nullopt},
                    NumberCase{"Smallest", "-2147483648", -2147483647 - 1},
                    NumberCase{"BeyondInt", "2147483648", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvalen
