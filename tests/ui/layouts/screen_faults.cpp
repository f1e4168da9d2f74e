#include "screen_faults.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <unordered_map>
#include <variant>

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_library.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "focus_contrast.h"
#include "ui/toolkit/layout_marks.h"

namespace screen_faults {

namespace {

using engine::GameObject;
using engine::ui::Image;
using engine::ui::PlacedGraphic;
using engine::ui::Rect;
using engine::ui::Text;

// Layouts place parts on fractions of a pixel.
constexpr float kSlack = 1;

bool inside(const Rect& r, const Rect& area) {
    return r.x >= area.x - kSlack && r.y >= area.y - kSlack &&
           r.x + r.width <= area.x + area.width + kSlack &&
           r.y + r.height <= area.y + area.height + kSlack;
}

bool empty(const Rect& r) {
    return r.width <= 0 || r.height <= 0;
}

// What a scroll view lets be seen of it.
Rect seenOf(const PlacedGraphic& placed) {
    return placed.clip.enabled ? engine::ui::intersect(placed.rect, placed.clip.rect) : placed.rect;
}

bool blank(const std::string& text) {
    return text.find_first_not_of(" \t\n") == std::string::npos;
}

bool pictureMissing(const Image& image) {
    return image.hiddenWithoutSprite && (!image.sprite || !image.sprite->texture) &&
           image.color.r >= 0.99f && image.color.g >= 0.99f && image.color.b >= 0.99f;
}

// Where the part is seen, drawn or not: active, not faded out, not scrolled away, on the window.
bool inSight(const PlacedGraphic& placed, const Rect& window) {
    const engine::ui::Graphic& g = *placed.graphic;
    if (!g.isActiveAndEnabled() || placed.alpha <= 0.01f) return false;
    if (g.color.a * g.stateTint.a * placed.alpha <= 0.01f) return false;
    const Rect seen = seenOf(placed);
    return !empty(seen) && !empty(engine::ui::intersect(seen, window));
}

// The part draws something a player sees.
bool draws(const PlacedGraphic& placed, const Rect& window) {
    if (!inSight(placed, window)) return false;
    if (auto* image = dynamic_cast<const Image*>(placed.graphic); image && pictureMissing(*image))
        return false;
    if (auto* text = dynamic_cast<const Text*>(placed.graphic); text && blank(text->shownText()))
        return false;
    return true;
}

// The images drawn in sight, by their objects: the backdrops parts may stand on.
std::unordered_map<const GameObject*, const PlacedGraphic*> backdropsOf(
    const std::vector<PlacedGraphic>& placed, const Rect& window) {
    std::unordered_map<const GameObject*, const PlacedGraphic*> backdrops;
    for (const PlacedGraphic& p : placed)
        if (dynamic_cast<const Image*>(p.graphic) && draws(p, window))
            backdrops.emplace(&p.graphic->gameObject(), &p);
    return backdrops;
}

// The layout marks the part, or one it stands in, with `Mark`.
template <class Mark>
bool markedWith(const GameObject& object) {
    for (const engine::Transform* at = &object.transform(); at; at = at->parent())
        if (at->gameObject().getComponent<Mark>()) return true;
    return false;
}

// The layout lets the part, or one it stands in, stand out of its panel.
bool overhangs(const GameObject& object) {
    return markedWith<toolkit::Overhang>(object);
}

std::string beyond(const Rect& r, const Rect& area) {
    std::ostringstream out;
    const char* separator = "";
    auto add = [&](float by, const char* side) {
        if (by <= kSlack) return;
        out << separator << std::lround(by) << " px " << side;
        separator = ", ";
    };
    add(area.x - r.x, "left");
    add(area.y - r.y, "above");
    add(r.x + r.width - (area.x + area.width), "right");
    add(r.y + r.height - (area.y + area.height), "below");
    return out.str();
}

}  // namespace

std::string pathOf(const GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* at = object.transform().parent(); at; at = at->parent())
        path = at->gameObject().name() + "/" + path;
    return path;
}

std::vector<std::string> partsOutOfPlace(const std::vector<PlacedGraphic>& placed,
                                         const Rect& window) {
    // A panel is a part that draws a backdrop for the parts under it.
    const auto panels = backdropsOf(placed, window);
    auto panelOf = [&](const GameObject& object) -> const PlacedGraphic* {
        for (const engine::Transform* at = object.transform().parent(); at; at = at->parent())
            if (auto found = panels.find(&at->gameObject()); found != panels.end())
                return found->second;
        return nullptr;
    };
    std::vector<std::string> faults;
    for (const PlacedGraphic& p : placed) {
        if (!draws(p, window)) continue;
        const GameObject& object = p.graphic->gameObject();
        const Rect seen = seenOf(p);
        const PlacedGraphic* panel = panelOf(object);
        const GameObject* panelObject = panel ? &panel->graphic->gameObject() : nullptr;
        // A part declared over its panel's edge still stays in the window.
        if (panel && !inside(seen, panel->rect) && !overhangs(object)) {
            faults.push_back(pathOf(object) + " lies outside its panel " + panelObject->name() +
                             " (" + beyond(seen, panel->rect) + ")");
        }
        // Only the outermost part out of the window is named.
        if (!inside(seen, window) && (!panel || inside(seenOf(*panel), window)))
            faults.push_back(pathOf(object) + " lies outside the window (" + beyond(seen, window) +
                             ")");
    }
    return faults;
}

std::vector<std::string> valuesNotFilled(const std::vector<PlacedGraphic>& placed,
                                         const Rect& window) {
    std::vector<std::string> faults;
    for (const PlacedGraphic& p : placed) {
        auto* text = dynamic_cast<const Text*>(p.graphic);
        if (!text || !inSight(p, window)) continue;
        auto* value = text->gameObject().getComponent<toolkit::ValueText>();
        if (!value) continue;
        const std::string shown = text->shownText();
        if (blank(shown))
            faults.push_back(pathOf(text->gameObject()) + " is left empty");
        else if (shown == value->templateText)
            faults.push_back(pathOf(text->gameObject()) + " still shows its template text \"" +
                             shown + "\"");
    }
    return faults;
}

std::vector<std::string> picturesMissing(const std::vector<PlacedGraphic>& placed,
                                         const Rect& window) {
    std::vector<std::string> faults;
    for (const PlacedGraphic& p : placed) {
        if (!inSight(p, window)) continue;
        bool missing = false;
        if (auto* image = dynamic_cast<const Image*>(p.graphic))
            missing = pictureMissing(*image);
        else if (auto* raw = dynamic_cast<const engine::ui::RawImage*>(p.graphic))
            missing = !raw->texture && !raw->renderTexture;
        if (missing) faults.push_back(pathOf(p.graphic->gameObject()) + " shows no picture");
    }
    return faults;
}

namespace {

// The picture's own width over height, and the drawn quad's, as the graphic draws them; none
// for a graphic without a picture of a size, or one drawn sliced or as a fill.
std::optional<std::pair<float, float>> proportionsDrawn(const PlacedGraphic& p) {
    engine::ui::Vec2 picture;
    if (auto* image = dynamic_cast<const Image*>(p.graphic)) {
        if (image->type != Image::Type::Simple) return std::nullopt;
        picture = image->pictureSize();
    } else if (auto* raw = dynamic_cast<const engine::ui::RawImage*>(p.graphic)) {
        picture = raw->pictureSize();
    }
    const float width = picture.x, height = picture.y;
    // A strip one pixel thin is a gradient, drawn stretched on purpose.
    if (!(width > 1) || !(height > 1)) return std::nullopt;
    engine::render::DrawList list;
    engine::ui::DrawContext context{list, p.rect, p.scale, p.alpha, p.clip};
    p.graphic->populate(context);
    for (const auto& command : list.commands)
        if (const auto* quad = std::get_if<engine::render::Quad>(&command))
            if (quad->rect.width > 0 && quad->rect.height > 0)
                return std::pair{width / height, quad->rect.width / quad->rect.height};
    return std::nullopt;
}

}  // namespace

std::vector<std::string> picturesSquashed(const std::vector<PlacedGraphic>& placed,
                                          const Rect& window) {
    // A third out of proportion shows; rounding a small icon to whole pixels does not.
    constexpr float kMostStretch = 1.3f;
    std::vector<std::string> faults;
    for (const PlacedGraphic& p : placed) {
        if (!draws(p, window) || p.rect.width < 8 || p.rect.height < 8) continue;
        if (markedWith<toolkit::StretchedPicture>(p.graphic->gameObject())) continue;
        const auto proportions = proportionsDrawn(p);
        if (!proportions) continue;
        const float stretch = proportions->second / proportions->first;
        if (stretch > kMostStretch || stretch < 1 / kMostStretch) {
            std::ostringstream text;
            text << pathOf(p.graphic->gameObject()) << " is drawn " << std::lround(p.rect.width)
                 << "x" << std::lround(p.rect.height) << " px, out of its picture's proportions";
            faults.push_back(text.str());
        }
    }
    return faults;
}

std::vector<std::string> panelsOverlapping(const std::vector<PlacedGraphic>& placed,
                                           const Rect& window) {
    // A panel: a backdrop that holds parts of its own, drawn.
    const auto backdrops = backdropsOf(placed, window);
    std::set<const GameObject*> holding;
    for (const PlacedGraphic& p : placed) {
        if (!draws(p, window)) continue;
        for (const engine::Transform* at = p.graphic->gameObject().transform().parent(); at;
             at = at->parent())
            if (backdrops.count(&at->gameObject())) {
                holding.insert(&at->gameObject());
                break;
            }
    }
    std::unordered_map<const engine::Transform*, std::vector<const PlacedGraphic*>> byParent;
    for (const GameObject* panel : holding) {
        const engine::Transform* parent = panel->transform().parent();
        if (!parent || overhangs(*panel)) continue;
        if (const auto* group = parent->gameObject().getComponent<engine::ui::LayoutGroup>();
            group && dynamic_cast<const engine::ui::StackLayoutGroup*>(group))
            continue;  // a stack overlays on purpose
        byParent[parent].push_back(backdrops.at(panel));
    }
    std::vector<std::string> faults;
    for (auto& [parent, panels] : byParent) {
        std::sort(panels.begin(), panels.end());  // drawing order
        for (size_t i = 0; i < panels.size(); ++i)
            for (size_t j = i + 1; j < panels.size(); ++j) {
                const Rect both = engine::ui::intersect(seenOf(*panels[i]), seenOf(*panels[j]));
                if (both.width <= kSlack || both.height <= kSlack) continue;
                faults.push_back(pathOf(panels[j]->graphic->gameObject()) + " overlaps the panel " +
                                 panels[i]->graphic->gameObject().name() + " beside it");
            }
    }
    return faults;
}

std::vector<std::string> pressesNoKeyReaches(const std::vector<PlacedGraphic>& placed,
                                             const Rect& window) {
    std::vector<std::string> faults;
    std::set<const GameObject*> named;
    for (const PlacedGraphic& p : placed) {
        if (!p.graphic->raycastTarget || !p.blocksRaycasts || !inSight(p, window)) continue;
        GameObject* hit = &p.graphic->gameObject();
        GameObject* pressed = engine::ui::handlerObject<engine::ui::PointerClickHandler>(hit);
        if (!pressed || pressed->getComponent<engine::ui::Selectable>() ||
            pressed->getComponent<toolkit::PressedInTheWorld>())
            continue;
        // Only what the pointer reaches takes presses: not a part under another.
        const Rect seen = engine::ui::intersect(seenOf(p), window);
        const engine::Vec2 centre{seen.x + seen.width / 2, seen.y + seen.height / 2};
        if (engine::ui::raycastAt(centre, placed) != hit) continue;
        if (named.insert(pressed).second)
            faults.push_back(pathOf(*pressed) + " takes presses, but no key or pad reaches it");
    }
    return faults;
}

namespace {

// The lines the label draws in its place, in order: the runs of one baseline joined.
std::vector<std::string> linesDrawn(const PlacedGraphic& placed, const Text& text) {
    engine::render::DrawList list;
    engine::ui::DrawContext context{list, placed.rect, placed.scale, placed.alpha, placed.clip};
    text.populate(context);
    std::vector<std::string> lines;
    float baseline = 0;
    for (const auto& command : list.commands) {
        const auto* run = std::get_if<engine::render::TextRun>(&command);
        if (!run) continue;
        if (lines.empty() || std::abs(run->baseline - baseline) > 0.5f) lines.emplace_back();
        baseline = run->baseline;
        lines.back() += run->text;
    }
    return lines;
}

bool breaksBetweenWords(char before, char after) {
    auto space = [](char c) { return c == ' ' || c == '\n' || c == '\t'; };
    return space(before) || space(after) || before == '-' || before == '/';
}

// The label's text goes on to its next line inside a word: the lines, found one after the
// other in the text, meet where the text has no space or hyphen. Nothing is said of a text the
// lines are not found in (rich text drawn with its tags taken out).
bool wrapsInsideAWord(const PlacedGraphic& placed, const Text& text) {
    const std::vector<std::string> lines = linesDrawn(placed, text);
    if (lines.size() < 2) return false;
    const std::string& shown = text.shownText();
    size_t at = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t found = shown.find(lines[i], at);
        if (found == std::string::npos || lines[i].empty()) return false;
        at = found + lines[i].size();
        if (i + 1 < lines.size() && at < shown.size() && at > 0 &&
            !breaksBetweenWords(shown[at - 1], shown[at]))
            return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> wordsBrokenByWrapping(const std::vector<PlacedGraphic>& placed,
                                               const Rect& window) {
    std::vector<std::string> faults;
    for (const PlacedGraphic& p : placed) {
        const auto* text = dynamic_cast<const Text*>(p.graphic);
        if (!text || !text->wrap || !draws(p, window)) continue;
        if (wrapsInsideAWord(p, *text))
            faults.push_back(pathOf(text->gameObject()) + " breaks a word over its lines: \"" +
                             text->shownText() + "\"");
    }
    return faults;
}

namespace {

const std::string kEllipsis = "\xE2\x80\xA6";

size_t ellipses(const std::string& text) {
    size_t count = 0;
    for (size_t at = text.find(kEllipsis); at != std::string::npos;
         at = text.find(kEllipsis, at + kEllipsis.size()))
        ++count;
    return count;
}

// The layout lets the label, or a part it stands in, be drawn cut.
bool mayShorten(const GameObject& object) {
    return markedWith<toolkit::Shortenable>(object);
}

// The text a field shows as typed: it scrolls to its caret, the player reads it all.
bool typedInAField(const Text& text) {
    const engine::Transform* parent = text.gameObject().transform().parent();
    if (!parent) return false;
    auto* field = parent->gameObject().getComponent<engine::ui::InputField>();
    return field && field->textComponent.get() == &text;
}

// The letters lost by the label's box: a clipped label's runs reaching past its sides, or its
// lines below its foot.
bool clippedByItsBox(const PlacedGraphic& placed, const Text& text) {
    if (text.fit != engine::ui::TextFit::Clip || typedInAField(text)) return false;
    engine::render::DrawList list;
    engine::ui::DrawContext context{list, placed.rect, placed.scale, placed.alpha, {}};
    text.populate(context);
    const Rect& box = placed.rect;
    const auto& metrics = engine::render::textMetrics();
    for (const auto& command : list.commands) {
        const auto* run = std::get_if<engine::render::TextRun>(&command);
        if (!run) continue;
        const float right = run->x + metrics.advance(run->style, run->text);
        if (run->x < box.x - kSlack || right > box.x + box.width + kSlack ||
            run->baseline > box.y + box.height + kSlack)
            return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> textsShortened(const std::vector<PlacedGraphic>& placed,
                                        const Rect& window) {
    std::vector<std::string> faults;
    for (const PlacedGraphic& p : placed) {
        const auto* text = dynamic_cast<const Text*>(p.graphic);
        if (!text || !draws(p, window) || mayShorten(text->gameObject())) continue;
        const std::string shown = text->shownText();
        std::string drawn;
        for (const std::string& line : linesDrawn(p, *text))
            drawn += line;
        const bool hasWords = shown.find_first_not_of(" \t\n") != std::string::npos;
        if (hasWords && drawn.find_first_not_of(" \t\n") == std::string::npos)
            faults.push_back(pathOf(text->gameObject()) + " has no room to draw \"" + shown + "\"");
        else if (ellipses(drawn) > ellipses(shown))
            faults.push_back(pathOf(text->gameObject()) + " is shortened to \"" + drawn + "\": \"" +
                             shown + "\"");
        else if (clippedByItsBox(p, *text))
            faults.push_back(pathOf(text->gameObject()) + " is clipped by its box: \"" + shown +
                             "\"");
    }
    return faults;
}

const engine::render::TextMetrics* gameFonts() {
    static const engine::render::FontLibrary fonts;
    return fonts.available() ? &fonts : nullptr;
}

std::vector<Fault> faultsOfParts(int width, int height) {
    const Rect window{0, 0, static_cast<float>(width), static_cast<float>(height)};
    const auto& placed = engine::ui::layoutCanvases(width, height);
    std::vector<Fault> faults;
    for (auto [rule, find] : {std::pair{Rule::OutOfPlace, &partsOutOfPlace},
                              std::pair{Rule::ValueNotFilled, &valuesNotFilled},
                              std::pair{Rule::PictureMissing, &picturesMissing},
                              std::pair{Rule::NoKeyReach, &pressesNoKeyReaches},
                              std::pair{Rule::PanelsOverlap, &panelsOverlapping},
                              std::pair{Rule::WordBroken, &wordsBrokenByWrapping},
                              std::pair{Rule::TextShortened, &textsShortened},
                              std::pair{Rule::PictureSquashed, &picturesSquashed}})
        for (std::string& text : find(placed, window))
            faults.push_back({rule, std::move(text)});
    // Last: it lays the canvases out again, with each control focused in turn.
    for (std::string& text : focusesTooFaint(width, height))
        faults.push_back({Rule::FocusTooFaint, std::move(text)});
    return faults;
}

}  // namespace screen_faults
