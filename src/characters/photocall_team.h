#pragma once

// The team photo rig: renders a team's emblem and shirt from its look row, the requests of a frame
// in the next one, stores them as PNG files per save game and serves the creator previews.

#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {
class Camera;
class MeshRenderer;
class Runtime;
}  // namespace engine
namespace DB {
class LeagueLookPort;
}

namespace characters {

using TeamTexture = std::shared_ptr<const engine::Texture>;
using TeamSprite = std::shared_ptr<const engine::ui::Sprite>;
using OnPhotoCallbackTexture = std::function<void(int idTeam, TeamTexture texture)>;
using OnPhotoCallbackSprite = std::function<void(int idTeam, TeamSprite sprite)>;

enum class LogoPart { Backgrounds = 0, Screens = 1, Icons = 2, Frames = 3 };

// A render request. A logo request carries the part numbers; a shirt request the model and the
// team's emblem; a plain one films the stage as it stands.
struct PhotoQuery {
    enum class Kind { Plain, Logo, TShirt };
    Kind kind = Kind::Plain;
    int idTeam = 0;
    OnPhotoCallbackTexture textureCallback;
    OnPhotoCallbackSprite spriteCallback;
    engine::Color c1 = engine::Color::clear();
    engine::Color c2 = engine::Color::clear();
    engine::Color c3 = engine::Color::clear();
    // Logo requests.
    int background = 0;
    int screen = 0;
    int icon = 0;
    // Shirt requests.
    int tshirt = 0;
    TeamTexture logo;
};

// The emblem of a look row: part numbers and colours (zero without a row).
struct LogoComposition {
    int background = 0, screen = 0, icon = 0;
    engine::Color c1 = engine::Color::clear();
    engine::Color c2 = engine::Color::clear();
    engine::Color c3 = engine::Color::clear();
};

class PhotocallTeam : public engine::Component {
  public:
    static constexpr const char* kAssetName = "Code_PhotocallTeam";
    static constexpr int kMemoryEntries = 100;
    // Pictures taken in one frame: a league's emblems are there within a few frames.
    static constexpr int kPicturesPerFrame = 8;

    // Stage references, set by the rig's asset.
    engine::Ref<engine::Camera> photoCameraTShirt;
    engine::Ref<engine::GameObject> GlobalParentTshirt;
    std::shared_ptr<engine::RenderTexture> TShirtRender;
    engine::Ref<engine::GameObject> objectshowroom;
    std::shared_ptr<engine::RenderTexture> TShirtRenderShowroom;
    engine::Ref<engine::MeshRenderer> TShirtRenderer1, TShirtRenderer2, TShirtRenderer3;
    engine::Ref<engine::MeshRenderer> TShirtLogo;
    engine::Ref<engine::Camera> photoCameraLogo;
    engine::Ref<engine::GameObject> GlobalParentLogo;
    std::shared_ptr<engine::RenderTexture> TLogoRender;
    engine::Ref<engine::MeshRenderer> logoImage1, logoImage2, logoImage3, logoImage4;

    // The size handed to the PNG loader.
    static int baseImageMesureX;
    static int baseImageMesureY;

    // --- Class-wide ---
    static PhotocallTeam* Instance();
    // The rig when one is made; none else (nothing is made).
    static PhotocallTeam* Existing();
    static void Assure();
    static void GetTShirt(int idTeam, OnPhotoCallbackTexture callback);
    static void GetLogo(int idTeam, OnPhotoCallbackSprite callback);
    static void DeleteAndClearTShirt(int idteam);
    static void DeleteAndClearLogo(int idteam);
    static void ClearSavegameDirectory(long idSavegame);
    static void Reset();
    // The file paths of a team's images in the current save game (their folders are made).
    static std::filesystem::path shirtFile(int idTeam);
    static std::filesystem::path logoFile(int idTeam);
    // The emblem of the team's look row.
    static LogoComposition logoComposition(int idTeam);
    // Forgets the instance and the load size (between tests).
    static void resetStatics();

    // --- The stage ---
    void ToggleShowRoom(bool on);
    void ToggleLogoRoom(bool on);
    void SetTShirtType(int shirtType);
    void SetTShirtColor(int colorIndex, const engine::Color& color);
    void SetTshirtLogo(TeamTexture texture);
    void SetLogoType(LogoPart part, int partIndex);
    void SetLogoPartColor(LogoPart part, const engine::Color& color);
    // Every emblem part's image and colour (the frame follows the background).
    void ShowLogo(const LogoComposition& logo);
    void AddToGenerationQueue(PhotoQuery query);
    void OnTShirtGenerated(int idTeam, const engine::Texture& texture);
    void OnLogoGenerated(int idTeam, const engine::Texture& texture);

    bool isWorking() const { return _isWorking; }
    size_t queued() const { return _generationQueue.size(); }

    void awake() override;
    void onDestroy() override;

    // Builds the rig's stage on `object` (the asset "Code_PhotocallTeam").
    static void buildAsset(engine::GameObject& object);
    static void registerAsset(engine::Runtime& runtime);

  private:
    // Serves the queue from the next frame on, a few pictures per frame.
    engine::Routine serve();
    // Poses the stage for the request, takes its picture and hands it over.
    void take(const PhotoQuery& query);
    void startNext();
    engine::MeshRenderer* layer(int index) const;
    engine::MeshRenderer* partImage(LogoPart part) const;
    void setCamera(engine::Camera* camera, bool on);
    // The memory layer in front of the PNG files.
    TeamTexture remembered(const std::string& path);
    void forget(const std::string& path);
    static TeamTexture find(const std::filesystem::path& file);

    std::deque<PhotoQuery> _generationQueue;
    bool _isWorking = false;
    engine::RoutineHandle routine_ = 0;
    // Counts the resets: a serving routine reset from inside a callback takes no more requests.
    int stops_ = 0;
    std::map<std::string, TeamTexture> photoCache;
    std::list<std::string> cacheQueue;
};

// A sprite of the whole texture, pivot in the middle.
TeamSprite wholeSprite(const TeamTexture& texture, const std::string& name);

// The league's look port served by the rig.
std::shared_ptr<DB::LeagueLookPort> makeTeamLookPort();

}  // namespace characters
