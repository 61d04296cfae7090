#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

namespace vorpex {

// The words of a list drawn so far, by their place in the list, in the order drawn.
class DrawnWords
{
public:
    // Forgets every word, for a list of that many words.
    void reset(qsizetype wordCount);
    qsizetype wordCount() const { return qsizetype(m_drawn.size()); }

    bool contains(qsizetype word) const
    {
        return word >= 0 && size_t(word) < m_drawn.size() && m_drawn[size_t(word)];
    }
    // A word outside the list is ignored.
    void add(qsizetype word);
    // Forgets the words the test picks.
    template <class Pick> void forget(Pick picks)
    {
        std::erase_if(m_order, [&](quint32 word) {
            if (!picks(qsizetype(word)))
                return false;
            m_drawn[word] = false;
            return true;
        });
    }
    const std::vector<quint32> &order() const { return m_order; }
    std::optional<qsizetype> last() const
    {
        return m_order.empty() ? std::nullopt : std::optional<qsizetype>(m_order.back());
    }

private:
    std::vector<bool> m_drawn;
    std::vector<quint32> m_order;
};

} // namespace vorpex
