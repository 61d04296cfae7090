#pragma once

#include "core/language_file.h"

#include <QString>

class QWidget;

namespace vorpex {

// Applies the [Translations] section of a language file to a window and every component it
// owns, in the window's component order. A missing file or key leaves the current text, or
// empties it where the control has no text of its own to fall back on.
void TranslateForm(QWidget *window, const QString &languageFile);

} // namespace vorpex
