#pragma once

#include "controls/window_behaviour.h"
#include "dialogs/dialog_texts.h"

#include <QIcon>
#include <QSize>
#include <QUrl>

#include <functional>

class QLabel;

namespace vorpex {

class TButton3D;
class TLabel;
class TPanel3D;
class TPlasmaForm;

// The program's icon, which the about window's resources hold.
QIcon programIcon();

// The about window: the program's title, who made it and where to find them. Its background,
// outline and pictures are built in; it takes no skin and cannot be moved.
class TfSplash : public ShownDialog
{
    Q_OBJECT
public:
    static constexpr QSize kSize{387, 287};

    // Hands a link to the system's browser or mail program; its result is of no interest.
    using LinkOpener = std::function<void(const QUrl &link)>;

    explicit TfSplash(QWidget *parent = nullptr);
    ~TfSplash() override;

    // Replaces how links are opened; an empty opener restores the system's.
    void setLinkOpener(LinkOpener opener);
    // The language of the window's texts.
    void setLanguageFile(const QString &languageFile);
    const AboutTexts &texts() const { return m_texts; }

    TPlasmaForm *PlasmaForm;
    QLabel *lCaption;
    TPanel3D *pInfo;
    QLabel *Label4;
    TLabel *Label6;
    QLabel *Label5;
    TLabel *lURL;
    TButton3D *bOK;

    void FormShow() override;
    void bOKClick();
    void lURLClick();
    void Label6Click();

protected:
    // Decoded when first wanted: most starts never open this window.
    void readyForShowing() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void openLink(const QUrl &link);
    void loadPictures();

    AboutTexts m_texts;
    LinkOpener m_openLink;
    bool m_picturesLoaded = false;
};

} // namespace vorpex
