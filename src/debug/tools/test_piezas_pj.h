#pragma once

// A developer overlay for trying clothing pieces on a test character: buttons that cycle the
// heads, hair, torsos, legs and feet placed on the scene, the skin colour and the trousers'
// materials, and sliders for the blend shapes of the current head, legs and torso.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {
class Material;
}  // namespace engine

namespace debug {

// The materials a clothing piece can wear.
class pieza : public engine::Component {
  public:
    std::vector<std::shared_ptr<engine::Material>> materialList;
};

class test_piezas_pj : public engine::Component {
  public:
    using PieceList = std::vector<engine::Ref<engine::GameObject>>;

    PieceList listTorsos, listPiernas, listCabezas, listPelos, listPies;
    int iTorsos = 0, iPiernas = 0, iCabezas = 0, iPelos = 0, iPies = 0;
    int maxTorsos = 0, maxPiernas = 0, maxCabezas = 0, maxPelos = 0, maxPies = 1;
    std::vector<engine::Color> listSkinColors;
    std::vector<std::shared_ptr<engine::Material>> listMaterialsSkin;
    int iSkinColor = 0;
    int legsMaterialsLenght = 0;
    int currentlegsMaterial = 0;
    int offsetBotones = 0;
    std::array<float, 22> headSliderValues{};
    std::array<float, 4> legsSliderValues{};
    std::array<float, 5> torsoSliderValues{};

    void start() override;
    void update() override;

    void NextHead();
    void NextHair();
    void NextTorso();
    void NextLegs();
    void NextFeet();
    void NextSkinColor();
    void NextLegsMaterial();

  private:
    // Shows the next piece of the list (hiding the others); false when the list is empty.
    static bool showNext(const PieceList& list, int& index, int count);
    static void wearLegsMaterial(engine::GameObject* legs, int material);
    engine::GameObject* currentLegs() const;
};

}  // namespace debug
