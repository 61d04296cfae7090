#pragma once

#include <QImage>
#include <QLabel>

namespace vorpex {

// How a word ended, shown in the main window until the next word starts: the designed
// notice's text as its main line and what the word was and scored below, on the skin's panel
// picture and in that panel's text colour. Screen readers read it as a label.
class ResultBanner : public QLabel
{
    Q_OBJECT
public:
    // The panel picture's border, kept unstretched when the picture is stretched to the banner.
    static constexpr int kBorder = 8;
    static constexpr int kPadding = 6;
    static constexpr int kSmallestLineSize = 9;

    explicit ResultBanner(QWidget *parent = nullptr);

    void showResult(const QString &title, const QString &line);
    const QString &title() const { return m_title; }
    const QString &line() const { return m_line; }

    // The panel's picture and text colour, as the skin gives the score panel.
    void setLook(const QImage &picture, const QColor &text);
    // Whether both lines show whole, the second at the smallest size at worst.
    bool showsItAll() const { return layout().fits; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Layout
    {
        QFont titleFont;
        QFont lineFont;
        QRect title;
        QRect line;
        bool fits = false;
    };
    Layout layout() const;

    QString m_title;
    QString m_line;
    QImage m_picture;
};

} // namespace vorpex
