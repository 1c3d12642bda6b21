/*
 * Builds a window and its controls from a definition, then connects, shows and hides it. The
 * constructor makes the controls first, because stacking and tab order find them again by name.
 * The same lookup serves label and onClick, so names must be unique within a page.
 */
#include "ui/page.h"

#include "ui/failure.h"
#include "ui/label_widget.h"
#include "ui/page_window.h"
#include "ui/picture_box.h"
#include "ui/push_button.h"
#include "ui/text_box.h"
#include "ui/utf8.h"

#include <QAbstractButton>
#include <QBackingStore>

#include <algorithm>
#include <string>
#include <vector>

namespace ui {

namespace {

std::string quoted(std::string_view page, std::string_view control) {
    return "«" + std::string(control) + "» на странице «" + std::string(page) + "»";
}

// The page becomes the Qt parent and deletes the control with itself.
QWidget* makeControl(const ControlDef& def, QWidget* page) {
    switch (def.kind) {
    case ControlKind::Label:
        return new LabelWidget(def, page);
    case ControlKind::PushButton:
        return new PushButton(def, page);
    case ControlKind::TextBox:
        return new TextBox(def, page);
    case ControlKind::Picture:
        return new PictureBox(def, page);
    }
    return nullptr;
}

bool takesFocus(const ControlDef& def) {
    // Text boxes and disabled buttons stay out of the tab chain built below and never get the
    // first focus.
    return def.kind == ControlKind::PushButton && def.enabled;
}

} // namespace

// Only a reference to the definition is kept, so it must outlive the page.
Page::Page(const PageDef& def) : def_(def), window_(std::make_unique<PageWindow>(def)) {
    for (const ControlDef& c : def.controls) {
        // Checked before the control is made, so a match can only be an earlier one.
        if (control(c.name))
            fail("Повторное имя элемента " + quoted(def.name, c.name) + ".");
        QWidget* w = makeControl(c, window_.get());
        w->setObjectName(fromUtf8(c.name));
        // Each measure is rounded on its own: 100 twips become 7 pixels, 113 become 8.
        w->setGeometry(toPixels(c.place.left), toPixels(c.place.top), toPixels(c.place.width),
                       toPixels(c.place.height));
    }

    // Stacking: raise from the back to the front, so the first named ends on top.
    if (def.stacking.size() != def.controls.size())
        fail("Порядок наложения страницы «" + std::string(def.name) + "» неполон.");
    for (auto it = def.stacking.rbegin(); it != def.stacking.rend(); ++it) {
        QWidget* w = control(*it);
        if (!w)
            fail("Нет элемента " + quoted(def.name, *it) + ".");
        w->raise();
    }

    // Tab order and first focus: the focusable controls by TabIndex.
    std::vector<const ControlDef*> focusable;
    for (const ControlDef& c : def.controls)
        if (takesFocus(c))
            focusable.push_back(&c);
    // The stable sort leaves controls with equal TabIndex in the order of the definition.
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    // Each call puts one control after the one before it, so the pairs must be linked from front
    // to back.
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(control(focusable[i - 1]->name), control(focusable[i]->name));
    // The window is not showing yet; Qt remembers the choice and applies it once the window
    // becomes active.
    if (!focusable.empty())
        control(focusable.front()->name)->setFocus(Qt::OtherFocusReason);
}

Page::~Page() = default;

QWidget* Page::window() const {
    return window_.get();
}

QWidget* Page::control(std::string_view name) const {
    // Gives null when nothing matches, which the constructor relies on to detect duplicates and
    // gaps.
    return window_->findChild<QWidget*>(fromUtf8(name), Qt::FindDirectChildrenOnly);
}

quiz::Label& Page::label(std::string_view name) {
    // The cast gives null for a missing control and for one of another kind, so both end in the
    // failure below.
    auto* label = qobject_cast<LabelWidget*>(control(name));
    if (!label)
        fail("Нет метки " + quoted(def_.name, name) + ".");
    return *label;
}

void Page::onClick(std::string_view name, std::function<void()> handler) {
    QWidget* w = control(name);
    if (auto* label = qobject_cast<LabelWidget*>(w)) {
        // A label holds one handler, so a later one replaces it; on a button, each call adds
        // another connection.
        label->setClickHandler(std::move(handler));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [handler = std::move(handler)] { handler(); });
    } else {
        fail("Нельзя нажать на " + quoted(def_.name, name) + ": такого элемента нет.");
    }
}

void Page::onClose(std::function<void()> handler) {
    window_->setCloseHandler(std::move(handler));
}

void Page::show() {
    // Only the first show follows the definition; after that, the state the window was left in
    // decides.
    if (shownBefore_)
        window_->showAsHidden();
    else if (def_.windowState == WindowState::Maximised)
        window_->showMaximized();
    else
        window_->show(); // placed by the window system
    shownBefore_ = true;
    window_->raise();
    window_->activateWindow();
}

void Page::hide() {
    window_->hide();
    // A hidden page gives back its window image; the next show paints it afresh.
    if (QBackingStore* store = window_->backingStore())
        store->resize(QSize(1, 1));
}

bool Page::isVisible() const {
    return window_->isVisible();
}

} // namespace ui
