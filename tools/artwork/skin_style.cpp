/*
 * Fills in one SkinStyle per look and returns it by value; nothing is painted here. The painters
 * take the finished style as a read-only argument, so a colour changed here reaches the pictures
 * drawn from that field. The outline does more than shape the window, since the drawing code also
 * tests it to choose between two sets of decoration. A button group that copies another has to be
 * set after its source.
 */
#include "skin_style.h"

namespace vorpex::art {

// Summer meadow: sky-blue caption, cream board, green and blue candy buttons, a honey
// wooden frame; the palette of the gallows pictures.
SkinStyle meadowStyle()
{
    SkinStyle s;
    s.name = QStringLiteral("Meadow");
    s.outline = OutlineShape::Rounded;
    // Window outlines cap this radius at a quarter of the window's height, so the full 13 shows
    // only on windows at least 52 high.
    s.corner = 13;
    s.under = QColor(255, 247, 226);
    s.rim = QColor(86, 62, 36);
    s.rimLight = QColor(255, 255, 255, 200);
    s.captionTop = QColor(206, 236, 252);
    s.captionBottom = QColor(150, 206, 240);
    s.captionLine = QColor(92, 150, 196);
    s.glyph = QColor(50, 80, 110);
    s.field = QColor(255, 255, 255);
    s.fieldBorder = QColor(196, 176, 128);
    s.groove = QColor(222, 204, 160);
    s.accent = QColor(244, 186, 60);

    // The braces follow the member order of ButtonStyle: normal, selected, down, then the radius,
    // with top, bottom and border inside each state. The down state is darker at the top than at
    // the bottom, the reverse of the other two.
    s.letter = {{QColor(255, 255, 250), QColor(246, 230, 190), QColor(176, 140, 84)},
                {QColor(255, 250, 214), QColor(255, 222, 120), QColor(220, 140, 30)},
                {QColor(236, 214, 164), QColor(248, 234, 200), QColor(150, 112, 60)},
                5};
    s.big = {{QColor(232, 248, 208), QColor(160, 214, 112), QColor(84, 140, 52)},
             {QColor(255, 248, 200), QColor(255, 214, 96), QColor(206, 140, 30)},
             {QColor(150, 204, 104), QColor(204, 236, 170), QColor(70, 120, 44)},
             12};
    s.small = {{QColor(230, 244, 255), QColor(162, 208, 244), QColor(70, 126, 176)},
               {QColor(255, 248, 200), QColor(255, 214, 96), QColor(206, 140, 30)},
               {QColor(150, 194, 232), QColor(208, 232, 252), QColor(56, 106, 152)},
               10};
    // This is a copy taken now, so a change made to big further down would not reach it.
    s.system = s.big;

    s.panelTop = QColor(255, 255, 252);
    s.panelBottom = QColor(250, 240, 214);
    s.panelBorder = QColor(190, 160, 104);
    s.tableBand = QColor(255, 236, 170);
    s.tableBandBottom = QColor(250, 206, 100);
    s.stripeA = QColor(255, 254, 248);
    s.stripeB = QColor(246, 238, 214);
    s.gaugeTrough = QColor(236, 224, 194);
    s.gaugeFill = QColor(190, 236, 140);
    s.gaugeFillStripe = QColor(218, 246, 180);

    s.frameWood = warmWood();
    // Puts grass on the main, options and high-score windows; the message box painter does not
    // look at this flag.
    s.meadowBorder = true;
    return s;
}

// Old parchment: sepia paper, ink lines, gilded highlights and notched corners.
SkinStyle parchmentStyle()
{
    SkinStyle s;
    s.name = QStringLiteral("Parchment");
    // Besides the scooped corners, this value selects the ruled caption, the paper grain, the wax
    // seal and the tighter corners of text fields.
    s.outline = OutlineShape::Notched;
    s.corner = 14;
    s.under = QColor(244, 232, 204);
    s.rim = QColor(74, 44, 24);
    s.rimLight = QColor(255, 246, 220, 210);
    s.captionTop = QColor(238, 218, 170);
    s.captionBottom = QColor(220, 190, 128);
    s.captionLine = QColor(120, 70, 40);
    s.glyph = QColor(96, 40, 30);
    s.field = QColor(252, 246, 230);
    s.fieldBorder = QColor(150, 110, 70);
    s.groove = QColor(214, 190, 146);
    s.accent = QColor(150, 40, 40);

    s.letter = {{QColor(252, 244, 224), QColor(236, 218, 178), QColor(120, 84, 52)},
                {QColor(255, 240, 190), QColor(238, 200, 110), QColor(150, 40, 40)},
                {QColor(222, 198, 150), QColor(238, 222, 186), QColor(100, 66, 40)},
                2.5};
    // The selected border repeats the accent red, as it does for the letter and small buttons.
    s.big = {{QColor(246, 230, 196), QColor(220, 188, 132), QColor(100, 64, 36)},
             {QColor(255, 238, 186), QColor(236, 196, 100), QColor(150, 40, 40)},
             {QColor(206, 172, 116), QColor(236, 214, 170), QColor(84, 52, 28)},
             4};
    s.small = {{QColor(238, 240, 214), QColor(200, 208, 156), QColor(96, 104, 56)},
               {QColor(255, 238, 186), QColor(236, 196, 100), QColor(150, 40, 40)},
               {QColor(186, 194, 138), QColor(226, 230, 196), QColor(78, 86, 44)},
               4};
    s.system = s.big;

    s.panelTop = QColor(252, 246, 230);
    s.panelBottom = QColor(240, 226, 192);
    s.panelBorder = QColor(140, 100, 60);
    s.tableBand = QColor(236, 206, 150);
    s.tableBandBottom = QColor(214, 172, 104);
    s.stripeA = QColor(252, 246, 232);
    s.stripeB = QColor(240, 228, 200);
    s.gaugeTrough = QColor(226, 210, 174);
    s.gaugeFill = QColor(226, 196, 120);
    s.gaugeFillStripe = QColor(240, 216, 156);

    s.frameWood = darkWood();
    s.meadowBorder = false;
    return s;
}

} // namespace vorpex::art
