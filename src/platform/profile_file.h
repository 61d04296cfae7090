#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace vorpex {

// One section as it stands in the file, its keys and values in file order.
struct ProfileSection
{
    QString name;
    QList<std::pair<QString, QString>> entries;

    // The first value of the key (letter case ignored), or the default.
    QString value(const QString &key, const QString &def) const;
};

// One INI profile file, addressed by its path. Every operation goes to the file afresh, so
// two objects on one path see each other's writes at once. Section and key names are matched
// without regard to letter case. A write changes only its own line: comments, other keys,
// their order and blank lines stay as they were, so files stay editable by hand.
class ProfileFile
{
public:
    static constexpr int kMaxValueLength = 1023;
    static constexpr int kSectionListBytes = 8192;

    explicit ProfileFile(QString path);

    // Reads the file once and answers the object's later reads from that reading; for one
    // operation that reads many keys, such as translating or skinning a window. A write
    // through the object drops the reading, and reads go to the file again.
    static ProfileFile readOnce(QString path);
    // A reading of bytes the caller has already read from the file and checked, so that what
    // was checked is what is read.
    static ProfileFile fromBytes(QString path, QByteArrayView bytes);

    const QString &path() const { return m_path; }

    // The stored value cut to 1023 characters, or the default when the key or file is missing.
    QString readString(const QString &section, const QString &key, const QString &def) const;
    // A value longer than two characters that begins with "0x" or "0X" is hexadecimal;
    // anything that is no whole number gives the default.
    int readInteger(const QString &section, const QString &key, int def) const;
    bool readBool(const QString &section, const QString &key, bool def) const;
    // Section names in file order, as many as fit the 8192-byte list of the original API.
    QStringList readSections() const;
    // Keys of a section in file order.
    QStringList readKeys(const QString &section) const;
    bool sectionExists(const QString &section) const;
    // Every section in file order with its keys, read in one pass; values are read as
    // readString reads them. Unlike readSections, not limited to 8192 bytes of names.
    QList<ProfileSection> readAllSections() const;

    // Writes create the file and append a missing section; they replace the file atomically
    // and throw an error that names the file when it cannot be written.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);
    void eraseSection(const QString &section);

    // The whole-number rule of readInteger, for callers that parse such values themselves.
    static bool parseInteger(const QString &text, int *value);

    struct Document; // the file's lines as read

private:
    Document current() const;
    void keepReading(Document doc);

    QString m_path;
    std::shared_ptr<const Document> m_reading;
};

using ProfileDocument = ProfileFile::Document;

// Changes to a profile file gathered in memory and written in one atomic replacement, so an
// edit of many keys either lands whole or leaves the file as it was. The file is read when
// the edit is made; writes follow the rules of ProfileFile.
class ProfileEdit
{
public:
    explicit ProfileEdit(const ProfileFile &file);
    ~ProfileEdit();
    ProfileEdit(const ProfileEdit &) = delete;
    ProfileEdit &operator=(const ProfileEdit &) = delete;

    void writeString(const QString &section, const QString &key, const QString &value);
    void eraseSection(const QString &section);
    // Gives every section of that name the new name; keys and their order stay.
    void renameSection(const QString &from, const QString &to);
    // Writes the file when anything changed; throws an error that names the file when it
    // cannot be written, and the file then stays as it was.
    void commit();

private:
    QString m_path;
    std::unique_ptr<ProfileDocument> m_doc;
    bool m_changed = false;
};

} // namespace vorpex
