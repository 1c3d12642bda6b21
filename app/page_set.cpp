/*
 * Builds pages on demand from their static modules and joins their controls to quiz actions, page
 * switches and the end of the program. page() fills an empty slot through create(), which wires
 * the pair clicks, then the module's bindings through bind(), then the close box. After that,
 * clicks drive everything: a switch handler calls switchPage(), which may create the next page.
 * Handlers capture this, so the set must outlive them.
 */
#include "app/page_set.h"

#include "quiz/matching.h"
#include "quiz/start_over.h"
#include "ui/failure.h"

#include <string>
#include <type_traits>
#include <vector>

namespace app {

using pages::PageId;

PageSet::PageSet(std::function<void()> endProgram) : endProgram_(std::move(endProgram)) {}

PageSet::~PageSet() = default;

void PageSet::start() {
    page(PageId::Quorvat1).show();
}

// The enumerators run from 0 to 3 and index the array directly, so allPages must keep one entry
// for each.
ui::Page* PageSet::existing(PageId id) const {
    return pages_[std::size_t(id)].get();
}

ui::Page& PageSet::page(PageId id) {
    auto& slot = pages_[std::size_t(id)];
    if (!slot)
        slot = create(id);
    return *slot;
}

// On a first visit the target is created inside page(to), after the old page is already hidden.
void PageSet::switchPage(PageId from, PageId to) {
    page(from).hide();
    page(to).show();
}

std::unique_ptr<ui::Page> PageSet::create(PageId id) {
    const pages::PageModule& module = pages::module(id);
    auto page = std::make_unique<ui::Page>(module.definition);

    if (const quiz::Exercise* exercise = module.exercise) {
        quiz::Label& verdict = page->label(exercise->verdict);
        for (const quiz::MatchPair& pair : exercise->pairs) {
            quiz::Label& source = page->label(pair.source);
            quiz::Label& target = page->label(pair.target);
            const quiz::Colour colour = pair.colour;
            // Both handlers refer to the labels themselves and copy the colour, so the labels must
            // stay in place while the page can be clicked.
            page->onClick(pair.source, [&source, colour] { quiz::sourceClick(source, colour); });
            page->onClick(pair.target, [&source, &target, &verdict, colour] {
                quiz::targetClick(source, target, verdict, colour);
            });
        }
    }
    for (const pages::Binding& binding : module.bindings)
        bind(*page, id, binding);
    page->onClose(endProgram_);
    return page;
}

void PageSet::bind(ui::Page& page, PageId id, const pages::Binding& binding) {
    std::visit(
        [&](const auto& action) {
            using A = std::decay_t<decltype(action)>;
            if constexpr (std::is_same_v<A, pages::SwitchTo>) {
                page.onClick(binding.control,
                             [this, id, to = action.target] { switchPage(id, to); });
            } else if constexpr (std::is_same_v<A, pages::EndProgram>) {
                page.onClick(binding.control, [this] { endProgram_(); });
            } else {
                const quiz::Exercise* exercise = pages::module(id).exercise;
                // Checked while the page is being built, not on the click. The lines below
                // dereference exercise, so they rely on ui::fail not returning.
                if (!exercise)
                    ui::fail("Страница «" + std::string(page.definition().name) +
                             "» не тест: её нельзя начать заново.");
                std::vector<quiz::Label*> labels;
                for (std::string_view name : quiz::startOverList(*exercise))
                    labels.push_back(&page.label(name));
                quiz::Label& verdict = page.label(exercise->verdict);
                page.onClick(binding.control, [labels = std::move(labels), &verdict] {
                    quiz::startOver(labels, verdict);
                });
            }
        },
        binding.action);
}

} // namespace app
