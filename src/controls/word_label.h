#pragma once

#include <QLabel>

namespace vorpex {

// The label of the word being guessed. It looks like any label; a screen reader hears the
// word spelt, with hidden positions as a word rather than as underscores.
class TWordLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

} // namespace vorpex
