#pragma once

// What every fuzz target shares: a Qt application object, a scratch folder on disk, silenced
// error reports, and a check that ends the run with a crash the fuzzer records.

#include "platform/error.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// In memory where possible: the writers sync every file they replace.
inline QTemporaryDir &scratch()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/vorpex-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/vorpex-fuzz-XXXXXX"));
    return dir;
}

inline void initialise(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QCoreApplication app(*argc, *argv);
    vorpex::setErrorReporter([](const QString &) {});
    if (!scratch().isValid())
        std::abort();
}

inline QString scratchFile(const QString &name)
{
    return scratch().filePath(name);
}

inline void writeFile(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
        std::abort();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

// A broken promise of the code under test: print it and crash, so the input is kept.
inline void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

} // namespace fuzz
