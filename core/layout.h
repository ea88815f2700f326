// SPDX-License-Identifier: MIT
// The window's layout as data: every control's place and size in twips, its
// font, its first caption, its picture and its colours. The desktop window
// builds its widgets from this table and the browser page is written from it
// at build time, so both editions stand alike and a change is made once.
#pragma once

#include "keys.h"
#include "operation.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zivoka::layout {

inline constexpr int kTwipsPerPixel = 15;  // 1440 twips to the inch at 96 dots per inch

// The one conversion used for every position and size: to the nearest pixel, halves up.
constexpr int pixels(int twips)
{
    return (twips * 2 + kTwipsPerPixel) / (2 * kTwipsPerPixel);
}

inline constexpr int kClientWidth = 5865;   // twips
inline constexpr int kClientHeight = 6480;

enum class Kind {
    Toolbar,
    Panel,      // a framed group with a title; its controls are placed inside it
    Label,
    Display,    // a label drawn as a calculator's display: coloured figures on black
    Picture,
    Line,       // horizontal, one pixel, black; its height is 0
    Button,
    CheckBox,
    OptionButton,
    ScrollBar,  // horizontal
};

enum class Font { Small, SmallBold, Medium, MediumBold, LargeBold, LargeBoldUnderlined };

struct FontStyle {
    double points;
    bool bold;
    bool underline;
};

inline constexpr std::array<FontStyle, 6> kFonts{{
    {8.25, false, false},
    {8.25, true, false},
    {9.75, false, false},
    {9.75, true, false},
    {12.0, true, false},
    {12.0, true, true},
}};

constexpr const FontStyle& styleOf(Font font)
{
    return kFonts[static_cast<std::size_t>(font)];
}

// The family the layout was made for, then metric-compatible stand-ins with
// Cyrillic, narrowest first so that no caption is cut off.
inline constexpr std::string_view kFontFamily = "MS Sans Serif";
inline constexpr std::array<std::string_view, 3> kFontSubstitutes{"Liberation Sans", "DejaVu Sans", "Sans Serif"};

enum class Align { TopLeft, TopCenter, CenterLeft, Center };

struct Colour {
    unsigned char red, green, blue;
};

// Which colours a control wears beyond the window's own.
enum class Ink {
    Plain,
    Answer,  // green figures on the display
    Number,  // light yellow figures on the display
    Link,    // the intro's addresses, in the highlight colour
};

inline constexpr Colour kDisplayBackground{0, 0, 0};
inline constexpr Colour kAnswerFigures{0, 255, 0};
inline constexpr Colour kNumberFigures{255, 255, 128};
inline constexpr Colour kLinkText{48, 140, 198};

// The squared exercise-book paper the intro screen is printed on, in pixels
// from its top left corner: a blue grid of 5 mm squares at 96 dots per inch
// on grey-white, one pixel wide, and a red margin line near the right edge.
struct Paper {
    int width, height;
    int cell;         // from one grid line to the next
    int firstLine;    // to the first grid line, across and down
    int marginLine;   // to the margin line
    double marginWidth;
    Colour sheet, grid, margin;
};
inline constexpr Paper kPaper{409, 475, 19, 9, 371, 1.5, {244, 244, 240}, {150, 178, 222}, {214, 92, 92}};

struct Rect {
    int left, top, width, height;  // twips, from the parent's top left
};

struct PixelRect {
    int left, top, width, height;

    constexpr bool operator==(const PixelRect&) const = default;
};

// Pictures and lines draw no text; they carry the font of what holds them.
struct Place {
    std::string_view name;     // the control's name, "SlotButton_3" for element 3 of an array
    std::string_view parent;   // the panel it sits in; empty: the window
    Kind kind;
    Rect rect;
    Font font;
    std::string_view text;     // the caption or title it starts with
    std::string_view picture;  // an asset's file name, or empty
    Align align;
    Ink ink;
    bool wraps;                // a label whose text breaks into lines
    bool intro;                // part of the intro screen, under the panels
};

// The window's controls, parents before their children.
inline constexpr auto kPlaces = std::to_array<Place>({
    {"Toolbar", "", Kind::Toolbar, {0, 0, 5865, 750}, Font::Small, "", "", Align::TopLeft, Ink::Plain, false, false},

    // The intro screen.
    {"IntroTopRule", "", Kind::Line, {120, 830, 5640, 0}, Font::Small, "", "", Align::TopLeft, Ink::Plain, false, true},
    {"Logo", "", Kind::Picture, {720, 840, 4230, 885}, Font::Small, "", "logo.svg", Align::Center, Ink::Plain, false, true},
    {"IntroMiddleRule", "", Kind::Line, {120, 1790, 5640, 0}, Font::Small, "", "", Align::TopLeft, Ink::Plain, false, true},
    {"Presents", "", Kind::Label, {1680, 1800, 2415, 255}, Font::MediumBold, "Представляет:", "", Align::TopCenter, Ink::Plain, false, true},
    {"Series", "", Kind::Label, {720, 2160, 4335, 255}, Font::MediumBold, "Серия «Числовые головоломки»", "", Align::TopCenter, Ink::Plain, false, true},
    {"TitleArt", "", Kind::Picture, {600, 2400, 4440, 1050}, Font::Small, "", "title", Align::Center, Ink::Plain, false, true},
    {"Copyright", "", Kind::Label, {480, 3600, 4815, 255}, Font::MediumBold, "© 2004, разработчики Зивоки", "", Align::TopCenter, Ink::Plain, false, true},
    {"Mail", "", Kind::Label, {1560, 4440, 3375, 255}, Font::MediumBold, "Почта: zivoka@example.org", "", Align::TopLeft, Ink::Link, false, true},
    {"Site", "", Kind::Label, {1560, 4800, 3375, 255}, Font::MediumBold, "Сайт: www.example.org", "", Align::TopLeft, Ink::Link, false, true},

    // The game panel.
    {"GamePanel", "", Kind::Panel, {120, 840, 5655, 5535}, Font::MediumBold, "Игра", "", Align::TopLeft, Ink::Plain, false, false},
    {"NumbersTitle", "GamePanel", Kind::Label, {120, 360, 2055, 255}, Font::Medium, "Исходные числа:", "", Align::TopLeft, Ink::Plain, false, false},
    {"SlotButton_0", "GamePanel", Kind::Button, {120, 720, 375, 375}, Font::SmallBold, "-", "", Align::Center, Ink::Plain, false, false},
    {"NumberLabel_0", "GamePanel", Kind::Display, {480, 720, 1095, 375}, Font::MediumBold, "100000", "", Align::Center, Ink::Number, false, false},
    {"SlotButton_1", "GamePanel", Kind::Button, {120, 1200, 375, 375}, Font::SmallBold, "-", "", Align::Center, Ink::Plain, false, false},
    {"NumberLabel_1", "GamePanel", Kind::Display, {480, 1200, 1095, 375}, Font::MediumBold, "100000", "", Align::Center, Ink::Number, false, false},
    {"SlotButton_2", "GamePanel", Kind::Button, {120, 1680, 375, 375}, Font::SmallBold, "-", "", Align::Center, Ink::Plain, false, false},
    {"NumberLabel_2", "GamePanel", Kind::Display, {480, 1680, 1095, 375}, Font::MediumBold, "100000", "", Align::Center, Ink::Number, false, false},
    {"SlotButton_3", "GamePanel", Kind::Button, {120, 2160, 375, 375}, Font::SmallBold, "-", "", Align::Center, Ink::Plain, false, false},
    {"NumberLabel_3", "GamePanel", Kind::Display, {480, 2160, 1095, 375}, Font::MediumBold, "100000", "", Align::Center, Ink::Number, false, false},
    {"SlotButton_4", "GamePanel", Kind::Button, {120, 2640, 375, 375}, Font::SmallBold, "-", "", Align::Center, Ink::Plain, false, false},
    {"NumberLabel_4", "GamePanel", Kind::Display, {480, 2640, 1095, 375}, Font::MediumBold, "100000", "", Align::Center, Ink::Number, false, false},
    {"SlotButton_5", "GamePanel", Kind::Button, {120, 3120, 375, 375}, Font::SmallBold, "-", "", Align::Center, Ink::Plain, false, false},
    {"NumberLabel_5", "GamePanel", Kind::Display, {480, 3120, 1095, 375}, Font::MediumBold, "100000", "", Align::Center, Ink::Number, false, false},
    {"SlotButton_6", "GamePanel", Kind::Button, {120, 3600, 375, 375}, Font::SmallBold, "-", "", Align::Center, Ink::Plain, false, false},
    {"NumberLabel_6", "GamePanel", Kind::Display, {480, 3600, 1095, 375}, Font::MediumBold, "100000", "", Align::Center, Ink::Number, false, false},
    {"SlotButton_7", "GamePanel", Kind::Button, {120, 4080, 375, 375}, Font::SmallBold, "-", "", Align::Center, Ink::Plain, false, false},
    {"NumberLabel_7", "GamePanel", Kind::Display, {480, 4080, 1095, 375}, Font::MediumBold, "100000", "", Align::Center, Ink::Number, false, false},
    {"SlotButton_8", "GamePanel", Kind::Button, {120, 4560, 375, 375}, Font::SmallBold, "-", "", Align::Center, Ink::Plain, false, false},
    {"NumberLabel_8", "GamePanel", Kind::Display, {480, 4560, 1095, 375}, Font::MediumBold, "100000", "", Align::Center, Ink::Number, false, false},
    {"SlotButton_9", "GamePanel", Kind::Button, {120, 5040, 375, 375}, Font::SmallBold, "-", "", Align::Center, Ink::Plain, false, false},
    {"NumberLabel_9", "GamePanel", Kind::Display, {480, 5040, 1095, 375}, Font::MediumBold, "100000", "", Align::Center, Ink::Number, false, false},
    {"OperationButton_0", "GamePanel", Kind::Button, {1800, 720, 855, 495}, Font::Medium, "", kOperations[0].picture, Align::Center, Ink::Plain, false, false},
    {"Preview_0", "GamePanel", Kind::Label, {2760, 840, 1095, 375}, Font::LargeBoldUnderlined, "0", "", Align::CenterLeft, Ink::Plain, false, false},
    {"OperationButton_1", "GamePanel", Kind::Button, {1800, 1320, 855, 495}, Font::Medium, "", kOperations[1].picture, Align::Center, Ink::Plain, false, false},
    {"Preview_1", "GamePanel", Kind::Label, {2760, 1440, 1095, 375}, Font::LargeBoldUnderlined, "0", "", Align::CenterLeft, Ink::Plain, false, false},
    {"OperationButton_2", "GamePanel", Kind::Button, {1800, 1920, 855, 495}, Font::Medium, "", kOperations[2].picture, Align::Center, Ink::Plain, false, false},
    {"Preview_2", "GamePanel", Kind::Label, {2760, 2040, 1095, 375}, Font::LargeBoldUnderlined, "0", "", Align::CenterLeft, Ink::Plain, false, false},
    {"OperationButton_3", "GamePanel", Kind::Button, {1800, 2520, 855, 495}, Font::Medium, "", kOperations[3].picture, Align::Center, Ink::Plain, false, false},
    {"Preview_3", "GamePanel", Kind::Label, {2760, 2640, 1095, 375}, Font::LargeBoldUnderlined, "0", "", Align::CenterLeft, Ink::Plain, false, false},
    {"OperationButton_4", "GamePanel", Kind::Button, {1800, 3120, 855, 735}, Font::Medium, "", kOperations[4].picture, Align::Center, Ink::Plain, false, false},
    {"Preview_4", "GamePanel", Kind::Label, {2760, 3360, 1095, 375}, Font::LargeBoldUnderlined, "0", "", Align::CenterLeft, Ink::Plain, false, false},
    {"OperationButton_5", "GamePanel", Kind::Button, {1800, 3960, 855, 735}, Font::Medium, "", kOperations[5].picture, Align::Center, Ink::Plain, false, false},
    {"Preview_5", "GamePanel", Kind::Label, {2760, 4200, 1095, 375}, Font::LargeBoldUnderlined, "0", "", Align::CenterLeft, Ink::Plain, false, false},
    {"AnswerTitle", "GamePanel", Kind::Label, {4080, 360, 855, 255}, Font::Medium, "Ответ:", "", Align::TopLeft, Ink::Plain, false, false},
    {"Answer", "GamePanel", Kind::Display, {4080, 720, 1455, 375}, Font::LargeBold, "999", "", Align::Center, Ink::Answer, false, false},
    {"AnotherExample", "GamePanel", Kind::Button, {1800, 5040, 1935, 375}, Font::MediumBold, "Другой пример!", "", Align::Center, Ink::Plain, false, false},
    {"Puzzled", "GamePanel", Kind::Picture, {4680, 3360, 855, 2055}, Font::MediumBold, "", "puzzled.svg", Align::Center, Ink::Plain, false, false},
    {"Solvable", "GamePanel", Kind::Label, {4080, 1140, 1455, 255}, Font::Small, "", "", Align::TopCenter, Ink::Plain, false, false},
    {"DayLabel", "GamePanel", Kind::Label, {4080, 1560, 1455, 1095}, Font::Small, "", "", Align::TopCenter, Ink::Plain, true, false},
    // Where the day's label stands, never shown with it: a day's example is dealt by no level and is no next example after a loss.
    {"LevelLabel", "GamePanel", Kind::Label, {4080, 1560, 1455, 540}, Font::Small, "", "", Align::TopCenter, Ink::Plain, true, false},
    {"SecondTryLabel", "GamePanel", Kind::Label, {4080, 2115, 1455, 540}, Font::Small, "", "", Align::TopCenter, Ink::Plain, true, false},

    // The settings panel.
    {"SettingsPanel", "", Kind::Panel, {360, 1800, 5055, 3735}, Font::SmallBold, "Настройки", "", Align::TopLeft, Ink::Plain, false, false},
    {"CountLabel", "SettingsPanel", Kind::Label, {120, 360, 2055, 255}, Font::Small, "Количество чисел (0):", "", Align::TopLeft, Ink::Plain, false, false},
    {"CountScroll", "SettingsPanel", Kind::ScrollBar, {2280, 360, 1815, 255}, Font::Small, "", "", Align::TopLeft, Ink::Plain, false, false},
    {"CountRule", "SettingsPanel", Kind::Line, {120, 720, 3960, 0}, Font::SmallBold, "", "", Align::TopLeft, Ink::Plain, false, false},
    {"OperationsTitle", "SettingsPanel", Kind::Label, {120, 840, 1455, 255}, Font::Small, "Действия:", "", Align::TopLeft, Ink::Plain, false, false},
    {"AddSubtractBox", "SettingsPanel", Kind::CheckBox, {120, 1080, 2655, 255}, Font::Small, "Сложение и вычитание", "", Align::TopLeft, Ink::Plain, false, false},
    {"GroupBox_0", "SettingsPanel", Kind::CheckBox, {120, 1440, 2655, 255}, Font::Small, "Умножение и деление", "", Align::TopLeft, Ink::Plain, false, false},
    {"GroupBox_1", "SettingsPanel", Kind::CheckBox, {120, 1800, 2655, 255}, Font::Small, "Корень и степень", "", Align::TopLeft, Ink::Plain, false, false},
    {"OperationsRule", "SettingsPanel", Kind::Line, {120, 2160, 3960, 0}, Font::SmallBold, "", "", Align::TopLeft, Ink::Plain, false, false},
    {"RangeTitle", "SettingsPanel", Kind::Label, {120, 2280, 2055, 255}, Font::Small, "Исходные числа:", "", Align::TopLeft, Ink::Plain, false, false},
    {"RangeOption_0", "SettingsPanel", Kind::OptionButton, {120, 2640, 1095, 255}, Font::Small, "-10...10", "", Align::TopLeft, Ink::Plain, false, false},
    {"RangeOption_1", "SettingsPanel", Kind::OptionButton, {1200, 2640, 1095, 255}, Font::Small, "-50...50", "", Align::TopLeft, Ink::Plain, false, false},
    {"RangeOption_2", "SettingsPanel", Kind::OptionButton, {2400, 2640, 1095, 255}, Font::Small, "-100...100", "", Align::TopLeft, Ink::Plain, false, false},
    {"RangeRule", "SettingsPanel", Kind::Line, {120, 3000, 3960, 0}, Font::SmallBold, "", "", Align::TopLeft, Ink::Plain, false, false},
    {"Save", "SettingsPanel", Kind::Button, {1440, 3240, 1215, 375}, Font::Small, "Записать", "", Align::Center, Ink::Plain, false, false},

    // The help panel.
    {"HelpPanel", "", Kind::Panel, {360, 1800, 5055, 2535}, Font::SmallBold, "Справка", "", Align::TopLeft, Ink::Plain, false, false},
    {"HelpFirstLine", "HelpPanel", Kind::Label, {240, 360, 4455, 255}, Font::Small, "У Вас есть ответ и числа, из которых он получился.", "", Align::TopCenter, Ink::Plain, false, false},
    {"HelpSecondLine", "HelpPanel", Kind::Label, {240, 720, 4455, 375}, Font::Small, "Используя математические действия составьте пример.", "", Align::TopLeft, Ink::Plain, true, false},
    {"HelpPicture", "HelpPanel", Kind::Picture, {2160, 1200, 360, 360}, Font::SmallBold, "", "help.svg", Align::Center, Ink::Plain, false, false},
});

// Controls that do not start unchecked and enabled. Addition and subtraction
// are always allowed: their box is shown checked and cannot be changed.
struct StartingState {
    std::string_view name;
    bool checked;
    bool enabled;
};
inline constexpr std::array<StartingState, 2> kStartingStates{{
    {"AddSubtractBox", true, false},
    {"RangeOption_0", true, true},
}};

// The toolbar's buttons, in order: their pictures, captions, tooltips, the
// keys that press them (which their tooltips name) and where the toolbar puts
// them (in pixels, in the toolbar).
struct ToolbarButton {
    std::string_view picture;
    std::string_view caption;
    std::string_view tip;
    std::string_view key;  // empty where the button has none
    PixelRect pixels;
};
inline constexpr int kToolbarButtonCount = 4;
inline constexpr std::array<ToolbarButton, kToolbarButtonCount> kToolbarButtons{{
    {"start.svg", "Старт", "Новый пример", keys::kStart, {4, 4, 44, 42}},
    {"settings.svg", "Настройки", "Настройки игры", "", {49, 4, 68, 42}},
    {"help.svg", "Справка", "Как играть", keys::kHelp, {118, 4, 59, 42}},
    {"exit.svg", "Выход", "Выйти из игры", "", {178, 4, 48, 42}},
}};
inline constexpr int kToolbarIconPixels = 24;
inline constexpr int kOperationIconPixels = 48;

// Where a control stands in its parent, in pixels; a line is one pixel high
// and ends on the pixel of its far end.
constexpr PixelRect pixelRectOf(const Place& place)
{
    const Rect& r = place.rect;
    if (place.kind == Kind::Line)
        return {pixels(r.left), pixels(r.top), pixels(r.left + r.width) - pixels(r.left) + 1, 1};
    return {pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height)};
}

// The place of the named control; empty where the layout has none.
std::optional<Place> placeOf(std::string_view name);

// A control's name as the layout spells it: "Answer", or "SlotButton_3" for element 3 of an array.
std::string controlName(std::string_view base, int index);

}  // namespace zivoka::layout
