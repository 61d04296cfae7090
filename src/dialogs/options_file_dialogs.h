#pragma once

class QFileDialog;

namespace vorpex {

// The options dialog's two file dialogs, which its groups share: each is made when first asked
// for, as few showings open them.
class OptionsFileDialogs
{
public:
    virtual ~OptionsFileDialogs() = default;
    virtual QFileDialog *ImportDialog() = 0;
    virtual QFileDialog *ExportDialog() = 0;
};

} // namespace vorpex
