#pragma once

// What the page tests share: the way to each page by the switches of the tests' own tables,
// clicks named as the tables name them, and the state of the pages read back and checked in a
// few plain words.

#include "tests/support/page_tables.h"
#include "tests/support/program.h"

#include <QColor>
#include <QMetaType>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

Q_DECLARE_METATYPE(tables::Page)

namespace testing {

using tables::Page;
using tables::PageTable;

pages::PageId idOf(Page page);
QString nameOf(Page page);
const tables::PageTable& tableNamed(const QString& name); // by the page class, "Quorvat2"
const tables::Control& controlNamed(Page page, const QString& name);

// Data rows with the column "page", named after the pages, for each page the filter takes.
void pageRows(bool (*takes)(const PageTable&) = nullptr);
// Data rows with the columns "page" and "control", named "Quorvat2 Egey", for each control the
// filter takes.
void controlRows(bool (*takes)(const tables::Control&) = nullptr);

// A frame in whole pixels.
QRect pixels(const tables::Twips& twips);
// A colour value 0x00BBGGRR as the screen shows it.
QColor shown(tables::Colour colour);

// The pages passed from the first page to this one, the shortest way by the tables' switches.
std::vector<Page> wayTo(Page page);
// Shows the page that way, clicking each switch by its name.
void reach(Program& program, Page page);

// One click on a page: "x,y" in twips is a click there, on whatever lies in front; otherwise a
// control's name or caption in the page's table.
void clickOn(ui::Page& page, const PageTable& table, const QString& step);

// A script, one entry after the other, stopping at the first that fails: "Quorvat2 Эгей" clicks
// on that page (see clickOn), "=> …" checks what expect() takes.
void run(Program& program, const QStringList& script);

// Empty when the check holds, else what the program shows instead:
//   "Quorvat2 painted Egey Minotavr"  those labels and no others in their pair colours;
//   "Quorvat2 verdict Неверно!"       the verdict label's caption, and its colour with a verdict;
//   "Quorvat2 focus Command1"         the focused control ("focus" alone: none);
//   "visible Quorvat1"                the one visible page;
//   "ends 1"                          how often the program was asked to end.
QString expect(Program& program, const QString& check);

// What paintedLabels() gives when just these labels carry their pair colours.
QString painted(const PageTable& table, const QStringList& labels);

// The label's caption, the button's caption, the text box's text.
QString shownText(ui::Page& page, const tables::Control& control);

// Everything of the existing pages that a click may change, a line for each: every label's
// caption and colours, the visible page and its focus, and the end requests.
QStringList snapshot(Program& program);

// The program started afresh for every test function and every row of its data.
class PageTestCase : public QObject {
    Q_OBJECT
  protected:
    std::unique_ptr<Program> program;
    // Shows the page the shortest way from the first one.
    ui::Page& open(Page page);

  private slots:
    void init();
    void cleanup();
};

} // namespace testing
