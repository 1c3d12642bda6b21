// Times of the program's own work, in-process under the offscreen platform: the first creation
// and show of each page, a switch to a page already shown, and the three kinds of click on a
// quiz page, each up to the paint that it causes. Prints key=value lines, times in
// microseconds, each the median of many repetitions.

#include "bench/driver.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using pages::PageId;

namespace {

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double timeIt(const std::function<void()>& work) {
    const auto t0 = Clock::now();
    work();
    return micros(Clock::now() - t0);
}

} // namespace

int main(int argc, char** argv) {
    const auto application = bench::setUp(argc, argv);

    // First creation and show of each page, on the road the user takes to it.
    constexpr int creations = 100;
    std::vector<double> first[4];
    double cold[4] = {};
    int pagesAtStart = 0;
    for (int i = 0; i < creations; ++i) {
        auto pages = std::make_unique<bench::Pages>();
        double t[4];
        t[0] = timeIt([&] {
            pages->set.start();
            bench::painted(pages->page(PageId::Quorvat1));
        });
        if (i == 0)
            for (PageId id : pages::allPages)
                pagesAtStart += pages->set.existing(id) != nullptr;
        t[1] = timeIt([&] {
            bench::click(pages->page(PageId::Quorvat1), "Command1");
            bench::painted(pages->page(PageId::Quorvat2));
        });
        t[2] = timeIt([&] {
            bench::click(pages->page(PageId::Quorvat2), "Vpered");
            bench::painted(pages->page(PageId::Quorvat3));
        });
        t[3] = timeIt([&] {
            bench::click(pages->page(PageId::Quorvat3), "Label9");
            bench::painted(pages->page(PageId::QuorvatBiblioteka));
        });
        for (int p = 0; p < 4; ++p) {
            if (i == 0)
                cold[p] = t[p];
            else
                first[p].push_back(t[p]);
        }
    }
    const char* names[] = {"quorvat1", "quorvat2", "quorvat3", "library"};
    for (int p = 0; p < 4; ++p) {
        std::printf("first_show_%s_us=%.0f\n", names[p], median(first[p]));
        std::printf("first_show_%s_cold_us=%.0f\n", names[p], cold[p]);
    }
    std::printf("pages_at_start=%d\n", pagesAtStart);

    // The rest on one set of pages, every page shown once.
    bench::Pages pages;
    pages.set.start();
    ui::Page& q1 = pages.page(PageId::Quorvat1);
    bench::painted(q1);
    bench::click(q1, "Command1");
    ui::Page& q2 = pages.page(PageId::Quorvat2);
    bench::painted(q2);

    constexpr int repetitions = 2000;
    std::vector<double> switches, sources, targets, startOvers;
    for (int i = 0; i < repetitions; ++i) {
        switches.push_back(timeIt([&] {
            bench::click(q2, "Nazad");
            bench::painted(q1);
        }));
        switches.push_back(timeIt([&] {
            bench::click(q1, "Command1");
            bench::painted(q2);
        }));
    }
    bench::click(q2, "Nazad");
    bench::painted(q1);
    for (int i = 0; i < repetitions; ++i) {
        sources.push_back(timeIt([&] {
            bench::click(q1, "Label2"); // "Марс"
            bench::painted(q1);
        }));
        targets.push_back(timeIt([&] {
            bench::click(q1, "Label7"); // "Арес"
            bench::painted(q1);
        }));
        startOvers.push_back(timeIt([&] {
            bench::click(q1, "Command2"); // "Заново"
            bench::painted(q1);
        }));
    }
    std::printf("switch_shown_us=%.0f\n", median(switches));
    std::printf("source_click_us=%.0f\n", median(sources));
    std::printf("target_click_us=%.0f\n", median(targets));
    std::printf("start_over_us=%.0f\n", median(startOvers));
    return 0;
}
