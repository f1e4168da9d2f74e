#pragma once

// A screen's layout as a nested tree of parts, read like a widget-part table:
//
//     Column("Window", {
//         Label("_ui_title_tasks").name("Title").font(40).bind(&UIAlertText::titleText),
//         Row("Buttons", {Button("_ui_cancel"), Button("_ui_accept")}).spacing(16),
//     }).padding(32)
//
// Containers place their children; sizes come from content, a minimum and a flexible weight,
// never from rectangles. A part binds a reference field of the component that owns it (the
// nearest one of that type at or above the part) by member pointer; the field's widget type
// must be one the part makes, or the tree does not compile; a `BindCheck` (bind_check.h) sees
// whether each bind found its owner and kept its widget. `expand` (layout_interpreter.h) turns a
// tree into the engine's widgets.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_template.h"
#include "ui/framework/locale_text.h"
#include "ui/toolkit/bind_check.h"
#include "ui/toolkit/layout_marks.h"
#include "ui/toolkit/scroll_list_rows.h"

namespace toolkit {

enum class Kind {
    Column,
    Row,
    Grid,
    Stack,  // children overlaid
    Tabs,   // a bar of toggles and one page per tab
    ScrollList,
    Label,
    Button,
    Image,
    RawImage,
    Toggle,
    Slider,
    Meter,  // a read-only slider
    Dropdown,
    InputField,
    Bar,  // a filled image
};

// Where a container puts the room its children leave. Rows and columns always fill their
// children across; a stack fills them only when it stretches, else it keeps their sizes.
enum class Align {
    Stretch,
    Start,
    Center,
    End,
};

// Where a part sits when it is not placed by its parent's layout.
enum class Edge {
    Fill,  // covers the parent (within its margin)
    Top,   // a bar along the edge, as tall as its content
    Bottom,
    Left,
    Right,
    TopLeft,  // a corner widget of its content's size
    TopRight,
    BottomLeft,
    BottomRight,
    Center,
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// A step that sets a part up; false when it found nothing to act on.
template <class Action>
concept PartStep = std::is_invocable_r_v<bool, Action&, engine::GameObject&>;

// What runs on a part's object once its children are made: a step that sets the part up, or a
// bind that fills a field of the owning component and tells what became of it, so a check can
// see it landed.
class Binding {
  public:
    using Step = std::function<bool(engine::GameObject& part)>;
    // Fills the field and says what went wrong, if anything; when a check is alive, `later` takes
    // what the check asks once the build is done.
    using Bind = std::function<std::string(engine::GameObject& part, BindOutcome* later)>;

    template <PartStep Action>
    Binding(Action action) : step_(std::move(action)) {}
    Binding(BoundField field, Bind bind) : field_(field), bind_(std::move(bind)) {}

    // Fills a field of the owner, rather than setting the part up.
    bool binds() const { return !step_; }

    // Runs on the part; empty when it went well, else why not.
    std::string apply(engine::GameObject& part) const {
        if (step_) return step_(part) ? std::string() : std::string("found nothing to act on");
        if (!BindCheck::active()) return bind_(part, nullptr);
        BindOutcome later;
        std::string problem = bind_(part, &later);
        BindCheck::record(part, field_, std::move(later));
        return problem;
    }

  private:
    Step step_;
    BoundField field_;
    Bind bind_;
};

struct Node {
    Kind kind = Kind::Stack;
    std::string name;
    std::vector<Node> children;

    // Texts (labels, captions, tab titles, placeholders).
    std::string key;
    float fontSize = 28;
    float minFontSize = 14;  // the least best fit shrinks it to
    engine::ui::TextFit fit = engine::ui::TextFit::BestFit;
    engine::ui::HorizontalAlign textAlign = engine::ui::HorizontalAlign::Left;
    bool localized = true;
    bool bold = false;

    // Sizes, -1 where content decides; a part shrinks toward its minimum when room is short.
    float width = -1, height = -1;
    float minWidth = -1, minHeight = -1;
    float flexWidth = 0, flexHeight = 0;

    Insets padding;
    float spacing = 0;
    Align align = Align::Stretch;
    Edge anchor = Edge::Fill;
    Insets margin;  // from the edges it is anchored to

    bool hasColor = false;
    // A picture keeps its proportions in its box; a backdrop picture is stretched over it.
    bool stretchesPicture = false;
    engine::Color color;

    // A slider that runs from top to bottom.
    bool vertical = false;

    // Grid cells, and the columns of a grid (0: as many as fit).
    float cellWidth = 100, cellHeight = 100;
    int columns = 0;

    // A scroll list's row, copied once per data item.
    std::shared_ptr<const Node> rowTemplate;

    // Components the part's object gets before its children are made.
    std::vector<std::function<void(engine::GameObject&)>> additions;
    std::vector<Binding> bindings;
};

namespace detail {

template <class Field>
Field* widgetOf(engine::GameObject& object) {
    if constexpr (std::is_same_v<Field, engine::GameObject>) {
        return &object;
    } else if constexpr (std::is_same_v<Field, engine::ui::RectTransform>) {
        return &engine::ui::rectTransformOf(object);
    } else {
        if (auto* own = object.getComponent<Field>()) return own;
        return object.getComponentInChildren<Field>(true);
    }
}

}  // namespace detail

// What is wrong with a bind of that owner's field to that widget; empty when the field holds it.
template <class Owner, class Field>
std::string bindProblem(const Owner* owner, const Field* target, engine::Ref<Field> Owner::*field) {
    if (!owner) return "no owner at or above the part";
    if (!target) return "the part has no such widget";
    if (!(owner->*field)) return "the field was emptied";
    if ((owner->*field).get() != target) return "the field holds another widget";
    return {};
}

template <class Owner, class Field>
std::string bindProblem(const Owner* owner, const Field* target,
                        std::vector<engine::Ref<Field>> Owner::*field) {
    if (!owner) return "no owner at or above the part";
    if (!target) return "the part has no such widget";
    for (const engine::Ref<Field>& held : owner->*field)
        if (held.get() == target) return {};
    return "the list lost it";
}

// Fills the owner's field with the part's widget of the field's type (bind checks the type).
template <class Owner, class Field>
Binding bindingTo(engine::Ref<Field> Owner::*field) {
    return Binding({&typeid(Owner), &typeid(Field), false}, [field](engine::GameObject& widget,
                                                                    BindOutcome* later) {
        auto* owner = widget.getComponentInParent<Owner>();
        Field* target = detail::widgetOf<Field>(widget);
        if (owner && target) owner->*field = engine::Ref<Field>(target);
        if (later)
            *later = [kept = engine::Ref<Owner>(owner), widget = engine::Ref<Field>(target),
                      field] { return bindProblem(kept.get(), widget.get(), field); };
        return bindProblem(owner, target, field);
    });
}

// Adds the part's widget to the owner's list.
template <class Owner, class Field>
Binding bindingTo(std::vector<engine::Ref<Field>> Owner::*field) {
    return Binding({&typeid(Owner), &typeid(Field), true}, [field](engine::GameObject& widget,
                                                                   BindOutcome* later) {
        auto* owner = widget.getComponentInParent<Owner>();
        Field* target = detail::widgetOf<Field>(widget);
        if (owner && target) (owner->*field).emplace_back(target);
        if (later)
            *later = [kept = engine::Ref<Owner>(owner), widget = engine::Ref<Field>(target),
                      field] { return bindProblem(kept.get(), widget.get(), field); };
        return bindProblem(owner, target, field);
    });
}

void expandOnto(const Node& tree, engine::GameObject& object);

// Sets the owner's widget template to copies of `copy` (list items a component makes itself).
template <class Owner>
Binding templateTo(engine::ui::WidgetTemplate Owner::*field, Node copy) {
    auto shared = std::make_shared<const Node>(std::move(copy));
    return Binding({&typeid(Owner), nullptr, false},
                   [field, shared](engine::GameObject& widget, BindOutcome* later) -> std::string {
                       auto* owner = widget.getComponentInParent<Owner>();
                       if (owner)
                           owner->*field = engine::ui::WidgetTemplate(
                               shared->name, [shared](engine::GameObject& object) {
                                   expandOnto(*shared, object);
                               });
                       if (later)
                           *later = [kept = engine::Ref<Owner>(owner), field]() -> std::string {
                               if (!kept) return "no owner at or above the part";
                               if (!(kept.get()->*field)) return "the field holds no template";
                               return {};
                           };
                       return owner ? std::string() : std::string("no owner at or above the part");
                   });
}

// A part being written: the node and the widget types it makes, which its bindings may name.
template <class... Widgets>
class Part {
  public:
    explicit Part(Node node) : node_(std::move(node)) {}
    explicit Part(Kind kind, std::string name = {}, std::vector<Node> children = {}) {
        node_.kind = kind;
        node_.name = std::move(name);
        node_.children = std::move(children);
    }

    operator Node() const& { return node_; }
    operator Node() && { return std::move(node_); }
    const Node& node() const { return node_; }

    Part name(std::string value) && {
        return set([&](Node& n) { n.name = std::move(value); });
    }
    // Preferred size; -1 keeps the content's.
    Part size(float width, float height) && {
        return set([&](Node& n) {
            n.width = width;
            n.height = height;
        });
    }
    Part width(float value) && {
        return set([&](Node& n) { n.width = value; });
    }
    Part height(float value) && {
        return set([&](Node& n) { n.height = value; });
    }
    Part min(float width, float height) && {
        return set([&](Node& n) {
            n.minWidth = width;
            n.minHeight = height;
        });
    }
    Part flex(float width, float height) && {
        return set([&](Node& n) {
            n.flexWidth = width;
            n.flexHeight = height;
        });
    }
    Part padding(float all) && { return std::move(*this).padding(all, all, all, all); }
    Part padding(float horizontal, float vertical) && {
        return std::move(*this).padding(horizontal, vertical, horizontal, vertical);
    }
    Part padding(float left, float top, float right, float bottom) && {
        return set([&](Node& n) { n.padding = {left, top, right, bottom}; });
    }
    Part spacing(float value) && {
        return set([&](Node& n) { n.spacing = value; });
    }
    Part align(Align value) && {
        return set([&](Node& n) { n.align = value; });
    }
    Part anchor(Edge edge, Insets margin = {}) && {
        return set([&](Node& n) {
            n.anchor = edge;
            n.margin = margin;
        });
    }
    Part color(engine::Color value) && {
        return set([&](Node& n) {
            n.hasColor = true;
            n.color = value;
        });
    }
    Part font(float size) && {
        return set([&](Node& n) { n.fontSize = size; });
    }
    Part fit(engine::ui::TextFit value) && {
        return set([&](Node& n) { n.fit = value; });
    }
    // A picture drawn over its whole box (a backdrop), out of its own proportions.
    Part stretchesPicture() && {
        return set([](Node& n) {
            n.stretchesPicture = true;
            n.additions.push_back(
                [](engine::GameObject& object) { object.addComponent<StretchedPicture>(); });
        });
    }
    Part minFont(float size) && {
        return set([&](Node& n) { n.minFontSize = size; });
    }
    Part textAlign(engine::ui::HorizontalAlign value) && {
        return set([&](Node& n) { n.textAlign = value; });
    }
    Part bold() && {
        return set([](Node& n) { n.bold = true; });
    }
    // A slider whose knob travels from the top down.
    Part vertical() && {
        return set([](Node& n) { n.vertical = true; });
    }
    // The text shows as it is written (numbers, names), not as a localisation key.
    Part unlocalized() && {
        return set([](Node& n) { n.localized = false; });
    }
    // More parts inside a control (an icon beside a button's caption).
    Part contains(std::vector<Node> children) && {
        return set([&](Node& n) {
            for (Node& child : children)
                n.children.push_back(std::move(child));
        });
    }
    Part cells(float width, float height, int columns = 0) && {
        return set([&](Node& n) {
            n.cellWidth = width;
            n.cellHeight = height;
            n.columns = columns;
        });
    }

    // The part's object carries the tag (a tutorial tip's anchor, found by its tag).
    Part tag(std::string value) && {
        return set([&](Node& n) {
            n.additions.push_back([value](engine::GameObject& o) { o.setTag(value); });
        });
    }

    // Adds a component of the game's to the part's object (a row's own component, a tooltip
    // trigger); the part's bindings and those below it may bind its fields, and a field of a
    // component above may hold it.
    template <class Component>
    Part<Widgets..., Component> with() && {
        node_.additions.push_back([](engine::GameObject& o) { o.addComponent<Component>(); });
        return Part<Widgets..., Component>(std::move(node_));
    }

    // Fills the owner's field with this part's widget of the field's type.
    template <class Owner, class Field>
    Part bind(engine::Ref<Field> Owner::*field) && {
        static_assert((std::is_base_of_v<Field, Widgets> || ...),
                      "the part makes no widget of the bound field's type");
        return set([&](Node& n) { n.bindings.push_back(bindingTo(field)); });
    }
    // Gives the owner a template that copies `copy`.
    template <class Owner>
    Part copies(engine::ui::WidgetTemplate Owner::*field, Node copy) && {
        return set([&](Node& n) { n.bindings.push_back(templateTo(field, std::move(copy))); });
    }
    // Adds this part's widget to the owner's list (parts in tree order).
    template <class Owner, class Field>
    Part bind(std::vector<engine::Ref<Field>> Owner::*field) && {
        static_assert((std::is_base_of_v<Field, Widgets> || ...),
                      "the part makes no widget of the bound field's type");
        return set([&](Node& n) { n.bindings.push_back(bindingTo(field)); });
    }

    // Set by the part functions below.
    void text(std::string key) { node_.key = std::move(key); }
    void rowTemplate(Node row) { node_.rowTemplate = std::make_shared<const Node>(std::move(row)); }

  private:
    template <class Change>
    Part set(Change&& change) {
        change(node_);
        return std::move(*this);
    }

    Node node_;
};

// Every part makes its object and rect transform, and may bind them.
using ContainerPart = Part<engine::GameObject, engine::ui::RectTransform>;
using ScrollListPart =
    Part<engine::GameObject, engine::ui::RectTransform, engine::ui::ScrollRect, ScrollListRows>;
using LabelPart = Part<engine::GameObject, engine::ui::RectTransform, ui::TextZanth>;
using ButtonPart = Part<engine::GameObject, engine::ui::RectTransform, engine::ui::Button,
                        engine::ui::Image, ui::TextZanth>;
using ImagePart = Part<engine::GameObject, engine::ui::RectTransform, engine::ui::Image>;
using RawImagePart = Part<engine::GameObject, engine::ui::RectTransform, engine::ui::RawImage>;
using TogglePart = Part<engine::GameObject, engine::ui::RectTransform, engine::ui::Toggle,
                        engine::ui::Image, ui::TextZanth>;
using SliderPart =
    Part<engine::GameObject, engine::ui::RectTransform, engine::ui::Slider, engine::ui::Image>;
using DropdownPart = Part<engine::GameObject, engine::ui::RectTransform, engine::ui::Dropdown,
                          engine::ui::Image, ui::TextZanth>;
using InputFieldPart = Part<engine::GameObject, engine::ui::RectTransform, engine::ui::InputField,
                            engine::ui::Image, engine::ui::Text>;

// The node with its object carrying the tag (as Part::tag, for a node already made).
inline Node tagged(Node node, std::string tag) {
    node.additions.push_back([tag = std::move(tag)](engine::GameObject& o) { o.setTag(tag); });
    return node;
}

inline ContainerPart Column(std::string name, std::vector<Node> children) {
    return ContainerPart(Kind::Column, std::move(name), std::move(children));
}
inline ContainerPart Row(std::string name, std::vector<Node> children) {
    return ContainerPart(Kind::Row, std::move(name), std::move(children));
}
// Cells of one size (`cells`), row by row.
inline ContainerPart Grid(std::string name, std::vector<Node> children) {
    return ContainerPart(Kind::Grid, std::move(name), std::move(children));
}
inline ContainerPart Stack(std::string name, std::vector<Node> children) {
    return ContainerPart(Kind::Stack, std::move(name), std::move(children));
}
// An empty part: room that flexes, or a parent filled later.
inline ContainerPart Space(std::string name = "Space") {
    return ContainerPart(Kind::Stack, std::move(name));
}
// One page of a tab view, titled by a localisation key.
inline Node Page(std::string titleKey, Node content) {
    content.key = std::move(titleKey);
    return content;
}
inline ContainerPart Tabs(std::string name, std::vector<Node> pages) {
    return ContainerPart(Kind::Tabs, std::move(name), std::move(pages));
}
// Copies of `row`, one per data item (its ScrollListRows makes them), under a scrollbar.
inline ScrollListPart ScrollList(std::string name, Node row) {
    ScrollListPart part(Kind::ScrollList, std::move(name));
    part.rowTemplate(std::move(row));
    return part;
}

// One part (a grid its screen fills, say) in a view that scrolls it under a scrollbar.
inline ScrollListPart Scroll(std::string name, Node content) {
    std::vector<Node> children;
    children.push_back(std::move(content));
    return ScrollListPart(Kind::ScrollList, std::move(name), std::move(children));
}

// A localised label; its key shows as it is when the table has no such key.
inline LabelPart Label(std::string key) {
    LabelPart part(Kind::Label, "Label");
    part.text(std::move(key));
    return part;
}
// A label the code writes (names, numbers, filled keys): no key, its text shown as set.
inline LabelPart Value(std::string name, float font) {
    return Label("").name(std::move(name)).unlocalized().font(font);
}
// A button sized by its caption, which fits the button.
inline ButtonPart Button(std::string key) {
    ButtonPart part(Kind::Button, "Button");
    part.text(std::move(key));
    return part;
}
inline ImagePart Image(std::string name = "Image") {
    return ImagePart(Kind::Image, std::move(name));
}
// A render texture's picture (portraits).
inline RawImagePart RawImage(std::string name = "Raw Image") {
    return RawImagePart(Kind::RawImage, std::move(name));
}
inline TogglePart Toggle(std::string key) {
    TogglePart part(Kind::Toggle, "Toggle");
    part.text(std::move(key));
    return part;
}
inline SliderPart Slider(std::string name = "Slider") {
    return SliderPart(Kind::Slider, std::move(name));
}
// A bar that only shows a value (a relation, experience, progress): a slider without a knob
// that the pointer, the keys and the pad pass over.
inline SliderPart Meter(std::string name = "Meter") {
    return SliderPart(Kind::Meter, std::move(name));
}
inline DropdownPart Dropdown(std::string name = "Dropdown") {
    return DropdownPart(Kind::Dropdown, std::move(name));
}
// A typed-text field; `placeholderKey` shows while it is empty.
inline InputFieldPart InputField(std::string placeholderKey) {
    InputFieldPart part(Kind::InputField, "Input Field");
    part.text(std::move(placeholderKey));
    return part;
}
// An image filled from the left by its fill amount.
inline ImagePart Bar(std::string name = "Bar") {
    return ImagePart(Kind::Bar, std::move(name));
}

// The part starts hidden: its owner shows it.
template <class P>
Node StartsHidden(P part) {
    Node node = std::move(part);
    node.bindings.push_back([](engine::GameObject& object) {
        object.setActive(false);
        return true;
    });
    return node;
}

// A part drawn over its panel's edge on purpose (a badge on a corner, a tooltip beside its
// owner); the screen check lets it and the parts under it stand out of the panel.
template <class P>
Node Overhangs(P part) {
    Node node = std::move(part);
    node.additions.push_back([](engine::GameObject& object) { object.addComponent<Overhang>(); });
    return node;
}

// A part whose press is a press on a thing of the world that the keys and the pad pick in the
// world (a room's label over the house); the screen check asks no focus of it.
template <class P>
Node PressesAThingOfTheWorld(P part) {
    Node node = std::move(part);
    node.additions.push_back(
        [](engine::GameObject& object) { object.addComponent<PressedInTheWorld>(); });
    return node;
}

// A label (or the parts of a button, a row) that may be drawn cut to its box: only for a text a
// player can read whole elsewhere, in its tooltip or on the detail screen of a typed name.
template <class P>
Node MayShorten(P part) {
    Node node = std::move(part);
    node.additions.push_back(
        [](engine::GameObject& object) { object.addComponent<Shortenable>(); });
    return node;
}

// A bar that shows a value from 0 to `most`.
inline Node Ranged(SliderPart slider, float most) {
    Node node = std::move(slider);
    node.bindings.push_back([most](engine::GameObject& object) {
        auto* bar = object.getComponent<engine::ui::Slider>();
        if (bar) bar->setRange(0, most);
        return bar != nullptr;
    });
    return node;
}

// A part at its own height in the middle of a row, which gives each child the row's height (a
// thin bar beside a tall face); the caller sizes the column across.
inline ContainerPart AtItsOwnHeight(std::string name, Node part) {
    return Column(std::move(name), {Space().flex(0, 1), std::move(part), Space().flex(0, 1)});
}

// A part laid over a control (a picture on a button): a press on it reaches the control.
inline Node PassesPresses(Node node) {
    node.additions.push_back([](engine::GameObject& object) {
        object.addComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;
    });
    return node;
}

}  // namespace toolkit
