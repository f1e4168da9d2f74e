#include "view/cinematics/super_inicial_cinematic_director.h"

#include "characters/customizer.h"
#include "data/characters/character_bio.h"
#include "engine/world/animator.h"

namespace view {

engine::Animator* SuperInicialCinematicDirector::rootAnimatorOf(
    characters::Customizer* customizer) {
    if (!customizer) return nullptr;
    engine::Transform* parent = customizer->transform().parent();
    engine::Transform* root = parent ? parent->parent() : nullptr;
    return root ? root->gameObject().getComponent<engine::Animator>() : nullptr;
}

void SuperInicialCinematicDirector::Init() {
    auto dress = [](characters::Customizer* customizer, int id) {
        if (customizer) customizer->Init(id, rootAnimatorOf(customizer), nullptr, nullptr);
    };
    dress(playerCustomizer.get(), 1);
    dress(zoroCustomizer.get(), 2);
    dress(playerTrophyCustomizer.get(), 1);

    if (engine::Animator* zoro = rootAnimatorOf(zoroCustomizer.get()); zoro && ZoroAnimator)
        zoro->setController(ZoroAnimator);
    const bool female =
        playerCustomizer && playerCustomizer->BioData() && playerCustomizer->BioData()->sex == 2;
    if (engine::Animator* trophy = rootAnimatorOf(playerTrophyCustomizer.get())) {
        const auto& controller = female ? animatorFemale : animatorMale;
        if (controller) trophy->setController(controller);
    }
}

}  // namespace view
