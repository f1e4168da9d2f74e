#pragma once

// The random identity of a character that the game makes up (birthday, age, sex, country, face
// type, names and voice) and the NPC presets: files that fix the look of a named character.

#include <memory>
#include <string>

namespace DB {
class CCharacter_Aspect;
class CCharacter_Aspect_Morph;
class CCharacter_Bio;
}  // namespace DB

namespace DB {

class CharacterCustomizerHelper {
  public:
    // An NPC preset: a character's bio, looks and blend-shape rows.
    struct NPCDefinition {
        std::shared_ptr<DB::CCharacter_Bio> BioData;
        std::shared_ptr<DB::CCharacter_Aspect> AspectData;
        std::shared_ptr<DB::CCharacter_Aspect_Morph> AspectMorph;
    };

    // Fills the biography (a new one when none is given) and returns it, unstored. The gamers
    // of licensed initial teams keep theirs. Country -1: any country.
    static std::shared_ptr<DB::CCharacter_Bio> GenerateRandomBio(
        std::shared_ptr<DB::CCharacter_Bio> bioData, int preferred_country, float percentFemales);
    // A face type drawn by the region's weights; "" when the region has no row.
    static std::string GetMorphType(const std::string& raza);

    // The presets folder, "<application data>/StreamingAssets/defaultNPCs", created when missing.
    static std::string GetNPCDataFolder();
    // The file of the preset named `dataName` ("<folder>/<name>.mlp"); "" with a warning for a
    // name that is not a plain file name (empty, a path separator, ".." or a control character).
    static std::string GetNPCDataPath(const std::string& dataName);
    // Writes the preset enciphered like a save; false (with a warning) when nothing was written.
    static bool SetNewNPCData(const std::string& dataName, const NPCDefinition& dataContent);
    // The preset, or none (with warnings) when the name is refused or the file is missing,
    // unreadable or not a preset. Plain-text files are read too.
    static std::shared_ptr<NPCDefinition> GetNPCData(const std::string& dataName);
};

}  // namespace DB
