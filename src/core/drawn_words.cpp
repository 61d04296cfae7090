/*
 * Keeps a flag for each word beside the drawing order; add() changes both together, so a repeated
 * word enters the order once.
 */
#include "core/drawn_words.h"

#include <algorithm>

namespace vorpex {

void DrawnWords::reset(qsizetype wordCount)
{
    m_drawn.assign(size_t(std::max<qsizetype>(wordCount, 0)), false);
    m_order.clear();
}

void DrawnWords::add(qsizetype word)
{
    if (word < 0 || size_t(word) >= m_drawn.size() || m_drawn[size_t(word)])
        return;
    m_drawn[size_t(word)] = true;
    m_order.push_back(quint32(word));
}

} // namespace vorpex
