#include "controls/up_down.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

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
    setGeometry(edit.right() + 1, edit.top(), width, edit.height());
    const int half = edit.height() / 2;
    up_->setGeometry(0, 0, width, half);
    down_->setGeometry(0, half, width, edit.height() - half);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
        arrow->setIconSize(QSize(7, 7));
    }
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
    associate_->installEventFilter(this);
    writeAssociate();
}

int UpDown::position() {
    bool whole = false;
    const int typed = associate_->text().toInt(&whole, 10);
    if (whole && typed >= min_ && typed <= max_) {
        position_ = typed;
    }
    return position_;
}

void UpDown::setPosition(int position) {
    position_ = std::clamp(position, min_, max_);
    writeAssociate();
}

void UpDown::step(int direction) {
    position();
    bool allowChange = true;
    emit changing(allowChange);
    if (!allowChange) {
        return;
    }
    int next = position_ + direction * increment_;
    if (next > max_) {
        next = wrap_ ? min_ : max_;
    } else if (next < min_) {
        next = wrap_ ? max_ : min_;
    }
    position_ = next;
    writeAssociate();
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == associate_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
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
