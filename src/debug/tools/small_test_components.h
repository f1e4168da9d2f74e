#pragma once

// Small components developers put on test-scene objects: a switch logger, a serialisable record
// holder, an empty compression test, a scene-view icon and an editor note on an object.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {
class Texture;
}  // namespace engine

namespace debug {

// Logs an error line when its object is switched on and another when it is switched off.
class TestEnable : public engine::Component {
  public:
    void onEnable() override;
    void onDisable() override;
};

class TestCompression : public engine::Component {};

struct TestClass {
    std::string myString;
    engine::Ref<engine::GameObject> go;
    std::string go_id;
    engine::Vec3 somePosition;
    engine::Color color;
    std::vector<int> myArray{2, 43, 12};
};

class TestScript : public engine::Component {
  public:
    TestClass testClass;
};

// An icon drawn at the object in the editor's scene view; the game draws nothing.
class DrawGuizmo : public engine::Component {
  public:
    std::shared_ptr<engine::Texture> icon;
};

// How an object note's text box is drawn.
struct ObjectNoteStyle {
    engine::Color background{1, 1, 1, 1};  // a 1 x 1 white texture as the normal background
    int fontSize = 9;
    bool bold = false;
    float fixedHeight = 0;  // none
    int paddingLeft = 6, paddingRight = 0, paddingTop = 5, paddingBottom = 0;
    bool wordWrap = true;
    bool upperLeft = true;
};

// An editor note on a scene object.
class ObjectNote : public engine::Component {
  public:
    bool IsNew = true;
    std::string Text;
    bool ShowWhenSelected = true;
    bool ShowWhenUnselected = false;
    float Offset = 0.6f;
    bool Open = false;
    engine::Color Color{1, 1, 1, 1};
    int FontSize = 9;
    bool Bold = false;
    ObjectNoteStyle Style;

    void SetStyle();
};

// The logging front whose warnings are dropped.
class UDebug {
  public:
    static void LogWarning(const std::string& message);
};

}  // namespace debug
