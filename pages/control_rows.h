#pragma once

#include "ui/page_def.h"

#include <string_view>

// Short forms for the rows of the pages' control tables, so that each row reads like a line
// of the page's layout: name, caption, place and size in twips, tab index, font.
namespace pages {

using ui::ControlKind;
using ui::Twips;

// The caption face of every page: Mistral, regular weight, underlined.
constexpr ui::FontDef mistral(double points, bool italic = true) {
    return {
        .face = "Mistral", .points = points, .weight = 400, .italic = italic, .underline = true};
}

constexpr ui::ControlDef control(ControlKind kind, std::string_view name, std::string_view caption,
                                 Twips place, int tabIndex, ui::FontDef font) {
    ui::ControlDef c;
    c.kind = kind;
    c.name = name;
    c.caption = caption;
    c.place = place;
    c.tabIndex = tabIndex;
    c.font = font;
    return c;
}

constexpr ui::ControlDef label(std::string_view name, std::string_view caption, Twips place,
                               int tabIndex, ui::FontDef font) {
    return control(ControlKind::Label, name, caption, place, tabIndex, font);
}

constexpr ui::ControlDef button(std::string_view name, std::string_view caption, Twips place,
                                int tabIndex, ui::FontDef font) {
    return control(ControlKind::PushButton, name, caption, place, tabIndex, font);
}

constexpr ui::ControlDef textBox(std::string_view name, std::string_view text, Twips place,
                                 int tabIndex, ui::FontDef font) {
    return control(ControlKind::TextBox, name, text, place, tabIndex, font);
}

// Pictures have no tab index and no font.
constexpr ui::ControlDef picture(std::string_view name, std::string_view bitmap, Twips place) {
    ui::ControlDef c = control(ControlKind::Picture, name, {}, place, ui::noTabIndex, {});
    c.picture = bitmap;
    return c;
}

// The pictures, compiled into the program.
inline constexpr std::string_view templeRuins = ":/pictures/temple_ruins.bmp";
inline constexpr std::string_view hillTemple = ":/pictures/hill_temple.bmp";
inline constexpr std::string_view libraryMark = ":/pictures/library_mark.bmp";

inline constexpr quiz::Colour pageBlue = 0x00FF8080;

inline constexpr ui::FontDef noPageFont = {};
inline constexpr std::string_view noPagePicture = {};

} // namespace pages
