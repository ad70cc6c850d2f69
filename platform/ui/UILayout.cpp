/*
 * Flattens the live interface into plain draw items. For each active canvas, Snapshot first maps
 * graphics to the selectable that tints them, then walks the graphics in drawing order and turns
 * each enabled one into an item with its screen geometry, tinted colour and image or text data.
 * The focus ring goes in last, so it lies over the rest of its canvas.
 */
#include "platform/ui/UILayout.h"

#include <cmath>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace platform {

namespace {

Color Tinted(const Color& c, const Color& tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

// Which button or slider tints each graphic.
std::unordered_map<const Graphic*, const Selectable*> Tints(const Canvas& canvas) {
  std::unordered_map<const Graphic*, const Selectable*> tints;
  // A disabled selectable leaves its graphic untinted. If two enabled ones share a target, the
  // later one visited wins.
  for (Selectable* s : canvas.gameObject().GetComponentsInChildren<Selectable>())
    if (s->enabled())
      if (Graphic* g = s->target()) tints[g] = s;
  return tints;
}

UIDrawItem ItemFor(const Graphic& graphic, const Selectable* selectable) {
  UIDrawItem item;
  item.object = &graphic.gameObject();
  RectPlacement placement = graphic.rectTransform().Placement();
  // Starts as the whole rectangle; only an image may narrow it, together with uv, through
  // FilledArea below.
  Rect shown = placement.local;
  item.uv = {0.0f, 0.0f, 1.0f, 1.0f};
  item.color = graphic.color;
  if (selectable) {
    item.state = selectable->state();
    item.color = Tinted(graphic.color, selectable->StateTint());
  }
  if (auto* image = dynamic_cast<const Image*>(&graphic)) {
    item.sprite = image->sprite;
    image->FilledArea(placement.local, shown, item.uv);
  } else if (auto* text = dynamic_cast<const Text*>(&graphic)) {
    item.kind = UIDrawItem::Kind::Text;
    item.text = text->text;
    // The absolute value keeps the size positive when the element is mirrored: 28 units at a
    // vertical scale of -1.5 give 42 pixels.
    item.fontPixels = float(text->fontSize) * std::abs(placement.scale.y);
    item.alignment = text->alignment;
    item.fontStyle = text->fontStyle;
    item.wrap = text->wrap;
    item.lineSpacing = text->lineSpacing;
  }
  // The full rectangle goes into rect, while corners and drawRect follow only the shown part, so a
  // half-filled image still reports its whole element.
  item.rect = BoundsOf(placement.Corners(placement.local));
  item.corners = placement.Corners(shown);
  item.drawRect = BoundsOf(item.corners);
  return item;
}

// A ring just outside the focused element, of four thin bars.
void AddFocusRing(const Selectable& focused, float scale, std::vector<UIDrawItem>& items) {
  Rect r = RectTransform::Of(focused.gameObject()).ScreenRect();
  const float gap = 4.0f * scale, width = 3.0f * scale;
  // At scale 2 the gap is 8 and the bar width 6, so an element from x = 100 to 200 gets x0 = 86
  // and x1 = 208, and the horizontal bars run from 86 to 214.
  float x0 = r.x - gap - width, y0 = r.y - gap - width, x1 = r.x + r.width + gap, y1 = r.y + r.height + gap;
  const Rect bars[] = {{x0, y0, x1 + width - x0, width}, {x0, y1, x1 + width - x0, width},
                       {x0, y0, width, y1 - y0}, {x1, y0, width, y1 - y0}};
  for (const Rect& bar : bars) {
    UIDrawItem item;
    item.object = &focused.gameObject();
    item.rect = item.drawRect = bar;
    item.corners = {Vector2(bar.x, bar.y), Vector2(bar.x + bar.width, bar.y),
                    Vector2(bar.x + bar.width, bar.y + bar.height), Vector2(bar.x, bar.y + bar.height)};
    item.uv = {0.0f, 0.0f, 1.0f, 1.0f};
    item.color = Color::white();
    items.push_back(item);
  }
}

}  // namespace

UILayout UISystem::Snapshot() const {
  UILayout layout;
  for (Canvas* canvas : ActiveCanvases()) {
    UICanvasLayer layer{canvas, canvas->sortOrder, canvas->scaleFactor(), {}};
    auto tints = Tints(*canvas);
    for (Graphic* g : GraphicsInDrawOrder(*canvas)) {
      // GraphicsInDrawOrder leaves out inactive objects but not disabled graphics, so those are
      // dropped here.
      if (!g->enabled()) continue;
      auto tint = tints.find(g);
      layer.items.push_back(ItemFor(*g, tint == tints.end() ? nullptr : tint->second));
    }
    if (const Selectable* focused = this->focused(); focused && focused->transform().IsChildOf(canvas->transform()))
      AddFocusRing(*focused, canvas->scaleFactor(), layer.items);
    layout.push_back(std::move(layer));
  }
  return layout;
}

}  // namespace platform
