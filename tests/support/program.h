#pragma once

#include "app/page_set.h"
#include "ui/label_widget.h"
#include "ui/page.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>
#include <string_view>

class QWidget;

namespace testing {

// The program's pages as the tests drive them: a page set whose "Выход" and close box are
// counted instead of ending the test process.
struct Program {
    Program();
    ~Program();

    app::PageSet pages;
    int endRequests = 0;

    ui::Page& page(pages::PageId id) { return pages.page(id); }
    // The pages that are visible now.
    std::vector<pages::PageId> visiblePages() const;
};

// The front control at a point given in twips from the client area's corner (nullptr on the
// bare page).
QWidget* controlAt(ui::Page& page, int xTwips, int yTwips);
QString nameAt(ui::Page& page, int xTwips, int yTwips);

// A real left click at a point, delivered to whatever control is in front there (or to the
// page itself).
void clickAt(ui::Page& page, int xTwips, int yTwips);

// A left click in the middle of a control's frame; the control must be in front there.
void click(ui::Page& page, std::string_view control);

// A key press and release delivered to the page's focused control, or the page itself.
void key(ui::Page& page, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

QString focusedName(ui::Page& page);

// What a label of the page holds now: its caption, text colour and background as last written.
QString caption(ui::Page& page, std::string_view label);
quiz::Colour foreColor(ui::Page& page, std::string_view label);
quiz::Colour backColor(ui::Page& page, std::string_view label);
// The label as the widget it is: the caption and text colour are the widget's to tell.
ui::LabelWidget& labelWidget(ui::Page& page, std::string_view label);

QString qs(std::string_view utf8);

// The control of a page whose caption is the given text (the first in definition order).
std::string_view named(ui::Page& page, std::string_view caption);

// Clicks the controls with these captions, one after the other.
void clickCaptions(ui::Page& page, const QStringList& captions);

// "Label2=000000FF" for every label of the page whose background is not button face, in
// definition order, joined by blanks.
QString paintedLabels(ui::Page& page);

} // namespace testing
