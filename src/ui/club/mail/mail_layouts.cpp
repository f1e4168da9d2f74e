/*
 * Builds the node trees for the mail screen and for one entry of its list, and binds their widgets
 * to the fields of UICEOMail and UICEOMailBox. mailLayout places the list column first, followed
 * by the no-mail text and the open mail, both of which start hidden. The list column starts empty
 * and receives mailBoxLayout as the template for its copies.
 */
#include "ui/club/mail/mail_layouts.h"

#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "ui/club/mail/ui_ceo_mail.h"
#include "ui/club/mail/ui_ceo_mail_box.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Mail = ui::UICEOMail;
using Box = ui::UICEOMailBox;

namespace {

// Used for both the list column and its entries, so the two stay equally wide when it changes.
constexpr float kListWidth = 520;
constexpr float kEntryHeight = 64;
// Entries are light so that both the blue and the black subject read on them.
constexpr engine::Color kEntryColor{0.86f, 0.88f, 0.92f, 1};

// Both calls bind to the same answerButtons field, so that field has to accept more than one
// button. The caption is empty and the button hidden until the screen fills it in.
Node answerButton(const char* name) {
    return StartsHidden(Button("").name(name).height(56).width(320).bind(&Mail::answerButtons));
}

// The reply is hidden at two levels, the column and the text inside it, so both have to be shown
// before the text can be seen. The column is itself a button. Its text is 740 wide, which with 10
// of padding on both sides equals the body's 760.
Node openMail() {
    return StartsHidden(
        Column("Mail Content",
               {Row("Sender", {Image("Sender Picture").size(96, 96).bind(&Mail::remitentImage),
                               Column("Sender Texts",
                                      {Value("Sender", 26)
                                           .bold()
                                           .width(640)
                                           .fit(TextFit::Ellipsis)
                                           .bind(&Mail::remitentName),
                                       Value("Date", 18).color(palette::muted).bind(&Mail::date)})
                                   .spacing(4)})
                    .spacing(16)
                    .align(Align::Center),
                Value("Body", 22)
                    .width(760)
                    .fit(TextFit::Wrap)
                    .flex(0, 1)
                    .bind(&Mail::descriptionText),
                StartsHidden(Column("Reply", {StartsHidden(Value("Reply", 20)
                                                               .width(740)
                                                               .fit(TextFit::Wrap)
                                                               .color(palette::muted)
                                                               .bind(&Mail::responseText))})
                                 .padding(10, 6)
                                 .color(palette::bar)
                                 .with<engine::ui::Button>()
                                 .bind(&Mail::responseButton)),
                Row("Answers", {answerButton("Answer 1"), answerButton("Answer 2")}).spacing(16),
                Space().flex(0, 1)})
            .spacing(16)
            .padding(20)
            .flex(1, 1)
            .color(palette::panel)
            .bind(&Mail::mailContent));
}

}  // namespace

// The subject is 440 wide, 520 less 80: the icon takes 36 and the gap 12, which leaves 32 for
// padding. Longer subjects end in an ellipsis. Each bind after a with stores the component just
// added, so those pairs must stay together when the chain is changed.
Node mailBoxLayout() {
    return Row("Mail Box",
               {Image("Status").size(36, 36).color(palette::accent).bind(&Box::statusIcon),
                Value("Subject", 20)
                    .bold()
                    .width(kListWidth - 80)
                    .fit(TextFit::Ellipsis)
                    .bind(&Box::subjectText)})
        .spacing(12)
        .padding(12, 8)
        .height(kEntryHeight)
        .width(kListWidth)
        .align(Align::Center)
        .color(kEntryColor)
        .with<Box>()
        .with<engine::ui::CanvasGroup>()
        .bind(&Box::canvasGroup)
        .with<engine::ui::Animator>()
        .bind(&Box::animNewMessage)
        .with<engine::ui::Button>()
        .bind(&Box::thisButton);
}

// The no-mail panel and the open mail both stretch with flex(1, 1), so showing both at once would
// split the space beside the list between them.
Node mailLayout() {
    return Row("Mail", {Column("Mail List", {})
                            .spacing(6)
                            .width(kListWidth)
                            .bind(&Mail::mailParent)
                            .copies(&Mail::mailBox, mailBoxLayout()),
                        StartsHidden(Column("No Mail", {Label("_ui_ceo_mail_no_mails")
                                                            .font(24)
                                                            .color(palette::muted)
                                                            .width(600)
                                                            .fit(TextFit::Wrap)})
                                         .padding(40)
                                         .flex(1, 1)
                                         .bind(&Mail::dontMessageGo)),
                        openMail()})
        .spacing(20)
        .padding(24)
        .flex(1, 1);
}

}  // namespace layout
