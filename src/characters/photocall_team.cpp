// The team photo rig: the stage, the request queue and the routine that serves it.

#include "characters/photocall_team.h"

#include <system_error>

#include "characters/photo_studio.h"
#include "core/save/save_data_manager.h"
#include "core/save/save_game.h"
#include "data/hub/dao.h"
#include "data/league/team_customize.h"
#include "engine/core/background_files.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/texture_files.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"

namespace characters {

// Delivers team shirts and emblems from memory, from the save store or by photographing a small
// stage. GetTShirt and GetLogo look a picture up first; a miss becomes a query that serve handles
// from the next frame on, a limited number per frame. take dresses the stage, captures it, puts
// the cameras back and calls the callbacks, which store the image and pass it on. A shirt is
// queued only from its emblem's callback, because it wears that picture. All of it runs on one
// shared rig, and Reset raises stops_ so that a running serve lets go.
int PhotocallTeam::baseImageMesureX = 512;
int PhotocallTeam::baseImageMesureY = 512;

namespace {

PhotocallTeam*& instanceSlot() {
    static PhotocallTeam* instance = nullptr;
    return instance;
}

// Asset names carry at least two digits: 7 becomes 07 and 12 stays 12. Negative numbers are not
// padded.
std::string twoDigits(int number) {
    return number >= 0 && number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

engine::Color htmlColor(const DB::DbString& text) {
    std::string html = text.str();
    // Colours may be stored with or without the leading mark: 00FF00 is parsed as #00FF00. The
    // result starts as white, which stands when the parser does not change it.
    if (html.empty() || html.front() != '#') html = "#" + html;
    engine::Color color = engine::Color::white();
    engine::tryParseHtmlColor(html, color);
    return color;
}

const char* partFolder(LogoPart part) {
    switch (part) {
        case LogoPart::Backgrounds:
            return "Shields/Backgrounds/sprite_shield_back_";
        case LogoPart::Screens:
            return "Shields/Screens/sprite_shield_screen_";
        case LogoPart::Icons:
            return "Shields/Icons/sprite_shield_icon_";
        case LogoPart::Frames:
            return "Shields/Frames/sprite_shield_frame_";
    }
    return "";
}

std::filesystem::path imageFile(const char* kind, int idTeam) {
    return savePhotoFile(kind, idTeam);
}

void removeFile(const std::filesystem::path& file) {
    // A write still under way could bring the file back after its removal, so it is waited for.
    // The error code keeps a failed removal from throwing.
    engine::background_files::waitFor(file);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace

TeamSprite wholeSprite(const TeamTexture& texture, const std::string& name) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->name = name;
    sprite->texture = texture;
    sprite->uv = {0, 0, 1, 1};
    return sprite;
}

// ---- Class-wide ----

PhotocallTeam* PhotocallTeam::Instance() {
    // instantiate may give no object, and the stage is then built by hand. awake is called
    // directly if creation has not filled the slot yet, because callers use the rig at once.
    if (!instanceSlot()) {
        engine::GameObject* object = engine::Runtime::get().instantiate(kAssetName);
        if (!object) {
            object = engine::GameObject::create(kAssetName);
            buildAsset(*object);
        }
        if (!instanceSlot()) object->getComponent<PhotocallTeam>()->awake();
    }
    return instanceSlot();
}

PhotocallTeam* PhotocallTeam::Existing() {
    return instanceSlot();
}

void PhotocallTeam::Assure() {
    Instance();
}

// Drops the pointer without destroying the rig, and undoes the 256 that awake sets.
void PhotocallTeam::resetStatics() {
    instanceSlot() = nullptr;
    baseImageMesureX = 512;
    baseImageMesureY = 512;
}

std::filesystem::path PhotocallTeam::shirtFile(int idTeam) {
    return imageFile("shirt", idTeam);
}

std::filesystem::path PhotocallTeam::logoFile(int idTeam) {
    return imageFile("logo", idTeam);
}

LogoComposition PhotocallTeam::logoComposition(int idTeam) {
    LogoComposition logo;
    auto look = DB::DAO::kyn_team_customize_data->getByid(idTeam);
    if (!look) return logo;
    logo.background = look->logo_background;
    logo.screen = look->logo_screen;
    logo.icon = look->logo_icon;
    logo.c1 = htmlColor(look->logo_color_01);
    logo.c2 = htmlColor(look->logo_color_02);
    logo.c3 = htmlColor(look->logo_color_03);
    return logo;
}

TeamTexture PhotocallTeam::find(const std::filesystem::path& file) {
    // Fetched first because creating the rig runs awake, which sets the picture size LoadPhoto is
    // given. Memory is asked before the save store; null means the picture must be rendered.
    PhotocallTeam* rig = Instance();
    if (TeamTexture cached = rig->remembered(file.string())) return cached;
    auto* store = DB::SaveDataManager::Instance();
    if (!store) return nullptr;
    return store->LoadPhoto(file.string(), baseImageMesureX, baseImageMesureY);
}

void PhotocallTeam::GetTShirt(int idTeam, OnPhotoCallbackTexture callback) {
    Assure();
    if (TeamTexture found = find(shirtFile(idTeam))) {
        if (callback) callback(idTeam, found);
        return;
    }
    PhotoQuery query;
    query.kind = PhotoQuery::Kind::TShirt;
    query.idTeam = idTeam;
    // The wrapper hands the picture to the save store before the caller sees it. A missing texture
    // is not stored but is still passed on, so the caller gets an answer.
    query.textureCallback = [callback](int team, TeamTexture texture) {
        if (PhotocallTeam* rig = instanceSlot(); rig && texture)
            rig->OnTShirtGenerated(team, *texture);
        if (callback) callback(team, texture);
    };
    // Model and colours are copied into the query now, so a later change of the row does not alter
    // a shirt already waiting.
    if (auto look = DB::DAO::kyn_team_customize_data->getByid(idTeam)) {
        query.tshirt = look->tshirt_team;
        query.c1 = htmlColor(look->shirt_color_01);
        query.c2 = htmlColor(look->shirt_color_02);
        query.c3 = htmlColor(look->shirt_color_03);
    }
    // The emblem comes first: rendered before the shirt that carries it when it must be.
    GetLogo(idTeam, [query](int, TeamSprite sprite) mutable {
        // When the emblem had to be rendered, this runs inside take with the rig still busy, so
        // the shirt is appended and the running serve reaches it. When the emblem was found, it
        // runs before GetLogo returns and may start serve itself. The lambda is mutable because it
        // completes and gives away its own copy of the query.
        query.logo = sprite ? sprite->texture : nullptr;
        if (PhotocallTeam* rig = instanceSlot()) rig->AddToGenerationQueue(std::move(query));
    });
}

void PhotocallTeam::GetLogo(int idTeam, OnPhotoCallbackSprite callback) {
    PhotocallTeam* rig = Instance();
    const std::filesystem::path file = logoFile(idTeam);
    if (TeamTexture found = find(file)) {
        if (callback) callback(idTeam, wholeSprite(found, file.string()));
        return;
    }
    rig->ToggleLogoRoom(true);
    const LogoComposition logo = logoComposition(idTeam);
    PhotoQuery query;
    query.kind = PhotoQuery::Kind::Logo;
    query.idTeam = idTeam;
    query.background = logo.background;
    query.screen = logo.screen;
    query.icon = logo.icon;
    query.c1 = logo.c1;
    query.c2 = logo.c2;
    query.c3 = logo.c3;
    query.textureCallback = [](int team, TeamTexture texture) {
        if (PhotocallTeam* self = instanceSlot(); self && texture)
            self->OnLogoGenerated(team, *texture);
    };
    query.spriteCallback = std::move(callback);
    rig->AddToGenerationQueue(std::move(query));
    rig->ToggleLogoRoom(false);
}

// Clears memory and disk together, since find would return the old shirt from whichever was left.
void PhotocallTeam::DeleteAndClearTShirt(int idteam) {
    const std::filesystem::path file = shirtFile(idteam);
    Instance()->forget(file.string());
    removeFile(file);
}

void PhotocallTeam::DeleteAndClearLogo(int idteam) {
    const std::filesystem::path file = logoFile(idteam);
    Instance()->forget(file.string());
    removeFile(file);
}

// For save game 3 the directories are shirt/3 and logo/3. A write finishing after the removal
// could put an image back, hence the wait.
void PhotocallTeam::ClearSavegameDirectory(long idSavegame) {
    // Images still being written go first.
    engine::background_files::finishAll();
    std::error_code ignored;
    const std::string id = std::to_string(idSavegame);
    std::filesystem::remove_all(engine::Paths::persistentData() / "shirt" / id, ignored);
    std::filesystem::remove_all(engine::Paths::persistentData() / "logo" / id, ignored);
}

// Drops waiting requests without calling their callbacks. Stopping covers a routine that is
// waiting for a frame; raising stops_ covers a Reset called from a callback inside take, where
// serve is still running and must not touch the queue state afterwards. With _isWorking false, the
// next request starts a new serve.
void PhotocallTeam::Reset() {
    PhotocallTeam* rig = instanceSlot();
    if (!rig) return;
    if (rig->routine_) rig->stopRoutine(rig->routine_);
    ++rig->stops_;
    rig->routine_ = 0;
    rig->_generationQueue.clear();
    rig->_isWorking = false;
}

// ---- Life ----

void PhotocallTeam::awake() {
    // A rig that does not get the slot leaves at once and does not touch the shared sizes.
    if (!claimRigInstance(instanceSlot(), *this)) return;
    baseImageMesureX = 256;
    baseImageMesureY = 256;
    _generationQueue.clear();
    photoCache.clear();
    cacheQueue.clear();
    setCamera(photoCameraTShirt.get(), false);
    setCamera(photoCameraLogo.get(), false);
    ToggleShowRoom(false);
    ToggleLogoRoom(false);
}

void PhotocallTeam::onDestroy() {
    // Only the owner empties the slot; a second rig going away must not unhook the one in use.
    if (instanceSlot() == this) instanceSlot() = nullptr;
}

// ---- The memory layer ----

TeamTexture PhotocallTeam::remembered(const std::string& path) {
    auto it = photoCache.find(path);
    if (it == photoCache.end()) return nullptr;
    // Moving the path to the back keeps recently used pictures behind those not asked for lately.
    cacheQueue.remove(path);
    cacheQueue.push_back(path);
    return it->second;
}

void PhotocallTeam::forget(const std::string& path) {
    photoCache.erase(path);
    cacheQueue.remove(path);
}

// ---- The stage ----

void PhotocallTeam::setCamera(engine::Camera* camera, bool on) {
    if (camera) camera->setEnabled(on);
}

engine::MeshRenderer* PhotocallTeam::layer(int index) const {
    switch (index) {
        case 0:
            return TShirtRenderer1.get();
        case 1:
            return TShirtRenderer2.get();
        case 2:
            return TShirtRenderer3.get();
        default:
            return nullptr;
    }
}

engine::MeshRenderer* PhotocallTeam::partImage(LogoPart part) const {
    switch (part) {
        case LogoPart::Backgrounds:
            return logoImage1.get();
        case LogoPart::Screens:
            return logoImage2.get();
        case LogoPart::Icons:
            return logoImage3.get();
        case LogoPart::Frames:
            return logoImage4.get();
    }
    return nullptr;
}

// Switching on points the shirt's emblem at the live logo target, in place of a still picture left
// by SetTshirtLogo; switching off leaves the material alone.
void PhotocallTeam::ToggleShowRoom(bool on) {
    setCamera(photoCameraTShirt.get(), on);
    if (engine::GameObject* showroom = objectshowroom.get()) showroom->setActive(on);
    if (!on) return;
    if (engine::MeshRenderer* logo = TShirtLogo.get())
        if (auto material = logo->material()) material->mainRenderTexture = TLogoRender;
}

void PhotocallTeam::ToggleLogoRoom(bool on) {
    setCamera(photoCameraLogo.get(), on);
}

void PhotocallTeam::SetTShirtType(int shirtType) {
    if (engine::MeshRenderer* logo = TShirtLogo.get())
        if (auto material = logo->material()) material->mainRenderTexture = TLogoRender;
    // A layer keeps its colour when its material is replaced. One without a material takes the
    // colour of the layer before it, or white if none came first.
    engine::Color remembered = engine::Color::white();
    for (int index = 0; index < 3; ++index) {
        engine::MeshRenderer* renderer = layer(index);
        if (!renderer) continue;
        if (auto current = renderer->material()) remembered = current->color();
        // Type 4 and layer 1 give Torso/tshirt_team/torso_b_tshirt_team_04_layer_1.
        const std::string path = "Torso/tshirt_team/torso_b_tshirt_team_" + twoDigits(shirtType) +
                                 "_layer_" + std::to_string(index);
        auto loaded = engine::Material::load(path);
        // A model without this layer keeps what the stage shows.
        if (!loaded) continue;
        // The copy is coloured, not the loaded material, which other users may share.
        auto own = loaded->copy();
        own->setColor(remembered);
        renderer->setMaterial(own);
    }
}

void PhotocallTeam::SetTShirtColor(int colorIndex, const engine::Color& color) {
    if (engine::MeshRenderer* renderer = layer(colorIndex))
        if (auto material = renderer->material()) material->setColor(color);
}

void PhotocallTeam::SetTshirtLogo(TeamTexture texture) {
    engine::MeshRenderer* logo = TShirtLogo.get();
    if (!logo) return;
    auto material = logo->material();
    if (!material) return;
    // The live target is cleared so that the still texture is what remains on the material.
    // SetTShirtType sets the live target again, so this has to come after it.
    material->mainRenderTexture = nullptr;
    material->mainTexture = std::move(texture);
}

void PhotocallTeam::SetLogoType(LogoPart part, int partIndex) {
    engine::MeshRenderer* image = partImage(part);
    if (!image) return;
    auto material = image->material();
    if (!material) return;
    // A part number without an image shows the part empty.
    material->mainTexture = engine::loadTextureAsset(partFolder(part) + twoDigits(partIndex));
    // A quad without a texture is switched off rather than left as a plain coloured square; a
    // later number with an image switches it on again.
    image->setEnabled(material->mainTexture != nullptr);
}

void PhotocallTeam::ShowLogo(const LogoComposition& logo) {
    SetLogoType(LogoPart::Backgrounds, logo.background);
    // The frame has no number or colour of its own: background 5 also brings frame 05, both tinted
    // with c1.
    SetLogoType(LogoPart::Frames, logo.background);
    SetLogoType(LogoPart::Screens, logo.screen);
    SetLogoType(LogoPart::Icons, logo.icon);
    SetLogoPartColor(LogoPart::Backgrounds, logo.c1);
    SetLogoPartColor(LogoPart::Frames, logo.c1);
    SetLogoPartColor(LogoPart::Screens, logo.c2);
    SetLogoPartColor(LogoPart::Icons, logo.c3);
}

void PhotocallTeam::SetLogoPartColor(LogoPart part, const engine::Color& color) {
    if (engine::MeshRenderer* image = partImage(part))
        if (auto material = image->material()) material->setColor(color);
}

void PhotocallTeam::OnTShirtGenerated(int idTeam, const engine::Texture& texture) {
    if (auto* store = DB::SaveDataManager::Instance())
        store->SavePhoto(shirtFile(idTeam).string(), texture, nullptr);
}

void PhotocallTeam::OnLogoGenerated(int idTeam, const engine::Texture& texture) {
    if (auto* store = DB::SaveDataManager::Instance())
        store->SavePhoto(logoFile(idTeam).string(), texture, nullptr);
}

// ---- The queue ----

void PhotocallTeam::AddToGenerationQueue(PhotoQuery query) {
    // Added before the check, so a newly started serve finds it; when one is running, its loop
    // reaches the query in turn.
    _generationQueue.push_back(std::move(query));
    if (!_isWorking) startNext();
}

void PhotocallTeam::startNext() {
    if (_generationQueue.empty()) return;
    // Set before the routine starts, so that requests made meanwhile only queue. serve waits a
    // frame before its first picture, so it cannot finish and zero routine_ ahead of the
    // assignment below.
    _isWorking = true;
    routine_ = startRoutine(serve());
}

engine::Routine PhotocallTeam::serve() {
    // The requests of a frame are served in the next one, a few pictures per frame.
    const int stops = stops_;
    co_await engine::nextFrame();
    int taken = 0;
    while (!_generationQueue.empty()) {
        // With kPicturesPerFrame + 1 requests, the last one waits for another frame.
        if (taken == kPicturesPerFrame) {
            co_await engine::nextFrame();
            taken = 0;
        }
        // Moved out of the queue before take, because a callback in there may append to the queue
        // or clear it.
        PhotoQuery query = std::move(_generationQueue.front());
        _generationQueue.pop_front();
        take(query);
        ++taken;
        // A callback reset the rig: the queue and the busy flag are no longer this routine's.
        if (stops_ != stops) co_return;
    }
    _isWorking = false;
    routine_ = 0;
}

void PhotocallTeam::take(const PhotoQuery& query) {
    const bool shirt = query.kind == PhotoQuery::Kind::TShirt;
    engine::Ref<engine::Camera> camera = shirt ? photoCameraTShirt : photoCameraLogo;
    // The cameras are left as they were: a designer's live view goes on, and one that is
    // not looked at does not go on drawing.
    const bool shirtWasOn = photoCameraTShirt && photoCameraTShirt->enabled();
    const bool logoWasOn = photoCameraLogo && photoCameraLogo->enabled();
    setCamera(camera.get(), true);

    // Without a team id above 0 the stage is not dressed and is photographed as it stands.
    if (query.kind == PhotoQuery::Kind::Logo && query.idTeam > 0) {
        ShowLogo({query.background, query.screen, query.icon, query.c1, query.c2, query.c3});
    } else if (shirt && query.idTeam > 0) {
        // The emblem stage is dressed for the same team and its camera turned on, so TLogoRender
        // can show that emblem, while the shirt itself wears the still picture in query.logo.
        ShowLogo(logoComposition(query.idTeam));
        ToggleLogoRoom(true);
        SetTShirtType(query.tshirt);
        SetTShirtColor(0, query.c1);
        SetTShirtColor(1, query.c2);
        SetTShirtColor(2, query.c3);
        SetTshirtLogo(query.logo);
    }

    // The camera draws the stage as it stands into its target once, and the target is read
    // back whole.
    auto picture = captureCamera(camera.get(), baseImageMesureX, baseImageMesureY);
    TeamSprite sprite = wholeSprite(picture, "team_" + std::to_string(query.idTeam));
    // Restored before the callbacks, which may ask for more pictures or reset the rig and should
    // find the cameras as they were.
    setCamera(photoCameraTShirt.get(), shirtWasOn);
    setCamera(photoCameraLogo.get(), logoWasOn);
    // The texture callback goes first: for an emblem it stores the image, and the sprite callback
    // may then queue the shirt that wears it.
    if (query.textureCallback) query.textureCallback(query.idTeam, picture);
    if (query.spriteCallback) query.spriteCallback(query.idTeam, sprite);
}

// ---- The rig's asset ----

namespace {

engine::MeshRenderer* quad(engine::GameObject& parent, const std::string& name, float z,
                           float size) {
    engine::GameObject* object = engine::GameObject::create(name);
    object->transform().setParent(&parent.transform(), false);
    object->transform().localPosition = engine::Vec3{0, 0, z};
    auto* filter = object->addComponent<engine::MeshFilter>();
    filter->mesh =
        engine::createPrimitiveMesh({engine::PrimitiveShape::Quad, {size, size, 1}}, name);
    auto* renderer = object->addComponent<engine::MeshRenderer>();
    // Each quad gets its own material, since colours and textures are set on it directly.
    renderer->setMaterial(std::make_shared<engine::Material>(name, engine::ShadingModel::Unlit));
    return renderer;
}

engine::Camera* stageCamera(engine::GameObject& parent, const std::string& name,
                            std::shared_ptr<engine::RenderTexture> target) {
    engine::GameObject* object = engine::GameObject::create(name);
    object->transform().setParent(&parent.transform(), false);
    // From z -5 the camera looks towards positive z, so quads with a smaller z lie in front.
    object->transform().localPosition = engine::Vec3{0, 0, -5};
    auto* camera = object->addComponent<engine::Camera>();
    camera->orthographic = true;
    // This is half the visible height: 1 shows 2 units, which a quad of size 2 fills edge to edge.
    camera->orthographicSize = 1;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color::clear();
    camera->targetTexture = std::move(target);
    camera->setEnabled(false);
    return camera;
}

}  // namespace

void PhotocallTeam::buildAsset(engine::GameObject& object) {
    // The emblem stage far from the shirt stage, each filmed by its own camera.
    engine::GameObject* logoRoot = engine::GameObject::create("GlobalParentLogo");
    logoRoot->transform().setParent(&object.transform(), false);
    logoRoot->transform().localPosition = engine::Vec3{0, -100, 0};
    engine::GameObject* shirtRoot = engine::GameObject::create("GlobalParentTshirt");
    shirtRoot->transform().setParent(&object.transform(), false);
    shirtRoot->transform().localPosition = engine::Vec3{0, -200, 0};
    engine::GameObject* showroom = engine::GameObject::create("objectshowroom");
    showroom->transform().setParent(&shirtRoot->transform(), false);

    auto* rig = object.addComponent<PhotocallTeam>();
    rig->GlobalParentLogo = logoRoot;
    rig->GlobalParentTshirt = shirtRoot;
    rig->objectshowroom = showroom;
    rig->TLogoRender =
        engine::RenderTexture::create(256, 256, 24, engine::RenderTextureFormat::ARGB32);
    rig->TShirtRender =
        engine::RenderTexture::create(512, 512, 24, engine::RenderTextureFormat::ARGB32);
    rig->TShirtRenderShowroom = rig->TShirtRender;
    // Each part stands 0.1 nearer the camera than the one before, from the background at 0.3 to
    // the frame at 0.0, so the frame ends up on top.
    rig->logoImage1 = quad(*logoRoot, "logo_background", 0.3f, 2);
    rig->logoImage2 = quad(*logoRoot, "logo_screen", 0.2f, 2);
    rig->logoImage3 = quad(*logoRoot, "logo_icon", 0.1f, 2);
    rig->logoImage4 = quad(*logoRoot, "logo_frame", 0.0f, 2);
    rig->photoCameraLogo = stageCamera(*logoRoot, "photoCameraLogo", rig->TLogoRender);
    rig->TShirtRenderer1 = quad(*shirtRoot, "tshirt_layer_0", 0.3f, 2);
    rig->TShirtRenderer2 = quad(*shirtRoot, "tshirt_layer_1", 0.2f, 2);
    rig->TShirtRenderer3 = quad(*shirtRoot, "tshirt_layer_2", 0.1f, 2);
    // In front of the three layers, and 0.6 of the 2 units in view, or 30 percent of the picture's
    // width.
    rig->TShirtLogo = quad(*shirtRoot, "tshirt_logo", 0.0f, 0.6f);
    rig->photoCameraTShirt = stageCamera(*shirtRoot, "photoCameraTShirt", rig->TShirtRender);
}

void PhotocallTeam::registerAsset(engine::Runtime& runtime) {
    runtime.registerPrefab(kAssetName, buildAsset);
}

}  // namespace characters
