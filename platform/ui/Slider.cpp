/*
 * Value, range and rounding changes all end in Set, which constrains the number, stores it, moves
 * the fill and handle anchors and then notifies. Pointer input joins the same path: the screen
 * point becomes a fraction of the drag area's width, then a value between the limits. The range
 * setters push the current value through again, so a narrower range can change it and notify.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

float Slider::Constrain(float v) const {
  // Comparisons with NaN are false, so clamp would let it through and it would count as a change
  // on each call.
  if (std::isnan(v)) v = minValue_;
  // clamp needs its bounds in order, and the minimum may pass the maximum for a moment, as when
  // 0..1 becomes 5..10 one setter at a time.
  v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  float next = Constrain(v);
  bool changed = next != value_;
  value_ = next;
  // Visuals and value are updated before the event, so a listener that reads the slider sees the
  // new state.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  if (maxValue_ == minValue_) return 0.0f;
  // A reversed range works too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
  return Mathf::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(minValue_, maxValue_, n)); }

void Slider::SetMinValue(float v) {
  minValue_ = v;
  SetValue(value_);
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  SetValue(value_);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin = {0.0f, fill->anchorMin.y};
    fill->anchorMax = {n, fill->anchorMax.y};
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->anchorMin = {n, handle->anchorMin.y};
    handle->anchorMax = {n, handle->anchorMax.y};
  }
}

RectTransform& Slider::DragArea() const {
  // The handle and fill move across their parents; the slider's own rectangle otherwise.
  for (const Ref<RectTransform>& part : {handleRect, fillRect})
    if (RectTransform* rt = part.Get())
      if (Transform* parent = rt->transform().parent())
        if (auto* area = parent->gameObject().GetComponent<RectTransform>()) return *area;
  return RectTransform::Of(gameObject());
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
  if (!IsInteractable()) return;
  RectTransform& area = DragArea();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position,
                                                                eventData.pressEventCamera, local))
    return;
  Rect r = area.rect();
  if (r.width <= 0.0f) return;
  // r.x is the left edge relative to the pivot: with width 200 and a centred pivot it is -100, so
  // local.x = 50 gives 150 / 200 = 0.75.
  SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData); }

}  // namespace platform
