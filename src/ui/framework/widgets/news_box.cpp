/*
 * Fills a news box from ready texts or from a news row. The row version passes its texts to the
 * other Init, tints the box and then chooses the picture: a gamer portrait that comes through a
 * callback, or a named sprite set at once. isActive links the callback with onDisable, which makes
 * a late portrait void.
 */
#include "ui/framework/widgets/news_box.h"

#include "characters/photocall.h"
#include "data/league/news.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widgets/widget_sprites.h"

namespace ui {

void UICEOCommonNewsBox::Init(const std::string& title_localized,
                              const std::string& text_localized) {
    // News texts carry club and gamer names the player typed: shown as they are.
    if (titleText) titleText->setPlainText(title_localized);
    if (descriptionText) descriptionText->setPlainText(text_localized);
    isActive = true;
}

void UICEOCommonNewsBox::Init(const DB::Ckyn_news_dataPtr& news, engine::Color colorList) {
    if (!news) return;
    Init(news->title_localized.str(), news->text_localized.str());
    if (auto* tint = gameObject().getComponent<engine::ui::Image>()) tint->color = colorList;
    isActive = true;
    const std::string& type = news->news_type.str();
    // These two types take their picture from the gamer's portrait. isActive has to be true before
    // the request, or the callback would drop the portrait.
    if (type == "PLAYER" || type == "CEO_MODE") {
        characters::Photocall::GetPhoto(
            news->id_gamer,
            [self = engine::Ref<UICEOCommonNewsBox>(this)](
                std::shared_ptr<const engine::ui::Sprite> portrait) {
                if (self && self->isActive && self->newsImage) self->newsImage->sprite = portrait;
            },
            false, false, characters::PhotocallPoseTypes::IDLE);
    } else if (newsImage) {
        newsImage->sprite = ui::namedSprite(news->url_icon.str());
    }
}

void UICEOCommonNewsBox::SetPhoto(std::shared_ptr<const engine::ui::Sprite> sp) {
    if (newsImage) newsImage->sprite = std::move(sp);
}

void UICEOCommonNewsBox::onDisable() {
    isActive = false;
}

}  // namespace ui
