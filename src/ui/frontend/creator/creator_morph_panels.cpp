#include "ui/frontend/creator/creator_morph_panels.h"

#include <map>

#include "base/events/event_manager.h"
#include "characters/customizer.h"
#include "characters/wardrobe_events.h"
#include "data/characters/character_aspect.h"
#include "data/characters/morph_templates.h"
#include "data/characters/skins.h"
#include "data/hub/dao.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "input/input_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/locale_text.h"
#include "ui/framework/resource_sprite.h"
#include "ui/frontend/creator/creator_hair_panels.h"

namespace ui {

using core::GameMode_EventManager;

namespace {

constexpr const char* kRandomSkin = "skin_RANDOM";
constexpr const char* kStorePicture = "Wardrobe/store_";

const std::map<std::string, std::string>& pairs() {
    static const std::map<std::string, std::string> upper{
        {"cejas_finas", "cejas_gordas"},        {"nariz_pequeña", "nariz_ancha"},
        {"barbilla_pequeña", "barbilla_ancha"}, {"boca_pequeña", "boca_grande"},
        {"ojo_enfadado", "ojo_triste"},         {"nariz_baja", "nariz_cerdo"}};
    return upper;
}

float sliderMax(const engine::ui::Slider& slider) {
    return slider.maxValue() > 0 ? slider.maxValue() : 1.0f;
}

bool ofSex(int rowSex, int sex) {
    return rowSex == 0 || rowSex == sex;
}

int sexOf(const engine::Ref<characters::Customizer>& customizer) {
    return customizer ? customizer->GetSex() : 0;
}

engine::GameObject& parentOr(const engine::Ref<engine::GameObject>& parent,
                             engine::GameObject& fallback) {
    return parent ? *parent.get() : fallback;
}

template <class Box>
Box* spawn(const engine::ui::WidgetTemplate& base, engine::GameObject& parent) {
    engine::GameObject* copy = base.instantiate(parent.transform());
    if (!copy) return nullptr;
    auto* box = copy->getComponent<Box>();
    return box ? box : copy->addComponent<Box>();
}

template <class Box>
void destroyAll(std::vector<engine::Ref<Box>>& boxes) {
    for (engine::Ref<Box>& box : boxes)
        if (Box* shown = box.get()) engine::destroy(&shown->gameObject());
    boxes.clear();
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* shown = object.get()) shown->setActive(active);
}

void showPicture(const engine::Ref<engine::ui::Image>& image, const std::string& id) {
    if (engine::ui::Image* shown = image.get()) shown->sprite = resourceSprite(kStorePicture + id);
}

void tintWith(const engine::Ref<engine::ui::Image>& image, const DB::CList_SkinsPtr& row,
              engine::Color& tint) {
    tint =
        row ? colorFromText(row->hex_color.str(), engine::Color::white()) : engine::Color::white();
    if (engine::ui::Image* shown = image.get()) shown->color = tint;
}

template <class Owner>
engine::Ref<engine::ui::Button> bindButton(Owner* owner, void (Owner::*method)()) {
    engine::Ref<engine::ui::Button> button(
        owner->gameObject().template getComponentInChildren<engine::ui::Button>(true));
    if (engine::ui::Button* shown = button.get()) {
        shown->onClick.removeAllListeners();
        shown->onClick.addListener(owner, method);
    }
    return button;
}

}  // namespace

const std::string& pairedUpperMorph(const std::string& key) {
    static const std::string none;
    auto at = pairs().find(key);
    return at == pairs().end() ? none : at->second;
}

const std::vector<std::string>& bodyMorphKeys() {
    static const std::vector<std::string> keys{"hombros", "brazos",  "dorsal",
                                               "pecho",   "barriga", "cintura",
                                               "muslo",   "rodilla", "pantorrilla"};
    return keys;
}

const std::vector<std::string>& faceMorphKeys() {
    static const std::vector<std::string> keys{
        "asian",           "african",           "cejas_anchas",     "cejas_finas",
        "cejas_exterior",  "cejas_interior",    "cejas_centro",     "nariz_gorda",
        "nariz_aguila",    "nariz_pequeña",     "barbilla_pequeña", "labios_gordos",
        "boca_pequeña",    "mofletes_inflados", "cara_estrecha",    "pomulos_abultados",
        "mandibula_ancha", "barbilla_sin",      "ojo_enfadado",     "ojos_pequeños",
        "nariz_baja",      "nariz_ruda",        "nariz_tabique"};
    return keys;
}

PairedWeights pairedWeights(float w) {
    if (w < 0.5f) return {(0.5f - w) * 2, 0};
    return {0, (w - 0.5f) * 2};
}

float pairedPosition(float lower, float upper) {
    return 0.5f - lower / 2 + upper / 2;
}

// --- slider ---

void UICharacterCreatorMorph::Init(const std::string& morphKey, float startValue) {
    key = morphKey;
    initialValue = startValue;
    if (!slider)
        slider = engine::Ref<engine::ui::Slider>(
            gameObject().getComponentInChildren<engine::ui::Slider>(true));
    if (engine::ui::Slider* shown = slider.get())
        shown->onValueChanged.addListener(this, &UICharacterCreatorMorph::OnValueChanged);
    if (TextZanth* label = textLabel.get()) label->SetKeyLabel("label_morph_" + key);
    if (engine::ui::Slider* shown = slider.get()) shown->setValue(startValue * sliderMax(*shown));
}

void UICharacterCreatorMorph::setPosition(float weight) {
    engine::ui::Slider* shown = slider.get();
    if (!shown) return;
    shown->onValueChanged.removeAllListeners();
    shown->setValue(weight * sliderMax(*shown));
    shown->onValueChanged.addListener(this, &UICharacterCreatorMorph::OnValueChanged);
}

void UICharacterCreatorMorph::UpdateValue(float newValue0to1) {
    setPosition(newValue0to1);
}

void UICharacterCreatorMorph::UpdateValue(float newValue0to1_low, float newValue0to1_high) {
    setPosition(pairedPosition(newValue0to1_low, newValue0to1_high));
}

void UICharacterCreatorMorph::OnValueChanged(float value) {
    engine::ui::Slider* shown = slider.get();
    if (!shown) return;
    const std::string& upper = pairedUpperMorph(key);
    if (!upper.empty()) {
        CheckDoubledValueSliders(value, key, upper);
        return;
    }
    if (characters::Customizer* customizer = UICharacterCreatorPanelBase::playerCustomizer())
        customizer->UpdateMorphValue(key, value / sliderMax(*shown));
}

void UICharacterCreatorMorph::CheckDoubledValueSliders(float newValue,
                                                       const std::string& lower_morph,
                                                       const std::string& upper_morph) {
    engine::ui::Slider* shown = slider.get();
    characters::Customizer* customizer = UICharacterCreatorPanelBase::playerCustomizer();
    if (!shown || !customizer) return;
    PairedWeights weights = pairedWeights(newValue / sliderMax(*shown));
    customizer->UpdateMorphValue(lower_morph, weights.lower);
    customizer->UpdateMorphValue(upper_morph, weights.upper);
}

bool UICharacterCreatorMorph::SetButtonActive() {
    engine::ui::Slider* shown = slider.get();
    if (!shown || !gameObject().activeInHierarchy() || !shown->gameObject().activeInHierarchy())
        return false;
    if (GameMode_GUIManager* manager = UI::Get()) {
        manager->SetFirstFocus(&shown->gameObject());
        // The first selected only counts once nothing holds the focus: take it now.
        manager->SetFocus(&shown->gameObject());
    }
    return true;
}

// --- template, skin and eyes boxes ---

void UICharacterCreatorTemplateBox::bind(const std::string& id) {
    showPicture(templateImage, id);
    changeTemplateButton = bindButton(this, &UICharacterCreatorTemplateBox::OnTemplateChanged);
    gameObject().setActive(true);
}

void UICharacterCreatorTemplateBox::Init(const DB::CList_Morph_Bodies_TemplatesPtr& row) {
    template_body = row;
    template_face = nullptr;
    bind(row ? row->id.str() : std::string());
}

void UICharacterCreatorTemplateBox::Init(const DB::CList_Morph_Faces_TemplatesPtr& row) {
    template_face = row;
    template_body = nullptr;
    bind(row ? row->id.str() : std::string());
}

void UICharacterCreatorTemplateBox::OnTemplateChanged() {
    characters::Customizer* customizer = UICharacterCreatorPanelBase::playerCustomizer();
    if (!customizer) return;
    if (template_body) {
        customizer->ChangeBodyTemplate(template_body);
        characters::CustomizerChangeEvent event(DB::ClothType::Torso);
        GameMode_EventManager::TriggerEvent(event);
    } else if (template_face) {
        customizer->ChangeFaceTemplate(template_face);
        characters::CustomizerChangeEvent event(DB::ClothType::Head);
        GameMode_EventManager::TriggerEvent(event);
    }
}

void UICharacterCreatorSkinBox::Init(const DB::CList_SkinsPtr& row, bool changeMorhps) {
    skin = row;
    hasToChangeMorphs = changeMorhps;
    if (changeMorhps)
        showPicture(tintImage, row ? row->id.str() : std::string());
    else
        tintWith(tintImage, row, tintColor);
    changeSkinButton = bindButton(this, &UICharacterCreatorSkinBox::OnSkinChanged);
    gameObject().setActive(true);
}

void UICharacterCreatorSkinBox::OnSkinChanged() {
    characters::Customizer* customizer = UICharacterCreatorPanelBase::playerCustomizer();
    if (!customizer || !skin) return;
    if (hasToChangeMorphs && skin->id.str() == kRandomSkin) {
        customizer->RandomizePlayerCreation();
        return;
    }
    customizer->ChangeSkin(skin->id.str(), hasToChangeMorphs);
    customizer->UpdateBioDataSkin();
}

void UICharacterCreatorEyesBox::Init(const DB::CList_SkinsPtr& row) {
    eyes = row;
    tintWith(tintImage, row, tintColor);
    changeEyesButton = bindButton(this, &UICharacterCreatorEyesBox::OnEyesChanged);
    gameObject().setActive(true);
}

void UICharacterCreatorEyesBox::OnEyesChanged() {
    characters::Customizer* customizer = UICharacterCreatorPanelBase::playerCustomizer();
    if (customizer && eyes) customizer->ChangeEyes(eyes->id.str());
}

// --- the shared panel ---

void UICharacterCreatorMorphPanel::startViews() {
    setActive(basicPanel, true);
    setActive(advancedPanel, false);
    if (engine::ui::Button* button = panelSwitch.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICharacterCreatorMorphPanel::OnBasicButtonSwitch);
        if (!advancedButtonText)
            advancedButtonText = engine::Ref<TextZanth>(
                button->gameObject().getComponentInChildren<TextZanth>(true));
    }
    morphboxes.clear();
    templates.clear();
    firstSlider = nullptr;
    myCustomizer = engine::Ref<characters::Customizer>(playerCustomizer());
}

UICharacterCreatorMorph* UICharacterCreatorMorphPanel::SpawnAndInitMorph(
    const std::string& morphKey, float morphVal) {
    auto* morph = spawn<UICharacterCreatorMorph>(sliderBase, parentOr(morphsParent, gameObject()));
    if (!morph) return nullptr;
    morph->Init(morphKey, morphVal);
    morph->gameObject().setActive(true);
    morphboxes.emplace_back(morph);
    if (!firstSlider) firstSlider = engine::Ref<UICharacterCreatorMorph>(morph);
    return morph;
}

void UICharacterCreatorMorphPanel::clearTemplates() {
    destroyAll(templates);
}

template <class Row>
void UICharacterCreatorMorphPanel::spawnTemplate(const Row& row) {
    auto* box = spawn<UICharacterCreatorTemplateBox>(templateBox,
                                                     parentOr(templateParentTrans, gameObject()));
    if (!box) return;
    box->Init(row);
    templates.emplace_back(box);
}

void UICharacterCreatorMorphPanel::focusFirstTemplate() {
    if (!input::InputEventManager::IsGamePadControlled()) return;
    for (engine::Ref<UICharacterCreatorTemplateBox>& box : templates)
        if (UICharacterCreatorTemplateBox* shown = box.get())
            if (engine::ui::Button* button = shown->changeTemplateButton.get()) {
                if (GameMode_GUIManager* manager = UI::Get())
                    manager->SetFocus(&button->gameObject());
                return;
            }
}

void UICharacterCreatorMorphPanel::Show() {
    UICharacterCreatorPanelBase::Show();
    SetNewPanelSubState(true);
    if (!listening_) {
        GameMode_EventManager::AddListener<characters::CustomizerChangeEvent>(
            this, &UICharacterCreatorMorphPanel::RefreshAllMorphs);
        listening_ = true;
    }
    focusFirstTemplate();
}

void UICharacterCreatorMorphPanel::Hide() {
    UICharacterCreatorPanelBase::Hide();
    if (listening_) {
        GameMode_EventManager::RemoveListener<characters::CustomizerChangeEvent>(
            this, &UICharacterCreatorMorphPanel::RefreshAllMorphs);
        listening_ = false;
    }
}

void UICharacterCreatorMorphPanel::RefreshAllMorphs(characters::CustomizerChangeEvent& event) {
    if (event.clothStyle == refreshedBy()) refreshSliders();
}

void UICharacterCreatorMorphPanel::refreshSliders() {
    // The edited character's own row: a gamer edited shows the gamer's face.
    characters::Customizer* customizer = myCustomizer.get();
    DB::CCharacter_Aspect_MorphPtr morph = customizer ? customizer->AspectMorph() : nullptr;
    if (!morph) return;
    for (engine::Ref<UICharacterCreatorMorph>& box : morphboxes) {
        UICharacterCreatorMorph* slider = box.get();
        if (!slider) continue;
        const float* lower = characters::morphColumn(*morph, slider->key);
        if (!lower) continue;
        const std::string& upperKey = pairedUpperMorph(slider->key);
        if (upperKey.empty()) {
            slider->UpdateValue(*lower);
        } else if (const float* upper = characters::morphColumn(*morph, upperKey)) {
            slider->UpdateValue(*lower, *upper);
        }
    }
}

void UICharacterCreatorMorphPanel::OnBasicButtonSwitch() {
    engine::GameObject* basic = basicPanel.get();
    SetNewPanelSubState(!(basic && basic->activeSelf()));
}

void UICharacterCreatorMorphPanel::SetNewPanelSubState(bool newState) {
    setActive(basicPanel, newState);
    setActive(advancedPanel, !newState);
    if (TextZanth* label = advancedButtonText.get())
        label->SetKeyLabel(newState ? "_gui_select_avanzado_button" : "_gui_select_basic_button");
    if (!input::InputEventManager::IsGamePadControlled()) return;
    if (newState)
        focusFirstTemplate();
    else if (UICharacterCreatorMorph* slider = firstSlider.get())
        slider->SetButtonActive();
}

void UICharacterCreatorMorphPanel::FindAndUpdateSlider(const std::string& morphName,
                                                       float newValue) {
    for (engine::Ref<UICharacterCreatorMorph>& box : morphboxes)
        if (UICharacterCreatorMorph* slider = box.get(); slider && slider->key == morphName)
            slider->UpdateValue(newValue);
}

void UICharacterCreatorMorphPanel::FindAndUpdateSliderDouble(const std::string& morphName,
                                                             float newValue_low,
                                                             float newValue_High) {
    for (engine::Ref<UICharacterCreatorMorph>& box : morphboxes)
        if (UICharacterCreatorMorph* slider = box.get(); slider && slider->key == morphName)
            slider->UpdateValue(newValue_low, newValue_High);
}

// --- body ---

engine::Routine UICharacterCreatorPanelBody::Init() {
    startViews();
    etniaboxes.clear();
    if (engine::ui::Slider* tone = colorSlider.get()) {
        tone->onValueChanged.addListener(this, &UICharacterCreatorPanelBody::OnSkinColorChanged);
        tone->setValue(sliderMax(*tone) / 2);
    }
    for (const std::string& key : bodyMorphKeys())
        SpawnAndInitMorph(key, 0);
    co_return;
}

void UICharacterCreatorPanelBody::RefreshData() {
    int sex = sexOf(myCustomizer);
    clearTemplates();
    for (const DB::CList_Morph_Bodies_TemplatesPtr& row :
         *DB::DAO::List_Morph_Bodies_Templates->fill())
        if (row && ofSex(row->sex, sex)) spawnTemplate(row);
    destroyAll(etniaboxes);
    for (const DB::CList_SkinsPtr& row : DB::DAO::List_Skins->fillBypart("skin")) {
        if (!row || row->type.str() != "Basic" || !ofSex(row->sex, sex) ||
            row->id.str() == kRandomSkin)
            continue;
        auto* box =
            spawn<UICharacterCreatorSkinBox>(etniaBox, parentOr(etniaParentTrans, gameObject()));
        if (!box) continue;
        box->Init(row, false);
        etniaboxes.emplace_back(box);
    }
    refreshSliders();
}

void UICharacterCreatorPanelBody::OnSkinColorChanged(float value) {
    engine::ui::Slider* tone = colorSlider.get();
    if (characters::Customizer* customizer = myCustomizer.get(); customizer && tone)
        customizer->ChangeSkinTone(value / sliderMax(*tone));
}

DB::ClothType UICharacterCreatorPanelBody::refreshedBy() const {
    return DB::ClothType::Torso;
}

// --- face ---

engine::Routine UICharacterCreatorPanelFace::Init() {
    startViews();
    int sex = sexOf(myCustomizer);
    destroyAll(spawnedBoxes);
    for (const DB::CList_SkinsPtr& row : DB::DAO::List_Skins->fillBypart("eye")) {
        if (!row || (!test && (!ofSex(row->sex, sex) || row->type.str() != "Basic"))) continue;
        auto* box =
            spawn<UICharacterCreatorEyesBox>(eyesBox, parentOr(eyesParentTrans, gameObject()));
        if (!box) continue;
        box->Init(row);
        spawnedBoxes.emplace_back(box);
    }
    scrollBoxes.clear();
    for (const std::string& key : faceMorphKeys())
        if (UICharacterCreatorMorph* morph = SpawnAndInitMorph(key, 0))
            scrollBoxes.push_back(morph);
    co_return;
}

void UICharacterCreatorPanelFace::RefreshData() {
    int sex = sexOf(myCustomizer);
    for (engine::Ref<UICharacterCreatorEyesBox>& box : spawnedBoxes)
        if (UICharacterCreatorEyesBox* shown = box.get())
            shown->gameObject().setActive(shown->eyes && ofSex(shown->eyes->sex, sex));
    clearTemplates();
    for (const DB::CList_Morph_Faces_TemplatesPtr& row :
         DB::DAO::List_Morph_Faces_Templates->fillByis_in_character_creator(true))
        if (row && ofSex(row->sex, sex)) spawnTemplate(row);
    refreshSliders();
}

DB::ClothType UICharacterCreatorPanelFace::refreshedBy() const {
    return DB::ClothType::Head;
}

}  // namespace ui
