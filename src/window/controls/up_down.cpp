/*
 * Keeps an up-down control in step with its edit: the position lives in position_, is read back
 * from the edit's text before each step, and is written into the edit after every change. Arrow
 * clicks and Up or Down keys in the edit both go through stepRequested. The constructor connects
 * that signal to step, and leaveStepsToRules cuts the link so another handler does the stepping.
 */
#include "controls/up_down.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "base/up_down.h"

namespace korvalen {

UpDown::UpDown(QLineEdit* associate, const char* name, int min, int max, int position)
    : QWidget(associate->parentWidget()),
      associate_(associate),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)),
      min_(min),
      max_(max),
      position_(position) {
    setObjectName(QString::fromLatin1(name));
    const QRect edit = associate->geometry();
    const int width = 16;
    // Sits one pixel past the edit's right edge, at the same top and height: an edit at x 10 with
    // width 100 has right() 109, so the arrows start at x 110.
    setGeometry(edit.right() + 1, edit.top(), width, edit.height());
    const int half = edit.height() / 2;
    up_->setGeometry(0, 0, width, half);
    // The down arrow takes the remainder, so an odd height is filled: 21 gives the up arrow 10 and
    // the down arrow 11.
    down_->setGeometry(0, half, width, edit.height() - half);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {up_, down_}) {
        // Without focus, the caret stays in the edit, so the Up and Down keys keep passing through
        // the filter.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
        arrow->setIconSize(QSize(7, 7));
    }
    connect(up_, &QToolButton::clicked, this, [this] { emit stepRequested(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { emit stepRequested(-1); });
    associate_->installEventFilter(this);
    // The connection is kept so that leaveStepsToRules can cut just this link.
    ownSteps_ = connect(this, &UpDown::stepRequested, this, &UpDown::step);
    writeAssociate();
}

int UpDown::position() {
    // The edit may have been typed over since the last write; the held position is updated from
    // it, within min and max, when adoptedPosition accepts its text.
    position_ = adoptedPosition(position_, associate_->text().toStdString(), min_, max_);
    return position_;
}

void UpDown::setPosition(int position) {
    storePosition(position);
    writeAssociate();
}

void UpDown::storePosition(int position) {
    position_ = std::clamp(position, min_, max_);
}

void UpDown::leaveStepsToRules() {
    disconnect(ownSteps_);
}

void UpDown::step(int direction) {
    // Refreshes position_ from the edit first, so a typed value is the one stepped from.
    position();
    bool allowChange = true;
    // A directly connected handler runs before emit returns, so its refusal is seen here.
    emit changing(allowChange);
    if (!allowChange) {
        return;
    }
    // Borrows the form library's up-down row, so steppedPosition applies the same increment and
    // wrap rules as table-built controls.
    Control row = upDown("", "", min_, max_, position_);
    row.increment = increment_;
    row.wrap = wrap_;
    position_ = steppedPosition(position_, direction, row);
    writeAssociate();
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    // While the up-down is disabled, Up and Down pass through to the edit untouched.
    if (watched == associate_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            emit stepRequested(key == Qt::Key_Up ? +1 : -1);
            // Consumed, so the edit does not act on the key as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        up_->setEnabled(isEnabled());
        down_->setEnabled(isEnabled());
    }
    QWidget::changeEvent(event);
}

void UpDown::writeAssociate() {
    associate_->setText(QString::number(position_));
}

}  // namespace korvalen
