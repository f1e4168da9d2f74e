/*
 * Builds the draft's gamer card by taking the shared card's node tree and hiding, resizing and
 * rescaling parts of it. Nodes are found by their place among their siblings, so reordering the
 * shared card changes what is kept here.
 */
#include "ui/club/match/draft_gamer_card_layout.h"

#include "ui/layouts/framework/gamer_layouts.h"

namespace layout {

using namespace toolkit;

namespace {

void hideOnStart(Node& node) {
    // The node stays in the tree and its built object is deactivated, so sibling indexes don't
    // shift.
    node.bindings.push_back([](engine::GameObject& object) {
        object.setActive(false);
        return true;
    });
}

// Scales the node and all its descendants; the minimum shrinks too, so a size of 20 with a minimum
// of 10 becomes 11 and 5.5 at 0.55.
void scaleTexts(Node& node, float factor) {
    node.fontSize *= factor;
    node.minFontSize *= factor;
    for (Node& child : node.children)
        scaleTexts(child, factor);
}

}  // namespace

Node draftGamerCard() {
    Node card = gamerAvatarBoxLayout();
    card.width = 230;
    if (card.children.empty()) return card;
    Node& available = card.children.front();
    available.padding = {6, 4, 6, 4};
    for (size_t i = 1; i < available.children.size(); ++i)
        hideOnStart(available.children[i]);
    if (!available.children.empty()) {
        Node& top = available.children.front();
        top.spacing = 6;
        if (!top.children.empty()) top.children.front().width = top.children.front().height = 56;
        if (top.children.size() > 1) {
            Node& header = top.children[1];
            // Keeps the first and last entries: of four, those at 1 and 2 are hidden.
            for (size_t i = 1; i + 1 < header.children.size(); ++i)
                hideOnStart(header.children[i]);
            // Beside the rating and its icons the role's name has no room left: its icon says it.
            Node& position = header.children.back();
            if (position.children.size() > 1) hideOnStart(position.children[1]);
        }
        scaleTexts(top, 0.55f);
    }
    scaleTexts(card.children.back(), 0.6f);
    return card;
}

}  // namespace layout
