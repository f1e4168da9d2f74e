#pragma once

#include <string>

#include "../engine_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/rect_transform.h"

// A headless runtime with a 1920 x 1080 screen and helpers to build widget trees.
class UiTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ui::resetCanvasLayer();
        engine::ui::Screen::setSize(1920, 1080);
    }
    void TearDown() override {
        engine::ui::resetCanvasLayer();
        EngineTest::TearDown();
    }

    // A root canvas of one unit per pixel.
    engine::GameObject& canvas(const std::string& name = "Canvas", int order = 0) {
        auto* object = engine::GameObject::create(name);
        auto* c = object->addComponent<engine::ui::Canvas>();
        c->sortingOrder = order;
        return *object;
    }
    // A child at a fixed rectangle of its parent.
    engine::GameObject& child(engine::GameObject& parent, const std::string& name,
                              engine::ui::Rect rect) {
        auto* object = engine::GameObject::create(name);
        object->transform().setParent(&parent.transform(), false);
        engine::ui::rectTransformOf(*object).setTopLeft(rect.x, rect.y, rect.width, rect.height);
        return *object;
    }
};
