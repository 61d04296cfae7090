// The draw history (drawnwords.json): any file opens without harm, giving only words of the
// list, each once; what is saved opens again as it was, other lists' entries included, and a
// second save writes the same bytes. The list opened is the first one the file names (its
// word count bounded), so that inputs reach the entries that match; a made-up list otherwise.
#include "fuzz_support.h"

#include "core/draw_history.h"
#include "platform/error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <set>

using namespace vorpex;

namespace {
// A list of more words than this is not made up here: the drawn flags take a byte per word.
constexpr qint64 kMostWords = 1 << 16;

WordListIdentity listNamedIn(QByteArrayView bytes)
{
    WordListIdentity list{QStringLiteral("/fuzz/list.lst"), 120, 1700000000000, 50};
    const QJsonObject first = QJsonDocument::fromJson(bytes.toByteArray())
                                  .object()
                                  .value(QStringLiteral("lists"))
                                  .toArray()
                                  .first()
                                  .toObject();
    if (first.isEmpty())
        return list;
    list.path = first.value(QStringLiteral("path")).toString();
    list.size = first.value(QStringLiteral("size")).toInteger(-1);
    list.modified = first.value(QStringLiteral("modified")).toInteger(-1);
    list.words = qBound<qint64>(0, first.value(QStringLiteral("words")).toInteger(0), kMostWords);
    return list;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const QString path = fuzz::scratchFile(QStringLiteral("drawnwords.json"));
    fuzz::writeFile(path, bytes);
    const WordListIdentity list = listNamedIn(bytes);

    DrawHistory history(path);
    history.open(list);
    const std::vector<quint32> drawn = history.drawn().order();
    fuzz::check(history.drawn().wordCount() == list.words, "the drawn words fit the list");
    std::set<quint32> seen;
    for (const quint32 word : drawn) {
        fuzz::check(qint64(word) < list.words, "only words of the list are drawn");
        fuzz::check(seen.insert(word).second, "each word is drawn once");
        fuzz::check(history.drawn().contains(word), "a drawn word is known as drawn");
    }

    try {
        history.save();
    } catch (const Error &) {
        fuzz::check(list.path.isEmpty(), "the history is written");
        return 0;
    }
    const QByteArray saved = fuzz::readFile(path);
    const QJsonObject root = QJsonDocument::fromJson(saved).object();
    const QJsonArray lists = root.value(QStringLiteral("lists")).toArray();
    if (list.path.isEmpty()) {
        // A list without a path is never written; the file stays as it was.
        fuzz::check(saved == bytes, "nothing written for a list without a path");
        return 0;
    }
    fuzz::check(!lists.isEmpty() && lists.size() <= DrawHistory::kListsKept,
                "the file keeps the list and at most the lists it may");

    DrawHistory again(path);
    again.open(list);
    fuzz::check(again.drawn().order() == drawn, "the saved words open as they were");
    again.save();
    fuzz::check(fuzz::readFile(path) == saved, "a second save writes the same file");

    // Every other list's entry is kept as it was, up to the number of lists kept.
    QJsonArray others;
    const QJsonObject input = QJsonDocument::fromJson(bytes.toByteArray()).object();
    if (size <= 16 * 1024 * 1024 &&
        input.value(QStringLiteral("format")) == QStringLiteral("Vorpex drawn words") &&
        input.value(QStringLiteral("version")).toInt() == 1) {
        for (const QJsonValue &value : input.value(QStringLiteral("lists")).toArray()) {
            const QJsonObject entry = value.toObject();
            if (!entry.isEmpty() && entry.value(QStringLiteral("path")).toString() != list.path &&
                others.size() < DrawHistory::kListsKept - 1)
                others.append(entry);
        }
    }
    fuzz::check(lists.size() == others.size() + 1, "every other list is kept");
    for (qsizetype i = 0; i < others.size(); ++i)
        fuzz::check(lists.at(i + 1) == others.at(i), "another list's entry is kept as it was");
    return 0;
}
