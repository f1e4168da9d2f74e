#include "ui/frontend/creator/creator_main_panel.h"

#include "characters/customizer.h"
#include "data/characters/character_bio.h"
#include "data/characters/character_customizer_helper.h"
#include "data/characters/skins.h"
#include "data/hub/dao.h"
#include "data/world/countries.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "input/input_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/frontend/creator/creator_morph_panels.h"
#include "ui/frontend/creator/ui_character_creator.h"

namespace ui {

namespace {

constexpr const char* kFemaleSuffix = "_f";

bool endsFemale(const std::string& text) {
    return text.size() >= 2 && text.compare(text.size() - 2, 2, kFemaleSuffix) == 0;
}

}  // namespace

void adjustMorphTypeForSex(DB::CCharacter_Bio& bio, bool female) {
    std::string type = bio.morphType.str();
    if (female && !endsFemale(type)) type += kFemaleSuffix;
    if (!female && endsFemale(type)) type.resize(type.size() - 2);
    if (!DB::DAO::List_Skins->getBytemplate_morf(type)) {
        if (DB::CCeo_List_CountriesPtr country =
                DB::DAO::Ceo_List_Countries->getByid(bio.id_Country)) {
            type = DB::CharacterCustomizerHelper::GetMorphType(country->raza.str());
            if (female) type += kFemaleSuffix;
        }
    }
    bio.morphType = DB::DbString(type);
}

engine::Routine UICharacterCreatorPanelMain::Init() {
    if (engine::ui::Button* button = maleButton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICharacterCreatorPanelMain::SetMaleSex);
    }
    if (engine::ui::Button* button = femaleButton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICharacterCreatorPanelMain::SetFemaleSex);
    }
    if (engine::ui::Slider* tone = colorSlider.get()) {
        tone->onValueChanged.addListener(this, &UICharacterCreatorPanelMain::OnSkinColorChanged);
        tone->setValue(tone->maxValue() / 2);
    }
    etniaboxes.clear();
    RefreshData();
    co_return;
}

void UICharacterCreatorPanelMain::RefreshData() {
    for (engine::Ref<UICharacterCreatorSkinBox>& box : etniaboxes)
        if (UICharacterCreatorSkinBox* shown = box.get()) engine::destroy(&shown->gameObject());
    etniaboxes.clear();
    characters::Customizer* customizer = playerCustomizer();
    int sex = customizer ? customizer->GetSex() : 0;
    engine::GameObject& parent = etniaParentTrans ? *etniaParentTrans.get() : gameObject();
    for (const DB::CList_SkinsPtr& row : DB::DAO::List_Skins->fillBypart("skin")) {
        if (!row || (!test && row->type.str() != "Basic") || (row->sex != 0 && row->sex != sex))
            continue;
        engine::GameObject* copy = etniaBox.instantiate(parent.transform());
        if (!copy) continue;
        auto* box = copy->getComponent<UICharacterCreatorSkinBox>();
        if (!box) box = copy->addComponent<UICharacterCreatorSkinBox>();
        box->Init(row, true);
        etniaboxes.emplace_back(box);
    }
    focusMale();
}

void UICharacterCreatorPanelMain::Show() {
    UICharacterCreatorPanelBase::Show();
    focusMale();
}

void UICharacterCreatorPanelMain::focusMale() {
    if (!input::InputEventManager::IsGamePadControlled() || !maleButton) return;
    if (GameMode_GUIManager* manager = UI::Get()) manager->SetFocus(&maleButton->gameObject());
}

void UICharacterCreatorPanelMain::SetMaleSex() {
    changeSex(false);
}

void UICharacterCreatorPanelMain::SetFemaleSex() {
    changeSex(true);
}

void UICharacterCreatorPanelMain::changeSex(bool female) {
    characters::Customizer* customizer = playerCustomizer();
    if (!customizer) return;
    if (const DB::CCharacter_BioPtr& bio = customizer->BioData())
        adjustMorphTypeForSex(*bio, female);
    customizer->ChangeSex(female ? DB::SexType::Female : DB::SexType::Male);
    UICharacterCreator::changePlayerAnimator(
        customizer->GetAnimator(),
        static_cast<int>(female ? DB::SexType::Female : DB::SexType::Male));
    RefreshData();
}

void UICharacterCreatorPanelMain::OnSkinColorChanged(float value) {
    engine::ui::Slider* tone = colorSlider.get();
    characters::Customizer* customizer = playerCustomizer();
    if (tone && customizer && tone->maxValue() > 0)
        customizer->ChangeSkinTone(value / tone->maxValue());
}

}  // namespace ui
