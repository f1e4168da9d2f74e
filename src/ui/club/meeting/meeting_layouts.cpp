/*
 * Builds the node tree of the meeting screen: the manager on the left, the gamer on the right, and
 * between them the two speech bubbles above two answers. Nodes are tied to the fields of
 * UICEOMeeting through member pointers, so renaming or retyping such a field has to be matched
 * here. The bubbles and answer rows start hidden, while the portraits and names at the sides are
 * there from the start.
 */
#include "ui/club/meeting/meeting_layouts.h"

#include "engine/ui/selectable.h"
#include "ui/club/meeting/ui_ceo_meeting.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Meeting = ui::UICEOMeeting;

namespace {

// Texts and answer buttons inside take 40 less, which matches a padding of 20 on the left and
// right of a bubble: 720 - 40 = 680.
constexpr float kBubbleWidth = 720;
constexpr engine::Color kManagerBubble{0.16f, 0.25f, 0.36f, 1};

using ImageField = engine::Ref<engine::ui::Image> Meeting::*;

// The field is passed in, so one helper gives both sides a portrait of the same size.
Node portrait(const char* name, ImageField field) {
    return Image(name).size(120, 120).bind(field);
}

// Both answers bind to the same three members and differ only in the name of the row. Button and
// label come from a single node, which is why it is bound twice.
Node answer(const char* name) {
    return StartsHidden(Row(name, {Button("")
                                       .name("Answer")
                                       .height(56)
                                       .width(kBubbleWidth - 40)
                                       .bind(&Meeting::ceoResponsesButton)
                                       .bind(&Meeting::ceoResponsesText)})
                            .bind(&Meeting::ceoResponsesGO));
}

}  // namespace

Node meetingLayout() {
    // The fixed width with an ellipsis cuts a long name short instead of letting it push the
    // bubbles aside; the other side does the same.
    Node managerSide = Column("Manager", {portrait("Manager Portrait", &Meeting::portrait1),
                                          Value("Manager Name", 20)
                                              .bold()
                                              .width(200)
                                              .fit(TextFit::Ellipsis)
                                              .bind(&Meeting::ceoNameText)})
                           .spacing(6)
                           .align(Align::Center);
    Node otherSide = Column("Other Side", {portrait("Gamer Portrait", &Meeting::portrait2),
                                           Value("Gamer Name", 20)
                                               .bold()
                                               .width(200)
                                               .fit(TextFit::Ellipsis)
                                               .bind(&Meeting::gamerNameText)})
                         .spacing(6)
                         .align(Align::Center);
    // The width is fixed and the text wraps, so a long line needs more height, and none is set
    // here.
    Node gamerBubble = StartsHidden(Column("Gamer Talk", {Value("Gamer Line", 22)
                                                              .width(kBubbleWidth - 40)
                                                              .fit(TextFit::Wrap)
                                                              .bind(&Meeting::gamersTalkText)})
                                        .padding(20, 14)
                                        .width(kBubbleWidth)
                                        .color(palette::bar)
                                        .bind(&Meeting::gamersTalkGO));
    // Only this bubble has a heading. It repeats the manager's picture and name in fields of their
    // own, portrait3 and ceoNameText2, so setting the side portrait and name does not fill it.
    Node managerBubble =
        StartsHidden(Column("Manager Talk",
                            {Row("Manager Heading",
                                 {Image("Manager Picture").size(48, 48).bind(&Meeting::portrait3),
                                  Value("Manager Name", 18)
                                      .bold()
                                      .width(400)
                                      .fit(TextFit::Ellipsis)
                                      .bind(&Meeting::ceoNameText2)})
                                 .spacing(10)
                                 .align(Align::Center),
                             Value("Manager Line", 22)
                                 .width(kBubbleWidth - 40)
                                 .fit(TextFit::Wrap)
                                 .bind(&Meeting::ceoTalkText)})
                         .spacing(8)
                         .padding(20, 14)
                         .width(kBubbleWidth)
                         .color(kManagerBubble)
                         .bind(&Meeting::ceoTalkGO));
    // The parts are moved into the tree, so the local nodes must not be used afterwards. The order
    // in the lists sets the layout: the manager's bubble stands above the gamer's, although it is
    // built later.
    return Row("Meeting",
               {std::move(managerSide),
                Column("Talk",
                       {std::move(managerBubble), std::move(gamerBubble),
                        Column("Answers", {answer("Answer 1"), answer("Answer 2")}).spacing(10)})
                    .spacing(16),
                std::move(otherSide)})
        .spacing(24)
        .padding(24)
        .align(Align::Center);
}

}  // namespace layout
