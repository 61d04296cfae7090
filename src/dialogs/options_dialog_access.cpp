// The options dialog for screen readers: each control named by the label beside it, and the
// language list read as it is drawn. The rest of the dialog lives in options_dialog.cpp.
#include "dialogs/options_dialog.h"

#include "controls/check_list_box3d.h"
#include "controls/label.h"
#include "controls/owner_draw_combo_box.h"
#include "controls/spoken_text.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace vorpex {

void TfOptions::describeForScreenReaders()
{
    const auto nameBy = [](QWidget *control, const QLabel *label) {
        control->setAccessibleName(captionWithoutAccessKey(label->text()));
    };
    nameBy(cbLanguage, lLanguage);
    nameBy(clbgraphics, lGraphic);
    nameBy(ePointRight, lPointRight);
    nameBy(ePointWrong, lPointWrong);
    // The check box's own caption is empty in every language file; the label beside it speaks.
    nameBy(chbEnabled, lEnabled);
    nameBy(chbAccentsAsPlain, lAccentsAsPlain);
    nameBy(chbEverydayWords, lEverydayWords);
    nameBy(chbReopenWordlist, lReopenWordlist);
    nameBy(chbSound, lSound);
    nameBy(chbAnimations, lAnimations);
    nameBy(cbWindowSize, lWindowSize);
    nameBy(seMin, lMin);
    nameBy(seMax, lMax);

    for (int i = 0; i < cbLanguage->count() && i < m_languages.size(); ++i) {
        const LanguageEntry &entry = m_languages[i];
        const QString line =
            entry.author.isEmpty() ? entry.name : entry.name + QStringLiteral(", ") + entry.author;
        cbLanguage->setItemData(i, line, Qt::AccessibleTextRole);
    }
}

} // namespace vorpex
