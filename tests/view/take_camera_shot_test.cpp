/*
 * A main camera's view is saved as a picture with the help of a spare camera, then loaded again to
 * check its size and colour. It needs a headless backend that can draw and is skipped without one.
 * The backend and the root path are shared by the whole process, so the test sets its own and puts
 * them back at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/save/save_data_manager.h"
#include "engine/core/background_files.h"
#include "engine/core/paths.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "engine/world/camera.h"
#include "view/camera/take_camera_shot.h"

namespace {

namespace fs = std::filesystem;

TEST(TakeCameraShot, WritesOnePictureOfTheViewAndNeedsBothCameras) {
    auto backend = engine::HeadlessBackend::create(320, 200);
    if (!backend || !backend->drawing()) GTEST_SKIP() << "no drawing context";
    engine::Runtime::get().setBackend(backend.get());
    const auto previousRoot = engine::Paths::root();
    // The process id keeps test runs at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("vantaro-shot-" + std::to_string(::getpid()));
    engine::Paths::setRoot(dir);
    fs::create_directories(engine::Paths::persistentData());

    auto* shooter = engine::GameObject::create("Shot")->addComponent<view::TakeCameraShot>();
    auto* main = engine::GameObject::create("Main")->addComponent<engine::Camera>();
    main->backgroundColor = {1, 0, 0, 1};
    auto* aux = engine::GameObject::create("Aux")->addComponent<engine::Camera>();
    // The spare camera starts switched off, and the checks at the end expect it back in that state
    // with no target texture.
    aux->setEnabled(false);
    shooter->camera = main;
    shooter->TakeShot();
    EXPECT_FALSE(fs::exists(view::TakeCameraShot::shotPath())) << "no spare camera, no shot";

    shooter->auxCamera = aux;
    shooter->TakeShot();
    shooter->TakeShot();
    const std::string path = view::TakeCameraShot::shotPath();
    engine::background_files::finishAll();  // the picture is written by the file worker
    ASSERT_TRUE(fs::exists(path));
    auto picture = DB::SaveDataManager::Instance()->LoadPhoto(path, 0, 0);
    ASSERT_NE(picture, nullptr);
    // The picture has a size of its own, whatever the backend's 320 by 200.
    EXPECT_EQ(picture->width(), 1024);
    EXPECT_EQ(picture->height(), 512);
    EXPECT_GT(picture->pixel(512, 256).r, 200) << "the main camera's background";
    EXPECT_FALSE(aux->enabled());
    EXPECT_EQ(aux->targetTexture, nullptr);

    engine::destroyImmediate(&shooter->gameObject());
    engine::destroyImmediate(&main->gameObject());
    engine::destroyImmediate(&aux->gameObject());
    // The runtime holds a bare pointer, so it is cleared before the backend goes at the end of the
    // test. The cameras are destroyed earlier, while the drawing context still exists.
    engine::Runtime::get().setBackend(nullptr);
    engine::Paths::setRoot(previousRoot.value_or(fs::path()));
    fs::remove_all(dir);
}

}  // namespace
