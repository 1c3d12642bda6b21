/*
 * Drives the program's real pages for tests by delivering mouse and key events to the widgets
 * themselves and reading back what the labels hold. Points arrive in twips, pixel() turns them
 * into pixels, and frontAt() picks the widget that receives the event or is named. Controls can
 * also be found by name or by defined caption; clickCaptions() goes from caption to name to
 * click(). A Program must exist first, since its constructor prepares the application and starts
 * the page set that the other functions work on.
 */
#include "tests/support/program.h"

#include "ui/application.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace testing {

Program::Program() : pages([this] { ++endRequests; }) {
    // The static makes setUpApplication() run once per process, however many Programs are built;
    // the comma operator only supplies the value to store. It stands before start() so that the
    // pages open in a prepared application.
    static const bool setUp = (ui::setUpApplication(), true);
    (void)setUp;
    pages.start();
}

Program::~Program() = default;

std::vector<pages::PageId> Program::visiblePages() const {
    std::vector<pages::PageId> visible;
    // The result follows the order of allPages, not the order of opening. A null from existing()
    // is skipped.
    for (pages::PageId id : pages::allPages)
        if (ui::Page* p = pages.existing(id); p && p->isVisible())
            visible.push_back(id);
    return visible;
}

QString qs(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

static QPoint pixel(int xTwips, int yTwips) {
    // Fifteen twips make a pixel, and the division drops the remainder: 2280 gives 152, and so
    // does 2290.
    return {xTwips / 15, yTwips / 15};
}

// The front control at a point of the page's layout. Unlike QWidget::childAt this does not stop
// at the window's current size: the offscreen platform does not grow maximised windows, and the
// controls below the normal height are there all the same.
static QWidget* frontAt(QWidget* window, QPoint at) {
    const QObjectList& children = window->children(); // back to front
    // Walking backwards meets the front sibling first, so the first hit wins where frames overlap.
    // Only direct children are tried; geometry() is in the window's coordinates, as is the point.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* w = qobject_cast<QWidget*>(*it);
            w && !w->isWindow() && w->isVisible() && w->geometry().contains(at))
            return w;
    return nullptr;
}

QWidget* controlAt(ui::Page& page, int xTwips, int yTwips) {
    return frontAt(page.window(), pixel(xTwips, yTwips));
}

QString nameAt(ui::Page& page, int xTwips, int yTwips) {
    QWidget* w = controlAt(page, xTwips, yTwips);
    return w ? w->objectName() : QString();
}

void clickAt(ui::Page& page, int xTwips, int yTwips) {
    QWidget* window = page.window();
    const QPoint at = pixel(xTwips, yTwips);
    QWidget* target = frontAt(window, at);
    if (!target)
        target = window;
    // mouseClick() wants the point in the target's own coordinates; when the window itself is the
    // target, mapFrom() leaves it unchanged.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, at));
}

void click(ui::Page& page, std::string_view control) {
    QWidget* w = page.control(control);
    // A failed QVERIFY2 returns from this function only: no click is sent, the test is marked
    // failed, and the caller runs on.
    QVERIFY2(w, qPrintable("no control " + qs(control)));
    const QPoint centre = w->geometry().center();
    QWidget* front = frontAt(page.window(), centre);
    QVERIFY2(front == w, qPrintable(qs(control) + " is not in front at its centre"));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void key(ui::Page& page, int k, Qt::KeyboardModifiers modifiers) {
    QWidget* target = page.window()->focusWidget();
    if (!target)
        target = page.window();
    QTest::keyClick(target, Qt::Key(k), modifiers);
}

QString focusedName(ui::Page& page) {
    QWidget* w = page.window()->focusWidget();
    return w ? w->objectName() : QString();
}

QString caption(ui::Page& page, std::string_view label) {
    return qs(labelWidget(page, label).caption());
}

quiz::Colour foreColor(ui::Page& page, std::string_view label) {
    return labelWidget(page, label).foreColor();
}

quiz::Colour backColor(ui::Page& page, std::string_view label) {
    return page.label(label).backColor();
}

ui::LabelWidget& labelWidget(ui::Page& page, std::string_view label) {
    auto* widget = qobject_cast<ui::LabelWidget*>(page.control(label));
    // qFatal() ends the process, so the reference returned below is never taken from a null
    // pointer.
    if (!widget)
        qFatal("no label %s", qPrintable(qs(label)));
    return *widget;
}

} // namespace testing

namespace testing {

// Compares with the caption in the page's definition, not the one shown now, so a label whose text
// has changed is still found by its first text.
std::string_view named(ui::Page& page, std::string_view caption) {
    for (const ui::ControlDef& c : page.definition().controls)
        if (c.caption == caption)
            return c.name;
    qFatal("no control captioned %s", caption.data());
}

void clickCaptions(ui::Page& page, const QStringList& captions) {
    for (const QString& caption : captions) {
        // Holds the bytes that the view passed to named() points into, so it must live until that
        // call is over. It is also null-terminated, which the %s in named() relies on.
        const QByteArray utf8 = caption.toUtf8();
        click(page, named(page, {utf8.constData(), std::size_t(utf8.size())}));
    }
}

QString paintedLabels(ui::Page& page) {
    QStringList painted;
    for (const ui::ControlDef& c : page.definition().controls)
        if (c.kind == ui::ControlKind::Label) {
            const quiz::Colour back = page.label(c.name).backColor();
            // Only labels defined with button face, or with no background, are listed; one defined
            // in another colour is left out even though its background differs. A value of 0xFF
            // becomes "FF" and is padded to "000000FF".
            if (back != quiz::colour::buttonFace &&
                c.back.value_or(quiz::colour::buttonFace) == quiz::colour::buttonFace)
                painted << qs(c.name) + "=" +
                               QString::number(back, 16).toUpper().rightJustified(8, '0');
        }
    return painted.join(' ');
}

} // namespace testing
