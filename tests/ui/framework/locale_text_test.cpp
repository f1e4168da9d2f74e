/*
 * Checks the components that put localised text, and clips chosen by language, into a scene. The
 * fixture fills the static locale table with a few known entries before each test, and the
 * components read their keys from it. Each one does its work at its own moment, on creation, on
 * enabling or on request, so the tests set fields and activate objects in a matching order.
 */
#include <gtest/gtest.h>

#include "core/localization/locale_manager.h"
#include "engine/core/runtime.h"
#include "ui/framework/locale_text.h"

using core::LocaleManager;

namespace {

class LocaleTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The table is static and shared between tests, so it is replaced as a whole here and no
        // entry from an earlier test remains.
        LocaleManager::locale = std::unordered_map<std::string, std::string>{
            {"greeting", "hELLO wORLD"}, {"round", "Round [n]"}, {"tagged", "<b>élan</b> vital"}};
        LocaleManager::isInitialized = true;
        LocaleManager::currentLanguage = "pt-br";
    }
    // A label made from a template, as screens are: the replacer runs when it is created.
    ui::LocaleTextReplacer* replacer(const std::string& key, ui::TextFormat format,
                                     const std::string& label = "", const std::string& value = "") {
        // The lambda copies its values because the runtime keeps it after the arguments are gone.
        // Each call registers the same name again, so the newest registration has to win.
        engine::Runtime::get().registerPrefab("Title", [=](engine::GameObject& o) {
            // The locale key is the text of the label itself. The replacer's key and value fill a
            // placeholder instead: n and 3 turn "Round [n]" into "Round 3".
            o.addComponent<engine::ui::Text>()->setText(key);
            auto* r = o.addComponent<ui::LocaleTextReplacer>();
            r->format = format;
            r->key = label;
            r->value = value;
        });
        return engine::Runtime::get().instantiate("Title")->getComponent<ui::LocaleTextReplacer>();
    }
};

}  // namespace

TEST_F(LocaleTextTest, ReplacersLocaliseLabelAndCaseTheirText) {
    struct Case {
        const char* key;
        ui::TextFormat format;
        const char* label;
        const char* value;
        const char* shown;
    };
    // UpperCaseFirst also lowers the rest of the text, and Capitalize works word by word. An
    // unknown key is shown as it is, and upper case must leave the tags alone while still turning
    // é into É.
    const Case cases[] = {
        {"greeting", ui::TextFormat::UpperCaseFirst, "", "", "Hello world"},
        {"greeting", ui::TextFormat::Capitalize, "", "", "Hello World"},
        {"greeting", ui::TextFormat::UpperCase, "", "", "HELLO WORLD"},
        {"greeting", ui::TextFormat::LowerCase, "", "", "hello world"},
        {"round", ui::TextFormat::Normal, "n", "3", "Round 3"},
        {"no_such_key", ui::TextFormat::Normal, "", "", "no_such_key"},
        {"tagged", ui::TextFormat::UpperCase, "", "", "<b>ÉLAN</b> VITAL"},
    };
    for (const Case& c : cases) {
        auto* r = replacer(c.key, c.format, c.label, c.value);
        EXPECT_EQ(r->GetText(), c.shown) << c.key;
    }
    // Without a Text beside it the replacer has nothing to change and must say so.
    auto* bare = engine::GameObject::create("No Text")->addComponent<ui::LocaleTextReplacer>();
    EXPECT_FALSE(bare->TextExists());
    EXPECT_EQ(ui::LocaleTextReplacer::GetGameObjectPath(bare->gameObject()), "/No Text");
}

TEST_F(LocaleTextTest, ZanthLabelsLocaliseOnRequestAndShowNumbersAsGiven) {
    auto* label = engine::GameObject::create("Label")->addComponent<ui::TextZanth>();
    label->prefix = "> ";
    label->SetKeyLabel("greeting");
    EXPECT_EQ(label->text(), "> hELLO wORLD");
    label->SetNumber(1500, true);
    // The short form rounds 1500 up to 2K. The prefix goes before localised text but not before
    // numbers or money.
    EXPECT_EQ(label->text(), "2K");
    label->SetMoney(1234);
    EXPECT_EQ(label->text(), "$1,234");

    auto* fixed = engine::GameObject::create("Fixed")->addComponent<ui::TextZanth>();
    fixed->localizeText = false;
    fixed->setText("as authored");
    fixed->SetKeyLabel("greeting");
    // With localizeText off, the key is still stored and only the shown text stays untouched.
    EXPECT_EQ(fixed->key_label, "greeting");
    EXPECT_EQ(fixed->text(), "as authored");
}

TEST_F(LocaleTextTest, WorldTextsLocaliseWhenEnabledAndClipsTryThreeSpellings) {
    auto* object = engine::GameObject::create("Sign");
    auto* mesh = object->addComponent<engine::ui::Text>();
    // Inactive while the component is added, so that enabling waits until its text and key are
    // set; activating the object then localises it.
    object->setActive(false);
    auto* translater = object->addComponent<ui::TextMeshTranslater>();
    translater->textMesh = engine::Ref<engine::ui::Text>(mesh);
    translater->locale = "greeting";
    object->setActive(true);
    EXPECT_EQ(mesh->text(), "hELLO wORLD");

    // The order is the order of preference: the language in upper case, then as given, then EN as
    // the last resort.
    EXPECT_EQ(
        ui::AudioSourceChangeClipByLanguage::candidatePaths("Voices/[lang]/intro", "pt-br"),
        (std::vector<std::string>{"Voices/PT-BR/intro", "Voices/pt-br/intro", "Voices/EN/intro"}));
    auto* voice =
        engine::GameObject::create("Voice")->addComponent<ui::AudioSourceChangeClipByLanguage>();
    voice->clip = "kept";
    voice->languageClipPath = "Voices/[lang]/intro";
    // Called by hand, now that the clip and the path are set.
    voice->awake();
    EXPECT_EQ(voice->clip, "kept");  // no clip in any spelling
}
