#include "dialogs/difficulty_line.h"

#include "dialogs/high_score_list.h"

namespace vorpex {

namespace {
// Column edges from the line's left edge.
constexpr int kGradeNameIndent = 2;
constexpr int kGradeNameEnd = 110;
constexpr int kEntryNameStart = 120;
constexpr int kWordsStart = 255;
constexpr int kScoreStart = 335;

QRect span(const QRect &line, int left, int right)
{
    return QRect(left, line.top(), qMax(0, right - left), line.height());
}
} // namespace

QList<DifficultyLineText> difficultyLineTexts(const QRect &line, const QString &gradeName,
                                              const QStringList &entries)
{
    const int l = line.left();
    const int r = line.left() + line.width();
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    QList<DifficultyLineText> texts;
    texts.append({gradeName, span(line, l + kGradeNameIndent, l + kGradeNameEnd),
                  span(line, l, l + kGradeNameEnd), left, true});
    if (entries.isEmpty())
        return texts;

    const QStringList fields = splitHighScoreFields(entries.first());
    const QRect name = span(line, l + kEntryNameStart, l + kWordsStart);
    const QRect words = span(line, l + kWordsStart, l + kScoreStart);
    texts.append({fields.value(0), name, name, left});
    texts.append({fields.value(1), words, words, left});
    // Right-aligned from the line's left edge, so a score wider than its column is cut on the
    // left, where the column begins.
    texts.append({fields.value(2), span(line, l, r - 1), span(line, l + kScoreStart, r),
                  Qt::AlignRight | Qt::AlignTop});
    return texts;
}

} // namespace vorpex
