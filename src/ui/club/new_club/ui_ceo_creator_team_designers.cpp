/*
 * Runs the two designers in which a new club's shield and shirt are put together, and the colour
 * palette they pick from. Both work alike: Init binds the toggles, a picked model or colour goes
 * through its handler to the shared PhotocallTeam rig and into a final_ field, and SaveData copies
 * those fields into the club's row. The field selectedcolor ties the colour slots to the palette:
 * a slot toggle sets it, and the palette's callback paints whatever it names. Init has to run
 * before Open, because it sets the parent and binds the buttons. Saving marks the choice, waits
 * briefly, moves the editor on to its next step and closes the designer.
 */
#include "ui/club/new_club/ui_ceo_creator_team_designers.h"

#include "base/util/extensions.h"
#include "characters/photocall_team.h"
#include "data/league/team_customize.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "engine/world/animator.h"
#include "input/input_event_manager.h"
#include "ui/club/new_club/ui_ceo_creator_team.h"
#include "ui/club/new_club/ui_ceo_creator_team_editor.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/selection_widgets.h"

namespace ui {

using characters::LogoPart;
using characters::PhotocallTeam;

namespace {

// Seconds between pressing save and the designer closing. Both closeAfterSave routines wait this
// long before they touch the editor.
constexpr float kCloseDelay = 0.5f;

// Gives null both for an empty extension and for one without a toggle, so callers need a single
// check.
engine::ui::Toggle* toggleOf(const engine::Ref<UICEOCommonToggleExtension>& extension) {
    return extension ? extension->thisToggle.get() : nullptr;
}

// The selected-look extensions under a group, in layout order, hidden ones too.
std::vector<engine::Ref<UICEOCommonToggleExtension>> collect(engine::ui::ToggleGroup* group) {
    std::vector<engine::Ref<UICEOCommonToggleExtension>> found;
    if (!group) return found;
    // The true argument matters here: Init closes the designer before it collects, so the toggles
    // may sit under an inactive object.
    for (auto* extension :
         group->gameObject().getComponentsInChildren<UICEOCommonToggleExtension>(true))
        found.emplace_back(extension);
    return found;
}

// Offers model p + 1 on the toggle at position p below `count`; later toggles are hidden.
template <class Handler>
void offerModels(const std::vector<engine::Ref<UICEOCommonToggleExtension>>& toggles, int count,
                 engine::ui::ToggleGroup* group, Handler handler) {
    // The model number comes from the position, so an empty entry is skipped but still uses up its
    // number. With a count of 13, position 0 offers model 1, position 12 offers model 13, and
    // position 13 is hidden.
    for (int position = 0; position < static_cast<int>(toggles.size()); ++position) {
        engine::ui::Toggle* toggle = toggleOf(toggles[static_cast<size_t>(position)]);
        if (!toggle) continue;
        if (position >= count) {
            toggle->gameObject().setActive(false);
            continue;
        }
        // Without a given group, the group found above the first offered toggle is kept for the
        // rest of the loop, so the toggles after it join the same one. The shirt designer relies
        // on this, as it passes null.
        if (!group) group = toggle->gameObject().getComponentInParent<engine::ui::ToggleGroup>();
        if (group && toggle->group() != group) toggle->setGroup(group);
        // Clearing first keeps a repeated Init from running the handler twice for one pick. It
        // also drops listeners that other code put on the toggle.
        toggle->onValueChanged.removeAllListeners();
        // The position is captured by value because the loop variable is gone when the toggle
        // fires. Switching off is ignored, so moving from one model to another calls the handler
        // for the new one alone.
        toggle->onValueChanged.addListener([handler, position](bool isOn) {
            if (isOn) handler(position + 1);
        });
    }
}

// Switches the toggle at `position` on with its selected look.
void selectAt(const std::vector<engine::Ref<UICEOCommonToggleExtension>>& toggles, int position) {
    // Takes a position, not a model number: position 4 ends up as model 5 in the handler. A
    // position outside the list changes nothing.
    if (position < 0 || position >= static_cast<int>(toggles.size())) return;
    const auto& extension = toggles[static_cast<size_t>(position)];
    if (engine::ui::Toggle* toggle = toggleOf(extension)) toggle->setIsOn(true);
    if (extension) extension->isSelected();
}

// Replaces whatever the button did before, so after a repeated Init one click still runs one
// action.
void bindButton(const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener(std::move(action));
}

// Serves both designers, which must each have SelectColor1 to SelectColor3. The slot's index picks
// the handler, so the order of the toggles decides which colour they edit; toggles beyond the
// third are left unbound.
template <class Designer>
void bindSlots(const std::vector<engine::Ref<engine::ui::Toggle>>& slots,
               engine::ui::ToggleGroup* group, Designer* designer) {
    void (Designer::*handlers[])(bool) = {&Designer::SelectColor1, &Designer::SelectColor2,
                                          &Designer::SelectColor3};
    for (size_t slot = 0; slot < slots.size() && slot < 3; ++slot) {
        engine::ui::Toggle* toggle = slots[slot].get();
        if (!toggle) continue;
        if (group && toggle->group() != group) toggle->setGroup(group);
        toggle->onValueChanged.removeAllListeners();
        toggle->onValueChanged.addListener(designer, handlers[slot]);
    }
}

void setSwatch(const std::vector<engine::Ref<engine::ui::Image>>& swatches, size_t slot,
               const engine::Color& color) {
    if (slot < swatches.size() && swatches[slot]) swatches[slot]->color = color;
}

// A missing swatch reads as white, so selecting its slot makes the palette look for a white box.
engine::Color swatchColor(const std::vector<engine::Ref<engine::ui::Image>>& swatches,
                          size_t slot) {
    return slot < swatches.size() && swatches[slot] ? swatches[slot]->color
                                                    : engine::Color::white();
}

// Switching the toggle off silently first makes the following switch-on a real change even if it
// was already on. That way SelectColor1 runs and selectedcolor returns to the first slot.
void switchOnFirst(const std::vector<engine::Ref<engine::ui::Toggle>>& slots) {
    if (!slots.empty() && slots[0]) {
        if (slots[0]->isOn()) slots[0]->setIsOnWithoutNotify(false);
        slots[0]->setIsOn(true);
    }
}

// The designer's part of opening: the wizard's shortcuts go, the designer takes the gamepad.
template <class Designer>
void openDesigner(Designer& designer) {
    // The object is made active before the console UI receives it. The two callbacks hold the
    // designer by reference, so it has to stay alive for as long as they are registered;
    // closeDesigner asks for their removal.
    designer.gameObject().setActive(true);
    if (designer.parent && designer.parent->creatorTeam)
        designer.parent->creatorTeam->RemoveConsolePadsListeners();
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(
            &designer.gameObject(), [&designer] { designer.GetFocus(); },
            [&designer] { designer.FocusOut(); });
}

// Also runs at the start of Init, before the designer was ever opened, so it must cope with an
// object the console UI does not know. It restores nothing: models and colours picked since
// opening stay in the final_ fields and on the rig.
template <class Designer>
void closeDesigner(Designer& designer) {
    designer.gameObject().setActive(false);
    if (designer.parent && designer.parent->creatorTeam)
        designer.parent->creatorTeam->CheckActiveNextStep();
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        console->DeactivateConsoleUI(&designer.gameObject());
}

// The target may be null when no toggle was found. Only the focus itself depends on a gamepad
// being in use; closing the team editor and enabling the pad navigation happen either way.
// unfocusDesigner is the counterpart and reopens the editor.
void focusDesigner(engine::Component& designer, engine::GameObject* target,
                   UICEOCreatorTeamEditor* editor) {
    if (input::InputEventManager::IsGamePadControlled())
        if (GameMode_GUIManager* manager = UI::Get()) manager->SetFocus(target);
    if (editor) editor->CloseTeamEditor();
    if (auto* pad = designer.gameObject().getComponent<ConsolePadNavigation>())
        pad->SetConsolePadActive(true);
}

void unfocusDesigner(engine::Component& designer, UICEOCreatorTeamEditor* editor) {
    if (GameMode_GUIManager* manager = UI::Get()) manager->ClearFocus();
    if (editor) editor->OpenTeamEditor();
    if (auto* pad = designer.gameObject().getComponent<ConsolePadNavigation>())
        pad->SetConsolePadActive(false);
}

DB::DbString hex(const engine::Color& color) {
    return DB::DbString(core::Extensions::ColorToString(color));
}

}  // namespace

// --- Palette ---

void UICEOCreatorTeamColorBox::Init(UICEOCreatorTeamColor* palette) {
    parent = engine::Ref<UICEOCreatorTeamColor>(palette);
    toggle = engine::Ref<engine::ui::Toggle>(gameObject().getComponent<engine::ui::Toggle>());
    // The colour is read once here, so a later change to the image does not reach the palette.
    // Without an image the box keeps its clear default.
    if (colorImage) color = colorImage->color;
    if (!toggle) return;
    if (palette && palette->colorToggleGroup && toggle->group() != palette->colorToggleGroup.get())
        toggle->setGroup(palette->colorToggleGroup.get());
    // Removing the box's own listener before adding it keeps a repeated Init from reporting each
    // pick twice, and leaves other listeners in place.
    toggle->onValueChanged.removeListener(this, &UICEOCreatorTeamColorBox::Onchanged);
    toggle->onValueChanged.addListener(this, &UICEOCreatorTeamColorBox::Onchanged);
}

void UICEOCreatorTeamColorBox::Onchanged(bool isOn) {
    if (isOn && parent && parent->OnColorchanged) parent->OnColorchanged(color);
}

void UICEOCreatorTeamColorBox::MarkAsSelected() {
    if (toggle) toggle->setIsOn(true);
}

// A palette holds one callback, so a later Init takes it away from the earlier owner. The list is
// rebuilt each time, and its order gives the indexes that GetColorAt uses.
void UICEOCreatorTeamColor::Init(OncolorChanged callback) {
    OnColorchanged = std::move(callback);
    colors.clear();
    for (auto* box : gameObject().getComponentsInChildren<UICEOCreatorTeamColorBox>(true)) {
        colors.emplace_back(box);
        box->Init(this);
    }
}

// Switching the box on can come back through Onchanged to the owner's callback. The owner
// therefore has to set selectedcolor before it calls this, or the colour lands on the slot chosen
// before.
void UICEOCreatorTeamColor::MarkAsSelected(const engine::Color& color) {
    for (const auto& box : colors)
        if (box && box->color == color) {
            box->MarkAsSelected();
            return;
        }
}

engine::Color UICEOCreatorTeamColor::GetColorAt(int index) const {
    // Index 0 is refused on purpose of the range check: with 10 boxes, 1 to 9 give a box's colour,
    // while 0 and 10 give white. An empty entry gives white too.
    if (index >= 1 && index < static_cast<int>(colors.size()) && colors[static_cast<size_t>(index)])
        return colors[static_cast<size_t>(index)]->color;
    return engine::Color::white();
}

// --- Shield designer ---

void UICEOCreatorTeamShield::Init(UICEOCreatorTeamEditor* editor) {
    parent = engine::Ref<UICEOCreatorTeamEditor>(editor);
    Close();
    bindButton(saveButton, [this] { SetAndClose(); });
    bindButton(closeButton, [this] { Close(); });
    // The palette is filled before the default colours are applied, since GetColorAt and
    // MarkAsSelected search the boxes collected here.
    if (colorPanel)
        colorPanel->Init([this](const engine::Color& color) { OnColorSelectorChanged(color); });
    InitToggleBoxes();
    bindSlots(colorsToggle, colorToggleGroup.get(), this);
    // All three defaults are needed, so with fewer than three indexes none is applied. Background
    // and frame share the first index, screen takes the second and icon the third.
    if (colorPanel && defaultColorIndexes.size() > 2) {
        const engine::Color first = colorPanel->GetColorAt(defaultColorIndexes[0]);
        const std::pair<LogoPart, engine::Color> defaults[] = {
            {LogoPart::Backgrounds, first},
            {LogoPart::Frames, first},
            {LogoPart::Screens, colorPanel->GetColorAt(defaultColorIndexes[1])},
            {LogoPart::Icons, colorPanel->GetColorAt(defaultColorIndexes[2])}};
        for (const auto& [part, color] : defaults) {
            // OnColorSelectorChanged paints the part that selectedcolor names, so the loop poses
            // as the user choosing each part in turn.
            selectedcolor = static_cast<int>(part);
            OnColorSelectorChanged(color);
        }
        // The loop ends on the icons. Going back to the background first means that the event
        // raised by MarkAsSelected repaints the background in its own colour, not the icon.
        selectedcolor = static_cast<int>(LogoPart::Backgrounds);
        colorPanel->MarkAsSelected(first);
    }
    // Puts the current numbers on the rig even if switching the toggles on raised no change event.
    ChangeLogoModel(LogoPart::Backgrounds, final_background);
    ChangeLogoModel(LogoPart::Frames, final_background);
    ChangeLogoModel(LogoPart::Screens, final_screen);
    ChangeLogoModel(LogoPart::Icons, final_icon);
    switchOnFirst(colorsToggle);
    // The rig is shared with the shirt designer, whose Init switches the show room on, so of these
    // two the Init that runs last decides whether it shows.
    PhotocallTeam* rig = PhotocallTeam::Instance();
    rig->ToggleShowRoom(false);
    rig->ToggleLogoRoom(true);
    if (finalImage) finalImage->renderTexture = rig->TLogoRender;
}

void UICEOCreatorTeamShield::InitToggleBoxes() {
    shieldsToggle = collect(shieldToggleGroup.get());
    screenToggle = collect(screenToggleGroup.get());
    iconsToggle = collect(iconsToggleGroup.get());
    // Without a focus of its own the gamepad starts on the first background.
    if (!shieldFocus && !shieldsToggle.empty())
        if (engine::ui::Toggle* first = toggleOf(shieldsToggle.front()))
            shieldFocus = engine::Ref<engine::GameObject>(&first->gameObject());
    // The handlers are attached before selectAt switches the starting toggles on, so those first
    // selections reach the rig and the final_ fields as well.
    offerModels(shieldsToggle, kBackgrounds, shieldToggleGroup.get(), [this](int model) {
        ChangeLogoModel(LogoPart::Backgrounds, model);
        ChangeLogoModel(LogoPart::Frames, model);
    });
    offerModels(screenToggle, kScreens, screenToggleGroup.get(),
                [this](int model) { ChangeLogoModel(LogoPart::Screens, model); });
    offerModels(iconsToggle, kIcons, iconsToggleGroup.get(),
                [this](int model) { ChangeLogoModel(LogoPart::Icons, model); });
    // The starting numbers are positions: the first emblem is one model further on.
    selectAt(shieldsToggle, final_background);
    // From here on the fields hold model numbers: when the toggles fire, background 4 becomes 5,
    // screen 1 becomes 2 and icon 17 becomes 18.
    selectAt(screenToggle, final_screen);
    selectAt(iconsToggle, final_icon);
}

void UICEOCreatorTeamShield::Open() {
    openDesigner(*this);
}

// Stores the current values whether or not the shield was confirmed with the save button. The
// frame has no field of its own because it follows the background's model and colour.
void UICEOCreatorTeamShield::SaveData(DB::Ckyn_team_customize_data& row) const {
    row.logo_background = final_background;
    row.logo_screen = final_screen;
    row.logo_icon = final_icon;
    row.logo_color_01 = hex(final_color1);
    row.logo_color_02 = hex(final_color2);
    row.logo_color_03 = hex(final_color3);
}

void UICEOCreatorTeamShield::SetAndClose() {
    // Set at once, before the delay, so the shield already counts as chosen while the designer is
    // still closing. The close button leaves this flag as it was.
    shieldSelected = true;
    // An inactive designer closes directly, without the step change and the editor update that
    // closeAfterSave makes.
    if (gameObject().activeInHierarchy())
        startRoutine(closeAfterSave());
    else
        Close();
}

engine::Routine UICEOCreatorTeamShield::closeAfterSave() {
    co_await engine::seconds(kCloseDelay);
    if (UICEOCreatorTeamEditor* editor = parent.get()) {
        if (editor->activeShieldStepGo) editor->activeShieldStepGo->setActive(false);
        if (editor->activeShirtStepGo) editor->activeShirtStepGo->setActive(true);
        if (editor->creatorTeam) editor->creatorTeam->CheckActiveNextStep();
        editor->SetLogoShield();
    }
    // Closing comes last because it deactivates the object this routine was started on.
    Close();
}

void UICEOCreatorTeamShield::Close() {
    closeDesigner(*this);
}

void UICEOCreatorTeamShield::GetFocus() {
    focusDesigner(*this, shieldFocus.get(), parent.get());
}

void UICEOCreatorTeamShield::FocusOut() {
    unfocusDesigner(*this, parent.get());
}

// The slot number is a LogoPart value and also an index into colorsImage. Backgrounds, Screens and
// Icons must therefore keep the values 0, 1 and 2, the swatch positions OnColorSelectorChanged
// writes to.
void UICEOCreatorTeamShield::selectSlot(int slot, bool isOn) {
    if (!isOn) return;
    // Set before the palette is marked: the palette may report the colour straight back, and it
    // then repaints this slot with the colour it already has.
    selectedcolor = slot;
    if (colorPanel) colorPanel->MarkAsSelected(swatchColor(colorsImage, static_cast<size_t>(slot)));
}

void UICEOCreatorTeamShield::SelectColor1(bool isOn) {
    selectSlot(static_cast<int>(LogoPart::Backgrounds), isOn);
}
void UICEOCreatorTeamShield::SelectColor2(bool isOn) {
    selectSlot(static_cast<int>(LogoPart::Screens), isOn);
}
void UICEOCreatorTeamShield::SelectColor3(bool isOn) {
    selectSlot(static_cast<int>(LogoPart::Icons), isOn);
}

void UICEOCreatorTeamShield::OnColorSelectorChanged(const engine::Color& color) {
    PhotocallTeam* rig = PhotocallTeam::Instance();
    switch (static_cast<LogoPart>(selectedcolor)) {
        case LogoPart::Icons:
            setSwatch(colorsImage, 2, color);
            final_color3 = color;
            break;
        case LogoPart::Screens:
            setSwatch(colorsImage, 1, color);
            final_color2 = color;
            break;
        case LogoPart::Backgrounds:
            setSwatch(colorsImage, 0, color);
            // Three slots colour four parts, so the frame is painted along with the background.
            // The Frames case below is reached from Init's defaults and changes the rig alone,
            // without a swatch or a stored colour.
            rig->SetLogoPartColor(LogoPart::Frames, color);
            final_color1 = color;
            break;
        case LogoPart::Frames:
            break;
    }
    rig->SetLogoPartColor(static_cast<LogoPart>(selectedcolor), color);
}

void UICEOCreatorTeamShield::ChangeLogoModel(LogoPart part, int model) {
    PhotocallTeam* rig = PhotocallTeam::Instance();
    rig->SetLogoType(part, model);
    switch (part) {
        case LogoPart::Icons:
            final_icon = model;
            break;
        case LogoPart::Screens:
            final_screen = model;
            break;
        case LogoPart::Backgrounds:
            // Keeps the frame on the same model as the background, since one number is stored for
            // both.
            rig->SetLogoType(LogoPart::Frames, model);
            final_background = model;
            break;
        case LogoPart::Frames:
            break;
    }
}

// --- Shirt designer ---

void UICEOCreatorTeamShirts::Init(UICEOCreatorTeamEditor* editor) {
    parent = engine::Ref<UICEOCreatorTeamEditor>(editor);
    Close();
    bindButton(saveButton, [this] { SetAndClose(); });
    bindButton(closeButton, [this] { Close(); });
    if (colorPanel)
        colorPanel->Init([this](const engine::Color& color) { OnColorSelectorChanged(color); });
    // The toggles are used as shirtsBox lists them, not collected from a group as in the shield
    // designer. Selecting position 0 afterwards makes model 1 the starting shirt.
    offerModels(shirtsBox, kShirts, nullptr, [this](int model) { ChangeShirtModel(model); });
    selectAt(shirtsBox, 0);
    bindSlots(colorsButton, colorsToggleGroup.get(), this);
    if (colorPanel && defaultColorIndexes.size() > 2) {
        selectedcolor = 0;
        OnColorSelectorChanged(colorPanel->GetColorAt(defaultColorIndexes[0]));
        // Marked while selectedcolor is still 0, so a colour reported back by the palette goes to
        // the first slot. The other two defaults are painted without marking a box.
        colorPanel->MarkAsSelected(colorPanel->GetColorAt(defaultColorIndexes[0]));
        selectedcolor = 1;
        OnColorSelectorChanged(colorPanel->GetColorAt(defaultColorIndexes[1]));
        selectedcolor = 2;
        OnColorSelectorChanged(colorPanel->GetColorAt(defaultColorIndexes[2]));
    }
    // The defaults leave selectedcolor at 2. Switching the first slot on brings it back to 0
    // through SelectColor1, which is why bindSlots has to come earlier.
    switchOnFirst(colorsButton);
    PhotocallTeam* rig = PhotocallTeam::Instance();
    rig->ToggleShowRoom(true);
    if (finalImage) finalImage->renderTexture = rig->TShirtRenderShowroom;
}

void UICEOCreatorTeamShirts::Open() {
    openDesigner(*this);
}

void UICEOCreatorTeamShirts::SaveData(DB::Ckyn_team_customize_data& row) const {
    row.tshirt_team = final_tshirt;
    row.shirt_color_01 = hex(final_color1);
    row.shirt_color_02 = hex(final_color2);
    row.shirt_color_03 = hex(final_color3);
}

void UICEOCreatorTeamShirts::SetAndClose() {
    shirtSelected = true;
    if (gameObject().activeInHierarchy())
        startRoutine(closeAfterSave());
    else
        Close();
}

engine::Routine UICEOCreatorTeamShirts::closeAfterSave() {
    // The trigger is set before the wait, so an animation has the delay to play in before Close
    // hides the object.
    if (auto* animator = gameObject().getComponent<engine::Animator>())
        animator->setTrigger("Accept");
    co_await engine::seconds(kCloseDelay);
    if (UICEOCreatorTeamEditor* editor = parent.get()) {
        // Moves the editor from the shirt step to the location step, just as the shield designer
        // moves it from shield to shirt.
        if (editor->activeShirtStepGo) editor->activeShirtStepGo->setActive(false);
        if (editor->activeLocationStepGo) editor->activeLocationStepGo->setActive(true);
        if (editor->creatorTeam) editor->creatorTeam->CheckActiveNextStep();
        editor->SetTShirt();
    }
    Close();
}

void UICEOCreatorTeamShirts::Close() {
    closeDesigner(*this);
}

void UICEOCreatorTeamShirts::GetFocus() {
    // Turns the model number back into a list position: model 7 focuses the toggle at position 6.
    // A value of 0 means no shirt was picked yet and falls back to the first toggle.
    const int position = final_tshirt > 0 ? final_tshirt - 1 : 0;
    engine::ui::Toggle* toggle = position < static_cast<int>(shirtsBox.size())
                                     ? toggleOf(shirtsBox[static_cast<size_t>(position)])
                                     : nullptr;
    focusDesigner(*this, toggle ? &toggle->gameObject() : nullptr, parent.get());
}

void UICEOCreatorTeamShirts::FocusOut() {
    unfocusDesigner(*this, parent.get());
}

void UICEOCreatorTeamShirts::selectSlot(int slot, bool isOn) {
    if (!isOn) return;
    selectedcolor = slot;
    if (colorPanel) colorPanel->MarkAsSelected(swatchColor(colorsImage, static_cast<size_t>(slot)));
}

void UICEOCreatorTeamShirts::SelectColor1(bool isOn) {
    selectSlot(0, isOn);
}
void UICEOCreatorTeamShirts::SelectColor2(bool isOn) {
    selectSlot(1, isOn);
}
void UICEOCreatorTeamShirts::SelectColor3(bool isOn) {
    selectSlot(2, isOn);
}

// Here selectedcolor is a plain slot from 0 to 2, used alike for the swatch, the stored colour and
// the rig; it is not a LogoPart as in the shield designer.
void UICEOCreatorTeamShirts::OnColorSelectorChanged(const engine::Color& color) {
    const size_t slot = static_cast<size_t>(selectedcolor);
    setSwatch(colorsImage, slot, color);
    if (slot == 0) final_color1 = color;
    if (slot == 1) final_color2 = color;
    if (slot == 2) final_color3 = color;
    PhotocallTeam::Instance()->SetTShirtColor(selectedcolor, color);
}

void UICEOCreatorTeamShirts::ChangeShirtModel(int model) {
    PhotocallTeam::Instance()->SetTShirtType(model);
    final_tshirt = model;
}

}  // namespace ui
