#include "dialogs/difficulty_line.h"

#include "core/high_score_list.h"

namespace vorpex {

namespace {
// Column edges from the line's left edge.
constexpr int kGradeNameIndent = 2;
constexpr int kGradeNameEnd = 110;
constexpr int kEntryNameStart = 120;
constexpr int kWordsStart = 255;
constexpr int kScoreStart = 335;
// The room an elided name leaves before the next column.
constexpr int kColumnGap = 6;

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

QList<FittedText> difficultyLineFittedTexts(const QRect &line, const QString &gradeName,
                                            const QStringList &entries, const QFont &font)
{
    const QList<DifficultyLineText> texts = difficultyLineTexts(line, gradeName, entries);
    QList<FittedText> fitted;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const DifficultyLineText &t = texts[i];
        QFont f = font;
        f.setBold(t.bold);
        // The entry's name follows the grade's name.
        const bool name = i == 1;
        QRect box = t.textRect & t.column;
        if (name)
            box.setRight(box.right() - kColumnGap);
        fitted.append({t.text, box, f, t.alignment, name ? Qt::ElideRight : Qt::ElideNone});
    }
    return fitted;
}

} // namespace vorpex
