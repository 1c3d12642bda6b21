// Many rounds through the four pages and many clicks on the quiz pages, in-process under the
// offscreen platform, each up to its paint: the page instances, the widgets and the resident
// memory must not grow. Prints key=value lines.

#include "bench/driver.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

using pages::PageId;

namespace {

struct Step {
    PageId from;
    std::string_view control;
    PageId to;
};

// Every page once: Quorvat1, the library, Quorvat1, Quorvat2, Quorvat3, Quorvat2, Quorvat1.
constexpr Step tour[] = {
    {PageId::Quorvat1, "Command4", PageId::QuorvatBiblioteka},
    {PageId::QuorvatBiblioteka, "Command1", PageId::Quorvat1},
    {PageId::Quorvat1, "Command1", PageId::Quorvat2},
    {PageId::Quorvat2, "Vpered", PageId::Quorvat3},
    {PageId::Quorvat3, "Nazad", PageId::Quorvat2},
    {PageId::Quorvat2, "Nazad", PageId::Quorvat1},
};

void walk(bench::Pages& pages, int from, int to) {
    for (int i = from; i < to; ++i) {
        const Step& s = tour[i];
        bench::click(pages.page(s.from), s.control);
        bench::painted(pages.page(s.to));
    }
}

// The controls clicked on each quiz page: its pair labels, then its start-over control.
std::vector<std::string_view> clickable(PageId id, std::string_view startOver) {
    std::vector<std::string_view> names;
    for (const quiz::MatchPair& pair : pages::module(id).exercise->pairs) {
        names.push_back(pair.source);
        names.push_back(pair.target);
    }
    names.push_back(startOver);
    return names;
}

int existing(const bench::Pages& pages) {
    int n = 0;
    for (PageId id : pages::allPages)
        n += pages.set.existing(id) != nullptr;
    return n;
}

} // namespace

int main(int argc, char** argv) {
    const auto application = bench::setUp(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int clicks = argc > 2 ? std::atoi(argv[2]) : 10000;

    bench::Pages pages;
    pages.set.start();
    bench::painted(pages.page(PageId::Quorvat1));
    walk(pages, 0, int(std::size(tour)));
    const qsizetype widgetsAfterFirst = QApplication::allWidgets().size();
    const long rssAfterFirst = bench::vmRssKib();

    int mostPages = existing(pages);
    for (int r = 1; r < rounds; ++r) {
        walk(pages, 0, int(std::size(tour)));
        mostPages = std::max(mostPages, existing(pages));
    }

    // The clicks, a third on each quiz page in turn, in blocks of a hundred.
    const std::vector<std::string_view> q1 = clickable(PageId::Quorvat1, "Command2");
    const std::vector<std::string_view> q2 = clickable(PageId::Quorvat2, "Label2");
    const std::vector<std::string_view> q3 = clickable(PageId::Quorvat3, "Label8");
    int done = 0;
    for (int block = 0; done < clicks; ++block) {
        const int page = block % 3;
        const PageId id = page == 0   ? PageId::Quorvat1
                          : page == 1 ? PageId::Quorvat2
                                      : PageId::Quorvat3;
        const std::vector<std::string_view>& names = page == 0 ? q1 : page == 1 ? q2 : q3;
        for (int i = 0; i < 100 && done < clicks; ++i, ++done) {
            bench::click(pages.page(id), names[std::size_t(i) % names.size()]);
            bench::painted(pages.page(id));
        }
        // On to the next quiz page: Quorvat1 -> Quorvat2 -> Quorvat3 -> Quorvat2 -> Quorvat1.
        if (page == 0)
            walk(pages, 2, 3);
        else if (page == 1)
            walk(pages, 3, 4);
        else
            walk(pages, 4, 6);
        mostPages = std::max(mostPages, existing(pages));
    }

    std::printf("soak_rounds=%d\n", rounds);
    std::printf("soak_clicks=%d\n", done);
    std::printf("soak_most_pages=%d\n", mostPages);
    std::printf("soak_top_levels=%lld\n", (long long)QApplication::topLevelWidgets().size());
    std::printf("soak_widgets_first=%lld\n", (long long)widgetsAfterFirst);
    std::printf("soak_widgets_last=%lld\n", (long long)QApplication::allWidgets().size());
    std::printf("soak_rss_first_kib=%ld\n", rssAfterFirst);
    std::printf("soak_rss_last_kib=%ld\n", bench::vmRssKib());
    std::printf("soak_end_requests=%d\n", pages.endRequests);
    return 0;
}
