#pragma once

#include <QLocale>

namespace vorpex {

// The Windows language identifier of a locale; every locale without one of its own is
// US English (0x0409).
int windowsLanguageId(const QLocale &locale);
// The identifier of the user's locale (LC_ALL, LC_MESSAGES, LANG).
int userLanguageId();

} // namespace vorpex
