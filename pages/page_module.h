#pragma once

#include "quiz/match_pair.h"
#include "ui/page_def.h"

#include <span>
#include <string_view>
#include <variant>

namespace pages {

enum class PageId { Quorvat1, Quorvat2, Quorvat3, QuorvatBiblioteka };
inline constexpr PageId allPages[] = {PageId::Quorvat1, PageId::Quorvat2, PageId::Quorvat3,
                                      PageId::QuorvatBiblioteka};

// What a click on a control does, besides the pair clicks that a quiz page's pair table binds.
struct SwitchTo {
    PageId target;
};
struct EndProgram {};
struct StartOver {};
using Action = std::variant<SwitchTo, EndProgram, StartOver>;

struct Binding {
    std::string_view control;
    Action action;
};

// A page as data: its definition, its exercise (quiz pages only) and its click bindings.
struct PageModule {
    const ui::PageDef& definition;
    const quiz::Exercise* exercise; // nullptr on the library page
    std::span<const Binding> bindings;
};

const PageModule& module(PageId page);

extern const PageModule quorvat1;
extern const PageModule quorvat2;
extern const PageModule quorvat3;
extern const PageModule quorvatBiblioteka;

} // namespace pages
