#pragma once

#include <QObject>
#include <QVariant>

namespace vorpex {

// A control's tag: an integer that picks its skin picture group, its letter, or holds a value
// such as the score.
inline int tagOf(const QObject *control)
{
    return control ? control->property("tag").toInt() : 0;
}

inline void setTag(QObject *control, int tag)
{
    control->setProperty("tag", tag);
}

} // namespace vorpex
