#pragma once

#include "quiz/colour.h"

#include <optional>
#include <span>
#include <string_view>

namespace ui {

// Everything a page is made of, as plain data. Places and sizes are twips from the top-left
// corner of the client area, fifteen to a logical pixel.

enum class ControlKind { Label, PushButton, TextBox, Picture };

enum class WindowState { Normal = 0, Maximised = 2 };

// A label's border, and how a single border is drawn: a flat one-pixel line, or a sunken 3-D
// edge.
enum class BorderStyle { None = 0, Single = 1 };
enum class Appearance { Flat = 0, ThreeD = 1 };

struct FontDef {
    std::string_view face;
    double points = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
};

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline constexpr int noTabIndex = -1;

struct ControlDef {
    ControlKind kind = ControlKind::Label;
    std::string_view name;
    std::string_view caption; // a label's Caption, a button's Caption, a text box's Text
    Twips place;
    int tabIndex = noTabIndex;
    FontDef font;
    std::optional<quiz::Colour> back; // unset: the default of the kind
    std::optional<quiz::Colour> fore;
    BorderStyle borderStyle = BorderStyle::None; // labels
    Appearance appearance = Appearance::ThreeD;  // labels with a single border
    bool enabled = true;
    std::string_view picture; // picture controls: the bitmap, stretched to the frame

    // Modifiers for the rows that differ from their kind's defaults.
    constexpr ControlDef coloured(quiz::Colour background,
                                  std::optional<quiz::Colour> text = {}) const {
        ControlDef c = *this;
        c.back = background;
        c.fore = text;
        return c;
    }
    constexpr ControlDef bordered(BorderStyle style, Appearance look) const {
        ControlDef c = *this;
        c.borderStyle = style;
        c.appearance = look;
        return c;
    }
    constexpr ControlDef disabled() const {
        ControlDef c = *this;
        c.enabled = false;
        return c;
    }
};

struct PageDef {
    std::string_view name;
    std::string_view caption;
    quiz::Colour back = quiz::colour::buttonFace;
    WindowState windowState = WindowState::Normal;
    int clientWidth = 0; // twips, in the normal window state
    int clientHeight = 0;
    FontDef font;                         // the page's own font; no control inherits it
    std::string_view picture;             // drawn unscaled at the client area's top-left corner
    std::span<const ControlDef> controls; // in the order of the definition
    std::span<const std::string_view> stacking; // every control once, front to back
};

constexpr int twipsPerPixel = 15;
constexpr int toPixels(int twips) {
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

} // namespace ui
