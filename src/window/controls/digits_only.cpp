/*
 * Makes a line edit accept only typed digits by installing an event filter that is a child of the
 * edit. Key presses with any printable non-digit are swallowed. Input-method commits are rewritten
 * to keep only their digits. The filter's object name lets isDigitsOnly find it, so makeDigitsOnly
 * installs it at most once.
 */
#include "controls/digits_only.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace korvalen {
namespace {

class DigitsOnlyFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            // Control characters (backspace, the clipboard keys) pass; printable ones must
            // all be digits.
            for (const QChar c : text) {
                if (c.isPrint() && !isDigit(c)) {
                    // Returning true consumes the key, so the edit never sees it; keys with empty
                    // text, such as the arrows, pass because the loop has nothing to check.
                    return true;
                }
            }
        } else if (event->type() == QEvent::InputMethod) {
            // Text an input method commits (a Japanese one, say) is typed too: only its
            // digits go in.
            auto* input = static_cast<QInputMethodEvent*>(event);
            QString digits = input->commitString();
            digits.removeIf([](QChar c) { return !isDigit(c); });
            if (digits != input->commitString()) {
                // The replacement range is kept, so only the committed text changes: a commit of
                // "12a3" goes in as "123".
                input->setCommitString(digits, input->replacementStart(),
                                       input->replacementLength());
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
};

constexpr const char* kFilterName = "DigitsOnlyFilter";

}  // namespace

void makeDigitsOnly(QLineEdit* edit) {
    if (isDigitsOnly(edit)) {
        return;
    }
    // Parenting the filter to the edit deletes it with the edit.
    auto* filter = new DigitsOnlyFilter(edit);
    filter->setObjectName(QString::fromLatin1(kFilterName));
    edit->installEventFilter(filter);
}

bool isDigitsOnly(const QLineEdit* edit) {
    // Only the edit's direct children are searched, so a filter on a nested child does not count.
    return edit->findChild<QObject*>(QString::fromLatin1(kFilterName),
                                     Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace korvalen
