/*
 * Drives an on-screen panel that swaps the pieces of a character. Every piece stays in the scene,
 * and a swap only switches renderers on or off, so the index kept for a list tells which piece is
 * visible. At start the first piece of each list is shown and the lists are counted; the buttons
 * then step the indices round those counts. Sliders and trouser materials are looked up from the
 * current index, so they follow the piece being worn.
 */
#include "debug/tools/test_piezas_pj.h"

#include "debug/tools/debug_sliders.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/ui/immediate_gui.h"
#include "engine/world/skinned_mesh_renderer.h"

namespace debug {

namespace {

// A renderer on the piece itself wins; its children are searched only when it has none.
engine::Renderer* rendererOf(engine::GameObject* piece) {
    if (!piece) return nullptr;
    if (auto* own = piece->getComponent<engine::Renderer>()) return own;
    return piece->getComponentInChildren<engine::Renderer>(true);
}

// An index outside the list, as with index 0 in an empty list, or an empty reference gives null.
engine::SkinnedMeshRenderer* meshOf(const test_piezas_pj::PieceList& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    engine::GameObject* piece = list[static_cast<size_t>(index)].get();
    return piece ? piece->getComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
}

// Only the one renderer found by rendererOf is switched for a piece, and the object itself stays
// as it was. Entries without a renderer are skipped, and an index outside the list hides all the
// others.
void showOnly(const test_piezas_pj::PieceList& list, int shown) {
    for (size_t i = 0; i < list.size(); ++i)
        if (engine::Renderer* renderer = rendererOf(list[i].get()))
            renderer->setEnabled(static_cast<int>(i) == shown);
}

}  // namespace

void test_piezas_pj::start() {
    for (const PieceList* list : {&listTorsos, &listPiernas, &listCabezas, &listPelos, &listPies})
        showOnly(*list, 0);
    // The counts are taken once here, and the buttons wrap at them, so pieces added to a list
    // later are not reached.
    maxTorsos = static_cast<int>(listTorsos.size());
    maxPiernas = static_cast<int>(listPiernas.size());
    maxCabezas = static_cast<int>(listCabezas.size());
    maxPelos = static_cast<int>(listPelos.size());
    maxPies = static_cast<int>(listPies.size());
}

void test_piezas_pj::update() {
    const float offset = static_cast<float>(offsetBotones);
    // The meshes are looked up on every update, so after a swap the same stored slider values go
    // with the new piece's mesh.
    sliderColumn(offset + 600, headSliderValues, meshOf(listCabezas, iCabezas));
    sliderColumn(offset + 750, legsSliderValues, meshOf(listPiernas, iPiernas));
    sliderColumn(offset + 900, torsoSliderValues, meshOf(listTorsos, iTorsos));

    using engine::ImmediateGui;
    if (ImmediateGui::Button({10, 180, 250, 50}, "cambiar cabezas")) NextHead();
    if (ImmediateGui::Button({10, 110, 250, 50}, "cambiar pelos")) NextHair();
    if (ImmediateGui::Button({10, 250, 250, 50}, "cambiar torso")) NextTorso();
    if (ImmediateGui::Button({10, 320, 250, 50}, "cambiar piernas")) NextLegs();
    if (ImmediateGui::Button({10, 390, 250, 50}, "cambiar pies")) NextFeet();
    if (ImmediateGui::Button({10, 500, 250, 50}, "cambiar color piel")) NextSkinColor();
    if (ImmediateGui::Button({10, 580, 250, 50}, "cambiar material pantalones")) NextLegsMaterial();
}

// With a count of 3 the index runs 0, 1, 2, 0. A single piece stays at 0 and still returns true.
// The count test also keeps the modulo from dividing by zero.
bool test_piezas_pj::showNext(const PieceList& list, int& index, int count) {
    if (count <= 0 || list.empty()) return false;
    index = (index + 1) % count;
    showOnly(list, index);
    return true;
}

void test_piezas_pj::NextHead() {
    if (showNext(listCabezas, iCabezas, maxCabezas))
        engine::Log::info("Clicked the button with an image");
}

void test_piezas_pj::NextHair() {
    if (showNext(listPelos, iPelos, maxPelos))
        engine::Log::info("Clicked the button with an image");
}

void test_piezas_pj::NextTorso() {
    if (showNext(listTorsos, iTorsos, maxTorsos)) engine::Log::info("torso");
}

void test_piezas_pj::NextLegs() {
    if (!showNext(listPiernas, iPiernas, maxPiernas)) return;
    engine::GameObject* legs = currentLegs();
    auto* materials = legs ? legs->getComponent<pieza>() : nullptr;
    // New legs begin at their own first material, since the previous index may not exist in their
    // list.
    legsMaterialsLenght = materials ? static_cast<int>(materials->materialList.size()) : 0;
    currentlegsMaterial = 0;
    wearLegsMaterial(legs, 0);
}

void test_piezas_pj::NextFeet() {
    if (showNext(listPies, iPies, maxPies)) engine::Log::info("Clicked the button with an image");
}

// The colour goes to the first skin material only, and whatever shares that material changes with
// it. The first press picks colour 1, because the index starts at 0; a single colour wraps back to
// itself.
void test_piezas_pj::NextSkinColor() {
    if (listSkinColors.empty()) return;
    iSkinColor = (iSkinColor + 1) % static_cast<int>(listSkinColors.size());
    if (!listMaterialsSkin.empty() && listMaterialsSkin.front())
        listMaterialsSkin.front()->setColor(listSkinColors[static_cast<size_t>(iSkinColor)]);
}

void test_piezas_pj::NextLegsMaterial() {
    engine::GameObject* legs = currentLegs();
    auto* materials = legs ? legs->getComponent<pieza>() : nullptr;
    const int count = materials ? static_cast<int>(materials->materialList.size()) : 0;
    // With fewer than two materials there is nothing to cycle. With three, the index goes 0, 1, 2,
    // 0.
    if (count <= 1) return;
    // Counted from the piece worn, so the first legs piece cycles before any legs change.
    legsMaterialsLenght = count;
    currentlegsMaterial = (currentlegsMaterial + 1) % legsMaterialsLenght;
    wearLegsMaterial(legs, currentlegsMaterial);
}

engine::GameObject* test_piezas_pj::currentLegs() const {
    if (iPiernas < 0 || iPiernas >= static_cast<int>(listPiernas.size())) return nullptr;
    return listPiernas[static_cast<size_t>(iPiernas)].get();
}

// Does nothing when the legs lack a material list or a renderer, or the index is past the end.
// Callers must pass an index of zero or more, as only the upper bound is checked.
void test_piezas_pj::wearLegsMaterial(engine::GameObject* legs, int material) {
    auto* materials = legs ? legs->getComponent<pieza>() : nullptr;
    engine::Renderer* renderer = rendererOf(legs);
    if (!materials || !renderer || material >= static_cast<int>(materials->materialList.size()))
        return;
    renderer->setMaterial(materials->materialList[static_cast<size_t>(material)]);
}

}  // namespace debug
