/*
 * Writes and reads character presets through CharacterCustomizerHelper, using real files under the
 * application data path. SetNewNPCData puts a bio, a look and the morph weights into one .mlp
 * file, and GetNPCData gives them back, or an empty result when the name or the file is unusable.
 * Each test starts with the presets folder removed, so files of an earlier test cannot affect it.
 * Problems show in the return value and, where a test captures it, in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "character_tables_fixture.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/characters/character_customizer_helper.h"
#include "engine/core/file_io.h"
#include "engine/core/paths.h"

namespace DB {
namespace {

namespace fs = std::filesystem;
using Helper = DB::CharacterCustomizerHelper;

class NpcPresets : public CharacterTablesTest {
  protected:
    void SetUp() override {
        CharacterTablesTest::SetUp();
        // remove_all accepts a folder that does not exist, so the first run works too. The folder
        // is then gone until a helper call or the test itself creates it.
        fs::remove_all(folder());
    }

    static fs::path folder() {
        return engine::Paths::applicationData() / "StreamingAssets" / "defaultNPCs";
    }

    // Builds fresh rows on each call, since an id can be assigned once only. The values include a
    // line break and an accented letter in the name, a third that has no exact decimal form, a
    // mask set to empty and a hat left unset.
    static Helper::NPCDefinition preset() {
        Helper::NPCDefinition npc;
        npc.BioData = std::make_shared<CCharacter_Bio>();
        npc.BioData->id = 12;
        npc.BioData->Name = DbString("Ana\nMaría");
        npc.BioData->sex = 2;
        npc.BioData->setBirthday(201);
        npc.BioData->voicePitch = 0.1f;
        npc.BioData->morphType = DbString("etnia_latin_f");
        npc.AspectData = std::make_shared<CCharacter_Aspect>();
        npc.AspectData->id = 12;
        npc.AspectData->skin = DbString("skin_f_Latin");
        npc.AspectData->skin_tone = 0.37f;
        npc.AspectData->mask = DbString("");
        npc.AspectMorph = std::make_shared<CCharacter_Aspect_Morph>();
        npc.AspectMorph->id = 12;
        npc.AspectMorph->nariz_pequena = 0.61f;
        npc.AspectMorph->pecho = 1.0f / 3.0f;
        return npc;
    }
};

TEST_F(NpcPresets, APresetIsAFileInThePresetsFolder) {
    EXPECT_EQ(Helper::GetNPCDataPath("npc_a"), (folder() / "npc_a.mlp").string());
    // SetUp removed the folder and nothing has been written yet, so asking for the path is what
    // created it.
    EXPECT_TRUE(fs::is_directory(folder()));
}

TEST_F(NpcPresets, WrittenEncipheredItReadsBackEqual) {
    auto npc = preset();
    ASSERT_TRUE(Helper::SetNewNPCData("npc_a", npc));
    // Reads the raw bytes without the helper, to see what is really on disk.
    auto bytes = engine::readFile(folder() / "npc_a.mlp");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->find("skin_f_Latin"), std::string::npos);  // not plain text
    auto back = Helper::GetNPCData("npc_a");
    ASSERT_TRUE(back && back->BioData && back->AspectData && back->AspectMorph);
    // The row texts are compared first. The extra check of pecho uses plain equality instead of a
    // tolerance, in case the text rounds digits away.
    EXPECT_EQ(back->BioData->formatData(), npc.BioData->formatData());
    EXPECT_EQ(back->AspectData->formatData(), npc.AspectData->formatData());
    EXPECT_EQ(back->AspectMorph->formatData(), npc.AspectMorph->formatData());
    EXPECT_EQ(back->AspectMorph->pecho, npc.AspectMorph->pecho);  // every bit of the float
    EXPECT_TRUE(back->AspectData->hat.isAbsent());                // never set
    EXPECT_FALSE(back->AspectData->mask.isAbsent());              // set empty
}

TEST_F(NpcPresets, PlainTextMissingAndBrokenFiles) {
    // No helper call has made the folder yet, so the test has to create it before writing into it.
    fs::create_directories(folder());
    // Plain JSON is accepted without being enciphered. The weight goes by its column name
    // nariz_pequeña here, while the member is nariz_pequena.
    ASSERT_TRUE(
        engine::writeFileAtomic(folder() / "plain.mlp",
                                R"({"BioData":{"id":3,"Name":"Bo","sex":"two","voicePitch":1.5},)"
                                R"("AspectData":null,"AspectMorph":{"id":3,"nariz_pequeña":0.25}})")
            .ok);
    engine::LogCapture capture;
    auto plain = Helper::GetNPCData("plain");
    ASSERT_TRUE(plain && plain->BioData && plain->AspectMorph);
    EXPECT_EQ(plain->BioData->Name, "Bo");
    EXPECT_EQ(plain->BioData->sex, 0);  // a wrong type keeps the default, with a warning
    EXPECT_TRUE(capture.containsPart("BioData.sex has a wrong value"));
    EXPECT_FLOAT_EQ(plain->BioData->voicePitch, 1.5f);
    // A null part gives an empty pointer and does not make the rest of the preset unreadable.
    EXPECT_FALSE(plain->AspectData);
    EXPECT_FLOAT_EQ(plain->AspectMorph->nariz_pequena, 0.25f);

    // Drops the warning about the wrong type, so that the count below covers the missing file
    // alone.
    capture.clear();
    EXPECT_FALSE(Helper::GetNPCData("missing"));
    EXPECT_EQ(capture.count(engine::LogLevel::Warning), 2u);

    // The text stops inside an array. Such a file, like the empty one below, gives an empty result
    // and no exception.
    ASSERT_TRUE(engine::writeFileAtomic(folder() / "broken.mlp", "{\"BioData\": [").ok);
    EXPECT_FALSE(Helper::GetNPCData("broken"));
    ASSERT_TRUE(engine::writeFileAtomic(folder() / "empty.mlp", "").ok);
    EXPECT_FALSE(Helper::GetNPCData("empty"));
}

TEST_F(NpcPresets, NamesThatAreNoPlainFileNameReadAndWriteNothing) {
    // Places a good preset where "../outside" leads. Without it, reading that name would fail
    // simply because no file is there, and the check on names would prove nothing.
    ASSERT_TRUE(Helper::SetNewNPCData("outside", preset()));
    fs::copy_file(folder() / "outside.mlp", folder().parent_path() / "outside.mlp",
                  fs::copy_options::overwrite_existing);
    // The explicit length 5 keeps the zero byte and the x after it; without it the string would
    // end at the zero byte and be the plain name "nul".
    const std::vector<std::string> names{
        "../outside", "a/b", "a\\b", "..", "tab\there", "nl\n", std::string("nul\0x", 5), ""};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        engine::LogCapture capture;
        EXPECT_FALSE(Helper::SetNewNPCData(name, preset()));
        EXPECT_FALSE(Helper::GetNPCData(name));
        EXPECT_TRUE(capture.containsPart("is not a plain file name"));
    }
    // Only the one good preset was written.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace DB
