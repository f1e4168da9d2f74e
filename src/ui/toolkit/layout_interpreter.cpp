/*
 * Builds live UI objects from a tree of layout nodes. expand makes a new object for the root and
 * expandOnto takes a given one; both go through expandNode, which sizes and anchors the object,
 * runs its additions, adds what its kind needs, expands the children and applies the bindings
 * last. A container gets its layout group before its children are made, because anchoring a child
 * asks whether the parent places it. On the vertical axis 0 is the top edge and 1 the bottom.
 */
#include "ui/toolkit/layout_interpreter.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "ui/console/scroll_positioner_gamepad.h"
#include "ui/toolkit/layout_marks.h"
#include "ui/toolkit/palette.h"

namespace toolkit {

namespace {

using engine::GameObject;
namespace eui = engine::ui;

constexpr float kScrollbarWidth = 16;
constexpr float kThumbHeight = 48;
constexpr float kKnobWidth = 24;

// The child is parented at once, so that anchor can look at the parent's layout group when the
// child is expanded.
GameObject& makeChild(GameObject& parent, const std::string& name) {
    GameObject* object = GameObject::create(name, parent.scene());
    object->transform().setParent(&parent.transform(), false);
    return *object;
}

// Where children sit in spare room, from 0 to 1. Stretch gives 0 like Start; the filling itself is
// decided in addGroup.
float fraction(Align align) {
    switch (align) {
        case Align::Center:
            return 0.5f;
        case Align::End:
            return 1;
        case Align::Stretch:
        case Align::Start:
            return 0;
    }
    return 0;
}

// One align serves both axes: Center gives {0.5, 0.5} and End {1, 1}.
void configureGroup(eui::LayoutGroup& group, const Node& node) {
    group.padding = {node.padding.left, node.padding.top, node.padding.right, node.padding.bottom};
    group.spacing = node.spacing;
    group.childAlignment = {fraction(node.align), fraction(node.align)};
}

// Adding a group is also what makes placedByParent true for the object's children.
template <class Group>
Group& addGroup(GameObject& object, const Node& node) {
    auto* group = object.addComponent<Group>();
    configureGroup(*group, node);
    // Rows and columns fill their children across; a stack fills them when it stretches.
    bool control = node.align == Align::Stretch || !std::is_same_v<Group, eui::StackLayoutGroup>;
    group->childControlWidth = control;
    group->childControlHeight = control;
    return *group;
}

// Reuses an element already there, so the sizes set by addSizes survive when anchor later sets
// ignoreLayout on the same object.
eui::LayoutElement& elementOf(GameObject& object) {
    if (auto* element = object.getComponent<eui::LayoutElement>()) return *element;
    return *object.addComponent<eui::LayoutElement>();
}

// The part's own size claims, where it makes any. Texts may shrink to nothing unless a
// minimum is given: they fit what room they get.
void addSizes(GameObject& object, const Node& node) {
    bool text = node.kind == Kind::Label || node.kind == Kind::Button;
    // A negative size means none was given, so 0 is a real claim, while a flexible size counts
    // only above 0. Labels and buttons get an element in any case, for their minimum width.
    bool any = node.width >= 0 || node.height >= 0 || node.minWidth >= 0 || node.minHeight >= 0 ||
               node.flexWidth > 0 || node.flexHeight > 0 || text;
    if (!any) return;
    auto& element = elementOf(object);
    // A label without a minWidth gets 0, one with 120 keeps 120, and an image without one keeps
    // its negative value.
    element.minWidth = text && node.minWidth < 0 ? 0 : node.minWidth;
    element.preferredWidth = node.width;
    element.preferredHeight = node.height;
    element.minHeight = node.minHeight;
    element.flexibleWidth = node.flexWidth;
    element.flexibleHeight = node.flexHeight;
}

// Gives the right answer only once the parent has its group, which expandNode adds before it
// expands the children.
bool placedByParent(const GameObject& object) {
    const engine::Transform* parent = object.transform().parent();
    return parent && parent->gameObject().getComponent<eui::LayoutGroup>() != nullptr;
}

// Anchors to the parent's edges; a part its parent's layout does not place.
void anchor(GameObject& object, const Node& node) {
    eui::RectTransform& rect = eui::rectTransformOf(object);
    const Insets& m = node.margin;
    // Under a layout group a filling part is left to the group and its margins go unused;
    // elsewhere it stretches to the parent's edges less the margins.
    if (node.anchor == Edge::Fill) {
        if (!placedByParent(object)) rect.stretch(m.left, m.top, m.right, m.bottom);
        return;
    }
    // An anchored part inside a group is taken out of the layout, or the group would move it off
    // its edge.
    if (placedByParent(object)) elementOf(object).ignoreLayout = true;
    // The fitter sizes the axes that are not spanned: a Right part gets its width from its content
    // and its height from the parent.
    auto* fitter = object.addComponent<eui::ContentSizeFitter>();
    eui::Vec2 at;  // the anchor point, 0..1 on each axis; 2 marks an axis spanned whole
    switch (node.anchor) {
        case Edge::Top:
            at = {2, 0};
            break;
        case Edge::Bottom:
            at = {2, 1};
            break;
        case Edge::Left:
            at = {0, 2};
            break;
        case Edge::Right:
            at = {1, 2};
            break;
        case Edge::TopLeft:
            at = {0, 0};
            break;
        case Edge::TopRight:
            at = {1, 0};
            break;
        case Edge::BottomLeft:
            at = {0, 1};
            break;
        case Edge::BottomRight:
            at = {1, 1};
            break;
        case Edge::Center:
        case Edge::Fill:
            at = {0.5f, 0.5f};
            break;
    }
    bool spanX = at.x > 1, spanY = at.y > 1;
    fitter->fitWidth = !spanX;
    fitter->fitHeight = !spanY;
    // A spanned axis runs from 0 to 1 with the pivot in the middle; on any other, both anchors and
    // the pivot share one point. Right, {1, 2}, gives anchorMin {1, 0}, anchorMax {1, 1} and pivot
    // {1, 0.5}.
    rect.anchorMin = {spanX ? 0 : at.x, spanY ? 0 : at.y};
    rect.anchorMax = {spanX ? 1 : at.x, spanY ? 1 : at.y};
    rect.pivot = {spanX ? 0.5f : at.x, spanY ? 0.5f : at.y};
    // Margins push the part in from the edges it touches.
    auto offset = [](float at, float start, float end) {
        // The far edge needs a negative offset to move inwards: TopRight with a top margin of 10
        // and a right margin of 20 lands at {-20, 10}. A centred part moves by the difference of
        // its margins.
        if (at == 0) return start;
        if (at == 1) return -end;
        return start - end;
    };
    // A spanned axis shifts by half the difference of its margins, and sizeDelta takes off their
    // sum. With left 30 and right 10 in a parent 400 wide, x is 10 and the width 360, so the part
    // runs from 30 to 390.
    float x = spanX ? (m.left - m.right) / 2 : offset(at.x, m.left, m.right);
    float y = spanY ? (m.top - m.bottom) / 2 : offset(at.y, m.top, m.bottom);
    rect.anchoredPosition = {x, y};
    rect.sizeDelta = {spanX ? -(m.left + m.right) : 0, spanY ? -(m.top + m.bottom) : 0};
}

ui::TextZanth& addText(GameObject& object, const Node& node) {
    auto* text = object.addComponent<ui::TextZanth>();
    text->color = node.hasColor && node.kind == Kind::Label ? node.color : palette::text;
    text->fontSize = node.fontSize;
    text->fit = node.fit;
    text->minFontSize = node.minFontSize;
    text->wrap = node.fit == eui::TextFit::Wrap;
    text->bold = node.bold;
    text->horizontalAlignment = node.textAlign;
    text->localizeText = node.localized;
    text->key_label = node.key;
    text->setText(node.key);
    // On a live object the label woke before it had its key.
    if (text->parsed && text->localizeText && !node.key.empty()) text->ReplaceLiteral();
    return *text;
}

// A caption child that fills its control (the control's row places it).
ui::TextZanth& addCaption(GameObject& object, const Node& node, eui::HorizontalAlign align) {
    Node caption = node;
    caption.kind = Kind::Label;
    // The node's colour is meant for the control, as on a button's background, so the caption
    // falls back to the palette's text colour.
    caption.hasColor = false;
    caption.textAlign = align;
    // Only Wrap is replaced, which keeps a long caption on one line; the other fits stay as given.
    if (caption.fit == eui::TextFit::Wrap) caption.fit = eui::TextFit::Ellipsis;
    GameObject& label = makeChild(object, "Label");
    auto& element = elementOf(label);
    // With no minimum and a flexible width the caption takes the row's spare room and gives way
    // when there is too little.
    element.minWidth = 0;
    element.flexibleWidth = 1;
    return addText(label, caption);
}

eui::Image& addImage(GameObject& object, const Node& node, engine::Color fallback) {
    auto* image = object.addComponent<eui::Image>();
    image->color = node.hasColor ? node.color : fallback;
    return *image;
}

// Declared ahead because expandChildren, buildTabs and buildScrollList recurse into it.
void expandNode(const Node& node, GameObject& object);

void expandChildren(const Node& node, GameObject& object) {
    for (const Node& child : node.children)
        expandNode(child, makeChild(object, child.name));
}

// Makes a bar of toggles above a stack of pages, one toggle and one page per child. The pages are
// expanded here, so expandNode must not expand the children of a Tabs node again.
void buildTabs(const Node& node, GameObject& object) {
    addGroup<eui::VerticalLayoutGroup>(object, node);
    GameObject& bar = makeChild(object, "Tab Bar");
    Node barNode;
    barNode.spacing = 8;
    addGroup<eui::HorizontalLayoutGroup>(bar, barNode);
    auto* group = bar.addComponent<eui::ToggleGroup>();
    GameObject& pages = makeChild(object, "Pages");
    addGroup<eui::StackLayoutGroup>(pages, Node{});
    auto& pagesElement = elementOf(pages);
    // The pages take the height left under the bar and may shrink below what their content asks
    // for.
    pagesElement.flexibleHeight = 1;
    pagesElement.minHeight = 0;
    bool first = true;
    for (const Node& page : node.children) {
        GameObject& tab = makeChild(bar, page.name + " Tab");
        Node tabNode;
        tabNode.key = page.key;
        tabNode.fontSize = node.fontSize;
        tabNode.padding = {16, 8, 16, 8};
        addGroup<eui::HorizontalLayoutGroup>(tab, tabNode);
        auto& background = addImage(tab, tabNode, palette::button);
        auto* toggle = tab.addComponent<eui::Toggle>();
        toggle->targetGraphic = engine::Ref<eui::Graphic>(&background);
        addCaption(tab, tabNode, eui::HorizontalAlign::Center);
        auto& tabElement = elementOf(tab);
        tabElement.minWidth = 0;
        tabElement.flexibleWidth = 1;
        GameObject& content = makeChild(pages, page.name);
        expandNode(page, content);
        // The listener holds a Ref and asks it on each change, so a page that no longer exists is
        // skipped.
        engine::Ref<GameObject> shown(&content);
        toggle->onValueChanged.addListener([shown](bool on) {
            if (GameObject* p = shown.get()) p->setActive(on);
        });
        toggle->setGroup(group);
        // The first tab starts on. Nothing is notified, so the listener above does not run and the
        // page has to be switched by hand: of three pages, the first stays active and the other
        // two go off.
        toggle->setIsOnWithoutNotify(first);
        content.setActive(first);
        first = false;
    }
}

// The object becomes the clipping view, with a Content column inside it and a Scrollbar along its
// edge. Rows declared in the layout are added to Content afterwards, by expandNode.
void buildScrollList(const Node& node, GameObject& object) {
    object.addComponent<eui::RectMask2D>();
    auto* scroll = object.addComponent<eui::ScrollRect>();
    GameObject& content = makeChild(object, "Content");
    eui::RectTransform& contentRect = eui::rectTransformOf(content);
    // Both anchors lie on the top edge and span the width, less 16 + 8 = 24 for the scrollbar and
    // a gap.
    contentRect.anchorMin = {0, 0};
    contentRect.anchorMax = {1, 0};
    contentRect.sizeDelta = {-kScrollbarWidth - 8, 0};
    contentRect.anchoredPosition = {0, 0};
    auto& column = addGroup<eui::VerticalLayoutGroup>(content, node);
    column.childControlWidth = true;
    // The content's height follows its rows, and that height is what the view scrolls through.
    content.addComponent<eui::ContentSizeFitter>()->fitHeight = true;
    scroll->content = engine::Ref<eui::RectTransform>(&contentRect);

    // The scrollbar: a slider along the right edge that follows the view and moves it.
    GameObject& bar = makeChild(object, "Scrollbar");
    eui::RectTransform& barRect = eui::rectTransformOf(bar);
    barRect.anchorMin = {1, 0};
    barRect.anchorMax = {1, 1};
    barRect.pivot = {1, 0.5f};
    barRect.sizeDelta = {kScrollbarWidth, 0};
    barRect.anchoredPosition = {0, 0};
    bar.addComponent<eui::Image>()->color = palette::track;
    auto* slider = bar.addComponent<eui::Slider>();
    slider->direction = eui::Slider::Direction::TopToBottom;
    // The thumb travels an area inset by half its height, so it stays on the track.
    GameObject& area = makeChild(bar, "Handle Area");
    eui::rectTransformOf(area).stretch(0, kThumbHeight / 2, 0, kThumbHeight / 2);
    GameObject& handle = makeChild(area, "Handle");
    eui::RectTransform& handleRect = eui::rectTransformOf(handle);
    handleRect.sizeDelta = {0, kThumbHeight};
    handle.addComponent<eui::Image>()->color = palette::muted;
    slider->handleRect = engine::Ref<eui::RectTransform>(&handleRect);
    slider->setValueWithoutNotify(0);
    scroll->verticalScrollbar = engine::Ref<GameObject>(&bar);
    engine::Ref<eui::ScrollRect> view(scroll);
    engine::Ref<eui::Slider> thumb(slider);
    // The slider and the view count in opposite directions: a slider value of 0.25 sets the view's
    // position to 0.75.
    slider->onValueChanged.addListener([view](float value) {
        if (auto* s = view.get()) s->setVerticalNormalizedPosition(1 - value);
    });
    // The way back is silent: a position of 0.75 sets the slider to 0.25 without notifying, or the
    // two listeners would keep calling each other.
    scroll->onValueChanged.addListener([thumb](eui::Vec2 position) {
        if (auto* s = thumb.get()) s->setValueWithoutNotify(1 - position.y);
    });

    auto* positioner = object.addComponent<ui::ScrollPositionerGamepad>();
    positioner->scroll = view;
    positioner->contentParent = engine::Ref<GameObject>(&content);
    positioner->ElementsPerLine = 1;

    auto* rows = object.addComponent<ScrollListRows>();
    rows->content = engine::Ref<GameObject>(&content);
    if (node.rowTemplate) {
        // The lambda shares ownership of the row's node, so rows can still be made after the
        // layout tree is gone. Each copy goes through expandNode like any other part.
        std::shared_ptr<const Node> row = node.rowTemplate;
        rows->row =
            eui::WidgetTemplate(row->name, [row](GameObject& copy) { expandNode(*row, copy); });
    }
}

// Adds the widgets of the kinds that are neither containers, tabs nor scroll lists. A kind not
// listed gets nothing here, but expandNode still handles its children and bindings.
void buildControl(const Node& node, GameObject& object) {
    switch (node.kind) {
        case Kind::Label:
            addText(object, node);
            // A label left to the code: one built without a key, or one the code is bound to.
            if (!node.localized &&
                (node.key.empty() || std::any_of(node.bindings.begin(), node.bindings.end(),
                                                 [](const Binding& b) { return b.binds(); })))
                object.addComponent<ValueText>()->templateText = node.key;
            return;
        case Kind::Button: {
            Node row = node;
            // Left and right both 0 count as no padding given: {0, 4, 0, 4} becomes {16, 8, 16,
            // 8}, while {10, 0, 0, 0} is kept.
            if (row.padding.left == 0 && row.padding.right == 0) row.padding = {16, 8, 16, 8};
            addGroup<eui::HorizontalLayoutGroup>(object, row);
            auto& background = addImage(object, node, palette::button);
            // A picture set on the button (a portrait) keeps its proportions.
            background.preserveAspect = true;
            auto* button = object.addComponent<eui::Button>();
            button->targetGraphic = engine::Ref<eui::Graphic>(&background);
            addCaption(object, node, eui::HorizontalAlign::Center);
            return;
        }
        case Kind::Image: {
            // A picture part shows its picture; one with a colour of its own is a block.
            auto& image = addImage(object, node, engine::Color::white());
            image.hiddenWithoutSprite = !node.hasColor;
            // Pictures keep their proportions in whatever room they get.
            image.preserveAspect = !node.stretchesPicture;
            return;
        }
        case Kind::RawImage: {
            auto* image = object.addComponent<eui::RawImage>();
            image->preserveAspect = !node.stretchesPicture;
            if (node.hasColor) image->color = node.color;
            return;
        }
        case Kind::Bar: {
            auto& image = addImage(object, node, palette::accent);
            // Unlike a Meter, a Bar has no slider: its length is the horizontal fill of its own
            // image.
            image.type = eui::Image::Type::Filled;
            image.fillMethod = engine::render::FillMethod::Horizontal;
            return;
        }
        case Kind::Toggle: {
            Node row = node;
            // Keeps at least 12 between the box and the caption: 4 becomes 12, 20 stays.
            row.spacing = std::max(row.spacing, 12.f);
            row.align = Align::Center;
            addGroup<eui::HorizontalLayoutGroup>(object, row);
            auto* toggle = object.addComponent<eui::Toggle>();
            GameObject& box = makeChild(object, "Box");
            auto& boxSize = elementOf(box);
            // The box grows with the caption: a font size of 24 gives a box of 30.
            boxSize.preferredWidth = boxSize.preferredHeight = node.fontSize * 1.25f;
            auto* boxImage = box.addComponent<eui::Image>();
            boxImage->color = palette::button;
            GameObject& mark = makeChild(box, "Checkmark");
            eui::rectTransformOf(mark).stretch(6, 6, 6, 6);
            auto* markImage = mark.addComponent<eui::Image>();
            markImage->color = palette::accent;
            toggle->targetGraphic = engine::Ref<eui::Graphic>(boxImage);
            toggle->graphic = engine::Ref<eui::Graphic>(markImage);
            markImage->setEnabled(toggle->isOn());  // the mark shows the state from the start
            // A click on the caption switches the toggle, as one on its box does.
            if (!node.key.empty())
                addCaption(object, node, eui::HorizontalAlign::Left).raycastTarget = true;
            return;
        }
        case Kind::Slider:
        case Kind::Meter: {
            addImage(object, node, palette::track);
            auto* slider = object.addComponent<eui::Slider>();
            GameObject& fill = makeChild(object, "Fill");
            fill.addComponent<eui::Image>()->color = palette::accent;
            slider->fillRect = engine::Ref<eui::RectTransform>(&eui::rectTransformOf(fill));
            // A meter only displays, so it refuses input and returns before a knob is made.
            if (node.kind == Kind::Meter) {
                slider->setInteractable(false);
                slider->setValueWithoutNotify(slider->value());
                return;
            }
            // The knob travels an area inset by half its width, so it stays on the part.
            GameObject& area = makeChild(object, "Handle Area");
            GameObject& handle = makeChild(area, "Handle");
            // A vertical slider runs from the top down and insets its area above and below; a
            // horizontal one insets the sides. Half of 24 is 12 at each end, so a part 200 long
            // leaves an area of 176.
            if (node.vertical) {
                slider->direction = eui::Slider::Direction::TopToBottom;
                eui::rectTransformOf(area).stretch(0, kKnobWidth / 2, 0, kKnobWidth / 2);
                eui::rectTransformOf(handle).sizeDelta = {0, kKnobWidth};
            } else {
                eui::rectTransformOf(area).stretch(kKnobWidth / 2, 0, kKnobWidth / 2, 0);
                eui::rectTransformOf(handle).sizeDelta = {kKnobWidth, 0};
            }
            handle.addComponent<eui::Image>()->color = palette::text;
            slider->handleRect = engine::Ref<eui::RectTransform>(&eui::rectTransformOf(handle));
            // Set again once the fill and the knob are assigned, and without notifying, since the
            // value itself has not changed.
            slider->setValueWithoutNotify(slider->value());
            return;
        }
        case Kind::Dropdown: {
            Node row = node;
            row.padding = {16, 8, 16, 8};
            addGroup<eui::HorizontalLayoutGroup>(object, row);
            auto& background = addImage(object, node, palette::button);
            auto* dropdown = object.addComponent<eui::Dropdown>();
            dropdown->targetGraphic = engine::Ref<eui::Graphic>(&background);
            Node caption = node;
            // The dropdown gets this caption as its captionText, so the caption is kept out of
            // localisation.
            caption.localized = false;
            dropdown->captionText =
                engine::Ref<eui::Text>(&addCaption(object, caption, eui::HorizontalAlign::Left));
            return;
        }
        case Kind::InputField: {
            Node row = node;
            row.padding = {16, 8, 16, 8};
            // A stack lays the hint and the typed text over each other in the same room; a row
            // would set them side by side.
            addGroup<eui::StackLayoutGroup>(object, row);
            auto& background = addImage(object, node, palette::track);
            auto* field = object.addComponent<eui::InputField>();
            field->targetGraphic = engine::Ref<eui::Graphic>(&background);
            auto& hint = addCaption(object, node, eui::HorizontalAlign::Left);
            hint.gameObject().setName("Placeholder");
            hint.color = palette::muted;
            GameObject& typed = makeChild(object, "Text");
            // Typed text goes into a plain Text without a localisation key, on one line that is
            // clipped at the edge.
            auto* text = typed.addComponent<eui::Text>();
            text->color = palette::text;
            text->fontSize = node.fontSize;
            text->wrap = false;
            text->fit = eui::TextFit::Clip;
            field->textComponent = engine::Ref<eui::Text>(text);
            field->placeholder = engine::Ref<eui::Graphic>(&hint);
            return;
        }
        default:
            return;
    }
}

void expandNode(const Node& node, GameObject& object) {
    eui::rectTransformOf(object);
    addSizes(object, node);
    anchor(object, node);
    // Additions run before the kind's own components are added, so they cannot count on its group,
    // image or widget being there.
    for (const auto& addition : node.additions)
        addition(object);
    switch (node.kind) {
        case Kind::Column:
            addGroup<eui::VerticalLayoutGroup>(object, node);
            break;
        case Kind::Row:
            addGroup<eui::HorizontalLayoutGroup>(object, node);
            break;
        case Kind::Stack:
            addGroup<eui::StackLayoutGroup>(object, node);
            break;
        case Kind::Grid: {
            auto& grid = addGroup<eui::GridLayoutGroup>(object, node);
            grid.cellSize = {node.cellWidth, node.cellHeight};
            grid.cellSpacing = {node.spacing, node.spacing};
            grid.columns = node.columns;
            break;
        }
        case Kind::Tabs:
            buildTabs(node, object);
            break;
        case Kind::ScrollList:
            buildScrollList(node, object);
            break;
        default:
            buildControl(node, object);
            break;
    }
    // On these containers a colour asks for a background image; without a colour none is added
    // here.
    if (node.hasColor && (node.kind == Kind::Column || node.kind == Kind::Row ||
                          node.kind == Kind::Stack || node.kind == Kind::Grid))
        addImage(object, node, node.color);
    // The children of a scroll list belong in the column that buildScrollList made. It is found by
    // name, so the name "Content" must match in both places.
    if (node.kind == Kind::ScrollList)
        expandChildren(node, object.transform().find("Content")->gameObject());
    else if (node.kind != Kind::Tabs)
        expandChildren(node, object);
    // Bindings wait until the part's widget and its children exist. An empty result from apply
    // means the bind landed; any other is logged and the expansion goes on.
    for (const Binding& binding : node.bindings)
        if (!binding.apply(object).empty())
            engine::Log::warning("Layout part '" + node.name + "' found nothing to bind");
}

}  // namespace

// Returns the root of the new objects. If the parent has a layout group, the root is placed by it
// like any other child.
GameObject& expand(const Node& tree, GameObject& parent) {
    GameObject& object = makeChild(parent, tree.name);
    expandNode(tree, object);
    return object;
}

// The object keeps its own name, the tree's name serving only in warnings, and the new components
// join those it already has.
void expandOnto(const Node& tree, GameObject& object) {
    expandNode(tree, object);
}

}  // namespace toolkit
