#pragma once

#include <QObject>
#include <QVariant>

namespace korvalen {

// A number a shared handler reads to tell the controls it serves apart; 0 when unset.
inline void setTag(QObject* control, int tag) {
    control->setProperty("Tag", tag);
}

inline int tagOf(const QObject* control) {
    return control != nullptr ? control->property("Tag").toInt() : 0;
}

}  // namespace korvalen
