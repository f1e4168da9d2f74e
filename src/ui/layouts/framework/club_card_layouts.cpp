/*
 * Builds the sponsor card, the staff card and the bonus line that the staff card repeats, as node
 * trees whose parts bind to fields of the widget component at the tree's root. The two cards stack
 * a filled panel and an empty one in the same place, each bound to a field of its own so that the
 * widget can tell them apart. Several buttons pass through padButton, which adds a glyph tied to a
 * gamepad shortcut. That tie is made in a binding, when the objects exist, not while the tree is
 * being described.
 */
#include "ui/layouts/framework/club_card_layouts.h"

#include "input/pad_buttons.h"
#include "ui/console/console_pad_shortcuts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Pad = ui::ConsolePadShortcuts;
using Sponsor = ui::UICEOCommonSponsor;
using Staff = ui::UICEOCommonStaff;
using Bonus = ui::UICEOCommonStaffBonus;

namespace {

// A button that a pad shortcut presses under gamepad control; the shortcut's glyph sits in the
// button and shows only then.
Node padButton(ButtonPart button, input::ButtonsShortcuts shortcut) {
    // The glyph carries the shortcut component itself, so removing the image from a button also
    // removes its shortcut.
    Node glyph = Image("Pad Glyph").size(28, 28).with<Pad>();
    // The binding runs after this function has returned, so the shortcut is captured by value; a
    // captured reference would dangle.
    glyph.bindings.push_back([shortcut](engine::GameObject& object) {
        auto* pad = object.getComponent<Pad>();
        // The button is found as the glyph's direct parent. The binding therefore counts on the
        // glyph being attached already, and on nothing being put between the glyph and the object
        // that holds the Button component.
        engine::Transform* parent = object.transform().parent();
        auto* pressed = parent ? parent->gameObject().getComponent<engine::ui::Button>() : nullptr;
        // Reports failure before writing anything, so the shortcut component is never left half
        // set.
        if (!pad || !pressed) return false;
        pad->buttonShortcut = shortcut;
        // Points the shortcut at the very button that contains the glyph, so the caller has no
        // button to name and the two cannot drift apart when buttons are moved about a card.
        pad->buttonListener = engine::Ref<engine::ui::Button>(pressed);
        return true;
    });
    // The button arrives with its name, size and binding already set by the caller; only the glyph
    // is added to it.
    return std::move(button).contains({std::move(glyph)});
}

// A caption over its value.
template <class Owner>
Node valueRow(const std::string& key, engine::Ref<engine::ui::Text> Owner::*field) {
    // Caption and value share one line: the caption takes the free width, which sends the value to
    // the right end. The key names the row as well, so two rows with the same key under one parent
    // would share a name. Owner is deduced from the field.
    return Row(key,
               {
                   Label(key).name("Caption").font(20).color(palette::muted).flex(1, 0),
                   Value("Value", 22).bold().textAlign(HorizontalAlign::Right).bind(field),
               })
        .spacing(8);
}

// A marker: a small square in the interface colour of its meaning.
ImagePart marker(const std::string& name, engine::Color color) {
    // The return type stays ImagePart so that a caller can go on chaining image settings.
    return Image(name).size(20, 20).color(color);
}

// The pair is used for good and bad outcomes alike: relationship, main objective and win rate.
// Each mark sits in a bound 20 by 20 holder, so the widget's field refers to the holder and the
// mark's look can change without touching the binding.
constexpr engine::Color kPositive{0.3f, 0.75f, 0.4f, 1};
constexpr engine::Color kNegative{0.85f, 0.3f, 0.3f, 1};

}  // namespace

// The typed return lets a parent layout bind the whole card to a field that refers to a Sponsor
// component.
CardPart<Sponsor> sponsorCardLayout() {
    // Paired marks, such as success and failed, are both laid out and neither is hidden here;
    // which of them shows is up to whoever holds the bound fields. The week's events are three
    // texts in a row, attended, a slash and created, so 2 attended of 3 reads 2/3, and the slash
    // is unlocalized because it is no text key. The explanation is the last row of this panel, so
    // it takes its room below the figures instead of covering them.
    Node active =
        Column(
            "Active",
            {
                Row("Header",
                    {
                        Image("Logo").size(72, 72).bind(&Sponsor::sponsorImage),
                        Column("Names",
                               {
                                   Value("Name", 28).bold().bind(&Sponsor::nameText),
                                   Value("Season Prize", 22).bind(&Sponsor::seasonPrizeText),
                               })
                            .flex(1, 0)
                            .spacing(4),
                        // As wide as its mark and the pad's glyph need, so the mark shows
                        // beside the glyph.
                        padButton(Button("?")
                                      .name("Info")
                                      .unlocalized()
                                      .height(48)
                                      .min(48, 48)
                                      .padding(10, 8)
                                      .bind(&Sponsor::tooltipButton),
                                  input::ButtonsShortcuts::Gui_Action_01),
                    })
                    .spacing(12),
                Value("Objective", 22).fit(TextFit::Wrap).bind(&Sponsor::objectiveText),
                // What the club's place meets now, told apart from the objective above.
                Label("_ui_sponsor_current_objective")
                    .name("Current Objective Caption")
                    .font(20)
                    .color(palette::muted)
                    .fit(TextFit::Wrap)
                    .bind(&Sponsor::currentObjectiveCaption),
                Row("Current Objective",
                    {
                        Value("Current Objective Text", 22)
                            .bold()
                            .flex(1, 0)
                            .bind(&Sponsor::currentObjectiveText),
                        Space("Good Relationship")
                            .size(20, 20)
                            .contains({marker("Mark", kPositive)})
                            .bind(&Sponsor::goodRelationshipObjectiveImage),
                        Space("Bad Relationship")
                            .size(20, 20)
                            .contains({marker("Mark", kNegative)})
                            .bind(&Sponsor::badRelationshipObjectiveImage),
                        Space("Objective Success")
                            .size(20, 20)
                            .contains({marker("Mark", kPositive)})
                            .bind(&Sponsor::mainObjectiveSuccessGO),
                        Space("Objective Failed")
                            .size(20, 20)
                            .contains({marker("Mark", kNegative)})
                            .bind(&Sponsor::mainObjectiveFailedGO),
                    })
                    .spacing(6),
                valueRow("_ui_sponsor_objective_bonus", &Sponsor::mainObjectiveBonusText),
                Row("Win Rate",
                    {
                        Label("_ui_sponsor_winrate").name("Caption").font(20).color(palette::muted),
                        Value("Required", 22).flex(1, 0).bind(&Sponsor::winrateObjectiveText),
                        Value("Current", 22).bold().bind(&Sponsor::currentWinrateText),
                        Space("Success")
                            .size(20, 20)
                            .contains({marker("Mark", kPositive)})
                            .bind(&Sponsor::winrateSuccessGO),
                        Space("Failed")
                            .size(20, 20)
                            .contains({marker("Mark", kNegative)})
                            .bind(&Sponsor::winrateFailedGO),
                    })
                    .spacing(8),
                valueRow("_ui_sponsor_winrate_bonus", &Sponsor::winrateBonusText),
                valueRow("_ui_sponsor_match_bonus", &Sponsor::matchBonusText),
                Row("Relation",
                    {
                        Label("_ui_sponsor_relation")
                            .name("Caption")
                            .font(20)
                            .color(palette::muted),
                        Meter("Relation Slider")
                            .flex(1, 0)
                            .height(16)
                            .bind(&Sponsor::relationslider),
                        // The figure is the week's change, not the relation: it says so.
                        Label("_ui_sponsor_relation_week")
                            .name("Week Caption")
                            .font(16)
                            .color(palette::muted),
                        Value("Week Change", 22)
                            .width(48)
                            .bind(&Sponsor::relationshipWeekDifferenceText),
                    })
                    .spacing(8),
                valueRow("_ui_sponsor_events_season", &Sponsor::eventsAmountText),
                valueRow("_ui_sponsor_events_attended", &Sponsor::eventsRateText),
                Row("Week Events",
                    {
                        Label("_ui_sponsor_events_week")
                            .name("Caption")
                            .font(20)
                            .color(palette::muted)
                            .flex(1, 0),
                        Value("Attended", 22).bind(&Sponsor::eventsAssistedWeekText),
                        Label("/").name("Slash").unlocalized().font(22),
                        Value("Created", 22).bind(&Sponsor::eventsWeekText),
                    })
                    .spacing(4),
                Column("Tooltip",
                       {
                           Label("_ui_sponsor_card_help").name("Help").font(20).fit(TextFit::Wrap),
                       })
                    .padding(8)
                    .color(palette::track)
                    .bind(&Sponsor::_tooltip),
            })
            .spacing(8)
            .bind(&Sponsor::activePanel);
    // The panel for a slot without a sponsor. Its text is bound, so the widget can replace the
    // default wording. The hire button listens to another shortcut than the info button of the
    // active panel, so one press cannot mean both.
    Node disabled =
        Column("Disabled",
               {
                   Label("_ui_sponsor_empty_slot")
                       .name("Blocked Text")
                       .font(24)
                       .fit(TextFit::Wrap)
                       .textAlign(HorizontalAlign::Center)
                       .bind(&Sponsor::blockedByStaffText),
                   padButton(
                       Button("_ui_sponsor_hire_marketing").name("Hire").bind(&Sponsor::hireButton),
                       input::ButtonsShortcuts::Gui_Aceptar),
               })
            .spacing(12)
            .align(Align::Center)
            .bind(&Sponsor::disabledPanel);
    // Both panels share the same area, 460 wide less 16 of padding on either side, which leaves
    // 428 for content. They are told apart by their bound fields, not by their order. The
    // component added at the root is the one that the binds inside refer to, so it has to stay on
    // this card.
    return Stack("Sponsor Card", {std::move(active), std::move(disabled)})
        .width(460)
        .padding(16)
        .color(palette::panel)
        .with<Sponsor>();
}

CardPart<Bonus> staffBonusLayout() {
    // Each line carries its own component, so several of them can stand in one card without
    // sharing fields. The title takes the free width, which lines up the values at the right end
    // from one line to the next.
    return Row("Bonus",
               {
                   Image("Icon").size(32, 32).bind(&Bonus::bonusIcon),
                   Value("Title", 20).flex(1, 0).bind(&Bonus::bonusTitle),
                   Value("Value", 22).bold().bind(&Bonus::bonusText),
               })
        .spacing(8)
        .with<Bonus>();
}

// A post has two states, held and empty, and the card describes both at once. The widget has
// separate fields for the two ways to hire, with somebody in the post and without, so each panel
// brings its own button.
CardPart<Staff> staffCardLayout() {
    // The panel of a held post. The three bonus lines come from the same builder and are told
    // apart only by their names and order, as none of them is bound to a field of the staff widget
    // here. Replace and Fire have equal flex, so they share the row, and they listen to different
    // shortcuts since both show at once.
    Node available =
        Column("Available",
               {
                   Row("Header",
                       {
                           Image("Portrait").size(96, 96).bind(&Staff::avatarImage),
                           Column("Names",
                                  {
                                      Value("Name", 28).bold().bind(&Staff::nameText),
                                      Value("Salary", 22).bind(&Staff::salaryText),
                                      Meter("Quality").height(16).bind(&Staff::qualitySlider),
                                  })
                               .flex(1, 0)
                               .spacing(6),
                       })
                       .spacing(12),
                   Column("Bonuses",
                          {staffBonusLayout().name("Bonus 1"), staffBonusLayout().name("Bonus 2"),
                           staffBonusLayout().name("Bonus 3")})
                       .spacing(4),
                   Row("Buttons",
                       {
                           padButton(Button("_ui_staff_replace")
                                         .name("Replace")
                                         .flex(1, 0)
                                         .bind(&Staff::hireWithStaffButton),
                                     input::ButtonsShortcuts::Gui_Aceptar),
                           padButton(Button("_ui_staff_fire")
                                         .name("Fire")
                                         .flex(1, 0)
                                         .bind(&Staff::fireButton),
                                     input::ButtonsShortcuts::Gui_Action_01),
                       })
                       .spacing(8),
               })
            .spacing(10)
            .bind(&Staff::availableBox);
    // Hire uses the same shortcut as Replace in the panel above. That works as long as one panel
    // shows at a time; with both active, one press would have two buttons listening.
    Node unavailable =
        Column("Unavailable",
               {
                   Label("_ui_staff_empty_post")
                       .name("Empty Text")
                       .font(24)
                       .textAlign(HorizontalAlign::Center),
                   padButton(
                       Button("_ui_staff_hire").name("Hire").bind(&Staff::hireWithoutStaffButton),
                       input::ButtonsShortcuts::Gui_Aceptar),
               })
            .spacing(12)
            .align(Align::Center)
            .bind(&Staff::unavailableBox);
    // As in the sponsor card, the panels lie over each other in one area, here 420 wide with 388
    // left inside the padding, so the card keeps its width when the post is filled or emptied.
    return Stack("Staff Card", {std::move(available), std::move(unavailable)})
        .width(420)
        .padding(16)
        .color(palette::panel)
        .with<Staff>();
}

}  // namespace layout
