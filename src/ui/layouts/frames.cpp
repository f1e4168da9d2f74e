/*
 * Wraps a screen type's own parts in the frame that the type asks for. frameTree picks a builder
 * by the type's frame; the full and side frames share one window with a title bar, while popups,
 * HUDs and overlays build their own. Whatever the frame, the root is named "Frame" and holds a
 * node named "Body" bound as the screen's focus root, so code that relies on those two works on
 * each kind. Title, close button and body depend on the type's optional title key, closable flag
 * and layout.
 */
#include "ui/layouts/frames.h"

#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using Screen = ui::UIScreenBase;

// The type's own parts, named "Body"; the screen's focus starts there.
Node bodyOf(const ScreenType& type, Node fallback) {
    // The fallback is built by the caller even when the type has a layout, and is then dropped.
    // Renaming the root loses the name its layout gave it, while the focus binding is appended, so
    // bindings already on that root stay.
    Node body = type.layout ? type.layout() : std::move(fallback);
    body.name = "Body";
    body.bindings.push_back(bindingTo(&Screen::defaultFocusRoot));
    return body;
}

// A window's title bar over its body.
Node window(const ScreenType& type) {
    // The label is made even without a title key: its flex takes the free width and so keeps the
    // close button at the far end of the bar.
    std::vector<Node> bar{
        Label(type.titleKey ? type.titleKey : "").name("Title").font(40).flex(1, 0)};
    if (type.closable)
        bar.push_back(Button("X")
                          .name("Close Button")
                          .width(72)
                          .color(palette::accent)
                          .unlocalized()
                          .bind(&Screen::closeButton));
    // These values are set after the layout has run, so they replace its own flex, minimum height
    // and padding. The body takes the height left under the 88 of the title bar, and the zero
    // minimum lets it shrink below its content rather than push the window taller.
    Node body = bodyOf(type, Space());
    body.flexHeight = 1;
    body.minHeight = 0;
    body.padding = {32, 32, 32, 32};
    return Column("Window",
                  {
                      Row("Title Bar", std::move(bar))
                          .height(88)
                          .padding(32, 8, 8, 8)
                          .color(palette::bar),
                      std::move(body),
                  })
        .color(palette::panel);
}

Node fullFrame(const ScreenType& type) {
    // The backdrop comes first so that the window lies over it.
    return Stack("Frame", {
                              Image("Backdrop").color(palette::backdrop),
                              Stack("Window Area", {window(type)}).padding(80, 60),
                          });
}

// The window down the left, no backdrop: what the camera films shows to its right.
Node sideFrame(const ScreenType& type) {
    // The width is fixed and the gaps to the screen's edges are margins of the window itself, not
    // padding of the area around it as in the full frame.
    Node side = window(type);
    side.width = 1100;
    side.anchor = Edge::Left;
    side.margin = {80, 60, 0, 60};
    return Stack("Frame", {Stack("Window Area", {std::move(side)})});
}

// A popup with its own parts brings its own buttons; a bare one closes with its button.
Node popupFrame(const ScreenType& type) {
    // Inside this function the name stands for the popup's rows from top to bottom and hides the
    // window builder above.
    std::vector<Node> window;
    // Unlike the window's title bar, the title is left out altogether without a key, and the body
    // moves up into its place.
    if (type.titleKey)
        window.push_back(Label(type.titleKey)
                             .name("Title")
                             .font(38)
                             .textAlign(HorizontalAlign::Center)
                             .height(56));
    Node body = bodyOf(type, Space());
    body.flexHeight = 1;
    body.minHeight = 0;
    window.push_back(std::move(body));
    // A closable popup with a layout gets no footer, so closeButton is bound there only if the
    // layout's own parts bind it.
    if (type.closable && !type.layout)
        window.push_back(
            Row("Footer",
                {
                    Button("_ui_accept").name("Close Button").width(200).bind(&Screen::closeButton),
                })
                .align(Align::Center)
                .height(64));
    // The size comes from the type, and the body takes what the rest leaves. With a title and a
    // footer that is the popup's height less 56, 64 and two gaps of 16, so 152 less, and less the
    // padding too.
    return Stack("Frame", {
                              Image("Backdrop").color(palette::backdrop),
                              Stack("Window Area",
                                    {
                                        Column("Window", std::move(window))
                                            .size(type.popupWidth, type.popupHeight)
                                            .padding(32, 20, 32, 24)
                                            .spacing(16)
                                            .color(palette::panel),
                                    })
                                  .align(Align::Center)
                                  .padding(40),
                          });
}

Node hudFrame(const ScreenType& type) {
    // The top bar belongs to the fallback body, so a type with a layout gets its own parts alone.
    return Stack(
        "Frame",
        {
            bodyOf(type,
                   Stack("Body",
                         {
                             Row("Top Bar", {}).anchor(Edge::Top).height(96).color(palette::bar),
                         })),
        });
}

// A small card in the top-left corner; elsewhere the pointer passes through.
Node overlayFrame(const ScreenType& type) {
    // An overlay without a title has no card: its own parts are all it shows.
    std::vector<Node> parts;
    if (type.titleKey)
        parts.push_back(Column("Panel",
                               {
                                   Label(type.titleKey).name("Title").font(30),
                               })
                            .anchor(Edge::TopLeft, {40, 40, 0, 0})
                            .size(520, 120)
                            .padding(24, 16)
                            .color(palette::panel));
    if (type.layout) parts.push_back(type.layout());
    // The layout's tree becomes a child of the body here instead of the body itself, so its root
    // keeps its own name, and the focus binding that bodyOf would add is added by hand. The body
    // exists even when it has no parts.
    Node body = Stack("Body", std::move(parts));
    body.bindings.push_back(bindingTo(&Screen::defaultFocusRoot));
    return Stack("Frame", {std::move(body)});
}

}  // namespace

Node frameTree(const ScreenType& type) {
    // Leaving out a default case lets compilers warn when a new frame kind has no case here.
    switch (type.frame) {
        case Frame::Full:
            return fullFrame(type);
        case Frame::Popup:
            return popupFrame(type);
        case Frame::Hud:
            return hudFrame(type);
        case Frame::Overlay:
            return overlayFrame(type);
        case Frame::Side:
            return sideFrame(type);
    }
    // A value outside the listed kinds falls back to the full frame.
    return fullFrame(type);
}

}  // namespace layout
